#ifndef ADDRESSCOMPILER_H
#define ADDRESSCOMPILER_H

#include "commondll.h"
#include "linkinfo.h"
#include "plcaddr.h"

#include <QMultiMap>
#include <QString>
#include <QVector>

// The compiled form of an address inside a compiled record. compileAddress writes only the
// named bytes; the two gaps belong to the caller's record.
struct CompiledAddr
{
    quint8 linkKind;   // 0 internal memory, 1 a device on the link numbered 0, 2 any other link
    quint8 regCode;    // area letter: 'B', 'W', 'Z' for internal memory, the driver's letter else
    quint8 station;
    quint8 callerBytes3[2];
    quint8 zero5;
    quint8 callerBytes6[2];
    quint8 offsetLE[4]; // signed 32-bit element number, little-endian

    qint32 offset() const;
    void setOffset(qint32 value);
};
static_assert(sizeof(CompiledAddr) == 12, "CompiledAddr is the 12-byte compiled address");

// How an address is used; compileAddress reads the first and the fifth value.
struct AddrUseArgs
{
    qint32 accessKind = 0;
    qint32 use2 = 0;
    qint32 use3 = 0;
    qint32 use4 = 0;
    qint32 dataType = 0;
};

// The PLC addresses that the compiled project polls, by device name (several per name; the
// latest insertion comes first among equal names).
using UsedAddrMap = QMultiMap<QString, UsedAddrEntry>;

// The first argument of the address library's functions for a device: its maker and protocol.
CommonDllAddrArg deviceAddrArg(const ProtocolInfo &device);

// The register code of the address in the device's protocol; 0 (and *ok false) when the
// register index is negative or the protocol cannot compile the register.
quint8 regNameToCode(const PlcAddr &addr, const ProtocolInfo &device, int registerIndex, bool *ok = nullptr);

// The element number of the address; 0 (and *ok false) when it cannot be compiled.
qint32 addrToOffset(const PlcAddr &addr, const ProtocolInfo &device, int registerIndex, bool *ok = nullptr);

// The first device (links in order, devices in order) whose name equals the address's link
// name, ignoring case; false for internal memory or when none matches (outputs unchanged).
bool findLinkOfAddr(const QVector<LinkInfo> &links, const PlcAddr &addr, ProtocolInfo &deviceOut,
                    LinkInfo &linkOut);

// Compiles the address into out and, for the uses the panel polls, enters it into the used
// address map. The address itself is not changed. A PLC address that cannot be compiled (no
// such device, a protocol without a driver, a register or number the protocol lacks) returns
// false with the reason in *error; out then names nothing (all written bytes 0) and the map is
// not touched.
bool compileAddress(const QVector<LinkInfo> &links, UsedAddrMap *usedAddrMap, const PlcAddr &addr,
                    CompiledAddr *out, AddrUseArgs use, QString *error = nullptr);

// Exactly count records: the addresses at step, 2 x step ... count x step after addr.
QVector<CommonDllAddrRecord> getSequentialAddrs(const QVector<LinkInfo> &links, const PlcAddr &addr, int step,
                                             int count);

// Copies of addr with the numbers of getSequentialAddrs and their texts rebuilt.
QVector<PlcAddr> sequentialPlcAddrs(const QVector<LinkInfo> &links, const PlcAddr &addr, int step, int count);

#endif
