// The serial download against a panel of the tests' own on a pseudo-terminal: the whole
// exchange in order, failures at every kind of step, the model's limits, and a retry on
// another port after a model mismatch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "downloadfixture.h"
#include "fakeserialpanel.h"
#include "language.h"
#include "linebridge.h"
#include "modbusslave.h"
#include "serialdownloadtrd.h"

namespace {

struct SerialRun {
    QStringList texts;
    QVector<int> progress;
    bool portOpenAfter = true;
    bool reached100() const { return !progress.isEmpty() && progress.last() == 100; }
};

class SerialDownload : public ::testing::Test
{
protected:
    void SetUp() override { g_bEnglish = 1; }
    void TearDown() override
    {
        g_bEnglish = 0;
        ::unsetenv("TOLVANE_COM1");
        ::unsetenv("TOLVANE_COM2");
    }

    // One download to its end on its own thread over COM(port + 1), which names the panel.
    SerialRun run(DownloadFixture &files, const FakeSerialPanel &panel, const std::function<void(DownloadInputs &)> &adjust = {},
                  int port = 0)
    {
        ::setenv(port == 0 ? "TOLVANE_COM1" : "TOLVANE_COM2", panel.path().c_str(), 1);
        DownloadInputs in = files.inputs();
        if (adjust)
            adjust(in);
        if (!thread)
            thread = std::make_unique<SerialDownLoadTrd>();
        return runThread(files, in, port);
    }
    // A thread made ready for a download over COM1 to the panel, not started: read attempts of
    // 200 ms, block pauses of 1 ms.
    void prepareOnCom1(const DownloadFixture &files, const FakeSerialPanel &panel)
    {
        ::setenv("TOLVANE_COM1", panel.path().c_str(), 1);
        thread = std::make_unique<SerialDownLoadTrd>();
        thread->setWorkDir(files.dir.path());
        thread->setReadAttemptMs(200);
        thread->setBlockPauseMs(1);
        const DownloadInputs in = files.inputs();
        thread->setInputSource([in] { return in; });
    }
    // readAttemptMs is how long each read attempt waits for a first byte.
    SerialRun runThread(DownloadFixture &files, const DownloadInputs &in, int port, int readAttemptMs = 5)
    {
        SerialRun r;
        thread->setWorkDir(files.dir.path());
        thread->setReadAttemptMs(readAttemptMs);
        thread->setBlockPauseMs(1);
        thread->setComPort(port);
        thread->setDownloadMode(0, QString(), false, false);
        thread->setInputSource([in] { return in; });
        QObject::disconnect(thread.get(), nullptr, nullptr, nullptr);
        QObject::connect(thread.get(), &SerialDownLoadTrd::information, [&r](const QString &t) { r.texts << t; });
        QObject::connect(thread.get(), &SerialDownLoadTrd::signalProgress, [&r](int v) { r.progress << v; });
        thread->start();
        thread->wait();
        r.portOpenAfter = thread->isPortOpen();
        return r;
    }

    std::unique_ptr<SerialDownLoadTrd> thread;
};

QStringList blockCodes(const QStringList &transcript)
{
    QStringList codes;
    for (const QString &line : transcript)
        if (!line.startsWith(QLatin1String("data")))
            codes << line.left(2);
    return codes;
}

// The whole exchange of the fixture project for a model that sends whole files and pictures
// page by page: every block (code and parameters) and every piece of data in order.
TEST_F(SerialDownload, WholeFileModelSendsEveryBlockAndFileInOrder)
{
    DownloadFixture files(0);
    FakeSerialPanel panel(0);
    const SerialRun r = run(files, panel);
    const QStringList expected = {
        QStringLiteral("31"),                                   // handshake
        QStringLiteral("34"), QStringLiteral("35"),             // initialise, segment end
        QStringLiteral("0A"), QStringLiteral("data 10 10"), QStringLiteral("35"),
        QStringLiteral("0B 02"), QStringLiteral("data 20 20"), QStringLiteral("35"),
        QStringLiteral("1F"), QStringLiteral("data 16 16"), QStringLiteral("35"),
        QStringLiteral("0C"), QStringLiteral("data 5 5"), QStringLiteral("35"),
        QStringLiteral("36"), QStringLiteral("data 3 3"), QStringLiteral("35"),
        QStringLiteral("1D"), QStringLiteral("data 4 4"), QStringLiteral("35"),
        QStringLiteral("0E"), QStringLiteral("data 6 6"), QStringLiteral("35"),
        QStringLiteral("16"), QStringLiteral("data 7 7"), QStringLiteral("35"),
        QStringLiteral("17"), QStringLiteral("data 8 8"), QStringLiteral("35"),
        QStringLiteral("15"), QStringLiteral("data 9 9"), QStringLiteral("35"),
        QStringLiteral("19"), QStringLiteral("data 11 11"), QStringLiteral("35"),
        QStringLiteral("12"), QStringLiteral("data 12 12"), QStringLiteral("35"),
        QStringLiteral("0D"), QStringLiteral("data 14 14"), QStringLiteral("35"),
        // The packed project: length 15 big-endian, the file and zeros, in 256-byte packets.
        QStringLiteral("1E"), QStringLiteral("data 2304 30"), QStringLiteral("35"),
        // Item pictures per scene: index, then the length big-endian.
        QStringLiteral("10 00 00 00 00 00 11"), QStringLiteral("data 17 17"), QStringLiteral("35"),
        QStringLiteral("10 00 01 00 00 00 12"), QStringLiteral("data 18 18"), QStringLiteral("35"),
        // Backgrounds page by page: 4 x 2 x 2 bytes and the 8192 filler bytes.
        QStringLiteral("0F"), QStringLiteral("data 8208 16"), QStringLiteral("35"),
        QStringLiteral("0F 00 01"), QStringLiteral("data 8208 16"), QStringLiteral("35"),
        QStringLiteral("11 15"), QStringLiteral("data 21 21"), QStringLiteral("35"),
        QStringLiteral("18"), QStringLiteral("data 10 10"), QStringLiteral("35"),
        QStringLiteral("1B"), QStringLiteral("1A"),
    };
    EXPECT_EQ(panel.transcript(), expected);
    EXPECT_EQ(r.progress, (QVector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_TRUE(r.texts.contains(QStringLiteral("Control terminal model is correct")));
    EXPECT_TRUE(r.texts.contains(QStringLiteral("Download page1infomation")));
    EXPECT_EQ(r.texts.count(QStringLiteral("Download page infomation")), 2);
    EXPECT_EQ(r.texts.last(), QStringLiteral("Reboot system"));
    EXPECT_FALSE(r.portOpenAfter);
}

// A model that cuts large files into segments: the control index is sent, and the control
// records, packed project, item pictures and backgrounds go as numbered segments.
TEST_F(SerialDownload, SegmentingModelSendsNumberedSegmentsAndTheControlIndex)
{
    DownloadFixture files(1);
    // Backgrounds over one segment: 0x40000 bytes and one more.
    files.write("compile/SheetPixel.dat", PanelProtocol::kSegmentSize + 1);
    files.model.screenFileSize = PanelProtocol::kSegmentSize + 1;
    FakeSerialPanel panel(1);
    const SerialRun r = run(files, panel);
    const QStringList t = panel.transcript();
    auto after = [&t](const QString &block) {
        const int at = int(t.indexOf(block));
        return at < 0 ? QStringList() : t.mid(at, 3);
    };
    EXPECT_EQ(after(QStringLiteral("0B")), (QStringList{QStringLiteral("0B"), QStringLiteral("data 20 20"), QStringLiteral("1F 10")}));
    EXPECT_EQ(after(QStringLiteral("1F 10")).mid(0, 3),
              (QStringList{QStringLiteral("1F 10"), QStringLiteral("data 16 16"), QStringLiteral("35")}));
    EXPECT_EQ(after(QStringLiteral("14")), (QStringList{QStringLiteral("14"), QStringLiteral("data 13 13"), QStringLiteral("35")}));
    EXPECT_EQ(after(QStringLiteral("1E")), (QStringList{QStringLiteral("1E"), QStringLiteral("data 19 30"), QStringLiteral("10 00 00 00 00 00 13")}));
    EXPECT_EQ(after(QStringLiteral("10 00 00 00 00 00 13")),
              (QStringList{QStringLiteral("10 00 00 00 00 00 13"), QStringLiteral("data 19 19"), QStringLiteral("0F 00 00 00 04")}));
    EXPECT_EQ(after(QStringLiteral("0F 00 00 00 04")),
              (QStringList{QStringLiteral("0F 00 00 00 04"), QStringLiteral("data 262144 262144"), QStringLiteral("35")}));
    EXPECT_EQ(after(QStringLiteral("0F 00 01 00 00 00 01")),
              (QStringList{QStringLiteral("0F 00 01 00 00 00 01"), QStringLiteral("data 1 1"), QStringLiteral("35")}));
    EXPECT_EQ(blockCodes(t).mid(blockCodes(t).size() - 2), (QStringList{QStringLiteral("1B"), QStringLiteral("1A")}));
    EXPECT_TRUE(r.reached100());
}

// A failure at each kind of exchange ends the download there on the text that the failed step
// (or the exchange's own primitive) emitted last, with no closing line of the download's own:
// no end of download after a failed step, progress short of 100, and the port given back. A
// panel that refuses the end of the download is still told to restart.
TEST_F(SerialDownload, AFailedStepEndsTheDownloadOnTheStepsOwnText)
{
    struct Case {
        const char *what;
        int refuseBlock;
        int refuseDataAfter;
        int silentFromBlock;
        const char *lastText;
        int lastProgress;
    };
    const Case cases[] = {
        {"the initialisation's acknowledgement", PanelCmd::InitControlCMD, -1, -1, "Initialization control terminal data", 10},
        {"system parameters block", PanelCmd::SysPropCMD, -1, -1, "Start Load System Parameters", 20},
        {"system parameters data", -1, PanelCmd::SysPropCMD, -1, "Start Load System Parameters", 20},
        {"item pictures of a scene", -1, PanelCmd::ControlPixelCMD, -1, "Download Page0control", 60},
        {"a background page", -1, PanelCmd::SheetPixelCMD, -1, "Download page0infomation", 70},
        {"the driver", PanelCmd::DriverCom1CMD, -1, -1, "Download PLC driver", 80},
        {"the character library", -1, PanelCmd::FontCMD, -1, "Download Chinese character library", 90},
        {"the end of the download", PanelCmd::DownloadEndCMD, -1, -1, "Reboot system", 90},
        {"a panel that falls silent", -1, -1, 10, "Download page parameters", 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DownloadFixture files(0);
        FakeSerialPanel panel(0);
        panel.refuseBlock = c.refuseBlock;
        panel.refuseDataAfter = c.refuseDataAfter;
        panel.silentFromBlock = c.silentFromBlock;
        thread.reset();
        const SerialRun r = run(files, panel);
        panel.settle();
        EXPECT_EQ(r.texts.last(), QString::fromLatin1(c.lastText));
        EXPECT_EQ(r.progress.last(), c.lastProgress);
        EXPECT_FALSE(r.portOpenAfter);
        const QStringList codes = blockCodes(panel.transcript());
        if (c.refuseBlock == PanelCmd::DownloadEndCMD) {
            ASSERT_GE(codes.size(), 2);
            EXPECT_EQ(codes.mid(codes.size() - 2), (QStringList{QStringLiteral("1B"), QStringLiteral("1A")}));
        } else {
            EXPECT_FALSE(codes.contains(QStringLiteral("1B")));
        }
    }
}

// A size over the model's limit stops the download with the limit's own text and sends no
// block of that step.
TEST_F(SerialDownload, LimitsOfTheModelStopTheDownloadWithTheirText)
{
    struct Case {
        const char *what;
        std::function<void(DownloadFixture &, DownloadInputs &)> setUp;
        const char *text;
        const char *unsentBlock;
    };
    const Case cases[] = {
        {"control records over 2 MiB",
         [](DownloadFixture &f, DownloadInputs &) { f.write("compile/ControlPara.dat", 0x200001); },
         "Controls the number too much, who can not support, please delete the appropriate", "1F"},
        {"macros over the model's size",
         [](DownloadFixture &, DownloadInputs &in) { in.model.macrofileSize = 3; },
         "Under the macro instruction compilation takes up too much space, cannot support, please delete the "
         "appropriate",
         "1D"},
        {"more scenes than the model shows",
         [](DownloadFixture &, DownloadInputs &in) { in.model.maxScreen = 1; },
         "The model that the maximum support page number is:1", "10 00 00 00 00 00 11"},
        {"a scene's item pictures over the page memory",
         [](DownloadFixture &, DownloadInputs &in) { in.model.Pagenocolect = 17; },
         "Page1Under control too much memory, unable to support, please delete the appropriate", "10 00 01 00 00 00 12"},
        {"with a data log the other page limit counts",
         [](DownloadFixture &, DownloadInputs &in) {
             in.hasDataLogs = true;
             in.model.Pagecolect = 16;
         },
         "Page0Under control too much memory, unable to support, please delete the appropriate", "10 00 00 00 00 00 11"},
        {"backgrounds over the page memory",
         [](DownloadFixture &, DownloadInputs &in) { in.model.screenFileSize = 31; },
         "Exceeded page maximum memory limit，we can't to support，delete the control appropriately", "0F"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DownloadFixture files(0);
        FakeSerialPanel panel(0);
        thread.reset();
        const SerialRun r = run(files, panel, [&](DownloadInputs &in) { c.setUp(files, in); });
        EXPECT_EQ(r.texts.last(), QString::fromUtf8(c.text));
        EXPECT_FALSE(r.reached100());
        EXPECT_FALSE(panel.transcript().contains(QString::fromLatin1(c.unsentBlock)));
        EXPECT_FALSE(blockCodes(panel.transcript()).contains(QStringLiteral("1B")));
    }
}

// The limits themselves are allowed: a file of exactly the model's size is sent.
TEST_F(SerialDownload, FilesOfExactlyTheLimitAreSent)
{
    DownloadFixture files(0);
    FakeSerialPanel panel(0);
    const SerialRun r = run(files, panel, [](DownloadInputs &in) {
        in.model.screenFileSize = 32;
        in.model.Pagenocolect = 18;
        in.model.maxScreen = 2;
        in.model.macrofileSize = 4;
    });
    EXPECT_TRUE(r.reached100());
}

// A panel of another model is asked again and again; the user then picks another port, and
// the next run opens that port, where the right panel answers.
TEST_F(SerialDownload, ModelMismatchThenRetryOnAnotherPort)
{
    DownloadFixture files(0);
    FakeSerialPanel wrong(0);
    wrong.modelCode = 'A';
    const SerialRun first = run(files, wrong);
    // Every attempt announces the check and tells the mismatch with the code as a character.
    EXPECT_EQ(blockCodes(wrong.transcript()).count(QStringLiteral("31")), SerialDownLoadTrd::kModelAttempts);
    EXPECT_EQ(first.texts.count(QStringLiteral("Is checking the model matching")), SerialDownLoadTrd::kModelAttempts);
    EXPECT_EQ(first.texts.count(QStringLiteral("Control terminal model is wrongA")), SerialDownLoadTrd::kModelAttempts);
    EXPECT_FALSE(blockCodes(wrong.transcript()).contains(QStringLiteral("34")));
    EXPECT_EQ(first.progress.last(), 10);
    EXPECT_FALSE(first.portOpenAfter);
    // The 101st mismatch text is the run's last.
    EXPECT_EQ(first.texts.last(), QStringLiteral("Control terminal model is wrongA"));

    FakeSerialPanel right(0);
    const SerialRun second = run(files, right, {}, 1);
    EXPECT_TRUE(second.reached100());
    EXPECT_EQ(blockCodes(wrong.transcript()).count(QStringLiteral("31")), SerialDownLoadTrd::kModelAttempts);
    EXPECT_EQ(blockCodes(right.transcript()).first(), QStringLiteral("31"));
}

// A panel of another model of the catalogue gets the mismatch texts and nothing after them.
TEST_F(SerialDownload, APanelOfAnotherModelEndsWithTheMismatchText)
{
    DownloadFixture files(0);
    FakeSerialPanel other(0);
    other.modelCode = 43;
    const SerialRun r = run(files, other, [](DownloadInputs &in) {
        ModelParam otherModel;
        otherModel.Device = 43;
        in.catalogue = {{QStringLiteral("TestPanel"), in.model}, {QStringLiteral("OtherPanel"), otherModel}};
    });
    EXPECT_TRUE(r.texts.contains(QStringLiteral("Control terminal model is wrong") + QChar(43)));
    EXPECT_EQ(r.texts.last(), QStringLiteral("Control terminal model is wrong") + QChar(43));
    EXPECT_EQ(r.texts.count(QStringLiteral("Control terminal model is wrong") + QChar(43)), SerialDownLoadTrd::kModelAttempts);
    EXPECT_FALSE(r.portOpenAfter);
}

// A panel of another model on a slow line (each answer takes a while) is asked every time and
// told to be the wrong model.
TEST_F(SerialDownload, ASlowPanelOfAnotherModelIsToldTheWrongModelEveryTime)
{
    DownloadFixture files(0);
    FakeSerialPanel slow(0);
    slow.modelCode = 43;
    slow.answerDelayMs = 40;
    ::setenv("TOLVANE_COM1", slow.path().c_str(), 1);
    DownloadInputs in = files.inputs();
    ModelParam other;
    other.Device = 43;
    in.catalogue = {{QStringLiteral("TestPanel"), in.model}, {QStringLiteral("OtherPanel"), other}};
    thread = std::make_unique<SerialDownLoadTrd>();
    const SerialRun r = runThread(files, in, 0, 50);
    slow.settle();
    EXPECT_EQ(blockCodes(slow.transcript()).count(QStringLiteral("31")), SerialDownLoadTrd::kModelAttempts);
    EXPECT_EQ(r.texts.count(QStringLiteral("Control terminal model is wrong") + QChar(43)),
              SerialDownLoadTrd::kModelAttempts);
    EXPECT_EQ(r.texts.last(), QStringLiteral("Control terminal model is wrong") + QChar(43));
    EXPECT_FALSE(r.portOpenAfter);
}

// Stations that are no panel: one that never answers, and a PLC (a real Modbus RTU slave)
// that takes the handshake for a frame not meant for it. Each is asked for its model as often
// as a panel of another model, every silent attempt telling the mismatch with the character of
// value 0 and the last of these texts ending the run, and the port is given back. Silence never
// passes the check, even for a project whose model gives code 0.
TEST_F(SerialDownload, AStationThatIsNoPanelIsAskedAsOftenAsAPanelOfAnotherModel)
{
    DownloadFixture files(0);
    const QString wrong = QStringLiteral("Control terminal model is wrong") + QChar(0);
    // Each read attempt waits 1 ms for a first byte, so that the silent handshakes pass quickly.
    const auto silentRun = [&](FakeSerialPanel &silent, const DownloadInputs &in) {
        ::setenv("TOLVANE_COM1", silent.path().c_str(), 1);
        thread = std::make_unique<SerialDownLoadTrd>();
        const SerialRun r = runThread(files, in, 0, 1);
        silent.settle();
        return r;
    };
    {
        SCOPED_TRACE("a silent station");
        FakeSerialPanel silent(0);
        silent.silentFromBlock = 0;
        const SerialRun r = silentRun(silent, files.inputs());
        EXPECT_EQ(blockCodes(silent.transcript()), QStringList(SerialDownLoadTrd::kModelAttempts, QStringLiteral("31")));
        EXPECT_EQ(r.texts.count(wrong), SerialDownLoadTrd::kModelAttempts);
        EXPECT_EQ(r.texts.last(), wrong);
        EXPECT_EQ(r.progress.last(), 10);
        EXPECT_FALSE(r.portOpenAfter);
    }
    {
        SCOPED_TRACE("a Modbus slave");
        LineBridge line;
        ASSERT_TRUE(line.ok());
        ModbusSlave plc(line.peerPath(), 1);
        ASSERT_TRUE(plc.start()) << plc.error();
        ::setenv("TOLVANE_COM1", line.simulatorPath().c_str(), 1);
        thread = std::make_unique<SerialDownLoadTrd>();
        const SerialRun r = runThread(files, files.inputs(), 0, 1);
        plc.stop();
        EXPECT_EQ(r.texts.count(QStringLiteral("Is checking the model matching")), SerialDownLoadTrd::kModelAttempts);
        QStringList failures = r.texts;
        failures.removeAll(QStringLiteral("Is checking the model matching"));
        failures.removeAll(wrong);
        EXPECT_EQ(failures, QStringList{QStringLiteral("Start DownLoad")});
        EXPECT_EQ(r.texts.count(wrong), SerialDownLoadTrd::kModelAttempts);
        EXPECT_EQ(r.texts.last(), wrong);
        EXPECT_FALSE(r.portOpenAfter);
        EXPECT_EQ(plc.requests(), 0);
    }
    {
        SCOPED_TRACE("a project whose model gives code 0");
        FakeSerialPanel silent(0);
        silent.silentFromBlock = 0;
        DownloadInputs in = files.inputs();
        in.model.Device = 0;
        const SerialRun r = silentRun(silent, in);
        EXPECT_EQ(r.texts.last(), wrong);
        EXPECT_FALSE(r.texts.contains(QStringLiteral("Control terminal model is correct")));
        EXPECT_FALSE(blockCodes(silent.transcript()).contains(QStringLiteral("34")));
    }
}

// A download stopped while it runs (the dialog closed with a forced end) restarts the panel
// over the thread's own port, once the exchange under way is over: the restart block comes
// after the last block of the download whole, and no end of the download is sent.
TEST_F(SerialDownload, AStoppedDownloadRestartsThePanelOverItsOwnPort)
{
    DownloadFixture files(0);
    FakeSerialPanel panel(0);
    panel.answerDelayMs = 20;
    prepareOnCom1(files, panel);
    thread->start();
    const QDeadlineTimer deadline(60000);
    while (!blockCodes(panel.transcript()).contains(QStringLiteral("0B")) && !deadline.hasExpired())
        QThread::msleep(5);
    thread->requestStop(true);
    ASSERT_TRUE(thread->wait(60000));
    panel.settle();
    const QStringList codes = blockCodes(panel.transcript());
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.last(), QStringLiteral("1A"));
    EXPECT_EQ(codes.count(QStringLiteral("1A")), 1);
    EXPECT_FALSE(codes.contains(QStringLiteral("1B")));
    EXPECT_FALSE(thread->isPortOpen());
}

// A stop asked for once the thread counts as running, before its run has begun (the dialog
// closed at once), ends that run: a silent port is not asked on and on.
TEST_F(SerialDownload, AStopAskedForBeforeTheRunBeginsEndsThatRun)
{
    DownloadFixture files(0);
    FakeSerialPanel panel(0);
    panel.silentFromBlock = 0;
    prepareOnCom1(files, panel);
    // started() comes from the new thread before run(): held there until the stop is asked.
    QSemaphore gate;
    QObject::connect(thread.get(), &QThread::started, thread.get(), [&gate] { gate.acquire(); },
                     Qt::DirectConnection);
    thread->start();
    thread->requestStop(false);
    gate.release();
    ASSERT_TRUE(thread->wait(20000));
    panel.settle();
    EXPECT_LE(blockCodes(panel.transcript()).size(), 1);
}

TEST_F(SerialDownload, APortThatCannotBeOpenedIsReportedAsNoDevice)
{
    DownloadFixture files(0);
    ::setenv("TOLVANE_COM1", (files.dir.path() + QStringLiteral("/no-such-port")).toLocal8Bit().constData(), 1);
    thread = std::make_unique<SerialDownLoadTrd>();
    const SerialRun r = runThread(files, files.inputs(), 0);
    EXPECT_EQ(r.texts, (QStringList{QStringLiteral("Start DownLoad"), QStringLiteral("Device not connected")}));
    EXPECT_EQ(r.progress, QVector<int>{0});
}

TEST(SerialPortPath, ComNumbersMapToDevicesUnlessTheEnvironmentNamesOne)
{
    ::unsetenv("TOLVANE_COM1");
    ::unsetenv("TOLVANE_COM12");
    EXPECT_EQ(serialPortPath(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(serialPortPath(12), QStringLiteral("/dev/ttyS11"));
    ::setenv("TOLVANE_COM12", "/tmp/panel-line", 1);
    EXPECT_EQ(serialPortPath(12), QStringLiteral("/tmp/panel-line"));
    ::unsetenv("TOLVANE_COM12");
    SerialDownLoadTrd t;
    t.setComPort(11);
    EXPECT_EQ(t.comNo(), 12);
}

// Options and project content that leave steps out, and the files of the panel's firmware
// folder that the editor does not ship.
TEST_F(SerialDownload, OptionsAndMissingPanelFilesLeaveStepsOut)
{
    struct Case {
        const char *what;
        std::function<void(DownloadFixture &, DownloadInputs &)> setUp;
        QStringList absent;
        const char *notice;
    };
    const Case cases[] = {
        {"no recipe option", [](DownloadFixture &, DownloadInputs &in) { in.clearRecipe = 0; }, {QStringLiteral("19")}, nullptr},
        {"no character library option", [](DownloadFixture &, DownloadInputs &in) { in.downloadWord = 0; },
         {QStringLiteral("18")}, nullptr},
        {"no start screen", [](DownloadFixture &, DownloadInputs &in) { in.startScreen = false; }, {QStringLiteral("1F")},
         nullptr},
        {"no connection with a device protocol", [](DownloadFixture &, DownloadInputs &in) { in.portDrivers.clear(); },
         {QStringLiteral("11"), QStringLiteral("13")}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DownloadFixture files(0);
        FakeSerialPanel panel(0);
        thread.reset();
        const SerialRun r = run(files, panel, [&](DownloadInputs &in) { c.setUp(files, in); });
        EXPECT_TRUE(r.reached100());
        for (const QString &code : c.absent)
            EXPECT_FALSE(blockCodes(panel.transcript()).contains(code)) << code.toStdString();
        if (c.notice) {
            EXPECT_TRUE(r.texts.contains(QString::fromLatin1(c.notice)));
        }
    }
}

// A character library asked for and missing ends the download before its first piece, on the
// step's own text, with neither the end of the download nor the restart.
TEST_F(SerialDownload, AMissingCharacterLibraryEndsTheDownload)
{
    DownloadFixture files(0);
    QFile::remove(files.path("Firmware/HZ.bin"));
    FakeSerialPanel panel(0);
    const SerialRun r = run(files, panel);
    panel.settle();
    EXPECT_FALSE(r.reached100());
    EXPECT_EQ(r.progress.last(), 90);
    EXPECT_EQ(r.texts.last(), QStringLiteral("Download Chinese character library"));
    const QStringList codes = blockCodes(panel.transcript());
    EXPECT_FALSE(codes.contains(QStringLiteral("18")));
    EXPECT_FALSE(codes.contains(QStringLiteral("1B")));
    EXPECT_FALSE(codes.contains(QStringLiteral("1A")));
}

// The character library goes in segments of 0x40000 bytes, each announced by its number and
// closed; the debug output notes each segment's offset in the file as it is sent.
QStringList g_debugLines;
std::mutex g_debugMutex;
void keepDebugLines(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg)
        return;
    std::lock_guard<std::mutex> lock(g_debugMutex);
    g_debugLines << text;
}

TEST_F(SerialDownload, TheCharacterLibraryGoesInSegmentsEachNotedWithItsOffset)
{
    DownloadFixture files(0);
    files.write("Firmware/HZ.bin", PanelProtocol::kSegmentSize + 0x1000);
    FakeSerialPanel panel(0);
    g_debugLines.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepDebugLines);
    const SerialRun r = run(files, panel);
    qInstallMessageHandler(before);
    EXPECT_TRUE(r.reached100());
    const QStringList t = panel.transcript();
    const int first = int(t.indexOf(QStringLiteral("18")));
    ASSERT_GE(first, 0) << t.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.mid(first, 6), (QStringList{QStringLiteral("18"), QStringLiteral("data 262144 262144"), QStringLiteral("35"),
                                            QStringLiteral("18 00 01"), QStringLiteral("data 4096 4096"), QStringLiteral("35")}));
    QStringList noted;
    for (const QString &line : std::as_const(g_debugLines))
        if (line.startsWith(QLatin1String("writeHZ")))
            noted << line;
    EXPECT_EQ(noted, (QStringList{QStringLiteral("writeHZ 0"), QStringLiteral("writeHZ 262144")}));
}

// A missing driver file is sent as an empty driver with a notice; each port gets its own
// link's driver under its own code, whatever the order of the links. The debug output traces
// each driver's path and length.
TEST_F(SerialDownload, DriversOfThePanelsTwoPorts)
{
    {
        DownloadFixture files(0);
        files.write("Driver/MAKER/Drv_COM2.bin", 0x123);
        FakeSerialPanel panel(0);
        g_debugLines.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepDebugLines);
        const SerialRun r = run(files, panel, [](DownloadInputs &in) {
            in.portDrivers = {{QStringLiteral("MAKER"), QStringLiteral("Gone")},
                              {QStringLiteral("MAKER"), QStringLiteral("Drv")}};
            in.knownDrivers << QStringLiteral("Gone");
        });
        qInstallMessageHandler(before);
        QStringList traced;
        for (const QString &line : std::as_const(g_debugLines))
            if (line.startsWith(QLatin1String("driverpath ")) || line.startsWith(QLatin1String("length")))
                traced << (line.startsWith(QLatin1String("driverpath ")) ? QStringLiteral("driverpath \"") + line.section(QLatin1Char('/'), -3)
                                                                          : line);
        EXPECT_EQ(traced, (QStringList{QStringLiteral("driverpath \"Driver/MAKER/Gone_COM1.bin\""), QStringLiteral("length 0"),
                                       QStringLiteral("driverpath \"Driver/MAKER/Drv_COM2.bin\""),
                                       QStringLiteral("length1 291")}));
        EXPECT_TRUE(r.reached100());
        const QStringList t = panel.transcript();
        const int at = int(t.indexOf(QStringLiteral("11")));
        ASSERT_GE(at, 0);
        EXPECT_EQ(t.mid(at, 5), (QStringList{QStringLiteral("11"), QStringLiteral("35"), QStringLiteral("13 23 01"),
                                             QStringLiteral("data 291 291"), QStringLiteral("35")}));
        EXPECT_TRUE(r.texts.contains(
            QStringLiteral("The PLC driver file is missing, an empty driver is sent: Driver/MAKER/Gone_COM1.bin")));
    }
    for (bool sorvikFirst : {false, true}) {
        SCOPED_TRACE(sorvikFirst);
        DownloadFixture files(0);
        files.writeCrossedDrivers();
        FakeSerialPanel panel(0);
        const SerialRun r = run(files, panel, [sorvikFirst](DownloadInputs &in) {
            DownloadFixture::takeCrossedLinks(in, sorvikFirst);
        });
        EXPECT_TRUE(r.reached100());
        const QStringList t = panel.transcript();
        const int at = int(t.indexOf(QStringLiteral("11 21")));
        ASSERT_GE(at, 0) << t.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(t.mid(at, 6), (QStringList{QStringLiteral("11 21"), QStringLiteral("data 33 %1").arg(33 * 'S'),
                                             QStringLiteral("35"), QStringLiteral("13 20"),
                                             QStringLiteral("data 32 %1").arg(32 * 'T'), QStringLiteral("35")}));
    }
    {
        // A port without a device gets no driver block; the other port still gets its own.
        DownloadFixture files(0);
        files.writeCrossedDrivers();
        FakeSerialPanel panel(0);
        const SerialRun r = run(files, panel, [](DownloadInputs &in) {
            DownloadFixture::takeCrossedLinks(in, false);
            in.portDrivers[0] = {};
        });
        EXPECT_TRUE(r.reached100());
        const QStringList codes = blockCodes(panel.transcript());
        EXPECT_FALSE(codes.contains(QStringLiteral("11")));
        EXPECT_EQ(codes.count(QStringLiteral("13")), 1);
    }
}

// The handshake flags the download password when the project sets it and carries at most ten
// bytes of it; the highest-authority flags play no part over the serial link.
TEST_F(SerialDownload, HandshakeCarriesThePasswordAndReadsTheSignedModelCode)
{
    struct Case {
        bool flag;
        const char *password;
        int reply;
        QByteArray bytes18to31;
        int code;
    };
    const Case cases[] = {
        {false, "secret", 5, QByteArray(14, '\0'), 5},
        {true, "abcdefghijkl", 0x8C, QByteArray("\x01" "abcdefghij", 11) + QByteArray(3, '\0'), -116},
        {true, "abc", 7, QByteArray("\x01" "abc", 4) + QByteArray(10, '\0'), 7},
        {true, "", 7, QByteArray("\x01", 1) + QByteArray(13, '\0'), 7},
    };
    for (const Case &c : cases) {
        FakeSerialPanel panel(0);
        panel.modelCode = qint8(c.reply);
        ::setenv("TOLVANE_COM1", panel.path().c_str(), 1);
        SerialDownLoadTrd t;
        t.setReadAttemptMs(5);
        t.inputs().uploadPassword = c.flag;
        t.inputs().uploadPasswordText = QString::fromLatin1(c.password);
        t.inputs().highLevelPassword = true;
        t.inputs().needUpload = true;
        t.Serial_init();
        ASSERT_TRUE(t.isPortOpen());
        EXPECT_EQ(t.check_model(), c.code);
        const QVector<QByteArray> w = panel.writes();
        ASSERT_EQ(w.size(), 1);
        EXPECT_EQ(w.first().mid(18), c.bytes18to31);
    }
}

// The link's primitives as the firmware upgrade uses them: acknowledgements with padding, a
// silent panel, and the firmware header with length and byte sum.
TEST_F(SerialDownload, PrimitivesJudgeOnlyTheFirstAcknowledgementByte)
{
    FakeSerialPanel panel(0);
    panel.ackPadding = 6;
    ::setenv("TOLVANE_COM1", panel.path().c_str(), 1);
    SerialDownLoadTrd t;
    t.setReadAttemptMs(5);
    t.Serial_init();
    ASSERT_TRUE(t.isPortOpen());
    EXPECT_EQ(t.writeSegEnd(), 1);
    EXPECT_EQ(t.writeSegEnd(), 1);
    panel.refuseBlock = PanelCmd::SegEndCMD;
    EXPECT_EQ(t.writeSegEnd(), 0);
    panel.silentFromBlock = 0;
    EXPECT_EQ(t.writeSegEnd(), 0);
    EXPECT_EQ(t.check_ok(), -1);
    // A second open keeps the port that is open.
    t.Serial_init();
    EXPECT_TRUE(t.isPortOpen());
    EXPECT_EQ(SerialDownLoadTrd::byteSum(2, reinterpret_cast<const unsigned char *>("\xFF\x01")), 0x100u);
    EXPECT_EQ(SerialDownLoadTrd::byteSum(0, nullptr), 0u);
}

// Each read attempt waits the port's two-second time-out: a panel that answers late is heard,
// and a stop request still ends a read that waits on a silent panel at once.
TEST_F(SerialDownload, AReadWaitsForALateAnswerAndAStopEndsItsWait)
{
    for (const int delay : {500, 3000}) {
        FakeSerialPanel panel(0);
        panel.answerDelayMs = delay;
        ::setenv("TOLVANE_COM1", panel.path().c_str(), 1);
        SerialDownLoadTrd t;
        t.Serial_init();
        ASSERT_TRUE(t.isPortOpen());
        EXPECT_EQ(t.writeSegEnd(), 1) << delay;
        EXPECT_EQ(t.check_model(), 7) << delay;
    }

    DownloadFixture files(0);
    FakeSerialPanel panel(0);
    panel.silentFromBlock = 0;
    ::setenv("TOLVANE_COM1", panel.path().c_str(), 1);
    SerialDownLoadTrd t;
    t.setWorkDir(files.dir.path());
    const DownloadInputs in = files.inputs();
    t.setInputSource([in] { return in; });
    t.start();
    // The handshake is out; the thread waits on the silent line.
    const QDeadlineTimer sent(10000);
    while (panel.writes().isEmpty() && !sent.hasExpired())
        QThread::msleep(10);
    ASSERT_FALSE(panel.writes().isEmpty());
    t.requestStop(false);
    // Left alone the model check would wait out its 15 seconds.
    EXPECT_TRUE(t.wait(5000));
    EXPECT_EQ(panel.writes().size(), 1);
}

TEST_F(SerialDownload, FirmwareHeaderCarriesLengthAndByteSum)
{
    DownloadFixture files(0);
    QFile fw(files.path("Firmware/panel.bin"));
    ASSERT_TRUE(fw.open(QIODevice::WriteOnly));
    fw.write(QByteArray("\x01\x02\xFF", 3));
    fw.close();
    FakeSerialPanel panel(0);
    ::setenv("TOLVANE_COM1", panel.path().c_str(), 1);
    SerialDownLoadTrd t;
    t.setWorkDir(files.dir.path());
    t.setReadAttemptMs(5);
    t.inputs().model.fbottomFile = QStringLiteral("panel.bin");
    t.Serial_init();
    // The panel answers the header with nothing; the image and the segment end are
    // acknowledged.
    EXPECT_EQ(t.writeFirmware(), 1);
    panel.settle();
    EXPECT_EQ(panel.transcript(), (QStringList{QStringLiteral("69 00 00 00 03 00 00 00 02 01"),
                                               QStringLiteral("data 3 258"), QStringLiteral("35")}));
    EXPECT_EQ(panel.acksSent(), 2);
}

} // namespace
