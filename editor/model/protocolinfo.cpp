/*
 * Builds, compares and stores the settings of one PLC device. The two stream operators form a pair
 * with no version or field tags, so a change to one must be matched in the other. Values that come
 * from the driver catalogue are compared but not stored, so a device just read can differ from the
 * one saved until they are refilled.
 */
#include "protocolinfo.h"

#include "language.h"
#include "streamlists.h"

ProtocolInfo::ProtocolInfo()
    : manufacturer(QStringLiteral("MITSUBISHI")), protocol(QStringLiteral("Quillon")),
      deviceIp(QStringLiteral("192.168.1.100")), addressText(QStringLiteral("LW0"))
{
}

QString ProtocolInfo::frameIntervalRangeText()
{
    // %1 is filled after the language is picked, so both texts need it. The limit of 510 ms gives
    // (510 + 1) / 2 = 255 ticks, the most one byte holds.
    return pickText(QStringLiteral("帧间隔时间必须在0到%1毫秒之间"),
                    QStringLiteral("The frame interval must be between 0 and %1 ms"))
        .arg(kMaxFrameIntervalMs);
}

bool ProtocolInfo::operator==(const ProtocolInfo &o) const
{
    for (int i = 0; i < kRegisterLists; ++i) {
        if (registerLists[i] != o.registerLists[i])
            return false;
    }
    return deviceName == o.deviceName && manufacturer == o.manufacturer && protocol == o.protocol
        && commSetting1 == o.commSetting1 && commSetting2 == o.commSetting2 && commSetting3 == o.commSetting3
        && commSetting4 == o.commSetting4 && commSetting5 == o.commSetting5 && commSetting6 == o.commSetting6
        && text1 == o.text1 && text2 == o.text2 && value1 == o.value1 && value2 == o.value2 && value3 == o.value3
        && value4 == o.value4 && value5 == o.value5 && value6 == o.value6 && driverBaud == o.driverBaud
        && driverParity == o.driverParity && driverDataBits == o.driverDataBits
        && driverStopBits == o.driverStopBits && driverWorkMode == o.driverWorkMode
        && driverPortType == o.driverPortType && deviceIp == o.deviceIp && devicePort == o.devicePort
        && deviceFlag == o.deviceFlag && value7 == o.value7 && addressText == o.addressText;
}

QDataStream &operator<<(QDataStream &out, const ProtocolInfo &p)
{
    // The order is the stored layout, unrelated to the declaration order. Of the register lists
    // only the first goes out.
    out << p.value5 << p.value3 << p.value1 << p.value2 << p.value4 << p.registerLists[0] << p.text2 << p.value6
        << p.value7 << p.addressText << p.commSetting5 << p.commSetting3 << p.commSetting1 << p.commSetting2
        << p.commSetting4 << p.manufacturer << p.deviceName << p.protocol << p.commSetting6 << p.deviceIp
        << p.devicePort << p.deviceFlag;
    return out;
}

// Fields that are not stored keep what p held before. The status is not checked here, so the
// caller must look at the stream afterwards.
QDataStream &operator>>(QDataStream &in, ProtocolInfo &p)
{
    in >> p.value5 >> p.value3 >> p.value1 >> p.value2 >> p.value4;
    readTextList(in, p.registerLists[0]);
    in >> p.text2 >> p.value6 >> p.value7 >> p.addressText >> p.commSetting5 >> p.commSetting3 >> p.commSetting1
        >> p.commSetting2 >> p.commSetting4 >> p.manufacturer >> p.deviceName >> p.protocol >> p.commSetting6
        >> p.deviceIp >> p.devicePort >> p.deviceFlag;
    // The maker was renamed; its devices now use the driver of the new name.
    if (p.manufacturer == QLatin1String("Tolvane")) {
        // Replaces whatever protocol was read; the next save stores the new names.
        p.manufacturer = QStringLiteral("Tessmar");
        p.protocol = QStringLiteral("Tessmar");
    }
    return in;
}
