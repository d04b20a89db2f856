/*
 * Asks for a password: OK copies the line edit's text into m_sPassword and accepts, while the
 * other button rejects and leaves m_sPassword as it was.
 */
#include "passworddlg.h"
#include "ui_passworddlg.h"

#include <QIcon>

PasswordDlg::PasswordDlg(QWidget *parent) : QDialog(parent), ui(new Ui::PasswordDlg)
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral("Tessmar.ico")));
    setWindowTitle(tr("请输入密码"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

PasswordDlg::~PasswordDlg()
{
    delete ui;
}

void PasswordDlg::on_pushButton_2_clicked()
{
    reject();
}

void PasswordDlg::on_pushButton_clicked()
{
    m_sPassword = ui->lineEdit->text();
    accept();
}
