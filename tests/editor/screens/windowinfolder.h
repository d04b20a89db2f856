#ifndef WINDOWINFOLDER_H
#define WINDOWINFOLDER_H

#include "language.h"
#include "mainwindow.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "sysparameter.h"

#include <QDir>
#include <QFile>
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
#ifdef TVN_BIN_DIR
    // The shipped model catalogue, for a project on a real panel model.
    static void copyModelCatalogue()
    {
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        for (const char *name : {"EAmodel.dat", "EAmodelInfo.dat"})
            QFile::copy(bin + QLatin1Char('/') + QLatin1String(name), QLatin1String(name));
    }
#endif
    // An open project with no screens on the catalogue's EK070A panel.
    void openEmptyProject()
    {
        w->resetProject();
        w->m_pSysParameter->model.modelName = QStringLiteral("EK070A");
        w->m_pNewProjectInfo->projectFolder = QStringLiteral("D:\\p\\");
        w->m_pNewProjectInfo->projectName = QStringLiteral("a.xdh");
        w->m_bNoProject = false;
        w->m_bProjectOpen = true;
        w->arrangeMenus();
    }

    // The same with a data log of one channel, which the history families need.
    void openProjectWithDataLog()
    {
        openEmptyProject();
        DataLogGroup log;
        log.sHisdatalogName = QStringLiteral("Log");
        HisdatalogData channel;
        channel.sAddrName = QStringLiteral("T1");
        log.channels = {channel};
        w->m_pProjectSysData->dataLogs = {log};
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
    MainWindow *w = nullptr;
};

#endif
