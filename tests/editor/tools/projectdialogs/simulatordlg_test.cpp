/*
 * Checks the simulator launcher without a virtual machine: a shell script named VBoxManage stands
 * first on PATH and logs its calls, and the tests compare that log with what the dialog's
 * constructor should have run. The fixture also swaps a thread that runs until interrupted into
 * the window, so that closing the dialog can be tried during a compile. Its message box runner
 * records the question and clicks a chosen button. PATH, the window's thread pointer and the
 * interface language outlive a single dialog, so TearDown puts them back before the base fixture
 * takes the project down.
 */
#include "compilethrd.h"
#include "languageswitcher.h"
#include "mainwindowbinding.h"
#include "simulatordlg.h"
#include "toolsproject.h"
#include "ui_simulatordlg.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <thread>

#include <unistd.h>

namespace {

// A compile that runs until it is asked to stop, standing in the window's compile thread.
class EndlessCompile : public CompileThrd
{
public:
    using CompileThrd::CompileThrd;

protected:
    // Polls the interruption flag every 2 ms, so wait() returns soon after requestInterruption();
    // a wait() without that request would never come back.
    void run() override
    {
        while (!isInterruptionRequested())
            msleep(2);
    }
};

// The launcher over a fake tool first on PATH that writes each call's arguments, one call a
// line, the arguments separated by "|".
class SimulatorDlgTest : public ToolsProject
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the window and m_dir used below belong to it. The
        // size of 800 by 480 comes back in the expected commands, as in "800x480x16".
        ToolsProject::SetUp();
        window->m_pSysParameter->options.screenWidth = 800;
        window->m_pSysParameter->options.screenHeight = 480;
        // Saved before usePath() changes it, since both usePath() and TearDown work from this
        // value.
        m_path = qgetenv("PATH");
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("bin")));
        m_log = m_dir.filePath(QStringLiteral("calls.log"));
        QFile tool(m_dir.filePath(QStringLiteral("bin/VBoxManage")));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        // "$@" in quotes keeps an argument with a blank in one piece, and the braces send the
        // whole line through one append. A call with startvm and TVNEmu leaves
        // "VBoxManage|startvm|TVNEmu".
        tool.write("#!/bin/sh\n{ printf 'VBoxManage'; for a in \"$@\"; do printf '|%s' \"$a\"; done; printf '\\n'; } >> \"" +
                   m_log.toUtf8() + "\"\n");
        // Closed before anything runs it: the bytes must be on disk, and Linux refuses to execute
        // a file that is still open for writing.
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        usePath(m_dir.filePath(QStringLiteral("bin")));
    }
    void TearDown() override
    {
        // Set only when a test left its compile in place. The thread has to end before it is
        // deleted, because Qt aborts when a running QThread is destroyed, and the swap gives the
        // window its own thread back so that it never holds the deleted one.
        if (m_compile) {
            m_compile->requestInterruption();
            m_compile->wait();
            std::swap(window->m_pCompileThrd, m_real);
            delete m_compile;
        }
        qputenv("PATH", m_path);
        LanguageSwitcher().applyChinese();
        ToolsProject::TearDown();
    }

    // Replaces the fake tool by a script of its own.
    void writeTool(const QByteArray &script)
    {
        // Truncating keeps the same file and with it the execute permission from SetUp. The log
        // goes too, so calls() then shows only what the new script wrote.
        QFile tool(m_dir.filePath(QStringLiteral("bin/VBoxManage")));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tool.write(script);
        tool.close();
        QFile::remove(m_log);
    }

    // The former PATH stays behind the folder, so the scripts still find ordinary tools such as
    // sleep.
    void usePath(const QString &folder) { qputenv("PATH", folder.toUtf8() + ':' + m_path); }

    QStringList calls() const
    {
        // A log that does not exist reads as no calls, which is the state before the tool first
        // runs.
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void startCompile()
    {
        // Keeps the window's thread in m_real for the swap back. The compiling flag is set by hand
        // because the thread is started here directly and not through the window.
        m_compile = new EndlessCompile(window->services_binding);
        m_real = window->m_pCompileThrd;
        window->m_pCompileThrd = m_compile;
        m_compile->start();
        window->m_bCompiling = true;
    }

    void touch(const QString &name)
    {
        // Names are relative to the working folder, and missing parents are made first:
        // "vdisk/prepare.ini" creates vdisk, then an empty file in it.
        QDir::current().mkpath(QFileInfo(name).path());
        QFile file(QDir::current().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    static bool exists(const char *name) { return QDir::current().exists(QString::fromLatin1(name)); }

    // Answers the close question with the button of that text, after running before.
    void answer(const QString &button, std::function<void()> before = {})
    {
        questions.clear();
        // The button text and the callback are captured by value, since the runner is called after
        // answer() has returned.
        window->dialog_runner = [this, button, before](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (!box)
                return int(QDialog::Rejected);
            // Each button is noted with its role number, 0 for accept and 1 for reject, so a
            // swapped role shows up even where the texts are right.
            QStringList texts;
            for (QAbstractButton *b : box->buttons())
                texts << b->text() + QLatin1Char(':') + QString::number(box->buttonRole(b));
            questions << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') + texts.join(QLatin1Char(','));
            if (before)
                before();
            // A text that matches no button clicks nothing, which leaves the question unanswered.
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == button)
                    b->click();
            }
            // The same 0 comes back whichever button was clicked, so the choice can reach the
            // dialog only through the click itself.
            return 0;
        };
    }

    QByteArray m_path;
    QString m_log;
    EndlessCompile *m_compile = nullptr;
    // The window's own thread while m_compile takes its place; the two are exchanged again before
    // m_compile is deleted.
    CompileThrd *m_real = nullptr;
    QStringList questions;
};

TEST_F(SimulatorDlgTest, TheSevenCommandsConfigureAndBootTheMachineInOrder)
{
    struct Case {
        int english;
        QString language;
    } cases[] = {{0, QStringLiteral("zh_CN")}, {1, QStringLiteral("C")}};
    // The working folder holds a blank; the path reaches the tool as one argument.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("work dir")));
    ASSERT_TRUE(QDir::setCurrent(m_dir.filePath(QStringLiteral("work dir"))));
    for (const Case &c : cases) {
        // Without this the second language would be compared with fourteen lines instead of seven.
        QFile::remove(m_log);
        // Of the seven commands only the language one differs between the cases: 0 gives zh_CN and
        // 1 gives C.
        g_bEnglish = c.english;
        SimulatorDlg dialog(window.get());
        const QString base = m_dir.filePath(QStringLiteral("work dir"));
        // The log is read right after construction, so the constructor alone must have run the
        // commands. Comparing whole lists fixes their number and order as well as their arguments.
        EXPECT_EQ(calls(), QStringList({
                               "VBoxManage|modifyvm|TVNEmu|--bioslogoimagepath|" + base + "/logo.bmp",
                               "VBoxManage|modifyvm|TVNEmu|--biosbootmenu|menuonly",
                               "VBoxManage|setextradata|global|GUI/LanguageID|" + c.language,
                               "VBoxManage|setextradata|TVNEmu|CustomVideoMode1|800x480x16",
                               "VBoxManage|guestproperty|set|TVNEmu|vbox_graph_mode|800x480-16",
                               "VBoxManage|guestproperty|set|TVNEmu|vbox_dpi|160",
                               "VBoxManage|startvm|TVNEmu",
                           }));
    }
}

TEST_F(SimulatorDlgTest, FormTitleAndStatusInBothLanguages)
{
    {
        SimulatorDlg dialog(window.get());
        EXPECT_EQ(dialog.objectName(), QStringLiteral("SimulatorDlg"));
        EXPECT_EQ(dialog.size(), QSize(426, 107));
        EXPECT_EQ(dialog.windowTitle(), u("模拟"));
        EXPECT_EQ(dialog.ui->label->text(), u("连接模拟器"));
        EXPECT_EQ(dialog.ui->label->geometry(), QRect(20, 30, 391, 21));
        EXPECT_EQ(dialog.ui->progressBar->geometry(), QRect(10, 60, 411, 21));
        EXPECT_EQ(dialog.ui->progressBar->value(), 24);
        EXPECT_EQ(dialog.ui->progressBar->minimum(), 0);
        EXPECT_EQ(dialog.ui->progressBar->maximum(), 100);
        EXPECT_FALSE(dialog.ui->progressBar->isTextVisible());
        dialog.setProgress(u("正在传输组态数据"), 66);
        EXPECT_EQ(dialog.ui->label->text(), u("正在传输组态数据"));
        EXPECT_EQ(dialog.ui->progressBar->value(), 66);
        dialog.resize(600, 300);
        EXPECT_EQ(dialog.ui->progressBar->geometry(), QRect(10, 60, 411, 21)) << "no layout moves the widgets";
    }
    // The translation and the g_bEnglish flag are separate switches, and both are set before the
    // dialog is built.
    LanguageSwitcher().applyEnglish();
    g_bEnglish = 1;
    SimulatorDlg english(window.get());
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Simulate"));
    EXPECT_EQ(english.ui->label->text(), QStringLiteral("Connection simulator"));
    // The bare form titles itself "Simulator" while the launcher above reads "Simulate", so the
    // launcher's title does not come from the form's set-up alone.
    Ui_SimulatorDlg form;
    QDialog bare;
    bare.setObjectName(QStringLiteral("named"));
    form.setupUi(&bare);
    EXPECT_EQ(bare.objectName(), QStringLiteral("named")) << "a dialog keeps a name it has";
    EXPECT_EQ(bare.windowTitle(), QStringLiteral("Simulator"));
}

TEST_F(SimulatorDlgTest, AMissingToolIsPassedOver)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("empty")));
    // PATH becomes the empty folder alone, without the former value, so a VBoxManage installed on
    // the test machine cannot be found either.
    qputenv("PATH", m_dir.filePath(QStringLiteral("empty")).toUtf8());
    SimulatorDlg dialog(window.get());
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(dialog.ui->label->text(), u("连接模拟器"));
}

// True while a process runs with exactly this command line (arguments joined by NULs).
bool processRuns(const QByteArray &commandLine)
{
    // Folders under /proc that are not processes have no readable cmdline and are passed over, as
    // is a process that ends during the scan.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll() == commandLine)
            return true;
    }
    return false;
}

TEST_F(SimulatorDlgTest, AToolThatHangsIsCutOffAtTheBound)
{
    // Built while the quick logging tool is still in place: the constructor waits for the boot
    // without a bound, so a hanging tool would hold it here.
    SimulatorDlg dialog(window.get());
    // The same tool, now one that never ends by itself. Were it not cut off, the call would
    // never return.
    const QByteArray marker = "sleep\0" + QByteArray::number(3600 + int(getpid() % 1000)) + '\0';
    // With exec, sleep takes over the shell's own process, so the tool and the sleep are one
    // process and not parent and child.
    writeTool("#!/bin/sh\nexec sleep " + QByteArray::number(3600 + int(getpid() % 1000)) + "\n");
    // The result is true although the tool never finished within the bound of 200, so true does
    // not mean that the command succeeded.
    EXPECT_TRUE(dialog.runCommand({QStringLiteral("modifyvm"), QStringLiteral("TVNEmu")}, 200));
    EXPECT_FALSE(processRuns(marker)) << "the tool was killed when the wait ran out";
}

// The boot is the one command the launcher waits for until it returns: the constructor comes
// back only after the tool has ended, however long it takes.
TEST_F(SimulatorDlgTest, TheBootIsWaitedForUntilTheToolReturns)
{
    const QString release = m_dir.filePath(QStringLiteral("release"));
    // Every command but startvm returns at once and logs nothing. The boot writes "begun", polls
    // for the release file and writes "ended" last.
    writeTool("#!/bin/sh\nif [ \"$1\" = startvm ]; then\n  echo begun >> \"" + m_log.toUtf8()
              + "\"\n  while [ ! -e \"" + release.toUtf8() + "\" ]; do sleep 0.05; done\n  echo ended >> \""
              + m_log.toUtf8() + "\"\nfi\n");
    // Lets the boot end once it has begun, from beside the GUI thread that waits for it.
    std::thread releaser([this, release] {
        while (!calls().contains(QStringLiteral("begun")))
            QThread::msleep(20);
        // Opening for writing is enough to create the file the script waits for; the temporary
        // QFile closes it again at once.
        QFile(release).open(QIODevice::WriteOnly);
    });
    {
        SimulatorDlg dialog(window.get());
        // A constructor that returned early would find only "begun" here.
        EXPECT_EQ(calls(), QStringList({QStringLiteral("begun"), QStringLiteral("ended")}));
    }
    // A std::thread must be joined before it is destroyed, or the program is terminated.
    releaser.join();
}

TEST_F(SimulatorDlgTest, ClosingWithoutACompileAsksNothingAndTheMarkerGoesWithTheDialog)
{
    touch(QStringLiteral("gEKip"));
    // No question is expected, but if one came it would be recorded and answered instead of
    // waiting for a user.
    answer(u("确定"));
    {
        SimulatorDlg dialog(window.get());
        // Set by hand, as the test builds the dialog itself; the destructor is expected to clear
        // it.
        window->m_pSimulatorDlg = &dialog;
        dialog.show();
        EXPECT_TRUE(dialog.close());
        EXPECT_TRUE(questions.isEmpty());
        EXPECT_TRUE(exists("gEKip")) << "a close without a compile leaves the marker to the destructor";
    }
    EXPECT_FALSE(exists("gEKip"));
    EXPECT_EQ(window->m_pSimulatorDlg, nullptr) << "the window keeps no pointer to a freed launcher";
}

TEST_F(SimulatorDlgTest, ClosingDuringACompileAsksAndAConfirmStopsTheCompile)
{
    // Cancel leaves the dialog, the files and the thread alone. A confirm during the compile
    // removes all three files and clears the compiling flag. In the last case the thread ends
    // before the click, and then only the marker goes: the two prepare files stay and the flag is
    // still set.
    struct Case {
        const char *button;
        bool compileEndsMeanwhile;
        bool closes;
        bool handshakeRemoved;
    } cases[] = {
        {"取消", false, false, false},
        {"确定", false, true, true},
        {"确定", true, true, false}, // the compile ended while the question was open
    };
    for (const Case &c : cases) {
        startCompile();
        for (const char *name : {"gEKip", "vdisk/prepare.ini", "vdisk/prepare_OK.ini"})
            touch(QString::fromLatin1(name));
        EndlessCompile *compile = m_compile;
        // Runs while the question is open, so in the last case the thread has already finished
        // when the button is clicked.
        answer(u(c.button), [compile, &c] {
            if (c.compileEndsMeanwhile) {
                compile->requestInterruption();
                compile->wait();
            }
        });
        auto dialog = std::make_unique<SimulatorDlg>(window.get());
        window->m_pSimulatorDlg = dialog.get();
        dialog->show();
        // Escape reaches the same check as the window's close button.
        dialog->reject();
        EXPECT_EQ(questions, QStringList{u("警告|关闭对话框将强制退出离线模拟！|确定:0,取消:1")}) << c.button;
        EXPECT_EQ(!dialog->isVisible(), c.closes) << c.button;
        EXPECT_EQ(!exists("gEKip"), c.closes) << c.button;
        EXPECT_EQ(window->m_pSimulatorDlg == nullptr, c.closes) << c.button;
        EXPECT_EQ(!exists("vdisk/prepare.ini"), c.handshakeRemoved) << c.button;
        EXPECT_EQ(!exists("vdisk/prepare_OK.ini"), c.handshakeRemoved) << c.button;
        EXPECT_EQ(window->m_bCompiling, !c.handshakeRemoved) << c.button;
        EXPECT_EQ(m_compile->isRunning(), !c.closes) << c.button;

        // After a cancel the thread is still running, so it is stopped here before the dialog and
        // the thread are destroyed.
        m_compile->requestInterruption();
        m_compile->wait();
        dialog.reset();
        std::swap(window->m_pCompileThrd, m_real);
        delete m_compile;
        // Tells TearDown that nothing is left to stop, so the thread is not deleted twice.
        m_compile = nullptr;
        window->m_pSimulatorDlg = nullptr;
    }
}

TEST_F(SimulatorDlgTest, TheCloseQuestionReadsInEnglish)
{
    LanguageSwitcher().applyEnglish();
    g_bEnglish = 1;
    startCompile();
    // No button reads "x", so the box closes without an answer, and the launcher must then stay
    // open as it does after a cancel.
    answer(QStringLiteral("x"));
    SimulatorDlg dialog(window.get());
    dialog.show();
    EXPECT_FALSE(dialog.close());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("Close dialog will be forced to exit offline simulation!")));
}

} // namespace
