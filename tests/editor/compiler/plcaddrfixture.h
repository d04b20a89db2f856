// PLC addresses and links of a small fixture project for the compile's table tests.
#ifndef PLCADDRFIXTURE_H
#define PLCADDRFIXTURE_H

#include "linkinfo.h"
#include "plcaddr.h"

// The address "[device]reg<number>" with the given length, as the address entry stores it.
inline PlcAddr plcAddr(const QString &device, const QString &reg, int number, int length = 1)
{
    PlcAddr a;
    a.nLinkNo = 1;
    a.nAddrType = 1;
    a.sLinkName = device;
    a.sRegister = reg;
    a.sNumber = QString::number(number);
    a.sText = QStringLiteral("[%1]%2%3").arg(device, reg).arg(number);
    a.nLength = length;
    return a;
}

inline LinkInfo fixtureLink(int number, const QVector<ProtocolInfo> &devices)
{
    LinkInfo l(number, QStringLiteral("COM%1").arg(number + 1));
    l.protocols = devices;
    return l;
}

#endif
