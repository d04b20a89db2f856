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

TEST_F(HelpTest, StartsTheViewerOnTheLibrarysPage)
{
    const QString record = dir.filePath(QStringLiteral("args.txt"));
    const QString viewer = dir.filePath(QStringLiteral("viewer.sh"));
    QFile script(viewer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(record).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    QSettings().setValue(QStringLiteral("help/viewer"), viewer);

    // The project help command asks for topic 136 in the interface language. The help file is
    // not there: the editor says nothing and starts the viewer on it all the same, as the
    // library's command line asks.
    ASSERT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Panelcraft.chm"))));
    QString shown = QStringLiteral("no box");
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    window->LoadProjectHelp();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, QStringLiteral("no box"));
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(record) && t.elapsed() < 10000)
        QThread::msleep(20);
    QFile args(record);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()),
              dir.filePath(QStringLiteral("Panelcraft.chm")) + QStringLiteral("\ntopic136_1.htm\n"));
}

#else

TEST_F(HelpTest, LibraryWithoutTheExportDoesNothingVisible)
{
    EXPECT_EQ(help(136), QString());
}

#endif

} // namespace
