#ifndef USBINSTALLDLG_H
#define USBINSTALLDLG_H

#include <QDialog>
#include <QString>

#include <functional>

namespace Ui {
class UsbInstallDlg;
}

// Starts the installer of the panels' USB driver or of a PLC's USB driver, detached; the
// editor learns only whether the program could be started.
class UsbInstallDlg : public QDialog
{
    Q_OBJECT

public:
    explicit UsbInstallDlg(QWidget *parent = nullptr);
    ~UsbInstallDlg() override;

    // The folder the installers are started from (the program's own folder).
    void setProgramDir(const QString &dir) { m_programDir = dir; }
    // Runs the message box (tests answer it).
    std::function<int(QWidget *dialog)> runBox;

public slots:
    void on_Usb_Install_clicked();
    void on_PLC_Install_clicked();

private:
    void startInstaller(const QString &program);

    Ui::UsbInstallDlg *ui;
    QString m_programDir;
};

#endif // USBINSTALLDLG_H
