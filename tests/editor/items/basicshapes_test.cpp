// The shapes that the drawing tools place: their type ids, their permission record through
// copies and streams, and their stored form: the shape's own bytes with the record put in
// front of the item id.
#include <gtest/gtest.h>

#include <functional>

#include "itemdatakey.h"
#include "qarcbasicitem.h"
#include "qelipsebasicitem.h"
#include "qfoldlinebasicitem.h"
#include "qfreelinebasicitem.h"
#include "qitemgroup.h"
#include "qlinebasicitem.h"
#include "qlinecirclebasicitem.h"
#include "qpolygonbasicitem.h"
#include "qrectbasicitem.h"
#include "qroundedrectbasic.h"
#include "qvisableitem.h"
#include "tvndatastream.h"

namespace {

// An open path with one bend, at (30, 10), so its two segments run in different directions. The
// line shapes of these tests are all built from it, which keeps their stored forms comparable
// between runs.
QPainterPath somePath()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(30, 10);
    p.lineTo(60, 40);
    return p;
}

// A record filled with values that differ from the initial ones: flags on, states 1 instead of 0,
// modes other than "no condition". The two levels differ as well (5 for touch, 2 for show), so a
// reader that mixed them up would not compare equal. The show address keeps its default.
ItemSecurity someRecord()
{
    ItemSecurity s;
    s.touchEnabled = true;
    s.touchMode = ByBitAndLevel;
    s.touchAddr.sText = "LB9";
    s.touchAddr.sNumber = "9";
    s.touchState = 1;
    s.touchLevel = 5;
    s.notifyEnabled = true;
    s.notifyState = 1;
    s.showEnabled = true;
    s.showMode = ByBit;
    s.showState = 1;
    s.showLevel = 2;
    return s;
}

// The record alone, as writeSecurity puts it into a stream; the tests look for exactly these bytes
// inside a saved shape.
QByteArray recordBytes(const ItemSecurity &s)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    writeSecurity(out, s);
    return bytes;
}

// The static type of the pointer chooses the stream operator, not the object's real class.
// checkBasic relies on this: the same object saved through a Basic pointer gives the form with the
// record, and through a Shape pointer the form without it.
template <class T>
QByteArray save(T *item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << item;
    return bytes;
}

// Sets the values that any shape can carry, whatever its class. The position, tag and id list are
// compared one by one after reading.
void mark(QGraphicsItem *item)
{
    item->setPos(4, 5);
    item->setData(ItemNameKey, QStringLiteral("shape"));
    item->setData(ItemTagKey, 7);
    item->setData(ItemIdListKey, QStringList{"id1", "id2"});
}

// For one Basic class: its bytes are its shape's bytes with the record in front of the id; it
// reads back with the record and saves again byte for byte; its copy, made after a move, keeps
// class and record and is otherwise its shape class's copy.
template <class Basic, class Shape>
void checkBasic(Basic *item, int expectedType)
{
    // Nine classes go through this one helper, so a failure has to say which type id it belongs
    // to.
    SCOPED_TRACE(expectedType);
    mark(item);
    item->m_itemId = 321;
    item->setSecurity(someRecord());
    EXPECT_EQ(item->type(), expectedType);

    const QByteArray basic = save(item);
    // The cast selects the plain shape's operator for the same object, so the two byte arrays can
    // differ only by what the Basic class adds.
    const QByteArray plain = save(static_cast<Shape *>(item));
    const QByteArray record = recordBytes(someRecord());
    // The item id is the last 4 bytes of both forms. If the plain form has 200 bytes, the expected
    // one is its first 196, then the whole record, then the 4 id bytes.
    EXPECT_EQ(basic, plain.left(plain.size() - 4) + record + plain.right(4));

    Basic back;
    {
        TvnDataStream in(basic);
        in >> &back;
        EXPECT_EQ(in.status(), QDataStream::Ok);
        // Ok alone would also hold for a reader that stops early; being at the end shows that it
        // took every byte the writer produced.
        EXPECT_TRUE(in.atEnd());
    }
    EXPECT_EQ(back.getSecurity(), someRecord());
    EXPECT_EQ(back.m_itemId, 321);
    EXPECT_EQ(back.pos(), QPointF(4, 5));
    EXPECT_EQ(back.data(ItemTagKey).toInt(), 7);
    EXPECT_EQ(back.data(ItemIdListKey).toStringList(), QStringList({"id1", "id2"}));
    // Saving again covers the fields that are not compared singly above, such as pattern, colours
    // or arrow type.
    EXPECT_EQ(save(&back), basic);

    // The move comes after the save, so the copy has to take the present place (7, 9) and not the
    // stored one (4, 5).
    item->setPos(7, 9);
    std::unique_ptr<QGraphicsItem> made(item->Clone());
    // A dynamic cast, because a copy made as the plain shape class must give null here. The
    // assertion then leaves this helper only; the calling test goes on with its next class.
    auto *copy = dynamic_cast<Basic *>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), expectedType);
    EXPECT_EQ(copy->getSecurity(), someRecord());
    EXPECT_EQ(copy->m_itemId, 321);
    EXPECT_TRUE(copy->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(copy->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_EQ(copy->sceneBoundingRect(), item->sceneBoundingRect());
    // The copy is the one its shape class makes, byte for byte, and a line's end mark lies
    // where the original's does.
    std::unique_ptr<QGraphicsItem> plainMade(item->Shape::Clone());
    // The qualified call above bypasses virtual dispatch, so this copy comes from the shape
    // class's own Clone even though the item is a Basic one.
    auto *plainCopy = dynamic_cast<Shape *>(plainMade.get());
    ASSERT_NE(plainCopy, nullptr);
    // Both sides are saved as Shape, which leaves the record out of the comparison.
    EXPECT_EQ(save(static_cast<Shape *>(copy)), save(plainCopy));
    // The cast gives null for shapes that are not path items, and they skip this check. Scene
    // coordinates are compared because they combine path and position.
    if (auto *line = dynamic_cast<QGraphicsPathItem *>(copy); line) {
        EXPECT_EQ(line->mapToScene(line->path()), item->mapToScene(dynamic_cast<QGraphicsPathItem *>(item)->path()));
    }

    // The value passed by pointer must come back as it went in: compiling a drawn shape leaves it
    // at 0.
    int state = 0;
    item->compile(0, &state, 0);
    EXPECT_EQ(state, 0);
}

} // namespace

// Each block first changes something particular to its shape, so that the byte comparisons cover
// more than a default item. The type ids are written as numbers on purpose: they are part of
// stored projects, and a renumbered enum has to fail here.
TEST(BasicShapes, EveryClassStreamsAndCopiesItsRecord)
{
    {
        QRectBasicItem item(QRectF(0, 0, 40, 20), nullptr);
        item.setPattern(3);
        item.setBackColor(QColor(1, 2, 3));
        checkBasic<QRectBasicItem, QRectItem>(&item, 65571);
    }
    {
        QElipseBasicItem item(QRectF(0, 0, 40, 20));
        item.setPatternEx(0.3f, 27);
        checkBasic<QElipseBasicItem, QElipseItem>(&item, 65572);
    }
    {
        QLineBasicItem item(somePath(), nullptr);
        item.setArrowType(1);
        checkBasic<QLineBasicItem, QLineItem>(&item, 65573);
    }
    {
        QPolygonBasicItem item(QPolygonF({{0, 0}, {20, 0}, {10, 20}}));
        item.setPattern(5);
        checkBasic<QPolygonBasicItem, QPolygonItem>(&item, 65574);
    }
    {
        QFoldLineBasicItem item(somePath(), nullptr);
        item.setArrowType(4);
        checkBasic<QFoldLineBasicItem, QFoldLineItem>(&item, 65575);
    }
    {
        QFreeLineBasicItem item(somePath(), nullptr);
        item.setEndCap(1);
        checkBasic<QFreeLineBasicItem, QFreeLineItem>(&item, 65576);
    }
    {
        QLineCircleBasicItem item(somePath(), nullptr);
        item.setArrowType(2);
        checkBasic<QLineCircleBasicItem, QLineCircleItem>(&item, 65578);
    }
    {
        QRoundedRectBasic item;
        item.setRectKeepPen(QRectF(0, 0, 50, 30));
        item.setBackColor(QColor(9, 9, 9));
        checkBasic<QRoundedRectBasic, QRoundedRect>(&item, 65579);
    }
    {
        QArcBasicItem item;
        item.setSpanAngle(200);
        item.setBackColor(QColor(9, 8, 7));
        checkBasic<QArcBasicItem, QArcItem>(&item, 65580);
    }
}

TEST(BasicShapes, NewShapeWritesTheDefaultRecord)
{
    QRectBasicItem item(QRectF(0, 0, 10, 10), nullptr);
    const QByteArray bytes = save(&item);
    // The record ends 4 bytes before the end, where the item id begins. With a form of 300 bytes
    // and a record of 100, the slice is bytes 196 to 295.
    EXPECT_EQ(bytes.mid(bytes.size() - 4 - recordBytes(ItemSecurity()).size(), recordBytes(ItemSecurity()).size()),
              recordBytes(ItemSecurity()));
}

TEST(BasicShapes, RecordWithBadModeIsReadInStep)
{
    QFoldLineBasicItem item(somePath(), nullptr);
    ItemSecurity bad = someRecord();
    // No valid mode has this number. It must come back as NoCondition without shifting what
    // follows, which the show level 2 and the id 77 below confirm.
    bad.touchMode = 9;
    item.setSecurity(bad);
    item.m_itemId = 77;
    QFoldLineBasicItem back;
    TvnDataStream in(save(&item));
    in >> &back;
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.getSecurity().touchMode, NoCondition);
    EXPECT_EQ(back.getSecurity().showLevel, 2);
    EXPECT_EQ(back.m_itemId, 77);
}

TEST(BasicShapes, RecordIsTheWidgetItemsRecord)
{
    // A widget item's record reads into a Basic shape and back, field for field.
    QVisableItem widget;
    widget.m_security = someRecord();
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        writeSecurity(out, widget.m_security);
    }
    QRoundedRectBasic shape;
    TvnDataStream in(bytes);
    // Reads the record by itself; the stream holds neither a shape body nor an item id.
    shape.loadSecurity(in);
    EXPECT_EQ(shape.getSecurity(), someRecord());
}

TEST(BasicShapes, ShortStreamStopsWithoutCrashing)
{
    QRectBasicItem item(QRectF(0, 0, 10, 10), nullptr);
    item.setSecurity(someRecord());
    const QByteArray bytes = save(&item);
    // The cuts leave nothing, a piece of the body, a form broken off inside the record (26 bytes
    // before the record's end), and one that lacks half of the 4-byte item id. Each must end in a
    // status other than Ok.
    for (int cut : {0, 10, int(bytes.size()) - 30, int(bytes.size()) - 2}) {
        QRectBasicItem back;
        TvnDataStream in(bytes.left(cut));
        in >> &back;
        EXPECT_NE(in.status(), QDataStream::Ok) << cut;
    }
}

TEST(BasicShapes, NoClassHasTheUnusedId)
{
    const QList<int> ids = {QRectBasicItem().type(),      QElipseBasicItem().type(),   QLineBasicItem().type(),
                            QPolygonBasicItem().type(),   QFoldLineBasicItem().type(), QFreeLineBasicItem().type(),
                            QLineCircleBasicItem().type(), QRoundedRectBasic().type(), QArcBasicItem().type()};
    // 65577 is the gap between the free line (65576) and the line with circles (65578). The set
    // below drops duplicates, so a size of 9 means that no two classes share an id.
    EXPECT_FALSE(ids.contains(65577));
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), 9);
}

TEST(BasicShapes, GroupRecreatesEveryDrawnShapeAsItsClass)
{
    QItemGroup group;
    QList<QGraphicsItem *> children = {
        new QFoldLineItem(somePath(), nullptr), new QPolygonItem(QPolygonF({{0, 0}, {5, 0}, {0, 5}})),
        new QLineCircleItem(somePath(), nullptr), new QRoundedRect(), new QArcItem(),
        new QRectBasicItem(QRectF(0, 0, 5, 5), nullptr), new QLineCircleBasicItem(somePath(), nullptr),
        new QArcBasicItem()};
    // Index 5 is the QRectBasicItem in the list above. The static cast does not check this, so a
    // child inserted before it means changing the index too.
    auto *basic = static_cast<QRectBasicItem *>(children.at(5));
    basic->setSecurity(someRecord());
    for (QGraphicsItem *child : children)
        group.addToGroup(child);
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        group.save(out);
    }
    QItemGroup back;
    TvnDataStream in(bytes);
    back.load(in);
    ASSERT_EQ(in.status(), QDataStream::Ok);
    QList<int> types, expected;
    for (QGraphicsItem *child : back.childItems())
        types << child->type();
    for (QGraphicsItem *child : children)
        expected << child->type();
    // Lists are compared, so the children must return in their old order as well as with their old
    // classes, plain and Basic ones mixed.
    EXPECT_EQ(types, expected);
    for (QGraphicsItem *child : back.childItems()) {
        if (child->type() == RectBasicItemType) {
            EXPECT_EQ(static_cast<QRectBasicItem *>(child)->getSecurity(), someRecord());
        }
    }
    QByteArray again;
    {
        TvnDataStream out(&again, QIODevice::WriteOnly);
        back.save(out);
    }
    EXPECT_EQ(again, bytes);

    std::unique_ptr<QGraphicsItem> copy(group.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->childItems().size(), children.size());
}

TEST(BasicShapes, EveryNewShapeWritesTheInitialRecordBeforeItsId)
{
    // No condition asked for: nothing enabled, both modes "no condition", the default address.
    QByteArray initial;
    {
        TvnDataStream out(&initial, QIODevice::WriteOnly);
        // Written out field by field instead of from ItemSecurity(), so a changed default in the
        // struct fails here, while NewShapeWritesTheDefaultRecord would follow the change and
        // still pass. The 2 is the "no condition" mode.
        out << false << qint32(2) << PlcAddr() << qint32(0) << qint32(0) << false << qint32(0) << PlcAddr()
            << false << qint32(2) << PlcAddr() << qint32(0) << qint32(0);
    }
    QRoundedRectBasic rounded;
    QArcBasicItem arc;
    QRectBasicItem rect(QRectF(0, 0, 10, 10), nullptr);
    QElipseBasicItem ellipse(QRectF(0, 0, 10, 10));
    QLineBasicItem line(somePath(), nullptr);
    QPolygonBasicItem polygon(QPolygonF({{0, 0}, {5, 0}, {0, 5}}));
    QFoldLineBasicItem fold(somePath(), nullptr);
    QFreeLineBasicItem freeLine(somePath(), nullptr);
    QLineCircleBasicItem circles(somePath(), nullptr);
    const QList<std::pair<int, QByteArray>> saved = {
        {rounded.type(), save(&rounded)}, {arc.type(), save(&arc)},       {rect.type(), save(&rect)},
        {ellipse.type(), save(&ellipse)}, {line.type(), save(&line)},     {polygon.type(), save(&polygon)},
        {fold.type(), save(&fold)},       {freeLine.type(), save(&freeLine)},     {circles.type(), save(&circles)}};
    for (const auto &[type, bytes] : saved)
        EXPECT_EQ(bytes.mid(bytes.size() - 4 - initial.size(), initial.size()), initial) << type;
}

TEST(BasicShapes, EllipseTakesTheSecondOfItsTwoIdLists)
{
    QByteArray stored;
    {
        TvnDataStream out(&stored, QIODevice::WriteOnly);
        // The stream has no field names, so order and widths must match the reader exactly. The
        // corners (5, 6) and (85, 46) give the rectangle 80 by 40 expected below; (30, 40) is the
        // item's position. The list holding "first" is read past, and the later one is kept.
        out << QColor(1, 2, 3) << qint32(2) << QPointF(5, 6) << QPointF(85, 46) << QStringLiteral("dial")
            << qint32(9) << qint32(1) << qint32(3) << double(0) << QColor(10, 20, 30) << QColor(40, 50, 60)
            << qint32(360) << qint32(0) << QStringList{QStringLiteral("first")} << QPointF(30, 40) << true
            << qint32(7) << QStringList{QStringLiteral("a"), QStringLiteral("b")} << float(0.25f);
        writeSecurity(out, someRecord());
        out << qint32(12);
    }
    QElipseBasicItem back;
    TvnDataStream in(stored);
    in >> &back;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.data(ItemIdListKey).toStringList(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(back.rect(), QRectF(5, 6, 80, 40));
    EXPECT_EQ(back.getName(), QStringLiteral("dial"));
    EXPECT_EQ(back.pos(), QPointF(30, 40));
    EXPECT_EQ(back.getSecurity(), someRecord());
    EXPECT_EQ(back.m_itemId, 12);
}

namespace {

// An ellipse's stored body with the given span (whole degrees); the Basic one carries the
// record in front of its item id.
QByteArray ellipseBytes(qint32 span, bool withRecord)
{
    QByteArray stored;
    TvnDataStream out(&stored, QIODevice::WriteOnly);
    out << QColor(1, 2, 3) << qint32(2) << QPointF(5, 6) << QPointF(85, 46) << QStringLiteral("dial") << qint32(9)
        << qint32(1) << qint32(3) << double(0) << QColor(10, 20, 30) << QColor(40, 50, 60) << span << qint32(0)
        << QStringList{QStringLiteral("a")} << QPointF(30, 40) << true << qint32(7) << QStringList{QStringLiteral("a")}
        << float(0.25f);
    // Only QElipseBasicItem reads a record, so the flag has to fit the class that will read the
    // bytes; otherwise the id would be taken from the wrong place.
    if (withRecord)
        writeSecurity(out, someRecord());
    out << qint32(12);
    return stored;
}

// The type is named by the caller, since the bytes themselves do not tell whether they hold a
// record. Only the final status matters; the item is dropped.
template <class Ellipse>
QDataStream::Status readEllipse(const QByteArray &bytes)
{
    Ellipse back;
    TvnDataStream in(bytes);
    in >> &back;
    return in.status();
}

} // namespace

TEST(BasicShapes, EllipseWithAnAngleNoItemCanHaveIsDamageAsThePlainOnesIs)
{
    // A span no ellipse can hold marks the stream of the plain ellipse damaged, so that the
    // file around it stops reading; the drawn ellipse, whose body is the same, must too.
    const qint32 sound = 270;
    // Qt's ellipse item keeps angles as int in sixteenths of a degree: 270 becomes 4320, but
    // 2147483647 times 16 does not fit.
    const qint32 damaged = std::numeric_limits<qint32>::max();
    // The two sound reads are the control: the bytes differ from the damaged ones in the span
    // alone, so a bad status below can come only from the span.
    EXPECT_EQ(readEllipse<QElipseItem>(ellipseBytes(sound, false)), QDataStream::Ok);
    EXPECT_EQ(readEllipse<QElipseBasicItem>(ellipseBytes(sound, true)), QDataStream::Ok);
    EXPECT_NE(readEllipse<QElipseItem>(ellipseBytes(damaged, false)), QDataStream::Ok);
    EXPECT_NE(readEllipse<QElipseBasicItem>(ellipseBytes(damaged, true)), QDataStream::Ok);
}
