// The transfer commands: download to a panel, firmware upgrade, firmware version query, the USB driver installers and the upload.
#include "mainwindow.h"

#include "compilethrd.h"
#include "currentversiondlg.h"
#include "downloaddlg.h"
#include "quploaddlgex.h"
#include "upgradedlg.h"
#include "usbinstalldlg.h"

#include <QCoreApplication>

void MainWindow::USB_DownLoad()
{
    if (needs_compile) {
        if (compile_thread && compile_thread->isRunning())
            return;
        load_archive.clear();
        compile_thread->setMode(CompileThrd::ModeDownload);
        if (!StartCompileThread())
            compile_thread->setMode(CompileThrd::ModeCompile);
        return;
    }
    StartDownload();
}

void MainWindow::StartDownload()
{
    QCoreApplication::processEvents();
    auto *dlg = new DownLoadDlg(this);
    runDialog(dlg);
    dlg->deleteLater();
}

void MainWindow::UpGrade()
{
    auto *dlg = new UpGradeDlg(this);
    runDialog(dlg);
    dlg->deleteLater();
}

void MainWindow::VersionDlg()
{
    auto *dlg = new CurrentVersionDlg(this);
    runDialog(dlg);
    dlg->deleteLater();
}

void MainWindow::setUsbDriver()
{
    // The dialog stays a child of the window after it closes.
    auto *dlg = new UsbInstallDlg(this);
    runDialog(dlg);
}

void MainWindow::OnCreatUploadDlg()
{
    auto *dlg = new QUpLoadDlgEx(this);
    runDialog(dlg);
    dlg->deleteLater();
}
