// The main window's help command against a help library in the test program's own folder.
#include "language.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class HelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        QCoreApplication::setOrganizationName(QStringLiteral("HelpTest"));
        g_bEnglish = 1;
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(oldDir);
    }
    // Runs the help command and returns the text of any box it showed.
    QString help(int topic)
    {
        QString shown;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        window->loadHelp(topic);
        QCoreApplication::processEvents();
        return shown;
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
};

#ifdef FAKE_HELP_EXPORT

// The help command asks the library for topic 136 in the interface language and starts the
// viewer on the page it names when the help file is there; otherwise it says, in the interface
// language, that the file is missing or that the viewer could not be started, and starts nothing.
TEST_F(HelpTest, StartsTheViewerOnTheLibrarysPageOrSaysWhyNot)
{
    const QString record = dir.filePath(QStringLiteral("args.txt"));
    const QString viewer = dir.filePath(QStringLiteral("viewer.sh"));
    QFile script(viewer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each run appends its arguments and an end mark in one write.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" end >> '%1'\n").arg(record).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QString helpFile = dir.filePath(QStringLiteral("Panelcraft.chm"));
    const QString noViewer = dir.filePath(QStringLiteral("no/such/viewer"));

    struct Case {
        int english;
        bool file;
        bool viewerThere;
        QString box; // "" when the viewer starts
    };
    const Case cases[] = {
        {0, false, true, QStringLiteral("帮助文件不存在：") + helpFile},
        {1, false, true, QStringLiteral("The help file is missing: ") + helpFile},
        {0, true, false, QStringLiteral("无法启动帮助查看程序：") + noViewer},
        {1, true, false, QStringLiteral("The help viewer could not be started: ") + noViewer},
        {1, true, true, QString()},
        {0, true, true, QString()},
    };
    int runs = 0;
    QString expectedRuns;
    auto recorded = [&record] {
        QFile args(record);
        return args.open(QIODevice::ReadOnly) ? QString::fromUtf8(args.readAll()) : QString();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        g_bEnglish = c.english;
        if (c.file) {
            QFile chm(helpFile);
            ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
        } else {
            QFile::remove(helpFile);
        }
        QSettings().setValue(QStringLiteral("help/viewer"), c.viewerThere ? viewer : noViewer);
        QString shown = QStringLiteral("no box");
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        window->LoadProjectHelp();
        QCoreApplication::processEvents();
        EXPECT_EQ(shown.toStdString(), (c.box.isEmpty() ? QStringLiteral("no box") : c.box).toStdString());
        if (!c.box.isEmpty())
            continue;
        // The viewer's run is awaited before the next case, so that the runs stand in order.
        ++runs;
        expectedRuns += helpFile + QStringLiteral("\ntopic136_%1.htm\nend\n").arg(c.english);
        QElapsedTimer t;
        t.start();
        while (recorded().count(QStringLiteral("end\n")) < runs && t.elapsed() < 10000)
            QThread::msleep(20);
    }
    // Only the runs with the file there reached the viewer, each on the library's page.
    EXPECT_EQ(recorded().toStdString(), expectedRuns.toStdString());
    QSettings().remove(QStringLiteral("help/viewer"));
}

#else

TEST_F(HelpTest, LibraryWithoutTheExportDoesNothingVisible)
{
    EXPECT_EQ(help(136), QString());
}

#endif

} // namespace
