#include "macrodataarea.h"

#include <QFile>
#include <QtEndian>

namespace {

// The fields of a 32-bit little-endian ELF file that the size needs.
constexpr int kHeaderBytes = 52;
constexpr int kSectionHeaderBytes = 40;
constexpr quint32 kSectionNoBits = 8;  // SHT_NOBITS: takes memory, no bytes in the file
constexpr quint32 kSectionNull = 0;
constexpr quint32 kFlagWrite = 0x1;    // SHF_WRITE
constexpr quint32 kFlagAlloc = 0x2;    // SHF_ALLOC
constexpr quint16 kMachineArm = 40;    // EM_ARM

quint16 u16(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

MacroDataArea MacroDataArea::ofLinkerOutput(const QString &path)
{
    MacroDataArea area;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return area;
    // A macro's linker output is small; anything larger than this is no macro.
    constexpr qint64 kMaxFile = 64 * 1024 * 1024;
    if (file.size() > kMaxFile)
        return area;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < kHeaderBytes || !bytes.startsWith("\x7f" "ELF") || bytes.at(4) != 1 /* 32-bit */
        || bytes.at(5) != 1 /* little-endian */ || u16(bytes, 18) != kMachineArm)
        return area;
    const qint64 tableAt = u32(bytes, 32);
    const qint64 entrySize = u16(bytes, 46);
    const qint64 count = u16(bytes, 48);
    if (entrySize < kSectionHeaderBytes || tableAt + count * entrySize > bytes.size())
        return area;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = tableAt + i * entrySize;
        const quint32 type = u32(bytes, at + 4);
        const quint32 flags = u32(bytes, at + 8);
        const qint64 size = u32(bytes, at + 20);
        if (type == kSectionNull || (flags & (kFlagWrite | kFlagAlloc)) != (kFlagWrite | kFlagAlloc))
            continue;
        if (type == kSectionNoBits)
            area.bssBytes += size;
        else
            area.dataBytes += size;
    }
    area.read = true;
    return area;
}
