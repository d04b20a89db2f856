#include "downloaddlg.h"

#include "connecttrd.h"
#include "ui_downloaddlg.h"

#include "compilefilenames.h"
#include "compilemarker.h"
#include "compilestate.h"
#include "dialoghost.h"
#include "downloadhost.h"
#include "downloadtrd.h"
#include "filemd5.h"
#include "serialdownloadtrd.h"
#include "language.h"
#include "projectrecords.h"
#include "sysparameter.h"
#include "upgradedlg.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidgetItem>

namespace {

void removeMarker(bool withDebugLine)
{
    if (withDebugLine)
        qDebug() << "remove gEKip";
    CompileMarker::remove();
}

void setOption(void (DownloadHost::*set)(int), bool checked)
{
    if (g_downloadHost)
        (g_downloadHost->*set)(checked ? 1 : 0);
}

// The parent of the message boxes that stand for the whole program.
QWidget *mainWidget()
{
    return g_dialogHost ? g_dialogHost->mainWidget() : nullptr;
}

QString projectModelName()
{
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    return sys ? sys->model.modelName : QString();
}

} // namespace

DownLoadDlg::DownLoadDlg(QWidget *parent) : QDialog(parent), ui(new Ui::DownLoadDlg)
{
    ui->setupUi(this);
    setWindowTitle(pickText("下载", "DownLoad"));
    setFixedSize(size());
    fillComPorts();
    ui->buttonGroup->addButton(ui->radioPort);
    ui->m_progress->setRange(0, 100);
    ui->m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->m_table->verticalHeader()->hide();
    ui->m_table->horizontalHeader()->hide();
    ui->buttonGroup->setId(ui->radioUSB, 0);
    ui->buttonGroup->setId(ui->radioUdisk, 2);
    ui->buttonGroup->setId(ui->radioPort, 3);
    connect(ui->buttonGroup, &QButtonGroup::idClicked, this, &DownLoadDlg::ShowIpEdit);

    ui->radioUSB->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(ui->Iplabel), static_cast<QWidget *>(ui->Port_Com),
                       static_cast<QWidget *>(ui->port_label), static_cast<QWidget *>(ui->m_stopbtn),
                       static_cast<QWidget *>(ui->m_downloadbtn_2), static_cast<QWidget *>(ui->label),
                       static_cast<QWidget *>(ui->label_2), static_cast<QWidget *>(ui->label_3),
                       static_cast<QWidget *>(ui->lineEdit), static_cast<QWidget *>(ui->lineEdit_2)})
        w->hide();

    m_pUsbTrd = new downloadTrd;
    m_pUsbTrd->setWorkDir(workDir());
    connect(m_pUsbTrd, &downloadTrd::information, this, qOverload<QString>(&DownLoadDlg::information));
    connect(m_pUsbTrd, &downloadTrd::signalProgress, this, &DownLoadDlg::SetProgress);
    connect(m_pUsbTrd, &downloadTrd::openUpgrade, this, &DownLoadDlg::openUpgradeWindow);
    connect(m_pUsbTrd, &downloadTrd::downloadErrInfo, this, &DownLoadDlg::ErrInfo);
    m_pSerialTrd = new SerialDownLoadTrd;
    m_pSerialTrd->setWorkDir(workDir());
    connect(m_pSerialTrd, &SerialDownLoadTrd::information, this, qOverload<QString>(&DownLoadDlg::information));
    connect(m_pSerialTrd, &SerialDownLoadTrd::signalProgress, this, &DownLoadDlg::SetProgress);

    ui->radioUSB->setChecked(true);
    ShowIpEdit(0);
    for (QCheckBox *box : {ui->isDownLoadWord, ui->clear_hisAlarm_CB, ui->clear_hisData_CB, ui->clear_recipe_CB})
        box->setChecked(true);
    if (g_downloadHost) {
        g_downloadHost->setDownloadWord(1);
        g_downloadHost->setClearHisAlarm(1);
        g_downloadHost->setClearHisData(1);
        g_downloadHost->setClearRecipe(1);
    }
    ui->radioPort->show();
    ui->port_label->show();
    ui->Port_Com->show();
    ui->listWidget_2->show();
    m_pConnectTrd = new ConnectTrd;
    connect(m_pConnectTrd, &ConnectTrd::ConnectTo, this, &DownLoadDlg::onConnect);
}

DownLoadDlg::~DownLoadDlg()
{
    stopDiscovery();
    delete m_pConnectTrd;
    delete ui;
    // A download still running ends at its next exchange and is released once it has. One the
    // user already stopped keeps the restart asked for then: the window releases the dialog as
    // soon as it has closed, often before the thread reaches that exchange.
    releaseWhenStopped(m_pUsbTrd);
    releaseWhenStopped(m_pSerialTrd);
}

template <class Thread> void DownLoadDlg::releaseWhenStopped(Thread *thread)
{
    if (!thread->isRunning()) {
        thread->deleteLater();
        return;
    }
    if (!thread->stopRequested())
        thread->requestStop(false);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

void DownLoadDlg::fillComPorts()
{
    ui->Port_Com->clear();
    for (int i = 0; i < 20; ++i)
        ui->Port_Com->addItem(QStringLiteral("COM%1").arg(i + 1), i);
}

int DownLoadDlg::box(int icon, const QString &title, const QString &text, int buttons, QWidget *parent)
{
    QMessageBox b(QMessageBox::Icon(icon), title, text, QMessageBox::StandardButtons(buttons), parent);
    return runBox ? runBox(&b) : b.exec();
}

QString DownLoadDlg::workDir() const
{
    return g_downloadHost ? g_downloadHost->compileWorkDir() : QString();
}

bool DownLoadDlg::downloadRunning() const
{
    return m_pUsbTrd->isRunning() || m_pSerialTrd->isRunning();
}

void DownLoadDlg::stopDownload(bool reboot)
{
    // A thread already asked to stop keeps the restart asked for then.
    if (m_pUsbTrd->isRunning() && !m_pUsbTrd->stopRequested())
        m_pUsbTrd->requestStop(reboot);
    // The serial thread restarts the panel over its own port: the port belongs to it.
    if (m_pSerialTrd->isRunning() && !m_pSerialTrd->stopRequested())
        m_pSerialTrd->requestStop(reboot);
}

void DownLoadDlg::restartOverUsb()
{
    // A USB download that ended meanwhile no longer uses its link: the restart goes from here.
    // One still running restarts the panel itself once stopped.
    if (m_pUsbTrd->isRunning())
        m_pUsbTrd->requestStop(true);
    else
        m_pUsbTrd->sendReboot();
}

void DownLoadDlg::on_clear_recipe_CB_clicked(bool checked)
{
    setOption(&DownloadHost::setClearRecipe, checked);
}

void DownLoadDlg::on_clear_hisData_CB_clicked(bool checked)
{
    setOption(&DownloadHost::setClearHisData, checked);
}

void DownLoadDlg::on_clear_hisAlarm_CB_clicked(bool checked)
{
    setOption(&DownloadHost::setClearHisAlarm, checked);
}

void DownLoadDlg::on_isDownLoadWord_clicked(bool checked)
{
    setOption(&DownloadHost::setDownloadWord, checked);
}

void DownLoadDlg::on_radioUdisk_clicked()
{
    const QString model = projectModelName();
    if (!g_projectRecords || g_projectRecords->getModelInfo(model).USB != 0)
        return;
    ui->edit_path->setEnabled(false);
    ui->btn_destDir->setEnabled(false);
    box(QMessageBox::Information, pickText("下载失败", "Download failed"),
        pickText("该系列不支持U盘下载，请确认型号！", "The series does not support U disk download, please confirm the model!"),
        QMessageBox::Ok, nullptr);
    ui->radioUdisk->setEnabled(false);
}

void DownLoadDlg::ShowIpEdit(int id)
{
    if (id == 0) {
        for (QWidget *w : {static_cast<QWidget *>(ui->Iplabel), static_cast<QWidget *>(ui->edit_path),
                           static_cast<QWidget *>(ui->btn_destDir), static_cast<QWidget *>(ui->port_label),
                           static_cast<QWidget *>(ui->Port_Com)})
            w->hide();
    } else if (id == 2) {
        ui->Iplabel->hide();
        ui->edit_path->show();
        ui->btn_destDir->show();
        ui->port_label->hide();
        ui->Port_Com->hide();
    } else if (id == 3) {
        ui->port_label->show();
        ui->Port_Com->show();
    }
}

void DownLoadDlg::SetProgress(int value)
{
    ui->m_progress->setValue(value);
}

void DownLoadDlg::information(QString text)
{
    information(text, true);
}

void DownLoadDlg::information(QString text, bool ok)
{
    const int row = ui->m_table->rowCount();
    ui->m_table->setRowCount(row + 1);
    ui->m_table->setRowHeight(row, 20);
    auto *item = new QTableWidgetItem(text);
    ui->m_table->setItem(row, 0, item);
    // A line longer than the log is as wide widens its column, so that the table scrolls
    // sideways instead of cutting the line off.
    const int needed = ui->m_table->fontMetrics().horizontalAdvance(text)
                       + 2 * ui->m_table->fontMetrics().averageCharWidth();
    if (needed > ui->m_table->columnWidth(0))
        ui->m_table->setColumnWidth(0, needed);
    ui->m_table->setAutoScroll(true);
    ui->m_table->setCurrentCell(row, 0);
    if (!ok) {
        item->setBackground(QBrush(QColor(255, 0, 0)));
        item->setSelected(false);
    }
}

void DownLoadDlg::resetLog()
{
    ui->m_table->clear();
    ui->m_table->setRowCount(0);
    ui->m_table->setColumnCount(1);
    ui->m_table->setColumnWidth(0, ui->m_table->width());
    information(pickText("下载组态工程", "DownLoad Project"), true);
    ui->m_progress->setValue(0);
}

void DownLoadDlg::on_m_downloadbtn_clicked()
{
    const QString title = pickText("提示", "prompt");
    const QString archive = CompileFileNames::inWorkDir(workDir(), CompileFileNames::LOADTVN_FILE);
    if (!g_compileState || !compiledFileMd5(g_compileState->loadArchive(), archive)) {
        if (g_compileState)
            g_compileState->setNeedsCompile(true);
        box(QMessageBox::Information, title, pickText("校验错误，请重新编译下载", "Check error, please recompile and download"),
            QMessageBox::Ok, this);
        return;
    }
    // A download of the chosen kind that runs starts nothing, and a compile under way is pointed
    // out; the other kind's download may run beside it.
    const bool usb = ui->radioUSB->isChecked();
    const bool serial = !usb && ui->radioPort->isChecked();
    if ((usb && m_pUsbTrd->isRunning()) || (serial && m_pSerialTrd->isRunning())) {
        if (CompileMarker::isHeld())
            box(QMessageBox::Information, title,
                pickText("有其他组态正在编译中，继续可能会造成文件冲突",
                         "There are other configurations are being compiled, continue to be possible to cause the "
                         "file conflict, whether to continue?"),
                QMessageBox::Cancel, this);
        return;
    }
    // The running download reads the system-data files: they are rebuilt only while none runs.
    if ((usb || serial) && !downloadRunning() && g_downloadHost)
        g_downloadHost->compileSystemData();
    if (usb) {
        resetLog();
        m_pUsbTrd->start(QThread::InheritPriority);
    } else if (serial) {
        resetLog();
        m_pSerialTrd->setComPort(ui->Port_Com->currentIndex());
        m_pSerialTrd->setDownloadMode(0, QString(), false, false);
        m_pSerialTrd->start(QThread::InheritPriority);
    } else if (ui->radioUdisk->isChecked()) {
        copyToFolder();
    }
}

void DownLoadDlg::copyToFolder()
{
    const QString failTitle = pickText("下载失败", "Download Failed");
    const QString failText = pickText("文件下载失败，请重新下载", "File download failed, please download again");
    const QString source = QDir(CompileFileNames::inWorkDir(workDir(), CompileFileNames::COMPILE_DIR)).absolutePath();
    const QString dest = ui->edit_path->text();
    if (dest.isEmpty()) {
        QMessageBox b(QMessageBox::Information, QStringLiteral("Pelrin HMI"),
                      pickText("路径有误，请输入正确的路径", "The file path is incorrect, please enter the correct path"),
                      QMessageBox::Ok | QMessageBox::No, mainWidget());
        b.button(QMessageBox::Ok)->setText(pickText("是", "Yes"));
        b.button(QMessageBox::No)->setText(pickText("否", "NO"));
        runBox ? runBox(&b) : b.exec();
        return;
    }
    if (!QDir(source).exists())
        return;
    // The files go in the order in which the file system lists them.
    const QFileInfoList files =
        QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    const QDir destDir(dest);
    const QString target = destDir.absoluteFilePath(QStringLiteral("compile"));
    // The compile folder itself as the target would delete the files before copying them.
    if (destDir.exists() && QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        box(QMessageBox::Critical, failTitle, failText, QMessageBox::Ok, nullptr);
        return;
    }
    if (destDir.exists()) {
        if (!QFileInfo::exists(target)) {
            destDir.mkdir(QStringLiteral("compile"));
        } else {
            // The target's compile folder holds the last copy: its files give way to this one,
            // its folders stay.
            const QFileInfoList old = QDir(target).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
            for (const QFileInfo &f : old)
                QFile::remove(f.absoluteFilePath());
        }
    }
    if (files.isEmpty()) {
        box(QMessageBox::Critical, failTitle, failText, QMessageBox::Ok, nullptr);
        return;
    }
    for (const QFileInfo &f : files) {
        if (!QFile::copy(f.absoluteFilePath(), target + QLatin1Char('/') + f.fileName())) {
            box(QMessageBox::Critical, failTitle, failText, QMessageBox::Ok, nullptr);
            return;
        }
    }
    box(QMessageBox::Information, pickText("下载成功", "Download Successfully"),
        pickText("文件下载成功", "File download successful"), QMessageBox::Ok, nullptr);
}

void DownLoadDlg::on_btn_destDir_clicked()
{
    const QString start = ui->edit_path->text();
    const QString chosen = chooseFolder ? chooseFolder(start)
                                        : QFileDialog::getExistingDirectory(this, QStringLiteral("选择要存储的位置"), start,
                                                                            QFileDialog::ShowDirsOnly
                                                                                | QFileDialog::DontResolveSymlinks);
    if (!chosen.isEmpty())
        ui->edit_path->setText(chosen);
}

void DownLoadDlg::openUpgradeWindow()
{
    auto *dlg = new UpGradeDlg(this);
    if (runBox)
        runBox(dlg);
    else
        dlg->exec();
    dlg->deleteLater();
}

void DownLoadDlg::ErrInfo(QString projectModel, int code)
{
    const QMap<QString, ModelParam> *catalogue = g_projectRecords ? g_projectRecords->modelCatalogue() : nullptr;
    const QString panelModel = catalogue ? modelNameOfCode(*catalogue, code) : QString();
    const int projectCode = g_projectRecords ? g_projectRecords->getModelInfo(projectModel).Device : 0;
    const QString title = pickText("下载出错", "Download error");
    const QString shortText = pickText("组态型号和触摸屏型号不一致，请确认型号，重新下载！",
                                       "Configuration model and touch screen model are inconsistent, please confirm "
                                       "the model and download again!");
    const QString longText = g_bEnglish ? QStringLiteral("Current configuration model:") + projectModel
                                              + QStringLiteral(" ,HMI model:") + panelModel + QStringLiteral(". \n")
                                              + shortText
                                        : QStringLiteral("当前组态型号为：") + projectModel + QStringLiteral("，触摸屏型号为：")
                                              + panelModel + QStringLiteral("。\n") + shortText;
    removeMarker(false);
    // The report comes queued: one that arrives once the download has ended, or after it was
    // stopped (the thread retries the handshake once), only gives back the marker.
    if (!m_pUsbTrd->isRunning() || m_pUsbTrd->stopRequested())
        return;
    box(QMessageBox::Critical, title, code != projectCode ? longText : shortText, QMessageBox::Ok, mainWidget());
    // The panel answers the second handshake long before the user has read the report, so the
    // download has usually ended by now.
    restartOverUsb();
    QDialog::reject();
}

void DownLoadDlg::onConnect(const QString &, const QString &)
{
}

// Ends the discovery thread's event loop and waits for it: its sockets are closed in their
// own thread. A forced termination could leave it holding a lock of the network layer.
void DownLoadDlg::stopDiscovery()
{
    if (m_pConnectTrd && m_pConnectTrd->isRunning()) {
        m_pConnectTrd->quit();
        m_pConnectTrd->wait();
    }
}

void DownLoadDlg::connecttoHost(const QString &ip)
{
    stopDiscovery();
    if (m_pConnectTrd->isRunning())
        return;
    qDebug() << "start connect thread";
    m_pConnectTrd->setIp(ip);
    m_pConnectTrd->start();
}

void DownLoadDlg::reject()
{
    stopDiscovery();
    removeMarker(true);
    if (downloadRunning()) {
        if (box(QMessageBox::Information, QStringLiteral("Pelrin HMI"),
                pickText("下载中，是否强制结束？", "DownLoading,is it mandatory to end?"),
                QMessageBox::Ok | QMessageBox::No, mainWidget())
            != QMessageBox::Ok)
            return;
        stopDownload(false);
    }
    QDialog::reject();
}

void DownLoadDlg::on_m_closebtn_clicked()
{
    close();
}

void DownLoadDlg::closeEvent(QCloseEvent *event)
{
    removeMarker(true);
    if (downloadRunning()) {
        if (box(QMessageBox::Information, QStringLiteral("Pelrin HMI"),
                pickText("下载中，是否强制结束？", "DownLoading,is it mandatory to end?"),
                QMessageBox::Ok | QMessageBox::No, mainWidget())
            != QMessageBox::Ok) {
            event->ignore();
            return;
        }
        // The download may have ended while the question was up; the panel is restarted all
        // the same, over the port when a serial download runs, else over USB.
        if (m_pSerialTrd->isRunning())
            m_pSerialTrd->requestStop(true);
        else
            restartOverUsb();
        stopDownload(false);
    }
    event->accept();
}
