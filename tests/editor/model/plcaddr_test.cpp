#include "plcaddr.h"
#include "tvndatastream.h"

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const PlcAddr &addr)
{
    QByteArray out;
    TvnDataStream stream(&out, QIODevice::WriteOnly);
    stream << addr;
    return out;
}

PlcAddr readBack(const PlcAddr &addr)
{
    TvnDataStream in(bytesOf(addr));
    PlcAddr read;
    read.sText = QStringLiteral("garbage");
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    return read;
}

PlcAddr plcAddr(const char *link, const char *reg, const char *number, const char *text)
{
    PlcAddr addr;
    addr.nLinkNo = 1;
    addr.nAddrType = 1;
    addr.sLinkName = QString::fromLatin1(link);
    addr.sRegister = QString::fromLatin1(reg);
    addr.sNumber = QString::fromLatin1(number);
    addr.sText = QString::fromLatin1(text);
    return addr;
}

// Installs a project with the given protocols for the duration of one test.
class ProjectProtocols
{
public:
    explicit ProjectProtocols(QStringList protocols)
    {
        PlcAddr::setProtocolQuery([protocols](const QString &p) { return protocols.contains(p); });
    }
    ~ProjectProtocols() { PlcAddr::setProtocolQuery({}); }
};

} // namespace

TEST(PlcAddr, DefaultsAndTheirStoredBytes)
{
    const PlcAddr bit;
    EXPECT_EQ(bytesOf(bit).toHex(), QByteArray("00000006004c00420030"
                                               "000000"
                                               "000000020030"
                                               "00000004004c0042"
                                               "00"
                                               "00000001"
                                               "ffffffff"));
    PlcAddr word;
    word.setDefault(true);
    EXPECT_EQ(bytesOf(word).toHex(), QByteArray("00000006004c00570030"
                                                "000100"
                                                "000000020030"
                                                "00000004004c0057"
                                                "01"
                                                "00000001"
                                                "ffffffff"));
    word.setDefault(false);
    EXPECT_EQ(word, bit);
}

TEST(PlcAddr, RoundTripKeepsEveryFieldAndBytes)
{
    PlcAddr addr = plcAddr("PLC2", "D", "12", "[PLC2]D12");
    addr.nRegIndex = 5;
    addr.nStation = -3;
    addr.nLength = 70000;
    const PlcAddr back = readBack(addr);
    EXPECT_EQ(back, addr);
    EXPECT_EQ(bytesOf(back), bytesOf(addr));

    // An empty (not null) link name stays empty on the next save too.
    PlcAddr internal;
    internal.sLinkName = QLatin1String("");
    EXPECT_EQ(bytesOf(readBack(internal)), bytesOf(internal));
}

TEST(PlcAddr, ReaderConvertsOlderRecords)
{
    struct Case
    {
        bool omronProject;
        PlcAddr stored;
        const char *text, *number, *reg, *link;
    };
    PlcAddr oldLink = plcAddr("", "", "", "[PLC1]D100");
    PlcAddr oldBitLink = plcAddr("", "", "", "[PLC1]CIO_BIT1.05");
    PlcAddr internalWord;
    internalWord.setDefault(true);
    internalWord.sText = QStringLiteral("LW7");
    internalWord.sNumber = QStringLiteral("7");
    const Case cases[] = {
        {true, plcAddr("PLC", "CIO_BIT", "10.1", "[PLC]CIO_BIT10.1"), "[PLC]CIO_BIT10.01", "10.01", "CIO_BIT", "PLC"},
        {true, plcAddr("PLC", "D_BIT", "3.12", "[PLC]D_BIT3.12"), "[PLC]D_BIT3.12", "3.12", "D_BIT", "PLC"},
        {true, plcAddr("PLC", "W_BIT", "4", "[PLC]W_BIT4"), "[PLC]W_BIT4", "4", "W_BIT", "PLC"},
        {true, plcAddr("PLC", "T", "7", "[PLC]T7"), "[PLC]T7.00", "7.00", "T", "PLC"},
        {true, plcAddr("PLC", "C", "7.00", "[PLC]C7.00"), "[PLC]C7.00", "7.00", "C", "PLC"},
        {true, internalWord, "LW7", "7", "LW", ""},
        {false, plcAddr("PLC", "CIO_BIT", "10.1", "[PLC]CIO_BIT10.1"), "[PLC]CIO_BIT10.1", "10.1", "CIO_BIT", "PLC"},
        {false, plcAddr("PLC", "T", "7", "[PLC]T7"), "[PLC]T7", "7", "T", "PLC"},
        {false, plcAddr("DELTA_DVP", "CV32", "200", "[DELTA_DVP]CV32200"), "[DELTA_DVP]32CV200", "200", "32CV",
         "DELTA_DVP"},
        {false, plcAddr("OTHER", "CV32", "200", "[OTHER]CV32200"), "[OTHER]CV32200", "200", "CV32", "OTHER"},
        {false, oldLink, "[PLC1]D100", "100", "D", "PLC1"},
        {false, oldBitLink, "[PLC1]CIO_BIT1.05", "1.05", "CIO_BIT", "PLC1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.sText.toStdString());
        ProjectProtocols project(c.omronProject ? QStringList{QStringLiteral("OMRON_CP1H")} : QStringList{});
        const PlcAddr back = readBack(c.stored);
        EXPECT_EQ(back.sText, QLatin1String(c.text));
        EXPECT_EQ(back.sNumber, QLatin1String(c.number));
        EXPECT_EQ(back.sRegister, QLatin1String(c.reg));
        EXPECT_EQ(back.sLinkName, QLatin1String(c.link));
    }
}

TEST(PlcAddr, TruncatedRecordFailsTheStreamAndLeavesDefaults)
{
    const QByteArray full = bytesOf(plcAddr("PLC2", "D", "12", "[PLC2]D12"));
    for (int cut : {0, 3, 10, int(full.size()) - 1}) {
        SCOPED_TRACE(cut);
        TvnDataStream in(full.left(cut));
        PlcAddr read = plcAddr("X", "Y", "1", "[X]Y1");
        in >> read;
        EXPECT_NE(in.status(), QDataStream::Ok);
        EXPECT_EQ(read, PlcAddr());
    }
    // A text length far beyond the data fails without allocating it.
    TvnDataStream in(QByteArray::fromHex("7ffffffe0041"));
    PlcAddr read;
    in >> read;
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_EQ(read, PlcAddr());
}

TEST(PlcAddr, RefreshAddrTextRebuildsAllButSystemRegisters)
{
    PlcAddr plc = plcAddr("PLC2", "D", "12", "old");
    refreshAddrText(plc);
    EXPECT_EQ(plc.sText, QLatin1String("[PLC2]D12"));

    PlcAddr internal;
    internal.sRegister = QStringLiteral("LW");
    internal.sNumber = QStringLiteral("15");
    refreshAddrText(internal);
    EXPECT_EQ(internal.sText, QLatin1String("LW15"));

    for (const char *text : {"lw3920", "LW3920", "sys_cursec", "Sys_CurSec"}) {
        PlcAddr sys;
        sys.sText = QLatin1String(text);
        refreshAddrText(sys);
        EXPECT_EQ(sys.sText, QLatin1String(text));
    }
}
