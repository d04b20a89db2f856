// Which registers the editor lets a writer take, against what each driver of ours really
// writes: every register of every protocol is asked for a one-element write through the
// driver library itself, and the driver builds a frame exactly where the register table says
// the panel can write. A register the driver leaves without a frame and the table offers as
// writable would be a switch that compiles and writes nothing.
#include "addresschecks.h"
#include "driverhost.h"
#include "language.h"
#include "plcregistertable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(DriverWrites, EveryWritableRegisterGetsAWriteFrameAndNoOtherDoes)
{
    int readOnly = 0;
    for (const PlcProtocolDef *protocol : PlcRegisterTable::protocols()) {
        for (int i = 0; i < protocol->registerCount; ++i) {
            const PlcRegisterDef &reg = protocol->registers[i];
            SCOPED_TRACE(std::string(protocol->protocol) + " " + reg.name);
            // A host of its own for each case: a driver that builds nothing leaves the request
            // as it found it.
            auto host = std::make_unique<DriverHost>(driverPath(protocol->driver));
            ASSERT_TRUE(host->loaded()) << host->loadError();
            const int64_t value = PlcRegisterTable::minOf(reg);
            const int32_t element = PlcRegisterTable::elementOf(reg, value);
            const bool dword = reg.kind == PlcRegKind::DWord;
            host->prepare(reg.area, 1, element, uint16_t(dword ? 2 : 1), REQ_WRITE);
            host->setBitValue(1);
            host->setWriteWords({0x1234, 0x0001});
            host->build();
            const bool writes = PlcRegisterTable::writesRegister(*protocol, reg);
            EXPECT_EQ(host->frameCount() > 0, writes);
            if (!writes)
                ++readOnly;
        }
    }
    // The table is not empty: the FX computer link's inputs and file registers, the Sorvik
    // map's inputs.
    EXPECT_GT(readOnly, 0);
}

// The compile's refusal of a writer on a register its driver cannot write names the register
// and the protocol in the language chosen; the same device's writable registers and the
// internal memory give no refusal.
TEST(DriverWrites, TheRefusalOfAReadOnlyRegisterNamesItAndTheProtocol)
{
    LinkInfo link(0, QStringLiteral("COM1"));
    ProtocolInfo device;
    device.deviceName = QStringLiteral("FX");
    device.manufacturer = QStringLiteral("MITSUBISHI");
    device.protocol = QStringLiteral("Pellinore");
    link.protocols = {device};
    const QVector<LinkInfo> links{link};
    AddressCheckContext context;
    context.links = &links;
    auto addr = [](int linkNo, const char *reg) {
        PlcAddr a;
        a.nLinkNo = qint8(linkNo);
        a.sLinkName = linkNo ? QStringLiteral("fx") : QString();
        a.sRegister = QString::fromLatin1(reg);
        return a;
    };
    struct Case {
        int linkNo;
        const char *reg;
        const char *chinese;
        const char *english;
    } cases[] = {
        {1, "R", "Pellinore协议的R寄存器只能读取，触摸屏不能写入！",
         "The register R of the protocol Pellinore can only be read; the panel cannot write it!"},
        {1, "X", "Pellinore协议的X寄存器只能读取，触摸屏不能写入！",
         "The register X of the protocol Pellinore can only be read; the panel cannot write it!"},
        {1, "D", "", ""},
        {1, "Y", "", ""},
        {0, "LW", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reg);
        for (int english : {0, 1}) {
            g_bEnglish = english;
            EXPECT_EQ(writeRefusalText(context, addr(c.linkNo, c.reg)),
                      QString::fromUtf8(english ? c.english : c.chinese));
        }
    }
    g_bEnglish = 0;
}

} // namespace
