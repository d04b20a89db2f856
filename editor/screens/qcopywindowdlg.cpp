/*
 * OK goes through two tests, an empty name here and a taken one in CopyDialogBody; failing either
 * keeps the dialog open for another try.
 */
#include "qcopywindowdlg.h"
#include "ui_qcopywindowdlg.h"

#include <QMessageBox>

#include "copydialogbody.h"
#include "dialoghost.h"

QCopyWindowDlg::QCopyWindowDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui_QCopyWindowDlg)
{
    ui->setupUi(this);
    CopyDialogBody::prepare(this, ui->lineEdit);
}

QCopyWindowDlg::~QCopyWindowDlg()
{
    delete ui;
}

void QCopyWindowDlg::on_pushButton_cancle_clicked()
{
    reject();
}

void QCopyWindowDlg::on_pushButton_ok_clicked()
{
    if (ui->lineEdit->text().isEmpty()) {
        QMessageBox box(this);
        box.setText(QCoreApplication::translate("QCopyWindowDlg", "画面名字不可以为空，请输入一个名字"));
        if (g_dialogHost)
            g_dialogHost->runDialog(&box);
        // Set after the message has been run, so that typing goes straight back into the name
        // field.
        ui->lineEdit->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    CopyDialogBody::acceptFreeName(this, ui->lineEdit);
}

// The field belongs to the form, so the pointer is good only while the dialog lives.
QLineEdit *QCopyWindowDlg::nameEdit() const
{
    return ui->lineEdit;
}
