/*
 * Serialises one screen or window entry into its fixed 60-byte form, with nameField() supplying
 * the name's fixed-width block.
 */
#include "sheetparaentry.h"

#include <QtEndian>

#include "gb2312codec.h"

QByteArray SheetParaEntry::nameField(const QString &name)
{
    QByteArray field = Gb2312Codec::fromUnicode(name).left(kNameSize);
    // The cut above keeps this count from going negative; a 5-byte name gets 35 zeros.
    field.append(QByteArray(kNameSize - field.size(), '\0'));
    return field;
}

QByteArray SheetParaEntry::toBytes() const
{
    QByteArray bytes(kSize, '\0');
    uchar *p = reinterpret_cast<uchar *>(bytes.data());
    p[0] = kind;
    p[1] = recordCount;
    p[2] = centred;
    p[3] = number;
    p[4] = spareWindowFlag;
    p[5] = closeButton;
    const QByteArray field = nameField(name);
    std::copy(field.cbegin(), field.cend(), bytes.begin() + 6);
    qToLittleEndian<quint16>(width, p + 46);
    qToLittleEndian<quint16>(height, p + 48);
    qToLittleEndian<quint16>(x, p + 50);
    qToLittleEndian<quint16>(y, p + 52);
    // Starts at 56, leaving bytes 54 and 55 zero after y.
    qToLittleEndian<quint32>(pictureTotal, p + 56);
    return bytes;
}
