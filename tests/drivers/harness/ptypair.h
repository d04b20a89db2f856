// A pseudo-terminal pair for tests: the driver host talks on the master end, a peer (a real
// Modbus slave, a fake PLC) opens the slave end by its path or uses its descriptor. Both ends
// are raw 8-bit lines; the pair closes when the object goes.
#ifndef TVN_PTYPAIR_H
#define TVN_PTYPAIR_H

#include <string>

class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isOpen() const { return m_master >= 0 && m_slave >= 0; }
    int masterFd() const { return m_master; }
    int slaveFd() const { return m_slave; }
    const std::string &slavePath() const { return m_slavePath; }
    const std::string &error() const { return m_error; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    std::string m_error;
};

#endif
