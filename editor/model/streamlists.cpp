#include "streamlists.h"

#include <QIODevice>
#include <QtMath>

namespace {

// Fails the stream as damaged; a stream that failed already keeps reporting its first fault.
void markCorrupt(QDataStream &in)
{
    in.setStatus(QDataStream::ReadCorruptData);
}

// Whether `count` elements of at least `bytesEach` bytes, plus `trailing` bytes, can still
// follow in the stream. A stream whose device cannot tell gets the benefit of the doubt: its
// reads then stop at the first one that fails.
bool countFits(const QDataStream &in, quint64 count, quint64 bytesEach, quint64 trailing = 0)
{
    const qint64 left = streamBytesLeft(in);
    if (left < 0)
        return true;
    if (quint64(left) < trailing)
        return false;
    return count <= (quint64(left) - trailing) / bytesEach;
}

int coordinateBytes(const QDataStream &in)
{
    return in.floatingPointPrecision() == QDataStream::DoublePrecision ? 8 : 4;
}

// The library's own limit for a path coordinate.
bool isPathCoordinate(double c)
{
    return qIsFinite(c) && qAbs(c) < 1e128;
}

// A list of the library's stored form: unsigned 32-bit count, then the elements, each taking
// at least `leastBytesEach` bytes. Grows one element at a time and stops at the first failed
// read, leaving the list empty.
template <class List>
void readElementList(QDataStream &in, List &list, quint64 leastBytesEach)
{
    list.clear();
    if (in.status() != QDataStream::Ok)
        return;
    quint32 count = 0;
    in >> count;
    if (in.status() == QDataStream::Ok && !countFits(in, count, leastBytesEach))
        markCorrupt(in);
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        typename List::value_type element;
        in >> element;
        if (in.status() != QDataStream::Ok)
            break;
        list.append(element);
    }
    if (in.status() != QDataStream::Ok)
        list.clear();
}

struct PathElement {
    qint32 type = 0;
    double x = 0;
    double y = 0;
};

} // namespace

bool readEntryCount(QDataStream &in, qint32 &count, int entryBytes)
{
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    const qint64 left = streamBytesLeft(in);
    if (count < 0 || (left >= 0 && qint64(count) * entryBytes > left)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

qint64 streamBytesLeft(const QDataStream &in)
{
    QIODevice *device = in.device();
    if (!device || device->isSequential())
        return -1;
    return qMax<qint64>(0, device->bytesAvailable());
}

void readTextList(QDataStream &in, QStringList &list)
{
    readElementList(in, list, 4);
}

void readPolygon(QDataStream &in, QPolygonF &polygon)
{
    readElementList(in, polygon, 2 * coordinateBytes(in));
    // A point no drawing can hold (NaN, infinite or beyond the path limit) is damage: the
    // raster engine does not survive filling such a polygon.
    for (const QPointF &point : std::as_const(polygon)) {
        if (!isPathCoordinate(point.x()) || !isPathCoordinate(point.y())) {
            markCorrupt(in);
            polygon.clear();
            return;
        }
    }
}

void readPainterPath(QDataStream &in, QPainterPath &path)
{
    path = QPainterPath();
    if (in.status() != QDataStream::Ok)
        return;
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count == 0)
        return;
    const int elementBytes = 4 + 2 * coordinateBytes(in);
    if (count < 0 || !countFits(in, quint64(count), elementBytes, 8)) {
        markCorrupt(in);
        return;
    }

    QVector<PathElement> elements;
    for (qint32 i = 0; i < count; ++i) {
        PathElement e;
        in >> e.type >> e.x >> e.y;
        if (in.status() != QDataStream::Ok)
            return;
        const bool known = e.type >= QPainterPath::MoveToElement && e.type <= QPainterPath::CurveToDataElement;
        if (!known || !isPathCoordinate(e.x) || !isPathCoordinate(e.y)) {
            markCorrupt(in);
            return;
        }
        elements.append(e);
    }
    qint32 start = 0, fillRule = 0;
    in >> start >> fillRule;
    if (in.status() != QDataStream::Ok)
        return;
    if (start < 0 || start >= count || (fillRule != Qt::OddEvenFill && fillRule != Qt::WindingFill)
        || elements.first().type != QPainterPath::MoveToElement) {
        markCorrupt(in);
        return;
    }
    for (qint32 i = 0; i < count; ++i) {
        const qint32 type = elements.at(i).type;
        if (type == QPainterPath::CurveToElement) {
            if (i + 2 >= count || elements.at(i + 1).type != QPainterPath::CurveToDataElement
                || elements.at(i + 2).type != QPainterPath::CurveToDataElement) {
                markCorrupt(in);
                return;
            }
            i += 2;
        } else if (type == QPainterPath::CurveToDataElement) {
            markCorrupt(in);
            return;
        }
    }

    // The path is built through the library's own operations, which keep its bookkeeping
    // right, on stand-in points that differ from each other (a line to the point it starts
    // from would be left out); the stored points replace them afterwards.
    QPainterPath built;
    QVector<QPointF> points;
    auto standIn = [&]() { return QPointF(points.size() + 1, 0); };
    for (qint32 i = 0; i < count; ++i) {
        const PathElement &e = elements.at(i);
        const QPointF stored(e.x, e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (!points.isEmpty() && built.elementAt(built.elementCount() - 1).isMoveTo()) {
                points.last() = stored;
                break;
            }
            built.moveTo(standIn());
            points.append(stored);
            break;
        case QPainterPath::LineToElement:
            built.lineTo(standIn());
            points.append(stored);
            break;
        default: { // a curve and its two data elements
            const QPointF c1 = standIn();
            const QPointF c2(c1.x() + 1, 0);
            const QPointF end(c1.x() + 2, 0);
            built.cubicTo(c1, c2, end);
            points.append(stored);
            points.append(QPointF(elements.at(i + 1).x, elements.at(i + 1).y));
            points.append(QPointF(elements.at(i + 2).x, elements.at(i + 2).y));
            i += 2;
            break;
        }
        }
    }
    if (built.elementCount() != points.size()) {
        markCorrupt(in);
        return;
    }
    for (int i = 0; i < points.size(); ++i)
        built.setElementPositionAt(i, points.at(i).x(), points.at(i).y());
    built.setFillRule(Qt::FillRule(fillRule));
    path = built;
}
