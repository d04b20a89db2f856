// The USB download against a panel of our own: the whole exchange of each panel family, the
// handshake and version outcomes, failures at every point of an exchange, the model's limits,
// missing files and a stop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>

#include "downloadfixture.h"
#include "downloadhost.h"
#include "language.h"

namespace {

// The tests share nothing but the language flag. Each test builds its own DownloadFixture, because
// the panel kind is fixed when the fixture is made and the panel counts its writes from 0 for one
// download.
class DownloadTest : public ::testing::Test
{
protected:
    // The expected log lines in most tests are the English ones, so the flag has to be 1 before a
    // download runs.
    void SetUp() override { g_bEnglish = 1; }
    // The flag is a global that outlives the test. Resetting it here also covers a test that
    // changes it halfway, as the one on item pictures does.
    void TearDown() override { g_bEnglish = 0; }
};

// Block, data and segment end of one file.
QStringList piece(const QString &block, int length)
{
    // A data line shows the length and then the byte sum. The fixture fills its files with bytes
    // of value 1, so both numbers are the length and arg() puts it in both places: 20 gives "data
    // 20 20".
    return {block, QStringLiteral("data %1 %1").arg(length), QStringLiteral("35")};
}

// One line for each write to the panel, in order, so an index into this list is also the index of
// a write; the failure tests depend on that. The files in the compile folder all differ in length,
// so a file sent under another's block shows up as a wrong data line. A change to the lengths in
// DownloadFixture or to the order of sending has to be made here too.
QStringList expectedDownload(int kind)
{
    const bool raw = kind == 0;
    // The handshake, the version query, the start block with its three clear options, and the
    // segment end that closes the start.
    QStringList t = {QStringLiteral("31"), QStringLiteral("53"), QStringLiteral("34 01 01 01"), QStringLiteral("35")};
    t << piece(QStringLiteral("0A"), 10);
    t << piece(raw ? QStringLiteral("0B 02") : QStringLiteral("0B"), 20);
    t << piece(raw ? QStringLiteral("1F") : QStringLiteral("1F 10"), 16);
    t << piece(QStringLiteral("0C"), 5) << piece(QStringLiteral("36"), 3) << piece(QStringLiteral("1D"), 4)
      << piece(QStringLiteral("0E"), 6) << piece(QStringLiteral("16"), 7) << piece(QStringLiteral("17"), 8)
      << piece(QStringLiteral("15"), 9) << piece(QStringLiteral("19"), 11) << piece(QStringLiteral("12"), 12);
    // The raw family gets no picture length table, so its list goes straight from the address
    // table to the curves.
    if (!raw)
        t << piece(QStringLiteral("14"), 13);
    t << piece(QStringLiteral("0D"), 14);
    if (raw) {
        // The packed project in 256-byte writes: its length, the file and zeros.
        t << QStringLiteral("1E") << QStringLiteral("data 256 30");
        // The 15 byte file fits in the first packet with its length in front: the length bytes add
        // 15 to the file's own sum of 15, which gives the 30 above. Eight packets of zeros follow,
        // nine in all.
        for (int i = 0; i < 8; ++i)
            t << QStringLiteral("data 256 0");
        t << QStringLiteral("35");
        // One file for each scene. The two bytes after the code count the scenes, 00 00 and then
        // 00 01, and the last byte is the file's length: 0x11 is 17 and 0x12 is 18.
        t << piece(QStringLiteral("10 00 00 00 00 00 11"), 17) << piece(QStringLiteral("10 00 01 00 00 00 12"), 18);
        // Each background with the 8192 zero bytes that travel with it.
        t << QStringLiteral("0F") << QStringLiteral("data 8208 16") << QStringLiteral("35");
        // The 32 byte background file is cut into 16 bytes for each of the two scenes. With the
        // 8192 zeros a write is 8208 bytes long, while its sum stays 16.
        t << QStringLiteral("0F 00 01") << QStringLiteral("data 8208 16") << QStringLiteral("35");
    } else {
        // Here the packed project goes in a single write: four bytes of length and 15 of file make
        // 19, and the sum is 15 + 15 = 30.
        t << QStringLiteral("1E") << QStringLiteral("data 19 30") << QStringLiteral("35");
        // These kinds send the item pictures of all scenes as one file, and the backgrounds
        // likewise, so there is one block of each with the whole length: 0x13 is 19 and 0x1E is
        // 30.
        t << piece(QStringLiteral("10 00 00 00 00 00 13"), 19);
        t << piece(QStringLiteral("0F 00 00 00 00 00 1E"), 30);
    }
    // The driver's length stands right behind the code, 0x15 for 21 bytes.
    t << piece(QStringLiteral("11 15"), 21);
    // The 10 byte character library goes in pieces of the model's TransBuf, 4 here, so 4, 4 and 2
    // bytes, with the piece number in the two bytes after the code. The first piece shows no
    // number because it is 0.
    t << piece(QStringLiteral("18"), 4) << piece(QStringLiteral("18 00 01"), 4) << piece(QStringLiteral("18 00 02"), 2);
    // The end of the download and the restart are bare blocks, with no data and no segment end
    // after them.
    t << QStringLiteral("1B") << QStringLiteral("1A");
    return t;
}

} // namespace

TEST_F(DownloadTest, EachPanelFamilyGetsTheWholeProjectInTheFixedOrder)
{
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        DownloadFixture f(kind);
        const DownloadRun r = f.run();
        EXPECT_EQ(f.panel.transcript(), expectedDownload(kind));
        EXPECT_TRUE(r.finished()) << r.texts.join(QLatin1Char('\n')).toStdString();
        // The exact list also rules out a step that is reported twice or out of order.
        EXPECT_EQ(r.progress, (QVector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        EXPECT_EQ(r.refreshed, 1);
        // The first family never reads an acknowledgement; the others read one per block.
        if (kind == 0)
            EXPECT_EQ(f.panel.acksRead, 0);
        else
            EXPECT_GT(f.panel.acksRead, 40);
        // The file bytes arrive as they are on disk.
        EXPECT_EQ(f.panel.dataAfter(PanelCmd::ControlParaCMD), QByteArray(20, 1));
    }
}

// The panel answers the handshake with its model code, and 7 is the code that matches the
// fixture's model. A negative answer is an error and ends the download at once; any other code, 0
// included, is a mismatch and the handshake is sent a second time.
TEST_F(DownloadTest, HandshakeOutcomes)
{
    struct Case {
        // The answer is read as a signed byte, so 0xF4 (244) arrives as 244 - 256 = -12.
        int code;
        const char *text;
        int handshakes;
    } cases[] = {
        {-116, "USB connection timeout, Please confirm the models or reconnect USB cable or reinstall driver", 1},
        {-5, "Touch screen is abnormal, Please confirm the models or restart touch screen", 1},
        {-12, "Out of memory, burn program again", 1}, // the reply byte 0xF4
        {9, "The upper and lower models are inconsistent. Please confirm the models and download again", 2},
        {0, "The upper and lower models are inconsistent. Please confirm the models and download again", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        DownloadFixture f(1);
        f.panel.modelCode = c.code;
        const DownloadRun r = f.run();
        EXPECT_TRUE(r.texts.contains(QString::fromUtf8(c.text)));
        // The handshakes are all that was written: after a failed one not even the version is
        // asked for.
        EXPECT_EQ(f.panel.writes.size(), c.handshakes);
        EXPECT_EQ(f.panel.blocksWithCode(PanelCmd::HandshakeCMD).size(), c.handshakes);
        EXPECT_FALSE(r.finished());
        // Each mismatched answer is reported and moves the progress to 10, so two handshakes leave
        // two reports and two tens. An error code leaves the progress at 0 and reports no
        // mismatch.
        EXPECT_EQ(r.mismatchCodes.size(), c.handshakes == 2 ? 2 : 0);
        EXPECT_EQ(r.progress, c.handshakes == 2 ? QVector<int>({0, 10, 10}) : QVector<int>({0}));
    }
}

TEST_F(DownloadTest, AMismatchThenAMatchGoesOnAfterOneReport)
{
    DownloadFixture f(1);
    f.panel.modelCode = 9;
    // The hook runs within the write, before the panel's answer is read, so the new code is
    // already the answer to that same handshake. In a download that matches at once, write 1 would
    // be the version query.
    f.panel.afterWrite = [&f](int index) {
        if (index == 1) // the second handshake
            f.panel.modelCode = 7;
    };
    const DownloadRun r = f.run();
    EXPECT_EQ(r.mismatchCodes, QVector<int>{9});
    EXPECT_TRUE(r.finished());
}

TEST_F(DownloadTest, AnotherProtocolVersionAsksForAnUpgradeBeforeAnythingIsCleared)
{
    // The model has matched by this point, which the log line below confirms, and the version
    // alone stops the run. Without a start block the panel keeps its old project, and the system
    // parameters are not refreshed either.
    for (quint32 version : {0x71u, 0x72000000u}) {
        DownloadFixture f(1);
        f.panel.version = version;
        const DownloadRun r = f.run();
        EXPECT_EQ(r.upgradeAsked, 1);
        EXPECT_TRUE(r.texts.contains(QStringLiteral("Control terminal model is correct")));
        EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::InitControlCMD).isEmpty());
        EXPECT_EQ(r.refreshed, 0);
    }
}

TEST_F(DownloadTest, AFailureAnywhereInAnExchangeEndsTheDownloadWithoutASegmentEnd)
{
    // Writes: 0 handshake, 1 version, 2 init, 3 segment end, 4 system parameters block,
    // 5 its data, 6 its segment end.
    struct Case {
        const char *what;
        // Index of the write that fails, counted from 0 over the whole download; -1 lets every
        // write through.
        int failWrite;
        // Command code of the block whose acknowledgement is a refusal; -1 for none. It goes by
        // code and not by index, so the first block with that code is the one refused.
        int refuseAckAfter;
        QString lastLine;
    } cases[] = {
        {"block not written", 4, -1, QStringLiteral("0A")},
        {"data not written", 5, -1, QStringLiteral("data 10 10")},
        {"segment end not written", 6, -1, QStringLiteral("35")},
        {"block refused", -1, PanelCmd::SheetParaCMD, QStringLiteral("0C")},
        {"start refused", -1, PanelCmd::InitControlCMD, QStringLiteral("34 01 01 01")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DownloadFixture f(1);
        f.panel.failWriteIndex = c.failWrite;
        f.panel.refuseAckAfterCode = c.refuseAckAfter;
        const DownloadRun r = f.run();
        ASSERT_FALSE(f.panel.transcript().isEmpty());
        // The fake panel records a write even when it fails it, so the last line is the failed
        // write itself, or the refused block with no data after it.
        EXPECT_EQ(f.panel.transcript().last(), c.lastLine);
        EXPECT_FALSE(r.finished());
        EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::RebootCMD).isEmpty());
        EXPECT_LT(r.progress.last(), 100);
    }
}

// Wherever a download stops on a write, a refusal or a panel that falls silent, it stops
// without a line of its own: the log holds the lines of a whole download up to the step that
// failed and nothing after them. So does a refused start, a character library that is missing,
// and an end of the download or a restart that the panel refuses or leaves unanswered.
TEST_F(DownloadTest, AFailedStepEndsTheDownloadWithTheLinesOfTheStepsSoFar)
{
    // The log has to be a true prefix of the whole one. The size check comes first because an
    // equal log would pass the comparison below it too. With mid() an extra error line at the end
    // shows as a difference.
    auto endsOnItsSteps = [](const DownloadRun &r, const DownloadRun &whole) {
        EXPECT_FALSE(r.finished());
        EXPECT_LT(r.texts.size(), whole.texts.size());
        EXPECT_EQ(r.texts, whole.texts.mid(0, r.texts.size())) << r.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_LT(r.progress.last(), 100);
    };
    for (int kind : {0, 1, 2}) {
        // The reference log comes from a real run of the same kind, not from a list written here,
        // so new log texts need no change in this test.
        const DownloadRun whole = DownloadFixture(kind).run();
        ASSERT_TRUE(whole.finished());
        const QStringList expected = expectedDownload(kind);
        // Everything after the start and its segment end, up to the end of the download.
        const int first = int(expected.indexOf(QStringLiteral("0A")));
        // indexOf compares whole lines, so "1B" finds the end of the download and not a line that
        // merely contains it. The end and the restart have cases of their own further down.
        const int last = int(expected.indexOf(QStringLiteral("1B")));
        for (int at = first; at < last; ++at) {
            const QString line = expected.at(at);
            const bool block = !line.startsWith(QLatin1String("data"));
            // The code is the first two hex digits, so "11 15" gives 0x11. For a data line the
            // letters "da" would parse as hex as well, which does no harm because the value is
            // only used when block is true.
            const quint8 code = quint8(line.left(2).toUInt(nullptr, 16));
            // Without acknowledgements only a write can fail; else each block is also refused
            // once and met with silence once.
            struct Failure {
                int failWrite;
                int refuse;
                int silence;
            };
            QVector<Failure> failures{{at, -1, -1}};
            // The segment end is left out because its code returns after every file: a refusal by
            // code would already strike the one that closes the start. The library's three pieces
            // share a code too, so their refusals all stop at the first piece.
            if (kind != 0 && block && code != PanelCmd::SegEndCMD)
                failures << Failure{-1, code, -1} << Failure{-1, -1, code};
            for (const Failure &failure : failures) {
                SCOPED_TRACE(QStringLiteral("kind %1, write %2 (%3), refused %4, silent %5")
                                 .arg(kind)
                                 .arg(at)
                                 .arg(line)
                                 .arg(failure.refuse)
                                 .arg(failure.silence)
                                 .toStdString());
                // Every failure needs a new fixture, since the index of the failing write counts
                // from the panel's first write.
                DownloadFixture f(kind);
                f.panel.failWriteIndex = failure.failWrite;
                f.panel.refuseAckAfterCode = failure.refuse;
                f.panel.silentAfterCode = failure.silence;
                const DownloadRun r = f.run();
                endsOnItsSteps(r, whole);
                EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::RebootCMD).isEmpty());
            }
        }
    }
    const DownloadRun whole = DownloadFixture(1).run();
    {
        SCOPED_TRACE("start refused");
        DownloadFixture f(1);
        f.panel.refuseAckAfterCode = PanelCmd::InitControlCMD;
        const DownloadRun r = f.run();
        endsOnItsSteps(r, whole);
        EXPECT_EQ(r.texts.last(), QStringLiteral("Initialization control terminal data"));
        EXPECT_EQ(r.progress.last(), 10);
    }
    {
        SCOPED_TRACE("character library missing");
        DownloadFixture f(1);
        // Unlike a missing driver, which is sent empty, a missing character library ends the
        // download. By then all the rest has been sent, so the progress stands at 90.
        QFile::remove(f.path("Firmware/HZ.bin"));
        const DownloadRun r = f.run();
        endsOnItsSteps(r, whole);
        EXPECT_EQ(r.texts.last(), QStringLiteral("Download Chinese character library"));
        EXPECT_EQ(r.progress.last(), 90);
        EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::FontCMD).isEmpty());
    }
    struct End {
        const char *what;
        int refuse;
        int silence;
        // Whether the restart block went out. It follows the end block only once that one is
        // acknowledged.
        bool restartSent;
    };
    const End ends[] = {
        {"end refused", PanelCmd::DownloadEndCMD, -1, false},
        {"end unanswered", -1, PanelCmd::DownloadEndCMD, false},
        {"restart refused", PanelCmd::RebootCMD, -1, true},
        {"restart unanswered", -1, PanelCmd::RebootCMD, true},
    };
    // The raw family is left out: it reads no acknowledgements, so it can notice neither a refusal
    // nor a silence.
    for (int kind : {1, 2}) {
        const DownloadRun wholeOfKind = DownloadFixture(kind).run();
        for (const End &c : ends) {
            SCOPED_TRACE(QStringLiteral("kind %1, %2").arg(kind).arg(QLatin1String(c.what)).toStdString());
            DownloadFixture f(kind);
            f.panel.refuseAckAfterCode = c.refuse;
            f.panel.silentAfterCode = c.silence;
            const DownloadRun r = f.run();
            endsOnItsSteps(r, wholeOfKind);
            // Every line of the whole download but its last, "Download Finished".
            EXPECT_EQ(r.texts.size(), wholeOfKind.texts.size() - 1);
            EXPECT_EQ(f.panel.blocksWithCode(PanelCmd::DownloadEndCMD).size(), 1);
            EXPECT_EQ(f.panel.blocksWithCode(PanelCmd::RebootCMD).size(), c.restartSent ? 1 : 0);
        }
    }
}

// Each case sets one limit to 100 and writes a file of 100 or 101 bytes: a file as large as the
// limit still goes. What happens above it depends on the file. An oversized macro or packed
// project is left out and the download finishes, while oversized backgrounds or control parameters
// end it.
TEST_F(DownloadTest, TheModelsLimits)
{
    struct Case {
        const char *what;
        int kind;
        const char *file;
        int length;
        // Changes the model in the inputs of this one run; the fixture's own model stays as it is.
        std::function<void(ModelParam &)> limit;
        bool sent;
        bool finished;
        // A line the log must hold, or null where the file fits and there is nothing to look for.
        const char *text;
    } cases[] = {
        {"macro at its limit", 1, "compile/MarcoRun.dat", 100, [](ModelParam &m) { m.macrofileSize = 100; }, true, true, nullptr},
        {"macro over it", 1, "compile/MarcoRun.dat", 101, [](ModelParam &m) { m.macrofileSize = 100; }, false, true,
         "Under the macro instruction compilation takes up too much space, cannot support, please delete the appropriate"},
        {"packed project over it", 1, "compile/upLoad.tvr", 101, [](ModelParam &m) { m.UploadSize = 100; }, false, true,
         "The configuration is too big, who can not support, please delete the appropriate"},
        {"packed project over it, raw family", 0, "compile/upLoad.tvr", 101, [](ModelParam &m) { m.UploadSize = 100; },
         false, true, "The loadfile is too big, who can not support the upload function, please delete the appropriate"},
        {"backgrounds at their limit", 1, "compile/SheetPixel.dat", 100, [](ModelParam &m) { m.screenFileSize = 100; },
         true, true, nullptr},
        {"backgrounds over it", 1, "compile/SheetPixel.dat", 101, [](ModelParam &m) { m.screenFileSize = 100; }, false,
         false, "Exceeded page maximum memory limit\uFF0Cwe can't to support\uFF0Cdelete the control appropriately"},
        // Refused before the panel is told to clear anything.
        {"control parameters over it", 2, "compile/ControlPara.dat", 101,
         [](ModelParam &m) { m.controlParaFileSize = 100; }, false, false,
         "The controls  number is too much, we can not support, please delete some"},
    };
    // The command code that belongs to each case, matched by position through i. A case added,
    // removed or moved above needs the same change here, otherwise the check looks at another
    // file's block.
    const quint8 codeOf[] = {PanelCmd::MarcoRunCMD, PanelCmd::MarcoRunCMD, PanelCmd::UploadFileCMD,
                             PanelCmd::UploadFileCMD, PanelCmd::SheetPixelCMD, PanelCmd::SheetPixelCMD,
                             PanelCmd::ControlParaCMD};
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DownloadFixture f(c.kind);
        f.write(c.file, c.length);
        const DownloadRun r = f.run([&c](DownloadInputs &in) { c.limit(in.model); });
        const bool sent = c.kind == 0 && codeOf[i] == PanelCmd::UploadFileCMD
            ? f.panel.writes.size() > 0 && !f.panel.dataAfter(codeOf[i]).isEmpty()
            : !f.panel.dataAfter(codeOf[i]).isEmpty();
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(r.finished(), c.finished);
        // Texts are looked up with contains() because a skipped file does not end the log: the
        // lines of later steps follow it.
        if (c.text) {
            EXPECT_TRUE(r.texts.contains(QString::fromUtf8(c.text))) << r.texts.join(QLatin1Char('\n')).toStdString();
        }
        if (codeOf[i] == PanelCmd::ControlParaCMD) {
            EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::InitControlCMD).isEmpty());
        }
        ++i;
    }
}

// Item pictures over the model's memory stop the download before they go out, with the text of
// the limit in either language: one scene's file in the raw family, the whole file otherwise.
TEST_F(DownloadTest, ItemPicturesOverTheirLimitsSayWhich)
{
    struct Case {
        int kind;
        const char *file;
        std::function<void(ModelParam &)> limit;
        const char *chinese;
        const char *english;
    } cases[] = {
        {0, "compile/ControlPixel0.dat", [](ModelParam &m) { m.Pagenocolect = 100; },
         "画面0:Main画面，控件占用内存过多，下位无法支持，请适当删除",
         "Page0:MainUnder control too much memory, unable to support, please delete the appropriate"},
        {1, "compile/ControlPixel.dat", [](ModelParam &m) { m.controlFileSize = 100; },
         "超过控件图像最大限制，下位无法支持，请适当删除",
         "Exceeds the maximum limit for control images, we can't to support\uFF0Cdelete the control appropriately"},
    };
    for (const Case &c : cases) {
        // SetUp chose English, so the flag is set again for each pass, before the download makes
        // its texts; TearDown puts it back to 0.
        for (const int english : {0, 1}) {
            SCOPED_TRACE(std::string(c.file) + (english ? " en" : " zh"));
            g_bEnglish = english;
            DownloadFixture f(c.kind);
            // One byte above the limit of 100. In the raw family the file is that of scene 0,
            // named Main, and both appear in the text as "Page0:Main".
            f.write(c.file, 101);
            const DownloadRun r = f.run([&c](DownloadInputs &in) { c.limit(in.model); });
            EXPECT_FALSE(r.finished());
            EXPECT_TRUE(r.texts.contains(QString::fromUtf8(english ? c.english : c.chinese)))
                << r.texts.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(f.panel.dataAfter(PanelCmd::ControlPixelCMD).isEmpty());
        }
    }
}

// Each port of the panel gets the driver of the link set to it, under that port's code, with
// the links in either order in the list and named after the other port.
TEST_F(DownloadTest, EachPortGetsTheDriverOfItsOwnLink)
{
    for (bool sorvikFirst : {false, true}) {
        SCOPED_TRACE(sorvikFirst);
        DownloadFixture f(1);
        f.writeCrossedDrivers();
        const DownloadRun r = f.run([sorvikFirst](DownloadInputs &in) { DownloadFixture::takeCrossedLinks(in, sorvikFirst); });
        ASSERT_TRUE(r.finished()) << r.texts.join(QLatin1Char('\n')).toStdString();
        const QVector<QByteArray> com1 = f.panel.blocksWithCode(PanelCmd::DriverCom1CMD);
        const QVector<QByteArray> com2 = f.panel.blocksWithCode(PanelCmd::DriverCom2CMD);
        ASSERT_EQ(com1.size(), 1);
        ASSERT_EQ(com2.size(), 1);
        // The length of the driver starts at byte 18 of the block, low byte first: 0x21 is 33, the
        // length of Sorvik_COM1.bin. The 0x20 below is 32, for Tessmar_COM2.bin. The letter in the
        // data confirms the file a second time.
        EXPECT_EQ(com1.first().mid(18, 4), QByteArray::fromHex("21000000"));
        EXPECT_EQ(f.panel.dataAfter(PanelCmd::DriverCom1CMD), QByteArray(33, 'S'));
        EXPECT_EQ(com2.first().mid(18, 4), QByteArray::fromHex("20000000"));
        EXPECT_EQ(f.panel.dataAfter(PanelCmd::DriverCom2CMD), QByteArray(32, 'T'));
    }
}

// What a download takes of the links goes by port: the drivers, and the line settings of the
// link on COM1, by which a serial download reaches the panel.
TEST(DownloadLinks, TakenByThePortEachLinkIsSetTo)
{
    struct Case {
        const char *name;
        QVector<LinkInfo> links;
        QStringList makers;
        int baudRate;
        int parityIndex;
    };
    // A link named COM1 but set to port index 1, which is COM2, and without any protocol. Its
    // 115200 must not end up in the inputs, and both ports get an empty maker.
    LinkInfo bare(0, QStringLiteral("COM1"));
    bare.portIndex = 1;
    bare.baudRate = 115200;
    const Case cases[] = {
        {"Tessmar on COM2 first", DownloadFixture::crossedLinks(false), {"SORVIK", "Tessmar"}, 38400, 1},
        {"Sorvik on COM1 first", DownloadFixture::crossedLinks(true), {"SORVIK", "Tessmar"}, 38400, 1},
        {"no link on COM1: the panel's defaults", {bare}, {"", ""}, 9600, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DownloadInputs in;
        // Values that no case expects, so a field that takeProjectLinks leaves alone is noticed.
        // For the third case they have to give way to 9600 and 0.
        in.baudRate = 1200;
        in.parityIndex = 2;
        takeProjectLinks(in, c.links);
        QStringList makers;
        for (const DownloadInputs::Protocol &p : in.portDrivers)
            makers << p.maker;
        EXPECT_EQ(makers, c.makers);
        EXPECT_EQ(in.baudRate, c.baudRate);
        EXPECT_EQ(in.parityIndex, c.parityIndex);
    }
}

TEST_F(DownloadTest, AMissingDriverIsSentEmptyWhileAMissingCompiledFileStopsBeforeTheStart)
{
    {
        DownloadFixture f(1);
        QFile::remove(f.path("Driver/MAKER/Drv_COM1.bin"));
        const DownloadRun r = f.run();
        EXPECT_TRUE(r.finished());
        const QVector<QByteArray> driver = f.panel.blocksWithCode(PanelCmd::DriverCom1CMD);
        ASSERT_EQ(driver.size(), 1);
        // The four length bytes are zero, so the block shows in the transcript as a bare "11", and
        // the segment end follows it without a data write.
        EXPECT_EQ(driver.first().mid(18, 4), QByteArray(4, 0));
        const int at = int(f.panel.transcript().indexOf(QStringLiteral("11")));
        ASSERT_GE(at, 0);
        EXPECT_EQ(f.panel.transcript().at(at + 1), QStringLiteral("35"));
        // Not an error: the log is that of a download with the driver there.
        EXPECT_EQ(r.texts, DownloadFixture(1).run().texts);
    }
    {
        // A driver the catalogue does not know is never looked for on disk.
        DownloadFixture f(1);
        const DownloadRun r = f.run([](DownloadInputs &in) { in.portDrivers = {{QStringLiteral("../.."), QStringLiteral("Drv")}}; });
        EXPECT_TRUE(r.finished());
        EXPECT_EQ(f.panel.blocksWithCode(PanelCmd::DriverCom1CMD).first().mid(18, 4), QByteArray(4, 0));
    }
    {
        DownloadFixture f(1);
        // The missing file is found before the start block, although curves are sent long after
        // it, so the panel has cleared nothing when the download gives up.
        QFile::remove(f.path("compile/Curve.dat"));
        const DownloadRun r = f.run();
        EXPECT_FALSE(r.finished());
        EXPECT_TRUE(r.texts.contains(QStringLiteral("A compiled file is missing, please compile again: compile/Curve.dat")));
        EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::InitControlCMD).isEmpty());
    }
    {
        // Optional files: no macro, no message display.
        DownloadFixture f(0);
        // The two files are passed over in different ways: a missing macro table leaves a line in
        // the log, an empty message file leaves none. Neither has a block sent for it.
        QFile::remove(f.path("compile/MarcoVar.dat"));
        f.write("compile/SimMessage.dat", 0);
        const DownloadRun r = f.run();
        EXPECT_TRUE(r.finished());
        EXPECT_TRUE(r.texts.contains(QStringLiteral("No macro instruction variable table")));
        EXPECT_FALSE(r.texts.contains(QStringLiteral("No message display")));
        EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::MarcoVarCMD).isEmpty());
        EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::MessageCMD).isEmpty());
    }
}

TEST_F(DownloadTest, SegmentsAndPiecesAreCutAtTheirSizes)
{
    DownloadFixture f(1);
    // One byte more than a segment holds: the first segment takes 262144 bytes and the second the
    // one left over. Each has its own block and segment end, and the second block carries the
    // number 00 01.
    f.write("compile/ControlPara.dat", PanelProtocol::kSegmentSize + 1);
    f.write("Firmware/HZ.bin", 0);
    const DownloadRun r = f.run();
    EXPECT_TRUE(r.finished());
    const QStringList t = f.panel.transcript();
    const int at = int(t.indexOf(QStringLiteral("0B")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(t.mid(at, 6), (QStringList{QStringLiteral("0B"), QStringLiteral("data 262144 262144"), QStringLiteral("35"),
                                         QStringLiteral("0B 00 01"), QStringLiteral("data 1 1"), QStringLiteral("35")}));
    // An empty font file is not sent.
    EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::FontCMD).isEmpty());
}

TEST_F(DownloadTest, AFontWithoutAPieceSizeFailsInsteadOfSendingForEver)
{
    DownloadFixture f(1);
    // TransBuf is the step by which the library is cut. With a step of 0 the position would never
    // move on, so the run has to stop with a message before any library block is sent.
    const DownloadRun r = f.run([](DownloadInputs &in) { in.model.TransBuf = 0; });
    EXPECT_FALSE(r.finished());
    EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::FontCMD).isEmpty());
    EXPECT_EQ(r.texts.last(), QStringLiteral("The model gives no piece size for the character library, the download stops"));
}

TEST_F(DownloadTest, TheRawFamilysPackedProjectGoesInWholePackets)
{
    // The counts follow (length + 4) / 256 + 9 in whole division, the 4 being the bytes in front
    // of the file. For 252 the first packet is exactly full and there is still one more: 256 / 256
    // + 9 = 10. For 1000 it is 3 + 9 = 12.
    for (auto [length, writes] : {std::pair{0, 9}, std::pair{252, 10}, std::pair{1000, 12}}) {
        DownloadFixture f(0);
        f.write("compile/upLoad.tvr", length);
        f.run();
        const QStringList t = f.panel.transcript();
        const int at = int(t.indexOf(QStringLiteral("1E")));
        ASSERT_GE(at, 0);
        int packets = 0;
        // value() returns an empty string past the end of the list, so the count also stops when a
        // download breaks off within the packets.
        while (t.value(at + 1 + packets).startsWith(QStringLiteral("data 256 ")))
            ++packets;
        EXPECT_EQ(packets, writes) << length;
        // Transcript and writes run in step, so the same index gives the raw bytes of the first
        // packet. The length stands in bytes 2 and 3, high byte first.
        const QByteArray first = f.panel.writes.at(at + 1);
        EXPECT_EQ(quint32(quint8(first[2]) << 8 | quint8(first[3])), quint32(length));
    }
    // A packet the link refuses ends the download: no segment end after it.
    DownloadFixture f(0);
    const int packedBlock = int(expectedDownload(0).indexOf(QStringLiteral("1E")));
    // The second packet fails. What was recorded is everything up to the block, the first packet
    // and the failed one, which makes packedBlock + 3 lines.
    f.panel.failWriteIndex = packedBlock + 2;
    const DownloadRun r = f.run();
    EXPECT_FALSE(r.finished());
    EXPECT_EQ(f.panel.transcript().size(), packedBlock + 3);
}

TEST_F(DownloadTest, AStopEndsAtTheNextExchangeAndTheThreadItselfRestartsThePanel)
{
    DownloadFixture f(1);
    f.panel.afterWrite = [&f](int) {
        const QByteArray &last = f.panel.writes.last();
        // isBlock is asked first because data writes also come through here: the 10 bytes of
        // system parameters have no byte 17, and in a longer file that byte is no command.
        if (FakePanel::isBlock(last) && quint8(last.at(17)) == PanelCmd::SheetParaCMD)
            f.thread->requestStop(true);
    };
    const DownloadRun r = f.run();
    EXPECT_FALSE(r.finished());
    const QStringList t = f.panel.transcript();
    // The stop takes effect before the data of the block just sent: neither data nor a segment end
    // follows, only the restart.
    EXPECT_EQ(t.mid(t.size() - 2), (QStringList{QStringLiteral("0C"), QStringLiteral("1A")}));
}

// A stop asked for once the thread counts as running, before its run has begun (the dialog
// closed at once), ends that run: the download does not go on to its end.
TEST_F(DownloadTest, AStopAskedForBeforeTheRunBeginsEndsThatRun)
{
    DownloadFixture f(1);
    // The thread is set up by hand because run() starts it and waits in one call, which leaves no
    // moment to ask for a stop.
    f.thread = std::make_unique<downloadTrd>();
    f.thread->setWorkDir(f.dir.path());
    f.thread->setConnectPassDelayMs(1);
    const DownloadInputs in = f.inputs();
    f.thread->setInputSource([in] { return in; });
    QVector<int> progress;
    QObject::connect(f.thread.get(), &downloadTrd::signalProgress, [&progress](int v) { progress << v; });
    // started() comes from the new thread before run(): held there until the stop is asked.
    QSemaphore gate;
    // The thread object belongs to the test's thread, so an automatic connection would queue the
    // slot there and hold nothing. The direct one runs it in the new thread, which then waits at
    // the gate.
    QObject::connect(f.thread.get(), &QThread::started, f.thread.get(), [&gate] { gate.acquire(); },
                     Qt::DirectConnection);
    f.thread->start();
    // The order of these three calls is the point: the thread is running, the stop arrives, and
    // only then may run() begin. A run that cleared the stop flag at its start would lose the
    // request and go on to 100.
    f.thread->requestStop(false);
    gate.release();
    ASSERT_TRUE(f.thread->wait(20000));
    EXPECT_FALSE(progress.contains(100));
    EXPECT_FALSE(f.panel.transcript().contains(QStringLiteral("1B")));
}

TEST_F(DownloadTest, NoPanelAfterEveryConnectPass)
{
    DownloadFixture f(2);
    // -1 makes every attempt to connect fail.
    f.panel.connectFailures = -1;
    const DownloadRun r = f.run();
    EXPECT_TRUE(r.texts.contains(QStringLiteral("Device not connected")));
    EXPECT_EQ(f.panel.connects, downloadTrd::kConnectPasses);
    EXPECT_TRUE(f.panel.writes.isEmpty());

    // A kind no library serves never connects.
    downloadTrd link;
    link.setConnectPassDelayMs(0);
    // Without a library for the kind, reading and writing transfer 0 bytes, and connecting reports
    // 0 for failure.
    link.setUsbKind(3);
    char b[4] = {};
    EXPECT_EQ(link.CommonUsb_writeRaw(b, 4), 0);
    EXPECT_EQ(link.CommonUsb_readRaw(b, 4), 0);
    EXPECT_EQ(link.ConnecttoUsb(), 0);
}

// A panel that comes up late in the passes, each pass taking long, is used: the passes are
// counted, not timed.
TEST_F(DownloadTest, APanelThatComesUpInALatePassIsUsedHoweverLongThePassesTook)
{
    DownloadFixture f(0);
    // All but ten of the passes fail and the next one succeeds, so the attempts number one more
    // than the failures: kConnectPasses - 9. The delay of 400 ms makes the wait long enough for a
    // limit in time to show.
    f.panel.connectFailures = downloadTrd::kConnectPasses - 10;
    downloadTrd link;
    link.setUsbKind(0);
    link.setConnectPassDelayMs(400);
    EXPECT_EQ(link.ConnecttoUsb(), 1);
    EXPECT_EQ(f.panel.connects, downloadTrd::kConnectPasses - 9);
}

TEST_F(DownloadTest, AnOpenPanelIsAskedWithoutReconnecting)
{
    DownloadFixture f(0);
    // With the panel already open, ConnecttoUsb reports success and makes no attempt of its own.
    f.panel.connected = true;
    downloadTrd link;
    link.setUsbKind(0);
    EXPECT_EQ(link.ConnecttoUsb(), 1);
    EXPECT_EQ(f.panel.connects, 0);
}

// Two things set the flag: an upload password, or the high level password together with
// needUpload. Only the upload password puts its text in the block, so "secret" is never sent in
// the cases where upload is false.
TEST_F(DownloadTest, TheHandshakeFlagsTheUploadPasswordAndCarriesItWhenSet)
{
    struct Case {
        bool upload;
        const char *password;
        bool high;
        bool need;
        // Byte 18 of the handshake block.
        int flag;
        // Bytes 19 to 28: ten bytes, filled up with zeros or cut, so the 14 letters of the long
        // password arrive as "abcdefghij". The last three bytes of the block stay zero.
        QByteArray sent;
    } cases[] = {
        // The highest-authority password with the upload asked for guards the upload too.
        {false, "", true, true, 1, QByteArray(10, 0)},
        {false, "secret", true, true, 1, QByteArray(10, 0)},
        {false, "secret", true, false, 0, QByteArray(10, 0)},
        {false, "secret", false, true, 0, QByteArray(10, 0)},
        {true, "abc", false, false, 1, QByteArray("abc") + QByteArray(7, 0)},
        {true, "abcdefghijklmn", false, false, 1, QByteArray("abcdefghij")},
        {true, "", false, false, 1, QByteArray(10, 0)},
        {false, "secret", false, false, 0, QByteArray(10, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.password);
        DownloadFixture f(1);
        f.run([&c](DownloadInputs &in) {
            in.uploadPassword = c.upload;
            in.uploadPasswordText = QString::fromLatin1(c.password);
            in.highLevelPassword = c.high;
            in.needUpload = c.need;
        });
        const QByteArray block = f.panel.blocksWithCode(PanelCmd::HandshakeCMD).first();
        EXPECT_EQ(int(block.at(18)), c.flag);
        EXPECT_EQ(block.mid(19, 10), c.sent);
        EXPECT_EQ(block.mid(29), QByteArray(3, 0));
    }
}

TEST_F(DownloadTest, TheClockAndTheOptionsOfTheStartBlock)
{
    const PanelCmdBlock clock = downloadTrd::clockBlock(QDateTime(QDate(2026, 12, 20), QTime(21, 5, 9)));
    const QByteArray bytes(clock.bytes.data(), 32);
    // A block is 32 bytes: 17 of fixed text, the command code at byte 17 and the parameters from
    // byte 18. The offsets 17 and 18 in the other tests come from this.
    EXPECT_EQ(bytes.left(17), QByteArray("TolvaneStudioKiss"));
    // After the code 0x29 come year, month, day, hour, minute, second and weekday as plain binary:
    // 0x1a is 26 for 2026, 0x0c is 12, 0x14 is 20, 0x15 is 21, then 5 and 9. The last 7 is Sunday,
    // as Qt counts from Monday as 1.
    EXPECT_EQ(bytes.mid(17, 8), QByteArray("\x29\x1a\x0c\x14\x15\x05\x09\x07", 8));
    EXPECT_EQ(bytes.mid(25), QByteArray(7, 0));

    DownloadFixture f(1);
    const DownloadRun r = f.run([](DownloadInputs &in) {
        in.clearHisAlarm = 0;
        in.clearHisData = 1;
        in.clearRecipe = 0;
        in.downloadWord = 0;
        in.clockToPanel = true;
    });
    EXPECT_TRUE(r.finished());
    // The length is given because the bytes start with a zero, which would otherwise end the
    // string at once.
    EXPECT_EQ(f.panel.blocksWithCode(PanelCmd::InitControlCMD).first().mid(18, 3), QByteArray("\0\1\0", 3));
    // Clearing and sending hang together for recipes: with clearRecipe at 0 the recipe file is not
    // sent either. In the same way downloadWord at 0 leaves out the character library.
    EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::RecipeCMD).isEmpty());
    EXPECT_TRUE(f.panel.blocksWithCode(PanelCmd::FontCMD).isEmpty());
    EXPECT_EQ(f.panel.blocksWithCode(PanelCmd::SetTimeCMD).size(), 1);
    EXPECT_TRUE(r.texts.contains(QStringLiteral("Download system time")));
}

// The download host of a test: the inputs of one download, and where it was asked for them.
class FakeDownloadHost : public DownloadHost
{
public:
    explicit FakeDownloadHost(DownloadInputs in) : m_in(std::move(in)) {}

    int clearHisAlarm() const override { return 1; }
    void setClearHisAlarm(int) override {}
    int clearHisData() const override { return 1; }
    void setClearHisData(int) override {}
    int clearRecipe() const override { return 1; }
    void setClearRecipe(int) override {}
    int downloadWord() const override { return 1; }
    void setDownloadWord(int) override {}
    // Notes the thread it is called on, since the inputs are to be gathered on the GUI thread even
    // though the download thread wants them.
    DownloadInputs downloadInputs() override
    {
        ++asked;
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        return m_in;
    }
    QString compileWorkDir() const override { return QString(); }
    void compileSystemData() override {}

    int asked = 0;
    bool onGuiThread = false;

private:
    DownloadInputs m_in;
};

// A download that has no input source of its own takes the host's inputs on the GUI thread,
// which runs its events meanwhile, and sends the project they describe.
TEST_F(DownloadTest, WithoutAnInputSourceTheDownloadTakesTheHostsInputsOnTheGuiThread)
{
    DownloadFixture f(1);
    DownloadInputs in = f.inputs();
    int refreshed = 0;
    in.refreshSystemParameters = [&refreshed] { ++refreshed; };
    FakeDownloadHost host(in);
    DownloadHost *const before = g_downloadHost;
    // The host has to be in place before the thread starts. It is a local object, so the old
    // pointer goes back only after the block below has ended the thread.
    g_downloadHost = &host;
    QStringList texts;
    {
        downloadTrd thread;
        thread.setWorkDir(f.dir.path());
        thread.setConnectPassDelayMs(1);
        QObject::connect(&thread, &downloadTrd::information, [&texts](const QString &t) { texts << t; });
        thread.start();
        QElapsedTimer clock;
        clock.start();
        // The download thread waits for the GUI thread to answer its request for the inputs, so a
        // plain wait() here would leave both waiting for each other. Short waits with the events
        // run in between let the request through, and the clock bounds the loop to a minute.
        while (!thread.wait(10) && clock.elapsed() < 60000)
            QCoreApplication::processEvents();
        EXPECT_TRUE(thread.isFinished());
    }
    g_downloadHost = before;
    EXPECT_EQ(host.asked, 1);
    EXPECT_TRUE(host.onGuiThread);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("Download Finished"))) << texts.join(QLatin1Char('\n')).toStdString();
    // The same list as with an input source set, so the way the inputs are fetched changes nothing
    // in what is sent.
    EXPECT_EQ(f.panel.transcript(), expectedDownload(1));
}

TEST(PanelProtocol, SequencesAndSums)
{
    PanelCmdBlock b(PanelCmd::FontCMD);
    // A sequence number is written as two decimal digits, one to a byte: 25 becomes 2 and 5, and
    // 10 becomes 1 and 0. It is not the binary value.
    b.setSequence(18, 25);
    b.setSequence(20, 10);
    EXPECT_EQ(QByteArray(b.bytes.data() + 18, 4), QByteArray("\2\5\1\0", 4));
    const unsigned char abc[] = {0x61, 0x62, 0x63};
    // 97 + 98 + 99 = 294, so the sum is not cut to a byte.
    EXPECT_EQ(byteSum(3, abc), 294u);
    EXPECT_EQ(byteSum(0, abc), 0u);
    const unsigned char ff[] = {0x01, 0x02, 0xFF};
    // 1 + 2 + 255 = 258: 0xFF counts as 255 and not as -1, which would give 2.
    EXPECT_EQ(byteSum(3, ff), 258u);
}
