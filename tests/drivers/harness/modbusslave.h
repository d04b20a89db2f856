// A real Modbus RTU slave (libmodbus) on the slave end of a pseudo-terminal, served by a
// thread of the test. Its memory covers the whole 16-bit coil and holding-register space,
// so every driver's address map lands in it; the test reads and sets it through the accessors.
#ifndef TVN_MODBUSSLAVE_H
#define TVN_MODBUSSLAVE_H

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _modbus;
struct _modbus_mapping_t;

class ModbusSlave
{
public:
    ModbusSlave(const std::string &device, int slaveId);
    ~ModbusSlave();
    ModbusSlave(const ModbusSlave &) = delete;
    ModbusSlave &operator=(const ModbusSlave &) = delete;

    bool start(); // opens the device and starts serving
    void stop();
    // The slave stops taking requests, as a stopped program does: the device stays open and what
    // the master sends meanwhile waits on the line; resume() serves again from there.
    void pause() { stop(); }
    void resume();
    const std::string &error() const { return m_error; }

    uint16_t reg(int address);
    void setReg(int address, uint16_t value);
    bool coil(int address);
    void setCoil(int address, bool on);
    // Requests taken off the line so far (addressed to this slave or broadcast).
    int requests() const { return m_requests.load(); }
    // Requests seen on the line for another station, which the slave leaves unanswered.
    int foreignRequests() const { return m_foreign.load(); }
    // Waits until at least n requests were taken; false on time-out.
    bool waitForRequests(int n, int timeoutMs);
    // The next `times` requests that start at Modbus address `address` get no answer: the slave
    // is silent for them.
    void stayQuietAt(int address, int times)
    {
        m_quietAddress = address;
        m_quietTimes = times;
    }

    // A request the slave took: its function code, the first Modbus address it names and when it
    // came off the line.
    struct Taken {
        int function;
        int address;
        std::chrono::steady_clock::time_point at;
    };
    // Every request taken so far, in order.
    std::vector<Taken> taken();

private:
    void serve();

    _modbus *m_ctx = nullptr;
    _modbus_mapping_t *m_map = nullptr;
    std::mutex m_lock;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::atomic<int> m_foreign{0};
    std::atomic<int> m_quietAddress{-1};
    std::atomic<int> m_quietTimes{0};
    std::string m_error;
    std::vector<Taken> m_taken;
};

#endif
