#ifndef CONNECTTRD_H
#define CONNECTTRD_H

#include <QMutex>
#include <QString>
#include <QThread>

class QTcpSocket;

// Finds panels on one IPv4 /24 network: connects to TCP port 10101 on hosts 1 to 255 of the
// base address's network and reports every peer that sends something on its own, with its
// address and the text it sent. The editor sends nothing. The sockets are created, read and
// freed inside the thread's run, so a new scan after a stop always starts from sockets of the
// thread that runs it; the connections stay open until the thread is stopped with quit().
class ConnectTrd : public QThread
{
    Q_OBJECT

public:
    static constexpr quint16 kPort = 10101;
    static constexpr int kHosts = 255;
    // A report carries at most this many bytes; more waiting bytes make further reports.
    static constexpr qint64 kReadLimit = 4096;

    explicit ConnectTrd(QObject *parent = nullptr);
    ~ConnectTrd() override;

    // The base address of the next scan; only its part up to the last "." counts.
    void setIp(const QString &ip);
    QString ip() const;
    // The TCP port the next scan probes, kPort unless set: panels always listen on kPort; a
    // test's stand-in panels listen on a port the system gave them.
    void setPort(quint16 port);
    quint16 port() const;
    // The network part of a base address ("10.1.2." of "10.1.2.3" or "10.1.2."), empty when it
    // is not three dotted numbers of 0 to 255: nothing else is ever handed to the sockets.
    static QString networkPrefix(const QString &base);

signals:
    void ConnectTo(const QString &address, const QString &text);

protected:
    void run() override;

private:
    void readReply(QTcpSocket *socket);

    // The base address is set in the GUI thread and read by the run.
    mutable QMutex m_lock;
    QString m_ip;
    quint16 m_port = kPort;
};

#endif
