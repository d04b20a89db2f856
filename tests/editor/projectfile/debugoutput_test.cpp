// The editor itself, started on a project as a user starts it from a terminal: what reaches the
// terminal. The program's diagnostic lines are kept from it; the environment can still ask for
// them, which also shows that the open this test waits for really ran.
#include <gtest/gtest.h>

#include "projectfixture.h"

#include <QDeadlineTimer>
#include <QDir>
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

// A program folder of the test's own: the editor works in the folder it was started from (its
// "resource" and "compile" folders are made there), so it runs as a copy beside links to
// everything else the build put into the program folder, which stays as the build left it.
QString programFolderIn(const QString &root)
{
    const QDir bin(QStringLiteral(TVN_BIN_DIR));
    const QString folder = root + QStringLiteral("/program");
    if (!QDir().mkpath(folder))
        return QString();
    for (const QString &entry : bin.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = folder + QLatin1Char('/') + entry;
        const bool made = entry == QLatin1String("TolvaneStudio") ? QFile::copy(bin.filePath(entry), target)
                                                                  : QFile::link(bin.filePath(entry), target);
        if (!made)
            return QString();
    }
    return folder;
}

// Starts the editor on `project` and ends it once the open has put the project on the recent
// list (a lasting state, written by the open itself), then gives what it wrote to stderr.
EditorRun runEditorOn(const QString &program, const QString &project, const QString &configHome,
                      const QString &loggingRules)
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
    editor.start(program + QStringLiteral("/TolvaneStudio"), {project});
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
    const QString program = programFolderIn(dir.path());
    ASSERT_FALSE(program.isEmpty());

    const EditorRun asked = runEditorOn(program, project, config, QStringLiteral("default.debug=true"));
    ASSERT_TRUE(asked.opened) << asked.err.constData();
    EXPECT_TRUE(asked.err.contains("VERSION 114")) << asked.err.constData();
    EXPECT_TRUE(asked.err.contains("project Version")) << asked.err.constData();

    const EditorRun plain = runEditorOn(program, project, config, QString());
    ASSERT_TRUE(plain.opened) << plain.err.constData();
    for (const char *line : {"VERSION", "project Version", "---------model---------", "open:start", "open:end"})
        EXPECT_FALSE(plain.err.contains(line)) << line << "\n" << plain.err.constData();
    // What the runs worked on stayed in the test's own program folder.
    EXPECT_TRUE(QDir(program).exists(QStringLiteral("resource")));
}

}  // namespace
