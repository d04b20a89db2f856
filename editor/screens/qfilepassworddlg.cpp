/*
 * The caller supplies the expected password, or its digest, and the dialog is accepted only when
 * the entry matches it. A wrong entry brings a message and leaves the dialog open, while Cancel
 * rejects it.
 */
#include "qfilepassworddlg.h"
#include "ui_qfilepassworddlg.h"

#include <QMessageBox>
#include <QPushButton>

#include "dialoghost.h"
#include "language.h"
#include "projectsysdata.h"

QFilePassWordDlg::QFilePassWordDlg(const QString &password, QWidget *parent, bool digest)
    : QDialog(parent), ui(new Ui_QFilePassWordDlg), m_password(password), m_bDigest(digest)
{
    ui->setupUi(this);
    setFixedSize(size());
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(224, 237, 254, 255)));
    setPalette(palette);
    setWindowTitle(pickText("密码", "Pass word"));
    ui->labelfileprotection->setText(pickText("该文件有密码保护", "This file has password protection"));
    ui->label_2->setText(pickText("请输入密码：", "Please enter a password:"));
    ui->OKBtn->setText(pickText("确定", "Ok"));
    ui->CancelBtn->setText(pickText("取消", "Cancel"));
    // Makes the Enter key in the password field act as OK.
    ui->OKBtn->setDefault(true);
    ui->FilePassWordEntry->setFocus();
}

QFilePassWordDlg::~QFilePassWordDlg()
{
    delete ui;
}

// Gives the text just as typed, also in digest mode, so a caller can read the plain password after
// acceptance.
QString QFilePassWordDlg::entered() const
{
    return ui->FilePassWordEntry->text();
}

void QFilePassWordDlg::on_OKBtn_clicked()
{
    const QString entry = ui->FilePassWordEntry->text();
    // With m_bDigest set, m_password holds a digest and FileProtectSetting does the matching;
    // otherwise the texts must be equal, including upper and lower case.
    if (m_bDigest ? FileProtectSetting::digestMatches(m_password, entry) : entry == m_password) {
        accept();
        return;
    }
    // Built with no standard button, so the one added below with its own label is the only one.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                    pickText("请输入正确的文件密码！", "Please enter the correct file password!"), QMessageBox::NoButton,
                    this);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    // Unlike in the copy dialogs, the message is shown without a host too.
    if (g_dialogHost)
        g_dialogHost->runDialog(&box);
    else
        box.exec();
}

void QFilePassWordDlg::on_CancelBtn_clicked()
{
    reject();
}
