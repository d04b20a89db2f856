#ifndef SERIALDOWNLOADTRD_H
#define SERIALDOWNLOADTRD_H

#include "downloadtrd.h"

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
// connection, checks the panel's model and sends the compiled files in a fixed order over the
// panel command protocol, reporting through signals. The firmware upgrade uses its primitives
// on the GUI thread without starting the thread. The port lives on the thread that opened it
// and is closed at the end of every run, so a retry opens the port chosen then.
class SerialDownLoadTrd : public QThread
{
    Q_OBJECT

public:
    static constexpr int kReadAttempts = 101;
    static constexpr int kModelAttempts = 101;
    // A port where nothing answers this many handshakes in a row has no panel on it.
    static constexpr int kSilentAttempts = 3;
    // The model check gives up after this long, however slowly a station answers.
    static constexpr int kModelCheckLimitMs = 15000;
    static constexpr int kPieceSize = 4096;
    static constexpr int kPageFiller = 8192;
    static constexpr int kControlParaLimit = 0x200000;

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
    QStringList getDriverPathList() const;

    int check_model();

    // The steps, in the order run() calls them.
    int writeSysPara();
    int writeControlPara();
    int writeControlParaWhole();
    int writeLogoPixel();
    int writeSheetPara();
    int writeMarcoVar();
    int writeMarcoRun();
    int writeAlarmPara();
    int writeAlarmMuti();
    int writeSimMessage();
    int writeCollect();
    int writeRecipe();
    int writeAddrPara();
    int writePicLen();
    int writeCurve();
    int writeConfFile();
    int writeConfFileWhole();
    int writeControlInfo();
    int writeControlInfoWhole();
    int writeSheetPixel();
    int writeSheetPixelByPage();
    int writePlcDriver();
    int writeHZ();
    int writeFirmware();

    QString filePath(const QString &relative) const;

signals:
    void information(QString text);
    void serial(QString text, int value);
    void signalProgress(int value);

protected:
    void run() override;

private:
    int writeBlock(PanelCmdBlock &block);
    int writeBlockAcked(PanelCmdBlock &block);
    // Block with acknowledgement, the file whole with its acknowledgement, segment end.
    int wholeFileStep(quint8 code, const char *chinese, const char *english, const char *file, int sceneByte = -1);
    int presenceTestedStep(quint8 code, const char *chinese, const char *english, const char *missingChinese,
                           const char *missingEnglish, const char *file);
    // Segments of 0x40000 bytes, each announced by a block carrying its number (bytes 18, 19)
    // and, when withLength, its length big-endian in bytes 20..23.
    int sendSegments(quint8 code, const QByteArray &data, bool withLength, bool segEndEach);
    bool readWhole(const char *file, QByteArray &content) const;
    qint64 fileSize(const char *file) const;
    void say(const char *chinese, const char *english);
    // A message that explains why the download stops: the sequence adds no fault text then.
    void refuse(const QString &text);
    // After a model check that found no panel of the project's model: what answered.
    void sayWhatAnswered(int code, bool silent);
    void runDownload();
    int runSteps();

    std::unique_ptr<QSerialPort> myCom;
    bool m_bPortOpen = false;
    int m_nMode = 1;
    bool m_bForSimulator = false;
    int m_nComNo = 1;
    QString m_sDestDir;
    bool m_bFlag = false;
    QString m_sModelName;
    DownloadInputs m_in;
    QString m_workDir;
    std::function<DownloadInputs()> m_inputSource;
    int m_attemptMs = 20;
    int m_blockPauseMs = 1000;
    // Why the last exchange failed (for the download's closing text).
    LinkFault m_fault = LinkFault::None;
    bool m_refused = false;
    // Whether the last handshake got any answer at all.
    bool m_handshakeAnswered = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_rebootOnStop{false};
};

#endif // SERIALDOWNLOADTRD_H
