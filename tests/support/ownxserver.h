// The part of a test program that needs a real window system runs on an X server of its own:
// a new Xvfb on a display it picks itself (so tests running side by side never share one), a
// window manager when the test wants one and the machine has it, and this same program again
// on that display, told by an environment variable to register the tests that need it.
#ifndef OWNXSERVER_H
#define OWNXSERVER_H

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class OwnXServer
{
public:
    OwnXServer() = default;
    OwnXServer(const OwnXServer &) = delete;
    OwnXServer &operator=(const OwnXServer &) = delete;
    ~OwnXServer()
    {
        for (QProcess *p : {m_manager.get(), m_server.get()}) {
            if (p && p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(10000))
                    p->kill();
                p->waitForFinished(10000);
            }
        }
    }

    // Whether the programs a test on a real server needs are there.
    static bool available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    }

    // Starts the server with one screen of the size ("1600x1000") and, when asked for and
    // installed, the window manager, returning once the manager has taken the screen; the reason
    // when it could not.
    QString start(const QString &screen, bool windowManager);

    QString display() const { return m_display; }
    bool hasWindowManager() const { return m_manager != nullptr; }

    // The environment of a program on this server: the display, the X platform, and under the
    // sanitizers no leak report for the X client libraries' own allocations at exit.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
        if (!sanitizer.isEmpty())
            env.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + QStringLiteral(":detect_leaks=0"));
        return env;
    }

    // Runs this program again on the server with the flag set and the test filter; its output,
    // and whether it ended by itself with exit code 0 after running at least one test.
    bool runHere(const char *flag, const QString &filter, QByteArray *output, int timeoutMs = 600000) const
    {
        QProcess child;
        QProcessEnvironment env = environment();
        env.insert(QLatin1String(flag), QStringLiteral("1"));
        if (m_manager)
            env.insert(QLatin1String(kManagerVariable), QString::number(m_manager->processId()));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
        const bool finished = child.waitForFinished(timeoutMs);
        *output = child.readAll();
        if (!finished) {
            child.kill();
            child.waitForFinished(10000);
            return false;
        }
        return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
            && output->contains("[  PASSED  ]") && !output->contains("[  PASSED  ] 0 tests");
    }

    // In the copy that runHere started, the process of the server's window manager (a test
    // holds it up to play a manager that is slow to follow what the editor does); 0 when none.
    static qint64 windowManagerProcess() { return qEnvironmentVariableIntValue(kManagerVariable); }

    // One xdotool command on the display this program runs on (the copy that runHere started);
    // whether it succeeded.
    static bool xdotool(const QStringList &args)
    {
        return QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("xdotool")), args) == 0;
    }

private:
    static constexpr const char *kManagerVariable = "TVN_OWN_X_WINDOW_MANAGER";
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_manager;
    QString m_display;
};

// The outer test of a real-input test program: starts the server (with the window manager when
// asked) and runs the tests `filter` names in the copy of this program started there.
inline void runOnOwnXServer(const QString &screen, bool windowManager, const char *flag, const QString &filter)
{
    ASSERT_TRUE(OwnXServer::available()) << "the test needs Xvfb and xdotool";
    OwnXServer server;
    const QString failure = server.start(screen, windowManager);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    QByteArray output;
    EXPECT_TRUE(server.runHere(flag, filter, &output)) << output.constData();
}

// A test that needs the real window system exists only in the copy of its program that runs on
// the test's own X server (the environment variable `flag` set): a plain run, and the test list
// CTest reads, has none of them, rather than tests that could only skip there.
inline bool registerOnOwnXServer(const char *flag, const char *suite, const char *name, const char *file, int line,
                                 ::testing::Test *(*make)())
{
    if (qEnvironmentVariableIsEmpty(flag))
        return false;
    ::testing::RegisterTest(suite, name, nullptr, nullptr, file, line, make);
    return true;
}

#define OWN_X_SERVER_TEST(flag, fixture, name)                                                                  \
    class fixture##_##name : public fixture                                                                     \
    {                                                                                                           \
    public:                                                                                                     \
        void TestBody() override;                                                                               \
    };                                                                                                          \
    [[maybe_unused]] const bool fixture##_##name##OnX = registerOnOwnXServer(                                   \
        flag, #fixture, #name, __FILE__, __LINE__, []() -> ::testing::Test * { return new fixture##_##name; }); \
    void fixture##_##name::TestBody()

#endif
