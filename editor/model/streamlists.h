#ifndef STREAMLISTS_H
#define STREAMLISTS_H

#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QVector>

// Readers of counted lists in the stored forms that never trust the count: the library's own
// container readers reserve room for the whole count first, so a damaged count of 2^31 would
// ask for gigabytes before the first element is read. These grow the list one element at a
// time and stop at the first failed read, leaving the list empty and the stream failed.

// A text list (also a text vector): unsigned 32-bit count, then the texts.
void readTextList(QDataStream &in, QStringList &list);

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
