#ifndef SERIALDOWNLOADTRD_H
#define SERIALDOWNLOADTRD_H

#include "downloadsteps.h"
#include "downloadtrd.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class QSerialPort;

// The device of a COM number: COMn is /dev/ttyS(n-1) unless TOLVANE_COMn names another path.
QString serialPortPath(int comNo);

// The serial download: opens a COM port with the settings of the project's first PLC
// connection, checks the panel's model and sends the compiled files in the fixed order of the
// download's file steps over the panel command protocol, reporting through signals. The
// firmware upgrade uses its primitives on the GUI thread without starting the thread. The port
// lives on the thread that opened it and is closed at the end of every run, so a retry opens
// the port chosen then.
class SerialDownLoadTrd : public QThread, public DownloadSteps
{
    Q_OBJECT

public:
    static constexpr int kReadAttempts = 101;
    static constexpr int kModelAttempts = 101;
    static constexpr int kPieceSize = 4096;
    // The port's read time-out: how long one read attempt waits for a first byte.
    static constexpr int kReadTimeoutMs = 2000;
    // How often a waiting read looks for a stop request.
    static constexpr int kStopSliceMs = 50;

    explicit SerialDownLoadTrd(QObject *parent = nullptr);
    ~SerialDownLoadTrd() override;

    // index 0 is COM1.
    void setComPort(int index) { m_nComNo = index + 1; }
    int comNo() const { return m_nComNo; }
    void setDownloadMode(int mode, const QString &destDir, bool forSimulator, bool flag);
    void setWorkDir(const QString &dir) { m_workDir = dir; }
    void setInputSource(std::function<DownloadInputs()> source) { m_inputSource = std::move(source); }
    DownloadInputs &inputs() { return m_in; }
    // How long one read attempt waits for a first byte, and the pause before the
    // acknowledgement of a buffer sent in pieces (tests shorten both).
    void setReadAttemptMs(int ms) { m_attemptMs = ms; }
    void setBlockPauseMs(int ms) { m_blockPauseMs = ms; }
    // Asks a running download to stop at its next exchange; with reboot the thread then tells
    // the panel to restart over its own port.
    // The stop flags are cleared as the thread is started, not in run(): a stop asked for once
    // the thread counts as running, before run() has begun, belongs to this run.
    void start(Priority priority = InheritPriority)
    {
        m_stop = false;
        m_rebootOnStop = false;
        QThread::start(priority);
    }
    void requestStop(bool reboot);
    bool stopRequested() const { return m_stop.load(); }

    // The link.
    void Serial_init();
    bool isPortOpen() const;
    void closePort();
    int writeRaw(const char *data, int len);
    int readRaw(unsigned char *buf, int len);
    int check_ok();
    int writeFile(const QString &path);
    int writeBlocks(const char *data, int len);
    int writeSegEnd();
    int sendInitControl();
    int sendDownloadEnd();
    int sendReboot();
    static unsigned int byteSum(int len, const unsigned char *data) { return ::byteSum(len, data); }

    int check_model();

    // The firmware image of the model (not a step of the download).
    int writeFirmware();

signals:
    void information(QString text);
    void serial(QString text, int value);
    void signalProgress(int value);

protected:
    void run() override;

private:
    int writeBlock(PanelCmdBlock &block);
    void runDownload();

    // The file steps' link.
    bool linkBlock(PanelCmdBlock &block) override { return writeBlock(block) == 1; }
    bool linkAck() override { return check_ok() == 1; }
    bool linkData(const char *data, int len) override { return !m_stop && writeRaw(data, len) == 1; }
    bool linkFile(const QString &path) override { return writeFile(path) == 1; }
    bool linkPiece(const char *data, int len) override { return writeBlocks(data, len) == 1; }
    bool linkSegEnd() override { return writeSegEnd() == 1; }
    void linkSay(const QString &text) override { emit information(text); }
    void linkProgress(int value) override { emit signalProgress(value); }

    std::unique_ptr<QSerialPort> myCom;
    bool m_bPortOpen = false;
    int m_nMode = 1;
    bool m_bForSimulator = false;
    int m_nComNo = 1;
    QString m_sDestDir;
    bool m_bFlag = false;
    QString m_sModelName;
    std::function<DownloadInputs()> m_inputSource;
    int m_attemptMs = kReadTimeoutMs;
    int m_blockPauseMs = 1000;
    // Whether the last handshake got any answer at all.
    bool m_handshakeAnswered = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_rebootOnStop{false};
};

#endif // SERIALDOWNLOADTRD_H
