/*
 * Checks how figures made from item groups gain, lose and swap pictures. The helpers fill a group
 * on the stack with named rectangles and pictures; ItemModifier or ItemFigureBuilder then makes a
 * second group from it, and the tests compare names, stacking order, geometry and parents.
 * Rebuilding moves the kept parts into the new group, while a picture that is taken out stays with
 * the old one, so the call changes its source. Both groups have to be alive while parents are
 * compared. Children are deleted with whichever group holds them at the end, so tests own groups
 * and not parts.
 */
#include <gtest/gtest.h>

#include <QPixmap>
#include <memory>

#include "figuretest.h"
#include "itemfigurebuilder.h"
#include "itemmodifier.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

using namespace FigureTest;

namespace {

QPixmap filled(int w, int h, Qt::GlobalColor colour)
{
    QPixmap p(w, h);
    p.fill(colour);
    return p;
}

// Hands back the same pointer with its own type, so a test can keep it for later checks. The group
// becomes the parent and deletes the part with itself, which is why callers pass a fresh heap
// object and do not delete it.
template <class T>
T *addNamed(QItemGroup *group, T *part, const QString &name)
{
    part->setData(ItemNameKey, name);
    group->addToGroup(part);
    return part;
}

// Without a name the part stores a null QString under ItemNameKey, so a test can add pictures that
// are recognisable by type but not by name.
QPixmapItem *picture(QItemGroup *group, const QString &name = QString())
{
    return addNamed(group, new QPixmapItem(filled(4, 4, Qt::red), QSize(4, 4)), name);
}

QRectItem *rect(QItemGroup *group, const QString &name, const QRectF &r = QRectF(0, 0, 10, 10))
{
    return addNamed(group, new QRectItem(r, nullptr), name);
}

// Looks at direct children and does not descend, so pictures inside a nested look are not counted.
// The comparison adds 0 or 1 per child: "rc2", one picture and "txt" give 1.
int pictureCount(const QGraphicsItem *item)
{
    int n = 0;
    for (const QGraphicsItem *c : item->childItems())
        n += c->type() == PixmapItemType;
    return n;
}

} // namespace

// The first argument of createStateShape selects the look. 0 builds the parts; 1 gives a group
// with no children and no name, even though "n" was passed. Either way a group comes back that the
// caller owns.
TEST(StateShape, BuildsTheLookOrAnEmptyGroup)
{
    QGraphicsRectItem holder;
    ItemModifier modifier(&holder);
    std::unique_ptr<QItemGroup> empty(modifier.createStateShape(1, nullptr, QStringLiteral("t"), QStringLiteral("n")));
    EXPECT_TRUE(empty->childItems().isEmpty());
    EXPECT_EQ(nameOf(empty.get()), QString());

    std::unique_ptr<QItemGroup> plain(modifier.createStateShape(0, nullptr, QStringLiteral("On"), QStringLiteral("Shape0")));
    EXPECT_EQ(childNames(plain.get()), QStringList({"rc1", "rc2", "txt"}));
    EXPECT_EQ(nameOf(plain.get()), QStringLiteral("Shape0"));
    EXPECT_EQ(ItemModifier(plain.get()).getChildText(), QStringLiteral("On"));
    EXPECT_FALSE(child(plain.get(), "rc1")->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(child<QRectItem>(plain.get(), "rc1")->getBackColor(), QColor(0, 255, 0));

    QPixmap source = filled(10, 10, Qt::blue);
    std::unique_ptr<QItemGroup> withPicture(modifier.createStateShape(0, &source, QStringLiteral("Off"), QStringLiteral("Shape1")));
    // The picture enters just before the text, so "txt" is stacked above it. The 10 by 10 source
    // is stretched to 78 by 80 and does not keep its square shape.
    EXPECT_EQ(childNames(withPicture.get()), QStringList({"rc1", "rc2", "image", "txt"}));
    EXPECT_EQ(child<QPixmapItem>(withPicture.get(), "image")->pixmap().size(), QSize(78, 80));
}

TEST(StateShape, ReadsTextsAndPicturesOfTheTwoLooks)
{
    QGraphicsRectItem holder;
    ItemModifier maker(&holder);
    QItemGroup item;
    QPixmap source = filled(10, 10, Qt::blue);
    // addToGroup makes the item the owner of the new look, so the raw pointer needs no unique_ptr
    // here.
    item.addToGroup(maker.createStateShape(0, &source, QStringLiteral("On"), QStringLiteral("Shape0")));
    item.addToGroup(maker.createStateShape(0, nullptr, QStringLiteral("Off"), QStringLiteral("Shape1")));
    ItemModifier modifier(&item);
    EXPECT_EQ(modifier.getShape0Text(), QStringLiteral("On"));
    EXPECT_EQ(modifier.getShape1Text(), QStringLiteral("Off"));

    // The getter allocates a pixmap for its caller, who has to delete it.
    std::unique_ptr<QPixmap> on(modifier.getShape0Pixmap());
    ASSERT_TRUE(on);
    EXPECT_EQ(on->size(), QSize(78, 80));
    EXPECT_EQ(modifier.getShape1Pixmap(), nullptr); // the look holds no picture

    QItemGroup unnamed;
    rect(&unnamed, QStringLiteral("x"));
    // "No picture" has two forms. A group with a child but no "Shape1" yields an allocated null
    // pixmap, which still has to be deleted, while a childless group yields nullptr. Callers need
    // to test the pointer first and then isNull().
    std::unique_ptr<QPixmap> none(ItemModifier(&unnamed).getShape1Pixmap());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isNull());
    QItemGroup childless;
    EXPECT_EQ(ItemModifier(&childless).getShape1Pixmap(), nullptr);
    EXPECT_EQ(ItemModifier(&childless).getShape0Text(), QString());

    modifier.setChildVisible(QStringLiteral("Shape1"), false);
    // Qt hides children along with their parent, so this also relies on the item itself being
    // visible.
    EXPECT_TRUE(child(&item, "Shape0")->isVisible());
    EXPECT_FALSE(child(&item, "Shape1")->isVisible());
}

TEST(StateShape, ReplacingThePictureAlignsItInsideTheFrame)
{
    QItemGroup look;
    look.setData(ItemNameKey, QStringLiteral("Shape0"));
    look.setData(ItemTagKey, 7);
    rect(&look, QStringLiteral("rc1"), QRectF(0, 0, 80, 82));
    rect(&look, QStringLiteral("rc2"), QRectF(0, 0, 78, 80));
    QPixmapItem *old = picture(&look, QStringLiteral("image"));
    rect(&look, QStringLiteral("txt"));
    look.setVisible(false);

    QPixmap source = filled(10, 10, Qt::blue);
    std::unique_ptr<QItemGroup> rebuilt(ItemModifier::replaceStatePicture(&look, &source, false, 0, 5));
    // The new picture does not inherit the name "image". It is inserted one place before the last
    // entry: three parts remain after the old picture is taken out, so it lands at index 2, in
    // front of "txt".
    EXPECT_EQ(childNames(rebuilt.get()), QStringList({"rc1", "rc2", "", "txt"}));
    const QGraphicsItem *image = rebuilt->childItems().at(2);
    // The frame is "rc2", not the larger "rc1". Without use-frame the picture gets half its size,
    // 78 / 2 = 39 by 80 / 2 = 40, and is centred: (78 - 39) / 2 = 19.5 becomes 19, and (80 - 40) /
    // 2 is 20.
    EXPECT_EQ(image->sceneBoundingRect(), QRectF(19, 20, 39, 40));
    EXPECT_EQ(old->parentItem(), &look); // the replaced picture stays with the old item
    // Name, tag and hidden state are carried over to the rebuilt look.
    EXPECT_EQ(nameOf(rebuilt.get()), QStringLiteral("Shape0"));
    EXPECT_EQ(rebuilt->data(ItemTagKey).toInt(), 7);
    EXPECT_FALSE(rebuilt->isVisible());
}

TEST(StateShape, ReplacingWithoutAPictureTakesEveryPictureOut)
{
    QItemGroup look;
    rect(&look, QStringLiteral("rc2"));
    picture(&look);
    picture(&look);
    rect(&look, QStringLiteral("txt"));
    // A null picture means removal. Both pictures go although neither has a name, and they remain
    // children of the old look.
    std::unique_ptr<QItemGroup> rebuilt(ItemModifier::replaceStatePicture(&look, nullptr, false, 0, 5));
    EXPECT_EQ(childNames(rebuilt.get()), QStringList({"rc2", "txt"}));
    EXPECT_EQ(pictureCount(&look), 2);

    // Without "rc2" the frame is all zeros, and so is the new picture.
    QItemGroup bare;
    rect(&bare, QStringLiteral("a"));
    rect(&bare, QStringLiteral("b"));
    QPixmap source = filled(10, 10, Qt::blue);
    std::unique_ptr<QItemGroup> zero(ItemModifier::replaceStatePicture(&bare, &source, false, 0, 1));
    ASSERT_EQ(zero->childItems().size(), 3);
    EXPECT_EQ(zero->childItems().at(1)->type(), int(PixmapItemType)); // before the last entry
    EXPECT_EQ(static_cast<QPixmapItem *>(zero->childItems().at(1))->pixmap().size(), QSize(0, 0));
}

TEST(StateShape, ReplacingALookRebuildsOnlyThatLook)
{
    QGraphicsRectItem holder;
    ItemModifier maker(&holder);
    QItemGroup item;
    item.setData(ItemNameKey, QStringLiteral("switch"));
    item.addToGroup(maker.createStateShape(0, nullptr, QStringLiteral("On"), QStringLiteral("Shape0")));
    item.addToGroup(maker.createStateShape(0, nullptr, QStringLiteral("Off"), QStringLiteral("Shape1")));

    // Index 2 selects no look, so the item itself is returned and not a new group. Holding that
    // result in a unique_ptr would delete an object on the stack.
    EXPECT_EQ(ItemModifier::replaceShapePicture(&item, nullptr, 2, false, 0, 5), &item);
    QGraphicsRectItem notAGroup;
    EXPECT_EQ(ItemModifier::replaceShapePicture(&notAGroup, nullptr, 0, false, 0, 5), nullptr);

    QPixmap source = filled(10, 10, Qt::blue);
    // "Shape1" is rebuilt and returns to its place behind "Shape0", which passes through without
    // gaining a picture.
    std::unique_ptr<QItemGroup> rebuilt(ItemModifier::replaceShapePicture(&item, &source, 1, true, 0, 5));
    EXPECT_EQ(childNames(rebuilt.get()), QStringList({"Shape0", "Shape1"}));
    EXPECT_EQ(nameOf(rebuilt.get()), QStringLiteral("switch"));
    EXPECT_EQ(pictureCount(rebuilt->childItems().at(0)), 0);
    EXPECT_EQ(pictureCount(rebuilt->childItems().at(1)), 1);
    std::unique_ptr<QPixmap> shown(ItemModifier(rebuilt.get()).getShape1Pixmap());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), QSize(78, 80)); // use-frame: the whole of "rc2"
}

TEST(PictureRegroup, SquarePictureTakesThePlaceOfTheFirstPicture)
{
    ItemFigureBuilder builder;
    QPixmap source = filled(30, 10, Qt::blue);

    QItemGroup single;
    rect(&single, QStringLiteral("a"));
    // The 30 by 10 source is forced into a square, whose side depends on the first flag: false
    // gives 50, true gives 100 as in the next group.
    std::unique_ptr<QItemGroup> one(builder.regroupWithPicture(&single, &source, false, false));
    ASSERT_EQ(one->childItems().size(), 2);
    EXPECT_EQ(nameOf(one->childItems().at(0)), QStringLiteral("a"));
    const auto *added = static_cast<QPixmapItem *>(one->childItems().at(1));
    EXPECT_EQ(added->pixmap().size(), QSize(50, 50));
    EXPECT_EQ(added->zValue(), 2.0);

    QItemGroup three;
    three.setData(ItemNameKey, QStringLiteral("named"));
    rect(&three, QStringLiteral("a"));
    rect(&three, QStringLiteral("b"));
    rect(&three, QStringLiteral("c"));
    std::unique_ptr<QItemGroup> second(builder.regroupWithPicture(&three, &source, true, false));
    // The picture stands on top of the others (z 2), so it comes last in stacking order.
    EXPECT_EQ(childNames(second.get()), QStringList({"a", "b", "c", ""}));
    EXPECT_EQ(static_cast<QPixmapItem *>(second->childItems().at(3))->pixmap().size(), QSize(100, 100));
    EXPECT_EQ(second->childItems().at(3)->scenePos(), QPointF(0, 0));
    // Unlike a rebuilt look, this group does not take over the name of its source.
    EXPECT_EQ(nameOf(second.get()), QString());

    QItemGroup pictures;
    picture(&pictures, QStringLiteral("p"));
    rect(&pictures, QStringLiteral("a"));
    // With a null picture the last flag decides: false keeps the pictures that are there, true
    // takes them out. The second call starts from "kept" because the parts have moved there and
    // "pictures" no longer holds them.
    std::unique_ptr<QItemGroup> kept(builder.regroupWithPicture(&pictures, nullptr, false, false));
    EXPECT_EQ(childNames(kept.get()), QStringList({"p", "a"}));
    std::unique_ptr<QItemGroup> removed(builder.regroupWithPicture(kept.get(), nullptr, false, true));
    EXPECT_EQ(childNames(removed.get()), QStringList({"a"}));
}

TEST(LibraryPicture, PlacesThePictureInTheBackRectangle)
{
    struct Case
    {
        // 1 is the top left corner, 5 the middle and 9 the bottom right corner. The values 0 and
        // 10 lie outside that range and make the picture fill the back rectangle.
        int position;
        // Distance from the edges the position refers to. At position 9 with margin 5 the left
        // edge is 80 - 40 - 5 = 35; at position 1 it is simply 5.
        int margin;
        // When set, the picture covers the back rectangle and both position and margin lose their
        // effect: position 5 with margin 7 still gives 80 by 80 at the origin.
        bool keepSize;
        QRectF expected;
    } cases[] = {
        {5, 0, false, QRectF(20, 20, 40, 40)},
        {5, 7, true, QRectF(0, 0, 80, 80)},
        {0, 0, false, QRectF(0, 0, 80, 80)},
        {10, 0, false, QRectF(0, 0, 80, 80)},
        {1, 5, false, QRectF(5, 5, 40, 40)},
        {9, 5, false, QRectF(35, 35, 40, 40)},
    };
    QPixmap source = filled(10, 10, Qt::blue);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        QItemGroup item;
        rect(&item, QStringLiteral("mBackRect"), QRectF(0, 0, 80, 80));
        ItemFigureBuilder builder;
        std::unique_ptr<QItemGroup> group(builder.regroupLibraryPicture(&item, &source, c.position, c.margin, c.keepSize, false));
        auto *image = child<QPixmapItem>(group.get(), "mLibrary");
        ASSERT_TRUE(image);
        EXPECT_EQ(image->sceneBoundingRect(), c.expected);
    }
}

TEST(LibraryPicture, RegroupingReplacesOrRemovesTheLibraryPicture)
{
    QPixmap source = filled(10, 10, Qt::blue);
    ItemFigureBuilder builder;
    QItemGroup item;
    item.setData(ItemNameKey, QStringLiteral("lamp"));
    item.setData(ItemTagKey, 3);
    // Position, z value, and visibility get values that differ from the defaults, so the checks on
    // "first" can show that they are not copied, while name and tag are.
    item.setPos(30, 40);
    item.setZValue(5);
    item.setVisible(false);
    rect(&item, QStringLiteral("mBackRect"), QRectF(0, 0, 80, 80));
    rect(&item, QStringLiteral("mFramRect"));
    rect(&item, QStringLiteral("mText"));

    std::unique_ptr<QItemGroup> first(builder.regroupLibraryPicture(&item, &source, 5, 0, false, false));
    EXPECT_EQ(childNames(first.get()), QStringList({"mBackRect", "mFramRect", "mLibrary", "mText"}));
    EXPECT_EQ(nameOf(first.get()), QStringLiteral("lamp"));
    EXPECT_EQ(first->data(ItemTagKey).toInt(), 3);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->pos(), QPointF(0, 0));
    EXPECT_EQ(first->zValue(), 0.0);

    QGraphicsItem *earlier = child(first.get(), "mLibrary");
    std::unique_ptr<QItemGroup> second(builder.regroupLibraryPicture(first.get(), &source, 1, 0, true, false));
    EXPECT_EQ(namesWith(second.get(), "mLibrary").size(), 1);
    // The replaced picture is neither deleted nor moved; it stays with the group it was in.
    EXPECT_EQ(earlier->parentItem(), first.get());

    // A null picture without the remove flag leaves the present library picture in the figure.
    std::unique_ptr<QItemGroup> same(builder.regroupLibraryPicture(second.get(), nullptr, 5, 0, false, false));
    EXPECT_EQ(childNames(same.get()), QStringList({"mBackRect", "mFramRect", "mLibrary", "mText"}));

    // A second part of the same name, placed after "mText", shows that removal does not stop at
    // the first match.
    picture(same.get(), QStringLiteral("mLibrary"));
    std::unique_ptr<QItemGroup> none(builder.regroupLibraryPicture(same.get(), nullptr, 5, 0, false, true));
    EXPECT_EQ(childNames(none.get()), QStringList({"mBackRect", "mFramRect", "mText"}));

    QItemGroup noBack;
    rect(&noBack, QStringLiteral("x"));
    std::unique_ptr<QItemGroup> zero(builder.regroupLibraryPicture(&noBack, &source, 5, 0, false, false));
    // Without "mBackRect" there is no area to fill, yet the picture is still added, with size 0 by
    // 0.
    EXPECT_EQ(child<QPixmapItem>(zero.get(), "mLibrary")->pixmap().size(), QSize(0, 0));
}

TEST(StateShape, TheLastFrameCountsAndALoneChildTakesThePictureBehindIt)
{
    QItemGroup look;
    rect(&look, QStringLiteral("rc2"), QRectF(0, 0, 10, 10));
    rect(&look, QStringLiteral("txt"));
    // Two frames share the name and the later one decides. With use-frame on, the picture takes
    // over its full rectangle including the offset, so it starts at (100, 100).
    rect(&look, QStringLiteral("rc2"), QRectF(100, 100, 40, 60));
    QPixmap source = filled(10, 10, Qt::blue);
    std::unique_ptr<QItemGroup> rebuilt(ItemModifier::replaceStatePicture(&look, &source, true, 0, 5));
    ASSERT_EQ(rebuilt->childItems().size(), 4);
    const QGraphicsItem *image = rebuilt->childItems().at(2);
    ASSERT_EQ(image->type(), int(PixmapItemType));
    EXPECT_EQ(image->sceneBoundingRect(), QRectF(100, 100, 40, 60)) << "the last frame of the name";

    QItemGroup lone;
    rect(&lone, QStringLiteral("rc2"), QRectF(0, 0, 20, 20));
    // The rule "before the last entry" gives index 0 for a single entry, which puts the picture
    // beneath its own frame.
    std::unique_ptr<QItemGroup> front(ItemModifier::replaceStatePicture(&lone, &source, false, 0, 1));
    ASSERT_EQ(front->childItems().size(), 2);
    EXPECT_EQ(front->childItems().at(0)->type(), int(PixmapItemType)) << "at the front of a one-entry list";
}

TEST(StateShape, ALookThatIsNotThereLeavesTheChildrenAsTheyStand)
{
    QItemGroup item;
    item.setData(ItemNameKey, QStringLiteral("lamp"));
    item.setData(ItemTagKey, 4);
    item.setVisible(false);
    rect(&item, QStringLiteral("a"));
    picture(&item, QStringLiteral("p"));
    QPixmap source = filled(10, 10, Qt::blue);
    // The item has no "Shape0", so the source picture goes unused and "p" is not replaced. The
    // children still move to a new group, which leaves the item empty.
    std::unique_ptr<QItemGroup> rebuilt(ItemModifier::replaceShapePicture(&item, &source, 0, false, 0, 5));
    EXPECT_EQ(childNames(rebuilt.get()), QStringList({"a", "p"}));
    EXPECT_TRUE(item.childItems().isEmpty());
    EXPECT_EQ(nameOf(rebuilt.get()), QStringLiteral("lamp"));
    EXPECT_EQ(rebuilt->data(ItemTagKey).toInt(), 4);
    EXPECT_FALSE(rebuilt->isVisible());
}

TEST(PictureRegroup, OnlyTheFirstPictureIsReplaced)
{
    QItemGroup item;
    item.setData(ItemNameKey, QStringLiteral("named"));
    rect(&item, QStringLiteral("a"));
    QPixmapItem *first = picture(&item, QStringLiteral("p1"));
    QPixmapItem *second = picture(&item, QStringLiteral("p2"));
    QPixmap source = filled(30, 10, Qt::blue);
    // The builder is a temporary that is gone after this statement; the returned group lives on
    // without it.
    std::unique_ptr<QItemGroup> group(ItemFigureBuilder().regroupWithPicture(&item, &source, false, false));
    EXPECT_EQ(first->parentItem(), &item) << "the replaced picture stays with the item";
    EXPECT_EQ(second->parentItem(), group.get());
    ASSERT_EQ(group->childItems().size(), 3);
    // One of the two is the new picture, the other is "p2".
    EXPECT_EQ(pictureCount(group.get()), 2);
    EXPECT_EQ(nameOf(group.get()), QString());
    EXPECT_TRUE(group->isVisible());
}
