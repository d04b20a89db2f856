// Copying by type, placing pictures in frames, exporting an item as a picture, the modifier's
// small accessors and the font substitution of the start-up.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QTemporaryDir>

#include "exportitempicture.h"
#include "fontsubstitution.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "qarcbasicitem.h"
#include "qarcitem.h"
#include "qelipsebasicitem.h"
#include "qelipseitem.h"
#include "qfoldlinebasicitem.h"
#include "qfoldlineitem.h"
#include "qfreelinebasicitem.h"
#include "qitemgroup.h"
#include "qlinebasicitem.h"
#include "qlinecirclebasicitem.h"
#include "qlinecircleitem.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qpolygonbasicitem.h"
#include "qpolygonitem.h"
#include "qrectbasicitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "qroundedrectbasic.h"
#include "qsimpletextitem.h"

namespace {

// An item of a given type() that no class of the table copies.
class TypedItem : public QGraphicsRectItem
{
public:
    explicit TypedItem(int t) : m_type(t) {}
    // The object stays a QGraphicsRectItem whatever number it reports, so a cast picked by type()
    // alone would be to a class the object is not.
    int type() const override { return m_type; }

private:
    int m_type;
};

// A widget item copies itself as its own class.
class OwnKind : public QItemGroup
{
public:
    int getItemKind() override { return 10; }
    // The caller owns the copy. This class does not override type(), so it reports the same number
    // as a plain QItemGroup, and a test must look at the dynamic class to tell the two apart.
    QGraphicsItem *Clone() override
    {
        auto *copy = new OwnKind();
        copy->addToGroup(new QRectItem());
        return copy;
    }
};

// The class's own copy through the cloner's overload for it: a new item of the same class, in
// no scene, given back as the class made it (the finishing touches are cloneItem's alone).
template <class T>
void expectOwnCopy()
{
    // The scene owns the source and deletes it when the function ends. The copies are in no scene
    // and have no parent, so the unique_ptrs below are their owners.
    QGraphicsScene scene;
    auto *source = new T();
    scene.addItem(source);
    // Both are set on the source so that the copy made by cloneItem can show the flag dropped and
    // the tag carried over.
    source->setFlag(QGraphicsItem::ItemIsSelectable, true);
    source->setData(ItemTagKey, 7);
    // The pointer's static type is T, so the compiler picks the overload here. This is a separate
    // route from cloneItem below, which has to choose while running.
    std::unique_ptr<QGraphicsItem> copy(ItemCloner::clone(source));
    ASSERT_NE(copy, nullptr) << source->type();
    EXPECT_EQ(copy->type(), source->type());
    EXPECT_NE(dynamic_cast<T *>(copy.get()), nullptr) << source->type();
    EXPECT_EQ(copy->scene(), nullptr);
    EXPECT_EQ(copy->parentItem(), nullptr);
    // The type table copies through the same overload and then adds its own touches.
    QGraphicsItem *out = nullptr;
    ItemCloner().cloneItem(out, source);
    std::unique_ptr<QGraphicsItem> tabled(out);
    ASSERT_NE(tabled, nullptr) << source->type();
    EXPECT_EQ(tabled->type(), source->type());
    EXPECT_FALSE(tabled->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(tabled->data(ItemTagKey).toInt(), 7);
}

// A folder of its own as the current one for as long as it lives; the old one comes back after.
struct FreshFolder {
    // The order of the members matters, as they are initialised from top to bottom: the old path
    // must be noted before the third member changes the current folder.
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    bool entered = dir.isValid() && QDir::setCurrent(dir.path());
    // The destructor's body runs before the members are destroyed, so the process has left the
    // temporary folder by the time QTemporaryDir deletes it.
    ~FreshFolder() { QDir::setCurrent(old); }
};

} // namespace

TEST(ItemCloner, TypesWithoutAClassGiveNull)
{
    ItemCloner cloner;
    // UserType is 65536, so 65557 is UserType + 21 and the last number in the list is 66536.
    for (int t : {65557, 65564, 65570, 65577, 65550, 65581, int(QGraphicsItem::UserType + 997),
                  int(QGraphicsItem::UserType + 1000)}) {
        TypedItem item(t);
        // A marker that is not null and is not dereferenced. It proves that the cloner writes null
        // itself; starting from null, an untouched pointer would pass as well.
        QGraphicsItem *out = reinterpret_cast<QGraphicsItem *>(1);
        cloner.cloneItem(out, &item);
        EXPECT_EQ(out, nullptr) << t;
        // The first call has just set the pointer to null, so the marker is put back before the
        // second cloner is tried.
        out = reinterpret_cast<QGraphicsItem *>(1);
        cloner.cloneShape(out, &item);
        EXPECT_EQ(out, nullptr) << t;
    }
    QGraphicsItem *out = nullptr;
    TypedItem basicRect(65571);
    cloner.cloneShape(out, &basicRect);
    EXPECT_EQ(out, nullptr) << "Basic shapes lie outside the shape range";
}

// A fatal assertion inside expectOwnCopy ends that call alone, so the classes after it are still
// tried. The helper prints the type number to show which class failed.
TEST(ItemCloner, EachClassHasItsOwnCloneOverload)
{
    expectOwnCopy<QRectItem>();
    expectOwnCopy<QElipseItem>();
    expectOwnCopy<QLineItem>();
    expectOwnCopy<QPolygonItem>();
    expectOwnCopy<QFoldLineItem>();
    expectOwnCopy<QFreeLineItem>();
    expectOwnCopy<QSimpleTextItem>();
    expectOwnCopy<QPixmapItem>();
    expectOwnCopy<QLineCircleItem>();
    expectOwnCopy<QRoundedRect>();
    expectOwnCopy<QArcItem>();
    expectOwnCopy<QRectBasicItem>();
    expectOwnCopy<QElipseBasicItem>();
    expectOwnCopy<QLineBasicItem>();
    expectOwnCopy<QPolygonBasicItem>();
    expectOwnCopy<QFoldLineBasicItem>();
    expectOwnCopy<QFreeLineBasicItem>();
    expectOwnCopy<QLineCircleBasicItem>();
    expectOwnCopy<QRoundedRectBasic>();
    expectOwnCopy<QArcBasicItem>();
}

TEST(ItemCloner, CopiesCarryTheSourceDataAndAreNotSelectable)
{
    ItemCloner cloner;
    QPixmap p(4, 4);
    p.fill(Qt::black);
    QPixmapItem picture(p, QSize(4, 4));
    picture.setFlag(QGraphicsItem::ItemIsSelectable, true);
    picture.setData(ItemNameKey, "pic");
    picture.setData(ItemTagKey, 12);
    picture.setData(ItemIdListKey, QStringList{"x", "y"});
    QGraphicsItem *out = nullptr;
    cloner.cloneItem(out, &picture);
    ASSERT_NE(out, nullptr);
    std::unique_ptr<QGraphicsItem> copy(out);
    EXPECT_EQ(copy->type(), PixmapItemType);
    EXPECT_FALSE(copy->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(copy->data(ItemTagKey).toInt(), 12);
    EXPECT_EQ(copy->data(ItemIdListKey).toStringList(), (QStringList{"x", "y"}));
    EXPECT_EQ(copy->data(ItemNameKey).toString(), "pic");

    // The check below asks isValid() rather than toInt(), because an absent value and a stored 0
    // both read as 0.
    QRectItem untagged;
    cloner.cloneShape(out, &untagged);
    std::unique_ptr<QGraphicsItem> rectCopy(out);
    EXPECT_FALSE(rectCopy->data(ItemTagKey).isValid()) << "an absent tag stays absent";

    OwnKind widget;
    cloner.cloneItem(out, &widget);
    std::unique_ptr<QGraphicsItem> widgetCopy(out);
    ASSERT_NE(dynamic_cast<OwnKind *>(widgetCopy.get()), nullptr) << "a widget item copies as its own class";
}

TEST(ItemModifier, AlignRectInRectPlacesHalfSizeRectangles)
{
    // Position 0, position 10 and fill all give back the whole frame. The other rows expect a
    // rectangle of half the frame's width and height.
    struct Case { bool fill; int margin; int position; QRectF frame; QRectF expected; };
    const QRectF f(10, 20, 100, 40);
    // With frame f the half size is 50 by 20. Position 1 adds the margin at the top left: 10 + 5 =
    // 15 and 20 + 5 = 25. Position 5 centres: 10 + (100 - 50) / 2 = 35 and 20 + (40 - 20) / 2 =
    // 30. Position 9 works back from the far corner: 110 - 50 - 5 = 55 and 60 - 20 - 5 = 35. A
    // frame 101 wide gives a width of 50.5 but a left edge of 51. A margin of 80 is held to 50,
    // where the half-size rectangle still fits, while -5 is used as it is.
    const Case cases[] = {
        {true, 5, 1, f, f},
        {false, 5, 0, f, f},
        {false, 5, 10, f, f},
        {false, 5, 1, f, QRectF(15, 25, 50, 20)},
        {false, 5, 5, f, QRectF(35, 30, 50, 20)},
        {false, 5, 9, f, QRectF(55, 35, 50, 20)},
        {false, 0, 3, QRectF(0, 0, 101, 40), QRectF(51, 0, 50.5, 20)},
        {false, 80, 1, QRectF(0, 0, 100, 100), QRectF(50, 50, 50, 50)},
        {false, -5, 1, QRectF(0, 0, 100, 100), QRectF(-5, -5, 50, 50)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ItemModifier::alignRectInRect(c.fill, c.margin, c.position, c.frame), c.expected)
            << c.position << " margin " << c.margin;
}

TEST(ItemModifier, ParentAccessAndChildPicture)
{
    QRectItem loose;
    ItemModifier m(&loose);
    EXPECT_EQ(m.parentTop(), 0);
    EXPECT_EQ(m.parentLeft(), 0);
    // The item has no parent to move, so all that is asked of this call is that it returns.
    m.setParentX(40);
    m.setExtraValue(7);
    EXPECT_EQ(m.extraValue(), 7);

    QItemGroup group;
    group.addToGroup(new QSimpleTextItem("t"));
    auto *nested = new QItemGroup();
    QPixmap deep(3, 3);
    nested->addToGroup(new QPixmapItem(deep, QSize(3, 3)));
    group.addToGroup(nested);
    EXPECT_EQ(ItemModifier(&group).childPixmap(), nullptr) << "a picture inside a nested group does not count";
    QPixmap source(5, 2);
    source.fill(Qt::red);
    group.addToGroup(new QPixmapItem(source, QSize(5, 2)));
    // childPixmap hands over a pixmap of its own that the caller must delete, hence the
    // unique_ptr.
    std::unique_ptr<QPixmap> found(ItemModifier(&group).childPixmap());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size(), QSize(5, 2));
}

TEST(ExportItemPicture, NumbersFilesInTheResourceFolder)
{
    // The export writes to a "resource" folder below the current one, so a fresh folder is needed
    // for the numbering to begin at 0 and for the file count to be exact.
    FreshFolder folder;
    ASSERT_TRUE(folder.entered);

    QItemGroup group;
    auto *r = new QRectItem(QRectF(0, 0, 40, 20), nullptr);
    r->setBackColor(Qt::red);
    r->setLineType(0);
    group.addToGroup(r);
    const QString first = exportItemPicture(&group);
    const QString second = exportItemPicture(&group);
    QItemGroup empty;
    const QString none = exportItemPicture(&empty);

    // The list is taken after the empty group's call, so a count of two also shows that the empty
    // group wrote no file. Both files picture the same group, so either one serves for the pixel
    // check.
    const QStringList files = QDir("resource").entryList(QStringList{"*.png"}, QDir::Files, QDir::Name);
    QImage image;
    if (!files.isEmpty())
        image.load("resource/" + files.first());

    ASSERT_EQ(files.size(), 2);
    // The returned path names a folder on the Android device, not the local one the file was
    // written to, which is why the image is loaded through "resource".
    EXPECT_TRUE(first.startsWith("/data/data/com.android.Tessmarhmi/pictures/"));
    EXPECT_TRUE(first.endsWith("_0.png")) << first.toStdString();
    EXPECT_TRUE(second.endsWith("_1.png")) << second.toStdString();
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(QColor(image.pixel(20, 10)), QColor(Qt::red));
}

TEST(FontSubstitution, WindowsFamiliesResolveToTheInstalledCjkFont)
{
    const QString chosen = installFontSubstitutions();
    ASSERT_FALSE(chosen.isEmpty()) << "the dependency list installs a CJK font";
    for (const char *family : {"宋体", "微软雅黑", "simsun"}) {
        // QFont::family() gives the name that was asked for and QFontInfo the family that was
        // matched, so the two checks together tell a substitution from a renamed font.
        QFont font(QString::fromUtf8(family));
        EXPECT_EQ(font.family(), QString::fromUtf8(family)) << "the stored name stays as data";
        EXPECT_EQ(QFontInfo(font).family(), chosen) << family;
    }
}

TEST(ExportItemPicture, UnpaintedPixelsStayClearAndABlockedFolderWritesNothing)
{
    QGraphicsScene scene;
    auto *group = new QItemGroup();
    auto *e = new QElipseItem(QRectF(0, 0, 40, 40));
    e->setBackColor(Qt::blue);
    e->setLineType(0);
    group->addToGroup(e);
    scene.addItem(group);
    // Away from the origin, so a picture drawn without allowing for the item's position would come
    // out shifted or empty.
    group->setPos(30, 20);
    const QRectF before = group->sceneBoundingRect();

    // Declared outside the blocks because each FreshFolder deletes its folder at the end of its
    // block. The image has to be loaded while the file still exists.
    QString written, blocked;
    QStringList files;
    QImage image;
    {
        FreshFolder folder;
        ASSERT_TRUE(folder.entered);
        written = exportItemPicture(group);
        files = QDir("resource").entryList(QStringList{"*.png"}, QDir::Files);
        if (!files.isEmpty())
            image.load("resource/" + files.first());
    }
    {
        // A file where the folder should be: the folder cannot be made, so nothing is saved.
        FreshFolder folder;
        ASSERT_TRUE(folder.entered);
        // The relative name resolves against the current folder, so the blocking file lands in the
        // fresh folder and disappears with it.
        QFile blocker("resource");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        blocked = exportItemPicture(group);
    }

    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(written, "/data/data/com.android.Tessmarhmi/pictures/" + files.first());
    ASSERT_EQ(image.size(), QSize(40, 40));
    // The ellipse is a circle of radius 20 around (20, 20), and the centre of the corner pixel
    // lies about 27.6 away from it. The value 0 means that alpha is zero too, not just the colour.
    EXPECT_EQ(image.pixel(0, 0), 0u) << "a corner outside the ellipse stays transparent black";
    EXPECT_EQ(QColor(image.pixel(20, 20)), QColor(Qt::blue));
    EXPECT_TRUE(blocked.isEmpty());
    EXPECT_EQ(group->sceneBoundingRect(), before) << "the item itself is never changed";
    EXPECT_EQ(group->childItems().size(), 1);
    EXPECT_EQ(group->scene(), &scene);
}

TEST(ItemModifier, ChildrenVisibilityReachesTheDirectChildrenOnly)
{
    QItemGroup group;
    auto *nested = new QItemGroup();
    auto *deep = new QRectItem();
    nested->addToGroup(deep);
    auto *direct = new QRectItem();
    group.addToGroup(direct);
    group.addToGroup(nested);
    deep->setVisible(true);
    ItemModifier(&group).setChildrenVisible(false);
    EXPECT_FALSE(direct->isVisible());
    EXPECT_FALSE(nested->isVisible());
    // isVisible() would be false here, since Qt hides the children of a hidden parent.
    // isVisibleTo(nested) leaves the parent's own state out of the answer.
    EXPECT_TRUE(deep->isVisibleTo(nested)) << "only its parent is hidden, not the child itself";
    ItemModifier(&group).setChildrenVisible(true);
    // The child was not hidden by a call of its own, so showing its parent is enough to bring it
    // back.
    EXPECT_TRUE(deep->isVisible());
}
