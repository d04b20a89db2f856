// The PC's serial ports as the PLC links use them: a raw 8-bit line opened exclusively on a
// device path, written by the link task, and read by a reader thread of its own that hands every
// chunk of received bytes to a callback.
//
// The reader thread is no kernel task: it never creates, deletes or readies a task and makes no
// kernel call, so a link task never blocks on the line while it holds the kernel's baton. A chunk
// ends when the read interval (100 ms) passes without a new byte or when it holds 256 bytes, so
// a reply that the line brings in parts (a USB adapter delivers in packets) is handed over
// whole, 100 ms after its last byte. Between chunks the thread sleeps in poll().
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int SERIAL_PORTS = 2;          // port 0 serves COM1, port 1 COM2
constexpr int SERIAL_CHUNK_BYTES = 256;  // most bytes one read hands over
constexpr int SERIAL_READ_INTERVAL_MS = 100;  // a pause this long after a byte ends a chunk

struct SerialLine {
    int baud;       // bits per second
    int dataBits;   // 7 or 8
    int stopBits;   // 1 or 2
    char parity;    // 'N', 'E' or 'O'
};

// Called on the reader thread with each chunk (1..256 bytes).
using SerialReceiveFn = void (*)(int port, const uint8_t *bytes, int count);

// The pause that ends a chunk, for every port's reader from its next byte on: the read interval
// unless a test that is not about the interval gives a shorter one to save time; 0 or less
// restores the read interval.
void SerialPort_SetReadInterval(int ms);
int SerialPort_ReadInterval();

// The device path of the PC's serial port COM n: the environment variable TOLVANE_COMn when set
// and not empty, else /dev/ttyS(n-1).
const char *SerialPort_Path(int comNumber, char *buffer, size_t size);

// Opens the path for the port: closes the port and stops its reader first when it is open, then
// opens the device exclusively, sets the line and starts the reader. Returns false with the
// failing call's name in *failedCall (errno tells why); the port then stays closed.
bool SerialPort_Open(int port, const char *path, const SerialLine &line, SerialReceiveFn receive,
                     const char **failedCall);
// Applies line settings to an open port; false (errno set) when the line refuses them.
bool SerialPort_SetLine(int port, const SerialLine &line);
// Writes all bytes within a time-out of 2 s plus 0.5 s per byte; returns the bytes written, -1
// when nothing could be written (errno set; EBADF for a port that is not open).
int SerialPort_Write(int port, const uint8_t *bytes, int count);
// Stops the reader and closes the device; nothing happens for a closed port.
void SerialPort_Close(int port);
bool SerialPort_IsOpen(int port);
