// The PC's serial ports as the PLC links use them: a raw 8-bit line opened exclusively on a
// device path, written by the link task, and read by a reader thread of its own that hands every
// chunk of received bytes to a callback.
//
// The reader thread is no kernel task: it never creates, deletes or readies a task and makes no
// kernel call, so a link task never blocks on the line while it holds the kernel's baton. Bytes
// are handed over as soon as they are read, at most 256 at a time, so that a reply can be taken
// the moment it is whole; once the line has been silent for the frame gap after them (3.5
// characters at the line's rate, as the serial PLC protocols separate their frames, and never
// less than 1.75 ms, the gap those protocols fix for fast lines), the thread says so. Between
// frames it sleeps in ppoll().
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int SERIAL_PORTS = 2;          // port 0 serves COM1, port 1 COM2
constexpr int SERIAL_CHUNK_BYTES = 256;  // most bytes one read hands over
constexpr int64_t SERIAL_MIN_GAP_NS = 1750000;  // the shortest frame gap

struct SerialLine {
    int baud;       // bits per second
    int dataBits;   // 7 or 8
    int stopBits;   // 1 or 2
    char parity;    // 'N', 'E' or 'O'
};

// Called on the reader thread with the bytes of each read as they arrive (1..256 bytes).
using SerialReceiveFn = void (*)(int port, const uint8_t *bytes, int count);
// Called on the reader thread when the line has stayed silent for the frame gap after bytes.
using SerialSilenceFn = void (*)(int port);

// The silence that ends a frame on the line: 3.5 characters of start, data, parity and stop
// bits at its rate, at least SERIAL_MIN_GAP_NS.
int64_t SerialLine_FrameGapNs(const SerialLine &line);

// The device path of the PC's serial port COM n: the environment variable TOLVANE_COMn when set
// and not empty, else /dev/ttyS(n-1).
const char *SerialPort_Path(int comNumber, char *buffer, size_t size);

// Opens the path for the port: closes the port and stops its reader first when it is open, then
// opens the device exclusively, sets the line and starts the reader. Returns false with the
// failing call's name in *failedCall (errno tells why); the port then stays closed.
bool SerialPort_Open(int port, const char *path, const SerialLine &line, SerialReceiveFn receive,
                     SerialSilenceFn silence, const char **failedCall);
// Applies line settings to an open port (and its frame gap); false (errno set) when the line
// refuses them.
bool SerialPort_SetLine(int port, const SerialLine &line);
// Writes all bytes within a time-out of 2 s plus 0.5 s per byte; returns the bytes written, -1
// when nothing could be written (errno set; EBADF for a port that is not open).
int SerialPort_Write(int port, const uint8_t *bytes, int count);
// Stops the reader and closes the device; nothing happens for a closed port.
void SerialPort_Close(int port);
bool SerialPort_IsOpen(int port);
