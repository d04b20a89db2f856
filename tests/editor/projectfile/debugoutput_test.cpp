// The editor itself, started on a project as a user starts it from a terminal: what reaches the
// terminal. The program's diagnostic lines are kept from it; the environment can still ask for
// them, which also shows that the open this test waits for really ran.
#include <gtest/gtest.h>

#include "projectfixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

namespace {

struct EditorRun {
    QByteArray err;
    bool opened = false;
};

// Starts the editor on `project` and ends it once the open has put the project on the recent
// list (a lasting state, written by the open itself), then gives what it wrote to stderr.
EditorRun runEditorOn(const QString &project, const QString &configHome, const QString &loggingRules)
{
    QFile::remove(configHome + QStringLiteral("/Pelrin HMI/recent pro files.conf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!loggingRules.isEmpty())
        env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);

    QProcess editor;
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(TVN_BIN_DIR "/TolvaneStudio"), {project});
    EditorRun run;
    if (!editor.waitForStarted(30000))
        return run;
    const QString recent = configHome + QStringLiteral("/Pelrin HMI/recent pro files.conf");
    const QByteArray name = QFileInfo(project).fileName().toUtf8();
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired() && editor.state() == QProcess::Running) {
        QFile file(recent);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(name)) {
            run.opened = true;
            break;
        }
        editor.waitForFinished(50);
    }
    // The open writes its last lines right after the list; a moment more lets them through
    // before the program is ended (a short wait only lets more lines arrive, never fewer).
    editor.waitForFinished(500);
    editor.kill();
    editor.waitForFinished(30000);
    run.err = editor.readAllStandardError();
    return run;
}

TEST(EditorTerminal, OpeningAProjectWritesNoDiagnosticLinesUnlessTheEnvironmentAsksForThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Fixture f;
    f.sys.model.modelName = QStringLiteral("EK070A");
    f.scenes = {makeScene(0, QString::fromUtf8("画面1"))};
    const QString project = dir.filePath(QStringLiteral("terminal.xdh"));
    ASSERT_TRUE(writeFile(project, f.bytes()));
    const QString config = dir.filePath(QStringLiteral("config"));

    const EditorRun asked = runEditorOn(project, config, QStringLiteral("default.debug=true"));
    ASSERT_TRUE(asked.opened) << asked.err.constData();
    EXPECT_TRUE(asked.err.contains("VERSION 114")) << asked.err.constData();
    EXPECT_TRUE(asked.err.contains("project Version")) << asked.err.constData();

    const EditorRun plain = runEditorOn(project, config, QString());
    ASSERT_TRUE(plain.opened) << plain.err.constData();
    for (const char *line : {"VERSION", "project Version", "---------model---------", "open:start", "open:end"})
        EXPECT_FALSE(plain.err.contains(line)) << line << "\n" << plain.err.constData();
}

}  // namespace
