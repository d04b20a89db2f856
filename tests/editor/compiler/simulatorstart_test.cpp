// The simulator started after a compile: a recording stand-in program shows what the editor
// hands it, and the real offline simulator runs in the editor's folder.

#include <gtest/gtest.h>

#include "compilefixture.h"
#include "filemd5.h"
#include "language.h"
#include "mainwindow.h"
#include "projectinfo.h"
#include "sysparameter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

// Starts simulators through a real MainWindow in a temporary program folder and checks what
// reaches the child process. SetUp makes that folder current, registers TEST-MODEL with its two
// program names and replaces the dialog runner, so that message boxes land in boxes instead of
// blocking. The tests then put shell scripts, the real simulator or nothing at those names, call
// StartSimulator_off or StartSimulator_on, and compare the files the child wrote, its /proc
// entries or the recorded boxes. CompileThenSimulate does the same behind a whole compile, with
// CompileFixture in place of this fixture.
class SimulatorStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The blank is deliberate: a start that split its command at blanks would look for a
        // program ending in "/program" and fail.
        program = dir.path() + QStringLiteral("/program dir");
        ASSERT_TRUE(QDir().mkpath(program + "/offlineSimulation"));
        ASSERT_TRUE(QDir().mkpath(program + "/onlineSimulation"));
        oldDir = QDir::currentPath();
        QDir::setCurrent(program);
        // The language is a global that a test may leave at English, so it is set anew before each
        // test; the first warning checked below is the Chinese one.
        g_bEnglish = 0;
        window = std::make_unique<MainWindow>();
        w = window.get();
        w->resetProject();
        w->m_pSysParameter->model.modelName = QStringLiteral("TEST-MODEL");
        ModelParam model;
        model.offlineExe = QStringLiteral("fake sim");
        model.onlineExe = QStringLiteral("fake online");
        w->m_modelParamMap.insert(QStringLiteral("TEST-MODEL"), model);
        // Runs in place of a dialog's own event loop. A message box is kept as "title|text", and
        // the dialog counts as accepted, so the calling code goes on at once.
        w->dialog_runner = [this](QDialog *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d))
                boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
            return int(QDialog::Accepted);
        };
    }
    void TearDown() override
    {
        // The window goes first, while the program folder is still current and on disk and while
        // boxes, which its dialog runner writes to, still exists.
        window.reset();
        QDir::setCurrent(oldDir);
    }

    // A program that writes its argument count, its working folder and its arguments to
    // started-<tag>.txt in that folder and then waits to be ended.
    void fakeProgram(const QString &path, const QString &tag)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The lines are collected in a .part file and renamed at the end, so a test that sees
        // started-<tag>.txt finds it complete. With no arguments it holds "0" and the folder, two
        // lines. The exec keeps the process number, so the number the editor holds is also that of
        // the waiting sleep.
        file.write(QStringLiteral("#!/bin/sh\nout=\"$PWD/started-%1.txt\"\necho $# > \"$out.part\"\npwd >> \"$out.part\"\n"
                                  "for a in \"$@\"; do echo \"[$a]\" >> \"$out.part\"; done\nmv \"$out.part\" \"$out\"\n"
                                  "exec sleep 60\n")
                       .arg(tag)
                       .toUtf8());
        file.close();
        // A newly written file has no execute permission, and without it the start would fail as
        // if the program were missing.
        ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }

    // Looks at the condition before the clock, so it is tested at least once, then polls every 20
    // ms. No Qt events run meanwhile, so the condition has to rest on something the child does
    // itself, such as creating a file.
    static bool waitFor(const std::function<bool()> &condition, int ms = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > ms)
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    // A file that cannot be opened reads as an empty string, so the comparison fails with a
    // readable difference.
    static QString readText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Declared first and therefore destroyed last: the folder is deleted after the other members
    // are gone.
    QTemporaryDir dir;
    QString program, oldDir;
    std::unique_ptr<MainWindow> window;
    MainWindow *w = nullptr;
    QStringList boxes;
};

TEST_F(SimulatorStart, ProgramGetsNoArgumentsAndTheEditorsFolderAndALaterStartEndsTheFirst)
{
    fakeProgram(program + "/offlineSimulation/fake sim", "off");
    fakeProgram(program + "/onlineSimulation/fake online", "on");
    // The marker file and the compiling flag are both set before the start, so the checks after it
    // show that StartSimulator_off itself removes the one and clears the other.
    QFile marker(program + "/gEKip");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    w->m_bCompiling = true;

    w->StartSimulator_off();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(program + "/started-off.txt"); }));
    EXPECT_EQ(readText(program + "/started-off.txt"), QStringLiteral("0\n") + program + "\n");
    EXPECT_FALSE(QFile::exists(program + "/gEKip"));
    EXPECT_FALSE(w->m_bCompiling);
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_TRUE(w->m_pSimProcess);
    // Taken now because the second start ends this program, and m_pSimProcess may then stand for
    // the other one.
    const qint64 first = w->m_pSimProcess->processId();
    ASSERT_GT(first, 0);

    w->StartSimulator_on();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(program + "/started-on.txt"); }));
    EXPECT_EQ(readText(program + "/started-on.txt"), QStringLiteral("0\n") + program + "\n");
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(first)) &&
                 readText(QStringLiteral("/proc/%1/cmdline").arg(first)).contains(QStringLiteral("fake sim")));
    EXPECT_TRUE(boxes.isEmpty());
}

// No script is written in this test, so both starts miss their program. The boxes are compared
// right after each call without waiting, which requires the failure to be reported before the call
// returns.
TEST_F(SimulatorStart, AMissingProgramGivesTheWarningWithTheCommandsQuotedBlanks)
{
    // The program folder and the program name both hold a blank: the warning names the command
    // as it was started, each blank in quotes.
    const auto quoted = [](QString path) { return path.replace(QLatin1Char(' '), QStringLiteral("\" \"")); };
    w->StartSimulator_off();
    // Both blanks in the path are replaced: "program dir" appears as program" "dir and "fake sim"
    // as fake" "sim, behind the window title and the bar that the dialog runner puts in.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Pelrin HMI|") +
                                 QString::fromUtf8("载入文件 %1 失败，请重新安装软件！").arg(quoted(program + "/offlineSimulation/fake sim"))});
    boxes.clear();
    g_bEnglish = 1;
    // Without an entry for the model there is no program name, so the path in the warning ends at
    // "/onlineSimulation/" and the sentence's full stop follows directly.
    w->m_modelParamMap.remove(QStringLiteral("TEST-MODEL"));
    w->StartSimulator_on();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Pelrin HMI|Failed to load the file") + quoted(program) +
                                 QString::fromUtf8("/onlineSimulation/. Please reinstall the software！")});
}

#ifdef TVN_BIN_DIR
TEST_F(SimulatorStart, TheRealOfflineSimulatorRunsInTheEditorsFolder)
{
    const QString bin = QStringLiteral(TVN_BIN_DIR);
    ASSERT_TRUE(QFile::copy(bin + "/offlineSimulation/Simulation_800x480", program + "/offlineSimulation/Simulation_800x480"));
    // The program finds its library in the program folder it lies in.
    ASSERT_TRUE(QFile::copy(bin + "/libSimulation.so", program + "/libSimulation.so"));
    QDir().mkpath(program + "/Firmware");
    QFile::copy(bin + "/Firmware/HZ.bin", program + "/Firmware/HZ.bin");
    // Only the offline name of the entry made in SetUp is replaced; it has to equal the file name
    // copied above.
    w->m_modelParamMap[QStringLiteral("TEST-MODEL")].offlineExe = QStringLiteral("Simulation_800x480");
    // The child inherits this environment, and SDL's dummy video driver lets it run on a machine
    // without a display.
    qputenv("SDL_VIDEODRIVER", "dummy");

    w->StartSimulator_off();
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_TRUE(w->m_pSimProcess);
    const qint64 pid = w->m_pSimProcess->processId();
    ASSERT_GT(pid, 0);
    // On Linux /proc/<pid>/cwd is a link to the process's working folder, so this reads the folder
    // the real program runs in without its help.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget(), program);
    // It keeps running: the editor does not wait for it.
    QThread::msleep(1500);
    EXPECT_EQ(w->m_pSimProcess->state(), QProcess::Running);
}

// Offline simulation from the command: the project compiles, the download images and archives
// are there with the archive's digest recorded, and the model's simulator runs on them in the
// editor's folder.
TEST(CompileThenSimulate, TheSimulatorRunsOnTheCompiledProject)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.path() + QStringLiteral("/program dir");
    ASSERT_TRUE(QDir().mkpath(program + "/offlineSimulation"));
    ASSERT_TRUE(QDir().mkpath(program + "/Firmware"));
    const QString bin = QStringLiteral(TVN_BIN_DIR);
    ASSERT_TRUE(QFile::copy(bin + "/offlineSimulation/Simulation_480x272", program + "/offlineSimulation/Simulation_480x272"));
    ASSERT_TRUE(QFile::copy(bin + "/libSimulation.so", program + "/libSimulation.so"));
    ASSERT_TRUE(QFile::copy(bin + "/Firmware/HZ.bin", program + "/Firmware/HZ.bin"));
    qputenv("SDL_VIDEODRIVER", "dummy");
    const QString oldDir = QDir::currentPath();
    {
        // The inner block ends the fixture, and the window with it, before the old folder is made
        // current again and before dir deletes the program folder.
        CompileFixture f(1, program);
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].offlineExe = QStringLiteral("Simulation_480x272");
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].HzFile = QStringLiteral("HZ.bin");
        f.window->m_pNewProjectInfo->projectName = QStringLiteral("demo.xdh");
        // Starts the compile and returns before the simulator is up, so waitForCompile has to come
        // before the files and the process are looked at.
        f.window->ExecuteOffLineMonitor();
        ASSERT_TRUE(f.waitForCompile());
        // The language is a global shared with other tests, so the success line is accepted in
        // either language.
        ASSERT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")) ||
                    f.outputLines().contains(QString::fromUtf8("编译成功...")))
            << f.outputLines().join(QLatin1Char('\n')).toStdString();

        for (const char *name : {"load.bin", "Usbload.bin", "load.tvn", "compile.bin", "upLoad.tvr", "HZ.bin", "prj.bin"})
            EXPECT_TRUE(QFile::exists(program + "/compile/" + QLatin1String(name))) << name;
        EXPECT_EQ(QFileInfo(program + "/compile/Usbload.bin").size(), 1704);
        // The recorded digest is the 16 raw bytes of an MD5, not its 32 hexadecimal digits, and it
        // has to match the archive as it lies on disk.
        EXPECT_EQ(f.window->load_archive, fileMd5(program + "/compile/load.tvn"));
        EXPECT_EQ(f.window->load_archive.size(), 16);

        ASSERT_TRUE(f.window->m_pSimProcess);
        // The process number and its /proc entry exist only once the program has started.
        ASSERT_TRUE(f.window->m_pSimProcess->waitForStarted(5000));
        const qint64 pid = f.window->m_pSimProcess->processId();
        EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget(), program);
        EXPECT_FALSE(QFile::exists(program + "/gEKip"));
        EXPECT_FALSE(f.window->m_bCompiling);
        // It reads the compiled project and keeps running.
        QThread::msleep(1500);
        EXPECT_EQ(f.window->m_pSimProcess->state(), QProcess::Running);
    }
    QDir::setCurrent(oldDir);
}
#endif

} // namespace
