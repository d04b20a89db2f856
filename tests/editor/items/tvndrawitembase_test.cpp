// The handle geometry that every drawn item shares.
#include <gtest/gtest.h>

#include <QGraphicsScene>

#include "graphicslineitemtesext.h"
#include "qrectitem.h"

TEST(TvnDrawItemBase, HandlePointsHitSquaresAndDrags)
{
    QRectItem item;
    // Handles are numbered clockwise from 1 at the top left corner to 8 at the middle of the left
    // edge: 2 is (10 + 100 / 2, 20) and 4 is (110, 20 + 40 / 2). Other numbers give the origin and
    // the plain arrow.
    const QRectF r(10, 20, 100, 40);
    EXPECT_EQ(item.handlePoint(2, r), QPointF(60, 20));
    EXPECT_EQ(item.handlePoint(4, r), QPointF(110, 40));
    EXPECT_EQ(item.handlePoint(7, r), QPointF(10, 60));
    EXPECT_EQ(item.handlePoint(0, r), QPointF(0, 0));
    EXPECT_EQ(item.handlePoint(9, r), QPointF(0, 0));
    EXPECT_EQ(item.handleCursor(9).shape(), Qt::ArrowCursor);

    const QRectF z(0, 0, 100, 40);
    EXPECT_EQ(item.handleAt(QPointF(-3, 2), z, true), 1) << "the square's border is a hit";
    // A square reaches from 3 units before its point to 2 after it, so x = 3 misses; 0 means no
    // handle.
    EXPECT_EQ(item.handleAt(QPointF(3, 0), z, true), 0);
    item.m_bHandlesEnabled = false;
    EXPECT_EQ(item.handleAt(QPointF(0, 0), z, true), 0);

    struct Case { int handle; QPointF to; bool square; QRectF expected; };
    // The side opposite the dragged handle stays put. Squaring takes the longer side: handle 1 at
    // (20, 30) leaves 80 by 10 up to the fixed corner (100, 40), so the top becomes 40 - 80 = -40.
    // Dragging past the fixed edge leaves a negative width.
    const Case cases[] = {
        {5, {130, 10}, false, {0, 0, 130, 10}},
        {5, {130, 10}, true, {0, 0, 130, 130}},
        {1, {20, 30}, true, {20, -40, 80, 80}},
        {8, {150, 5}, false, {150, 0, -50, 40}},
        {0, {5, 5}, false, z},
        {9, {5, 5}, true, z},
    };
    for (const Case &c : cases)
        EXPECT_EQ(item.dragHandle(c.handle, c.to, z, c.square), c.expected) << "handle " << c.handle;

    QRectF negative(150, 0, -50, 40);
    EXPECT_EQ(TvnDrawItemBase::normalizeRect(negative), 0x01);
    EXPECT_EQ(negative, QRectF(100, 0, 50, 40));
}

TEST(TvnDrawItemBase, LineSlopeTolerances)
{
    qreal k, c, sx, sy;
    // A run of 0.4 counts as vertical: the slope is the fixed 99999, not 50 / 0.4 = 125.
    TvnDrawItemBase::lineSlope({0, 0}, {0.4, 50}, k, c, sx, sy);
    EXPECT_EQ(k, 99999.0);
    EXPECT_EQ(c, 0.0);
    TvnDrawItemBase::lineSlope({0, 0}, {10, 0.5}, k, c, sx, sy);
    EXPECT_EQ(k, 0.0);
    // Slope (30 - 10) / (10 - 0) = 2, intercept 10 - 2 * 0 = 10.
    TvnDrawItemBase::lineSlope({0, 10}, {10, 30}, k, c, sx, sy);
    EXPECT_EQ(k, 2.0);
    EXPECT_EQ(c, 10.0);
    EXPECT_EQ(sx, 1.0);
    EXPECT_EQ(sy, 1.0);
}

namespace {

// The line base is abstract like every base; a test class gives it the copy it lacks.
class PlainLine : public GraphicsLineItemTesExt
{
public:
    using GraphicsLineItemTesExt::GraphicsLineItemTesExt;
    QGraphicsItem *Clone() override { return new PlainLine(line(), nullptr); }
};

} // namespace

TEST(GraphicsLineItemTesExt, TwoHandlesSitOnTheEndsAndMoveThem)
{
    QGraphicsScene scene;
    // Drawn from right to left: the handles follow the ends, not the corners of a bounding box.
    auto *item = new PlainLine(QLineF(QPointF(80, 10), QPointF(20, 50)), nullptr);
    scene.addItem(item);
    item->setPos(100, 200);
    EXPECT_EQ(item->handleCount(), 2);
    const QRectF r(10, 20, 100, 40);
    EXPECT_EQ(item->handlePoint(1, r), QPointF(10, 20));
    EXPECT_EQ(item->handlePoint(2, r), QPointF(110, 60));
    EXPECT_EQ(item->handlePoint(3, r), QPointF(0, 0));
    EXPECT_EQ(item->handleCursor(1).shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(item->handleCursor(2).shape(), Qt::SizeFDiagCursor);

    // Handles lie in scene coordinates: the first end (80, 10) plus the position (100, 200) is
    // (180, 210), less 3 gives (177, 207).
    item->createEndHandles(1, &scene);
    ASSERT_EQ(item->m_handles.size(), 2);
    // A handle's 5 x 5 square starts 3 units left of and above its point.
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(item->m_handles.at(0))->rect().topLeft(), QPointF(177, 207));
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(item->m_handles.at(1))->rect().topLeft(), QPointF(117, 247));

    // The target is a scene point, so the item's position comes off: (150, 300) becomes (50, 100).
    item->moveLineEnd(2, QPointF(150, 300));
    EXPECT_EQ(item->line(), QLineF(QPointF(80, 10), QPointF(50, 100)));
    item->moveLineEnd(1, QPointF(100, 200));
    EXPECT_EQ(item->line(), QLineF(QPointF(0, 0), QPointF(50, 100)));
    // There is no third end, so the line stays as it is.
    item->moveLineEnd(3, QPointF(0, 0));
    EXPECT_EQ(item->line(), QLineF(QPointF(0, 0), QPointF(50, 100)));
}
