// The compile marker between editors sharing a program folder: a marker is a warning only while
// the editor that made it runs. Another editor is this program started again, which makes the
// marker with the real code and waits until it is killed.
#include "compilemarker.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

const char kHolderVariable[] = "TVN_COMPILE_MARKER_HOLDER";

// In the copy of this program started as the other editor: make the marker, say so, and wait
// to be killed, before any test runs.
[[maybe_unused]] const bool kHolder = [] {
    const QByteArray path = qgetenv(kHolderVariable);
    if (path.isEmpty())
        return false;
    CompileMarker::create(QString::fromLocal8Bit(path));
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}();

class OtherEditor
{
public:
    explicit OtherEditor(const QString &marker)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kHolderVariable), marker);
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(), {});
    }
    ~OtherEditor() { crash(); }
    bool holds()
    {
        while (!m_output.contains("held\n") && m_process.waitForReadyRead(60000))
            m_output += m_process.readAllStandardOutput();
        return m_output.contains("held\n");
    }
    // Ends it as a crash would: no chance to clean up.
    void crash()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(60000);
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

TEST(CompileMarker, WarnsOnlyWhileTheEditorThatMadeItRuns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("gEKip"));

    EXPECT_FALSE(CompileMarker::isHeld(marker)) << "no marker";

    CompileMarker::create(marker);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(QFile(marker).size(), 0) << "the marker stays an empty file";
    EXPECT_TRUE(CompileMarker::isHeld(marker)) << "this editor's own compile";
    CompileMarker::remove(marker);
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_FALSE(CompileMarker::isHeld(marker));

    {
        OtherEditor other(marker);
        ASSERT_TRUE(other.holds());
        EXPECT_TRUE(CompileMarker::isHeld(marker)) << "another editor's compile, still running";
        EXPECT_TRUE(QFile::exists(marker));
        other.crash();
        EXPECT_TRUE(QFile::exists(marker)) << "a killed editor cleans nothing up";
        EXPECT_FALSE(CompileMarker::isHeld(marker)) << "the marker of a killed editor blocks nothing";
        EXPECT_FALSE(QFile::exists(marker)) << "and goes on the way";
    }

    // An empty marker that no running editor holds, as a crash before this run leaves it.
    {
        QFile left(marker);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(CompileMarker::isHeld(marker));
    EXPECT_FALSE(QFile::exists(marker));

    // Removed by a part that does not hold it (the download dialog, the compile thread), the
    // marker no longer counts as this editor's.
    CompileMarker::create(marker);
    ASSERT_TRUE(QFile::remove(marker));
    EXPECT_FALSE(CompileMarker::isHeld(marker));
    CompileMarker::create(marker);
    EXPECT_TRUE(CompileMarker::isHeld(marker));
    CompileMarker::remove(marker);
}

} // namespace
