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
    void write(SimWorkDir &dir) const;
};

// A 12-byte read-plan entry of COM1.
Bytes onlinePlanEntry(char area, uint16_t count, uint32_t address, uint8_t station = 1);

class OnlineRun {
public:
    OnlineRun() = default;
    ~OnlineRun();
    OnlineRun(const OnlineRun &) = delete;
    OnlineRun &operator=(const OnlineRun &) = delete;

    // Starts the simulator of the panel size on the project in `dir`, COM1 on `com1`; the offline
    // simulator opens no port and loads no driver.
    void start(SimWorkDir &dir, const std::string &com1, const std::string &driverDir, int width = 480,
               int height = 272, bool online = true);
    // True when every task ended in time.
    bool stop();
    bool running() const { return m_gui.joinable(); }

private:
    std::thread m_gui;
};
