// A link's serial line settings taken over from the driver defaults of its first device.
#include "linkinfo.h"
#include "mainwindow.h"
#include "protocolinfo.h"
#include "sysparameter.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Settings as a driver states them: data bits and stop bits are counts and parity is a code, while
// LinkSettings holds positions in lists of choices. So 8 data bits become index 1, 2 stop bits
// index 1 and parity code 3 index 2.
struct LineDefaults
{
    int baud, dataBits, parity, stopBits, workMode;
};

struct LinkSettings
{
    int baud, dataBitsIndex, parityIndex, stopBitsIndex, rsModeIndex;
    bool operator==(const LinkSettings &o) const
    {
        return baud == o.baud && dataBitsIndex == o.dataBitsIndex && parityIndex == o.parityIndex
            && stopBitsIndex == o.stopBitsIndex && rsModeIndex == o.rsModeIndex;
    }
};

// GoogleTest finds this by argument-dependent lookup and prints with it when a comparison fails;
// without it the struct would appear as raw bytes.
void PrintTo(const LinkSettings &s, std::ostream *os)
{
    *os << "{baud " << s.baud << ", data " << s.dataBitsIndex << ", parity " << s.parityIndex << ", stop "
        << s.stopBitsIndex << ", mode " << s.rsModeIndex << "}";
}

// What every link holds before the call: values no case below produces by chance.
const LinkSettings kBefore{19200, 0, 1, 1, 2};

LinkSettings settingsOf(const LinkInfo &l)
{
    return {l.baudRate, l.dataBitsIndex, l.parityIndex, l.stopBitsIndex, l.rsModeIndex};
}

ProtocolInfo device(const LineDefaults &d)
{
    ProtocolInfo p;
    p.deviceName = QStringLiteral("PLC");
    p.driverBaud = d.baud;
    p.driverDataBits = d.dataBits;
    p.driverParity = d.parity;
    p.driverStopBits = d.stopBits;
    p.driverWorkMode = d.workMode;
    return p;
}

struct Case
{
    const char *what;
    int linkIndex;
    bool withDevice;
    LineDefaults first;
    LinkSettings expected;
};

// Runs applyProtocolSerialDefaults on four freshly filled links per case. Baud rate and work mode
// are taken over as they are, the other three are mapped to an index, and a value without a
// matching choice leaves that one setting alone: 9 data bits, parity 0 and 3 stop bits keep 0, 1
// and 1 from kBefore, while 4800 baud and mode 0 are still taken.
TEST(LinkLineDefaults, FirstDeviceOfOneOfTheFirstThreeLinksGivesTheLineSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    // The window's constructor works in the current folder and creates a compile folder there, so
    // the temporary folder must be current before the window is made.
    QDir::setCurrent(dir.path());
    auto window = std::make_unique<MainWindow>();

    const Case cases[] = {
        {"every value taken", 0, true, {115200, 8, 3, 2, 1}, {115200, 1, 2, 1, 1}},
        {"seven data bits, one stop bit, no parity", 1, true, {9600, 7, 1, 1, 0}, {9600, 0, 0, 0, 0}},
        {"unknown data bits, stop bits and parity keep the link's", 2, true, {4800, 9, 0, 3, 0}, {4800, 0, 1, 1, 0}},
        {"parity code above the choices keeps the link's", 0, true, {38400, 8, 4, 1, 2}, {38400, 1, 1, 0, 2}},
        {"the fourth link is never changed", 3, true, {115200, 8, 3, 2, 1}, kBefore},
        {"a link without a device keeps its settings", 0, false, {115200, 8, 3, 2, 1}, kBefore},
        {"an index beyond the links", 4, true, {115200, 8, 3, 2, 1}, kBefore},
        {"a negative index", -1, true, {115200, 8, 3, 2, 1}, kBefore},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto *s = new SysParameter;
        s->links.clear();
        for (int i = 0; i < 4; ++i) {
            LinkInfo link(i, QStringLiteral("COM%1").arg(i + 1));
            link.baudRate = kBefore.baud;
            link.dataBitsIndex = kBefore.dataBitsIndex;
            link.parityIndex = kBefore.parityIndex;
            link.stopBitsIndex = kBefore.stopBitsIndex;
            link.rsModeIndex = kBefore.rsModeIndex;
            if (c.withDevice) {
                link.protocols.append(device(c.first));
                // Only the first device speaks for the link.
                link.protocols.append(device({1200, 7, 2, 2, 2}));
            }
            s->links.append(link);
        }
        // The window keeps a plain pointer, so the settings of the previous case are deleted
        // before the new ones take their place.
        delete window->m_pSysParameter;
        window->m_pSysParameter = s;
        const QVector<LinkInfo> before = s->links;

        window->applyProtocolSerialDefaults(c.linkIndex);

        for (int i = 0; i < s->links.size(); ++i) {
            SCOPED_TRACE(i);
            // For the indexes 4 and -1 no i matches, so all four links must still hold kBefore.
            EXPECT_EQ(settingsOf(s->links[i]), i == c.linkIndex ? c.expected : kBefore);
            // Nothing but the five line settings moves.
            LinkInfo rest = s->links[i];
            rest.baudRate = before[i].baudRate;
            rest.dataBitsIndex = before[i].dataBitsIndex;
            rest.parityIndex = before[i].parityIndex;
            rest.stopBitsIndex = before[i].stopBitsIndex;
            rest.rsModeIndex = before[i].rsModeIndex;
            EXPECT_TRUE(rest == before[i]);
        }
    }
    // The window is destroyed while its folder is still current, and the folder is left before
    // QTemporaryDir removes it on return.
    window.reset();
    QDir::setCurrent(previous);
}

} // namespace
