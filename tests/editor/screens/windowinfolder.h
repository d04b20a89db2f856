#ifndef WINDOWINFOLDER_H
#define WINDOWINFOLDER_H

#include "language.h"
#include "mainwindow.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A main window working in a folder of its own, in the Chinese interface; what the window reads
// at its start is put into the folder first by prepareFolder.
class WindowInFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        g_bEnglish = 0;
        prepareFolder();
        window = std::make_unique<MainWindow>();
        w = window.get();
    }
    void TearDown() override
    {
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(oldDir);
    }
    virtual void prepareFolder() {}

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
    MainWindow *w = nullptr;
};

#endif
