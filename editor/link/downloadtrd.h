#ifndef DOWNLOADTRD_H
#define DOWNLOADTRD_H

#include "downloadinputs.h"
#include "downloadsteps.h"
#include "modelparam.h"
#include "panelprotocol.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <array>
#include <atomic>
#include <functional>

// The handshake block over the given link: the password flag and the upload password.
PanelCmdBlock handshakeBlock(const DownloadInputs &in, DownloadSteps::Link link);

// Why an exchange with the panel failed, as far as the link can tell.
enum class LinkFault { None, Write, Silent, Refused };
// The closing line of a download that stops on a fault of its link (serialPort: the link is
// a COM port, else USB); also when no fault was seen, so that no download stops without one.
QString linkFaultText(LinkFault fault, bool serialPort);
// The closing line when the panel refuses or never acknowledges the start of a download.
QString downloadRefusedText();
// The panel refused or did not answer the end of a download or the restart after it.
QString downloadEndRefusedText();
// The name of the catalogue's panel model that reports a handshake code; with several, the
// last in name order; empty when none does.
QString modelNameOfCode(const QMap<QString, ModelParam> &catalogue, int code);

// The USB download: connects the panel through the library of its kind, checks its model and
// protocol version and sends the compiled files in the fixed order of the download's file
// steps, reporting through signals. Every object is also a USB link that the firmware upgrade
// uses without starting the thread.
class downloadTrd : public QThread, public DownloadSteps
{
    Q_OBJECT

public:
    static constexpr int kConnectPasses = 50;

    explicit downloadTrd(QObject *parent = nullptr);
    ~downloadTrd() override;

    void setUsbKind(int kind) { UsbKind = kind; }
    int usbKind() const { return UsbKind; }
    // Where the compiled files are read (empty: the current folder).
    void setWorkDir(const QString &dir) { m_workDir = dir; }
    // Where a run takes its inputs (default: the main window through the download host).
    void setInputSource(std::function<DownloadInputs()> source) { m_inputSource = std::move(source); }
    // The wait between two connect passes (tests shorten it).
    void setConnectPassDelayMs(int ms) { m_passDelayMs = ms; }
    // Asks a running download to stop at its next exchange; with reboot the thread then tells
    // the panel to restart over its own link.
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
    // The inputs of the run in progress (tests and the upgrade fill them directly).
    DownloadInputs &inputs() { return m_in; }

    // The link (one of three libraries by UsbKind).
    void CommonUsb_init();
    void CommonUsb_connect();
    int CommonUsb_isconnected();
    void CommonUsb_disconnect();
    int CommonUsb_readRaw(char *buf, int len);
    int CommonUsb_writeRaw(char *buf, int len);
    void CommonUsb_clear_outbuffer();
    int ConnecttoUsb();

    // The protocol's primitives.
    int check_ok();
    bool writeSegEnd();
    bool sendDownloadEnd();
    bool sendReboot();
    bool sendFile(const QString &path);
    int check_model();
    int check_version();
    int compareModel(int code, const QString &text);

    // The download's own step before the file steps: the panel clears what the options say.
    bool downloadInitControl();

signals:
    void information(QString text);
    void openUpgrade();
    void signalProgress(int value);
    void downloadErrInfo(QString modelName, int code);

protected:
    void run() override;

private:
    // Writes one 32-byte block; false when it was not written or a stop was asked for.
    bool writeBlock(PanelCmdBlock &block);
    void runDownload();

    // The file steps' link.
    bool linkBlock(PanelCmdBlock &block) override { return writeBlock(block); }
    bool linkAck() override { return check_ok() == 1; }
    bool linkData(const char *data, int len) override;
    bool linkFile(const QString &path) override { return sendFile(path); }
    bool linkPiece(const char *data, int len) override { return linkData(data, len); }
    bool linkSegEnd() override { return writeSegEnd(); }
    void linkSay(const QString &text) override { emit information(text); }
    void linkProgress(int value) override { emit signalProgress(value); }

    int UsbKind = 0;
    std::function<DownloadInputs()> m_inputSource;
    int m_passDelayMs = 100;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_rebootOnStop{false};
};

#endif // DOWNLOADTRD_H
