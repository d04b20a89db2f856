#ifndef DOWNLOADDLG_H
#define DOWNLOADDLG_H

#include <QDialog>
#include <QString>

#include <functional>

class ConnectTrd;
class downloadTrd;
class SerialDownLoadTrd;
class QCloseEvent;
namespace Ui {
class DownLoadDlg;
}

// The download dialog: a USB download through the download thread, a serial download through
// the serial download thread, or a copy of the compiled files into a folder for a USB stick, with the four download options, a log and progress.
class DownLoadDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DownLoadDlg(QWidget *parent = nullptr);
    ~DownLoadDlg() override;

    void resetLog();
    void fillComPorts();
    downloadTrd *usbThread() const { return m_pUsbTrd; }
    SerialDownLoadTrd *serialThread() const { return m_pSerialTrd; }
    ConnectTrd *discoveryThread() const { return m_pConnectTrd; }
    // Runs the message boxes and the folder chooser (tests answer them).
    std::function<int(QWidget *dialog)> runBox;
    std::function<QString(const QString &start)> chooseFolder;

public slots:
    void on_clear_recipe_CB_clicked(bool checked);
    void on_clear_hisData_CB_clicked(bool checked);
    void on_clear_hisAlarm_CB_clicked(bool checked);
    void on_radioUdisk_clicked();
    void on_isDownLoadWord_clicked(bool checked);
    void reject() override;
    void on_btn_destDir_clicked();
    void information(QString text, bool ok);
    void information(QString text);
    void openUpgradeWindow();
    void ErrInfo(QString projectModel, int code);
    void on_m_closebtn_clicked();
    void on_m_downloadbtn_clicked();
    void ShowIpEdit(int id);
    void SetProgress(int value);
    // Panel discovery: a report of a panel found on the network, which the dialog does not use,
    // and a scan of the /24 network of an address, which no command of the editor starts.
    void onConnect(const QString &address, const QString &text);
    void connecttoHost(const QString &ip);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int box(int icon, const QString &title, const QString &text, int buttons, QWidget *parent);
    bool downloadRunning() const;
    // The folder the compile writes into (empty: the current folder).
    QString workDir() const;
    // Stops the download at its next exchange; with reboot the thread then restarts the panel.
    void stopDownload(bool reboot);
    // Restarts the panel over USB: through the download thread's own stop while it runs, else
    // from here.
    void restartOverUsb();
    void copyToFolder();
    // Releases a download thread once it no longer runs, stopping it first unless the user did.
    template <class Thread> void releaseWhenStopped(Thread *thread);
    void stopDiscovery();

    Ui::DownLoadDlg *ui;
    downloadTrd *m_pUsbTrd = nullptr;
    SerialDownLoadTrd *m_pSerialTrd = nullptr;
    ConnectTrd *m_pConnectTrd = nullptr;
};

#endif // DOWNLOADDLG_H
