#ifndef STREAMLISTS_H
#define STREAMLISTS_H

#include <QDataStream>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QVector>

// Readers of counted lists in the stored forms that never trust the count: the library's own
// container readers reserve room for the whole count first, so a damaged count of 2^31 would
// ask for gigabytes before the first element is read. These grow the list one element at a
// time and stop at the first failed read, leaving the list empty and the stream failed.

// The bytes the stream can still read, or -1 when its device cannot tell (a sequential one).
qint64 streamBytesLeft(const QDataStream &in);

// One value of a stored form; its default when the stream has already failed.
template <typename T>
T readValue(QDataStream &in)
{
    T v{};
    in >> v;
    return v;
}

// A signed 32-bit count of a vector whose entries take at least `entryBytes` bytes each: a
// negative count, or one the bytes left cannot hold, marks the stream corrupt and gives false,
// so that no vector is sized by it.
bool readEntryCount(QDataStream &in, qint32 &count, int entryBytes);

// A text list (also a text vector): unsigned 32-bit count, then the texts. A count of more texts
// than the bytes left could hold (each takes at least its 4-byte length) is damage.
void readTextList(QDataStream &in, QStringList &list);

// A polygon as the library writes it: unsigned 32-bit count, then the points. A count of more
// points than the bytes left could hold is damage.
void readPolygon(QDataStream &in, QPolygonF &polygon);

// A path as the library writes it: a qint32 element count, 0 for an empty path with nothing
// behind it; else each element as a qint32 type and two coordinates, then the qint32 index of
// the element where the current sub-path starts and the qint32 fill rule. The library's own
// reader appends as many elements as the count claims, even past the end of the data, and
// keeps any start index, which later indexes the element list unchecked. This one reads the
// same bytes into the same path, and marks the stream corrupt, with an empty path, when:
// the count is negative or claims more elements than the bytes left could hold; a type is not
// a move, line, curve or curve data; the path does not begin with a move; a curve lacks its
// two data elements or data stands without its curve; a coordinate is not finite or too
// large for the library (which drops such paths); the start index is outside the elements;
// the fill rule is neither odd-even nor winding. A move right after a move replaces it, as
// the library's own moveTo does (its writer never stores two in a row).
void readPainterPath(QDataStream &in, QPainterPath &path);

// A list whose count the record writes itself as a signed 32-bit number. Zero reads no
// element; a negative count is never written, so it marks a damaged stream and fails it. `cap` limits the elements kept: the writer stores the full count but
// only the first `cap` elements, so the reader reads no more than that either.
template <typename T, typename ReadOne>
void readCountedList(QDataStream &in, QVector<T> &list, ReadOne readOne, qint32 cap = -1)
{
    list.clear();
    qint32 count = 0;
    in >> count;
    if (count < 0)
        in.setStatus(QDataStream::ReadCorruptData);
    if (cap >= 0 && count > cap)
        count = cap;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        T element;
        readOne(in, element);
        if (in.status() != QDataStream::Ok)
            break;
        list.append(element);
    }
    if (in.status() != QDataStream::Ok)
        list.clear();
}

// The writer's side: the full count, then at most `cap` elements.
template <typename T, typename WriteOne>
void writeCountedList(QDataStream &out, const QVector<T> &list, WriteOne writeOne, qint32 cap = -1)
{
    out << qint32(list.size());
    const qsizetype written = cap >= 0 ? qMin<qsizetype>(list.size(), cap) : list.size();
    for (qsizetype i = 0; i < written; ++i)
        writeOne(out, list.at(i));
}

#endif
