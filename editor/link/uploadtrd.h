#ifndef UPLOADTRD_H
#define UPLOADTRD_H

#include "panelprotocol.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>

class QProcess;
class downloadTrd;

// Brings the project a panel keeps for upload back over USB and saves it unchanged as a
// ".tvr" file, with the upload password exchange; also exports logged data held in SQLite
// files as CSV. The password is asked for by a signal and taken from the upload dialog
// (g_pUpLoadDlg) once the dialog has set its state.
class UploadTrd : public QThread
{
    Q_OBJECT

public:
    static constexpr quint32 kMaxProject = 0x700000;
    static constexpr char CONFIGURE_FINISH[] = "CONFIGUREFINISH01234";

    explicit UploadTrd(QObject *parent = nullptr);
    ~UploadTrd() override;

    void setUsbKind(int kind) { m_nUsbKind = kind; }
    int usbKind() const { return m_nUsbKind; }
    void setUploadParam(int, const QString &, int mode, const QString &savePath, const QString &);
    bool isReceiving() const { return m_bReceiving.load(); }
    // The wait between two connect passes (tests shorten it).
    void setConnectPassDelayMs(int ms);
    // Asks a running upload to stop at its next exchange.
    // The stop flag is cleared as the thread is started, not in run(): a stop asked for once
    // the thread counts as running, before run() has begun, belongs to this run.
    void start(Priority priority = InheritPriority)
    {
        m_stop = false;
        QThread::start(priority);
    }
    void requestStop() { m_stop = true; }
    // The process whose standard output showBatMsg shows; the upload itself starts none.
    QProcess *process() const { return m_pProcess; }

    static bool writeFile(const char *data, int length, const QString &path, bool truncate);
    // One CSV file per data-log group in folder from "sd.dat" and "dataCollectSave.db" of
    // sourceDir (the current folder when empty); the two files are deleted after a whole export.
    static bool exportHisDataToCsv(const QString &folder, const QString &sourceDir = QString());

    // File helpers of the upload's folder work (no thread object needed).
    // One line "hh:mm:ss.zzz:message" appended to "log.txt" in the current folder; nothing when
    // the file cannot be opened.
    static void writeLog(const QString &message);
    // Copies the folder from, its sub-folders and files, into to (made when missing), replacing
    // files already there when overwrite; false at the first folder or file not copied.
    static bool copyDirectory(const QString &from, const QString &to, bool overwrite);
    // Copies one file; to takes "/" for every "\". True when both name the same file.
    static bool copyFile(const QString &from, QString &to, bool overwrite);
    // The system's Windows folder (WINDIR; empty where the system has none), and the current
    // folder with a closing "/".
    static QString getWindowsPath();
    static QString getCurrentPath();

public slots:
    // Every non-empty line the process has written (up to a zero byte) as a message.
    void showBatMsg();

signals:
    void information(QString text, bool ok = true);
    void SignalPassword(QString text);
    void sendData(int percent);
    void exited();

protected:
    void run() override;

private:
    int check_ok();
    int sendAck();
    int sendReboot();
    int writeBlock(PanelCmdBlock &block);
    int upload();
    int uploadHisData();
    int checkPasswordNeeded();
    int sendPassword();
    void uploadProject();
    void say(const char *chinese, const char *english, bool ok);

    downloadTrd *m_link;
    int m_nUsbKind = 1;
    int m_nMode = 0;
    QProcess *m_pProcess;
    std::atomic<bool> m_bReceiving{false};
    QString m_sSavePath;
    std::atomic<bool> m_stop{false};
};

#endif // UPLOADTRD_H
