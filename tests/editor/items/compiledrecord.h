#ifndef COMPILEDRECORD_H
#define COMPILEDRECORD_H

// A compiled 640-byte item record as the tests read it back: little-endian fields by offset.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QtEndian>

#include "addresscompiler.h"
#include "qvisableitem.h"

struct Record {
    QByteArray b;
    quint8 u8(int at) const { return quint8(b.at(at)); }
    quint16 u16(int at) const { return qFromLittleEndian<quint16>(b.constData() + at); }
    qint16 i16(int at) const { return qFromLittleEndian<qint16>(b.constData() + at); }
    quint32 u32(int at) const { return qFromLittleEndian<quint32>(b.constData() + at); }
    qint32 i32(int at) const { return qFromLittleEndian<qint32>(b.constData() + at); }
    double f64(int at) const { return qFromLittleEndian<double>(b.constData() + at); }
    bool zero(int from, int to) const
    {
        for (int i = from; i < to; ++i)
            if (b.at(i) != 0)
                return false;
        return true;
    }
    // A compiled internal address: area letter and element number, zeros to the slot's end.
    void expectAddr(int at, char area, int offset, int byte5) const
    {
        EXPECT_EQ(u8(at), 0) << at;
        EXPECT_EQ(u8(at + 1), quint8(area)) << at;
        EXPECT_EQ(u8(at + 5), byte5) << at;
        EXPECT_EQ(i32(at + 8), offset) << at;
        EXPECT_TRUE(zero(at + 12, at + 36)) << at;
    }
};

// The record an item builds as item `index` of its screen, whose pictures the compile put at
// `picOffset` with `picLength` bytes; the build must succeed and give 640 bytes.
template <typename Item>
Record builtRecord(Item &item, int index, quint32 picOffset, quint32 picLength)
{
    ItemCompileContext context;
    UsedAddrMap used;
    context.usedAddrs = &used;
    context.m_nItemPicOffset[index] = picOffset;
    context.m_nItemPicSize[index] = picLength;
    QByteArray bytes;
    QStringList errors;
    EXPECT_TRUE(item.buildRecord(bytes, context, index, &errors)) << errors.join(' ').toStdString();
    EXPECT_EQ(bytes.size(), 640);
    return Record{bytes};
}

#endif
