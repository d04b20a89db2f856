#include "serialdownloadtrd.h"

#include "downloadhost.h"
#include "language.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>

#include <algorithm>
#include <cstring>

QString serialPortPath(int comNo)
{
    const QByteArray named = qgetenv(QStringLiteral("TOLVANE_COM%1").arg(comNo).toLatin1().constData());
    if (!named.isEmpty())
        return QString::fromLocal8Bit(named);
    return QStringLiteral("/dev/ttyS%1").arg(comNo - 1);
}

SerialDownLoadTrd::SerialDownLoadTrd(QObject *parent) : QThread(parent), DownloadSteps(Link::Serial)
{
    qDebug() << "SerialDownLoadTrd::SerialDownLoadTrd";
    // A download archive of an earlier version of the editor would be taken for this one's.
    const QString stale = QStringLiteral("compile/EK.tvz");
    if (QFile::exists(stale))
        QFile::remove(stale);
}

SerialDownLoadTrd::~SerialDownLoadTrd()
{
    closePort();
}

void SerialDownLoadTrd::setDownloadMode(int mode, const QString &destDir, bool forSimulator, bool flag)
{
    m_nMode = mode;
    m_sDestDir = destDir;
    m_bForSimulator = forSimulator;
    m_bFlag = flag;
}

void SerialDownLoadTrd::requestStop(bool reboot)
{
    m_rebootOnStop = reboot;
    m_stop = true;
}

// --- the link ---------------------------------------------------------------------------

void SerialDownLoadTrd::Serial_init()
{
    const QString name = serialPortPath(m_nComNo);
    qDebug() << (m_bPortOpen ? "true" : "false");
    if (!m_bPortOpen || !myCom) {
        closePort();
        myCom = std::make_unique<QSerialPort>();
        myCom->setPortName(name);
    }
    if (myCom->isOpen())
        return;
    if (!myCom->open(QIODevice::ReadWrite)) {
        qDebug() << "myCom open failed" << name << myCom->errorString();
        myCom.reset();
        m_bPortOpen = false;
        return;
    }
    static const int kRates[] = {1200, 2400, 4800, 19200, 38400, 57600, 115200, 187500, 230400};
    const int baud = std::find(std::begin(kRates), std::end(kRates), m_in.baudRate) != std::end(kRates)
        ? m_in.baudRate
        : 9600;
    const auto bits = m_in.dataBitsIndex == 1 ? QSerialPort::Data8 : QSerialPort::Data7;
    const auto parity = m_in.parityIndex == 1 ? QSerialPort::EvenParity
        : m_in.parityIndex == 2               ? QSerialPort::OddParity
                                              : QSerialPort::NoParity;
    const auto stop = m_in.stopBitsIndex == 1 ? QSerialPort::TwoStop : QSerialPort::OneStop;
    // A setting the device refuses (a pseudo-terminal has no line speed) leaves the others.
    myCom->setBaudRate(baud);
    myCom->setDataBits(bits);
    myCom->setParity(parity);
    myCom->setStopBits(stop);
    qDebug() << baud << bits << parity << stop;
    myCom->setFlowControl(QSerialPort::NoFlowControl);
    m_bPortOpen = true;
}

bool SerialDownLoadTrd::isPortOpen() const
{
    return myCom && myCom->isOpen();
}

void SerialDownLoadTrd::closePort()
{
    if (myCom && myCom->isOpen())
        myCom->close();
    myCom.reset();
    m_bPortOpen = false;
}

int SerialDownLoadTrd::writeRaw(const char *data, int len)
{
    if (!myCom || !myCom->isOpen())
        return -1;
    // Every byte goes out or the write fails: a panel given part of a block or a file would
    // take what follows for the rest of it.
    qint64 done = 0;
    while (done < len) {
        const qint64 n = myCom->write(data + done, len - done);
        if (n < 0)
            break;
        done += n;
    }
    while (done == len && myCom->bytesToWrite() > 0) {
        if (!myCom->waitForBytesWritten(2000))
            break;
    }
    if (done == len && myCom->bytesToWrite() == 0)
        return 1;
    qDebug() << "SerialDownLoadTrd::writeRaw failed" << myCom->errorString();
    closePort();
    return -1;
}

int SerialDownLoadTrd::readRaw(unsigned char *buf, int len)
{
    if (!myCom || !myCom->isOpen())
        return 0;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (m_stop)
            return 0;
        // An attempt waits the port's read time-out for a first byte, in short slices so that
        // a stop request ends the wait at once.
        const QDeadlineTimer attemptEnd(m_attemptMs);
        bool ready = myCom->bytesAvailable() > 0;
        while (!ready && !m_stop && !attemptEnd.hasExpired())
            ready = myCom->waitForReadyRead(int(std::clamp<qint64>(attemptEnd.remainingTime(), 1, kStopSliceMs)));
        if (!ready)
            continue;
        QByteArray got = myCom->readAll();
        // A reply in several pieces is one delivery while the bytes keep coming.
        while (got.size() < len && myCom->waitForReadyRead(50))
            got += myCom->readAll();
        if (got.isEmpty())
            continue;
        std::memcpy(buf, got.constData(), size_t(std::min<qsizetype>(len, got.size())));
        return 1;
    }
    return 0;
}

int SerialDownLoadTrd::check_ok()
{
    PanelAck ack;
    if (readRaw(reinterpret_cast<unsigned char *>(ack.data()), PanelProtocol::kAckSize) == 0) {
        qDebug() << "check_ok error";
        return -1;
    }
    qDebug() << "check_ok" << int(qint8(ack.bytes[0]));
    return ack.accepted() ? 1 : 0;
}

int SerialDownLoadTrd::writeBlock(PanelCmdBlock &block)
{
    if (m_stop)
        return 0;
    return writeRaw(block.data(), PanelProtocol::kBlockSize) == 1 ? 1 : 0;
}

int SerialDownLoadTrd::writeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray content = file.readAll();
    file.close();
    qDebug() << "writeFile" << path << content.size();
    if (content.isEmpty())
        return 1;
    if (m_stop || writeRaw(content.constData(), int(content.size())) != 1)
        return 0;
    return check_ok() == 1 ? 1 : 0;
}

int SerialDownLoadTrd::writeBlocks(const char *data, int len)
{
    for (int offset = 0; offset < len; offset += kPieceSize) {
        if (m_stop || writeRaw(data + offset, std::min(kPieceSize, len - offset)) != 1)
            return 0;
    }
    QThread::msleep(ulong(m_blockPauseMs));
    return check_ok() == 1 ? 1 : 0;
}

int SerialDownLoadTrd::writeSegEnd()
{
    qDebug() << "writeSegEnd";
    PanelCmdBlock block(PanelCmd::SegEndCMD);
    return writeBlockAcked(block) ? 1 : 0;
}

int SerialDownLoadTrd::sendInitControl()
{
    say("初始化控制终端数据", "Initialization control terminal data");
    PanelCmdBlock block(PanelCmd::InitControlCMD);
    return writeBlock(block);
}

int SerialDownLoadTrd::sendDownloadEnd()
{
    PanelCmdBlock block(PanelCmd::DownloadEndCMD);
    return writeBlockAcked(block) ? 1 : 0;
}

int SerialDownLoadTrd::sendReboot()
{
    say("重启系统", "Reboot system");
    PanelCmdBlock block(PanelCmd::RebootCMD);
    // The restart after a stop is the one block a stopped download still sends.
    return writeRaw(block.data(), PanelProtocol::kBlockSize) == 1 && check_ok() == 1 ? 1 : 0;
}

int SerialDownLoadTrd::check_model()
{
    qDebug() << "SerialDownLoadTrd::check_model";
    say("正在检查机型是否匹配", "Is checking the model matching");
    PanelCmdBlock block = handshakeBlock(m_in, Link::Serial);
    m_handshakeAnswered = false;
    const int written = writeRaw(block.data(), PanelProtocol::kBlockSize);
    if (written < 0)
        return written;
    qDebug() << "check_model 1" << written;
    unsigned char reply[PanelProtocol::kReplySize] = {};
    const int got = readRaw(reply, PanelProtocol::kReplySize);
    qDebug() << "check_model 2" << got;
    m_handshakeAnswered = got != 0;
    if (got == 0)
        return 0;
    const int code = qint8(reply[0]);
    qDebug() << "SerialDownLoadTrd::check_model check_model type" << code;
    return code;
}

// --- the sequence -------------------------------------------------------------------------

void SerialDownLoadTrd::run()
{
    runDownload();
    // A download the user stopped still leaves the panel running: it is told to restart over
    // this thread's own port.
    if (m_stop && m_rebootOnStop && isPortOpen())
        sendReboot();
    // The port is given back after every run: a retry opens the port chosen for it.
    closePort();
}

void SerialDownLoadTrd::runDownload()
{
    if (m_inputSource) {
        m_in = m_inputSource();
    } else if (g_downloadHost) {
        takeHostInputs(m_in);
    }
    m_sModelName = m_in.modelName;

    say("开始下载", "Start DownLoad");
    emit signalProgress(0);
    Serial_init();
    if (!isPortOpen()) {
        say("设备未连接", "Device not connected");
        return;
    }
    // The panel is asked for its model until it gives the project's one, at most a fixed
    // number of times.
    for (int attempt = 0;; ++attempt) {
        const int code = check_model();
        emit signalProgress(10);
        // Silence is never the answer of a panel, whatever code the project's model has: a
        // model missing from the catalogue has code 0, which would take an empty port for it.
        if (m_handshakeAnswered && code == m_in.model.Device)
            break;
        // Each attempt that found another code says so, with the code's low byte as a
        // character; the last of these texts ends the run.
        emit information(pickText("控制终端型号不对", "Control terminal model is wrong") + QChar(uchar(code)));
        if (m_stop || attempt + 1 >= kModelAttempts)
            return;
    }
    say("控制终端型号正确", "Control terminal model is correct");
    // A failure ends the run with what the exchange or step itself said; the progress short of
    // 100 is what tells it.
    if (sendInitControl() == 1 && (check_ok() != 1 || writeSegEnd() != 1))
        return;
    if (!runSteps())
        return;
    // The panel keeps the project only once it has taken the end of the download: without
    // both answers the download has not come to its end.
    const bool ended = sendDownloadEnd() == 1;
    const bool restarted = sendReboot() == 1;
    if (!ended || !restarted)
        return;
    emit signalProgress(100);
}

int SerialDownLoadTrd::writeFirmware()
{
    say("更新下位程序", "Update lower program");
    const QString path = filePath(QStringLiteral("Firmware/") + m_in.model.fbottomFile);
    QFile file(path);
    if (m_in.model.fbottomFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray content = file.readAll();
    qDebug() << "77899 data" << path;
    PanelCmdBlock block(PanelCmd::UpgradeCMD);
    block.setU32LittleEndian(21, quint32(content.size()));
    block.setU32LittleEndian(25, byteSum(int(content.size()), reinterpret_cast<const unsigned char *>(content.constData())));
    // The panel answers the firmware header with nothing: its acknowledgement comes after the
    // image.
    if (!writeBlock(block))
        return 0;
    if (!writeFile(path))
        return 0;
    return writeSegEnd();
}
