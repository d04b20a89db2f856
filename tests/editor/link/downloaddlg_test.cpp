// The download dialog over a project the real editor compiled: the archive check, a whole USB
// download to the test's panel, the options, the copy for a USB stick, a model mismatch and a
// close during a running download.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTranslator>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../../support/ownxserver.h"
#include "compilefixture.h"
#include "compilemarker.h"
#include "connecttrd.h"
#include "downloaddlg.h"
#include "downloadlog.h"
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
    QStringList log() { return downloadLog(dialog.get()); }
    void waitForDownload()
    {
        QElapsedTimer clock;
        clock.start();
        while (dialog->usbThread()->isRunning() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The panel holds the download at the system parameters' block (its fifth write) until
    // `release` is given: the download is then under way.
    void holdAtSystemParameters(FakePanel &panel)
    {
        panel.afterWrite = [this](int index) {
            if (index == 4) {
                held.release();
                release.acquire();
            }
        };
    }
    // Starts the USB download without the font (the fixture's model has none) and returns once
    // the panel holds it. The thread takes its inputs from the window on this thread: it is
    // served meanwhile.
    void startHeldDownload()
    {
        child<QCheckBox>("isDownLoadWord")->click();
        dialog->show();
        child<QPushButton>("m_downloadbtn")->click();
        while (!held.tryAcquire(1, 10))
            QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<CompileFixture> fixture;
    std::unique_ptr<DownLoadDlg> dialog;
    QStringList boxes;
    int answer = QMessageBox::Ok;
    QSemaphore held, release;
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
    fixture->window->m_bNeedCompile = false;
    child<QPushButton>("m_downloadbtn")->click();
    EXPECT_TRUE(boxes.contains(QStringLiteral("Check error, please recompile and download")));
    EXPECT_TRUE(fixture->window->m_bNeedCompile);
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
        // Whatever would be answered: nothing is asked before the old files go.
        {"old files replaced", true, true, QMessageBox::No, true, QStringLiteral("File download successful")},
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
        EXPECT_EQ(boxes, c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_EQ(QFile::exists(target + QStringLiteral("/compile/SheetPara.dat")), c.copied);
        if (c.copied) {
            EXPECT_EQ(readAll(target + "/compile/SheetPara.dat"), readAll(dir.path() + "/compile/SheetPara.dat"));
        }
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

// The files are copied in the order in which the file system lists them, and the copy stops at
// the first that fails: a folder in the target's "compile" folder in place of one file (folders
// stay there) lets through exactly the files listed before it.
TEST_F(DownloadDialogTest, TheCopyForAUsbStickGoesInTheFileSystemsOrder)
{
    open(1);
    const QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
    const QStringList listed = QDir(dir.path() + QStringLiteral("/compile")).entryList(filters, QDir::Unsorted);
    QStringList sorted = listed;
    sorted.sort(Qt::CaseInsensitive);
    // A file whose forerunners differ between the two orders.
    int blocked = -1;
    for (int i = 0; i < listed.size() && blocked < 0; ++i) {
        QStringList before = listed.mid(0, i);
        QStringList sortedBefore = sorted.mid(0, sorted.indexOf(listed.at(i)));
        before.sort();
        sortedBefore.sort();
        if (before != sortedBefore)
            blocked = i;
    }
    ASSERT_GE(blocked, 0) << "this file system lists the compile folder by name: " << listed.join(' ').toStdString();
    QTemporaryDir stick;
    ASSERT_TRUE(QDir(stick.path()).mkpath(QStringLiteral("compile/") + listed.at(blocked)));
    child<QRadioButton>("radioUdisk")->click();
    child<QLineEdit>("edit_path")->setText(stick.path());
    child<QPushButton>("m_downloadbtn")->click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("File download failed, please download again")});
    QStringList copied = QDir(stick.path() + QStringLiteral("/compile")).entryList(filters);
    QStringList expected = listed.mid(0, blocked);
    copied.sort();
    expected.sort();
    EXPECT_EQ(copied.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
}

TEST_F(DownloadDialogTest, AModelMismatchIsReportedAndTheDialogCloses)
{
    // The report is answered while the panel's second handshake waits for it, or only once the
    // download has ended (the panel answers the retry long before the user has read the
    // report): the panel is told to restart either way.
    for (bool answeredLate : {false, true}) {
        SCOPED_TRACE(answeredLate);
        FakePanel panel(1);
        panel.modelCode = 42;
        // The second handshake waits until the report is up: the report comes while the
        // download runs.
        QSemaphore answered;
        panel.afterWrite = [&](int index) {
            if (index == 1)
                answered.acquire();
        };
        open(1);
        dialog->runBox = [&](QWidget *w) {
            if (auto *b = qobject_cast<QMessageBox *>(w))
                boxes << b->text();
            QTimer::singleShot(0, dialog.get(), [&answered] { answered.release(); });
            if (!answeredLate)
                return int(QMessageBox::Ok);
            QElapsedTimer clock;
            clock.start();
            while (dialog->usbThread()->isRunning() && clock.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            return int(QMessageBox::Ok);
        };
        child<QCheckBox>("isDownLoadWord")->click();
        dialog->show();
        child<QPushButton>("m_downloadbtn")->click();
        waitForDownload();
        // The report and the restart reach the dialog after the thread has ended: wait for them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty() && !dialog->isVisible(); }, 60000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !panel.transcript().isEmpty() && panel.transcript().last() == QStringLiteral("1A"); }, 60000))
            << panel.transcript().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(boxes.first(), QStringLiteral("Current configuration model:TestPanel ,HMI model:. \nConfiguration model "
                                                "and touch screen model are inconsistent, please confirm the model and "
                                                "download again!"));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
        EXPECT_FALSE(log().contains(QStringLiteral("Download Finished")));
        EXPECT_EQ(panel.blocksWithCode(PanelCmd::HandshakeCMD).size(), 2);
        ASSERT_FALSE(panel.transcript().isEmpty());
        EXPECT_EQ(panel.transcript().last(), QStringLiteral("1A"));
        boxes.clear();
        dialog.reset();
        fixture.reset();
    }
}

// A report that arrives when no USB download runs (the download has ended since) gives back
// the compile marker and nothing more: no box, the dialog stays, the panel is not restarted.
TEST_F(DownloadDialogTest, AModelMismatchReportedAfterTheDownloadEndedOnlyRemovesTheMarker)
{
    FakePanel panel(1);
    open(1, false);
    dialog->show();
    CompileMarker::create();
    ASSERT_TRUE(CompileMarker::isHeld());
    dialog->ErrInfo(QStringLiteral("TestPanel"), 42);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(CompileMarker::isHeld());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(panel.transcript().isEmpty()) << panel.transcript().join(QLatin1Char(' ')).toStdString();
}

TEST_F(DownloadDialogTest, ClosingARunningDownloadAsksStopsItAndRestartsThePanel)
{
    for (int answerGiven : {int(QMessageBox::No), int(QMessageBox::Ok)}) {
        FakePanel panel(1);
        panel.modelCode = 0;
        holdAtSystemParameters(panel);
        open(1);
        startHeldDownload();
        answer = answerGiven;
        dialog->close();
        EXPECT_TRUE(boxes.contains(QStringLiteral("DownLoading,is it mandatory to end?")));
        EXPECT_EQ(dialog->isVisible(), answerGiven == QMessageBox::No);
        release.release();
        waitForDownload();
        const bool stopped = answerGiven == QMessageBox::Ok;
        EXPECT_EQ(log().contains(QStringLiteral("Download Finished")), !stopped);
        if (stopped) {
            EXPECT_EQ(panel.transcript().last(), QStringLiteral("1A"));
        }
        boxes.clear();
        dialog.reset();
        fixture.reset();
    }
}

// A model whose series takes no copy for a USB stick: the series message, and the copy's
// controls disabled for the rest of the opening with the choice still made; Download then
// finds no path.
TEST_F(DownloadDialogTest, ASeriesWithoutTheStickCopyDisablesItsControls)
{
    open(0);
    child<QRadioButton>("radioUdisk")->click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("The series does not support U disk download, please confirm the model!")});
    EXPECT_TRUE(child<QRadioButton>("radioUdisk")->isChecked());
    for (const char *name : {"radioUdisk", "edit_path", "btn_destDir"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(child<QLineEdit>("edit_path")->isVisibleTo(dialog.get()));
    boxes.clear();
    child<QPushButton>("m_downloadbtn")->click();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("The file path is incorrect, please enter the correct path")});
    // Another choice and back: the controls stay disabled.
    child<QRadioButton>("radioUSB")->click();
    EXPECT_FALSE(child<QRadioButton>("radioUdisk")->isEnabled());
}

// While a download runs: Download starts nothing (a compile under way is pointed out with a
// Cancel-only box, whatever the answer), and Esc answered OK stops it without a restart.
TEST_F(DownloadDialogTest, DuringADownloadDownloadStartsNothingAndEscStopsWithoutARestart)
{
    FakePanel panel(1);
    panel.modelCode = 0;
    holdAtSystemParameters(panel);
    open(1);
    QVector<int> buttons;
    dialog->runBox = [&](QWidget *w) {
        if (auto *b = qobject_cast<QMessageBox *>(w)) {
            boxes << b->text();
            buttons << int(b->standardButtons());
        }
        return int(QMessageBox::Ok);
    };
    startHeldDownload();
    child<QPushButton>("m_downloadbtn")->click();
    EXPECT_TRUE(boxes.isEmpty());
    CompileMarker::create();
    child<QPushButton>("m_downloadbtn")->click();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(buttons, QVector<int>{int(QMessageBox::Cancel)});
    EXPECT_EQ(log().count(QStringLiteral("DownLoad Project")), 1);
    boxes.clear();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.get(), &esc);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("DownLoading,is it mandatory to end?")});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(CompileMarker::isHeld());
    release.release();
    waitForDownload();
    EXPECT_FALSE(log().contains(QStringLiteral("Download Finished")));
    EXPECT_TRUE(panel.blocksWithCode(PanelCmd::RebootCMD).isEmpty());
}

// The download fails while the stop question is up: OK still restarts the panel, now from the
// dialog over the USB link.
TEST_F(DownloadDialogTest, ADownloadThatEndsWhileTheCloseQuestionIsUpIsStillRestarted)
{
    FakePanel panel(1);
    panel.modelCode = 0;
    panel.refuseAckAfterCode = PanelCmd::SheetParaCMD;
    holdAtSystemParameters(panel);
    open(1);
    dialog->runBox = [&](QWidget *w) {
        if (auto *b = qobject_cast<QMessageBox *>(w))
            boxes << b->text();
        release.release();
        QElapsedTimer clock;
        clock.start();
        while (dialog->usbThread()->isRunning() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return int(QMessageBox::Ok);
    };
    startHeldDownload();
    dialog->close();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("DownLoading,is it mandatory to end?")});
    EXPECT_FALSE(dialog->isVisible());
    waitForDownload();
    EXPECT_FALSE(log().contains(QStringLiteral("Download Finished")));
    EXPECT_EQ(panel.blocksWithCode(PanelCmd::RebootCMD).size(), 1);
    EXPECT_EQ(panel.transcript().last(), QStringLiteral("1A"));
}

// The window releases the dialog as soon as it has closed, while the stopped thread may still be
// inside an exchange: the restart asked for at the close must reach the panel all the same.
TEST_F(DownloadDialogTest, ReleasingTheClosedDialogKeepsThePanelsRestart)
{
    FakePanel panel(1);
    panel.modelCode = 0;
    holdAtSystemParameters(panel);
    open(1);
    startHeldDownload();
    answer = QMessageBox::Ok;
    dialog->close();
    ASSERT_FALSE(dialog->isVisible());
    QPointer<downloadTrd> thread = dialog->usbThread();
    dialog.reset();
    release.release();
    QElapsedTimer clock;
    clock.start();
    while (thread && thread->isRunning() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(thread.isNull() || thread->isFinished());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.transcript().last(), QStringLiteral("1A"));
}

// The form: the three rows of the upper group in their order with their stretch factors, the
// log and the progress bar, then the options, buttons and the hidden interval fields.
TEST_F(DownloadDialogTest, TheFormsLayoutAndDefaultButton)
{
    DownLoadDlg &d = open(1, false);
    d.show();
    auto *top = qobject_cast<QVBoxLayout *>(d.layout());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->objectName(), QStringLiteral("verticalLayout_5"));
    ASSERT_EQ(top->count(), 3);
    EXPECT_EQ(top->itemAt(0)->widget(), child<QGroupBox>("groupBox"));
    EXPECT_EQ(top->itemAt(1)->layout()->objectName(), QStringLiteral("verticalLayout_2"));
    EXPECT_EQ(top->itemAt(2)->layout()->objectName(), QStringLiteral("verticalLayout_4"));

    auto *upper = qobject_cast<QVBoxLayout *>(child<QGroupBox>("groupBox")->layout());
    ASSERT_NE(upper, nullptr);
    ASSERT_EQ(upper->count(), 5);
    const int stretch[] = {1, 3, 0, 0, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(upper->stretch(i), stretch[i]) << i;
    auto *usbRow = qobject_cast<QHBoxLayout *>(upper->itemAt(0)->layout());
    ASSERT_NE(usbRow, nullptr);
    EXPECT_EQ(usbRow->itemAt(0)->widget(), child<QRadioButton>("radioUSB"));
    EXPECT_EQ(usbRow->stretch(0), 1);
    EXPECT_EQ(usbRow->stretch(1), 1);
    EXPECT_EQ(upper->itemAt(1)->widget(), child<QListWidget>("listWidget"));
    EXPECT_EQ(upper->itemAt(2)->layout()->itemAt(0)->widget(), child<QRadioButton>("radioPort"));
    EXPECT_EQ(upper->itemAt(3)->widget(), child<QListWidget>("listWidget_2"));
    EXPECT_EQ(upper->itemAt(4)->layout()->itemAt(0)->widget(), child<QRadioButton>("radioUdisk"));
    // The log gets the room the stretch gives the lists: the USB list three parts to the
    // row's one.
    EXPECT_GT(child<QListWidget>("listWidget")->height(), child<QRadioButton>("radioUSB")->height());

    // The form makes both download buttons default buttons, the automatic one first; a dialog
    // keeps one, the last so made, and Return clicks it: the Download button that is shown.
    QStringList defaults;
    QFile form(QStringLiteral(TVN_SOURCE_DIR "/editor/link/downloaddlg.ui"));
    ASSERT_TRUE(form.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&form);
    QString widget;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget"))
            widget = xml.attributes().value(QLatin1String("name")).toString();
        if (xml.isStartElement() && xml.name() == QLatin1String("property")
            && xml.attributes().value(QLatin1String("name")) == QLatin1String("default")) {
            xml.readNextStartElement();
            if (xml.readElementText() == QLatin1String("true"))
                defaults << widget;
        }
    }
    EXPECT_EQ(defaults, (QStringList{QStringLiteral("m_downloadbtn_2"), QStringLiteral("m_downloadbtn")}));
    EXPECT_TRUE(child<QPushButton>("m_downloadbtn")->isDefault());
    EXPECT_FALSE(child<QPushButton>("m_downloadbtn_2")->isVisible());
    fixture->window->m_bNeedCompile = false;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &enter);
    EXPECT_TRUE(boxes.contains(QStringLiteral("Check error, please recompile and download")));
}

// In English the form's texts that have an English entry show it, and every text of the
// dialog that is shown fits its widget; the others keep their Chinese source.
TEST_F(DownloadDialogTest, EnglishTextsShowAndFit)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    QCoreApplication::installTranslator(&english);
    DownLoadDlg &d = open(1, false);
    d.show();
    const std::pair<const char *, const char *> texts[] = {
        {"radioUSB", "USB DownLoad"}, {"radioUdisk", "Download To U Disk"},     {"btn_destDir", "Browse..."},
        {"m_stopbtn", "Stop"},        {"m_downloadbtn", "DownLoad"},            {"m_closebtn", "Close"},
        {"isDownLoadWord", "DownLoad Chinese character library"}, {"clear_recipe_CB", "清除配方数据"},
        {"radioPort", "串口下载"},
    };
    for (const auto &[name, text] : texts)
        EXPECT_EQ(child<QAbstractButton>(name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("DownLoad"));
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>()) {
        if (b->isVisible()) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        }
    }
    QCoreApplication::removeTranslator(&english);
}

// The dialog as a person meets it on a real window system: an X server of the test's own with a
// window manager, every click and key a real input event sent through the server (xdotool).
// Which button Return presses after a choice was clicked, and what Esc does, is the window
// system's delivery to the focused widget; offscreen none of it happens.
namespace {

const char *const kOnXFlag = "TVN_DOWNLOADDLG_ON_X";

TEST(DownloadDialogOnX, RealClicksAndKeysOnTheDownloadDialog)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("DownloadDialogRealInput.*"));
}

class DownloadDialogRealInput : public DownloadDialogTest
{
protected:
    void SetUp() override
    {
        DownloadDialogTest::SetUp();
        open(1);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), 60000));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
    }
    // A click on a radio button's indicator: the button's row is wider than its text.
    static bool click(QWidget *w)
    {
        const QPoint p = w->mapToGlobal(QPoint(8, w->height() / 2));
        return OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
    }
    static bool key(const char *name) { return OwnXServer::xdotool({QStringLiteral("key"), QLatin1String(name)}); }
};


// The dialog owns the panel discovery: a scan it is asked for reports a panel of its network
// that speaks on connection, and closing the dialog stops the scan.
TEST_F(DownloadDialogTest, TheDiscoveryScanReportsAPanelAndEndsWithTheDialog)
{
    DownLoadDlg &d = open(1, false);
    ConnectTrd *scan = d.discoveryThread();
    ASSERT_TRUE(scan);
    EXPECT_FALSE(scan->isRunning()) << "no command starts a scan";
    QTcpServer panel;
    ASSERT_TRUE(panel.listen(QHostAddress(QStringLiteral("127.0.0.9")), ConnectTrd::kPort));
    QObject::connect(&panel, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *peer = panel.nextPendingConnection())
            peer->write("ABC");
    });
    QStringList reports;
    QObject::connect(scan, &ConnectTrd::ConnectTo, &d,
                     [&](const QString &address, const QString &text) { reports << address + QLatin1Char('|') + text; });
    d.connecttoHost(QStringLiteral("127.0.0.200"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }, 60000));
    EXPECT_EQ(reports.first(), QStringLiteral("127.0.0.9|ABC"));

    d.reject();
    EXPECT_FALSE(scan->isRunning()) << "the dialog closed stops the scan";
}

} // namespace

// Registered only in the copy of this program on the test's own X server.
// The stick copy clicked: its path row shows, and Return presses Download (the dialog's default
// button), which finds no path; Esc then closes the dialog, with no download to ask about.
OWN_X_SERVER_TEST(kOnXFlag, DownloadDialogRealInput, ReturnAfterAChoicePressesDownloadAndEscCloses)
{
    auto *stick = child<QRadioButton>("radioUdisk");
    ASSERT_TRUE(click(stick));
    ASSERT_TRUE(QTest::qWaitFor([stick] { return stick->isChecked(); }, 60000));
    EXPECT_TRUE(child<QLineEdit>("edit_path")->isVisible());
    EXPECT_TRUE(child<QPushButton>("m_downloadbtn")->isDefault());
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 60000));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("The file path is incorrect, please enter the correct path")});
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
    EXPECT_EQ(boxes.size(), 1);
}
