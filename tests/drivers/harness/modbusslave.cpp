/*
 * Serves a Modbus RTU station from a background thread, using libmodbus on a serial device. start
 * opens the line and launches the thread, which receives requests, records them and answers from a
 * register and coil map. The test reads and changes that map from its own thread, so m_lock guards
 * both the map and the record of requests. stop ends the thread but keeps the line and map, so
 * resume can carry on with the same values.
 */
#include "modbusslave.h"

#include <cerrno>
#include <chrono>
#include <modbus.h>

ModbusSlave::ModbusSlave(const std::string &device, int slaveId)
{
    m_ctx = modbus_new_rtu(device.c_str(), 115200, 'N', 8, 1);
    // Coils and holding registers cover the whole 16-bit address range. Discrete inputs and input
    // registers have no entries, so reading them brings an exception reply.
    m_map = modbus_mapping_new(65536, 0, 65536, 0);
    if (!m_ctx || !m_map) {
        m_error = "libmodbus context or mapping failed";
        return;
    }
    modbus_set_slave(m_ctx, slaveId);
    // Short indication time-outs let the thread notice stop() quickly.
    modbus_set_indication_timeout(m_ctx, 0, 50000);
    // libmodbus waits this long before it sends an exception reply.
    modbus_set_response_timeout(m_ctx, 0, 50000);
}

ModbusSlave::~ModbusSlave()
{
    stop();
    if (m_ctx) {
        modbus_close(m_ctx);
        modbus_free(m_ctx);
    }
    if (m_map)
        modbus_mapping_free(m_map);
}

bool ModbusSlave::start()
{
    if (!m_ctx || !m_map)
        return false;
    if (modbus_connect(m_ctx) != 0) {
        m_error = std::string("modbus_connect: ") + modbus_strerror(errno);
        return false;
    }
    m_stop = false;
    m_thread = std::thread(&ModbusSlave::serve, this);
    return true;
}

// Returns once the thread has ended; on an idle line that takes up to one indication time-out, 50
// ms. Calling it again is harmless.
void ModbusSlave::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

// Does not reconnect, so start must have succeeded before. It does nothing while the thread has
// not been joined.
void ModbusSlave::resume()
{
    if (!m_ctx || !m_map || m_thread.joinable())
        return;
    m_stop = false;
    m_thread = std::thread(&ModbusSlave::serve, this);
}

void ModbusSlave::serve()
{
    uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
    while (!m_stop) {
        const int rc = modbus_receive(m_ctx, query);
        if (rc > 0) {
            const int at = modbus_get_header_length(m_ctx);
            // The address follows the function code, high byte first: 01 03 00 64 is function 3 at
            // address 100. A frame too short to hold one gives -1.
            const int address = rc > at + 2 ? query[at + 1] << 8 | query[at + 2] : -1;
            const bool quiet = m_quietTimes > 0 && address == m_quietAddress;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                // Recorded before the answer goes out, so a master that has its reply finds the
                // request in taken(). Requests left unanswered are recorded too.
                m_taken.push_back(Taken{query[at], address, std::chrono::steady_clock::now()});
            }
            if (quiet)
                --m_quietTimes;
            else {
                // modbus_reply reads or writes the map, so the lock keeps the accessors from
                // seeing a write half done.
                std::lock_guard<std::mutex> guard(m_lock);
                modbus_reply(m_ctx, query, rc, m_map);
            }
            // Counted after the reply step, so once waitForRequests sees the number, a write it
            // covers is already in the map.
            ++m_requests;
        } else if (rc == 0) {
            // libmodbus hands back a whole frame for another station as an empty indication.
            ++m_foreign;
        } else if (rc < 0 && errno != ETIMEDOUT) {
            // A garbled frame: drop what is on the line and go on listening.
            modbus_flush(m_ctx);
        }
    }
}

uint16_t ModbusSlave::reg(int address)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // The mask wraps an address into the map: 65536 reads register 0.
    return m_map->tab_registers[address & 0xFFFF];
}

void ModbusSlave::setReg(int address, uint16_t value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_map->tab_registers[address & 0xFFFF] = value;
}

bool ModbusSlave::coil(int address)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_map->tab_bits[address & 0xFFFF] != 0;
}

void ModbusSlave::setCoil(int address, bool on)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_map->tab_bits[address & 0xFFFF] = on ? 1 : 0;
}

// n is a running total that stop and resume do not reset, so add to the earlier count when waiting
// for further requests.
bool ModbusSlave::waitForRequests(int n, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_requests.load() < n) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Returns a copy, as the thread may append while the caller looks through it.
std::vector<ModbusSlave::Taken> ModbusSlave::taken()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_taken;
}
