#ifndef PROTOCOLINFO_H
#define PROTOCOLINFO_H

#include <QDataStream>
#include <QString>
#include <QStringList>

// One device on a PLC connection: its name, the maker and driver (protocol) it talks
// through and its communication values. A plain value, copied whole.
class ProtocolInfo
{
public:
    static constexpr int kRegisterLists = 7;
    // The panel waits the frame interval in its 2 ms ticks, counted in one byte: 510 ms is the
    // longest interval it can keep.
    static constexpr int kMaxFrameIntervalMs = 510;
    static constexpr int kPanelTickMs = 2;
    // A time in milliseconds as the panel's ticks, never shorter than typed.
    static constexpr qint64 panelTicks(qint64 ms) { return (ms + kPanelTickMs - 1) / kPanelTickMs; }
    static bool frameIntervalFits(qint32 ms) { return ms >= 0 && ms <= kMaxFrameIntervalMs; }
    // What the user is told of an interval outside that range.
    static QString frameIntervalRangeText();

    ProtocolInfo();
    bool operator==(const ProtocolInfo &other) const;

    QString deviceName; // unique on its link; shown between the brackets of its addresses
    QString manufacturer;
    QString protocol;
    qint32 commSetting1 = 0; // station number
    qint32 commSetting2 = 0; // time-out, milliseconds
    qint32 commSetting3 = 0; // maximum read/write length
    qint32 commSetting4 = 0; // retry count
    qint32 commSetting5 = 0; // frame interval, milliseconds
    qint32 commSetting6 = 0; // cycle time
    QString text1;           // driver name; refilled from the driver catalogue, not stored
    QString text2;
    // The driver's register lists: all, bit, word and double-word register names, radixes,
    // address ranges, and one more. Only the first is stored; the others come from the
    // driver catalogue.
    QStringList registerLists[kRegisterLists];
    qint32 value1 = 0;
    qint32 value2 = 0;
    qint32 value3 = 0;
    qint32 value4 = 0;
    qint32 value5 = 0;
    qint32 value6 = 0;
    // The driver's line settings from the catalogue, not stored.
    qint32 driverBaud = 0;
    qint32 driverParity = 0;
    qint32 driverDataBits = 0;
    qint32 driverStopBits = 0;
    qint32 driverWorkMode = 0; // 0 "RS232", 1 "RS485", 2 "RS422"
    qint32 driverPortType = 0;
    QString deviceIp;
    qint32 devicePort = 8000;
    bool deviceFlag = false;
    qint32 value7 = 0;
    QString addressText;
};

QDataStream &operator<<(QDataStream &out, const ProtocolInfo &info);
// Reads what the writer wrote; a device of the old maker name "Tolvane" comes back as
// "Tessmar", maker and protocol alike.
QDataStream &operator>>(QDataStream &in, ProtocolInfo &info);

#endif
