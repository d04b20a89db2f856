#ifndef DOWNLOADTRD_H
#define DOWNLOADTRD_H

#include "downloadinputs.h"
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

// One PLC driver file per connection with a device protocol, in connection order: the model's
// driver folder, maker and driver and the model's suffix for the first or a further connection;
// empty where the maker or driver is not a plain name the driver catalogue knows.
QStringList driverPathList(const DownloadInputs &in);
// The handshake block: the download password of the project when it has one.
PanelCmdBlock handshakeBlock(const DownloadInputs &in);
// The packed project as the panel keeps it: its length big-endian, then the file, zero-padded
// to padTo bytes.
QByteArray uploadImage(const QByteArray &file, int padTo);

// Why an exchange with the panel failed, as far as the link can tell.
enum class LinkFault { None, Write, Silent, Refused };
// The closing line of a download that stops on a fault of its link (serialPort: the link is
// a COM port, else USB); also when no fault was seen, so that no download stops without one.
QString linkFaultText(LinkFault fault, bool serialPort);
// The closing line when the panel refuses or never acknowledges the start of a download.
QString downloadRefusedText();
// The name of the catalogue's panel model that reports a handshake code; with several, the
// last in name order; empty when none does.
QString modelNameOfCode(const QMap<QString, ModelParam> &catalogue, int code);

// The USB download: connects the panel through the library of its kind, checks its model and
// protocol version and sends the compiled files in a fixed order, reporting through signals.
// Every object is also a USB link that the firmware upgrade uses without starting the thread.
class downloadTrd : public QThread
{
    Q_OBJECT

public:
    static constexpr int kConnectPasses = 50;
    // The whole connect gives up after this long, whatever the library's own connect costs.
    static constexpr int kConnectLimitMs = 15000;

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

    // The steps of a download, in the order run() calls them.
    bool downloadInitControl();
    bool downloadSysPara();
    bool downloadControlPara();
    bool downloadControlParaInOne();
    bool downloadLogoPixel();
    bool downloadSheetPara();
    bool downloadMarcoVar();
    bool downloadMarcoRun();
    bool downloadAlarmPara();
    bool downloadAlarmMuti();
    bool downloadSimMessage();
    bool downloadCollect();
    bool downloadRecipe();
    bool downloadAddrPara();
    bool downloadPicLenPara();
    bool downloadCurve();
    bool downloadUpLoadFile();
    bool downloadUpLoadFileInPackets();
    bool downloadControlPixel();
    bool downloadControlPixelByScreen();
    bool downloadSheetPixel();
    bool downloadSheetPixelByScreen();
    bool downloadPlcDrivers();
    bool downloadFontLibrary();
    bool downloadSystemTime();
    QStringList getDriverPathList() const;
    // Before the panel is told to clear anything: every file each compile writes is there
    // and the control parameters fit the model.
    bool checkCompiledFiles();

    // The path of a compiled file given relative ("compile/SysPara.dat").
    QString filePath(const QString &relative) const;
    // The clock block for a moment (byte 18 the year - 2000 .. byte 24 the day of the week).
    static PanelCmdBlock clockBlock(const QDateTime &when);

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
    bool writeBlockAcked(PanelCmdBlock &block);
    // Block, acknowledgement, data and segment end: one piece of a file.
    bool sendPiece(PanelCmdBlock &block, const char *data, int len);
    bool plainFileStep(quint8 code, const char *chinese, const char *english, const char *file,
                       bool required = true);
    bool presenceTestedStep(quint8 code, const char *chinese, const char *english, const char *missingChinese,
                            const char *missingEnglish, const char *file);
    // Sends data in segments, each announced by block (its sequence at seqAt, and the
    // segment's length big-endian at lengthAt when lengthAt is not negative).
    bool sendSegments(quint8 code, const QByteArray &data, int seqAt, int lengthAt, int totalLengthAt = -1);
    bool readWhole(const char *file, QByteArray &content) const;
    void say(const char *chinese, const char *english);
    void sayMissing(const char *file);
    void sayControlParaLimit();
    void sayScreenLimit(int screens);
    void sayText(const QString &text) { emit information(text); }
    // A line that explains why the download stops: the run adds no closing line of its own.
    void refuse(const QString &text);
    // After a step that failed: the reason, unless the step gave one or the user stopped.
    void explainStop();
    void runDownload();
    // The file steps from the system parameters to the clock; false at the first that fails.
    bool runSteps();

    int UsbKind = 0;
    DownloadInputs m_in;
    QString m_workDir;
    std::function<DownloadInputs()> m_inputSource;
    int m_passDelayMs = 100;
    // The background file while the per-screen form cuts it.
    QByteArray m_sheetContent;
    LinkFault m_fault = LinkFault::None;
    bool m_explained = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_rebootOnStop{false};
};

#endif // DOWNLOADTRD_H
