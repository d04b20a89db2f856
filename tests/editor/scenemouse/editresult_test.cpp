// The comparison at the end of a gesture: from the record the press left and the geometry at
// the release, at most one signal, in the order line, polygon, resize, move.
#include <gtest/gtest.h>

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>

#include "qlineitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "tvndrawscene.h"

namespace {

// Counts the four signals an edit can end in. It has to exist before the items change and the
// release is handled, since a spy records only what is sent after it is connected.
struct Spies
{
    explicit Spies(TvnDrawScene *scene)
        : line(scene, &TvnDrawScene::lineItemDrag), polygon(scene, &TvnDrawScene::polygonDrag),
          resize(scene, &TvnDrawScene::itemResize), moved(scene, &TvnDrawScene::itemsMoved)
    {
    }
    // Lists each signal that fired with its count, so one string comparison also proves the others
    // silent: one move gives "moved1", a line signal and a move would give "line1,moved1", nothing
    // gives an empty string.
    QString which() const
    {
        QStringList sent;
        if (line.count()) sent << QString("line%1").arg(line.count());
        if (polygon.count()) sent << QString("polygon%1").arg(polygon.count());
        if (resize.count()) sent << QString("resize%1").arg(resize.count());
        if (moved.count()) sent << QString("moved%1").arg(moved.count());
        return sent.join(',');
    }
    QSignalSpy line, polygon, resize, moved;
};

// The press's record of the items, as the scene's press leaves it.
void recordPress(TvnDrawScene &scene, const QList<QGraphicsItem *> &items)
{
    // The list must not be empty, because first() is read below. An item may stand in it twice.
    scene.m_editItems = items;
    scene.m_editOldPositions.clear();
    for (QGraphicsItem *item : items)
        scene.m_editOldPositions.append(item->pos());
    // The size is in the item's own coordinates and the corner in the scene's, so moveBy() changes
    // the second and leaves the first alone.
    scene.m_editOldSize = items.first()->boundingRect().size();
    scene.m_editOldTopLeft = items.first()->sceneBoundingRect().topLeft();
    scene.m_editOldPath = QPainterPath();
    scene.m_editOldPolygon.clear();
    // Path and polygon are kept for exactly two entries; with one or three both stay empty,
    // whatever the items are.
    if (items.size() == 2) {
        if (auto *path = dynamic_cast<QGraphicsPathItem *>(items.first()))
            scene.m_editOldPath = path->path();
        if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(items.first()))
            scene.m_editOldPolygon = polygon->polygon();
    }
}

// Hands the release straight to emitEditResult(), past the view and the event system. The record
// must be empty afterwards whichever button was named, also when no signal went out.
void releaseWith(TvnDrawScene &scene, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(button);
    release.setScenePos(QPointF(5, 6));
    scene.emitEditResult(&scene, &release);
    EXPECT_TRUE(scene.m_editItems.isEmpty());
    EXPECT_TRUE(scene.m_editOldPositions.isEmpty());
    EXPECT_EQ(scene.m_editReleasePos, QPointF(5, 6));
}

} // namespace

TEST(EditResult, OneSignalAtMostByPriority)
{
    struct Case {
        const char *what;
        // Builds, records and changes must come in this order: a change made before recordPress()
        // would become part of the old state. The loop below ignores the returned list.
        std::function<QList<QGraphicsItem *>(TvnDrawScene &)> make; // builds, records, changes
        Qt::MouseButton button;
        QString sent;
    };
    auto rect = [](TvnDrawScene &s) {
        auto *r = new QRectItem(QRectF(0, 0, 40, 20), nullptr);
        s.addItem(r);
        return r;
    };
    auto line = [](TvnDrawScene &s) {
        QPainterPath p(QPointF(0, 0));
        p.lineTo(100, 0);
        auto *l = new QLineItem(p);
        s.addItem(l);
        return l;
    };
    const Case cases[] = {
        {"no change", [&](TvnDrawScene &s) { auto *r = rect(s); recordPress(s, {r, r}); return QList<QGraphicsItem *>{r}; },
         Qt::LeftButton, ""},
        {"moved by 1e-13", [&](TvnDrawScene &s) { auto *r = rect(s); recordPress(s, {r}); r->moveBy(1e-13, 0); return QList<QGraphicsItem *>{r}; },
         Qt::LeftButton, ""},
        {"moved by 0.5", [&](TvnDrawScene &s) { auto *r = rect(s); recordPress(s, {r}); r->moveBy(0.5, 0); return QList<QGraphicsItem *>{r}; },
         Qt::LeftButton, "moved1"},
        {"resized", [&](TvnDrawScene &s) { auto *r = rect(s); recordPress(s, {r, r}); r->setRect(0, 0, 50, 20); return QList<QGraphicsItem *>{r}; },
         Qt::LeftButton, "resize1"},
        {"resized back to its size elsewhere", [&](TvnDrawScene &s) {
             // Goes 40 to 50 and back to 40 wide, then 7 to the right. Only the two ends are
             // compared, so the width in between leaves no trace.
             auto *r = rect(s); recordPress(s, {r, r}); r->setRect(0, 0, 50, 20); r->setRect(0, 0, 40, 20); r->moveBy(7, 0);
             return QList<QGraphicsItem *>{r}; },
         Qt::LeftButton, "moved1"},
        {"line point dragged, handle moved too", [&](TvnDrawScene &s) {
             // Line and handle both differ from the record here, yet only the line signal may go
             // out.
             auto *l = line(s); auto *h = rect(s); recordPress(s, {l, h});
             QPainterPath p = l->path(); p.setElementPositionAt(1, 100, 50); l->setPath(p); h->moveBy(0, 50);
             return QList<QGraphicsItem *>{l}; },
         Qt::LeftButton, "line1"},
        {"polygon lost a point", [&](TvnDrawScene &s) {
             // The three points left still span 10 by 10, so the points themselves tell the
             // change.
             auto *p = new QPolygonItem(QPolygonF({{0, 0}, {10, 0}, {10, 10}, {0, 10}})); s.addItem(p);
             recordPress(s, {p, p}); p->setPolygon(QPolygonF({{0, 0}, {10, 0}, {10, 10}}));
             return QList<QGraphicsItem *>{p}; },
         Qt::LeftButton, "polygon1"},
        {"three entries read no path", [&](TvnDrawScene &s) {
             // The end goes from (100, 0) to (100, 50). With three entries no old path was kept,
             // so the taller bounds make this a resize.
             auto *l = line(s); auto *r = rect(s); recordPress(s, {l, r, l});
             QPainterPath p = l->path(); p.setElementPositionAt(1, 100, 50); l->setPath(p);
             return QList<QGraphicsItem *>{l}; },
         Qt::LeftButton, "resize1"},
        {"right button", [&](TvnDrawScene &s) { auto *r = rect(s); recordPress(s, {r}); r->moveBy(10, 0); return QList<QGraphicsItem *>{r}; },
         Qt::RightButton, ""},
        {"no button named", [&](TvnDrawScene &s) { auto *r = rect(s); recordPress(s, {r}); r->moveBy(10, 0); return QList<QGraphicsItem *>{r}; },
         Qt::NoButton, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, declared before the spies so that it outlives them.
        TvnDrawScene scene;
        Spies spies(&scene);
        c.make(scene);
        releaseWith(scene, c.button);
        EXPECT_EQ(spies.which(), c.sent);
    }
}

TEST(EditResult, SignalsCarryTheStateBefore)
{
    TvnDrawScene scene;
    Spies spies(&scene);
    auto *r = new QRectItem(QRectF(10, 20, 40, 20), nullptr);
    scene.addItem(r);
    recordPress(scene, {r, r});
    // Changes size and corner together, so the signal's arguments can be told apart: the recorded
    // 40 by 20 at (10, 20), not the new 80 by 30 at (0, 0).
    r->setRect(0, 0, 80, 30);
    releaseWith(scene, Qt::LeftButton);
    ASSERT_EQ(spies.resize.count(), 1);
    const QList<QVariant> args = spies.resize.first();
    EXPECT_EQ(args.at(0).value<TvnDrawScene *>(), &scene);
    EXPECT_EQ(args.at(1).value<QGraphicsItem *>(), r);
    EXPECT_EQ(args.at(2).toSizeF(), QSizeF(40, 20));
    EXPECT_EQ(args.at(3).toPointF(), QPointF(10, 20));

    // Sent once: the next release with nothing recorded sends nothing.
    releaseWith(scene, Qt::LeftButton);
    // The item still has its new size; the count stays at 1 because the first release emptied the
    // record.
    EXPECT_EQ(spies.resize.count(), 1);
}
