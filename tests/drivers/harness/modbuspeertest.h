// Test fixture: a driver host on the master end of a pseudo-terminal pair and a libmodbus RTU
// slave of the given station on the other, started and stopped with each test.
#ifndef TVN_MODBUSPEERTEST_H
#define TVN_MODBUSPEERTEST_H

#include "driverhost.h"
#include "modbusslave.h"
#include "ptypair.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ModbusPeerTest : public ::testing::Test
{
protected:
    ModbusPeerTest(const std::string &driver, int station)
        : host(driverPath(driver)), m_station(station)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(host.loaded()) << host.loadError();
        ASSERT_TRUE(pty.isOpen()) << pty.error();
        slave.reset(new ModbusSlave(pty.slavePath(), m_station));
        ASSERT_TRUE(slave->start()) << slave->error();
    }

    void TearDown() override
    {
        if (slave)
            slave->stop();
    }

    DriverHost host;
    PtyPair pty;
    std::unique_ptr<ModbusSlave> slave;
    FdTransport line{pty.masterFd()};

private:
    int m_station;
};

#endif
