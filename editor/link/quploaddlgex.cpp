#include "quploaddlgex.h"
#include "ui_quploaddlgex.h"

#include "language.h"
#include "passworddlg.h"
#include "uploadtrd.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

QUpLoadDlgEx *g_pUpLoadDlg = nullptr;

QUpLoadDlgEx::QUpLoadDlgEx(QWidget *parent) : QDialog(parent), ui(new Ui::QUpLoadDlgEx)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(g_bEnglish ? QStringLiteral("Upload data") : QStringLiteral("上载数据"));
    g_pUpLoadDlg = this;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QUpLoadDlgEx::TimeOut);
    m_pTimer->start(200);
    m_pUploadTrd = new UploadTrd;
    connect(m_pUploadTrd, &UploadTrd::exited, this, &QUpLoadDlgEx::on_close);
    connect(m_pUploadTrd, &UploadTrd::sendData, this, &QUpLoadDlgEx::receiveData);
    connect(m_pUploadTrd, &UploadTrd::information, this, qOverload<QString, bool>(&QUpLoadDlgEx::information),
            Qt::BlockingQueuedConnection);
    connect(ui->btn_close, &QPushButton::clicked, this, &QUpLoadDlgEx::on_close);
    connect(m_pUploadTrd, &UploadTrd::SignalPassword, this, &QUpLoadDlgEx::slotPassword);
    ui->radioButton->setChecked(true);
    ui->modelSelection_comboBox->addItems({QStringLiteral("EK"), QStringLiteral("QRA"), QStringLiteral("ULK")});
    m_sModel = ui->modelSelection_comboBox->currentText();
    // The path comes from the browse button only.
    ui->edit_path->setReadOnly(true);
}

QUpLoadDlgEx::~QUpLoadDlgEx()
{
    stopUpload();
    delete m_pUploadTrd;
    delete ui;
}

void QUpLoadDlgEx::stopUpload()
{
    // The thread stops at its next exchange; its texts wait for this thread, so they are
    // served while it ends.
    if (!m_pUploadTrd->isRunning())
        return;
    m_pUploadTrd->requestStop();
    m_nPasswordState.store(-1, std::memory_order_release);
    while (!m_pUploadTrd->wait(20))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QUpLoadDlgEx::on_btn_close_clicked()
{
    reject();
}

void QUpLoadDlgEx::updateUsbKind()
{
    const QStringList kinds = {QStringLiteral("EK"), QStringLiteral("QRA"), QStringLiteral("ULK")};
    const int kind = int(kinds.indexOf(m_sModel));
    if (kind >= 0)
        m_nUsbKind = kind;
}

void QUpLoadDlgEx::on_btn_start_clicked()
{
    updateUsbKind();
    m_pUploadTrd->setUsbKind(m_nUsbKind);
    ui->label_msg->clear();
    QString path = ui->edit_path->text();
    if (path.isEmpty()) {
        information(pickText("路径有误，请输入正确的路径", "The path has error, please enter the correct path!"), false);
        return;
    }
    if (!path.endsWith(QLatin1String(".tvr"), Qt::CaseInsensitive))
        path += QStringLiteral(".tvr");
    if (m_pUploadTrd->isRunning())
        return;
    m_pUploadTrd->setUploadParam(1, QString(), 0, path, ui->edit_path->text());
    m_pUploadTrd->start(QThread::InheritPriority);
}

void QUpLoadDlgEx::on_btn_find_clicked()
{
    const QString chosen = chooseFile ? chooseFile()
                                      : QFileDialog::getSaveFileName(this, QString(), QDir::currentPath(), QStringLiteral(".tvr"));
    ui->edit_path->setText(chosen);
}

void QUpLoadDlgEx::on_modelSelection_comboBox_currentTextChanged(const QString &text)
{
    m_sModel = text;
}

void QUpLoadDlgEx::on_radioButton_clicked()
{
}

void QUpLoadDlgEx::on_close()
{
    stopUpload();
    reject();
}

void QUpLoadDlgEx::TimeOut()
{
    if (!(m_pUploadTrd->isReceiving() && ui->progressBar->value() <= 90))
        ui->progressBar->setValue(0);
}

void QUpLoadDlgEx::slotPassword(QString text)
{
    m_nPasswordState.store(0, std::memory_order_release);
    PasswordDlg dlg(this);
    dlg.setPassword(text);
    const int answer = runDialog ? runDialog(&dlg) : dlg.exec();
    m_sPassword = dlg.m_sPassword;
    m_nPasswordState.store(answer == QDialog::Accepted ? 1 : -1, std::memory_order_release);
}

void QUpLoadDlgEx::receiveData(int value)
{
    if (m_pUploadTrd->isRunning())
        ui->progressBar->setValue(value);
}

void QUpLoadDlgEx::information(QString text)
{
    information(text, true);
}

void QUpLoadDlgEx::information(QString text, bool ok)
{
    ui->label_msg->setText(text);
    ui->modelSelection_comboBox->setEnabled(!ok);
    QPalette p = ui->label_msg->palette();
    p.setColor(QPalette::WindowText, ok ? Qt::black : Qt::red);
    ui->label_msg->setPalette(p);
}

void QUpLoadDlgEx::closeEvent(QCloseEvent *event)
{
    if (m_pUploadTrd->isRunning()) {
        QMessageBox box(QMessageBox::Information, QString(),
                        pickText("上载中，是否强制终止？", "Uploading, whether force terminate?"), QMessageBox::NoButton, this);
        box.addButton(pickText("是", "Ok"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(pickText("否", "No"), QMessageBox::NoRole);
        runDialog ? runDialog(&box) : box.exec();
        if (box.clickedButton() == no) {
            event->ignore();
            return;
        }
        stopUpload();
    }
    event->accept();
}
