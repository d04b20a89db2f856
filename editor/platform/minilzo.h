#ifndef MINILZO_H
#define MINILZO_H

#include <cstdint>

// The picture compressor of the compiled files: LZO1X-1, as the panel and the simulator
// decompress it. Both return 0 on success.

// Initialises the compressor; call once before the first compression.
int MiniLZO_init();

// Compresses sourceLength bytes of source into destination and stores the compressed length
// in *destinationLength. The destination must hold at least
// MiniLZO_worstCase(sourceLength) bytes.
int MiniLZO_Compress(const unsigned char *source, uint32_t sourceLength, unsigned char *destination,
                     uint32_t *destinationLength);

// The largest compressed size of sourceLength bytes.
constexpr uint64_t MiniLZO_worstCase(uint64_t sourceLength)
{
    return sourceLength + sourceLength / 16 + 64 + 3;
}

#endif
