/*
 * Packs one macro's compiled values into a fixed-size record at fixed offsets; bytes not written
 * stay zero.
 */
#include "screenmacrorecord.h"

#include <cstring>

#include <QtEndian>

#include "addresscompiler.h"

QByteArray ScreenMacroRecord::build(quint16 libraryIndex, quint16 runMode, quint32 period, quint32 runCount,
                                    const CompiledAddr &address)
{
    static_assert(sizeof(CompiledAddr) <= kAddrSlot, "the compiled address fits its slot");
    QByteArray bytes(kSize, '\0');
    uchar *p = reinterpret_cast<uchar *>(bytes.data());
    p[0] = kControlType;
    qToLittleEndian<quint16>(libraryIndex, p + 2);
    qToLittleEndian<quint16>(runMode, p + 4);
    qToLittleEndian<quint32>(period, p + 20);
    qToLittleEndian<quint32>(runCount, p + 24);
    // Copied as it lies in memory, so the layout of CompiledAddr is part of the record.
    std::memcpy(p + kAddrOffset, &address, sizeof(CompiledAddr));
    return bytes;
}
