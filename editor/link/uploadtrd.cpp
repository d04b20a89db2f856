#include "uploadtrd.h"

#include "downloadtrd.h"
#include "gb2312codec.h"
#include "language.h"
#include "quploaddlgex.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstring>

namespace {

const char kPasswordNeeded[] = "TVNPLEASEPASSWORD";
const char kNoPassword[] = "TVNNOPASSWORDKiss";

} // namespace

UploadTrd::UploadTrd(QObject *parent) : QThread(parent), m_link(new downloadTrd), m_pProcess(new QProcess)
{
}

UploadTrd::~UploadTrd()
{
    delete m_pProcess;
    m_link->setUsbKind(m_nUsbKind);
    delete m_link;
}

void UploadTrd::showBatMsg()
{
    QByteArray output = m_pProcess->readAllStandardOutput();
    const qsizetype zero = output.indexOf('\0');
    if (zero >= 0)
        output.truncate(zero);
    const QString text = Gb2312Codec::toUnicode(output);
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (!line.isEmpty())
            emit information(line, true);
    }
}

void UploadTrd::setUploadParam(int, const QString &, int mode, const QString &savePath, const QString &)
{
    m_nMode = mode;
    m_sSavePath = savePath;
}

void UploadTrd::setConnectPassDelayMs(int ms)
{
    m_link->setConnectPassDelayMs(ms);
}

void UploadTrd::say(const char *chinese, const char *english, bool ok)
{
    emit information(pickText(chinese, english), ok);
}

bool UploadTrd::writeFile(const char *data, int length, const QString &path, bool truncate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append)))
        return false;
    const bool written = file.write(data, length) == length;
    // A full disk shows only when the buffered bytes go out.
    return file.flush() && written;
}

void UploadTrd::writeLog(const QString &message)
{
    QFile file(QStringLiteral("log.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString line = QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QLatin1Char(':') + message
                         + QLatin1Char('\n');
    file.write(Gb2312Codec::fromUnicode(line));
}

bool UploadTrd::copyDirectory(const QString &from, const QString &to, bool overwrite)
{
    const QDir source(from);
    QDir target(to);
    if (!target.exists() && !target.mkpath(target.absolutePath()))
        return false;
    const QFileInfoList entries = source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                       | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString into = target.filePath(entry.fileName());
        if (entry.isDir()) {
            if (!copyDirectory(entry.filePath(), into, overwrite))
                return false;
            continue;
        }
        if (overwrite && QFileInfo::exists(into))
            QFile::remove(into);
        if (!QFile::copy(entry.filePath(), into))
            return false;
    }
    return true;
}

bool UploadTrd::copyFile(const QString &from, QString &to, bool overwrite)
{
    to.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (from == to)
        return true;
    if (!QFile::exists(from))
        return false;
    if (overwrite && QFileInfo::exists(to))
        QFile::remove(to);
    return QFile::copy(from, to);
}

QString UploadTrd::getWindowsPath()
{
    return qEnvironmentVariable("WINDIR");
}

QString UploadTrd::getCurrentPath()
{
    return QDir::currentPath() + QLatin1Char('/');
}

int UploadTrd::writeBlock(PanelCmdBlock &block)
{
    if (m_stop)
        return 0;
    return m_link->CommonUsb_writeRaw(block.data(), PanelProtocol::kBlockSize);
}

int UploadTrd::check_ok()
{
    if (m_nUsbKind == 0)
        return 1;
    PanelAck ack;
    if (m_link->CommonUsb_readRaw(ack.data(), PanelProtocol::kAckSize) <= 0)
        return -1;
    return ack.accepted() ? 1 : 0;
}

int UploadTrd::sendAck()
{
    if (m_nUsbKind == 0)
        return 0;
    PanelCmdBlock block(PanelCmd::UploadAckCMD);
    return writeBlock(block) == 1 ? 1 : 0;
}

int UploadTrd::sendReboot()
{
    PanelCmdBlock block(PanelCmd::RebootCMD);
    return writeBlock(block) == 1 && check_ok() == 1 ? 1 : 0;
}

void UploadTrd::run()
{
    m_link->setUsbKind(m_nUsbKind);
    say("开始上载", "start upload", true);
    m_link->CommonUsb_disconnect();
    m_link->CommonUsb_init();
    if (m_link->ConnecttoUsb() == 0) {
        say("设备未连接", "device not connected", false);
        m_link->CommonUsb_disconnect();
        return;
    }
    if (m_nMode == 0)
        upload();
    else if (m_nMode == 1)
        uploadHisData();
}

int UploadTrd::checkPasswordNeeded()
{
    char reply[PanelProtocol::kReplySize] = {};
    if (m_stop || m_link->CommonUsb_readRaw(reply, PanelProtocol::kReplySize) <= 0)
        return -1;
    char text[18] = {};
    std::memcpy(text, reply, 17);
    say("正在检查是否需要密码", "Checking if password is required", true);
    qDebug("checkPassword = %s", text);
    if (std::strcmp(text, kPasswordNeeded) == 0)
        return 0;
    if (std::strcmp(text, kNoPassword) == 0)
        return 1;
    return 2;
}

int UploadTrd::sendPassword()
{
    say("正在检查密码", "Checking password", true);
    // Without an upload dialog nobody can type a password.
    QUpLoadDlgEx *dialog = g_pUpLoadDlg;
    if (!dialog)
        return 0;
    dialog->m_nPasswordState.store(0, std::memory_order_release);
    emit SignalPassword(QString());
    for (;;) {
        say("检查中.....", "Checking.....", true);
        const int state = dialog->m_nPasswordState.load(std::memory_order_acquire);
        if (state == 1)
            break;
        // Each pass waits until the message line shows its text, so the loop goes at the
        // pace of the dialog's event processing.
        if (state == -1 || m_stop)
            return 0;
    }
    PanelCmdBlock block(PanelCmd::PasswordCMD);
    const QString password = dialog->m_sPassword;
    const QByteArray bytes = Gb2312Codec::fromUnicode(password);
    for (int i = 0; i < qMin(int(bytes.size()), PanelProtocol::kPasswordBytes); ++i)
        block.setByte(18 + i, bytes.at(i));
    return writeBlock(block) == 1 ? 1 : 0;
}

int UploadTrd::upload()
{
    PanelCmdBlock start(PanelCmd::UploadCMD);
    int r = -1;
    if (writeBlock(start) >= 0) {
        r = checkPasswordNeeded();
        sendAck();
    }
    if (r == 1) {
        uploadProject();
        QThread::msleep(100);
        return 1;
    }
    if (r == 2) {
        say("通信错误", "Communication error", false);
        return 0;
    }
    if (r == 0) {
        for (;;) {
            if (!sendPassword()) {
                say("取消上载", "Cancel upload!", false);
                return 0;
            }
            const int r2 = checkPasswordNeeded();
            if (r2 == 1) {
                sendAck();
                uploadProject();
                QThread::msleep(100);
                return 1;
            }
            if (r2 == 0) {
                say("密码错误", "password error!", false);
                return 0;
            }
            if (r2 == 2) {
                say("通信错误", "Communication error", false);
                return 0;
            }
            if (m_stop)
                return 0;
        }
    }
    say("选择型号和触摸屏型号不一致，请确认型号，重新上载！",
        "Selected type and HMI models are inconsistent. Please confirm the models and upload again！", false);
    sendReboot();
    return 0;
}

void UploadTrd::uploadProject()
{
    say("开始上载组态内容", "Start uploading configuration content", true);
    m_bReceiving = true;
    QByteArray received;
    quint32 length = 0;
    bool finished = false;
    const int finishLength = int(std::strlen(CONFIGURE_FINISH));
    for (quint32 k = 0;; ++k) {
        char block[PanelProtocol::kBlockSize] = {};
        if (m_stop || m_link->CommonUsb_readRaw(block, PanelProtocol::kBlockSize) <= 0) {
            say("读取数据错误,上载失败!", "Reading data error,upload failed!", false);
            break;
        }
        sendAck();
        received.append(block, PanelProtocol::kBlockSize);
        if (k == 0) {
            const auto *b = reinterpret_cast<const unsigned char *>(block);
            length = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
            if (length > kMaxProject) {
                say("文件超过7M,上载失败!", "File over 7M,upload failed!", false);
                m_bReceiving = false;
                return;
            }
            // A panel that keeps no project announces none; there is nothing to save.
            if (length == 0) {
                say("触摸屏上没有可上载的组态", "The panel keeps no project to upload", false);
                m_bReceiving = false;
                return;
            }
        }
        if (std::memcmp(block, CONFIGURE_FINISH, size_t(finishLength)) == 0)
            finished = true;
        emit sendData(int(quint32(3200) * (k + 1) / length + 1));
        if (quint32(received.size()) >= length + 160)
            break;
    }
    m_bReceiving = false;
    // The end marker counts only after the project's own bytes.
    if (!finished || quint32(received.size()) < length + 4) {
        say("读取数据错误,上载失败!", "Reading data error,upload failed!", false);
        return;
    }
    QFile::remove(m_sSavePath);
    if (!writeFile(received.constData() + 4, int(length), m_sSavePath, true)) {
        QFile::remove(m_sSavePath);
        emit information(pickText("上载的组态无法保存：", "The uploaded project could not be saved: ") + m_sSavePath, false);
        return;
    }
    say("读取数据正确,上载成功!", "Read data correct,upload successful!", true);
    emit exited();
}

int UploadTrd::uploadHisData()
{
    say("开始上载历史数据", "Start uploading historical data", true);
    PanelCmdBlock block(PanelCmd::UploadHisDataCMD);
    return writeBlock(block) == 1 ? 1 : 0;
}
