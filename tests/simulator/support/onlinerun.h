// The simulator run in this process as its program runs: the compiled project in a work folder
// (online: the delivered drivers linked in as its driver folder and COM1 on the line a test
// names), the kernel on its real tick, from an empty item table. Ended (every task stopped, the ports closed, the environment and
// hooks as before) by stop() or with the object.
#pragma once

#include "compiledwriter.h"

#include <string>
#include <thread>
#include <vector>

// A one-screen project for COM1: the items' records, the screen's read plan and the link block.
struct OnlineProject {
    uint8_t plcType = 27;
    uint8_t subtype = 0;
    uint8_t period = 12;          // ticks
    uint32_t timeoutTicks = 150;
    uint8_t baudIndex = 7;
    uint8_t retries = 2;
    uint8_t blockLength = 32;     // the device's maximum read/write length
    std::vector<Bytes> items;     // ITEM_RECORD_SIZE bytes each
    std::vector<Bytes> plan;      // 12-byte read-plan entries of the screen
    bool com2Device = false;      // COM2 holds a device of the same kind, station 1, on port COM2
    void write(SimWorkDir &dir) const;
};

// A 12-byte read-plan entry of COM1 (link 2: of COM2).
Bytes onlinePlanEntry(char area, uint16_t count, uint32_t address, uint8_t station = 1, uint8_t link = 1);

class OnlineRun {
public:
    OnlineRun() = default;
    ~OnlineRun();
    OnlineRun(const OnlineRun &) = delete;
    OnlineRun &operator=(const OnlineRun &) = delete;

    // Starts the simulator of the panel size on the project in `dir`, COM1 on `com1` (and COM2 on
    // `com2` when it names a line); the offline simulator opens no port and loads no driver. `raw`
    // picks the older build of the size, the one with uncompressed pictures.
    void start(SimWorkDir &dir, const std::string &com1, const std::string &driverDir, int width = 480,
               int height = 272, bool online = true, bool raw = false, const std::string &com2 = std::string());
    // True when every task ended in time.
    bool stop();
    bool running() const { return m_gui.joinable(); }

private:
    std::thread m_gui;
    bool m_com2Set = false;
};

// While it lives, the ports end a read 5 ms after the last byte instead of 100 ms: for a test
// that measures something else (the turns of a link) and would otherwise wait on every reply.
class ShortSerialReads {
public:
    ShortSerialReads();
    ~ShortSerialReads();
    ShortSerialReads(const ShortSerialReads &) = delete;
    ShortSerialReads &operator=(const ShortSerialReads &) = delete;
};
