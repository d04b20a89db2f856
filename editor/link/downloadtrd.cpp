#include "downloadtrd.h"

#include "downloadhost.h"
#include "language.h"
#include "usblink.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextCodec>

quint32 byteSum(int len, const unsigned char *bytes)
{
    quint32 sum = 0;
    for (int i = 0; i < len; ++i)
        sum += bytes[i];
    return sum;
}

downloadTrd::downloadTrd(QObject *parent) : QThread(parent), DownloadSteps(Link::Usb)
{
    // A download archive of an earlier version of the editor would be taken for this one's.
    const QString stale = QStringLiteral("compile/EK.tvz");
    if (QFile::exists(stale))
        QFile::remove(stale);
    // The compiled files are read from the folder that setWorkDir names, never through the
    // process's current folder: the editor's other threads resolve their own paths against it.
}

downloadTrd::~downloadTrd()
{
    CommonUsb_disconnect();
}

void downloadTrd::requestStop(bool reboot)
{
    m_rebootOnStop = reboot;
    m_stop = true;
}

QString linkFaultText(LinkFault fault, bool serialPort)
{
    switch (fault) {
    case LinkFault::Write:
        return serialPort
                   ? pickText("串口写入失败，下载中止",
                              "Writing to the serial port failed, the download stops")
                   : pickText("USB写入失败，下载中止", "Writing to the USB link failed, the download stops");
    case LinkFault::Refused:
        return pickText("触摸屏拒绝了数据，下载中止", "The panel refused the data, the download stops");
    case LinkFault::Silent:
        return pickText("触摸屏没有应答，下载中止", "The panel did not answer, the download stops");
    case LinkFault::None:
        break;
    }
    return pickText("下载中止", "The download stops");
}

QString downloadRefusedText()
{
    return pickText("触摸屏没有接受下载", "The panel did not accept the download");
}

QString downloadEndRefusedText()
{
    return pickText("触摸屏没有确认下载结束", "The panel did not confirm the end of the download");
}

QString modelNameOfCode(const QMap<QString, ModelParam> &catalogue, int code)
{
    QString name;
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it)
        if (it.value().Device == code)
            name = it.key();
    return name;
}

// --- the link -------------------------------------------------------------------------

void downloadTrd::CommonUsb_init()
{
    if (const UsbLibrary *lib = usbLibrary(UsbKind))
        lib->init();
}

void downloadTrd::CommonUsb_connect()
{
    qDebug() << "downloadTrd::CommonUsb_connect" << UsbKind;
    if (const UsbLibrary *lib = usbLibrary(UsbKind))
        lib->connect();
}

int downloadTrd::CommonUsb_isconnected()
{
    const UsbLibrary *lib = usbLibrary(UsbKind);
    const int r = lib ? lib->isconnected() : 0;
    qDebug() << "downloadTrd::CommonUsb_isconnected" << r << UsbKind;
    return r;
}

void downloadTrd::CommonUsb_disconnect()
{
    if (const UsbLibrary *lib = usbLibrary(UsbKind))
        lib->disconnect();
}

int downloadTrd::CommonUsb_readRaw(char *buf, int len)
{
    const UsbLibrary *lib = usbLibrary(UsbKind);
    return lib ? lib->readRaw(buf, len) : 0;
}

int downloadTrd::CommonUsb_writeRaw(char *buf, int len)
{
    const UsbLibrary *lib = usbLibrary(UsbKind);
    return lib ? lib->writeRaw(buf, len) : 0;
}

void downloadTrd::CommonUsb_clear_outbuffer()
{
    if (const UsbLibrary *lib = usbLibrary(UsbKind))
        lib->clear_outbuffer();
}

int downloadTrd::ConnecttoUsb()
{
    int answer = 0;
    for (int pass = 1; pass <= kConnectPasses; ++pass) {
        answer = CommonUsb_isconnected();
        if (answer != 0)
            continue;
        // A download the user stops is not held by the passes left.
        if (m_stop)
            break;
        CommonUsb_clear_outbuffer();
        CommonUsb_disconnect();
        CommonUsb_init();
        CommonUsb_connect();
        CommonUsb_clear_outbuffer();
        QThread::msleep(ulong(m_passDelayMs));
    }
    qDebug() << "downloadTrd::ConnecttoUsb" << answer;
    return answer;
}

// --- the primitives -------------------------------------------------------------------

bool downloadTrd::writeBlock(PanelCmdBlock &block)
{
    if (m_stop)
        return false;
    return CommonUsb_writeRaw(block.data(), PanelProtocol::kBlockSize) == 1;
}

int downloadTrd::check_ok()
{
    if (UsbKind == 0)
        return 1;
    PanelAck ack;
    if (CommonUsb_readRaw(ack.data(), PanelProtocol::kAckSize) <= 0)
        return -1;
    return ack.accepted() ? 1 : 0;
}

bool downloadTrd::writeSegEnd()
{
    PanelCmdBlock block(PanelCmd::SegEndCMD);
    return writeBlockAcked(block);
}

bool downloadTrd::sendDownloadEnd()
{
    PanelCmdBlock block(PanelCmd::DownloadEndCMD);
    return writeBlockAcked(block);
}

bool downloadTrd::sendReboot()
{
    PanelCmdBlock block(PanelCmd::RebootCMD);
    // The restart after a stop is the one block a stopped download still sends.
    return CommonUsb_writeRaw(block.data(), PanelProtocol::kBlockSize) == 1 && check_ok() == 1;
}

bool downloadTrd::linkData(const char *data, int len)
{
    return !m_stop && CommonUsb_writeRaw(const_cast<char *>(data), len) == 1;
}

bool downloadTrd::sendFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QByteArray content = file.readAll();
    if (content.isEmpty())
        return true;
    if (m_stop)
        return false;
    return CommonUsb_writeRaw(content.data(), int(content.size())) == 1;
}

int downloadTrd::check_model()
{
    PanelCmdBlock block = handshakeBlock(m_in, Link::Usb);
    const int written = CommonUsb_writeRaw(block.data(), PanelProtocol::kBlockSize);
    if (qint8(written) < 0)
        return qint8(written);
    char reply[PanelProtocol::kReplySize] = {};
    const int got = CommonUsb_readRaw(reply, PanelProtocol::kReplySize);
    if (qint8(got) > 0)
        return qint8(reply[0]);
    return got;
}

PanelCmdBlock handshakeBlock(const DownloadInputs &in, DownloadSteps::Link link)
{
    PanelCmdBlock block(PanelCmd::HandshakeCMD);
    // The USB panel is also told to guard the upload when the project asks for its upload
    // under the highest-authority password; the serial panel only learns of the upload
    // password.
    const bool flag = in.uploadPassword || (link == DownloadSteps::Link::Usb && in.highLevelPassword && in.needUpload);
    block.setByte(18, flag ? 1 : 0);
    if (in.uploadPassword) {
        QTextCodec *codec = QTextCodec::codecForLocale();
        const QByteArray pwd = codec ? codec->fromUnicode(in.uploadPasswordText) : in.uploadPasswordText.toLatin1();
        for (int i = 0; i < qMin(int(pwd.size()), PanelProtocol::kPasswordBytes); ++i)
            block.setByte(19 + i, pwd.at(i));
    }
    return block;
}

int downloadTrd::check_version()
{
    say("正在检查版本是否匹配", "Is checking for version matching");
    PanelCmdBlock block(PanelCmd::CheckVersionCMD);
    if (!writeBlock(block))
        return -1;
    unsigned char reply[PanelProtocol::kReplySize] = {};
    if (CommonUsb_readRaw(reinterpret_cast<char *>(reply), PanelProtocol::kReplySize) <= 0)
        return -1;
    return int((quint32(reply[0]) << 24) | (quint32(reply[1]) << 16) | (quint32(reply[2]) << 8) | reply[3]);
}

int downloadTrd::compareModel(int code, const QString &text)
{
    if (code == m_in.model.Device)
        return 0;
    emit downloadErrInfo(m_in.modelName, code);
    emit information(text);
    return 1;
}

// --- the thread's own steps -------------------------------------------------------------

bool downloadTrd::downloadInitControl()
{
    say("初始化控制终端数据", "Initialization control terminal data");
    PanelCmdBlock block(PanelCmd::InitControlCMD);
    block.setByte(18, m_in.clearHisAlarm == 1 ? 1 : 0);
    block.setByte(19, m_in.clearHisData == 1 ? 1 : 0);
    block.setByte(20, m_in.clearRecipe == 1 ? 1 : 0);
    return writeBlock(block);
}

void downloadTrd::run()
{
    runDownload();
    // A download the user stopped still leaves the panel running: it is told to restart over
    // this thread's own link, never from another thread on the same device.
    if (m_stop && m_rebootOnStop)
        sendReboot();
}

void downloadTrd::runDownload()
{
    if (m_inputSource) {
        m_in = m_inputSource();
    } else if (g_downloadHost) {
        takeHostInputs(m_in);
    }
    UsbKind = m_in.model.USB;

    say("开始下载", "Start DownLoad");
    emit signalProgress(0);
    CommonUsb_disconnect();

    for (int handshake = 1;; ++handshake) {
        CommonUsb_init();
        if (ConnecttoUsb() == 0) {
            CommonUsb_disconnect();
            say("设备未连接", "Device not connected");
            return;
        }
        const int code = check_model();
        if (code == PanelProtocol::kTimeoutResult) {
            say("USB连接超时，请确认型号或者重新连接USB线",
                "USB connection timeout, Please confirm the models or reconnect USB cable or reinstall driver");
            return;
        }
        if (code == PanelProtocol::kPanelFaultResult) {
            say("触摸屏异常，请确认型号或者重启触摸屏",
                "Touch screen is abnormal, Please confirm the models or restart touch screen");
            return;
        }
        if (code == PanelProtocol::kOutOfMemoryResult) {
            say("内存不足,重新烧写程序", "Out of memory, burn program again");
            return;
        }
        emit signalProgress(10);
        if (compareModel(code, pickText("组态型号和触摸屏型号不一致，请确认型号，重新下载！",
                                        "The upper and lower models are inconsistent. Please confirm the "
                                        "models and download again"))
            == 0)
            break;
        if (handshake >= 2 || m_stop)
            return;
        CommonUsb_disconnect();
    }
    say("控制终端型号正确", "Control terminal model is correct");

    if (check_version() != PanelProtocol::kVersion) {
        say("上下位版本不一致，为避免错误，请使用升级工具升级相对应的底层",
            "A version of the up and down, to avoid errors, please use the upgrade tool upgrade that");
        emit openUpgrade();
        return;
    }
    if (m_in.refreshSystemParameters)
        m_in.refreshSystemParameters();
    if (!checkCompiledFiles())
        return;

    // The panel clears and then replaces its project: a start it never got or refused, or
    // system parameters it did not take, leave it with nothing it could run, so the download
    // ends there. A failed step ends the download with the step's own lines as its last.
    if (!downloadInitControl() || check_ok() != 1 || !writeSegEnd())
        return;
    if (!runSteps())
        return;
    // The panel keeps the project only once it has taken the end of the download and the
    // restart: a refused or unanswered end is a failed download, not a finished one.
    if (!sendDownloadEnd() || !sendReboot())
        return;
    say("下载完成", "Download Finished");
    emit signalProgress(100);
}
