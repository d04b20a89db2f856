#include "usbinstalldlg.h"
#include "ui_usbinstalldlg.h"

#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

UsbInstallDlg::UsbInstallDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui::UsbInstallDlg), m_programDir(QCoreApplication::applicationDirPath())
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("驱动安装"));
}

UsbInstallDlg::~UsbInstallDlg()
{
    delete ui;
}

void UsbInstallDlg::on_Usb_Install_clicked()
{
    startInstaller(QStringLiteral("PelrinHMIusb.exe"));
}

void UsbInstallDlg::on_PLC_Install_clicked()
{
    startInstaller(QStringLiteral("PLC_USB.EXE"));
}

void UsbInstallDlg::startInstaller(const QString &program)
{
    // By absolute path: a program of that name elsewhere on the search path is never started.
    const QString path = QDir(m_programDir).absoluteFilePath(program);
    const QStringList arguments = {QStringLiteral("0"), QString::number(g_bEnglish ? 1 : 0)};
    if (QProcess::startDetached(path, arguments))
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                    g_bEnglish ? QStringLiteral("Update usb driver %1 failed,please Update operation again").arg(program)
                               : QStringLiteral("更新usb驱动 %1 失败，请重新更新操作！").arg(program),
                    QMessageBox::NoButton, this);
    box.addButton(pickText("确定", "Ensure"), QMessageBox::AcceptRole);
    runBox ? runBox(&box) : box.exec();
}
