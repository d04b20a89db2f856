// The download dialog over a project the real editor compiled: the archive check, a whole USB
// download to the test's panel, the options, the copy for a USB stick, a model mismatch and a
// close during a running download.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "compilefixture.h"
#include "downloaddlg.h"
#include "downloadtrd.h"
#include "fakepanel.h"

namespace {

class DownloadDialogTest : public ::testing::Test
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
        dialog.reset();
        fixture.reset();
        QDir::setCurrent(oldDir);
        g_bEnglish = 0;
    }
    // A compiled fixture project and the dialog over it.
    DownLoadDlg &open(int kind, bool compile = true)
    {
        fixture = std::make_unique<CompileFixture>(kind, dir.path());
        if (compile) {
            EXPECT_TRUE(fixture->window->StartCompileThread());
            EXPECT_TRUE(fixture->waitForCompile());
        }
        dialog = std::make_unique<DownLoadDlg>(fixture->window.get());
        dialog->usbThread()->setConnectPassDelayMs(1);
        dialog->runBox = [this](QWidget *w) {
            if (auto *b = qobject_cast<QMessageBox *>(w)) {
                boxes << b->text();
                return answer;
            }
            return 0;
        };
        return *dialog;
    }
    template <class T> T *child(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }
    QStringList log()
    {
        QStringList rows;
        auto *table = child<QTableWidget>("m_table");
        for (int r = 0; r < table->rowCount(); ++r)
            rows << (table->item(r, 0) ? table->item(r, 0)->text() : QString());
        return rows;
    }
    void waitForDownload()
    {
        QElapsedTimer clock;
        clock.start();
        while (dialog->usbThread()->isRunning() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<CompileFixture> fixture;
    std::unique_ptr<DownLoadDlg> dialog;
    QStringList boxes;
    int answer = QMessageBox::Ok;
};

} // namespace

TEST_F(DownloadDialogTest, OpensWithEveryOptionSetAndUsbChosen)
{
    DownLoadDlg &d = open(1, false);
    fixture->window->m_nClearRecipe = 0;
    DownLoadDlg again(fixture->window.get());
    for (const char *box : {"clear_hisAlarm_CB", "clear_hisData_CB", "clear_recipe_CB", "isDownLoadWord"})
        EXPECT_TRUE(again.findChild<QCheckBox *>(QLatin1String(box))->isChecked()) << box;
    EXPECT_EQ(fixture->window->m_nClearRecipe, 1);
    EXPECT_TRUE(child<QRadioButton>("radioUSB")->isChecked());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("DownLoad"));
    EXPECT_EQ(d.size(), QSize(604, 555));
    // The serial download can be chosen.
    EXPECT_TRUE(child<QRadioButton>("radioPort")->isEnabled());
    EXPECT_EQ(child<QComboBox>("Port_Com")->count(), 20);

    child<QCheckBox>("clear_hisData_CB")->click();
    EXPECT_EQ(fixture->window->m_nClearHisData, 0);
}

TEST_F(DownloadDialogTest, WithoutACompileNothingIsSentAndTheNextDownloadCompilesFirst)
{
    FakePanel panel(1);
    open(1, false);
    fixture->window->needs_compile = false;
    child<QPushButton>("m_downloadbtn")->click();
    EXPECT_TRUE(boxes.contains(QStringLiteral("Check error, please recompile and download")));
    EXPECT_TRUE(fixture->window->needs_compile);
    EXPECT_FALSE(dialog->usbThread()->isRunning());
    EXPECT_TRUE(panel.writes.isEmpty());
}

TEST_F(DownloadDialogTest, ACompiledProjectReachesThePanelByteForByte)
{
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        FakePanel panel(kind);
        panel.modelCode = 0; // the fixture's panel model reports code 0
        open(kind);
        child<QCheckBox>("isDownLoadWord")->click(); // the fixture's model has no font
        child<QPushButton>("m_downloadbtn")->click();
        waitForDownload();
        const QStringList rows = log();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first(), QStringLiteral("DownLoad Project"));
        EXPECT_TRUE(rows.contains(QStringLiteral("Download Finished"))) << rows.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(child<QProgressBar>("m_progress")->value(), 100);
        EXPECT_EQ(panel.dataAfter(PanelCmd::SheetParaCMD), readAll(dir.path() + "/compile/SheetPara.dat"));
        EXPECT_EQ(panel.dataAfter(PanelCmd::AddrParaCMD), readAll(dir.path() + "/compile/AddrPara.dat"));
        EXPECT_TRUE(panel.blocksWithCode(PanelCmd::FontCMD).isEmpty());
        EXPECT_EQ(panel.blocksWithCode(PanelCmd::PicLenParaCMD).size(), kind == 0 ? 0 : 1);
        dialog.reset();
        fixture.reset();
    }
}

TEST_F(DownloadDialogTest, TheCopyForAUsbStick)
{
    struct Case {
        const char *what;
        bool targetExists;
        bool oldFiles;
        int answer;
        bool copied;
        QString box;
    } cases[] = {
        {"new folder", true, false, QMessageBox::Ok, true, QStringLiteral("File download successful")},
        {"old files replaced", true, true, QMessageBox::Yes, true, QStringLiteral("File download successful")},
        {"old files kept", true, true, QMessageBox::No, false, QString()},
        {"no such folder", false, false, QMessageBox::Ok, false, QStringLiteral("File download failed, please download again")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(1);
        QTemporaryDir stick;
        const QString target = c.targetExists ? stick.path() : stick.path() + QStringLiteral("/missing");
        if (c.oldFiles) {
            QDir(stick.path()).mkpath(QStringLiteral("compile/keep"));
            QFile old(stick.path() + QStringLiteral("/compile/old.dat"));
            old.open(QIODevice::WriteOnly);
            old.write("old");
            old.close();
            QFile kept(stick.path() + QStringLiteral("/compile/keep/inner.dat"));
            kept.open(QIODevice::WriteOnly);
        }
        answer = c.answer;
        child<QRadioButton>("radioUdisk")->click();
        child<QLineEdit>("edit_path")->setText(target);
        child<QPushButton>("m_downloadbtn")->click();
        if (!c.box.isEmpty())
            EXPECT_TRUE(boxes.contains(c.box)) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(QFile::exists(target + QStringLiteral("/compile/SheetPara.dat")), c.copied);
        if (c.copied)
            EXPECT_EQ(readAll(target + "/compile/SheetPara.dat"), readAll(dir.path() + "/compile/SheetPara.dat"));
        if (c.oldFiles) {
            EXPECT_EQ(QFile::exists(stick.path() + QStringLiteral("/compile/old.dat")), !c.copied);
            EXPECT_TRUE(QFile::exists(stick.path() + QStringLiteral("/compile/keep/inner.dat")));
        }
        EXPECT_FALSE(QFileInfo::exists(stick.path() + QStringLiteral("/missing")));
        boxes.clear();
        dialog.reset();
        fixture.reset();
    }
    // The compile folder's own parent as the target would delete what it copies.
    open(1);
    const QByteArray before = readAll(dir.path() + "/compile/SheetPara.dat");
    ASSERT_FALSE(before.isEmpty());
    child<QRadioButton>("radioUdisk")->click();
    child<QLineEdit>("edit_path")->setText(dir.path());
    child<QPushButton>("m_downloadbtn")->click();
    EXPECT_TRUE(boxes.contains(QStringLiteral("File download failed, please download again")));
    EXPECT_EQ(readAll(dir.path() + "/compile/SheetPara.dat"), before);
}

TEST_F(DownloadDialogTest, AModelMismatchIsReportedAndTheDialogCloses)
{
    FakePanel panel(1);
    panel.modelCode = 42;
    // The second handshake waits until the report of the first has been answered, as a real
    // panel's slower reconnect does.
    QSemaphore answered;
    panel.afterWrite = [&](int index) {
        if (index == 1)
            answered.acquire();
    };
    open(1);
    dialog->runBox = [&](QWidget *w) {
        if (auto *b = qobject_cast<QMessageBox *>(w))
            boxes << b->text();
        QTimer::singleShot(0, [&answered] { answered.release(); });
        return int(QMessageBox::Ok);
    };
    child<QCheckBox>("isDownLoadWord")->click();
    dialog->show();
    child<QPushButton>("m_downloadbtn")->click();
    waitForDownload();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.first(), QStringLiteral("Current configuration model:TestPanel ,HMI model:. \nConfiguration model and "
                                            "touch screen model are inconsistent, please confirm the model and download "
                                            "again!"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
    EXPECT_FALSE(log().contains(QStringLiteral("Download Finished")));
    EXPECT_EQ(panel.transcript().last(), QStringLiteral("1A"));
}

TEST_F(DownloadDialogTest, ClosingARunningDownloadAsksStopsItAndRestartsThePanel)
{
    for (int answerGiven : {int(QMessageBox::No), int(QMessageBox::Ok)}) {
        FakePanel panel(1);
        panel.modelCode = 0;
        QSemaphore held, release;
        panel.afterWrite = [&](int index) {
            if (index == 4) { // the system parameters' block: the download is under way
                held.release();
                release.acquire();
            }
        };
        open(1);
        child<QCheckBox>("isDownLoadWord")->click();
        dialog->show();
        child<QPushButton>("m_downloadbtn")->click();
        // The thread takes its inputs from the window on this thread: serve it meanwhile.
        while (!held.tryAcquire(1, 10))
            QCoreApplication::processEvents();
        answer = answerGiven;
        dialog->close();
        EXPECT_TRUE(boxes.contains(QStringLiteral("DownLoading,is it mandatory to end?")));
        EXPECT_EQ(dialog->isVisible(), answerGiven == QMessageBox::No);
        release.release();
        waitForDownload();
        const bool stopped = answerGiven == QMessageBox::Ok;
        EXPECT_EQ(log().contains(QStringLiteral("Download Finished")), !stopped);
        if (stopped)
            EXPECT_EQ(panel.transcript().last(), QStringLiteral("1A"));
        boxes.clear();
        dialog.reset();
        fixture.reset();
    }
}
