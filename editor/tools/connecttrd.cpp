#include "connecttrd.h"

#include <QDebug>
#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpSocket>

#include <memory>
#include <vector>

ConnectTrd::ConnectTrd(QObject *parent) : QThread(parent)
{
}

ConnectTrd::~ConnectTrd()
{
    // The sockets belong to the run; ending it here frees them in their own thread.
    quit();
    wait();
}

void ConnectTrd::setIp(const QString &ip)
{
    QMutexLocker locker(&m_lock);
    m_ip = ip;
}

QString ConnectTrd::ip() const
{
    QMutexLocker locker(&m_lock);
    return m_ip;
}

void ConnectTrd::setPort(quint16 port)
{
    QMutexLocker locker(&m_lock);
    m_port = port;
}

quint16 ConnectTrd::port() const
{
    QMutexLocker locker(&m_lock);
    return m_port;
}

QString ConnectTrd::networkPrefix(const QString &base)
{
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString prefix = base.left(dot + 1);
    const QStringList parts = prefix.split(QLatin1Char('.'));
    // Three numbers and the empty part after the final ".".
    if (parts.size() != 4)
        return QString();
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts[i];
        if (part.isEmpty() || part.size() > 3)
            return QString();
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QString();
        }
        if (part.toInt() > 255)
            return QString();
    }
    return prefix;
}

void ConnectTrd::run()
{
    const QString prefix = networkPrefix(ip());
    const quint16 panelPort = port();
    // A base that is no IPv4 network probes nothing (its text would be looked up as host
    // names); the thread still listens until it is stopped, as after any scan.
    if (prefix.isEmpty())
        qDebug() << "connect thread: no IPv4 network in" << ip();
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    sockets.reserve(kHosts);
    for (int host = 1; host <= kHosts && !prefix.isEmpty(); ++host) {
        auto socket = std::make_unique<QTcpSocket>();
        // Bounds what one peer can make the editor hold between two reads.
        socket->setReadBufferSize(kReadLimit);
        QTcpSocket *raw = socket.get();
        // The socket lives in this thread, so the read runs here too.
        connect(raw, &QTcpSocket::readyRead, raw, [this, raw] { readReply(raw); });
        raw->connectToHost(QHostAddress(prefix + QString::number(host)), panelPort, QIODevice::ReadWrite);
        sockets.push_back(std::move(socket));
    }
    exec();
    for (auto &socket : sockets)
        socket->abort();
}

void ConnectTrd::readReply(QTcpSocket *socket)
{
    qDebug() << "canRead";
    const QHostAddress peer = socket->peerAddress();
    const QByteArray bytes = socket->read(kReadLimit);
    const QString text = QString::fromUtf8(bytes);
    qDebug() << "read from hostIp " << peer.toString() << bytes.size();
    qDebug() << "\"" + text + "\"";
    if (!peer.isNull())
        emit ConnectTo(peer.toString(), text);
    // Bytes beyond the limit come as a report of their own.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(socket, [this, socket] { readReply(socket); }, Qt::QueuedConnection);
}
