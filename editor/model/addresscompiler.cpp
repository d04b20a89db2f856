/*
 * Translates addresses from their text form into the 12-byte form of a compiled record, and
 * derives the addresses that follow a given one. Internal memory (link number 0) is worked out
 * here with decimal numbers, while device addresses go to the address library as fixed-size
 * records together with maker and protocol. compileAddress finds the device and its register index
 * first, because regNameToCode and addrToOffset both need that index, and touches the used-address
 * map last, after both have succeeded. getSequentialAddrs works in library records;
 * sequentialPlcAddrs turns them back into addresses.
 */
#include "addresscompiler.h"

#include "gb2312codec.h"
#include "language.h"
#include "plcregistertable.h"
#include "sysregistertable.h"

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cstring>

qint32 CompiledAddr::offset() const
{
    // Going through the byte array keeps the stored form independent of the host's byte order and
    // lets the struct sit at any alignment.
    return qFromLittleEndian<qint32>(offsetLE);
}

void CompiledAddr::setOffset(qint32 value)
{
    qToLittleEndian<qint32>(value, offsetLE);
}

CommonDllAddrArg deviceAddrArg(const ProtocolInfo &device)
{
    return CommonDllAddrArg{Gb2312Codec::fromUnicode(device.manufacturer).toStdString(),
                            Gb2312Codec::fromUnicode(device.protocol).toStdString(), std::string()};
}

namespace {

CommonDllAddrArg argOf(const ProtocolInfo &device)
{
    return deviceAddrArg(device);
}

// Texts longer than a field are cut to 31 bytes and stay zero-terminated.
void putField(char *field, const QString &text)
{
    // Clearing the whole field supplies the terminator and leaves no stray bytes behind a short
    // text. The target must therefore have 32 bytes.
    std::memset(field, 0, 32);
    const QByteArray bytes = Gb2312Codec::fromUnicode(text).left(31);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

// The station is passed in separately because device addresses use the device's own setting, not
// the address's nStation. Members not named here stay zero.
CommonDllAddrRecord recordOf(const PlcAddr &addr, qint32 station, const QString &registerName)
{
    CommonDllAddrRecord rec{};
    rec.length = addr.nLength;
    rec.station = station;
    putField(rec.registerName, registerName);
    putField(rec.number, addr.sNumber);
    rec.tail = 1;
    return rec;
}

// The whole text must be a decimal number: "100" gives 100, while "1F" or an empty text gives 0
// without any report.
qint32 decimalOrZero(const QString &text)
{
    bool ok = false;
    const qint32 n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

bool failWith(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

quint8 regNameToCode(const PlcAddr &addr, const ProtocolInfo &device, int registerIndex, bool *ok)
{
    // Failure is set first, so the early returns need no handling of their own. The returned 0
    // alone does not tell the caller which case occurred.
    if (ok)
        *ok = false;
    if (registerIndex < 0 || registerIndex >= device.registerLists[0].size())
        return 0;
    unsigned char code = 0;
    const CommonDllAddrRecord rec = recordOf(addr, device.commSetting1, device.registerLists[0].at(registerIndex));
    if (!getConVertNameFromReg(argOf(device), rec, &code))
        return 0;
    if (ok)
        *ok = true;
    return code;
}

// Takes the same steps as regNameToCode but asks for the element number. Since 0 can be a real
// element, ok is what separates it from a failure.
qint32 addrToOffset(const PlcAddr &addr, const ProtocolInfo &device, int registerIndex, bool *ok)
{
    if (ok)
        *ok = false;
    if (registerIndex < 0 || registerIndex >= device.registerLists[0].size())
        return 0;
    UsedAddrEntry result{};
    const CommonDllAddrRecord rec = recordOf(addr, device.commSetting1, device.registerLists[0].at(registerIndex));
    if (!addrStringToInt(argOf(device), rec, &result))
        return 0;
    if (ok)
        *ok = true;
    return qint32(result.offset);
}

// Hands out copies, so the outputs stay usable after the link list changes. compileAddress walks
// the list itself instead, because it also needs the device's ordinal.
bool findLinkOfAddr(const QVector<LinkInfo> &links, const PlcAddr &addr, ProtocolInfo &deviceOut,
                    LinkInfo &linkOut)
{
    if (addr.nLinkNo == 0)
        return false;
    for (const LinkInfo &link : links) {
        for (const ProtocolInfo &device : link.protocols) {
            if (device.deviceName.compare(addr.sLinkName, Qt::CaseInsensitive) == 0) {
                deviceOut = device;
                linkOut = link;
                return true;
            }
        }
    }
    return false;
}

bool compileAddress(const QVector<LinkInfo> &links, UsedAddrMap *usedAddrMap, const PlcAddr &addr,
                    CompiledAddr *out, AddrUseArgs use, QString *error)
{
    // Set before the branches, since the internal, the device and the failing path all have to
    // leave this byte zero.
    out->zero5 = 0;
    if (addr.nLinkNo == 0) {
        // A system register name compiles as the internal address it stands for.
        QString text = addr.sText;
        QString number = addr.sNumber;
        bool word = addr.nAddrType != 0;
        QString sysAddress;
        const SysRegisterTable &table = sysRegisterTable();
        // The table is scanned rather than looked up because the names are compared without regard
        // to case.
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            if (it.key().compare(addr.sText, Qt::CaseInsensitive) == 0) {
                sysAddress = it.value();
                break;
            }
        }
        if (!sysAddress.isEmpty()) {
            text = sysAddress;
            // Cuts off the two-letter area prefix: a table entry "LW120" gives number "120" and
            // counts as a word. The entry's prefix replaces the address's own nAddrType here.
            number = sysAddress.mid(2);
            word = sysAddress.startsWith(QLatin1String("LW"), Qt::CaseInsensitive);
        }
        static const QRegularExpression lwPattern(QStringLiteral("^lw([0-9]*[0-9][0-9]*)$"),
                                                  QRegularExpression::CaseInsensitiveOption);
        out->linkKind = 0;
        // A bit address gets 'B'. A word address gets 'W' when its text is "LW" followed by digits
        // alone, as in "LW10"; any other word text, such as "LW10.3", gets 'Z'.
        out->regCode = !word ? 'B' : lwPattern.match(text).hasMatch() ? 'W' : 'Z';
        out->station = quint8(addr.nStation);
        out->setOffset(decimalOrZero(number));
        return true;
    }

    // Anything that fails below leaves a compiled address that names nothing.
    out->linkKind = 0;
    out->regCode = 0;
    out->station = 0;
    out->setOffset(0);

    const LinkInfo *link = nullptr;
    const ProtocolInfo *device = nullptr;
    // Counts devices across all links from 1: with two devices on the first link, the first device
    // of the second link is 3. The used-address entry stores this value.
    int ordinal = 0;
    for (const LinkInfo &l : links) {
        for (const ProtocolInfo &d : l.protocols) {
            ++ordinal;
            if (d.deviceName.compare(addr.sLinkName, Qt::CaseInsensitive) == 0) {
                link = &l;
                device = &d;
                break;
            }
        }
        // The inner break leaves just the current link; without this test the search would go on
        // and the ordinal would keep counting.
        if (device)
            break;
    }
    if (!device) {
        return failWith(error, pickText(QStringLiteral("地址%1：工程中没有设备%2").arg(addr.sText, addr.sLinkName),
                                        QStringLiteral("Address %1: the project has no device %2")
                                            .arg(addr.sText, addr.sLinkName)));
    }

    // The register must match exactly, unlike the device name, which ignores case.
    const int registerIndex = device->registerLists[0].indexOf(addr.sRegister);
    if (registerIndex < 0) {
        return failWith(error, pickText(QStringLiteral("地址%1：设备%2没有寄存器%3")
                                            .arg(addr.sText, device->deviceName, addr.sRegister),
                                        QStringLiteral("Address %1: device %2 has no register %3")
                                            .arg(addr.sText, device->deviceName, addr.sRegister)));
    }
    // Tested ahead of the register code so that a protocol without a driver gets its own message
    // instead of being reported as a missing register.
    if (!PlcRegisterTable::findProtocol(Gb2312Codec::fromUnicode(device->protocol).toStdString())) {
        return failWith(error, pickText(QStringLiteral("地址%1：协议%2没有驱动程序，不能编译")
                                            .arg(addr.sText, device->protocol),
                                        QStringLiteral("Address %1: protocol %2 has no driver and cannot be compiled")
                                            .arg(addr.sText, device->protocol)));
    }
    bool ok = false;
    const quint8 code = regNameToCode(addr, *device, registerIndex, &ok);
    if (!ok) {
        return failWith(error, pickText(QStringLiteral("地址%1：协议%2没有寄存器%3")
                                            .arg(addr.sText, device->protocol, addr.sRegister),
                                        QStringLiteral("Address %1: protocol %2 has no register %3")
                                            .arg(addr.sText, device->protocol, addr.sRegister)));
    }
    const qint32 offset = addrToOffset(addr, *device, registerIndex, &ok);
    if (!ok) {
        return failWith(error, pickText(QStringLiteral("地址%1：编号不是寄存器%2的有效地址").arg(addr.sText, addr.sRegister),
                                        QStringLiteral("Address %1: the number is not valid for register %2")
                                            .arg(addr.sText, addr.sRegister)));
    }

    // Written after both conversions have succeeded, so a failure above leaves the zeros set
    // earlier. The station is the device's setting cut to one byte.
    out->linkKind = link->panelLink();
    out->regCode = code;
    out->station = quint8(device->commSetting1);
    out->setOffset(offset);

    static const qint32 kUnpolledDataTypes[] = {1, 2, 3, 4, 5, 6, 9, 16};
    // An address stays out of the map if its dataType is in the list or its accessKind is 5 or 8.
    // Default use arguments, all zero, match neither and are entered.
    const bool unpolled = std::find(std::begin(kUnpolledDataTypes), std::end(kUnpolledDataTypes), use.dataType) !=
                              std::end(kUnpolledDataTypes) ||
                          use.accessKind == 5 || use.accessKind == 8;
    if (!unpolled && usedAddrMap) {
        UsedAddrEntry used{};
        used.protocolOrdinal = quint16(ordinal);
        used.registerIndex = quint16(registerIndex);
        used.length = quint32(addr.nLength);
        used.station = quint32(device->commSetting1);
        used.offset = quint32(offset);
        used.useCode = quint32(use.dataType);
        // The key is the device name as the address spells it. Inserting does not replace, so
        // compiling the same address twice leaves two entries.
        usedAddrMap->insert(addr.sLinkName, used);
    }
    return true;
}

QVector<CommonDllAddrRecord> getSequentialAddrs(const QVector<LinkInfo> &links, const PlcAddr &addr, int step,
                                             int count)
{
    QVector<CommonDllAddrRecord> result;
    if (count <= 0)
        return result;
    // A system register is a single named place, so with step 0 the internal sequence repeats its
    // number instead of moving on to neighbours.
    if (isSysRegisterText(addr.sText))
        step = 0;

    CommonDllAddrRecord templ{};
    templ.length = addr.nLength;
    putField(templ.number, addr.sNumber);
    templ.tail = 1;

    if (addr.nLinkNo == 0) {
        const qint64 n = decimalOrZero(addr.sNumber);
        putField(templ.registerName, addr.sRegister);
        templ.station = 1;
        for (int i = 1; i <= count; ++i) {
            // The product is formed in 64 bits and then clamped: from 65534 with step 1, three
            // records give 65535 each time. getBatchAddrs takes such a repeat as the end of the
            // range.
            const qint64 value = std::clamp<qint64>(n + qint64(i) * step, 0, 65535);
            CommonDllAddrRecord rec = templ;
            putField(rec.number, QString::number(value));
            result.append(rec);
        }
        return result;
    }

    ProtocolInfo device;
    LinkInfo link;
    if (!findLinkOfAddr(links, addr, device, link)) {
        // An unknown device still yields the promised count, as blank records with an empty
        // number.
        result.fill(CommonDllAddrRecord{}, count);
        return result;
    }
    putField(templ.registerName, addr.sRegister);
    templ.station = device.commSetting1;
    std::vector<CommonDllAddrRecord> list;
    addrsMutilCopy(argOf(device), templ, &list, step, count);
    for (const CommonDllAddrRecord &rec : list)
        result.append(rec);
    // When the library returns nothing, every record repeats the start's number, which
    // getBatchAddrs recognises as no progress. This also ensures that last() below has an element
    // to copy.
    if (result.isEmpty()) {
        CommonDllAddrRecord rec{};
        rec.length = addr.nLength;
        putField(rec.number, addr.sNumber);
        rec.tail = 1;
        result.fill(rec, count);
    }
    // A short answer is filled up with its last record: two records for a count of four become r1,
    // r2, r2, r2. The resize afterwards trims a surplus.
    while (result.size() < count)
        result.append(result.last());
    result.resize(count);
    return result;
}

QVector<PlcAddr> sequentialPlcAddrs(const QVector<LinkInfo> &links, const PlcAddr &addr, int step, int count)
{
    QVector<PlcAddr> copies;
    for (const CommonDllAddrRecord &rec : getSequentialAddrs(links, addr, step, count)) {
        PlcAddr copy = addr;
        // The length is bounded by the field's 32 bytes, so reading ends there even without a
        // terminator. The text must be rebuilt after the number changes, otherwise the copy would
        // still show the start address.
        copy.sNumber = Gb2312Codec::toUnicode(rec.number, int(strnlen(rec.number, 32)));
        refreshAddrText(copy);
        copies.append(copy);
    }
    return copies;
}
