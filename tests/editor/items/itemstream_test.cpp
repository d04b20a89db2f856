// The stored form of composite items: what the writer puts on the stream, that the reader
// recreates every child as its own class, and that a saved group saves again byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsSvgItem>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <typeinfo>

#include "datadisplayitem.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "tvndatastream.h"

namespace {

// Gives the group's own record with no kind number in front. Numbers stand only before the
// children inside it, so a test that nests such bytes in another group has to write the number
// itself.
QByteArray saveGroup(QItemGroup &group)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    group.save(out);
    return bytes;
}

// Reads a group from bytes; the stream's status after reading is returned through `status`.
QItemGroup *loadGroup(const QByteArray &bytes, QDataStream::Status *status = nullptr)
{
    // The group is returned even when reading failed, so that a test can look at what was kept.
    // The caller owns it and asks for the status where it matters.
    TvnDataStream in(bytes);
    auto *group = new QItemGroup();
    group->load(in);
    if (status)
        *status = in.status();
    return group;
}

// Sets the three values that the round trip compares. Different values for each child make a
// swapped or shifted record show up.
void markChild(QGraphicsItem *child, const QString &name, int tag, const QStringList &ids)
{
    child->setData(ItemNameKey, name);
    child->setData(ItemTagKey, tag);
    child->setData(ItemIdListKey, ids);
}

struct ChildCase {
    const char *label;
    int expectedNumber; // the number that the reader sees in front of the child
    // Makes a new item with no parent; the group it is added to becomes its owner. The path is
    // passed to every maker, though the vector picture is the one that uses it.
    std::function<QGraphicsItem *(const QString &svgPath)> make;
};

QString writeSvg(const QTemporaryDir &dir)
{
    // The drawing is 20 by 10, and the tests work out scaled bounds from that size. The file is
    // closed as f goes out of scope, so its content is on disk when the path is returned, and it
    // lasts as long as the folder object.
    const QString path = dir.filePath("pic.svg");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
            "<rect width='20' height='10' fill='blue'/></svg>");
    return path;
}

} // namespace

TEST(ItemStream, EveryChildKindRoundTripsByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svgPath = writeSvg(dir);

    const std::vector<ChildCase> cases = {
        {"rectangle", RectItemType, [](const QString &) {
             auto *r = new QRectItem(QRectF(5, 6, 70, 30), nullptr);
             r->setPattern(6);
             r->setBackColor(QColor(10, 20, 30));
             r->setLineWidth(3);
             r->setJoinStyle(2);
             r->m_itemId = 11;
             r->setPos(12, 13);
             return static_cast<QGraphicsItem *>(r);
         }},
        {"ellipse", ElipseItemType, [](const QString &) {
             auto *e = new QElipseItem(QRectF(0, 0, 80, 40));
             e->setSpanAngle(90);
             e->setStartAngle(30);
             e->setPatternEx(0.5f, 27);
             e->setAuxInt(4);
             e->m_itemId = 12;
             return static_cast<QGraphicsItem *>(e);
         }},
        {"text", SimpleTextItemType, [](const QString &) {
             // The line break and the characters outside ASCII check that the text is stored
             // whole, not cut at the first line or narrowed to one byte a character.
             auto *t = new QSimpleTextItem(QRectF(0, 0, 90, 30), QString::fromUtf8("温度\nTemp"));
             t->setFontFamily(QString::fromUtf8("微软雅黑"));
             t->setFontSize(12);
             t->setAlignment(3);
             t->setPattern(12);
             t->setLineInterval(1);
             t->setFitSize(true);
             // Lifts the text above its two siblings, which stay at 0, so the group's order
             // becomes first, last, middle. The picture and the vector picture below do the same
             // with their own z values.
             t->setZValue(2.5);
             t->setAuxInt(9);
             return static_cast<QGraphicsItem *>(t);
         }},
        {"line", LineItemType, [](const QString &) {
             QPainterPath p(QPointF(0, 0));
             p.lineTo(50, 20);
             auto *l = new QLineItem(p);
             l->setLineType(3);
             l->setLineWidth(2);
             l->setLineCap(1);
             l->setArrowType(1);
             l->setAlpha(100);
             l->m_itemId = 13;
             return static_cast<QGraphicsItem *>(l);
         }},
        {"picture", PixmapItemType, [](const QString &) {
             QImage img(8, 4, QImage::Format_RGB32);
             img.fill(QColor(200, 100, 50));
             // One pixel that differs from the rest, so that a picture rebuilt from a single
             // colour would not save to the same bytes.
             img.setPixel(0, 0, qRgb(1, 2, 3));
             // The size given is twice the image's own 8 by 4, so a reader that confused the two
             // would give other bounds.
             auto *pm = new QPixmapItem(QPixmap::fromImage(img), QSize(16, 8));
             pm->setZValue(3);
             pm->setPos(40, 10);
             return static_cast<QGraphicsItem *>(pm);
         }},
        {"vector picture", QGraphicsSvgItem::Type, [](const QString &path) {
             auto *svg = new QGraphicsSvgItem(path);
             // Unequal factors show whether width and height are restored separately: 20 by 10
             // becomes 40 by 30, placed at (7, 8).
             svg->setTransform(QTransform::fromScale(2, 3));
             svg->setPos(7, 8);
             svg->setZValue(1);
             return static_cast<QGraphicsItem *>(svg);
         }},
        {"nested group", 100, [](const QString &) {
             // A group inside a group makes the reader call itself on a record of the same form.
             // The inner record must end exactly where the outer one goes on, or the last child
             // would be misread.
             auto *g = new QItemGroup();
             g->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
             g->addToGroup(new QSimpleTextItem(QRectF(0, 20, 30, 10), "in"));
             g->setData(ItemNameKey, "inner");
             g->m_itemId = 14;
             return static_cast<QGraphicsItem *>(g);
         }},
    };

    for (const ChildCase &c : cases) {
        SCOPED_TRACE(c.label);
        QItemGroup group;
        // A rectangle first and last, so that the order of the children shows.
        auto *first = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
        markChild(first, "first", 1, {});
        QGraphicsItem *child = c.make(svgPath);
        markChild(child, "middle", 2, {"id-a", "id-b"});
        auto *last = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
        markChild(last, "last", 3, {"z"});
        group.addToGroup(first);
        group.addToGroup(child);
        group.addToGroup(last);
        if (c.expectedNumber == QGraphicsSvgItem::Type)
            group.setPicPath(svgPath);
        group.setData(ItemTagKey, 5);
        group.setData(ItemNameKey, "outer");
        group.m_itemId = 99;

        const QByteArray saved = saveGroup(group);
        {
            // A second stream over the same bytes, so peeking does not move the position for the
            // real read. The first number is a rectangle's in all the cases, because no child has
            // a z value below 0 and "first" was added first.
            TvnDataStream peek(saved);
            qint32 count = 0, firstNumber = 0;
            peek >> count >> firstNumber;
            EXPECT_EQ(count, 3);
            EXPECT_EQ(firstNumber, RectItemType);
        }

        QDataStream::Status status;
        std::unique_ptr<QItemGroup> loaded(loadGroup(saved, &status));
        EXPECT_EQ(status, QDataStream::Ok);
        // Children come back in the order they were written, which is the group's own order
        // (Qt sorts children by z value, then by insertion).
        const QList<QGraphicsItem *> source = group.childItems();
        const QList<QGraphicsItem *> kids = loaded->childItems();
        // Fatal, because the loop below indexes both lists up to 2.
        ASSERT_EQ(kids.size(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(kids[i]->type(), source[i]->type());
            if (source[i]->type() != QGraphicsSvgItem::Type) {
                EXPECT_EQ(kids[i]->data(ItemNameKey).toString(), source[i]->data(ItemNameKey).toString());
            }
            EXPECT_EQ(kids[i]->data(ItemTagKey).toInt(), source[i]->data(ItemTagKey).toInt());
            if (source[i]->type() != ItemGroupType) { // a group's stream carries no id list
                EXPECT_EQ(kids[i]->data(ItemIdListKey).toStringList(), source[i]->data(ItemIdListKey).toStringList());
            }
            // The group stays at the origin and has no scene, so these bounds combine the child's
            // own geometry with its stored position and transform.
            EXPECT_EQ(kids[i]->sceneBoundingRect(), source[i]->sceneBoundingRect());
            EXPECT_EQ(kids[i]->zValue(), source[i]->zValue());
            EXPECT_FALSE(kids[i]->flags() & QGraphicsItem::ItemIsMovable);
            EXPECT_FALSE(kids[i]->flags() & QGraphicsItem::ItemIsSelectable);
        }
        EXPECT_EQ(loaded->data(ItemTagKey).toInt(), 5);
        EXPECT_EQ(loaded->data(ItemNameKey).toString(), "outer");
        EXPECT_EQ(loaded->m_itemId, 99);

        // This covers the stored fields that are not compared one by one above, such as angles,
        // line caps and alpha: if the reader dropped or changed one of them, the second run of
        // bytes would differ.
        EXPECT_EQ(saveGroup(*loaded), saved) << "save, load, save must give the same bytes";
    }
}

TEST(ItemStream, EmptyGroupIsCountTagNameAndId)
{
    QItemGroup group;
    group.setData(ItemTagKey, 3);
    group.setData(ItemNameKey, "N");
    group.m_itemId = 8;
    QByteArray expected;
    {
        TvnDataStream out(&expected, QIODevice::WriteOnly);
        // Written by hand rather than by save(), so the test fixes the layout itself: the count of
        // children, the tag, the name and the id. A writer and a reader changed in the same way
        // would still agree with each other but not with this.
        out << qint32(0) << qint32(3) << QString("N") << qint32(8);
    }
    EXPECT_EQ(saveGroup(group), expected);
    std::unique_ptr<QItemGroup> loaded(loadGroup(expected));
    EXPECT_TRUE(loaded->childItems().isEmpty());
    EXPECT_EQ(loaded->data(ItemTagKey).toInt(), 3);
    EXPECT_EQ(loaded->data(ItemNameKey).toString(), "N");
}

TEST(ItemStream, TaggedGroupStoresItsRoundedBounds)
{
    QItemGroup group;
    auto *r = new QRectItem(QRectF(10.4, 20.6, 99.5, 50.2), nullptr);
    group.addToGroup(r);
    // This tag makes the writer add a rectangle after the name. The empty group above has tag 3,
    // and there the id follows the name directly.
    group.setData(ItemTagKey, 100);
    ASSERT_EQ(group.sceneBoundingRect(), QRectF(10.4, 20.6, 99.5, 50.2));

    const QByteArray saved = saveGroup(group);
    TvnDataStream in(saved);
    qint32 count = 0, number = 0, tag = 0;
    QString name;
    QRect bounds;
    in >> count >> number;
    // Read only to move the stream past the child's record, whose length is not stored in front of
    // it; the group's own fields begin right after it.
    QRectItem skipped;
    in >> &skipped;
    in >> tag >> name >> bounds;
    EXPECT_EQ(tag, 100);
    // The left edge 10.4 rounds to 10 and the top edge 20.6 to 21. The right edge is 10.4 + 99.5 =
    // 109.9, rounded to 110, and the bottom edge is 20.6 + 50.2 = 70.8, rounded to 71. QRect's
    // right() and bottom() name the last column and row inside, one less than the edge, which
    // gives 109 and 70.
    EXPECT_EQ(bounds.left(), 10);
    EXPECT_EQ(bounds.top(), 21);
    EXPECT_EQ(bounds.right(), 109);
    EXPECT_EQ(bounds.bottom(), 70);

    std::unique_ptr<QItemGroup> loaded(loadGroup(saved));
    EXPECT_EQ(saveGroup(*loaded), saved) << "the reader steps over the bounds";
}

TEST(ItemStream, PlainChildGroupIsWrittenAsKind100AndRead65559Too)
{
    QItemGroup group;
    group.addToGroup(new QItemGroup());
    const QByteArray saved = saveGroup(group);
    TvnDataStream peek(saved);
    qint32 count = 0, number = 0;
    peek >> count >> number;
    EXPECT_EQ(number, 100);

    QByteArray byType;
    {
        TvnDataStream out(&byType, QIODevice::WriteOnly);
        // One child with number 65559, followed by its record: no children, tag 0, name "kid" and
        // id 0. The next line holds the outer group's tag, name and id. If the child took one
        // field too many or too few, "X" and 5 would not arrive where they are expected.
        out << qint32(1) << qint32(65559) << qint32(0) << qint32(0) << QString("kid") << qint32(0);
        out << qint32(0) << QString("X") << qint32(5);
    }
    std::unique_ptr<QItemGroup> loaded(loadGroup(byType));
    ASSERT_EQ(loaded->childItems().size(), 1);
    EXPECT_EQ(loaded->childItems()[0]->data(ItemNameKey).toString(), "kid");
    EXPECT_EQ(loaded->data(ItemNameKey).toString(), "X");
    EXPECT_EQ(loaded->m_itemId, 5);
}

TEST(ItemStream, StreamEndingEarlyKeepsWhatWasRead)
{
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        // The count promises three children but a single record follows, so the reader meets the
        // end of the data where the second child's number should be.
        out << qint32(3) << qint32(RectItemType);
        QRectItem r;
        out << &r;
    }
    QDataStream::Status status;
    std::unique_ptr<QItemGroup> loaded(loadGroup(bytes, &status));
    EXPECT_EQ(loaded->childItems().size(), 1);
    // The tag and the name would have come after the children, so they must read as unset rather
    // than hold something taken from the cut data.
    EXPECT_EQ(loaded->data(ItemTagKey).toInt(), 0);
    EXPECT_TRUE(loaded->data(ItemNameKey).toString().isEmpty());
    EXPECT_NE(status, QDataStream::Ok);
}

TEST(ItemStream, ChildWithoutAClassIsRefusedNotMisread)
{
    // 24 names no class at all; UserType + 41 is the one number of the shape table that
    // belongs to no class.
    for (qint32 number : {24, int(QGraphicsItem::UserType + 41)}) {
        SCOPED_TRACE(number);
        QByteArray bytes;
        {
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            out << qint32(2) << qint32(RectItemType);
            QRectItem r;
            out << &r;
            // The length of an unknown record cannot be told from the stream, so the reader has no
            // way to step over it. The last three values look like a proper tag, name and id, and
            // a reader that carried on by guesswork could take them for the group's own.
            out << number << qint32(1234) << QString("whatever follows") << qint32(0) << QString("N") << qint32(1);
        }
        QDataStream::Status status;
        std::unique_ptr<QItemGroup> loaded(loadGroup(bytes, &status));
        // ReadCorruptData, not ReadPastEnd: the child is refused at its number, not because the
        // bytes ran out.
        EXPECT_EQ(status, QDataStream::ReadCorruptData);
        EXPECT_EQ(loaded->childItems().size(), 1) << "nothing is constructed for the unknown child";
        EXPECT_TRUE(QItemGroup::loadError().contains(QString::number(number)));
        EXPECT_NE(loaded->data(ItemNameKey).toString(), "N") << "nothing behind it is taken as the group's";
    }
    // The error text is read through the class, not from one group, so it outlives the load that
    // failed. A later load that succeeds must clear it, or the old message would be taken for a
    // new failure.
    QItemGroup fine;
    std::unique_ptr<QItemGroup> again(loadGroup(saveGroup(fine)));
    EXPECT_TRUE(QItemGroup::loadError().isEmpty());
}

TEST(ItemStream, WriterCountsOnlyTheChildrenItWrites)
{
    QItemGroup group;
    group.addToGroup(new QGraphicsRectItem(0, 0, 4, 4)); // a Qt item of no stored type
    // With two children in the group and one that can be written, the stored count has to be 1. A
    // count of 2 would make the reader take the group's tag for the second child's number, and the
    // name "after" would be lost.
    group.addToGroup(new QRectItem());
    group.setData(ItemNameKey, "after");
    QDataStream::Status status;
    std::unique_ptr<QItemGroup> loaded(loadGroup(saveGroup(group), &status));
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_EQ(loaded->childItems().size(), 1);
    EXPECT_EQ(loaded->data(ItemNameKey).toString(), "after");
}

TEST(ItemStream, VectorPictureTakesTheGroupPathAndCoversTheStoredRectangle)
{
    QTemporaryDir dir;
    const QString path = writeSvg(dir);
    QItemGroup group;
    auto *svg = new QGraphicsSvgItem(path);
    // The 20 by 10 drawing scaled by 5 and 4 covers 100 by 40, and with the position (3, 4) that
    // is the rectangle expected at the end.
    svg->setTransform(QTransform::fromScale(5, 4));
    svg->setPos(3, 4);
    group.addToGroup(svg);
    group.setPicPath(path);
    std::unique_ptr<QItemGroup> loaded(loadGroup(saveGroup(group)));
    EXPECT_EQ(loaded->getPicPath(), path);
    ASSERT_EQ(loaded->childItems().size(), 1);
    EXPECT_EQ(loaded->childItems()[0]->sceneBoundingRect(), QRectF(3, 4, 100, 40));
}

TEST(ItemStream, OlderKindCodesReadTheFamilyTheyName)
{
    // Stored files hold some families under a second code; each is read as the family whose
    // own code follows, and what stands behind the child is still the group's.
    const struct {
        // 43 is listed for two families, so the number alone cannot decide between them. The
        // records differ in the display type set below, and that must lead the reader to the right
        // one.
        int stored;
        int family;
    } cases[] = {
        {33, KIND_ROTARY},
        {44, KIND_ROTARY},
        {43, KIND_ASCII},
        {43, KIND_NUMERIC},
        {27, KIND_HIS_DATA},
        {32, KIND_HIS_DATA},
        {65559, KIND_GROUP},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " for " << c.family);
        std::unique_ptr<QItemGroup> original(ItemKindRegistry::makeComposite(c.family));
        ASSERT_NE(original, nullptr);
        // The cast gives null for the families that are not data displays, and these keep the
        // state they were made with.
        if (auto *display = dynamic_cast<DataDisplayItem *>(original.get()))
            display->nDisplayType = c.family == KIND_ASCII ? DataDisplayItem::Ascii : DataDisplayItem::Numeric;
        original->setData(ItemNameKey, QStringLiteral("inner"));
        QByteArray itemBytes;
        {
            TvnDataStream out(&itemBytes, QIODevice::WriteOnly);
            original->save(out);
        }
        QByteArray bytes;
        {
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            out << qint32(1) << qint32(c.stored);
            // writeRawData puts no length in front, so the record follows its number directly,
            // just as a group's writer lays it out.
            out.writeRawData(itemBytes.constData(), itemBytes.size());
            // The outer group's tag, name and id. They arrive intact only if the child consumed
            // exactly its own bytes.
            out << qint32(0) << QString("outer") << qint32(9);
        }
        QDataStream::Status status;
        std::unique_ptr<QItemGroup> loaded(loadGroup(bytes, &status));
        EXPECT_EQ(status, QDataStream::Ok);
        EXPECT_TRUE(QItemGroup::loadError().isEmpty()) << QItemGroup::loadError().toStdString();
        ASSERT_EQ(loaded->childItems().size(), 1);
        auto *child = dynamic_cast<QItemGroup *>(loaded->childItems().first());
        ASSERT_NE(child, nullptr);
        // typeid on the dereferenced pointers compares the exact classes, where a dynamic_cast
        // would also accept a derived one.
        EXPECT_EQ(typeid(*child), typeid(*original));
        EXPECT_EQ(child->getItemKind(), original->getItemKind());
        EXPECT_EQ(child->data(ItemNameKey).toString(), "inner");
        EXPECT_EQ(loaded->data(ItemNameKey).toString(), "outer");
        EXPECT_EQ(loaded->m_itemId, 9);
        // The child is the one the family's own code reads from the same bytes.
        std::unique_ptr<QItemGroup> own(ItemKindRegistry::makeComposite(original->getItemKind()));
        ASSERT_NE(own, nullptr);
        {
            // The same bytes go straight into an item of the original's own kind, without a number
            // in front. This gives a result to compare with that does not depend on the second
            // code.
            TvnDataStream in(itemBytes);
            own->load(in);
        }
        const auto saved = [](QItemGroup *item) {
            QByteArray bytes;
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            item->save(out);
            return bytes;
        };
        // Two items that were both read are compared, rather than one of them with the bytes first
        // written, so the check is about the code alone: reading under either number must lead to
        // the same state.
        EXPECT_EQ(saved(child), saved(own.get()));
    }
}

TEST(ItemStream, ReadingAddsToTheChildrenTheGroupHasAndHoldsThemAll)
{
    QItemGroup source;
    source.addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    source.setData(ItemNameKey, "read");
    const QByteArray saved = saveGroup(source);

    QItemGroup target;
    auto *existing = new QElipseItem(QRectF(0, 0, 5, 5));
    target.addToGroup(existing);
    // Set after joining the group, so both flags are on when load() starts. The loop below then
    // shows that reading clears them on the children already there as well as on the new one.
    existing->setFlag(QGraphicsItem::ItemIsMovable, true);
    existing->setFlag(QGraphicsItem::ItemIsSelectable, true);
    TvnDataStream in(saved);
    target.load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    const QList<QGraphicsItem *> kids = target.childItems();
    ASSERT_EQ(kids.size(), 2) << "the reader does not clear the group first";
    // Compared by pointer: the child that was there must still be the same object, not a copy.
    EXPECT_TRUE(kids.contains(existing));
    for (QGraphicsItem *k : kids) {
        EXPECT_FALSE(k->flags() & QGraphicsItem::ItemIsMovable) << k->type();
        EXPECT_FALSE(k->flags() & QGraphicsItem::ItemIsSelectable) << k->type();
    }
    EXPECT_EQ(target.data(ItemNameKey).toString(), "read");
}

TEST(ItemStream, VectorPictureRecordEndingEarlyStillFinishesTheGroup)
{
    QTemporaryDir dir;
    const QString path = writeSvg(dir);
    QItemGroup group;
    group.addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    group.addToGroup(new QGraphicsSvgItem(path));
    group.setPicPath(path);
    group.setData(ItemNameKey, "cut");
    const QByteArray saved = saveGroup(group);
    // Cut inside the vector picture record: after its path, before its z value.
    TvnDataStream peek(saved);
    qint32 count = 0, number = 0;
    QRectItem skipped;
    QString storedPath;
    // Steps through the count, the rectangle's number and record, the second child's number and
    // its path. The variable number is read twice, so it ends up holding the vector picture's,
    // which the assertion confirms before the position is used.
    peek >> count >> number >> &skipped >> number >> storedPath;
    ASSERT_EQ(number, int(QGraphicsSvgItem::Type));
    // Keeps four bytes beyond the path, so the cut falls inside the record rather than on a
    // boundary between two fields.
    const QByteArray cut = saved.left(int(peek.device()->pos()) + 4);

    QDataStream::Status status;
    std::unique_ptr<QItemGroup> loaded(loadGroup(cut, &status));
    EXPECT_NE(status, QDataStream::Ok);
    ASSERT_EQ(loaded->childItems().size(), 1) << "the child read before the cut stays";
    QGraphicsItem *kept = loaded->childItems().first();
    EXPECT_FALSE(kept->flags() & QGraphicsItem::ItemIsMovable) << "only the group moves, even when cut short";
    EXPECT_FALSE(kept->flags() & QGraphicsItem::ItemIsSelectable);
    // The group's tag and name lay behind the cut, so "cut" must not turn up in the loaded group.
    EXPECT_EQ(loaded->data(ItemTagKey).toInt(), 0);
    EXPECT_TRUE(loaded->data(ItemNameKey).toString().isEmpty());
}

// A user's group of a rectangle, a text on it and a grouped pair on top: only the text's record
// carries a z value, and the pair must still come back above the text, in the order written.
TEST(ItemStream, ChildrenComeBackInTheOrderTheyWereWrittenAndStacked)
{
    QItemGroup source;
    auto *rect = new QRectItem(QRectF(0, 0, 60, 40), nullptr);
    // The z values 1, 2 and 3 stack the children in the order they are added. If a read gave back
    // just the text's 2 and left the others at 0, the order would become rectangle, pair, text,
    // with the pair hidden beneath the text.
    rect->setZValue(1);
    auto *text = new QSimpleTextItem(QRectF(0, 0, 60, 20), "on the rectangle");
    text->setZValue(2);
    auto *pair = new QItemGroup();
    pair->addToGroup(new QRectItem(QRectF(10, 10, 20, 20), nullptr));
    pair->addToGroup(new QElipseItem(QRectF(30, 10, 20, 20)));
    pair->setZValue(3);
    source.addToGroup(rect);
    source.addToGroup(text);
    source.addToGroup(pair);
    const QByteArray saved = saveGroup(source);

    std::unique_ptr<QItemGroup> loaded(loadGroup(saved));
    QList<int> types;
    // childItems() returns the children in stacking order, lowest first, so this list of types
    // shows how they are drawn and not merely that they exist.
    for (QGraphicsItem *k : loaded->childItems())
        types << k->type();
    EXPECT_EQ(types, (QList<int>{RectItemType, SimpleTextItemType, ItemGroupType}))
        << "the pair stays drawn above the text";
    // The second save also walks the children in stacking order, so equal bytes mean that both the
    // order and the z value in the text's record survived the reading.
    EXPECT_EQ(saveGroup(*loaded), saved) << "a read group saves the bytes it was read from";
}
