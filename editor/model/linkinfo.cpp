/*
 * Compares, stores and reloads a PLC connection with its devices, and finds the connection that
 * serves a panel port. The stream holds bare values without names, so the two stream operators
 * must list the same fields in the same order.
 */
#include "linkinfo.h"

#include "streamlists.h"

LinkInfo::LinkInfo(qint32 index, const QString &linkName) : number(index), name(linkName), portIndex(index) {}

// Covers every field, devices included; a field added to the class must be added here too, or a
// change to it goes unnoticed.
bool LinkInfo::operator==(const LinkInfo &o) const
{
    return number == o.number && name == o.name && portIndex == o.portIndex && linkFlag == o.linkFlag
        && role1 == o.role1 && role2 == o.role2 && role3 == o.role3 && role4 == o.role4
        && hmiStation == o.hmiStation && baudRate == o.baudRate && dataBitsIndex == o.dataBitsIndex
        && parityIndex == o.parityIndex && stopBitsIndex == o.stopBitsIndex && rsModeIndex == o.rsModeIndex
        && ipAddress == o.ipAddress && ipPort == o.ipPort && protocols == o.protocols;
}

const LinkInfo *linkOnPanelPort(const QVector<LinkInfo> &links, int portIndex)
{
    const LinkInfo *withoutDevice = nullptr;
    for (const LinkInfo &link : links) {
        if (link.portIndex != portIndex)
            continue;
        if (!link.protocols.isEmpty())
            return &link;
        // Only the first link without a device is kept, and the search goes on: if link A on port
        // 0 is empty and a later link B on port 0 has a device, B is returned.
        if (!withoutDevice)
            withoutDevice = &link;
    }
    return withoutDevice;
}

QDataStream &operator<<(QDataStream &out, const LinkInfo &l)
{
    // This order is the stored format and differs from the declaration order; moving a field makes
    // existing data unreadable.
    out << l.linkFlag << l.portIndex << l.role1 << l.number << l.baudRate << l.parityIndex << l.dataBitsIndex
        << l.ipPort << l.hmiStation << l.stopBitsIndex << l.rsModeIndex << l.name << l.ipAddress << l.role2
        << l.role3 << l.role4;
    writeCountedList(out, l.protocols, [](QDataStream &s, const ProtocolInfo &p) { s << p; });
    return out;
}

QDataStream &operator>>(QDataStream &in, LinkInfo &l)
{
    in >> l.linkFlag >> l.portIndex >> l.role1 >> l.number >> l.baudRate >> l.parityIndex >> l.dataBitsIndex
        >> l.ipPort >> l.hmiStation >> l.stopBitsIndex >> l.rsModeIndex >> l.name >> l.ipAddress >> l.role2
        >> l.role3 >> l.role4;
    readCountedList(in, l.protocols, [](QDataStream &s, ProtocolInfo &p) { s >> p; });
    return in;
}
