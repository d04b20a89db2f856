// The transfer commands: download to a panel, firmware upgrade, firmware version query, the USB driver installers and the upload.
#include "mainwindow.h"

#include "compilethrd.h"
#include "currentversiondlg.h"
#include "downloaddlg.h"
#include "downloadinputs.h"
#include "downloadsteps.h"
#include "mainwindowbinding.h"
#include "projectsysdata.h"
#include "quploaddlgex.h"
#include "serialdriverinfo.h"
#include "sysparameter.h"
#include "systemdatacompiler.h"
#include "tvndrawscene.h"
#include "upgradedlg.h"
#include "usbinstalldlg.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QThread>

void MainWindow::StartDownload()
{
    QCoreApplication::processEvents();
    auto *dlg = new DownLoadDlg(this);
    runDialog(dlg);
    dlg->deleteLater();
}

void MainWindow::UpGrade()
{
    qDebug() << " UpGrade";
    auto *dlg = new UpGradeDlg(this);
    runDialog(dlg);
    dlg->deleteLater();
}

void MainWindow::VersionDlg()
{
    // A fresh dialog each time, gone when the command returns.
    CurrentVersionDlg dialog(this);
    runDialog(&dialog);
}

void MainWindow::setUsbDriver()
{
    // The dialog stays a child of the window after it closes.
    auto *dlg = new UsbInstallDlg(this);
    runDialog(dlg);
}

void MainWindow::OnCreatUploadDlg()
{
    qDebug() << " QUpLoadDlgEx";
    auto *dlg = new QUpLoadDlgEx(this);
    runDialog(dlg);
    dlg->deleteLater();
}

// What one download reads of the project, the compile and the download options.
DownloadInputs MainWindowBinding::downloadInputs()
{
    MainWindow *window = m_window;
    DownloadInputs in;
    const SysParameter *sys = window->m_pSysParameter;
    in.modelName = sys ? sys->model.modelName : QString();
    in.model = window->getModelInfo(in.modelName);
    in.catalogue = window->m_modelParamMap;
    for (TvnDrawScene *scene : window->m_sceneList) {
        DownloadInputs::Scene s;
        if (scene) {
            s.name = scene->m_sName;
            s.number = scene->m_sNumber;
            s.width = int(scene->m_pageRect.width());
            s.height = int(scene->m_pageRect.height());
        }
        in.scenes.append(s);
    }
    if (const CompileThrd *compile = window->m_pCompileThrd) {
        in.sheetPicLen = compile->tables.m_nSheetPicLen;
        in.itemPicLen = compile->tables.m_nScreenPicLen;
        in.itemPicMem = compile->tables.m_nScreenPicBytesOf;
        if (compile->systemData)
            in.clockToPanel = compile->systemData->sysPara().clock.downloadToHmi != 0;
        SystemDataCompiler *systemData = compile->systemData.get();
        in.refreshSystemParameters = [window, systemData] {
            // The compile that owns the compiler may be replaced meanwhile; only the one that
            // was there when the download started is used, and only while it still is.
            QMetaObject::invokeMethod(
                window,
                [window, systemData] {
                    if (window->m_pCompileThrd && window->m_pCompileThrd->systemData.get() == systemData
                        && systemData)
                        systemData->compileSystemParaOnly();
                },
                QThread::currentThread() == window->thread() ? Qt::DirectConnection
                                                             : Qt::BlockingQueuedConnection);
        };
    }
    if (sys) {
        in.startScreen = sys->startLogoEnabled;
        in.startPicture = sys->startLogoPicture;
        takeProjectLinks(in, sys->links);
    }
    for (const SerialMakerEntry &maker : window->m_serialDriverCatalog) {
        in.knownMakers.append(maker.Maker);
        for (const SerialDriverInfo &driver : maker.Drivers)
            in.knownDrivers.append(driver.DriverName);
    }
    if (const ProjectSysData *data = window->m_pProjectSysData) {
        in.hasDataLogs = !data->dataLogs.isEmpty();
        in.uploadPassword = data->bUploadPWD;
        in.highLevelPassword = data->bHighLevelPWD;
        in.needUpload = data->bNeedUpLoad;
        in.uploadPasswordText = data->sUploadPWD;
    }
    in.clearHisAlarm = window->m_nClearHisAlarm;
    in.clearHisData = window->m_nClearHisData;
    in.clearRecipe = window->m_nClearRecipe;
    in.downloadWord = window->m_nDownLoadWord;
    return in;
}
