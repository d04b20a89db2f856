// The picture display item: its stream, its states, its copy and its address lists.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QtEndian>
#include <QGraphicsSvgItem>
#include <QTemporaryDir>

#include "language.h"
#include "picturelookup.h"
#include "itemdatakey.h"
#include "pictureitemsupport.h"
#include "switchfake.h"

namespace {

// One row of the round trip. showType 0 shows a fixed picture and 1 switches between states; cond
// then chooses time (0), bit (1) or value (2). library makes state 1 a vector file.
struct Shape {
    const char *name;
    qint16 showType;
    bool flash;
    qint16 cond;
    const char *addr;
    qint16 count;
    bool library;
};

void expectSameStates(const QVector<StatePicture> &a, const QVector<StatePicture> &b)
{
    // A differing size leaves the helper before the loop, which would otherwise index past the
    // shorter list.
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].sName, b[i].sName) << i;
        EXPECT_EQ(a[i].sPath, b[i].sPath) << i;
        EXPECT_EQ(a[i].nSource, b[i].nSource) << i;
        EXPECT_EQ(a[i].nValue, b[i].nValue) << i;
    }
}

} // namespace

TEST(ImageItem, StreamRoundTripsEveryDisplayShape)
{
    SwitchFake fake;
    QTemporaryDir dir;
    // The pictures must really exist on disk. Paths are looked up again on reading, and a missing
    // file would come back under another path and break the comparison.
    const QString red = writePng(dir.path(), "red.png", Qt::red);
    const QString blue = writePng(dir.path(), "blue.png", Qt::blue);
    const QString vector = writeVector(dir.path(), "lamp.tvg");
    const Shape shapes[] = {
        {"static", 0, true, 1, "LB7", 1, false},
        {"time", 1, false, 0, "LW0", 3, false},
        {"bit", 1, false, 1, "LB12", 2, true},
        {"value", 1, false, 2, "LW40", 4, true},
        {"no states", 1, false, 2, "LW1", 0, false},
    };
    for (const Shape &c : shapes) {
        QVector<StatePicture> states;
        // The value row gets red, the vector file, red and blue for states 0 to 3. The row without
        // states skips the loop and keeps an empty list.
        for (int i = 0; i < c.count; ++i)
            states << (c.library && i == 1 ? fileState(vector, qint16(i), 1) : fileState(i % 2 ? blue : red, qint16(i)));
        std::unique_ptr<ImageItem> item(makeImage(states));
        item->m_para.nShowType = c.showType;
        item->m_para.bFlash = c.flash;
        item->m_para.nSwitchCond = c.cond;
        item->m_para.sMonitorAddr = QString::fromLatin1(c.addr);
        // The text is cut after two characters: "LB12" becomes area "LB" and number 12. The text
        // and the split address are separate fields and are both checked after reading.
        item->m_para.monitorAddr = internalAddr(QString::fromLatin1(c.addr).left(2), QString::fromLatin1(c.addr).mid(2).toInt());
        item->m_para.nStatusCount = c.count;
        item->m_para.nTime = 7;
        item->m_para.bReserved = true;
        item->m_para.nReserved2 = -3;
        item->m_para.nReserved = 9; // not in the stream
        item->m_security.showEnabled = true;
        item->m_security.showAddr = internalAddr("LB", 5);
        // The current state is set to 1 where a second state exists, so that a lost value, which
        // would read as 0, is noticed.
        item->setCurState(qint16(c.count > 1 ? 1 : 0));

        const QByteArray first = savedItem(*item);
        std::unique_ptr<ImageItem> back = rereadItem<ImageItem>(KIND_PICTURE, first);
        ASSERT_TRUE(back) << c.name;
        EXPECT_EQ(back->curState(), item->curState()) << c.name;
        EXPECT_EQ(back->m_para.nShowType, c.showType) << c.name;
        EXPECT_EQ(back->m_para.bFlash, c.flash) << c.name;
        EXPECT_EQ(back->m_para.nSwitchCond, c.cond) << c.name;
        EXPECT_EQ(back->m_para.sMonitorAddr, QString::fromLatin1(c.addr)) << c.name;
        EXPECT_EQ(back->m_para.monitorAddr, item->m_para.monitorAddr) << c.name;
        EXPECT_EQ(back->m_para.nStatusCount, c.count) << c.name;
        EXPECT_EQ(back->m_para.nTime, 7) << c.name;
        EXPECT_TRUE(back->m_para.bReserved) << c.name;
        EXPECT_EQ(back->m_para.nReserved2, -3) << c.name;
        // This field was 9 in the source. The reread item has its initial 0, which shows that
        // nothing of it went through the stream.
        EXPECT_EQ(back->m_para.nReserved, 0) << c.name;
        EXPECT_EQ(back->m_security, item->m_security) << c.name;
        expectSameStates(back->m_states, item->m_states);
        EXPECT_EQ(back->getStateNames().size(), c.count) << c.name;
        // The picture child is stored apart from the state list, so even the row without states
        // must have one.
        EXPECT_NE(back->pictureChild(), nullptr) << c.name;
        // Writing the reread item again catches what the single checks miss: a field changed on
        // reading would alter the bytes.
        EXPECT_EQ(savedItem(*back), first) << c.name;
    }
}

TEST(ImageItem, StoredPathsAreLookedUpWhenRead)
{
    SwitchFake fake;
    QTemporaryDir dir;
    const QString kept = writePng(dir.path(), "kept.png", Qt::green);
    // State 0 points at a file that exists, and the other two at a missing raster file and a
    // missing vector file, so each outcome of the lookup has its state.
    std::unique_ptr<ImageItem> item(makeImage({fileState(kept, 0), fileState(dir.filePath("gone.png"), 1),
                                               fileState(dir.filePath("gone.tvg"), 2, 1)}));
    item->m_para.nShowType = 1;
    item->m_para.nStatusCount = 3;
    std::unique_ptr<ImageItem> back = rereadItem<ImageItem>(KIND_PICTURE, savedItem(*item));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->m_states.size(), 3);
    EXPECT_EQ(back->m_states[0].sPath, kept);
    EXPECT_EQ(back->m_states[0].nSource, 0);
    // What the lookup answers for missing pictures, and the kind it leaves.
    for (int i = 1; i < 3; ++i) {
        // The lookup takes the kind as input and may change it, so it works on a local variable
        // and the result is compared with what the read left.
        int kind = item->m_states[i].nSource;
        const QString expected = PictureLookup::findPicturePath(item->m_states[i].sPath, kind,
                                                                QCoreApplication::applicationDirPath());
        EXPECT_EQ(back->m_states[i].sPath, expected) << i;
        EXPECT_EQ(back->m_states[i].nSource, kind) << i;
    }
    // A missing picture file is replaced by the stand-in picture.
    EXPECT_EQ(back->m_states[1].sPath, QString::fromLatin1(PictureLookup::kLostRaster));
}

// The state count is the last field of a display without states: damaging it there is what a
// damaged file does.
TEST(ImageItem, DamagedStateCountStopsTheRead)
{
    SwitchFake fake;
    QTemporaryDir dir;
    std::unique_ptr<ImageItem> item(makeImage({fileState(writePng(dir.path(), "a.png", Qt::red), 0)}));
    // Without states nothing follows the count, so it fills the last four bytes of the stream.
    item->m_states.clear();
    const QByteArray clean = savedItem(*item);
    // Each of these counts promises states that the bytes do not hold. 3 looks quite ordinary, and
    // the read must still fail on it because the data ends first.
    for (qint32 count : {513, 0x7fffffff, 3}) {
        QByteArray damaged = clean;
        // The stream stores numbers with the high byte first, so the count has to be put in the
        // same way. Calling data() detaches the copy, and the clean bytes stay as they are for the
        // next round.
        qToBigEndian<qint32>(count, damaged.data() + damaged.size() - 4);
        ImageItem back;
        TvnDataStream in(damaged);
        back.load(in);
        EXPECT_NE(in.status(), QDataStream::Ok) << count;
        // A failed read must leave no half-read states behind, whatever the count had promised.
        EXPECT_TRUE(back.m_states.isEmpty()) << count;
    }
}

TEST(ImageItem, AddressesByDisplayTypeAndCondition)
{
    SwitchFake fake;
    const struct {
        qint16 showType, cond;
        // The two lists differ for the fixed picture flashing by bit: addrList names its address,
        // while getAddrs leaves it out.
        bool inGetAddrs, inAddrList;
        int kind;
    } cases[] = {
        {0, 1, false, true, 0},  // a static picture flashing by bit
        {1, 0, false, false, 0}, // switched by time
        {1, 1, true, true, 0},
        {1, 2, true, true, 1},
    };
    for (const auto &c : cases) {
        ImageItem item;
        item.m_para.nShowType = c.showType;
        item.m_para.nSwitchCond = c.cond;
        item.m_para.monitorAddr = internalAddr(c.cond == 2 ? "LW" : "LB", 3);
        // The show address of the security settings is in use in every row, so addrList has one
        // entry more than the display itself accounts for, and it comes last.
        item.m_security.showEnabled = true;
        item.m_security.showMode = ByBit;
        item.m_security.showAddr = internalAddr("LB", 9);
        EXPECT_EQ(item.getAddrs().size(), c.inGetAddrs ? 1 : 0) << c.showType << c.cond;
        const QVector<AddrUse> uses = item.addrList();
        ASSERT_EQ(uses.size(), c.inAddrList ? 2 : 1) << c.showType << c.cond;
        if (c.inAddrList) {
            // The list holds pointers into the item, not copies. They are valid only as long as
            // the item lives.
            EXPECT_EQ(uses[0].addr, &item.m_para.monitorAddr);
            EXPECT_EQ(uses[0].kind, c.kind);
        }
        EXPECT_EQ(uses.last().addr, &item.m_security.showAddr);

        // setAddrs must accept an address only where getAddrs gives one. In the first two rows the
        // address stays as it was, although a value was handed over.
        item.setAddrs({internalAddr("LW", 77)});
        EXPECT_EQ(item.m_para.monitorAddr.sText == QStringLiteral("LW77"), c.inGetAddrs) << c.showType << c.cond;
        if (c.inGetAddrs) {
            // The address is kept a second time as text, and both must change together.
            EXPECT_EQ(item.m_para.sMonitorAddr, QStringLiteral("LW77"));
        }
    }
    g_bEnglish = 1;
    ImageItem english;
    english.m_para.nSwitchCond = 1;
    EXPECT_EQ(english.addrList().first().text, QStringLiteral("Picture display permissions addr"));
    EXPECT_EQ(english.getItemName(), QStringLiteral("Picture display"));
    // The language flag is global and is put back for the tests that run later. The same item then
    // answers in Chinese, so the name is worked out at each call and not kept in the item.
    g_bEnglish = 0;
    EXPECT_EQ(english.getItemName(), QStringLiteral("图片显示器"));
}

TEST(ImageItem, ChangingStateReplacesThePictureChild)
{
    SwitchFake fake;
    QTemporaryDir dir;
    const QString red = writePng(dir.path(), "red.png", Qt::red);
    const QString blue = writePng(dir.path(), "blue.png", Qt::blue);
    const QString vector = writeVector(dir.path(), "v.tvg");
    QGraphicsScene scene;
    // State 2 has no picture and state 4 a source number that nothing is drawn from. States 0, 1
    // and 3 can be shown.
    ImageItem *item = makeImage({fileState(red, 0), fileState(blue, 1), StatePicture{}, fileState(vector, 3, 1),
                                 fileState(red, 4, 7)},
                                QRectF(30, 40, 60, 50));
    scene.addItem(item);

    item->changeItem(1, 0);
    // Exactly one child means that the old picture was taken out before or after the new one went
    // in, not just covered.
    ASSERT_EQ(item->childItems().size(), 1);
    QGraphicsItem *child = item->pictureChild();
    ASSERT_EQ(child->type(), PixmapItemType);
    // The colour of one pixel tells which file was drawn.
    EXPECT_EQ(static_cast<QPixmapItem *>(child)->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    // The new picture takes over the place and size of the old one, not the size of its file.
    EXPECT_EQ(child->sceneBoundingRect(), QRectF(30, 40, 60, 50));
    EXPECT_EQ(item->curState(), 1);
    EXPECT_FALSE(child->flags() & QGraphicsItem::ItemIsSelectable);

    // A state without a picture, one of a source no picture is drawn from and states outside
    // the list keep the picture and the state.
    for (int state : {2, 4, 5, -1}) {
        // State 1 is on show at this point. A refused change must leave the very same child
        // object, not a new one that looks alike.
        item->changeItem(state, 0);
        EXPECT_EQ(item->pictureChild(), child) << state;
        EXPECT_EQ(item->curState(), 1) << state;
    }

    item->changeItem(3, 0);
    ASSERT_EQ(item->childItems().size(), 1);
    // Going from a raster to a vector picture changes the class of the child, so code that holds
    // the child must ask for its type again.
    EXPECT_EQ(item->pictureChild()->type(), QGraphicsSvgItem::Type);
    const QRectF svgArea = item->pictureChild()->sceneBoundingRect();
    // The vector picture gets its size by scaling, which can leave small rounding errors, so an
    // exact comparison would be too strict.
    EXPECT_NEAR(svgArea.left(), 30, 0.01);
    EXPECT_NEAR(svgArea.width(), 60, 0.01);
    EXPECT_NEAR(svgArea.height(), 50, 0.01);
    EXPECT_EQ(item->curState(), 3);
}

TEST(ImageItem, ZeroWidthPictureIsRedrawnAtOneHundredSquare)
{
    SwitchFake fake;
    QTemporaryDir dir;
    const QString red = writePng(dir.path(), "red.png", Qt::red);
    QGraphicsScene scene;
    auto *item = new ImageItem;
    item->m_states = {fileState(red, 0)};
    // An empty pixmap gives a child without width, so there is no old size to take over and the
    // redraw falls back to 100 by 100.
    auto *empty = new QPixmapItem(QPixmap(), QSize(0, 0));
    // The place is set before the child joins the group, and adding it keeps its scene position.
    // The new picture must start at the same (12, 14).
    empty->setPos(12, 14);
    item->addToGroup(empty);
    scene.addItem(item);
    item->changeItem(0, 0);
    ASSERT_NE(item->pictureChild(), nullptr);
    EXPECT_EQ(item->pictureChild()->sceneBoundingRect(), QRectF(12, 14, 100, 100));
}

TEST(ImageItem, CloneCarriesStatesSettingsAndLook)
{
    SwitchFake fake;
    QTemporaryDir dir;
    const QString red = writePng(dir.path(), "red.png", Qt::red);
    std::unique_ptr<ImageItem> item(makeImage({fileState(red, 0), fileState(red, 1)}, QRectF(5, 6, 70, 40)));
    item->m_para.nShowType = 1;
    item->m_para.nSwitchCond = 2;
    item->m_para.nStatusCount = 2;
    // The stream leaves this field out, but a copy has to carry it, so Clone covers more than a
    // save and a reread would.
    item->m_para.nReserved = 4;
    item->m_para.nWidth = 70;
    item->m_security.touchEnabled = true;
    // The state is set directly, without drawing its picture, so the copy must take the number
    // itself.
    item->setCurState(1);
    item->setData(ItemNameKey, QStringLiteral("PD_0001"));
    item->m_itemId = 17;
    std::unique_ptr<QGraphicsItem> made(item->Clone());
    // The checked cast gives null if Clone returns some other class, and the test stops on the
    // next line.
    auto *copy = dynamic_cast<ImageItem *>(made.get());
    ASSERT_NE(copy, nullptr);
    expectSameStates(copy->m_states, item->m_states);
    EXPECT_EQ(copy->curState(), 1);
    EXPECT_EQ(copy->m_para.nSwitchCond, 2);
    EXPECT_EQ(copy->m_para.nReserved, 4);
    EXPECT_EQ(copy->m_para.nWidth, 70);
    EXPECT_EQ(copy->m_security, item->m_security);
    EXPECT_EQ(copy->m_itemId, 17);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("PD_0001"));
    ASSERT_NE(copy->pictureChild(), nullptr);
    // The copied picture must lie where the source's does, at (5, 6) and 70 by 40.
    EXPECT_EQ(copy->pictureChild()->sceneBoundingRect(), QRectF(5, 6, 70, 40));
}
