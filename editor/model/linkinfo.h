#ifndef LINKINFO_H
#define LINKINFO_H

#include "protocolinfo.h"

#include <QDataStream>
#include <QString>
#include <QVector>

// One PLC connection of the project with the devices on it. Links 0 and 1 are the serial
// ports COM1 and COM2; the link at index 3 serves the Ethernet and network kinds and the
// one at index 4 the CAN bus.
class LinkInfo
{
public:
    // A new serial link: the given number and port index, the rest at their defaults.
    explicit LinkInfo(qint32 index = 0, const QString &linkName = QString());
    bool operator==(const LinkInfo &other) const;
    // The panel's link number of the devices on this connection, as every compiled address,
    // transfer, alarm and read plan names it: 1 for COM1, 2 for COM2. The panel takes its link
    // blocks and station tables by port too, so whatever the order of the links in the list,
    // a device's requests go out on the port its connection is set to.
    quint8 panelLink() const { return portIndex == 0 ? 1 : 2; }

    qint32 number;
    QString name; // unique among the links
    qint32 portIndex;
    bool linkFlag = false;
    qint32 role1 = 0;
    qint32 role2 = 1;
    qint32 role3 = 0;
    qint32 role4 = 1;
    qint32 hmiStation = 1;
    qint32 baudRate = 9600; // the rate itself, not an index
    qint32 dataBitsIndex = 1;
    qint32 parityIndex = 0;
    qint32 stopBitsIndex = 0;
    qint32 rsModeIndex = 0; // 0 "RS232", 1 "RS485", 2 "RS422"
    QString ipAddress = QStringLiteral("192.168.1.1");
    qint32 ipPort = 12345;
    QVector<ProtocolInfo> protocols;
};

// The panel has two PLC ports, COM1 (port index 0) and COM2 (1). Whatever the panel gets for
// a port (its link block, its driver, the line settings it is reached by) belongs to the link
// set to that port, never to a position in the list: the first link on the port that has a
// device, else the first link on the port; null when no link is set to it.
constexpr int kPanelPorts = 2;
const LinkInfo *linkOnPanelPort(const QVector<LinkInfo> &links, int portIndex);

QDataStream &operator<<(QDataStream &out, const LinkInfo &link);
// Reads what the writer wrote; a damaged device count fails the stream instead of
// allocating for it.
QDataStream &operator>>(QDataStream &in, LinkInfo &link);

#endif
