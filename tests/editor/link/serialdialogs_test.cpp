// The download dialog's serial download and the serial firmware upgrade over a project the
// real editor compiled, against a panel of the tests' own on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QSemaphore>
#include <QTemporaryDir>

#include <cstdlib>

#include "compilefixture.h"
#include "compilemarker.h"
#include "downloaddlg.h"
#include "downloadlog.h"
#include "fakeserialpanel.h"
#include "mainwindow.h"
#include "serialdownloadtrd.h"
#include "sysparameter.h"
#include "upgradedlg.h"

namespace {

class SerialDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        g_bEnglish = 1;
    }
    void TearDown() override
    {
        download.reset();
        upgrade.reset();
        fixture.reset();
        QDir::setCurrent(oldDir);
        g_bEnglish = 0;
        for (const char *name : {"TOLVANE_COM1", "TOLVANE_COM2", "TOLVANE_COM3"})
            ::unsetenv(name);
    }
    void project(int kind, bool compile)
    {
        fixture = std::make_unique<CompileFixture>(kind, dir.path());
        if (compile) {
            ASSERT_TRUE(fixture->window->StartCompileThread());
            ASSERT_TRUE(fixture->waitForCompile());
        }
    }
    DownLoadDlg &openDownload()
    {
        download = std::make_unique<DownLoadDlg>(fixture->window.get());
        download->serialThread()->setReadAttemptMs(5);
        download->serialThread()->setBlockPauseMs(1);
        download->runBox = [this](QWidget *w) {
            if (auto *b = qobject_cast<QMessageBox *>(w))
                boxes << b->text();
            return int(QMessageBox::Ok);
        };
        return *download;
    }
    template <class T> T *child(QWidget *in, const char *name) { return in->findChild<T *>(QLatin1String(name)); }
    QStringList log() { return downloadLog(download.get()); }
    void waitForDownload()
    {
        QElapsedTimer clock;
        clock.start();
        while (download->serialThread()->isRunning() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void serialDownloadOn(int portIndex)
    {
        child<QRadioButton>(download.get(), "radioPort")->click();
        child<QComboBox>(download.get(), "Port_Com")->setCurrentIndex(portIndex);
        child<QPushButton>(download.get(), "m_downloadbtn")->click();
        waitForDownload();
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<CompileFixture> fixture;
    std::unique_ptr<DownLoadDlg> download;
    std::unique_ptr<UpGradeDlg> upgrade;
    QStringList boxes;
};

// The compiled project reaches the panel on the chosen port byte for byte, for both transfer
// forms; the port combo box's third entry is COM3.
TEST_F(SerialDialogs, ACompiledProjectGoesToThePanelOnTheChosenPort)
{
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        project(kind, true);
        FakeSerialPanel panel(kind);
        panel.modelCode = 0; // the fixture's panel model reports code 0
        ::setenv("TOLVANE_COM3", panel.path().c_str(), 1);
        openDownload();
        child<QCheckBox>(download.get(), "isDownLoadWord")->click(); // the fixture's model has no font
        serialDownloadOn(2);
        const QStringList rows = log();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first(), QStringLiteral("DownLoad Project"));
        EXPECT_TRUE(rows.contains(QStringLiteral("Control terminal model is correct"))) << rows.join('\n').toStdString();
        EXPECT_EQ(rows.last(), QStringLiteral("Reboot system"));
        EXPECT_EQ(child<QProgressBar>(download.get(), "m_progress")->value(), 100);
        EXPECT_EQ(panel.dataAfter(PanelCmd::SheetParaCMD), readAll(dir.path() + "/compile/SheetPara.dat"));
        EXPECT_EQ(panel.dataAfter(PanelCmd::AddrParaCMD), readAll(dir.path() + "/compile/AddrPara.dat"));
        EXPECT_EQ(panel.dataAfter(PanelCmd::SysPropCMD), readAll(dir.path() + "/compile/SysPara.dat"));
        EXPECT_FALSE(download->serialThread()->isPortOpen());
        download.reset();
        fixture.reset();
    }
}

TEST_F(SerialDialogs, APortWithoutAPanelIsReportedInTheLog)
{
    project(0, true);
    ::setenv("TOLVANE_COM1", (dir.path() + QStringLiteral("/no-port")).toLocal8Bit().constData(), 1);
    openDownload();
    serialDownloadOn(0);
    EXPECT_EQ(log(), (QStringList{QStringLiteral("DownLoad Project"), QStringLiteral("Start DownLoad"),
                                  QStringLiteral("Device not connected")}));
    EXPECT_EQ(child<QProgressBar>(download.get(), "m_progress")->value(), 0);
}

// While a serial download runs, Download over the port starts nothing and, while a compile is
// under way, says so; a USB download starts beside it. Closing then, answered OK, stops both and
// restarts the panel over the port only.
TEST_F(SerialDialogs, BesideASerialDownloadAUsbDownloadStartsAndTheCloseRestartsOverThePortOnly)
{
    project(0, true);
    QDir::setCurrent(dir.path()); // where the compile marker goes
    FakeSerialPanel serialPanel(0);
    serialPanel.silentFromBlock = 0; // the download stays in its model check
    ::setenv("TOLVANE_COM1", serialPanel.path().c_str(), 1);
    FakePanel usbPanel(0);
    usbPanel.modelCode = 0; // the fixture's panel model
    QSemaphore held, release;
    // The USB download is held at the system parameters' block until released.
    usbPanel.afterWrite = [&](int index) {
        if (index == 4) {
            held.release();
            release.acquire();
        }
    };
    openDownload();
    download->serialThread()->setReadAttemptMs(200);
    download->usbThread()->setConnectPassDelayMs(1);
    download->show();
    child<QCheckBox>(download.get(), "isDownLoadWord")->click(); // the fixture's model has no font
    child<QRadioButton>(download.get(), "radioPort")->click();
    child<QComboBox>(download.get(), "Port_Com")->setCurrentIndex(0);
    child<QPushButton>(download.get(), "m_downloadbtn")->click();
    ASSERT_TRUE(download->serialThread()->isRunning());
    const QString compiling = QStringLiteral("There are other configurations are being compiled, continue to be possible "
                                             "to cause the file conflict, whether to continue?");
    child<QPushButton>(download.get(), "m_downloadbtn")->click();
    EXPECT_TRUE(boxes.isEmpty());
    CompileMarker::create(); // a compile of this editor under way
    child<QPushButton>(download.get(), "m_downloadbtn")->click();
    EXPECT_EQ(boxes, QStringList{compiling});
    child<QRadioButton>(download.get(), "radioUSB")->click();
    child<QPushButton>(download.get(), "m_downloadbtn")->click();
    EXPECT_EQ(boxes, QStringList{compiling});
    QElapsedTimer clock;
    clock.start();
    bool usbHeld = false;
    while (!(usbHeld = held.tryAcquire(1, 10)) && clock.elapsed() < 30000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(usbHeld) << "the USB download did not start beside the serial one";
    ASSERT_TRUE(download->serialThread()->isRunning());
    boxes.clear();
    download->close(); // answered OK: both downloads stop
    EXPECT_EQ(boxes, QStringList{QStringLiteral("DownLoading,is it mandatory to end?")});
    EXPECT_FALSE(download->isVisible());
    release.release();
    clock.restart();
    while ((download->serialThread()->isRunning() || download->usbThread()->isRunning()) && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(download->serialThread()->isRunning());
    EXPECT_FALSE(download->usbThread()->isRunning());
    serialPanel.settle();
    EXPECT_EQ(serialPanel.transcript().count(QStringLiteral("1A")), 1);
    EXPECT_TRUE(usbPanel.blocksWithCode(PanelCmd::RebootCMD).isEmpty());
    EXPECT_TRUE(usbPanel.blocksWithCode(PanelCmd::DownloadEndCMD).isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("gEKip")));
}

// The main window keeps a serial link of its own from its construction: no parent, never
// started, its end connected to the window's downFinished().
TEST_F(SerialDialogs, TheMainWindowKeepsAnUnstartedSerialLinkEndingInDownFinished)
{
    project(0, false);
    MainWindow *window = fixture->window.get();
    SerialDownLoadTrd *link = window->m_pSerialDownLoadTrd;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->parent(), nullptr);
    EXPECT_FALSE(link->isRunning());
    EXPECT_FALSE(link->isFinished());
    EXPECT_FALSE(link->isPortOpen());
    // Taking the connection back succeeds only where it was made.
    EXPECT_TRUE(QObject::disconnect(link, &QThread::finished, window, &MainWindow::downFinished));
    EXPECT_FALSE(QObject::disconnect(link, &QThread::finished, window, &MainWindow::downFinished));
}

TEST(SerialUpgradeFamilies, APathMustNameTheFamilyOfTheModel)
{
    struct Case {
        const char *model;
        const char *path;
        bool fits;
        const char *modelFirmware = "";
    };
    const Case cases[] = {
        {"TP043", "/fw/Panel4.3.bin", true}, {"TP043", "/fw/Panel070.bin", false}, {"TP3.5", "/fw/x035.bin", true},
        {"TP701", "/fw/p7.0.bin", true},     {"M5528A", "/fw/M5528.bin", true},    {"TestPanel", "/fw/043.bin", false},
        // The first family a model name matches decides.
        {"TP035-043", "/fw/043.bin", false},
        // Only the file's name counts, not the folders it lies in, with either separator.
        {"ULK043", "/srv/043/ULK070.bin", false}, {"ULK070", "/srv/070/ULK043.bin", false},
        {"ULK043", "C:\\fw\\043\\ULK070.bin", false}, {"ULK043", "C:\\fw\\070\\ULK043.bin", true},
        // A model named after no family is of the family of its own firmware in the catalogue.
        {"ULK050K", "/fw/Tolvane070.bin", true, "Tolvane070.bin"},
        {"ULK050K", "/fw/Tolvane043.bin", false, "Tolvane070.bin"},
        {"ULK050K", "/fw/Tolvane070.bin", false},
        // A model's own name still decides over its firmware's.
        {"TP043", "/fw/Tolvane070.bin", false, "Tolvane070.bin"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UpGradeDlg::firmwareFitsFamily(QString::fromLatin1(c.model), QString::fromLatin1(c.modelFirmware),
                                                 QString::fromLatin1(c.path)),
                  c.fits)
            << c.model << " " << c.path << " " << c.modelFirmware;
}

// The serial upgrade: header with length and byte sum, acknowledged, the file, segment end and
// the finish command, then its success in Chinese whatever the language; a refused header stops
// it without a word, and the port is given back either way.
TEST_F(SerialDialogs, SerialUpgradeSendsTheFirmwareToThePanelOnTheChosenPort)
{
    struct Case {
        int refuseBlock;
        const char *status;
        QStringList transcript;
    };
    const Case cases[] = {
        {-1, "\xe5\x8d\x87\xe7\xba\xa7\xe6\x88\x90\xe5\x8a\x9f", // 升级成功
         {QStringLiteral("69 00 00 00 03 00 00 00 02 01"), QStringLiteral("data 3 258"), QStringLiteral("35"),
          QStringLiteral("6A")}},
        {PanelCmd::UpgradeCMD, "", {QStringLiteral("69 00 00 00 03 00 00 00 02 01")}},
    };
    for (const Case &c : cases) {
        project(0, false);
        ModelParam m = fixture->window->m_modelParamMap.value(QStringLiteral("TestPanel"));
        fixture->window->m_modelParamMap.insert(QStringLiteral("TP043"), m);
        fixture->window->m_pSysParameter->model.modelName = QStringLiteral("TP043");
        const QString path = dir.path() + QStringLiteral("/Panel043.bin");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x01\x02\xFF", 3));
        f.close();
        FakeSerialPanel panel(0);
        // The upgrade over a serial port reads an acknowledgement of the header.
        panel.acknowledgesUpgradeHeader = true;
        panel.refuseBlock = c.refuseBlock;
        ::setenv("TOLVANE_COM2", panel.path().c_str(), 1);
        upgrade = std::make_unique<UpGradeDlg>(fixture->window.get());
        upgrade->serialLink()->setReadAttemptMs(5);
        upgrade->runBox = [this](QWidget *w) {
            if (auto *b = qobject_cast<QMessageBox *>(w))
                boxes << b->text();
            return 0;
        };
        child<QRadioButton>(upgrade.get(), "Serial_radioButton_2")->click();
        EXPECT_TRUE(child<QComboBox>(upgrade.get(), "Serial_comboBox")->isVisibleTo(upgrade.get()));
        child<QComboBox>(upgrade.get(), "Serial_comboBox")->setCurrentIndex(1);
        child<QLineEdit>(upgrade.get(), "EditFileName")->setText(path);
        child<QPushButton>(upgrade.get(), "UpGradeBtn")->click();
        panel.settle();
        EXPECT_EQ(child<QLabel>(upgrade.get(), "label")->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(panel.transcript(), c.transcript);
        EXPECT_FALSE(upgrade->serialLink()->isPortOpen());
        upgrade.reset();
        fixture.reset();
    }
}

TEST_F(SerialDialogs, SerialUpgradeRefusesAFileOfAnotherFamilyAndAMissingPort)
{
    project(0, false);
    fixture->window->m_pSysParameter->model.modelName = QStringLiteral("TP043");
    FakeSerialPanel panel(0);
    ::setenv("TOLVANE_COM1", panel.path().c_str(), 1);
    upgrade = std::make_unique<UpGradeDlg>(fixture->window.get());
    upgrade->runBox = [this](QWidget *w) {
        if (auto *b = qobject_cast<QMessageBox *>(w))
            boxes << b->text();
        return 0;
    };
    child<QRadioButton>(upgrade.get(), "Serial_radioButton_2")->click();
    // In a folder named after the model's family: the file's own name decides.
    child<QLineEdit>(upgrade.get(), "EditFileName")->setText(dir.path() + QStringLiteral("/043/Panel070.bin"));
    child<QPushButton>(upgrade.get(), "UpGradeBtn")->click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("The upgrade file does not match the current device model!")});
    panel.settle();
    EXPECT_TRUE(panel.writes().isEmpty());

    child<QComboBox>(upgrade.get(), "Serial_comboBox")->setCurrentIndex(4);
    ::setenv("TOLVANE_COM5", (dir.path() + QStringLiteral("/no-port")).toLocal8Bit().constData(), 1);
    child<QPushButton>(upgrade.get(), "UpGradeBtn")->click();
    EXPECT_EQ(child<QLabel>(upgrade.get(), "label")->text(), QStringLiteral("Serial port not opened"));
    ::unsetenv("TOLVANE_COM5");
}

} // namespace
