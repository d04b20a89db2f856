// The readers of paths, polygons and text lists that the item streams use in place of the
// library's own: they read the library's bytes into the same values, and refuse damaged ones
// with a failed stream instead of following a count or an index.

#include <gtest/gtest.h>

#include <QtMath>
#include <functional>
#include <limits>

#include "streamlists.h"
#include "tvndatastream.h"

namespace {

// A value, then a marker behind it: a reader must stop exactly at the marker.
constexpr qint32 kMarker = 0x5a5a1234;

// The marker goes out through the same stream as the value, so it begins at the byte right behind
// it. It makes up the last four bytes of the result, which the cut-short loop further down takes
// off again.
template <class T>
QByteArray written(const T &value)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << value << kMarker;
    return bytes;
}

// Lets a path that takes several steps stand as one expression in an initializer list: `build`
// draws into a fresh path, which is then returned.
QPainterPath pathOf(const std::function<void(QPainterPath &)> &build)
{
    QPainterPath p;
    build(p);
    return p;
}

struct PathCase {
    const char *what;
    QPainterPath path;
};

// Tests below pick entries by position, [2] for the line and [6] for the curves, so a new entry
// goes at the end, or those indexes must move with it.
std::vector<PathCase> storedPaths()
{
    return {
        {"empty", QPainterPath()},
        {"only a move, stored as empty", QPainterPath(QPointF(3, 4))},
        {"line", pathOf([](QPainterPath &p) { p.moveTo(1, 2); p.lineTo(30.5, -4.25); })},
        {"polyline with a repeated point", pathOf([](QPainterPath &p) {
             p.moveTo(0, 0);
             p.lineTo(10, 0);
             p.lineTo(20, 5);
             p.lineTo(30, 5);
             // lineTo ignores a point equal to the current one, so the repeat is made afterwards
             // by moving element 2 from (20, 5) to (10, 0), where element 1 already lies. A reader
             // that rebuilt the path through lineTo would lose that element.
             p.setElementPositionAt(2, 10, 0); // a vertex dragged onto its neighbour
         })},
        {"two sub-paths ending in a move", pathOf([](QPainterPath &p) {
             p.moveTo(0, 0);
             p.lineTo(5, 5);
             p.moveTo(50, 50);
             p.lineTo(60, 40);
             p.closeSubpath();
             // Closing the second sub-path adds a line back to (50, 50) as element 4, so this move
             // becomes element 5 and the stored sub-path start is 5, not 0.
             p.moveTo(7, 7);
         })},
        {"closed polygon", pathOf([](QPainterPath &p) {
             p.addPolygon(QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(20, 30)}));
             p.closeSubpath();
         })},
        {"curves", pathOf([](QPainterPath &p) {
             p.moveTo(0, 0);
             p.cubicTo(10, 20, 30, 20, 40, 0);
             // A quadratic curve is kept as a cubic one, so both curves are stored as a curve
             // element and two data elements: 1 + 3 + 3 + 1 = 8 elements in all.
             p.quadTo(50, -10, 60, 0);
             p.lineTo(60, 0.5);
         })},
        {"ellipse, winding", pathOf([](QPainterPath &p) {
             // The one entry that leaves the default odd-even rule. Without it, a reader that
             // dropped the fill rule would pass.
             p.setFillRule(Qt::WindingFill);
             p.addEllipse(QRectF(0, 0, 80, 40));
         })},
        {"rounded rectangle", pathOf([](QPainterPath &p) { p.addRoundedRect(QRectF(0, 0, 90, 40), 8, 6); })},
        {"pie", pathOf([](QPainterPath &p) {
             p.moveTo(50, 50);
             p.arcTo(QRectF(0, 0, 100, 100), 45, 270);
             p.closeSubpath();
         })},
        {"joined paths", pathOf([](QPainterPath &p) {
             p.moveTo(0, 0);
             p.lineTo(10, 10);
             // Both paths meet at (10, 10), and the second brings a further sub-path, so the join
             // leaves a move in the middle of the element list.
             QPainterPath other(QPointF(10, 10));
             other.lineTo(20, 0);
             other.moveTo(30, 30);
             other.lineTo(40, 30);
             p.connectPath(other);
         })},
    };
}

// Damage written by hand into a path's stored form.
QByteArray pathBytes(qint32 count, const std::vector<std::tuple<qint32, double, double>> &elements, qint32 start,
                     qint32 fillRule)
{
    // The count is written as given and not taken from `elements`, so the two can disagree. With a
    // count of 3 and two elements, a reader would take the start index, the fill rule and the
    // marker for parts of the third element.
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << count;
    for (const auto &[type, x, y] : elements)
        out << type << x << y;
    out << start << fillRule << kMarker;
    return bytes;
}

// Reads the value in front of the marker with `read` into `value` (which holds something else
// first, so that a reader that keeps it shows), and checks that the read stopped at the marker.
template <class T, class Read>
T readBeforeMarker(const QByteArray &bytes, Read read, T value)
{
    TvnDataStream in(bytes);
    read(in, value);
    qint32 marker = 0;
    in >> marker;
    // Checked after the marker is read, so the status covers both reads. The checks are EXPECT
    // because gtest's ASSERT macros work only in functions that return void.
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(marker, kMarker);
    return value;
}

} // namespace

TEST(StreamReaders, PathsAreReadAsTheLibraryWritesAndReadsThem)
{
    for (const PathCase &c : storedPaths()) {
        SCOPED_TRACE(c.what);
        // Our result is compared with what the library reads back, not with c.path, since storing
        // can lose something: a path of one move is written as a count of zero and comes back
        // without elements.
        const QByteArray bytes = written(c.path);

        QPainterPath theirs;
        qint32 theirMarker = 0;
        {
            TvnDataStream in(bytes);
            in >> theirs >> theirMarker;
        }
        const QPainterPath ours = readBeforeMarker(bytes, readPainterPath, QPainterPath(QPointF(9, 9)));
        EXPECT_EQ(theirMarker, kMarker);
        // Fatal, because the loop below indexes both paths with the count of ours.
        ASSERT_EQ(ours.elementCount(), theirs.elementCount());
        for (int i = 0; i < ours.elementCount(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ours.elementAt(i).type, theirs.elementAt(i).type);
            EXPECT_EQ(ours.elementAt(i).x, theirs.elementAt(i).x);
            EXPECT_EQ(ours.elementAt(i).y, theirs.elementAt(i).y);
        }
        EXPECT_EQ(ours.fillRule(), theirs.fillRule());
        EXPECT_EQ(ours.boundingRect(), theirs.boundingRect());
        // The bounding rectangle follows the curves themselves, while this one also takes in
        // control points that lie off them, so the two can differ.
        EXPECT_EQ(ours.controlPointRect(), theirs.controlPointRect());
        // Written again, the path gives the bytes it was read from, sub-path start included.
        EXPECT_EQ(written(ours), bytes);
    }
}

TEST(StreamReaders, PolygonsAndTextListsAreReadAsTheLibraryWritesThem)
{
    const QPolygonF polygons[] = {QPolygonF(), QPolygonF({QPointF(1.5, -2)}),
                                  QPolygonF({QPointF(0, 0), QPointF(0, 0), QPointF(1e6, 3), QPointF(-7, 8.125)})};
    for (const QPolygonF &polygon : polygons) {
        SCOPED_TRACE(polygon.size());
        EXPECT_EQ(readBeforeMarker(written(polygon), readPolygon, QPolygonF({QPointF(9, 9)})), polygon);
    }
    const QStringList lists[] = {QStringList(), QStringList({QString(), QString(""), QString::fromUtf8("温度 A")})};
    for (const QStringList &list : lists) {
        const QStringList read = readBeforeMarker(written(list), readTextList, QStringList({"stale"}));
        EXPECT_EQ(read, list);
        ASSERT_EQ(read.size(), list.size());
        // QString's == holds a null and an empty string to be equal, so whether each text is null
        // is compared on its own.
        for (int i = 0; i < read.size(); ++i)
            EXPECT_EQ(read.at(i).isNull(), list.at(i).isNull());
    }
}

TEST(StreamReaders, DamagedPathsFailTheStreamWithAnEmptyPath)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using E = std::tuple<qint32, double, double>;
    // The number is the stored element type: 0 move, 1 line, 2 curve, 3 curve data. The cases use
    // 4 and -1 as the nearest values outside that range.
    const E move{0, 1, 2}, line{1, 3, 4}, curve{2, 5, 6}, data{3, 7, 8};
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    // The limits are tried at their edges. Two elements have the indexes 0 and 1, so start index 2
    // is the first bad one, and fill rule 2 is the first after odd-even (0) and winding (1). A
    // curve needs two data elements directly behind it.
    const Case cases[] = {
        {"count of 2^31 - 1", pathBytes(0x7fffffff, {move, line}, 0, 0)},
        {"count of 2^25", pathBytes(0x02000000, {move, line}, 0, 0)},
        {"negative count", pathBytes(-1, {move, line}, 0, 0)},
        {"most negative count", pathBytes(std::numeric_limits<qint32>::min(), {move}, 0, 0)},
        {"count one past the elements", pathBytes(3, {move, line}, 0, 0)},
        {"unknown element type", pathBytes(2, {move, E{4, 1, 1}}, 0, 0)},
        {"negative element type", pathBytes(2, {move, E{-1, 1, 1}}, 0, 0)},
        {"starts with a line", pathBytes(2, {line, line}, 0, 0)},
        {"curve without data", pathBytes(2, {move, curve}, 0, 0)},
        {"curve with one data element", pathBytes(4, {move, curve, data, line}, 0, 0)},
        {"data without a curve", pathBytes(3, {move, data, data}, 0, 0)},
        {"start index past the end", pathBytes(2, {move, line}, 2, 0)},
        {"negative start index", pathBytes(2, {move, line}, -1, 0)},
        {"huge start index", pathBytes(2, {move, line}, 0x7fffffff, 0)},
        {"unknown fill rule", pathBytes(2, {move, line}, 0, 2)},
        {"not a number", pathBytes(2, {move, E{1, nan, 0}}, 0, 0)},
        {"infinite", pathBytes(2, {move, E{1, 0, -inf}}, 0, 0)},
        {"beyond the library's range", pathBytes(2, {move, E{1, 1e200, 0}}, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TvnDataStream in(c.bytes);
        // The path starts with a move and a line, so a reader that failed but left its target
        // alone is caught.
        QPainterPath path(QPointF(5, 5));
        path.lineTo(6, 6);
        readPainterPath(in, path);
        EXPECT_NE(in.status(), QDataStream::Ok);
        EXPECT_TRUE(path.isEmpty());
        // isEmpty() is also true for a path of a single move, so the element count is needed to
        // show that nothing was left.
        EXPECT_EQ(path.elementCount(), 0);
    }

    // Cut short anywhere, a path fails the stream too.
    const QByteArray whole = written(storedPaths()[6].path);
    // Without the marker the path has whole.size() - 4 bytes, so the longest cut lacks just its
    // last byte.
    for (int size = 1; size < whole.size() - 4; ++size) {
        SCOPED_TRACE(size);
        TvnDataStream in(whole.left(size));
        QPainterPath path;
        readPainterPath(in, path);
        EXPECT_NE(in.status(), QDataStream::Ok);
        EXPECT_EQ(path.elementCount(), 0);
    }
}

TEST(StreamReaders, DamagedCountsOfPolygonsAndTextListsFailTheStream)
{
    // The last two large values turn negative in a signed 32-bit count, and 3 is one more than the
    // two entries written. Reserving room for 0x02000000 points of two doubles before reading them
    // would take 512 MiB.
    for (quint32 count : {0x7fffffffu, 0x02000000u, 0xffffffffu, 0x80000000u, 3u}) {
        SCOPED_TRACE(count);
        QByteArray bytes;
        {
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            out << count << QPointF(1, 2) << QPointF(3, 4);
        }
        TvnDataStream in(bytes);
        QPolygonF polygon;
        readPolygon(in, polygon);
        EXPECT_NE(in.status(), QDataStream::Ok);
        EXPECT_TRUE(polygon.isEmpty());

        bytes.clear();
        {
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            out << count << QString("a") << QString("b");
        }
        TvnDataStream texts(bytes);
        QStringList list;
        readTextList(texts, list);
        EXPECT_NE(texts.status(), QDataStream::Ok);
        EXPECT_TRUE(list.isEmpty());
    }
}

TEST(StreamReaders, PolygonsWithAPointNoDrawingCanHoldFailTheStream)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each coordinate is bad on its own in some case, and -1e200 is finite, so a test for infinity
    // and not-a-number alone would let it through.
    for (const QPointF &bad : {QPointF(nan, nan), QPointF(0, nan), QPointF(inf, 0), QPointF(0, -1e200)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(bad.x()).arg(bad.y()).toStdString());
        QByteArray bytes;
        {
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            // The bad point stands between two good ones, so a reader that kept the points before
            // it would leave one behind.
            out << QPolygonF({QPointF(1, 2), bad, QPointF(3, 4)});
        }
        TvnDataStream in(bytes);
        QPolygonF polygon;
        readPolygon(in, polygon);
        // The exact status can be asked for here because the bytes are complete. The damaged
        // counts above may also end in reading past the end, so those tests accept whatever is not
        // Ok.
        EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
        EXPECT_TRUE(polygon.isEmpty());
    }
}

TEST(StreamReaders, AFailedStreamIsNotReadFurther)
{
    const QByteArray bytes = written(storedPaths()[2].path) + written(QStringList({"a"})) + written(QPolygonF());
    TvnDataStream in(bytes);
    // The bytes are in order and in the sequence of the reads below, so the status is the one
    // thing that can hold the readers back.
    in.setStatus(QDataStream::ReadCorruptData);
    QPainterPath path;
    QStringList list;
    QPolygonF polygon;
    readPainterPath(in, path);
    readTextList(in, list);
    readPolygon(in, polygon);
    EXPECT_EQ(in.device()->pos(), 0);
    EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
}
