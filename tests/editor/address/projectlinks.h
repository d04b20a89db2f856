#ifndef PROJECTLINKS_H
#define PROJECTLINKS_H

#include "linkinfo.h"
#include "plcaddr.h"
#include "plcregistertable.h"

#include <QVector>

// A record whose every field a refused check or entry must leave alone.
inline PlcAddr untouchedAddr()
{
    PlcAddr a;
    a.nLinkNo = 5;
    a.nRegIndex = 4;
    a.nStation = 33;
    a.nAddrType = 1;
    a.sText = QStringLiteral("keep");
    a.sNumber = QStringLiteral("k");
    a.sRegister = QStringLiteral("K");
    a.sLinkName = QStringLiteral("L");
    a.nLength = 7;
    return a;
}

// A device whose register list is its protocol's table, as the driver catalogue lists it.
inline ProtocolInfo testDevice(const QString &name, const QString &manufacturer, const QString &protocol,
                               qint32 station)
{
    ProtocolInfo device;
    device.deviceName = name;
    device.manufacturer = manufacturer;
    device.protocol = protocol;
    device.commSetting1 = station;
    if (const PlcProtocolDef *def = PlcRegisterTable::findProtocol(protocol.toStdString())) {
        for (int i = 0; i < def->registerCount; ++i)
            device.registerLists[0].append(QString::fromLatin1(def->registers[i].name));
    }
    return device;
}

// COM1 (number 0): PLC1 an FX3U, SIE a device without a driver, NOMAKER without a maker.
// COM2 (number 1): a second PLC1, and PLC2 a Tessmar device.
inline QVector<LinkInfo> testLinks()
{
    LinkInfo com1(0, QStringLiteral("COM1"));
    com1.protocols.append(testDevice(QStringLiteral("PLC1"), QStringLiteral("MITSUBISHI"), QStringLiteral("Quillon"), 3));
    ProtocolInfo siemens = testDevice(QStringLiteral("SIE"), QStringLiteral("SIEMENS"),
                                      QStringLiteral("Siemens_S7_200"), 2);
    siemens.registerLists[0] = QStringList{QStringLiteral("I"), QStringLiteral("VW"), QStringLiteral("TCV")};
    com1.protocols.append(siemens);
    com1.protocols.append(testDevice(QStringLiteral("NOMAKER"), QString(), QStringLiteral("Quillon"), 1));
    com1.protocols.append(testDevice(QStringLiteral("OMR"), QStringLiteral("OMRON"), QStringLiteral("OMRON_CPM"), 1));

    LinkInfo com2(1, QStringLiteral("COM2"));
    com2.protocols.append(testDevice(QStringLiteral("PLC1"), QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 9));
    com2.protocols.append(testDevice(QStringLiteral("PLC2"), QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 7));
    return {com1, com2};
}

#endif
