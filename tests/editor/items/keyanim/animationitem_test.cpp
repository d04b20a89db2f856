// The animation item: its stored form, its state switch, its copy, its addresses and texts.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTemporaryDir>

#include <memory>

#include "itemreread.h"
#include "keyanimfixture.h"
#include "language.h"
#include "qpixmapitem.h"
#include "switchfake.h"

namespace {

// Looks at direct children only. An empty list means the item has no main group; callers check the
// size to prove that a switch left exactly one.
QList<QGraphicsItem *> mainGroups(QGraphicsItem *item)
{
    QList<QGraphicsItem *> found;
    for (QGraphicsItem *child : item->childItems())
        if (child->data(ItemNameKey).toString() == QLatin1String("mMain"))
            found.append(child);
    return found;
}

// Gives the first text found in the first main group. Both a missing group and a group without a
// text give a null string, so a comparison with an expected text fails instead of crashing. The
// cast relies on the type check before it.
QString mainText(QGraphicsItem *item)
{
    const QList<QGraphicsItem *> groups = mainGroups(item);
    if (groups.isEmpty())
        return QString();
    for (QGraphicsItem *child : groups.first()->childItems())
        if (child->type() == SimpleTextItemType)
            return static_cast<QSimpleTextItem *>(child)->getText();
    return QString();
}

// The template lookup is a static of the item class and so outlives a test. It is saved before and
// put back after each test, because a test may install a lambda that refers to its own local
// variables.
class AnimationTest : public ::testing::Test
{
protected:
    void SetUp() override { kept = AnimationItem::templateLookup; }
    void TearDown() override { AnimationItem::templateLookup = kept; }
    std::function<QGraphicsItem *(const QString &)> kept;
    SwitchFake fake;
    QTemporaryDir dir;
};

} // namespace

// The stored fields come back and save again byte for byte; the control addresses and the
// values kept only in memory come back as defaults; a copy carries everything.
TEST_F(AnimationTest, StoredFormComesBackAndTheCopyCarriesTheRecord)
{
    std::unique_ptr<AnimationItem> item(makeAnimation());
    const QByteArray bytes = savedItem(*item);
    std::unique_ptr<AnimationItem> back = rereadItem<AnimationItem>(KIND_ANIMATION, bytes);
    ASSERT_TRUE(back);
    // Saving the reread item again compares the whole record at once, so a stored field that the
    // load drops or misplaces shows here even if no check below names it, unless its default
    // equals the saved value.
    EXPECT_EQ(savedItem(*back), bytes);
    EXPECT_EQ(back->getCurState(), 1);
    QVector<TrackPoint> points;
    back->getTrackPoints(points);
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[1].nIndex, 1);
    EXPECT_EQ(points[1].nX, 80);
    EXPECT_EQ(points[1].nY, 120);
    AnimationPara read;
    back->getAnimationData(read);
    EXPECT_EQ(read.nStateCount, 3);
    ASSERT_EQ(read.textEntries.size(), 3);
    // The fixture gives text entry i the value i + 20, so entry 2 holds 22.
    EXPECT_EQ(read.textEntries[2].nTextValue, 22);
    EXPECT_EQ(read.textEntries[2].sTextNote, QStringLiteral("note2"));
    EXPECT_EQ(read.textEntries[2].sStateText, QStringLiteral("S2"));
    // The fixture fills these with ones. Zeros here therefore mean that the values never went
    // through the stream.
    EXPECT_EQ(read.textEntries[2].nTextValues, (std::array<qint16, 4>{})) << "not stored";
    ASSERT_EQ(read.picEntries.size(), 3);
    EXPECT_EQ(read.picEntries[1].sPicTextA, QStringLiteral("pic1"));
    EXPECT_EQ(read.picEntries[1].nPicValue, -1);
    EXPECT_EQ(read.picEntries[1].sPicPath, QStringLiteral("missing1.png"));
    EXPECT_EQ(read.picEntries[1].nPicValueB, 0) << "not stored";
    EXPECT_FALSE(read.picEntries[1].bPicFlag);
    for (const PlcAddr *addr : {&read.addrCtrlA, &read.addrCtrlB, &read.addrCtrlC})
        EXPECT_EQ(addr->sText, QStringLiteral("LB0"));
    EXPECT_TRUE(read.auxEntries.isEmpty());
    EXPECT_EQ(read.nAnimTail, (std::array<qint32, 4>{}));
    // makeAnimation adds five children: the main group, two markers and their two labels.
    EXPECT_EQ(back->childItems().size(), item->childItems().size());
    EXPECT_EQ(mainGroups(back.get()).size(), 1);

    // Clone hands over a new item that the caller owns. The checks below look at the fields that
    // the reread item lost, such as LW11 in the second control address, so the copy cannot be made
    // from the stored form alone.
    std::unique_ptr<AnimationItem> copy(static_cast<AnimationItem *>(item->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(savedItem(*copy), bytes);
    AnimationPara copied;
    copy->getAnimationData(copied);
    EXPECT_EQ(copied.addrCtrlB.sText, QStringLiteral("LW11"));
    EXPECT_EQ(copied.nAnimTail, (std::array<qint32, 4>{10, 11, 12, 13}));
    ASSERT_EQ(copied.auxEntries.size(), 1);
    EXPECT_EQ(copied.auxEntries[0].nValue, 9);
    EXPECT_TRUE(copied.picEntries[0].bPicFlag);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("Anim1"));

    // An item that was only constructed has no copy: Clone gives null, and a caller has to check
    // for it before using the result.
    AnimationItem empty;
    EXPECT_EQ(empty.Clone(), nullptr);
}

// Damaged counts of points, texts and pictures are refused at once, with nothing sized by them.
TEST_F(AnimationTest, DamagedCountsAreRefused)
{
    // The qualified call writes only the base class's part of the record. The animation's own
    // fields are then appended by hand for each case, which lets a count be damaged without
    // searching for its place in a finished record.
    const QByteArray head = [&] {
        AnimationItem bare;
        bare.addToGroup(namedRect(QRectF(0, 0, 5, 5), Qt::red, "mMain"));
        QByteArray bytes;
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        bare.QVisableItem::save(out);
        return bytes;
    }();
    // A row damages one count and leaves the others zero, so the refusal can only come from that
    // one. The counts are signed, so a negative one is tried as well as huge ones.
    const struct {
        const char *name;
        qint32 points, texts, pictures;
    } cases[] = {
        {"points", 0x7fffffff, 0, 0}, {"negative points", -1, 0, 0},
        {"texts", 0, 0x10000000, 0},  {"pictures", 0, 0, 0x7ffffff0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = head;
        {
            // Append keeps the head and writes behind it. The width of each value matters as much
            // as its order, because QDataStream writes as many bytes as the type has and the load
            // must meet the counts at their places.
            QDataStream out(&bytes, QIODevice::Append);
            out << qint16(0) << c.points << qint32(0) << qint16(1) << qint32(0) << c.texts;
            // With a bad text count the load has to stop there, so nothing is written after it.
            if (c.texts == 0)
                out << c.pictures;
        }
        AnimationItem back;
        TvnDataStream in(bytes);
        back.load(in);
        // Corrupt data, not a read past the end: the count itself was refused. QDataStream keeps
        // its first error, so a load that tried to read the entries and ran out of bytes would
        // show the other status.
        EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
        QVector<TrackPoint> points;
        back.getTrackPoints(points);
        EXPECT_TRUE(points.isEmpty());
    }
}

// A stream cut inside the last picture entry fails the read; what came before the cut is read
// into the item as it was stored, each list entry into its place.
TEST_F(AnimationTest, ACutStreamFailsTheReadAfterWhatCameBeforeTheCut)
{
    std::unique_ptr<AnimationItem> item(makeAnimation());
    const QByteArray bytes = savedItem(*item);
    AnimationItem back;
    // Two bytes less cut into the last field of the last picture entry, so the first two entries
    // are whole and the third still has its path.
    TvnDataStream in(bytes.left(bytes.size() - 2));
    back.load(in);
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_EQ(back.getCurState(), 1);
    QVector<TrackPoint> points;
    back.getTrackPoints(points);
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[1].nX, 80);
    AnimationPara read;
    back.getAnimationData(read);
    EXPECT_EQ(read.nStateCount, 3);
    ASSERT_EQ(read.textEntries.size(), 3);
    EXPECT_EQ(read.textEntries[2].sStateText, QStringLiteral("S2"));
    // The entry that the cut runs through is counted too, and keeps what was read before the cut.
    ASSERT_EQ(read.picEntries.size(), 3);
    EXPECT_EQ(read.picEntries[1].sPicPath, QStringLiteral("missing1.png"));
    EXPECT_EQ(read.picEntries[2].sPicPath, QStringLiteral("missing2.png"));
}

// Every cut and every byte set to 0xff in the records of both items reads without harm: a
// cut always fails the read, and no list is sized beyond what the bytes could hold.
TEST_F(AnimationTest, DamagedRecordsOfBothItemsReadWithoutHarm)
{
    std::unique_ptr<AnimationItem> animation(makeAnimation());
    std::unique_ptr<KeyBoardItem> keyboard(makeKeyboard(QColor(0, 160, 0), QStringLiteral("key.png")));
    const QByteArray records[] = {savedItem(*animation), savedItem(*keyboard)};
    // The index also chooses the class that reads the record: 0 is the animation and 1 the
    // keyboard, in the order of the array above.
    for (int r = 0; r < 2; ++r) {
        const QByteArray &bytes = records[r];
        for (int at = 0; at < bytes.size(); ++at) {
            QByteArray flipped = bytes;
            flipped[at] = char(0xff);
            // A record of n bytes is read 2n times: once cut before each offset and once with the
            // byte at that offset overwritten. The first cut leaves an empty stream.
            for (const QByteArray &damaged : {bytes.left(at), flipped}) {
                TvnDataStream in(damaged);
                if (r == 1) {
                    KeyBoardItem back;
                    back.load(in);
                } else {
                    AnimationItem back;
                    back.load(in);
                    QVector<TrackPoint> points;
                    back.getTrackPoints(points);
                    AnimationPara read;
                    back.getAnimationData(read);
                    // An entry takes at least one byte in the stream, so the three lists together
                    // can never hold more entries than there are bytes. A list sized from a count
                    // made of 0xff bytes would break this.
                    EXPECT_LE(points.size() + read.textEntries.size() + read.picEntries.size(), damaged.size());
                }
                // Only a cut makes the data shorter. An overwritten byte may still give a readable
                // record, so its status is left open.
                if (damaged.size() < bytes.size()) {
                    EXPECT_NE(in.status(), QDataStream::Ok) << at;
                }
            }
        }
    }
}

// The names are the state numbers as text, from 0 to the count less one, so a count of zero gives
// an empty list. The item's name follows the global language switch, which is set back to 0
// because other tests share it.
TEST_F(AnimationTest, StateNamesFollowTheStateCount)
{
    std::unique_ptr<AnimationItem> three(makeAnimation(3, 3));
    EXPECT_EQ(three->getStateNames(), (QStringList{"0", "1", "2"}));
    std::unique_ptr<AnimationItem> none(makeAnimation(0, 0));
    EXPECT_TRUE(none->getStateNames().isEmpty());
    g_bEnglish = 1;
    EXPECT_EQ(none->getItemName(), QStringLiteral("cartoon"));
    g_bEnglish = 0;
    EXPECT_EQ(none->getItemName(), QStringLiteral("动画"));
}

// A state without a picture entry, a negative state, an unknown source, a template reference
// that names nothing, or no main group change nothing.
TEST_F(AnimationTest, StatesWithoutAPictureChangeNothing)
{
    AnimationItem::templateLookup = [](const QString &) -> QGraphicsItem * { return nullptr; };
    // The rows separate the limits. With three states and two pictures, state 2 is within the
    // count but has no picture entry; with two states and three pictures, the entry exists but the
    // state is past the count. Both must be refused.
    const struct {
        const char *name;
        int states, pictures, state, source;
        bool dropMain;
    } cases[] = {
        {"third state, two pictures", 3, 2, 2, 0, false},
        {"negative state", 3, 3, -1, 0, false},
        {"state past the count", 2, 3, 2, 0, false},
        {"unknown source", 3, 3, 2, 7, false},
        {"template names nothing", 3, 3, 2, 1, false},
        {"no main group", 3, 3, 2, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AnimationItem> item(makeAnimation(c.states, c.pictures));
        AnimationPara p;
        item->getAnimationData(p);
        for (AnimationPicture &pic : p.picEntries)
            pic.nPicSource = c.source;
        item->setAnimationData(p);
        // Deleting a graphics item also takes it out of its parent. The list of children is read
        // after this, so the check also shows that no new main group is made.
        if (c.dropMain)
            delete mainGroups(item.get()).first();
        const QList<QGraphicsItem *> before = item->childItems();
        item->changeItem(c.state, 0);
        // The lists compare pointers, so a main group replaced by an equal one would fail here
        // too.
        EXPECT_EQ(item->childItems(), before);
        EXPECT_EQ(item->getCurState(), 1);
    }
}

// A picture file (source 0) is scaled to the old main group and laid on its corner; a template
// item (source 1) is resized to it; the state's text replaces the texts; there is always one
// main group, in or out of a scene.
TEST_F(AnimationTest, TheStatesPictureAndTextReplaceTheMainGroup)
{
    const QString file = dir.filePath(QStringLiteral("state.png"));
    // The picture is 10 x 30 while the main group is about square, so it only fits if width and
    // height are scaled separately.
    ASSERT_TRUE(writePicture(file, QColor(0, 0, 255), QSize(10, 30)));
    QStringList asked;
    AnimationItem::templateLookup = [&](const QString &reference) -> QGraphicsItem * {
        asked << reference;
        return namedRect(QRectF(500, 500, 7, 9), QColor(0, 255, 0), "tpl");
    };
    QGraphicsScene scene;
    AnimationItem *item = makeAnimation(3, 3);
    scene.addItem(item);
    // The item is moved off the origin so that item and scene coordinates differ; mixing them up
    // would then shift the picture. The box is read after the move and before the first switch,
    // which replaces the group it measures.
    item->setPos(10, 5);
    const QRectF box = mainGroups(item).first()->sceneBoundingRect();
    AnimationPara p;
    item->getAnimationData(p);
    p.picEntries[2].sPicPath = file;
    p.picEntries[0].nPicSource = 1;
    p.picEntries[0].sPicPath = QStringLiteral("0-Door");
    item->setAnimationData(p);

    item->changeItem(2, 5);
    EXPECT_EQ(item->getCurState(), 2);
    ASSERT_EQ(mainGroups(item).size(), 1);
    QGraphicsItem *main = mainGroups(item).first();
    QGraphicsItem *picture = nullptr;
    for (QGraphicsItem *child : main->childItems())
        if (child->type() == PixmapItemType)
            picture = child;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sceneBoundingRect().topLeft(), box.topLeft());
    // A pixmap has whole pixels, so a fraction in the box's size is cut off.
    EXPECT_EQ(picture->sceneBoundingRect().size(), QSizeF(int(box.width()), int(box.height())));
    EXPECT_EQ(mainText(item), QStringLiteral("S2"));
    EXPECT_FALSE(picture->flags() & QGraphicsItem::ItemIsSelectable);

    item->changeItem(0, 0);
    // The lookup ran once, with the entry's text unchanged. The earlier switch to state 2 used
    // source 0 and did not ask.
    EXPECT_EQ(asked, QStringList{QStringLiteral("0-Door")});
    ASSERT_EQ(mainGroups(item).size(), 1);
    main = mainGroups(item).first();
    QGraphicsItem *tpl = nullptr;
    for (QGraphicsItem *child : main->childItems())
        if (child->data(ItemNameKey).toString() == QLatin1String("tpl"))
            tpl = child;
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->sceneBoundingRect().topLeft(), box.topLeft());
    EXPECT_NEAR(tpl->sceneBoundingRect().width(), box.width(), 1.0);
    EXPECT_EQ(mainText(item), QStringLiteral("S0"));
    // The old groups left the scene with their pictures.
    int groupsInScene = 0;
    // Counts over the whole scene, nested items included, so an old group that was only detached
    // from the item would still be found.
    for (QGraphicsItem *it : scene.items())
        groupsInScene += it->data(ItemNameKey).toString() == QLatin1String("mMain");
    EXPECT_EQ(groupsInScene, 1);

    // A state without a text entry keeps the texts it had.
    item->getAnimationData(p);
    // Only the entry of state 0 is left. State 2 still has its picture, so the switch happens,
    // while the text stays at the "S0" set by the switch before.
    p.textEntries.resize(1);
    item->setAnimationData(p);
    item->changeItem(2, 0);
    EXPECT_EQ(mainText(item), QStringLiteral("S0"));
    // A file that does not load still switches, with an empty picture.
    p.picEntries[1].sPicPath = dir.filePath(QStringLiteral("gone.png"));
    item->setAnimationData(p);
    item->changeItem(1, 0);
    EXPECT_EQ(item->getCurState(), 1);
    EXPECT_EQ(mainGroups(item).size(), 1);
}

// The three control addresses in both languages, each of value 1, then the security ones.
TEST_F(AnimationTest, AddressListNamesTheThreeControlAddresses)
{
    std::unique_ptr<AnimationItem> item(makeAnimation());
    for (int english : {0, 1}) {
        g_bEnglish = english;
        const QVector<AddrUse> uses = item->addrList();
        ASSERT_EQ(uses.size(), 3);
        const QStringList texts = english ? QStringList{"Animation movement control addresses",
                                                         "Animation X coordinate control addresses",
                                                         "Animation Y coordinate control addresses"}
                                          : QStringList{"动画移动控制地址", "动画X坐标控制地址", "动画Y坐标控制地址"};
        const QStringList shown = {"LW10", "LW11", "LW12"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(uses[i].text, texts[i]);
            EXPECT_EQ(uses[i].kind, 1);
            // The order is fixed: the fixture numbers control addresses A, B and C as 10, 11 and
            // 12.
            EXPECT_EQ(uses[i].addr->sText, shown[i]);
        }
    }
    g_bEnglish = 0;
    ItemSecurity security;
    security.notifyEnabled = true;
    item->setSecurity(security);
    const QVector<AddrUse> uses = item->addrList();
    ASSERT_EQ(uses.size(), 4);
    EXPECT_TRUE(uses[3].text.startsWith(QStringLiteral("动画")));
    // The entry points at the item's own member and not at a copy, so it may be used only as long
    // as the item lives.
    EXPECT_EQ(uses[3].addr, &item->m_security.notifyAddr);

    // The item offers no texts.
    const ItemTextRecord table = item->getLanTexts();
    EXPECT_EQ(table.name, QStringLiteral("动画"));
    EXPECT_TRUE(table.texts.isEmpty());
    item->setLanText(0, 0, QStringLiteral("x"));
    EXPECT_TRUE(item->getFontNames().isEmpty());
}

// The markers' positions go back into the points as far as both lists go.
TEST_F(AnimationTest, SyncTakesTheMarkerPositions)
{
    std::unique_ptr<AnimationItem> item(makeAnimation());
    // The fractions show the rounding: converting to int cuts toward zero, so 23.7 becomes 23 and
    // -2.2 becomes -2.
    item->setPos(3.7, -2.2);
    // Three points meet two markers. The third has no marker to take a position from, and its
    // index 9 shows that it is left alone.
    QVector<TrackPoint> three(3);
    three[2].nIndex = 9;
    item->setTrackPoints(three);
    item->syncTrackPoints();
    QVector<TrackPoint> points;
    item->getTrackPoints(points);
    ASSERT_EQ(points.size(), 3);
    // Two of the four named children are wanted: the labels carry the same names as the markers
    // and must not be taken for them.
    const QList<QGraphicsItem *> markers = AnimationItem::pointMarkers(item.get());
    ASSERT_EQ(markers.size(), 2);
    const QPointF first = markers[0]->scenePos() + markers[0]->boundingRect().topLeft();
    EXPECT_EQ(points[0].nX, qint16(int(first.x())));
    EXPECT_EQ(points[0].nY, qint16(int(first.y())));
    EXPECT_EQ(points[2].nIndex, 9);
    EXPECT_EQ(points[2].nX, 0);
}
