/*
 * The form is set up first, then given the shared background and name rule. OK turns away an empty
 * name here and leaves the test for a taken one to CopyDialogBody, which accepts the dialog.
 */
#include "qcopyscreendlg.h"
#include "ui_qcopyscreendlg.h"

#include <QMessageBox>

#include "copydialogbody.h"
#include "dialoghost.h"
#include "language.h"

QCopyScreenDlg::QCopyScreenDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui_QCopyScreenDlg)
{
    ui->setupUi(this);
    CopyDialogBody::prepare(this, ui->lineEdit);
    setFixedSize(size());
}

QCopyScreenDlg::~QCopyScreenDlg()
{
    delete ui;
}

void QCopyScreenDlg::on_pushButton_cancle_clicked()
{
    reject();
}

void QCopyScreenDlg::on_pushButton_ok_clicked()
{
    // The validator allows zero characters, so emptiness has to be caught before the name check.
    if (ui->lineEdit->text().isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Pelrin HMI"),
                        pickText("画面名字不可以为空，请输入一个名字", "Screen name can not empty,please input a name"),
                        QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(pickText("确定", "OK"));
        // Without a dialog host no message appears, but the copy dialog still stays open.
        if (g_dialogHost)
            g_dialogHost->runDialog(&box);
        return;
    }
    CopyDialogBody::acceptFreeName(this, ui->lineEdit);
}

QLineEdit *QCopyScreenDlg::nameEdit() const
{
    return ui->lineEdit;
}
