/*
 * Writes and reads the text and picture tables as counts followed by records, with no tags or
 * lengths to skip by, so each reader must take the fields in the order its writer puts them. The
 * readers test a count before looping on it and the stream status after each record. A row or
 * picture therefore enters the table only once it is complete.
 */
#include "statetablestream.h"

#include <QDir>
#include <QDataStream>

#include "picturelookup.h"
#include "streamlists.h"

namespace {

// Least bytes of one stored row count and of one stored record.
constexpr int kRowBytes = 4;
// Both kinds of record reach 16 without their colour: a text has two numbers and two string
// lengths, a picture three numbers and one string length, at 4 bytes each.
constexpr int kRecordBytes = 16;

} // namespace

void writeStateTexts(QDataStream &out, const StateTextTable &table)
{
    out << qint32(table.size());
    for (const QVector<StateTextRecord> &row : table) {
        out << qint32(row.size());
        for (const StateTextRecord &t : row)
            out << t.textColor << t.fontFamily << qint32(t.style) << qint32(t.fontSize) << t.text;
    }
}

void writeStatePictures(QDataStream &out, const StatePictureTable &table)
{
    out << qint32(table.size());
    for (const StatePictureRecord &p : table)
        out << qint32(p.pictureKind) << p.picturePath << qint32(p.flicker) << qint32(p.transparency) << p.backColor;
}

bool readStateTexts(QDataStream &in, StateTextTable &table)
{
    table.clear();
    qint32 count = 0;
    if (!readEntryCount(in, count, kRowBytes))
        return false;
    for (qint32 s = 0; s < count; ++s) {
        qint32 entries = 0;
        if (!readEntryCount(in, entries, kRecordBytes))
            return false;
        QVector<StateTextRecord> row;
        for (qint32 l = 0; l < entries; ++l) {
            StateTextRecord t;
            in >> t.textColor >> t.fontFamily;
            t.style = readValue<qint32>(in);
            t.fontSize = readValue<qint32>(in);
            in >> t.text;
            if (in.status() != QDataStream::Ok)
                return false;
            row.append(t);
        }
        table.append(row);
    }
    return true;
}

bool readStatePictures(QDataStream &in, StatePictureTable &table, bool lookUp)
{
    table.clear();
    qint32 count = 0;
    if (!readEntryCount(in, count, kRecordBytes))
        return false;
    const QString programDir = QDir::currentPath();
    for (qint32 i = 0; i < count; ++i) {
        StatePictureRecord p;
        p.pictureKind = readValue<qint32>(in);
        in >> p.picturePath;
        // The lookup needs the kind, which is stored ahead of the path and so is already known
        // here.
        if (lookUp)
            p.picturePath = PictureLookup::findPicturePath(p.picturePath, p.pictureKind, programDir);
        p.flicker = readValue<qint32>(in);
        p.transparency = readValue<qint32>(in);
        in >> p.backColor;
        if (in.status() != QDataStream::Ok)
            return false;
        table.append(p);
    }
    return true;
}
