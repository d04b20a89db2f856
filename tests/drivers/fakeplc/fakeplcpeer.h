// The serving loop shared by the fake PLCs: a thread that reads the PLC's end of a serial line
// and hands every byte to the protocol, which answers through reply().
#ifndef TVN_FAKEPLCPEER_H
#define TVN_FAKEPLCPEER_H

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using PlcBytes = std::vector<uint8_t>;

class FakePlcPeer
{
public:
    virtual ~FakePlcPeer();
    // Serves the descriptor (not owned) until stop().
    void start(int fd);
    void stop();
    // Requests answered or refused so far (frames the PLC did not ignore).
    int requests() const { return m_requests.load(); }
    // The next n answers are lost on the line: the PLC handles the frames, the host never
    // hears back (a reply that never comes).
    void loseNextReplies(int n) { m_lostReplies = n; }

protected:
    // One byte from the line; called on the serving thread.
    virtual void receive(uint8_t byte) = 0;
    void reply(const PlcBytes &bytes);
    void countRequest() { ++m_requests; }
    // Guards the PLC's memory between the serving thread and the test.
    std::mutex m_lock;

private:
    void serve();
    int m_fd = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::atomic<int> m_lostReplies{0};
};

// Two upper-case hexadecimal characters, and their reverse (-1 when not hexadecimal).
void appendHex(PlcBytes &out, unsigned value, int digits);
long readHex(const uint8_t *text, int digits);

// X and Y are numbered in octal on the PLC: the element index of the number as written.
int octalToIndex(int written);

#endif
