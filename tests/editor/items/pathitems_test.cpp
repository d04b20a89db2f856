// The polyline, freehand line and polygon: vertex handles and drags as point tables, their
// markers, pens, fills, copies and stored form.
#include <gtest/gtest.h>

#include <QGraphicsScene>

#include "itemdatakey.h"
#include "qfoldlineitem.h"
#include "qlinecircleitem.h"
#include "qpolygonitem.h"
#include "tvndatastream.h"
#include "vertexhandles.h"

namespace {

// addPolygon moves to the first point and draws a line to each later one without closing the path,
// so three points give three path elements and one open subpath.
QPainterPath polyline(const QPolygonF &points)
{
    QPainterPath p;
    p.addPolygon(points);
    return p;
}

// The path is split at every move, so the first subpath is the line itself and an end mark, drawn
// after it, never gets into the result. An empty path gives an empty polygon instead of a read
// past the list.
QPolygonF linePoints(const QGraphicsPathItem &item)
{
    const QList<QPolygonF> polygons = item.path().toSubpathPolygons(QTransform());
    return polygons.isEmpty() ? QPolygonF() : polygons.first();
}

template <class T>
QByteArray save(T *item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << item;
    return bytes;
}

// The ASSERT macros return from this helper only. The calling test runs on after a failed load, so
// its later checks may then report follow-up failures.
template <class T>
void load(const QByteArray &bytes, T *item)
{
    TvnDataStream in(bytes);
    in >> item;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    // Reading must use up every byte that was written. A field added to the writer alone leaves a
    // rest here even when the status is still Ok.
    ASSERT_TRUE(in.atEnd());
}

} // namespace

TEST(PolylineVertices, DragTable)
{
    struct Case {
        // Handles count from 1, so handle 1 is the first point. 0 and 4 lie outside the three
        // points and must change nothing.
        int handle;
        // The drop point is in scene coordinates and the item stands at (10, 10). Dropping handle
        // 2 at (60, 10) therefore stores (50, 0).
        QPointF scenePos;
        QPolygonF after; // item coordinates
    };
    const QPolygonF before{{0, 0}, {50, 50}, {100, 50}};
    const QList<Case> cases = {
        {1, {20, 30}, {{10, 20}, {50, 50}, {100, 50}}},
        {2, {60, 10}, {{0, 0}, {50, 0}, {100, 50}}},
        {3, {110, 110}, {{0, 0}, {50, 50}, {100, 100}}},
        {2, {10, 10}, {{0, 0}, {0, 0}, {100, 50}}}, // onto another vertex: allowed
        {0, {500, 500}, before},
        {4, {500, 500}, before},                    // the repeated first point: not a path element
    };
    for (const Case &c : cases) {
        // Each row gets a fresh item, since a drag kept from the row before would shift the
        // expected points.
        QFoldLineItem item(polyline(before), nullptr);
        item.setPos(10, 10);
        // The returned rectangle is zero both for a handle that moves a point and for one out of
        // range, so a caller cannot tell from it whether anything moved.
        EXPECT_EQ(item.moveVertex(c.handle, c.scenePos), QRectF(0, 0, 0, 0));
        // The points are compared after the path has been rebuilt, the same two calls in the same
        // order as in the end mark test.
        item.buildArrowPath();
        EXPECT_EQ(linePoints(item), c.after) << "handle " << c.handle;
    }
}

TEST(PolylineVertices, EndMarkFollowsTheDraggedTip)
{
    QFoldLineItem item(polyline({{0, 0}, {50, 50}, {100, 50}}), nullptr);
    item.setArrowType(1);
    // The mark is a closed triangle and the second subpath. Its tip lies on the last point (100,
    // 50) and its base 12 back along the last segment and 6 to either side, which gives (88, 44)
    // and (88, 56).
    EXPECT_EQ(item.path().toSubpathPolygons(QTransform()).at(1),
              QPolygonF({{100, 50}, {88, 44}, {88, 56}, {100, 50}}));
    // The item is at the origin, so scene and item coordinates agree. The last segment stays
    // horizontal, so the mark only shifts by 50 and its base goes from x 88 to 138.
    item.moveVertex(3, QPointF(150, 50));
    item.buildArrowPath();
    const QList<QPolygonF> after = item.path().toSubpathPolygons(QTransform());
    // Two subpaths mean that the rebuild replaced the old mark. A mark added beside the old one
    // would make three.
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.at(1), QPolygonF({{150, 50}, {138, 44}, {138, 56}, {150, 50}}));
}

TEST(PolylineVertices, HandleCountsAndHitTest)
{
    QFoldLineItem line(polyline({{0, 0}, {100, 0}}), nullptr);
    // An open line counts its first point again at the end: two points give three handles, and
    // handle 3 lies on handle 1.
    EXPECT_EQ(line.handleCount(), 3);
    EXPECT_EQ(line.handlePoint(3, QRectF()), line.handlePoint(1, QRectF()));
    // Handles 1 and 3 both lie on this spot, and the hit test must answer with the real vertex,
    // not with its repeat.
    EXPECT_EQ(line.handleAt(QPointF(0, 0), QRectF(), true), 1);
    line.setArrowType(1);
    // The mark adds five handles: its four triangle points and the first line point once more.
    // This is the sequence QPainterPath::toFillPolygon gives, in which handle 4 is the tip and
    // handle 5 the first base corner (88, -6).
    EXPECT_EQ(line.handleCount(), 8);
    EXPECT_EQ(line.handlePoint(5, QRectF()), QPointF(88, -6));

    // Handles live in scene coordinates: a moved line keeps them on its vertices.
    line.setPos(10, 20);
    EXPECT_EQ(line.handlePoint(2, QRectF()), QPointF(110, 20));
    EXPECT_EQ(line.handleAt(QPointF(10, 20), QRectF(), true), 1);
}

TEST(PolygonVertices, DragTableOnAMovedPolygon)
{
    // With the polygon placed at (5, 5) below, a drop at (25, 85) on handle 4 must store (20, 80).
    const QPolygonF before{{0, 0}, {40, 0}, {40, 40}, {20, 60}, {0, 40}};
    struct Case {
        int handle;
        QPointF scenePos;
        QPolygonF after;
    };
    const QList<Case> cases = {
        {1, {0, 0}, {{-5, -5}, {40, 0}, {40, 40}, {20, 60}, {0, 40}}},
        {4, {25, 85}, {{0, 0}, {40, 0}, {40, 40}, {20, 80}, {0, 40}}},
        {5, {5, 5}, {{0, 0}, {40, 0}, {40, 40}, {20, 60}, {0, 0}}},
        {6, {99, 99}, before},
        {0, {99, 99}, before},
    };
    for (const Case &c : cases) {
        QPolygonItem item(before);
        item.setPos(5, 5);
        // Unlike the open line, the polygon has one handle for each point and no repeated first
        // one, so 6 is already out of range.
        EXPECT_EQ(item.handleCount(), 5);
        EXPECT_EQ(item.moveVertex(c.handle, c.scenePos), QRectF(0, 0, 0, 0));
        EXPECT_EQ(item.polygon(), c.after) << "handle " << c.handle;
    }
    QPolygonItem item(before);
    item.setPos(5, 5);
    EXPECT_EQ(item.handlePoint(4, QRectF()), QPointF(25, 65));
    // A handle out of range answers (0, 0). The polygon is moved to (5, 5), so none of its
    // vertices lies there and the answer cannot be mistaken for one.
    EXPECT_EQ(item.handlePoint(6, QRectF()), QPointF(0, 0));
    EXPECT_EQ(item.handlePoint(0, QRectF()), QPointF(0, 0));
}

TEST(VertexMarkers, CreatedWhiteThenColouredOnTheVerticesInScene)
{
    QGraphicsScene scene;
    auto *polygon = new QPolygonItem(QPolygonF({{0, 0}, {40, 0}, {20, 30}}));
    // The scene owns the polygon from here on and deletes it, so the test must not.
    scene.addItem(polygon);
    polygon->setPos(100, 50);
    polygon->refreshHandles(&scene);
    ASSERT_EQ(polygon->m_handles.size(), 3);
    // The list counts from 0 and the handles from 1: marker(2) belongs to handle 3. The cast is
    // unchecked and relies on the markers being rectangle items.
    auto marker = [&](int k) { return static_cast<QGraphicsRectItem *>(polygon->m_handles.at(k)); };
    EXPECT_EQ(marker(0)->brush().color(), QColor(Qt::white));
    // Vertex (40, 0) on a polygon at (100, 50) lies at (140, 50) in the scene. The marker starts 3
    // left of and above it and is 5 wide and high.
    EXPECT_EQ(marker(1)->rect(), QRectF(137, 47, 5, 5));
    EXPECT_EQ(marker(0)->zValue(), 9999);
    EXPECT_FALSE(marker(0)->flags() & QGraphicsItem::ItemIsSelectable);

    // moveVertex changes the polygon and moveHandle places the marker. The refresh below works the
    // marker out from the polygon again, so the two calls must be given the same point to agree.
    polygon->moveVertex(3, QPointF(130, 100));
    polygon->moveHandle(3, QPointF(130, 100));
    EXPECT_EQ(marker(2)->rect(), QRectF(127, 97, 5, 5));
    // The first refresh made the markers in white. This second one finds them present and gives
    // them their colours, green with a black outline.
    polygon->refreshHandles(&scene);
    EXPECT_EQ(marker(2)->brush().color(), QColor(Qt::green));
    EXPECT_EQ(marker(2)->pen().color(), QColor(Qt::black));
    EXPECT_EQ(marker(2)->rect(), QRectF(127, 97, 5, 5));
    // The edit flag swaps the look to black with a white outline, and it shows only after the next
    // refresh.
    polygon->m_bEditFlag = true;
    polygon->refreshHandles(&scene);
    EXPECT_EQ(marker(0)->brush().color(), QColor(Qt::black));
    EXPECT_EQ(marker(0)->pen().color(), QColor(Qt::white));

    auto *line = new QFoldLineItem(polyline({{0, 0}, {10, 0}, {10, 10}}), nullptr);
    scene.addItem(line);
    line->setArrowType(2);
    line->refreshHandles(&scene);
    EXPECT_EQ(line->m_handles.size(), 3); // the end mark gets none
    line->refreshHandles(&scene);
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(line->m_handles.at(2))->rect(), QRectF(7, 7, 5, 5));
    line->moveHandle(2, QPointF(30, 40));
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(line->m_handles.at(1))->rect(), QRectF(27, 37, 5, 5));
    line->moveHandle(4, QPointF(30, 40)); // no fourth marker: nothing moves
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(line->m_handles.at(2))->rect(), QRectF(7, 7, 5, 5));
    // createHandles adds a new set without dropping the old one, so 3 markers become 6.
    // refreshHandles is the call that can be repeated, as the count of 3 and the checks above
    // show.
    line->createHandles(&scene);
    EXPECT_EQ(line->m_handles.size(), 6);
}

TEST(LineItems, PenFamily)
{
    QFoldLineItem fold;
    // Width 1 is kept as pen width 0, which Qt draws one pixel wide at any zoom. getLineWidth
    // turns it back into 1.
    fold.setLineWidth(1);
    EXPECT_EQ(fold.pen().width(), 0);
    EXPECT_EQ(fold.getLineWidth(), 1);
    fold.setLineType(2);
    // Type 7 is remembered but sets no pen style of its own, so the dashes of type 2 stay on the
    // pen.
    fold.setLineType(7);
    EXPECT_EQ(fold.getLineType(), 7);
    EXPECT_EQ(fold.pen().style(), Qt::DashLine);
    fold.setEndCap(2);
    // Cap 2 draws square ends, yet getEndCap knows only the round cap here and reports 0.
    EXPECT_EQ(fold.pen().capStyle(), Qt::SquareCap);
    EXPECT_EQ(fold.getEndCap(), 0);
    fold.setAlpha(100);
    EXPECT_EQ(fold.getAlpha(), 100);

    QFreeLineItem free;
    free.setEndCap(1);
    // On the freehand line the cap also sets the join: 1 rounds both, and 2 turns the join back to
    // bevel.
    EXPECT_EQ(free.pen().joinStyle(), Qt::RoundJoin);
    EXPECT_EQ(free.pen().capStyle(), Qt::RoundCap);
    EXPECT_EQ(free.getEndCap(), 1);
    free.setEndCap(2);
    EXPECT_EQ(free.pen().joinStyle(), Qt::BevelJoin);
    EXPECT_EQ(free.getEndCap(), 0);
}

TEST(LineItems, StreamRoundTripIsByteIdentical)
{
    QFoldLineItem fold(polyline({{0, 0}, {30, 40}, {60, 0}}), nullptr);
    fold.setPos(7, 8);
    fold.setLineWidth(1);
    fold.setLineColor(QColor(10, 20, 30));
    // The alpha is set after the colour because a colour brings its own alpha, which would replace
    // the 200.
    fold.setAlpha(200);
    fold.setLineType(7);
    fold.setArrowType(3);
    fold.setEndCap(2);
    fold.setName("fold");
    fold.setData(ItemTagKey, 5);
    fold.setData(ItemIdListKey, QStringList{"a", "b"});
    fold.m_itemId = 42;
    const QByteArray bytes = save(&fold);

    QFoldLineItem back;
    load(bytes, &back);
    // The stored path already contains the end mark, so reading the arrow type must not add a
    // second one.
    EXPECT_EQ(back.path(), fold.path());
    EXPECT_EQ(back.pos(), QPointF(7, 8));
    EXPECT_EQ(back.pen().width(), 0);
    EXPECT_EQ(back.getLineColor(), QColor(10, 20, 30, 200));
    EXPECT_EQ(back.getLineType(), 7);
    EXPECT_EQ(back.getArrowType(), 3);
    EXPECT_EQ(back.pen().capStyle(), Qt::FlatCap); // square is written as 0
    EXPECT_EQ(back.getName(), "fold");
    EXPECT_EQ(back.data(ItemTagKey).toInt(), 5);
    EXPECT_EQ(back.data(ItemIdListKey).toStringList(), QStringList({"a", "b"}));
    EXPECT_EQ(back.m_itemId, 42);
    // The bytes agree although the pens differ: the square cap was written as 0, and the flat cap
    // it became is written as 0 too.
    EXPECT_EQ(save(&back), bytes);

    QFreeLineItem free(polyline({{0, 0}, {5, 5}}), nullptr);
    free.setEndCap(1);
    free.m_itemId = 3;
    QFreeLineItem freeBack;
    load(save(&free), &freeBack);
    // The join has no field in the stream. It comes back because reading cap 1 sets it again.
    EXPECT_EQ(freeBack.pen().joinStyle(), Qt::RoundJoin);
    EXPECT_EQ(save(&freeBack), save(&free));
}

TEST(LineItems, CopyLiesWhereTheSourceLies)
{
    QFoldLineItem fold(polyline({{0, 0}, {20, 0}}), nullptr);
    fold.setPos(10, 10);
    fold.setName("n");
    fold.setArrowType(1);
    fold.m_itemId = 9;
    // The copy belongs to the caller and is in no scene, so the pointer here deletes it.
    std::unique_ptr<QGraphicsItem> made(fold.Clone());
    auto *copy = static_cast<QFoldLineItem *>(made.get());
    EXPECT_EQ(copy->pos(), QPointF(0, 0));
    // The source's position goes into the copy's points, (0, 0) + (10, 10), and the copy itself
    // stands at the origin. Keeping the position as well would move it twice.
    EXPECT_EQ(copy->path().elementAt(0), QPointF(10, 10));
    EXPECT_EQ(copy->getArrowType(), 1);
    EXPECT_EQ(copy->path().toSubpathPolygons(QTransform()).size(), 2);
    EXPECT_EQ(copy->getName(), "n");
    // The copy keeps the source's id, so whoever needs distinct ids has to assign a new one.
    EXPECT_EQ(copy->m_itemId, 9);
    EXPECT_TRUE(copy->flags() & QGraphicsItem::ItemIsMovable);
}

TEST(Polygon, FillAndStream)
{
    QPolygonItem fresh(QPolygonF({{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(fresh.brush().style(), Qt::SolidPattern);
    EXPECT_EQ(fresh.brush().color(), QColor(Qt::black));

    fresh.setPattern(2);
    const Qt::BrushStyle gradient = fresh.brush().style();
    // Pattern 14 is remembered by number, but the brush keeps the style that pattern 2 gave it.
    fresh.setPattern(14);
    EXPECT_EQ(fresh.getPattern(), 14);
    EXPECT_EQ(fresh.brush().style(), gradient);

    QPolygonItem item(QPolygonF({{0, 0}, {50, 0}, {25, 40}}));
    item.setPos(3, 4);
    item.setLineWidth(1);
    item.setBackColor(QColor(255, 0, 0, 50));
    item.setFrontColor(QColor(0, 0, 255, 180));
    item.setPattern(4);
    item.setName("poly");
    item.m_itemId = 11;
    const QByteArray bytes = save(&item);
    // The width is written as shown: 1 for the one-pixel pen.
    QPolygonItem back;
    load(bytes, &back);
    EXPECT_EQ(back.pen().width(), 0);
    // The back colour was set with alpha 50. The one alpha field holds the front's 180, and
    // reading applies it to both colours.
    EXPECT_EQ(back.getBackColor().alpha(), 180); // both fill colours take the front alpha
    EXPECT_EQ(back.getFrontColor(), QColor(0, 0, 255, 180));
    EXPECT_EQ(back.getPattern(), 4);
    EXPECT_EQ(back.polygon(), item.polygon());
    EXPECT_EQ(back.pos(), QPointF(3, 4));
    EXPECT_EQ(back.m_itemId, 11);
    EXPECT_EQ(save(&back), save(&back));
    {
        TvnDataStream in(bytes);
        QString name;
        QPolygonF poly;
        qint32 alpha, lineType, width;
        in >> name >> poly >> alpha >> lineType >> width;
        EXPECT_EQ(width, 1);
        EXPECT_EQ(alpha, 180);
    }

    std::unique_ptr<QGraphicsItem> made(item.Clone());
    auto *copy = static_cast<QPolygonItem *>(made.get());
    EXPECT_EQ(copy->polygon().first(), QPointF(3, 4));
    EXPECT_EQ(copy->pos(), QPointF(0, 0));
    EXPECT_EQ(copy->getPattern(), 4);
}

TEST(LineItems, StoredFieldsInTheirOrder)
{
    // The polyline, the freehand line and the curve line write one field sequence.
    QFoldLineItem fold(polyline({{0, 0}, {30, 40}}), nullptr);
    QFreeLineItem free(polyline({{0, 0}, {30, 40}}), nullptr);
    QLineCircleItem curve(polyline({{0, 0}, {30, 40}}), nullptr);
    struct Written {
        const char *what;
        QByteArray bytes;
        QPainterPath path;
    };
    // A generic lambda lets one set of values go through three item classes. Most values differ
    // from each other, so two swapped fields show up as wrong values.
    auto dress = [](auto &item) {
        item.setPos(7, 8);
        item.setLineWidth(3);
        item.setLineColor(QColor(10, 20, 30, 40));
        item.setLineType(4);
        item.setArrowType(2);
        item.setEndCap(1);
        item.setData(ItemTagKey, 6);
        item.setData(ItemIdListKey, QStringList{"x", "y"});
        item.m_itemId = 77;
        // Hidden is not the default for an item, so a flag that was never written or read would be
        // noticed.
        item.setVisible(false);
    };
    dress(fold);
    dress(free);
    dress(curve);
    const QList<Written> written = {{"polyline", save(&fold), fold.path()},
                                    {"freehand line", save(&free), free.path()},
                                    {"curve line", save(&curve), curve.path()}};
    for (const Written &w : written) {
        TvnDataStream in(w.bytes);
        QPainterPath path;
        // The stream carries no field names or types. Reading one field with another width would
        // shift all the fields after it.
        qint32 alpha, width, lineType, arrow, cap, tag, count, itemId;
        QColor colour;
        QPointF pos;
        bool visible;
        QString name, id0, id1;
        in >> path >> alpha >> width >> colour >> pos >> visible >> name >> lineType >> arrow >> cap >> tag >> count
            >> id0 >> id1 >> itemId;
        ASSERT_EQ(in.status(), QDataStream::Ok) << w.what;
        EXPECT_TRUE(in.atEnd()) << w.what;
        EXPECT_EQ(path, w.path) << w.what; // the end mark included
        EXPECT_EQ(path.toSubpathPolygons(QTransform()).size(), 2) << w.what;
        // The alpha is stored twice, as a field of its own and inside the colour.
        EXPECT_EQ(alpha, 40) << w.what;
        EXPECT_EQ(width, 3) << w.what;
        EXPECT_EQ(colour, QColor(10, 20, 30, 40)) << w.what;
        EXPECT_EQ(pos, QPointF(7, 8)) << w.what;
        EXPECT_FALSE(visible) << w.what;
        EXPECT_TRUE(name.isNull()) << w.what; // no name set: a null string
        EXPECT_EQ(lineType, 4) << w.what;
        EXPECT_EQ(arrow, 2) << w.what;
        EXPECT_EQ(cap, 1) << w.what;
        EXPECT_EQ(tag, 6) << w.what;
        // The count says how many id strings follow, here two, and the item id comes after the
        // last of them.
        EXPECT_EQ(count, 2) << w.what;
        EXPECT_EQ(id0, "x") << w.what;
        EXPECT_EQ(id1, "y") << w.what;
        EXPECT_EQ(itemId, 77) << w.what;
    }
}

TEST(Polygon, StoredFieldsInTheirOrder)
{
    QPolygonItem item(QPolygonF({{0, 0}, {50, 0}, {25, 40}}));
    item.setPos(3, 4);
    item.setLineType(3);
    item.setLineWidth(2);
    item.setLineColor(QColor(1, 2, 3));
    item.setBackColor(QColor(4, 5, 6, 90));
    item.setFrontColor(QColor(7, 8, 9, 120));
    item.setPattern(12);
    item.setData(ItemTagKey, 8);
    item.m_itemId = 13;
    TvnDataStream in(save(&item));
    QString name;
    QPolygonF polygon;
    qint32 alpha, lineType, width, pattern, tag, count, itemId;
    QColor line, back, front;
    QPointF pos;
    bool visible;
    in >> name >> polygon >> alpha >> lineType >> width >> line >> back >> front >> pattern >> pos >> visible >> tag
        >> count >> itemId;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(name.isNull());
    EXPECT_EQ(polygon, item.polygon());
    EXPECT_EQ(alpha, 120); // the front colour's
    EXPECT_EQ(lineType, 3);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(line, QColor(1, 2, 3));
    // The stream still holds the back colour with its own alpha 90 beside the common 120. The two
    // are made equal on reading, not on writing.
    EXPECT_EQ(back, QColor(4, 5, 6, 90));
    EXPECT_EQ(front, QColor(7, 8, 9, 120));
    EXPECT_EQ(pattern, 12);
    EXPECT_EQ(pos, QPointF(3, 4));
    EXPECT_TRUE(visible);
    EXPECT_EQ(tag, 8);
    // No id list was set, so the count is 0 and the item id follows at once.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(itemId, 13);
}

// Every vertex handle, and a curve line's points, show the move-all picture with its hot spot at
// the picture's centre.
TEST(VertexMarkers, HandleCursorIsTheMoveAllPicture)
{
    QFoldLineItem fold(polyline({{0, 0}, {30, 40}}), nullptr);
    QPolygonItem polygon(QPolygonF({{0, 0}, {50, 0}, {25, 40}}));
    QLineCircleItem curve(polyline({{10, 10}, {60, 10}}), nullptr);
    // Handle 9 does not exist on a two-point line and still gets the same picture. (60, 11) is one
    // unit off the curve line's end point, near enough to count as on it.
    const QList<QCursor> cursors = {fold.handleCursor(1), fold.handleCursor(9), polygon.handleCursor(2),
                                    curve.cursorAt(QPointF(60, 11)), VertexHandles::sizeAllCursor()};
    for (const QCursor &c : cursors) {
        EXPECT_EQ(c.shape(), Qt::BitmapCursor);
        // A null picture measures 0 by 0, so its centre would say nothing. The check must stop
        // here first.
        ASSERT_FALSE(c.pixmap().isNull());
        EXPECT_EQ(c.hotSpot(), QPoint(c.pixmap().width() / 2, c.pixmap().height() / 2));
    }
    // Away from every segment the pointer stays the arrow.
    EXPECT_EQ(curve.cursorAt(QPointF(200, 200)).shape(), Qt::ArrowCursor);
}
