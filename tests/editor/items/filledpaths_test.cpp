// The rounded rectangle and the arc: outlines, pen and fill rules, radius handles, copies and
// stored form.
#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QRadialGradient>

#include "itemdatakey.h"
#include "qarcitem.h"
#include "qroundedrect.h"
#include "tvndatastream.h"

namespace {

template <class T>
QByteArray save(T *item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << item;
    return bytes;
}

bool near(const QPointF &a, const QPointF &b, qreal tolerance = 0.01)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

int modifiedCalls = 0;
void countModified()
{
    ++modifiedCalls;
}

} // namespace

TEST(RoundedRect, PenWidthAndOutline)
{
    QRoundedRect r;
    r.setLineWidth(1);
    EXPECT_EQ(r.pen().width(), 0);
    EXPECT_EQ(r.getLineWidth(), 1);
    r.setRectKeepPen(QRectF(0, 0, 100, 60));
    EXPECT_EQ(QRectF(r.left, r.top, r.width, r.height), QRectF(0, 0, 100, 60));

    r.setLineWidth(4);
    r.setRectKeepPen(QRectF(0, 0, 100, 60));
    EXPECT_EQ(QRectF(r.left, r.top, r.width, r.height), QRectF(2, 2, 96, 56));
    EXPECT_EQ(r.path().boundingRect(), QRectF(2, 2, 96, 56));
    r.setWidth(120);
    EXPECT_EQ(r.path().boundingRect(), QRectF(0, 0, 120, 56));
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.top, 2);

    r.setLineType(3);
    r.setLineType(7);
    EXPECT_EQ(r.getLineType(), 7);
    EXPECT_EQ(r.pen().style(), Qt::DotLine);
}

TEST(RoundedRect, PatternsOutsideTheTable)
{
    QRoundedRect r;
    r.setFrontColor(QColor(0, 0, 200));
    r.setPattern(1);
    r.setPattern(-1);
    EXPECT_EQ(r.brush().style(), Qt::SolidPattern);
    EXPECT_EQ(r.brush().color(), QColor(0, 0, 200));
    r.setPattern(14);
    ASSERT_EQ(r.brush().style(), Qt::LinearGradientPattern);
    EXPECT_TRUE(r.brush().gradient()->stops().isEmpty() || r.brush().gradient()->stops().size() <= 2);

    r.setRectKeepPen(QRectF(0, 0, 200, 50));
    r.setPattern(12);
    ASSERT_EQ(r.brush().style(), Qt::RadialGradientPattern);
    const auto *g = static_cast<const QRadialGradient *>(r.brush().gradient());
    EXPECT_EQ(g->center(), QPointF(100, 25));
    EXPECT_EQ(g->radius(), 100);
}

TEST(RoundedRect, StreamAndCopy)
{
    QRoundedRect r;
    r.setLineWidth(4);
    r.setRectKeepPen(QRectF(0, 0, 100, 60));
    r.setXRadius(5);
    r.setBackColor(QColor(10, 20, 30, 40));
    r.setFrontColor(QColor(50, 60, 70, 80));
    r.setPattern(6);
    r.setPos(11, 12);
    r.setName("rr");
    r.m_itemId = 4;
    // setXRadius rebuilt at the origin; put the outline back where the pen keeps it.
    r.setRectKeepPen(QRectF(0, 0, 100, 60));
    const QByteArray bytes = save(&r);

    QRoundedRect back;
    {
        TvnDataStream in(bytes);
        in >> &back;
        ASSERT_TRUE(in.atEnd());
    }
    EXPECT_EQ(back.path(), r.path());
    EXPECT_EQ(back.left, 0); // the gradient origin is not stored
    EXPECT_EQ(back.getBackColor(), QColor(10, 20, 30, 40));
    EXPECT_EQ(back.pen().width(), 4);
    EXPECT_EQ(back.pos(), QPointF(11, 12));
    EXPECT_EQ(back.getName(), "rr");
    EXPECT_EQ(save(&back), bytes);

    std::unique_ptr<QGraphicsItem> made(r.Clone());
    auto *copy = static_cast<QRoundedRect *>(made.get());
    EXPECT_EQ(copy->sceneBoundingRect().topLeft(), r.sceneBoundingRect().topLeft());
    EXPECT_EQ(copy->getBackColor().alpha(), 80);
    EXPECT_EQ(copy->getLineColor().alpha(), 80);
    EXPECT_EQ(copy->m_itemId, 4);
}

TEST(Arc, DefaultSectorAndRadiusHandles)
{
    QArcItem arc;
    arc.setBackColor(Qt::white);
    EXPECT_EQ(arc.path().elementAt(0), QPointF(50, 50));
    const qreal s = 50 * std::sqrt(0.5);
    EXPECT_TRUE(near(arc.handlePoint(9, QRectF()), QPointF(50 + s / 2, 50 - s / 2), 0.05));
    EXPECT_TRUE(near(arc.handlePoint(10, QRectF()), QPointF(50 - s / 2, 50 - s / 2), 0.05));
    EXPECT_EQ(arc.handleCount(), 10);
    EXPECT_EQ(arc.handlePoint(11, QRectF()), QPointF(0, 0));

    arc.setLineWidth(8);
    EXPECT_EQ(arc.boundingRect(), QRectF(0, 0, 100, 100));
}

TEST(Arc, TurningTheRadii)
{
    modifiedCalls = 0;
    QArcItem::setModifiedHook(countModified);
    struct Case {
        int handle;
        QPointF pointer;
        double start, span;
    };
    const QList<Case> cases = {
        {9, {90, 50}, 0, 135},
        {10, {10, 50}, 45, 135},
        {10, {50 + 40 * std::cos(M_PI / 6), 50 - 40 * std::sin(M_PI / 6)}, 45, 345},
        {9, {50.05, 10}, 45, 90}, // too close to the centre line: no change
    };
    for (const Case &c : cases) {
        QArcItem arc;
        EXPECT_EQ(arc.dragHandle(c.handle, c.pointer, QRectF(), true), QRectF(0, 0, 0, 0));
        EXPECT_NEAR(arc.getStartAngle(), c.start, 1e-6) << c.handle;
        EXPECT_NEAR(arc.getSpanAngle(), c.span, 1e-6) << c.handle;
    }
    EXPECT_EQ(modifiedCalls, 4);
    QArcItem::setModifiedHook(nullptr);
}

TEST(Arc, VectorAngleTable)
{
    const QList<std::tuple<double, double, double>> cases = {
        {1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315},
        {0, 5, 90}, {0.005, -5, 270}, {0, 0, 0}, {-5, 0.005, 180},
    };
    for (const auto &[dx, dy, angle] : cases)
        EXPECT_NEAR(QArcItem::vectorAngle(dx, dy), angle, 1e-9) << dx << "," << dy;
}

TEST(Arc, StreamRebuildsTheOutline)
{
    QArcItem arc;
    arc.setRect(QRectF(10, 10, 80, 40));
    arc.setStartAngle(30);
    arc.setSpanAngle(-60);
    arc.setLineWidth(1);
    arc.setBackColor(QColor(1, 2, 3, 10));
    arc.setFrontColor(QColor(4, 5, 6, 99));
    arc.setPartFlag(1);
    arc.m_itemId = 8;
    QByteArray bytes = save(&arc);

    QArcItem back;
    {
        TvnDataStream in(bytes);
        in >> &back;
        ASSERT_TRUE(in.atEnd());
    }
    EXPECT_EQ(back.path(), arc.path());
    EXPECT_EQ(back.getPartFlag(), 0);
    EXPECT_EQ(back.getBackColor().alpha(), 99);
    EXPECT_EQ(back.getLineColor().alpha(), 99);
    EXPECT_EQ(back.pen().width(), 0);
    EXPECT_EQ(save(&back), save(&back));

    // An outline field that disagrees with the rectangle and angles is replaced.
    QArcItem other;
    other.setRect(QRectF(0, 0, 10, 10));
    QArcItem::Fields f;
    {
        TvnDataStream in(bytes);
        f = QArcItem::readFields(in);
        in >> f.itemId;
    }
    f.outline = other.path();
    QArcItem fromFields;
    fromFields.apply(f);
    EXPECT_EQ(fromFields.path(), arc.path());

    std::unique_ptr<QGraphicsItem> made(arc.Clone());
    auto *copy = static_cast<QArcItem *>(made.get());
    EXPECT_EQ(copy->mapRectToScene(copy->rect), arc.mapRectToScene(arc.rect));
    EXPECT_EQ(copy->getPartFlag(), 0);
}

// The stored records field by field, as older files and other programs hold them.
TEST(RoundedRect, RecordHoldsItsFieldsInTheStoredOrder)
{
    QRoundedRect r;
    r.setLineWidth(3);
    r.setLineColor(QColor(1, 2, 3));
    r.setXRadius(6);
    r.setYRadius(7);
    r.setRectKeepPen(QRectF(0, 0, 100, 60));
    r.setBackColor(QColor(10, 20, 30, 40));
    r.setFrontColor(QColor(50, 60, 70, 80));
    r.setPattern(4);
    r.setPos(30, 40);
    r.setLineType(2);
    r.setName(QStringLiteral("frame"));
    r.setData(ItemTagKey, 7);
    r.setData(ItemIdListKey, QStringList{QStringLiteral("a"), QStringLiteral("b")});
    r.m_itemId = 12;

    QByteArray expected;
    {
        TvnDataStream out(&expected, QIODevice::WriteOnly);
        out << r.path() << double(97) << double(57) << double(6) << double(7) << QColor(1, 2, 3) << qint32(3)
            << QColor(10, 20, 30, 40) << QColor(50, 60, 70, 80) << qint32(4) << QPointF(30, 40) << qint32(2)
            << QStringLiteral("frame") << true << qint32(7) << qint32(2) << QStringLiteral("a")
            << QStringLiteral("b") << qint32(12);
    }
    EXPECT_EQ(save(&r), expected);

    QRoundedRect back;
    {
        TvnDataStream in(expected);
        in >> &back;
        EXPECT_TRUE(in.atEnd());
    }
    EXPECT_EQ(back.path(), r.path());
    EXPECT_EQ(QRectF(back.left, back.top, back.width, back.height), QRectF(0, 0, 97, 57));
    EXPECT_EQ(back.getXRadius(), 6);
    EXPECT_EQ(back.getYRadius(), 7);
    EXPECT_EQ(back.pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(back.pen().width(), 3);
    EXPECT_EQ(back.pen().style(), Qt::DashLine);
    EXPECT_EQ(back.getFrontColor(), QColor(50, 60, 70, 80));
    EXPECT_EQ(back.getPattern(), 4);
    EXPECT_EQ(back.brush().style(), Qt::LinearGradientPattern);
    EXPECT_EQ(back.pos(), QPointF(30, 40));
    EXPECT_EQ(back.data(ItemTagKey).toInt(), 7);
    EXPECT_EQ(back.data(ItemIdListKey).toStringList(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(back.m_itemId, 12);
    EXPECT_EQ(save(&back), expected);
}

TEST(Arc, RecordHoldsItsFieldsInTheStoredOrder)
{
    QArcItem arc;
    arc.setRect(QRectF(5, 6, 80, 40));
    arc.setStartAngle(30);
    arc.setSpanAngle(120);
    arc.setLineColor(QColor(1, 2, 3));
    arc.setLineWidth(1);
    arc.setBackColor(QColor(10, 20, 30, 90));
    arc.setFrontColor(QColor(50, 60, 70, 90));
    arc.setAlpha(90); // read back, every colour takes the front colour's alpha
    arc.setPattern(0);
    arc.setPos(30, 40);
    arc.setLineType(3);
    arc.setName(QStringLiteral("sector"));
    arc.setVisible(false);
    arc.setData(ItemTagKey, 5);
    arc.setData(ItemIdListKey, QStringList{QStringLiteral("x")});
    arc.m_itemId = 9;

    QByteArray expected;
    {
        TvnDataStream out(&expected, QIODevice::WriteOnly);
        out << arc.path() << QRectF(5, 6, 80, 40) << double(30) << double(120) << QColor(1, 2, 3, 90) << qint32(0)
            << QColor(10, 20, 30, 90) << QColor(50, 60, 70, 90) << qint32(0) << QPointF(30, 40) << qint32(3)
            << qint32(90) << QStringLiteral("sector") << false << qint32(5) << qint32(1) << QStringLiteral("x")
            << qint32(9);
    }
    EXPECT_EQ(save(&arc), expected);

    QArcItem back;
    {
        TvnDataStream in(expected);
        in >> &back;
        EXPECT_TRUE(in.atEnd());
    }
    EXPECT_EQ(back.rect, QRectF(5, 6, 80, 40));
    EXPECT_EQ(back.getStartAngle(), 30);
    EXPECT_EQ(back.getSpanAngle(), 120);
    EXPECT_EQ(back.path(), arc.path());
    EXPECT_EQ(back.pen().style(), Qt::DotLine);
    EXPECT_EQ(back.brush().style(), Qt::NoBrush);
    EXPECT_FALSE(back.isVisible());
    EXPECT_EQ(back.getName(), QStringLiteral("sector"));
    EXPECT_EQ(back.m_itemId, 9);
    EXPECT_EQ(save(&back), expected);
}

TEST(Arc, RadiusHandlesShowTheFourWayPictureCursor)
{
    QArcItem arc;
    for (int handle : {9, 10}) {
        const QCursor cursor = arc.handleCursor(handle);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << handle;
        ASSERT_FALSE(cursor.pixmap().isNull()) << handle;
        // The hot spot lies at the picture's centre.
        EXPECT_EQ(cursor.hotSpot(), QPoint(cursor.pixmap().width() / 2, cursor.pixmap().height() / 2)) << handle;
    }
    EXPECT_EQ(arc.handleCursor(4).shape(), Qt::SizeHorCursor);
}
