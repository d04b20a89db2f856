// The drawing tools and the screen's keys on the screen of a project made by the New command, as
// a person meets them on a real window system: an X server of the test's own with a window
// manager, every click, drag and key a real input event sent through the server.
#include "../../support/keysdelivered.h"
#include "../../support/popupwatch.h"
#include "../../support/realinput.h"
#include "newprojectscreen.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "language.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "mygraphicsview.h"
#include "qarcitem.h"
#include "qelipseitem.h"
#include "qpolygonbasicitem.h"
#include "qrectitem.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "tvndatastream.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QDialog>
#include <QImage>
#include <QPen>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_DRAWTOOLS_ON_X";

TEST(DrawToolsOnX, RealClicksDragsAndKeysOnANewProjectsScreen)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("DrawToolsRealInput.*"));
}

class DrawToolsRealInput : public NewProjectScreenOnX
{
public:
    bool clickAtScene(const QPointF &p, const char *button = "1")
    {
        return at(onScreen(p), {QStringLiteral("click"), QLatin1String(button)}) && inputDelivered();
    }
    // A left drag from a to b with the button held over two moves.
    bool dragOnScene(const QPointF &a, const QPointF &b)
    {
        const QPoint s = onScreen(a), e = onScreen(b), mid = (s + e) / 2;
        return at(s, {QStringLiteral("mousedown"), QStringLiteral("1")})
            && OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(mid.x()), QString::number(mid.y())})
            && OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(e.x()), QString::number(e.y()),
                                    QStringLiteral("mouseup"), QStringLiteral("1")})
            && inputDelivered();
    }
    QList<QGraphicsItem *> itemsOfType(int type) const
    {
        QList<QGraphicsItem *> found;
        for (QGraphicsItem *item : scene()->TopItems())
            if (item->type() == type)
                found << item;
        return found;
    }
    // Whether a red dotted preview rectangle is left on the page.
    bool previewLeft() const
    {
        for (QGraphicsItem *item : scene()->items())
            if (auto *r = dynamic_cast<QGraphicsRectItem *>(item); r && r->pen().color() == QColor(255, 0, 0)
                                                                      && r->pen().style() == Qt::DotLine)
                return true;
        return false;
    }

protected:
    QString projectName() const override { return QStringLiteral("Tools1"); }
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, DrawToolsRealInput, name)

// Each box tool draws one shape per command: a click gives 100 x 100 at the click point, a drag
// of more than 10 units the dragged rectangle whichever way it went; the shape is selected, the
// select tool current again, no preview is left, and the shape is one undo step.
REAL_INPUT_TEST(BoxToolsDrawOneShapeByAClickOrADrag)
{
    struct Case {
        const char *command;
        int type;
        bool sizedByDrag; // the arc keeps its proportions instead
    };
    const Case cases[] = {{"OnDrawRect", RectBasicItemType, true},
                          {"OnDrawEllipse", ElipseBasicItemType, true},
                          {"OnCreateRoundedRect", RoundedRectBasicType, true},
                          {"OnCreateArc", ArcBasicItemType, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        scene()->clear();
        const int steps = window->m_pUndoStack->count();
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), c.command));
        ASSERT_NE(g_currentShapeId, 0);
        ASSERT_TRUE(clickAtScene(QPointF(200, 150)));
        QList<QGraphicsItem *> drawn = itemsOfType(c.type);
        ASSERT_EQ(drawn.size(), 1);
        EXPECT_EQ(g_currentShapeId, 0);
        EXPECT_TRUE(drawn.first()->isSelected());
        EXPECT_EQ(window->m_pUndoStack->count(), steps + 1);
        auto *base = TvnDrawScene::drawBase(drawn.first());
        ASSERT_NE(base, nullptr);
        EXPECT_GE(base->m_handles.size(), 8) << "resize handles (the arc has its angle handles too)";
        const QRectF clicked = drawn.first()->sceneBoundingRect();
        EXPECT_NEAR(clicked.width(), 100, 2.0);
        EXPECT_NEAR(clicked.height(), 100, 2.0);
        EXPECT_NEAR(clicked.left(), 200, 1.0);
        EXPECT_NEAR(clicked.top(), 150, 1.0);

        // From bottom right to top left.
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), c.command));
        ASSERT_TRUE(dragOnScene(QPointF(500, 300), QPointF(380, 260)));
        EXPECT_FALSE(previewLeft());
        drawn = itemsOfType(c.type);
        ASSERT_EQ(drawn.size(), 2);
        EXPECT_EQ(g_currentShapeId, 0);
        EXPECT_EQ(window->m_pUndoStack->count(), steps + 2);
        QGraphicsItem *dragged = drawn.first(); // topmost
        EXPECT_EQ(scene()->selectedItems(), QList<QGraphicsItem *>{dragged});
        const QRectF r = dragged->sceneBoundingRect();
        EXPECT_NEAR(r.left(), 380, 1.0);
        EXPECT_NEAR(r.top(), 260, 1.0);
        if (c.sizedByDrag) {
            EXPECT_NEAR(r.width(), 120, 2.0);
            EXPECT_NEAR(r.height(), 40, 2.0);
        } else {
            EXPECT_NEAR(r.width(), 120, 2.0);
            EXPECT_NEAR(r.height(), 120, 2.0);
        }

        window->m_pUndoStack->undo();
        EXPECT_EQ(dragged->scene(), nullptr);
        window->m_pUndoStack->redo();
        EXPECT_EQ(dragged->scene(), scene());
        EXPECT_TRUE(dragged->isSelected());
    }
}

// An ellipse drawn with the tool has the toolkit's default pen, one unit wide: on the screen
// zoomed to 200 % its outline is two pixels thick, and its record stores the width 1.
REAL_INPUT_TEST(AnEllipseDrawnAtDoubleZoomHasAnOutlineOfTwoPixels)
{
    scene()->clear();
    while (window->zoom_percent < 200)
        window->OnSetZoomEnlarge();
    ASSERT_EQ(window->zoom_percent, 200);
    window->m_sceneView->centerOn(QPointF(100, 70));
    QCoreApplication::processEvents();
    window->OnDrawEllipse();
    ASSERT_TRUE(dragOnScene(QPointF(40, 40), QPointF(160, 100)));
    const QList<QGraphicsItem *> drawn = itemsOfType(ElipseBasicItemType);
    ASSERT_EQ(drawn.size(), 1);
    auto *ellipse = dynamic_cast<QElipseItem *>(drawn.first());
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->pen().widthF(), 1.0);
    EXPECT_FALSE(ellipse->pen().isCosmetic());
    EXPECT_EQ(ellipse->pen(), QPen());

    // Across the left edge, on the line through the centre, with the selection marks gone.
    scene()->clearSelection();
    QCoreApplication::processEvents();
    const QRectF r = ellipse->sceneBoundingRect();
    const QImage shown = window->m_sceneView->viewport()->grab().toImage();
    QGraphicsView *view = window->m_sceneView;
    const int y = view->mapFromScene(r.center()).y();
    int dark = 0;
    for (int x = view->mapFromScene(QPointF(r.left() - 4, 0)).x(); x <= view->mapFromScene(QPointF(r.left() + 4, 0)).x(); ++x)
        if (qGray(shown.pixel(x, y)) < 80)
            ++dark;
    EXPECT_EQ(dark, 2) << "pixels of the outline across its left edge";

    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << ellipse;
    }
    TvnDataStream in(bytes);
    QColor penColour;
    qint32 penWidth = -1;
    in >> penColour >> penWidth;
    EXPECT_EQ(penWidth, 1) << "the stored pen width";
}

// A real drag of a drawn arc's start radius to the right of its centre turns the arc to start
// at 0 degrees, its end staying; the rectangle and the place stay, so the undo history keeps
// only the drawing, and the undo key takes the arc away with its turned angles.
REAL_INPUT_TEST(TurningADrawnArcsRadiusAddsNoUndoStep)
{
    scene()->clear();
    const int steps = window->m_pUndoStack->count();
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "OnCreateArc"));
    ASSERT_TRUE(clickAtScene(QPointF(200, 150)));
    const QList<QGraphicsItem *> drawn = itemsOfType(ArcBasicItemType);
    ASSERT_EQ(drawn.size(), 1);
    auto *arc = dynamic_cast<QArcItem *>(drawn.first());
    ASSERT_NE(arc, nullptr);
    ASSERT_TRUE(arc->isSelected());
    ASSERT_EQ(window->m_pUndoStack->count(), steps + 1);
    const double end = arc->getStartAngle() + arc->getSpanAngle();
    const QRectF rect = arc->sceneBoundingRect();
    const QPointF centre = arc->mapToScene(arc->path().elementAt(0));
    const QPointF grip = arc->handlePoint(9, QRectF());

    // Held past the press's shaking-hand interval, in which the scene ignores moves.
    TvnDrawScene *s = scene();
    const QPoint from = onScreen(grip), mid = onScreen(centre + QPointF(40, -10)), to = onScreen(centre + QPointF(40, 0));
    ASSERT_TRUE(at(from, {QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([s] { return s->m_bPressed && !s->m_pressTimer->isActive(); }, 60000));
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(mid.x()), QString::number(mid.y())}));
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y()),
                                     QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(inputDelivered());
    ASSERT_TRUE(QTest::qWaitFor([s] { return !s->m_bPressed; }, 60000));
    EXPECT_NEAR(arc->getStartAngle(), 0, 1.0);
    EXPECT_NEAR(arc->getStartAngle() + arc->getSpanAngle(), end, 1.0) << "the end of the arc stays";
    EXPECT_EQ(arc->sceneBoundingRect(), rect);
    EXPECT_EQ(window->m_pUndoStack->count(), steps + 1) << "the turn is no undo step";

    ASSERT_TRUE(key("ctrl+z"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(arc->scene(), nullptr) << "the undo takes the drawing back";
    EXPECT_NEAR(arc->getStartAngle(), 0, 1.0);
}

// A polygon is drawn click by click: while it is open another drawing command changes no tool;
// the right click at D after the pointer came there ends it as A, B, C, D with a handle on each
// point, in one undo step.
REAL_INPUT_TEST(APolygonDrawnWithRealClicksEndsOnTheRightClick)
{
    window->OnDrawPolygon();
    ASSERT_EQ(g_currentShapeId, 4);
    const int steps = window->m_pUndoStack->count();
    const QPointF a(100, 100), b(300, 100), c(300, 250), d(120, 260);
    for (const QPointF &p : {a, b, c})
        ASSERT_TRUE(clickAtScene(p));
    EXPECT_EQ(g_drawingBusy, 1);
    window->OnDrawRect();
    EXPECT_EQ(g_currentShapeId, 4) << "an open polygon keeps its tool";
    {
        PopupWatch menus;
        ASSERT_TRUE(clickAtScene(d, "3"));
    }
    EXPECT_EQ(g_drawingBusy, 0);
    EXPECT_EQ(g_currentShapeId, 0);
    const QList<QGraphicsItem *> drawn = itemsOfType(PolygonBasicItemType);
    ASSERT_EQ(drawn.size(), 1);
    auto *polygon = static_cast<QPolygonBasicItem *>(drawn.first());
    EXPECT_EQ(polygon->mapToScene(polygon->polygon()), QPolygonF({a, b, c, d}));
    EXPECT_EQ(TvnDrawScene::drawBase(polygon)->m_handles.size(), 4);
    EXPECT_EQ(window->m_pUndoStack->count(), steps + 1);
}

// One real click of a point-by-point tool ended by a right click on the same point, and one
// click of the free-line tool, each leave the shape of that one point on the screen as one undo
// step; the undo takes it back.
REAL_INPUT_TEST(AShapeOfOneRealClickStaysAsOneUndoStep)
{
    struct Case {
        const char *what;
        const char *command;
        int type;
        bool rightClickEnds; // else the click's release ends it
    };
    const Case cases[] = {{"polygon", "OnDrawPolygon", PolygonBasicItemType, true},
                          {"fold line", "OnDrawFoldLine", FoldLineBasicItemType, true},
                          {"curve line", "onDrawBlightCircle", LineCircleBasicItemType, true},
                          {"free line", "OnDrawFreeLine", FreeLineBasicItemType, false}};
    double x = 120;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), c.command));
        const int steps = window->m_pUndoStack->index();
        const QPointF p(x += 90, 160);
        ASSERT_TRUE(clickAtScene(p));
        if (c.rightClickEnds) {
            PopupWatch menus;
            ASSERT_TRUE(clickAtScene(p, "3"));
        }
        EXPECT_EQ(g_drawingBusy, 0);
        EXPECT_EQ(g_currentShapeId, 0);
        const QList<QGraphicsItem *> drawn = itemsOfType(c.type);
        ASSERT_EQ(drawn.size(), 1) << "the one-point shape stays";
        QPolygonF points;
        if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(drawn.first()))
            points = polygon->mapToScene(polygon->polygon());
        else if (auto *path = dynamic_cast<QGraphicsPathItem *>(drawn.first()))
            for (int i = 0; i < path->path().elementCount(); ++i)
                points << path->mapToScene(QPointF(path->path().elementAt(i)));
        for (const QPointF &q : points)
            EXPECT_EQ(q, p) << "nothing but the point of the click ";
        EXPECT_EQ(window->m_pUndoStack->index(), steps + 1);
        EXPECT_EQ(window->m_pUndoStack->count(), steps + 1);
        window->m_pUndoStack->undo();
        EXPECT_TRUE(itemsOfType(c.type).isEmpty());
        EXPECT_EQ(window->m_pUndoStack->index(), steps);
    }
}

// Escape in the middle of a polygon keeps it, floating vertex and all, with a handle there;
// Control+Z in the middle of another ends it as well and still reaches the undo, which takes
// that polygon back.
REAL_INPUT_TEST(EscapeKeepsAnOpenPolygonAndControlZEndsItBeforeTheUndo)
{
    window->OnDrawPolygon();
    const QPointF a(100, 100), b(300, 100), floating(250, 300);
    for (const QPointF &p : {a, b})
        ASSERT_TRUE(clickAtScene(p));
    // The key follows the move in the server's order; no mark move may come between, since every
    // move places the floating vertex.
    ASSERT_TRUE(at(onScreen(floating), {}));
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(g_drawingBusy, 0);
    QList<QGraphicsItem *> drawn = itemsOfType(PolygonBasicItemType);
    ASSERT_EQ(drawn.size(), 1);
    QGraphicsItem *kept = drawn.first();
    const QPolygonF keptPoints = kept->mapToScene(static_cast<QPolygonBasicItem *>(kept)->polygon());
    ASSERT_EQ(keptPoints.size(), 3);
    EXPECT_EQ(keptPoints.at(0), a);
    EXPECT_EQ(keptPoints.at(1), b);
    EXPECT_NEAR(keptPoints.at(2).x(), floating.x(), 1.0);
    EXPECT_NEAR(keptPoints.at(2).y(), floating.y(), 1.0);
    EXPECT_EQ(TvnDrawScene::drawBase(kept)->m_handles.size(), 3);

    const int steps = window->m_pUndoStack->count();
    window->OnDrawPolygon();
    for (const QPointF &p : {QPointF(400, 100), QPointF(500, 150)})
        ASSERT_TRUE(clickAtScene(p));
    drawn = itemsOfType(PolygonBasicItemType);
    ASSERT_EQ(drawn.size(), 2);
    QGraphicsItem *open = drawn.first();
    ASSERT_NE(open, kept);
    ASSERT_EQ(window->m_pUndoStack->count(), steps + 1);
    ASSERT_TRUE(key("ctrl+z"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(g_drawingBusy, 0);
    EXPECT_EQ(window->m_pUndoStack->index(), steps) << "the undo ran after the tool ended";
    EXPECT_EQ(open->scene(), nullptr);
    EXPECT_EQ(kept->scene(), scene());
}

// Shift with an arrow resizes the selection by one unit without an undo step; items tagged 120
// are not resized but the arrows move them; Shift+Left on an item one unit wide does nothing.
REAL_INPUT_TEST(ShiftArrowsResizeAndArrowsMoveTheSelection)
{
    QRectItem *plain = rectAt(QRectF(100, 100, 60, 40));
    QRectItem *tagged = rectAt(QRectF(300, 100, 60, 40));
    tagged->setData(ItemTagKey, 120);
    ASSERT_TRUE(clickAtScene(QPointF(130, 120)));
    ASSERT_EQ(scene()->selectedItems(), QList<QGraphicsItem *>{plain});
    tagged->setSelected(true);
    const QRectF plainBefore = plain->sceneBoundingRect(), taggedBefore = tagged->sceneBoundingRect();
    const int steps = window->m_pUndoStack->count();

    ASSERT_TRUE(key("shift+Right"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_NEAR(plain->sceneBoundingRect().width(), plainBefore.width() + 1, 1e-6);
    EXPECT_EQ(tagged->sceneBoundingRect(), taggedBefore);
    ASSERT_TRUE(key("shift+Down"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_NEAR(plain->sceneBoundingRect().height(), plainBefore.height() + 1, 1e-6);
    EXPECT_EQ(window->m_pUndoStack->count(), steps) << "a keyboard resize is no undo step";

    ASSERT_TRUE(key("Right"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_NEAR(tagged->sceneBoundingRect().left(), taggedBefore.left() + 1, 1e-6);
    EXPECT_EQ(window->m_pUndoStack->count(), steps + 1);

    QRectItem *thin = rectAt(QRectF(100, 300, 1, 40));
    scene()->clearSelection();
    thin->setSelected(true);
    const QRectF thinBefore = thin->sceneBoundingRect();
    ASSERT_TRUE(key("shift+Left"));
    ASSERT_TRUE(keysDelivered());
    if (thinBefore.width() - 1 <= 0) {
        EXPECT_EQ(thin->sceneBoundingRect(), thinBefore);
    }
}

// Tab walks the top items, topmost first and the first after the last; Control+Shift+A selects
// every item on the page.
REAL_INPUT_TEST(TabWalksTheItemsAndControlShiftASelectsThemAll)
{
    QRectItem *c = rectAt(QRectF(100, 100, 30, 30));
    QRectItem *b = rectAt(QRectF(200, 100, 30, 30));
    QRectItem *a = rectAt(QRectF(300, 100, 30, 30));
    ASSERT_EQ(scene()->TopItems(), (QList<QGraphicsItem *>{a, b, c}));
    ASSERT_TRUE(clickAtScene(QPointF(115, 115)));
    ASSERT_EQ(scene()->selectedItems(), QList<QGraphicsItem *>{c});
    ASSERT_TRUE(key("Tab"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(scene()->selectedItems(), QList<QGraphicsItem *>{a});
    ASSERT_TRUE(key("End"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(scene()->selectedItems(), QList<QGraphicsItem *>{b});
    EXPECT_TRUE(window->m_sceneView->hasFocus());

    ASSERT_TRUE(clickAtScene(QPointF(600, 400)));
    ASSERT_TRUE(scene()->selectedItems().isEmpty());
    ASSERT_TRUE(key("ctrl+shift+a"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_TRUE(a->isSelected() && b->isSelected() && c->isSelected());
}

// The state box: a press on the empty page leaves it with no current entry; with nothing
// selected it holds 256 entries "状态0" to "状态255", in English "St0" to "St255"; a shape alone
// empties it.
REAL_INPUT_TEST(TheStateBoxFollowsTheSelection)
{
    QComboBox *combo = window->m_stateCombo;
    ASSERT_NE(combo, nullptr);
    QRectItem *shape = rectAt(QRectF(100, 100, 60, 40));
    ASSERT_TRUE(clickAtScene(QPointF(130, 120)));
    ASSERT_EQ(scene()->selectedItems(), QList<QGraphicsItem *>{shape});
    EXPECT_EQ(combo->count(), 0) << "a shape has no states";

    ASSERT_TRUE(clickAtScene(QPointF(600, 400)));
    ASSERT_TRUE(scene()->selectedItems().isEmpty());
    ASSERT_EQ(combo->count(), 256);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->itemText(0), QString::fromUtf8("状态0"));
    EXPECT_EQ(combo->itemText(255), QString::fromUtf8("状态255"));
    EXPECT_TRUE(combo->isEnabled());

    window->ui->action_english->trigger();
    ASSERT_EQ(g_bEnglish, 1);
    ASSERT_EQ(combo->count(), 256);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("St0"));
    EXPECT_EQ(combo->itemText(255), QStringLiteral("St255"));
    EXPECT_EQ(combo->currentIndex(), -1);
    window->ui->action_english->trigger();
    EXPECT_EQ(g_bEnglish, 0);
}

// A press on one of two selected items frames them until the release: one dashed frame named
// "BOUNDRECT" in the inverse of the screen's back colour, one unit outside their joint box; the
// press keeps the offsets of the pointer from that box. A Control press on an unselected item
// takes it into the box, and the framework's press decides its own selection.
REAL_INPUT_TEST(APressOnASelectionFramesItAndKeepsThePointersOffsets)
{
    QRectItem *first = rectAt(QRectF(100, 100, 60, 40));
    QRectItem *second = rectAt(QRectF(250, 150, 60, 40));
    ASSERT_TRUE(clickAtScene(QPointF(130, 120)));
    second->setSelected(true);
    const QRectF joint = first->sceneBoundingRect().united(second->sceneBoundingRect());
    const QPointF p(130, 120);
    // While the button is held no mark move may come: it would drag the selection.
    ASSERT_TRUE(at(onScreen(p), {QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(keysDelivered());
    ASSERT_NE(g_boundRectItem, nullptr);
    auto *frame = dynamic_cast<QRectItem *>(g_boundRectItem);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->data(ItemNameKey).toString(), QStringLiteral("BOUNDRECT"));
    EXPECT_EQ(frame->zValue(), 0);
    const QColor back = scene()->m_backColor;
    EXPECT_EQ(frame->pen().color(), QColor(255 - back.red(), 255 - back.green(), 255 - back.blue()));
    EXPECT_EQ(frame->pen().style(), Qt::SolidLine);
    EXPECT_EQ(frame->brush().style(), Qt::NoBrush);
    EXPECT_EQ(frame->mapRectToScene(frame->rect()),
              QRectF(joint.left() - 1, joint.top() - 1, joint.width() + 1, joint.height() + 1));
    const QVector<qreal> offsets = scene()->m_pressOffsets;
    ASSERT_EQ(offsets.size(), 4);
    EXPECT_EQ(offsets, (QVector<qreal>{p.x() - joint.left(), p.y() - joint.top(), p.x() - joint.right(),
                                       p.y() - joint.bottom()}));
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(inputDelivered());
    EXPECT_EQ(g_boundRectItem, nullptr);
    EXPECT_EQ(first->sceneBoundingRect().united(second->sceneBoundingRect()), joint) << "a click moves nothing";

    // Control on an item not selected: the box holds it with the selection.
    scene()->clearSelection();
    first->setSelected(true);
    QRectItem *third = rectAt(QRectF(400, 300, 40, 40));
    const QRectF withThird = first->sceneBoundingRect().united(third->sceneBoundingRect());
    const QPointF q(420, 320);
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")}));
    ASSERT_TRUE(at(onScreen(q), {QStringLiteral("mousedown"), QStringLiteral("1")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(scene()->m_pressOffsets, (QVector<qreal>{q.x() - withThird.left(), q.y() - withThird.top(),
                                                       q.x() - withThird.right(), q.y() - withThird.bottom()}));
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")}));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(inputDelivered());
    EXPECT_TRUE(first->isSelected() && third->isSelected()) << "Control adds the item ";
}

// Escape while an item waits for its placing click ends the placing: the select tool is current
// with the arrow cursor, and the next click on the page places nothing and adds no undo step.
REAL_INPUT_TEST(EscapeEndsThePlacingOfAWaitingItem)
{
    ASSERT_TRUE(clickAtScene(QPointF(500, 300))); // the keys go to the page
    QGraphicsItem *waiting = flowBlockWaiting();
    ASSERT_NE(waiting, nullptr);
    ASSERT_EQ(g_currentShapeId, 32);
    const int steps = window->m_pUndoStack->count();
    const int items = scene()->TopItems().size();
    ASSERT_TRUE(at(onScreen(QPointF(300, 200)), {}));
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(window->m_sceneView->cursor().shape(), Qt::ArrowCursor);
    ASSERT_TRUE(clickAtScene(QPointF(200, 150)));
    EXPECT_EQ(waiting->scene(), nullptr) << "the click placed the item";
    EXPECT_EQ(scene()->TopItems().size(), items);
    EXPECT_EQ(window->m_pUndoStack->count(), steps);
}

// A toolbox button that opens an item's dialog keeps no focus once the dialog is accepted: the
// drawing view takes it, so Escape ends the placing the dialog began; a drawing tool chosen by
// its toolbox button is ended by Escape the same way.
REAL_INPUT_TEST(EscapeReachesThePageAfterAToolboxButton)
{
    auto *flow = window->findChild<QPushButton *>(QStringLiteral("btn_flow"));
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(flow->isVisible() && flow->isEnabled());
    QTimer accept;
    accept.setInterval(20);
    QObject::connect(&accept, &QTimer::timeout, [&accept] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isActiveWindow())
            return;
        accept.stop();
        dialog->accept();
    });
    accept.start();
    ASSERT_TRUE(clickOn(flow));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !accept.isActive() && !QApplication::activeModalWidget(); }, 60000));
    ASSERT_NE(window->m_pendingItem, nullptr);
    ASSERT_EQ(g_currentShapeId, 32);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 60000));
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(g_currentShapeId, 0) << "the placing went on after Escape";

    auto *rect = window->findChild<QPushButton *>(QStringLiteral("btn_rect"));
    ASSERT_NE(rect, nullptr);
    ASSERT_TRUE(rect->isVisible() && rect->isEnabled());
    ASSERT_TRUE(clickOn(rect));
    ASSERT_TRUE(QTest::qWaitFor([] { return g_currentShapeId == 2; }, 60000));
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(g_currentShapeId, 0) << "the rectangle tool stayed chosen after Escape";
}

} // namespace
