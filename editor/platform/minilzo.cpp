#include "minilzo.h"

#include <lzo/lzo1x.h>

#include <vector>

int MiniLZO_init()
{
    return lzo_init() == LZO_E_OK ? 0 : -1;
}

int MiniLZO_Compress(const unsigned char *source, uint32_t sourceLength, unsigned char *destination,
                     uint32_t *destinationLength)
{
    if (!source || !destination || !destinationLength)
        return -1;
    // Work memory of its own per call: the compile thread and the GUI thread may both compress.
    std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint out = 0;
    const int result = lzo1x_1_compress(source, sourceLength, destination, &out, work.data());
    *destinationLength = uint32_t(out);
    return result == LZO_E_OK ? 0 : result;
}
