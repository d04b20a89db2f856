// Drawing and shape-specific gestures with real mouse events on a shown, active view: the right
// click that finishes a point-by-point shape, the pen of a drawn polygon, and the turn of an
// arc's radius, which leaves the undo history alone.
#include "mousefixture.h"

#include <QMenu>
#include <QPen>
#include <QTimer>

#include "commanditems.h"
#include "itemtypeid.h"
#include "qarcitem.h"
#include "qpolygonbasicitem.h"
#include "qpolygonitem.h"
#include "../../support/popupwatch.h"
#include "tvndatastream.h"

namespace {

QList<QGraphicsItem *> itemsOfType(TvnDrawScene &scene, int type)
{
    QList<QGraphicsItem *> found;
    for (QGraphicsItem *item : scene.items())
        if (item->type() == type)
            found.append(item);
    return found;
}

// Draws with a point-by-point tool: a click on every point but the last and a right click on
// the last, the pointer moving on to each point before its click.
class DrawingTest : public MouseTest
{
protected:
    // Takes a test's item off the scene and frees it with the handles it made there.
    void discard(QGraphicsItem *item)
    {
        CommandItems::dropHandles(item);
        scene.removeItemEx(item);
        delete item;
    }

    void drawWith(int tool, const QList<QPointF> &points)
    {
        g_currentShapeId = tool;
        for (int i = 0; i < points.size(); ++i) {
            if (i > 0)
                hover(points.at(i));
            if (i + 1 < points.size()) {
                click(points.at(i));
            } else {
                press(points.at(i), {}, Qt::RightButton);
                release(points.at(i), {}, Qt::RightButton);
            }
        }
        QCoreApplication::processEvents();
    }
};

} // namespace

// The right click that ends a polyline, a polygon or a curve line ends it, and its release opens
// the canvas menu as every right click on the page does.
TEST_F(DrawingTest, RightClickThatFinishesAShapeOpensTheCanvasMenu)
{
    struct Case {
        const char *what;
        int tool;
        int type;
    };
    const Case cases[] = {
        {"polyline", 5, FoldLineBasicItemType},
        {"polygon", 4, PolygonBasicItemType},
        {"curve line", 7, LineCircleBasicItemType},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The menu of the case before took the activation away with it.
        QApplication::setActiveWindow(&view);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        ASSERT_TRUE(scene.isActive());
        PopupWatch watch;
        drawWith(c.tool, {{40, 40}, {120, 60}, {200, 150}});
        EXPECT_EQ(g_currentShapeId, 0);
        EXPECT_EQ(itemsOfType(scene, c.type).size(), 1);
        EXPECT_EQ(watch.opened, 1);
        // The creation step goes before the item it names.
        main.stack.clear();
        for (QGraphicsItem *item : itemsOfType(scene, c.type))
            discard(item);
    }

    // The control case: the watch sees the menu that a plain right click on the page opens.
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    PopupWatch watch;
    press({300, 200}, {}, Qt::RightButton);
    release({300, 200}, {}, Qt::RightButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.opened, 1);
}

// A polygon drawn with the tool keeps the pen its class gives it, Qt's default pen, and the line
// width it shows is the one a save and a read give back.
TEST_F(DrawingTest, DrawnPolygonHasItsClassPenAndItsLineWidthThroughASave)
{
    PopupWatch watch;
    drawWith(4, {{40, 40}, {120, 40}, {80, 120}});
    const QList<QGraphicsItem *> drawn = itemsOfType(scene, PolygonBasicItemType);
    ASSERT_EQ(drawn.size(), 1);
    auto *polygon = dynamic_cast<QPolygonBasicItem *>(drawn.first());
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->pen(), QPolygonBasicItem(QPolygonF()).pen());
    EXPECT_EQ(polygon->pen().width(), QPen().width());
    EXPECT_EQ(polygon->getLineWidth(), 1);

    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << polygon;
    }
    QPolygonBasicItem back;
    TvnDataStream in(bytes);
    in >> &back;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(back.getLineWidth(), polygon->getLineWidth());
}

// Dragging one of the arc's radius handles turns the arc and marks the project modified; the arc
// keeps its rectangle and its place, so the release reports no resize and no move and the turn
// leaves the undo history as it was.
TEST_F(DrawingTest, TurningAnArcRadiusMarksTheProjectModifiedAndAddsNoUndoStep)
{
    struct Case {
        const char *what;
        int handle;
        QPointF to; // relative to the centre, y down
    };
    const Case cases[] = {
        {"start radius", 9, {45, 0}},
        {"end radius", 10, {-45, 0}},
    };
    // The arc tells the main window through the hook the window installs.
    static int marks = 0;
    QArcItem::setModifiedHook([] { ++marks; });
    struct Unhook { ~Unhook() { QArcItem::setModifiedHook(nullptr); } } unhook;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto *arc = new QArcItem;
        scene.addItemEx(arc, -1.0);
        arc->setPos(100, 80);
        selectOnly(arc);
        scene.selItemsChanged();
        const double start = arc->getStartAngle();
        const double span = arc->getSpanAngle();
        const QRectF rect = arc->sceneBoundingRect();
        const QPointF grip = arc->handlePoint(c.handle, QRectF());
        const QPointF centre = arc->mapToScene(arc->path().elementAt(0));
        main.stack.clear();
        marks = 0;

        drag(grip, centre + c.to);
        ASSERT_TRUE(arc->getStartAngle() != start || arc->getSpanAngle() != span) << "the drag turned nothing";
        EXPECT_EQ(arc->sceneBoundingRect(), rect);
        EXPECT_GE(marks, 1);
        EXPECT_EQ(main.stack.count(), 0) << "the turn is no undo step";

        discard(arc);
    }
}
