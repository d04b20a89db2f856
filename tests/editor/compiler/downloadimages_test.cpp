/*
 * Builds small projects in a temporary folder and checks what the download gets from them:
 * load.bin, the files copied beside it, the fixed-size USB load record and the compile number. The
 * fixture supplies a filled DownloadImageSource, and a test changes just the fields it is about
 * before calling the writer. load.bin is read back as a stream in field order, while the USB
 * record is compared at fixed byte offsets. The rule that a driver follows its link's port is
 * checked in load.bin, the record and the copied files alike.
 */
#include "downloadimages.h"

#include "tvndatastream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <utility>

#include "testfiles.h"

#include <gtest/gtest.h>

using namespace DownloadImages;

namespace {

// A link on a port (0 COM1, 1 COM2, others the panel does not have), with one device when a
// driver is named.
LinkInfo link(const QString &name, int port, const QString &maker = QString(), const QString &driver = QString())
{
    LinkInfo l(0, name);
    l.portIndex = port;
    // Without a driver the protocol list stays empty, which is how the tests express a link with
    // no device.
    if (!driver.isEmpty()) {
        ProtocolInfo p;
        p.manufacturer = maker;
        p.text1 = driver;
        l.protocols.append(p);
    }
    return l;
}

ModelParam model()
{
    ModelParam m;
    m.HzFile = QStringLiteral("HZ.bin");
    // The firmware is looked up under fbottomFile and copied under cbottomFile, so base070.bin
    // arrives in the compile folder as bottom.bin.
    m.fbottomFile = QStringLiteral("base070.bin");
    m.cbottomFile = QStringLiteral("bottom.bin");
    m.drivePath = QStringLiteral("PlcDll/");
    // The ending is appended to the driver name: Alpha on port 0 becomes Alpha_1.so, Beta on port
    // 1 becomes Beta_2.so.
    m.com1Suffix = QStringLiteral("_1.so");
    m.com2Suffix = QStringLiteral("_2.so");
    return m;
}

// Reads without a bounds check, so the record's size has to be asserted before the first call.
quint32 u32At(const QByteArray &record, int offset)
{
    return qFromLittleEndian<quint32>(record.constData() + offset);
}

// mid() stops at the end of the data, so a record that is too short gives a shorter field and a
// failed comparison, not a read past the end.
QByteArray fieldAt(const QByteArray &record, int offset, int width)
{
    return record.mid(offset, width);
}

// Expected content of a fixed-width text field: cut at the width, then filled with zeros. "TV-070"
// at width 10 gives 6 characters and 4 zeros; text that fills the width gets no zero at all.
QByteArray padded(const QByteArray &text, int width)
{
    return text.left(width) + QByteArray(qMax(0, width - int(text.size())), '\0');
}

class DownloadImage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The space in the folder name makes the tests cover paths with spaces too.
        work = dir.path() + QStringLiteral("/work dir");
        ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/compile")));
        source.modelName = QStringLiteral("TV-070");
        source.pageSizes = {QSizeF(800, 480), QSizeF(480, 272)};
        source.startLogo = true;
        source.startLogoPath = QStringLiteral("Picture/demo/logo.png");
        source.uploadAllowed = true;
        source.macroNames = {QStringLiteral("X"), QStringLiteral("pump")};
        // Ports 0 and 1 carry drivers the panel can use; the link on port 3 still counts as a link
        // but must yield no driver.
        source.links = {link("COM1", 0, "Maker", "Alpha"), link("COM2", 1, "Maker", "Beta"),
                        link("NET", 3, "Maker", "Gamma")};
        source.orientation = 3;
        source.uploadPassword = QStringLiteral("abc");
        source.messageItems = 4;
        source.dataLogGroups = 2;
    }

    QTemporaryDir dir;
    QString work;
    DownloadImageSource source;
};

TEST_F(DownloadImage, LoadBinHoldsTheFieldsInOrderAndReadsBack)
{
    ASSERT_TRUE(writeLoadBin(work, work + QStringLiteral("/compile/load.bin"), source, model()));
    const QByteArray bytes = readFile(work + QStringLiteral("/compile/load.bin"));
    ASSERT_FALSE(bytes.isEmpty());
    // QDataStream writes a QString as its byte length, high byte first, then UTF-16: the 20
    // characters of the header take 40 bytes, 0x28.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("00000028"));

    TvnDataStream in(bytes);
    QString header, modelName, logo, password;
    qint32 version = 0, scenes = 0, macros = 0, orientation = 0, font = 0, links = 0, messages = 0, logs = 0;
    // These start as the opposite of what is expected, as mapCount starts at 99, so a field that
    // was not read can't pass by luck.
    bool startLogo = false, uploadPwd = true, upload = false, high = true;
    QStringList programs, drivers;
    quint32 mapCount = 99, sizeCount = 0;
    in >> header >> version >> modelName >> scenes >> startLogo >> logo >> uploadPwd >> upload >> high
        >> macros >> programs >> drivers >> mapCount >> orientation >> password >> font >> links >> messages
        >> sizeCount;
    // The page sizes are a count followed by width and height as doubles for each page, so two
    // pages give four values.
    QVector<double> sizes(int(sizeCount) * 2);
    for (double &v : sizes)
        in >> v;
    in >> logs;
    // Status Ok shows that no field was missing, and atEnd that nothing follows the last one;
    // together they pin the complete field list.
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(header, QStringLiteral("TolvaneStudio-V1.0.2"));
    EXPECT_EQ(version, 114);
    EXPECT_EQ(modelName, source.modelName);
    EXPECT_EQ(scenes, 2);
    EXPECT_TRUE(startLogo);
    EXPECT_EQ(logo, source.startLogoPath);
    EXPECT_FALSE(uploadPwd);
    EXPECT_TRUE(upload);
    EXPECT_FALSE(high);
    EXPECT_EQ(macros, 2);
    EXPECT_EQ(programs, (QStringList{"X.bin", "pump.bin"}));
    // The panel's two ports, each with its port's ending; a link on a port the panel does not
    // have sends no driver.
    EXPECT_EQ(drivers, (QStringList{"PlcDll/Maker/Alpha_1.so", "PlcDll/Maker/Beta_2.so"}));
    EXPECT_EQ(mapCount, 0u);
    EXPECT_EQ(orientation, 3);
    EXPECT_EQ(password, QStringLiteral("abc"));
    EXPECT_EQ(font, 1);
    EXPECT_EQ(links, 3);
    EXPECT_EQ(messages, 4);
    EXPECT_EQ(sizes, (QVector<double>{800, 480, 480, 272}));
    EXPECT_EQ(logs, 2);
    // 800 x 480 as two big-endian doubles.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("4089000000000000407E000000000000")));
}

TEST_F(DownloadImage, LoadBinCopiesFontFirmwareAndDriversThatExist)
{
    ASSERT_TRUE(writeFile(work + QStringLiteral("/Firmware/HZ.bin"), "font"));
    ASSERT_TRUE(writeFile(work + QStringLiteral("/Firmware/base070.bin"), "firmware"));
    // Only Beta's file is provided. Alpha's is absent, and writeLoadBin must still return true.
    ASSERT_TRUE(writeFile(work + QStringLiteral("/PlcDll/Maker/Beta_2.so"), "beta"));
    // A maker that climbs out of the driver folder names no file to copy.
    ASSERT_TRUE(writeFile(dir.path() + QStringLiteral("/secret_1.so"), "secret"));
    // The driver path would be PlcDll/../../secret_1.so under the work folder, which is the file
    // just written. It exists, so its absence from the compile folder can't be put down to a
    // missing source.
    source.links.prepend(link("EVIL", 0, "../..", "secret"));

    ASSERT_TRUE(writeLoadBin(work, work + QStringLiteral("/compile/load.bin"), source, model()));
    const QString compile = work + QStringLiteral("/compile/");
    EXPECT_EQ(readFile(compile + "HZ.bin"), QByteArray("font"));
    EXPECT_EQ(readFile(compile + "bottom.bin"), QByteArray("firmware"));
    // The firmware must appear under its new name only.
    EXPECT_FALSE(QFile::exists(compile + "base070.bin"));
    EXPECT_EQ(readFile(compile + "Beta_2.so"), QByteArray("beta"));
    EXPECT_FALSE(QFile::exists(compile + "Alpha_2.so")); // not shipped: passed over quietly
    EXPECT_FALSE(QFile::exists(compile + "secret_1.so"));
}

TEST_F(DownloadImage, LoadBinRefusesMoreThanTwoHundredScenes)
{
    const QString path = work + QStringLiteral("/compile/load.bin");
    ASSERT_TRUE(writeFile(work + QStringLiteral("/Firmware/HZ.bin"), "font"));
    source.pageSizes = QVector<QSizeF>(200, QSizeF(800, 480));
    EXPECT_TRUE(writeLoadBin(work, work + QStringLiteral("/compile/load.bin"), source, model()));
    // Removed after the accepted call, so that finding no HZ.bin at the end shows the refused call
    // copied nothing.
    EXPECT_TRUE(QFile::remove(work + QStringLiteral("/compile/HZ.bin")));

    // 200 pages were accepted; this one makes 201.
    source.pageSizes.append(QSizeF(800, 480));
    EXPECT_FALSE(writeLoadBin(work, work + QStringLiteral("/compile/load.bin"), source, model()));
    EXPECT_TRUE(QFile::exists(path));
    // The refused call leaves an empty load.bin in place of the good one from the call before, so
    // the file's existence alone doesn't mean success.
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_FALSE(QFile::exists(work + QStringLiteral("/compile/HZ.bin")));
}

// Each port of the panel gets the driver of the link set to it, with that port's ending,
// wherever the link stands in the list: in the system image, in load.bin and among the files
// copied for the download (and so for the USB stick).
TEST_F(DownloadImage, DriversGoByThePortTheirLinkIsSetTo)
{
    // The link names contradict the ports on purpose: "COM1" is set to port 1, which is COM2. Code
    // that went by name or list position would pick the wrong ending.
    const LinkInfo tessmarOnCom2 = link("COM1", 1, "Tessmar", "Tessmar");
    const LinkInfo sorvikOnCom1 = link("COM2", 0, "SORVIK", "Sorvik");
    struct Case {
        const char *name;
        QVector<LinkInfo> links;
        // names goes by slot, so an unused COM1 before a used COM2 keeps an empty entry, as in
        // {"", "Tessmar_2.so"}, while unused ports at the end are left out. paths lists only real
        // drivers and has no gaps.
        QStringList names;
        QStringList paths;
    } cases[] = {
        {"ports swapped against the list", {tessmarOnCom2, sorvikOnCom1}, {"Sorvik_1.so", "Tessmar_2.so"},
         {"PlcDll/SORVIK/Sorvik_1.so", "PlcDll/Tessmar/Tessmar_2.so"}},
        {"ports in list order", {sorvikOnCom1, tessmarOnCom2}, {"Sorvik_1.so", "Tessmar_2.so"},
         {"PlcDll/SORVIK/Sorvik_1.so", "PlcDll/Tessmar/Tessmar_2.so"}},
        {"no device on COM1", {link("COM1", 0), tessmarOnCom2}, {"", "Tessmar_2.so"}, {"PlcDll/Tessmar/Tessmar_2.so"}},
        {"only COM1 used, by the second link", {link("A", 1), link("B", 0, "M", "X")}, {"X_1.so"}, {"PlcDll/M/X_1.so"}},
        {"no device at all", {link("A", 0), link("B", 1)}, {}, {}},
        {"a port the panel does not have", {link("NET", 3, "M", "Y"), link("A", 0, "M", "X")}, {"X_1.so"},
         {"PlcDll/M/X_1.so"}},
        {"a link without a device before the device's on the same port", {link("A", 0), link("B", 0, "M", "X")},
         {"X_1.so"}, {"PlcDll/M/X_1.so"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(driverFileNames(c.links, model()), c.names);
        EXPECT_EQ(driverFilePaths(c.links, model()), c.paths);
        source.links = c.links;
        const QByteArray r = usbLoadRecord(work, source, model(), 0);
        // value() gives an empty string past the end of names, so a slot without a driver is
        // expected to be 50 zeros.
        for (int slot = 0; slot < kDriverSlots; ++slot)
            EXPECT_EQ(fieldAt(r, 304 + 50 * slot, 50), padded(c.names.value(slot).toLatin1(), 50)) << slot;
    }
}

TEST_F(DownloadImage, TheDriverFilesCopiedForTheDownloadAreEachPortsOwn)
{
    // Both drivers exist for both ports, each with its own content, so the checks can tell which
    // file was copied, and a file that is absent was left out by choice.
    ASSERT_TRUE(writeFile(work + QStringLiteral("/PlcDll/Tessmar/Tessmar_1.so"), "tessmar on COM1"));
    ASSERT_TRUE(writeFile(work + QStringLiteral("/PlcDll/Tessmar/Tessmar_2.so"), "tessmar on COM2"));
    ASSERT_TRUE(writeFile(work + QStringLiteral("/PlcDll/SORVIK/Sorvik_1.so"), "sorvik on COM1"));
    ASSERT_TRUE(writeFile(work + QStringLiteral("/PlcDll/SORVIK/Sorvik_2.so"), "sorvik on COM2"));
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        // Starts each round with an empty folder; otherwise files from the first link order could
        // satisfy the checks for the second.
        QDir(work + QStringLiteral("/compile")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/compile")));
        source.links = {link("COM1", 1, "Tessmar", "Tessmar"), link("COM2", 0, "SORVIK", "Sorvik")};
        if (swapped)
            std::swap(source.links[0], source.links[1]);
        ASSERT_TRUE(writeLoadBin(work, work + QStringLiteral("/compile/load.bin"), source, model()));
        const QString compile = work + QStringLiteral("/compile/");
        EXPECT_EQ(readFile(compile + "Sorvik_1.so"), QByteArray("sorvik on COM1"));
        EXPECT_EQ(readFile(compile + "Tessmar_2.so"), QByteArray("tessmar on COM2"));
        EXPECT_FALSE(QFile::exists(compile + "Tessmar_1.so"));
        EXPECT_FALSE(QFile::exists(compile + "Sorvik_2.so"));
    }
}

TEST_F(DownloadImage, UsbLoadRecordLayout)
{
    // Three different sizes, so a length stored at the wrong offset shows up.
    ASSERT_TRUE(writeFile(work + QStringLiteral("/compile/SheetPixel.dat"), QByteArray(300, 'a')));
    ASSERT_TRUE(writeFile(work + QStringLiteral("/compile/AddrPara.dat"), QByteArray(200, 'b')));
    ASSERT_TRUE(writeFile(work + QStringLiteral("/compile/PicLenPara.dat"), QByteArray(7, 'c')));
    // Twelve characters for a field of ten: the last two must be cut.
    source.uploadPassword = QStringLiteral("123456789012");
    // 100.5 * 10.75 * 2 is 2160.75, stored as 2160. Cutting the sides to whole numbers first would
    // give 100 * 10 * 2 = 2000.
    source.pageSizes = {QSizeF(800, 480), QSizeF(100.5, 10.75)};
    const QByteArray r = usbLoadRecord(work, source, model(), 1234);

    // The page table starts at 904 and has 200 entries of 4 bytes, which ends the record at 1704.
    // The assertion also guards the unchecked reads that follow.
    ASSERT_EQ(r.size(), 1704);
    EXPECT_EQ(r.at(0), 1);
    EXPECT_EQ(r.at(1), 0);
    EXPECT_EQ(r.at(2), 1);
    EXPECT_EQ(u32At(r, 4), 1234u);
    EXPECT_EQ(u32At(r, 8), 4u);
    EXPECT_EQ(u32At(r, 12), 115u);
    EXPECT_EQ(u32At(r, 16), 2u);
    EXPECT_EQ(u32At(r, 20), 2u);
    EXPECT_EQ(u32At(r, 24), 3u);
    EXPECT_EQ(u32At(r, 28), 3u);
    EXPECT_EQ(u32At(r, 32), 2u);
    EXPECT_EQ(fieldAt(r, 66, 10), padded("TV-070", 10));
    EXPECT_EQ(fieldAt(r, 76, 10), QByteArray("1234567890")); // no room for a terminating zero
    EXPECT_EQ(fieldAt(r, 86, 32), padded("TolvaneStudio-V1.0.2", 32));
    EXPECT_EQ(fieldAt(r, 118, 128), padded("Picture/demo/logo.png", 128));
    EXPECT_EQ(u32At(r, 248), 300u);
    EXPECT_EQ(u32At(r, 252), 0u); // no ControlPixel.dat
    EXPECT_EQ(u32At(r, 256), 200u);
    EXPECT_EQ(u32At(r, 260), 7u);
    EXPECT_EQ(fieldAt(r, 304, 50), padded("Alpha_1.so", 50));
    EXPECT_EQ(fieldAt(r, 354, 50), padded("Beta_2.so", 50));
    EXPECT_EQ(fieldAt(r, 404, 150), QByteArray(150, '\0')); // no third port
    EXPECT_EQ(u32At(r, 904), 800u * 480u * 2u);
    EXPECT_EQ(u32At(r, 908), 2160u); // the fraction is dropped
    // Entries beyond the two pages must be zero, not left unset.
    for (int i = 2; i < 200; ++i)
        ASSERT_EQ(u32At(r, 904 + 4 * i), 0u) << i;
    // Reserved areas stay zero.
    EXPECT_EQ(fieldAt(r, 36, 30), QByteArray(30, '\0'));
    EXPECT_EQ(fieldAt(r, 554, 350), QByteArray(350, '\0'));
}

TEST_F(DownloadImage, UsbLoadDriverNamesAreCutAtTheSlotWidth)
{
    // 45 characters plus the 5 of "_1.so" fill the slot exactly, leaving no room for a zero; the
    // second slot must still start with its own name.
    source.links = {link("COM1", 0, "M", QString(50 - 5, QLatin1Char('x'))), link("COM2", 1, "M", "D1")};
    QByteArray r = usbLoadRecord(work, source, model(), 0); // + "_1.so" = 50 bytes
    EXPECT_EQ(fieldAt(r, 304, 50), QByteArray(45, 'x') + "_1.so");
    EXPECT_EQ(fieldAt(r, 354, 50), padded("D1_2.so", 50));
    // One character more makes 51, and the cut falls on the ending: the final "o" is lost.
    source.links[0].protocols[0].text1 = QString(46, QLatin1Char('x'));
    r = usbLoadRecord(work, source, model(), 0);
    EXPECT_EQ(fieldAt(r, 304, 50), QByteArray(46, 'x') + "_1.s");
}

TEST(CompileNumber, FifteenBitsAndTheSameForTheSameSecond)
{
    bool differs = false;
    // A day of seconds in steps of 97, which is about 890 samples.
    for (quint32 s = 0; s < 86400; s += 97) {
        const quint32 n = compileNumber(s);
        ASSERT_LE(n, 32767u);
        EXPECT_EQ(n, compileNumber(s));
        // One differing pair of neighbouring seconds is enough, since the test doesn't require
        // every second to have its own number.
        differs = differs || n != compileNumber(s + 1);
    }
    EXPECT_TRUE(differs);
}

} // namespace
