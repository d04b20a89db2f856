// The movement track item: its look, project stream, picture choice and compiled record read
// back from the record file it appends to.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QImage>
#include <QTemporaryDir>

#include "compiledrecord.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "picturelookup.h"
#include "projectlinks.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "trackfixture.h"

namespace {

// The picture is 40 x 20 while a new track is 100 x 100, so SetPictureTable can tell a picture
// stretched to the track from one left at its own size.
constexpr char kVectorFile[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#204080"/></svg>)";

// Each test gets a fresh folder holding a raster, a vector and an unreadable picture. The record
// file's path is set, but the file itself exists only once a compile writes it.
class TrackFiles : public testing::Test
{
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can rely on all three
    // files being there.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
        QImage image(30, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        png = dir.filePath("knob.png");
        ASSERT_TRUE(image.save(png));
        tvg = dir.filePath("knob.tvg");
        QFile v(tvg);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write(kVectorFile);
        v.close();
        broken = dir.filePath("broken.png");
        QFile b(broken);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        // The name says PNG but the content does not, so the file exists and still fails to load.
        // It is flushed and closed when b goes out of scope, before the test body runs.
        b.write("not a picture at all");
    }

    // Starts from a removed file and a reset fake.ok, so the record and the flag both belong to
    // this call alone.
    Record compile(moveTrackItem *item) { return compiledRecord(item, fake); }

    QTemporaryDir dir;
    SwitchFake fake;
    // Declared after dir and so destroyed before it: tracks a test leaves in the scene are deleted
    // while their picture files still exist.
    QGraphicsScene scene;
    QString png, tvg, broken;
};

} // namespace

TEST_F(TrackFiles, ANewTrackIsTheGreyPictureOverAnInvisibleFrame)
{
    std::unique_ptr<moveTrackItem> item(makeTrack(newTrackPara()));
    // Qt returns children in stacking order, lowest first, so index 0 is the frame behind and
    // index 1 the picture in front of it.
    const QList<QGraphicsItem *> children = item->childItems();
    ASSERT_EQ(children.size(), 2);
    ASSERT_EQ(children.at(0)->type(), RectItemType);
    auto *frame = static_cast<QRectItem *>(children.at(0));
    EXPECT_EQ(frame->sceneBoundingRect().toRect(), QRect(0, 0, 100, 100));
    EXPECT_EQ(children.at(1)->type(), QGraphicsSvgItem::Type);
    EXPECT_EQ(item->getPicItem(), children.at(1));
    const QRectF picture = children.at(1)->sceneBoundingRect();
    EXPECT_NEAR(picture.width(), 100, 0.01);
    EXPECT_NEAR(picture.height(), 100, 0.01);
    EXPECT_EQ(item->getPicPath(), QString::fromLatin1(moveTrackItem::kGrayPicture));
    EXPECT_EQ(item->getItemKind(), KIND_MOVE_TRACK);
}

// Constant and address mode, vector, raster and plain pictures: everything comes back, the
// address length included, and a second save writes the same bytes.
TEST_F(TrackFiles, StreamRoundTripsInEveryModeAndPictureKind)
{
    struct Case {
        int rangeType;
        int picType;
        QString path;
    };
    const Case cases[] = {
        {0, 1, QString::fromLatin1(moveTrackItem::kGrayPicture)},
        {1, 0, png},
        {0, 3, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picType);
        // Built anew in each round, so the addresses of the address mode row do not leak into the
        // constant mode row after it.
        MoveTrackPara p = newTrackPara();
        p.nRangeType = qint16(c.rangeType);
        p.nMoveDistance = 900;
        p.nDirection = 1;
        if (c.rangeType == 1) {
            p.minAddr = internalAddr(QStringLiteral("LW"), 10);
            p.maxAddr = internalAddr(QStringLiteral("LW"), 11);
            p.sMinValue = p.minAddr.sText;
            p.sMaxValue = p.maxAddr.sText;
        }
        p.writeAddr.nLength = 3;
        p.picture.nPicType = c.picType;
        p.picture.sPicPath = c.path;
        // Two different values, one of them negative, show up swapped fields as well as a lost
        // sign.
        p.picture.nPicReserved1 = 7;
        p.picture.nPicReserved2 = -8;
        p.picture.picColor = QColor(1, 2, 3);
        std::unique_ptr<moveTrackItem> item(makeTrack(p));
        // Gives the item the picture child of this row's kind; its type is compared below with
        // that of the child built by reading the stream.
        item->setPicture(c.path, c.picType, 255, Qt::black);
        item->setData(ItemNameKey, QStringLiteral("track"));

        const QByteArray first = savedItem(*item);
        std::unique_ptr<moveTrackItem> back = rereadItem<moveTrackItem>(KIND_MOVE_TRACK, first);
        ASSERT_TRUE(back);
        const MoveTrackPara &q = back->trackPara();
        EXPECT_EQ(q.nMoveDistance, 900);
        EXPECT_EQ(q.nDirection, 1);
        EXPECT_EQ(q.nRangeType, c.rangeType);
        EXPECT_EQ(q.sWriteAddr, QStringLiteral("LW0"));
        EXPECT_EQ(q.writeAddr, p.writeAddr);
        // Checked apart from the whole address, so the length is covered whatever the comparison
        // of two addresses takes in.
        EXPECT_EQ(q.writeAddr.nLength, 3);
        EXPECT_EQ(q.minAddr, p.minAddr);
        EXPECT_EQ(q.maxAddr, p.maxAddr);
        EXPECT_EQ(q.sMinValue, p.sMinValue);
        EXPECT_EQ(q.sMaxValue, p.sMaxValue);
        EXPECT_EQ(q.picture.nPicType, c.picType);
        EXPECT_EQ(q.picture.sPicPath, c.path);
        EXPECT_EQ(q.picture.nPicReserved1, 7);
        EXPECT_EQ(q.picture.nPicReserved2, -8);
        EXPECT_EQ(q.picture.picColor, QColor(1, 2, 3));
        EXPECT_EQ(back->data(ItemNameKey).toString(), QStringLiteral("track"));
        ASSERT_TRUE(back->getPicItem());
        EXPECT_EQ(back->getPicItem()->type(), item->getPicItem()->type());
        // Covers what the stream holds beyond the fields compared above: a value lost or changed
        // in reading would make the second save differ.
        EXPECT_EQ(savedItem(*back), first);
    }
}

// A raster picture deleted since the project was saved reads back as the lookup's stand-in.
TEST_F(TrackFiles, AMissingPictureFileIsResolvedByTheLookup)
{
    MoveTrackPara p = newTrackPara();
    p.picture.nPicType = 0;
    // No test creates this file, so the path stands for a picture that has gone.
    p.picture.sPicPath = dir.filePath("gone.png");
    std::unique_ptr<moveTrackItem> item(makeTrack(p));
    std::unique_ptr<moveTrackItem> back = rereadItem<moveTrackItem>(KIND_MOVE_TRACK, savedItem(*item));
    ASSERT_TRUE(back);
    int kind = 0;
    EXPECT_EQ(back->trackPara().picture.sPicPath,
              PictureLookup::findPicturePath(dir.filePath("gone.png"), kind, QCoreApplication::applicationDirPath()));
    // The check above would also pass if the lookup handed the path back unchanged; this one
    // demands a real replacement.
    EXPECT_NE(back->trackPara().picture.sPicPath, dir.filePath("gone.png"));
}

// The picture child each choice gives, and where it goes: a vector file, a raster file, a
// raster file that does not load (the default picture, while the stored choice stays the
// user's) and a plain rectangle.
TEST_F(TrackFiles, SetPictureTable)
{
    struct Case {
        QString path;
        int kind;
        int childType;
        QString shownPath;
    };
    const Case cases[] = {
        {tvg, 1, QGraphicsSvgItem::Type, tvg},
        {png, 0, PixmapItemType, QString()},
        {broken, 0, QGraphicsSvgItem::Type, QString::fromLatin1(moveTrackItem::kDefaultPicture)},
        {QString(), 3, RectItemType, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        MoveTrackPara p = newTrackPara();
        p.picture.nPicType = c.kind;
        p.picture.sPicPath = c.path;
        // The scene owns the track from addItem on, so an ASSERT that leaves the loop early does
        // not leak it.
        moveTrackItem *item = makeTrack(p);
        scene.addItem(item);
        item->setPos(40, 30);
        item->changeItem(1, 1);
        QGraphicsItem *child = item->getPicItem();
        ASSERT_TRUE(child);
        EXPECT_EQ(child->type(), c.childType);
        // The frame and one picture: the new picture has to replace the old child, since one
        // merely added would make three.
        EXPECT_EQ(item->childItems().size(), 2);
        EXPECT_EQ(child->data(ItemNameKey).toInt(), 1000);
        EXPECT_FALSE(child->flags() & QGraphicsItem::ItemIsSelectable);
        // In scene coordinates, so the track's position of 40, 30 is the expected corner. The size
        // stays 100 x 100 although the files are 40 x 20 and 30 x 10.
        const QRectF at = child->sceneBoundingRect();
        EXPECT_NEAR(at.left(), 40, 0.5);
        EXPECT_NEAR(at.top(), 30, 0.5);
        EXPECT_NEAR(at.width(), 100, 0.5);
        EXPECT_NEAR(at.height(), 100, 0.5);
        // The raster and plain rows leave shownPath empty, which means the shown path is not
        // checked for them.
        if (!c.shownPath.isEmpty()) {
            EXPECT_EQ(item->getPicPath(), c.shownPath);
        }
        EXPECT_EQ(item->trackPara().picture.nPicType, c.kind);
        EXPECT_EQ(item->trackPara().picture.sPicPath, c.path);
        // The row with the unreadable file matters most here: the default picture is on show, yet
        // the stream must carry the user's own path and kind.
        const QByteArray bytes = savedItem(*item);
        std::unique_ptr<moveTrackItem> back = rereadItem<moveTrackItem>(KIND_MOVE_TRACK, bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->trackPara().picture.nPicType, c.kind);
        EXPECT_EQ(back->trackPara().picture.sPicPath, c.path);
        // removeItem hands ownership back to the caller, which makes the delete right and leaves
        // the scene empty for the next row.
        scene.removeItem(item);
        delete item;
    }
}

// An item without a picture child yet gets the new one at its top-left corner.
TEST_F(TrackFiles, APictureWithoutAnOldChildStartsAtTheItemsCorner)
{
    moveTrackItem item;
    // The corner lies at 20, 10, away from the item's origin, so a picture placed at 0, 0 would be
    // noticed. addToGroup makes the frame a child that is deleted with the item.
    auto *frame = new QRectItem(QRectF(20, 10, 60, 40), nullptr);
    item.addToGroup(frame);
    QGraphicsItem *made = item.setPicture(png, 0, 255, Qt::black);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->sceneBoundingRect().topLeft().toPoint(), QPoint(20, 10));
    EXPECT_EQ(item.getPicItem(), made);
}

TEST_F(TrackFiles, ANewTrackCompilesItsConstantsAndZerosBehind)
{
    moveTrackItem *item = makeTrack(newTrackPara());
    scene.addItem(item);
    item->setPos(12, 34);
    const Record r = compile(item);
    ASSERT_EQ(r.b.size(), moveTrackItem::kRecordSize);
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(r.u8(0), KIND_MOVE_TRACK);
    EXPECT_EQ(r.u8(1), 0);
    EXPECT_EQ(r.u8(2), 0);
    EXPECT_EQ(r.u16(4), 12);
    EXPECT_EQ(r.u16(6), 34);
    EXPECT_EQ(r.u16(8), 100);
    EXPECT_EQ(r.u16(10), 100);
    // From here on come the track's own values as newTrackPara sets them: distance 100, direction
    // 3 and range type 0.
    EXPECT_EQ(r.i32(160), 100);
    EXPECT_EQ(r.i16(164), 3);
    EXPECT_EQ(r.i16(166), 0);
    EXPECT_EQ(r.i32(168), 0); // "LW0" is no number
    // The constant range, converted from the texts "0" and "100" to numbers.
    EXPECT_EQ(r.i32(172), 0);
    EXPECT_EQ(r.i32(176), 100);
    r.expectAddr(180, 'W', 0, 0);
    // The range addresses are compiled in constant mode as well: the default records.
    r.expectAddr(216, 'B', 0, 0);
    r.expectAddr(252, 'B', 0, 0);
    // The address records start 36 bytes apart, at 180, 216 and 252, so the last one ends at 288,
    // where the zeros begin.
    EXPECT_TRUE(r.zero(288, 640));
}

TEST_F(TrackFiles, AddressModeCompilesAllThreeAddressesAndListsThemInOrder)
{
    MoveTrackPara p = newTrackPara();
    p.nRangeType = 1;
    p.minAddr = internalAddr(QStringLiteral("LW"), 10);
    p.maxAddr = internalAddr(QStringLiteral("LW"), 11);
    p.sMinValue = QStringLiteral("LW10");
    p.sMaxValue = QStringLiteral("LW11");
    p.writeAddr = internalAddr(QStringLiteral("LW"), 5);
    p.sWriteAddr = QStringLiteral("LW5");
    moveTrackItem *item = makeTrack(p);
    ItemSecurity s;
    s.showEnabled = true;
    s.showMode = ByBit;
    s.showAddr = internalAddr(QStringLiteral("LB"), 7);
    item->setSecurity(s);
    scene.addItem(item);
    const Record r = compile(item);
    ASSERT_EQ(r.b.size(), moveTrackItem::kRecordSize);
    EXPECT_EQ(r.i16(166), 1);
    // The two constants stay zero in address mode; they sit just before the write address at 180.
    EXPECT_TRUE(r.zero(172, 180));
    r.expectAddr(180, 'W', 5, 0);
    // The record holds the maximum before the minimum, while addrList below gives the minimum
    // first. Different numbers, 11 and 10, keep a swap from going unseen.
    r.expectAddr(216, 'W', 11, 0);
    r.expectAddr(252, 'W', 10, 0);

    const QVector<AddrUse> uses = item->addrList();
    // The write, minimum and maximum addresses, then the show address of the security set above.
    ASSERT_EQ(uses.size(), 4);
    EXPECT_EQ(uses.at(0).addr->sText, QStringLiteral("LW5"));
    EXPECT_EQ(uses.at(0).text, QString::fromUtf8("移动轨迹--写入地址"));
    EXPECT_EQ(uses.at(1).addr->sText, QStringLiteral("LW10"));
    EXPECT_EQ(uses.at(2).addr->sText, QStringLiteral("LW11"));
    EXPECT_EQ(uses.at(3).addr->sText, QStringLiteral("LB7"));
    EXPECT_EQ(uses.at(3).text, QString::fromUtf8("移动轨迹--权限地址"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(uses.at(i).kind, 1);
    // Constant mode lists the write address alone.
    p.nRangeType = 0;
    // The record still holds both range addresses, so it is the mode alone that drops them from
    // the list.
    item->setTrackPara(p);
    // Two, because the security's show address LB7 is listed in either mode.
    EXPECT_EQ(item->addrList().size(), 2);
}

TEST_F(TrackFiles, OnlyTheWriteAddressIsReplaceable)
{
    MoveTrackPara p = newTrackPara();
    p.nRangeType = 1;
    p.minAddr = internalAddr(QStringLiteral("LW"), 10);
    std::unique_ptr<moveTrackItem> item(makeTrack(p));
    ASSERT_EQ(item->getAddrs().size(), 1);
    EXPECT_EQ(item->getAddrs().first().sText, QStringLiteral("LW0"));
    // An empty list must leave the address as it is, since there is no first entry to take.
    item->setAddrs({});
    EXPECT_EQ(item->trackPara().sWriteAddr, QStringLiteral("LW0"));
    // Only the first entry is taken, into both the address and its text. LW41 is ignored and must
    // not end up in the minimum address, which stays LW10.
    item->setAddrs({internalAddr(QStringLiteral("LW"), 40), internalAddr(QStringLiteral("LW"), 41)});
    EXPECT_EQ(item->trackPara().writeAddr.sText, QStringLiteral("LW40"));
    EXPECT_EQ(item->trackPara().sWriteAddr, QStringLiteral("LW40"));
    EXPECT_EQ(item->trackPara().minAddr.sText, QStringLiteral("LW10"));
}

// A record file that cannot be written (its folder does not exist) fails the compile.
TEST_F(TrackFiles, ARecordThatCannotBeWrittenFailsTheCompile)
{
    moveTrackItem *item = makeTrack(newTrackPara());
    scene.addItem(item);
    fake.recordPath = dir.filePath("missing/ControlPara.dat");
    // Set beforehand, so that a false afterwards can only come from this compile.
    fake.ok = true;
    item->compile(0, nullptr, 1);
    EXPECT_FALSE(fake.ok);
    EXPECT_FALSE(fake.messages.isEmpty());
}

// An address the project cannot compile (a device no link has) fails the compile too.
TEST_F(TrackFiles, AnAddressOnAnUnknownDeviceFailsTheCompile)
{
    MoveTrackPara p = newTrackPara();
    // Only the link and register fields change; the address text still reads LW0.
    p.writeAddr.nLinkNo = 1;
    p.writeAddr.sLinkName = QStringLiteral("NOWHERE");
    p.writeAddr.sRegister = QStringLiteral("D");
    p.writeAddr.sNumber = QStringLiteral("1");
    moveTrackItem *item = makeTrack(p);
    scene.addItem(item);
    fake.context.links = testLinks();
    const Record r = compile(item);
    EXPECT_FALSE(fake.ok);
    // Nothing may be written for a refused address. Had an empty file been left behind, the size
    // check in compiledRecord would fail as well.
    EXPECT_EQ(r.b.size(), 0);
}

TEST_F(TrackFiles, CloneCopiesEverythingAndAnEmptyCopyIsNull)
{
    MoveTrackPara p = newTrackPara();
    // The distance 0 and the minimum "5" differ from what newTrackPara gives, so a copy that fell
    // back on those values would be caught.
    p.nMoveDistance = 0;
    p.sMinValue = QStringLiteral("5");
    std::unique_ptr<moveTrackItem> item(makeTrack(p));
    item->setData(ItemNameKey, QStringLiteral("t1"));
    ItemSecurity s;
    s.touchEnabled = true;
    item->setSecurity(s);
    // The caller owns the copy that Clone returns.
    std::unique_ptr<QGraphicsItem> copy(item->Clone());
    auto *track = dynamic_cast<moveTrackItem *>(copy.get());
    ASSERT_TRUE(track);
    // Comparing saved bytes checks whatever the stream holds in one go, the name set above
    // included.
    EXPECT_EQ(savedItem(*track), savedItem(*item));
    EXPECT_EQ(track->getPicItem()->type(), QGraphicsSvgItem::Type);

    moveTrackItem bare;
    bare.addToGroup(new QGraphicsRectItem(0, 0, 10, 10)); // no kind the copy knows
    EXPECT_EQ(bare.Clone(), nullptr);
}
