// The widget item base: its permission record on the stream, the address list in both
// languages, and the compiled head of the item record.
#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QtEndian>

#include "language.h"
#include "qrectitem.h"
#include "qvisableitem.h"
#include "tvndatastream.h"

namespace {

QByteArray saveItem(QVisableItem &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    item.save(out);
    return bytes;
}

// Gives the permission record alone, so that a test can compare it with the tail of a whole saved
// item.
QByteArray securityBytes(const ItemSecurity &s)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    writeSecurity(out, s);
    return bytes;
}

// A widget item that names itself, as every item class does.
class NamedItem : public QVisableItem
{
public:
    // The language is looked up at each call, so one item can give both names when g_bEnglish
    // changes between calls.
    QString getItemName() override { return pickText("X-Y曲线", "X-Y Curve"); }
    int getItemKind() override { return 40; }
};

// Builds a bit address from a text such as "LB12": the number is what follows the two register
// letters, here "12". Fields not set here keep what a new PlcAddr holds.
PlcAddr bitAddr(const QString &text)
{
    PlcAddr a;
    a.sText = text;
    a.sRegister = QStringLiteral("LB");
    a.sNumber = text.mid(2);
    return a;
}

// Puts the language back when the test's scope ends, also when a failed ASSERT returns early;
// otherwise later tests would run in the language left behind.
struct LanguageGuard {
    int saved = g_bEnglish;
    ~LanguageGuard() { g_bEnglish = saved; }
};

} // namespace

TEST(WidgetBaseStream, NewItemWritesDefaultRecordAfterGroupPart)
{
    QVisableItem item;
    QItemGroup group;
    QByteArray groupPart;
    {
        TvnDataStream out(&groupPart, QIODevice::WriteOnly);
        group.save(out);
    }
    const QByteArray all = saveItem(item);
    // The offset used for reading below only makes sense if the item's stream begins with exactly
    // what a plain group writes.
    ASSERT_TRUE(all.startsWith(groupPart));

    TvnDataStream in(all.mid(groupPart.size()));
    // Each start value differs from the default expected below, so a field that was never read
    // cannot pass for one that was.
    bool touchEnabled = true, notifyEnabled = true, showEnabled = true;
    qint32 touchMode = -1, touchState = -1, touchLevel = -1, notifyState = -1, showMode = -1, showState = -1,
           showLevel = -1;
    // The order on the stream is not the same for the three parts: touch and show have mode,
    // address, state, level, while notify has its state before its address.
    PlcAddr touch, notify, show;
    in >> touchEnabled >> touchMode >> touch >> touchState >> touchLevel >> notifyEnabled >> notifyState >> notify
        >> showEnabled >> showMode >> show >> showState >> showLevel;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // Together with the Ok status this fixes the record's length: too few bytes would fail the
    // reads, extra ones would be left over.
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(touchEnabled);
    EXPECT_EQ(touchMode, 2);
    EXPECT_EQ(touch.sText, "LB0");
    EXPECT_EQ(touchState, 0);
    EXPECT_EQ(touchLevel, 0);
    EXPECT_FALSE(notifyEnabled);
    EXPECT_EQ(notifyState, 0);
    EXPECT_EQ(notify.sText, "LB0");
    EXPECT_FALSE(showEnabled);
    EXPECT_EQ(showMode, 2);
    EXPECT_EQ(show.sText, "LB0");
    EXPECT_EQ(showState, 0);
    EXPECT_EQ(showLevel, 0);
}

// The reader checks modes and states one by one. A value out of range leaves the item's own value
// in place and does not fail the load; levels are not checked at all.
TEST(WidgetBaseStream, ReaderDropsBadModesAndStatesButKeepsLevels)
{
    ItemSecurity written;
    written.touchEnabled = true;
    written.touchMode = 7;   // dropped: stays 2
    written.touchAddr = bitAddr("LB12");
    written.touchState = 1;
    written.touchLevel = 12; // taken as read
    written.notifyEnabled = true;
    written.notifyState = 2; // dropped
    written.showMode = 3;
    written.showState = 5;   // dropped: keeps the previous value
    written.showLevel = 4;

    QVisableItem source;
    source.m_security = written;
    const QByteArray bytes = saveItem(source);

    QVisableItem target;
    // The new item's state would be 0. Starting from 1 shows that a dropped value keeps what was
    // there and does not fall back to the default.
    target.m_security.showState = 1;
    target.m_security.notifyState = 1;
    TvnDataStream in(bytes);
    target.load(in);
    ASSERT_EQ(in.status(), QDataStream::Ok);
    // Dropped values are still taken off the stream, so the fields after them line up.
    EXPECT_TRUE(in.atEnd());
    const ItemSecurity &s = target.m_security;
    EXPECT_TRUE(s.touchEnabled);
    EXPECT_EQ(s.touchMode, 2);
    EXPECT_EQ(s.touchAddr.sText, "LB12");
    EXPECT_EQ(s.touchState, 1);
    EXPECT_EQ(s.touchLevel, 12);
    EXPECT_EQ(s.notifyState, 1);
    EXPECT_EQ(s.showMode, 3);
    EXPECT_EQ(s.showState, 1);
    EXPECT_EQ(s.showLevel, 4);

    // Saved again, the record carries what the item now holds.
    ItemSecurity expected = s;
    // The permission record is the last part of an item's stream, so the tail of its length is
    // compared. It now holds touch mode 2, not the 7 that was loaded.
    EXPECT_EQ(saveItem(target).right(securityBytes(expected).size()), securityBytes(expected));
}

// Every field gets a value other than its default, so a field that setSecurity left out would make
// the comparison fail.
TEST(WidgetBaseStream, SetSecurityCopiesEveryField)
{
    ItemSecurity s;
    s.touchEnabled = s.notifyEnabled = s.showEnabled = true;
    s.touchMode = ByBitAndLevel;
    s.showMode = ByLevel;
    s.touchAddr = bitAddr("LB1");
    s.notifyAddr = bitAddr("LB2");
    s.showAddr = bitAddr("LB3");
    s.touchState = s.notifyState = s.showState = 1;
    s.touchLevel = 3;
    s.showLevel = 6;
    QVisableItem item;
    item.setSecurity(s);
    EXPECT_EQ(item.m_security, s);
}

TEST(WidgetBaseAddrList, EntriesFollowFlagsAndModes)
{
    LanguageGuard guard;
    struct Case {
        bool touch;
        qint32 touchMode;
        bool notify;
        bool show;
        qint32 showMode;
        QStringList english;
    };
    // An address is listed when its part is enabled and, for touch and show, when the mode uses a
    // bit: ByBit and ByBitAndLevel do, ByLevel does not. Notify has no mode, so its flag alone
    // decides. The order is touch, notify, show.
    const QList<Case> cases = {
        {false, ByBit, false, false, ByBit, {}},
        {true, ByLevel, false, false, ByBit, {}},
        {true, ByBit, false, false, ByBit, {"X-Y Curve-trigger right control addr"}},
        {true, ByBitAndLevel, false, false, NoCondition, {"X-Y Curve-trigger right control addr"}},
        {false, NoCondition, true, false, ByBit, {"X-Y Curve-Deblock notify addr"}},
        {false, ByBit, false, true, ByBitAndLevel, {"X-Y Curve-Show right control addr"}},
        {true, ByBit, true, true, ByBit,
         {"X-Y Curve-trigger right control addr", "X-Y Curve-Deblock notify addr", "X-Y Curve-Show right control addr"}},
    };
    for (const Case &c : cases) {
        NamedItem item;
        item.m_security.touchEnabled = c.touch;
        item.m_security.touchMode = c.touchMode;
        item.m_security.notifyEnabled = c.notify;
        item.m_security.showEnabled = c.show;
        item.m_security.showMode = c.showMode;
        g_bEnglish = 1;
        const QVector<AddrUse> uses = item.addrList();
        QStringList texts;
        for (const AddrUse &u : uses) {
            texts << u.text;
            EXPECT_EQ(u.kind, 0);
        }
        EXPECT_EQ(texts, c.english);
    }

    NamedItem item;
    item.m_security.touchEnabled = item.m_security.notifyEnabled = item.m_security.showEnabled = true;
    item.m_security.touchMode = item.m_security.showMode = ByBit;
    // Texts are put together when addrList is called, so switching the language after the item was
    // made is enough.
    g_bEnglish = 0;
    const QVector<AddrUse> chinese = item.addrList();
    ASSERT_EQ(chinese.size(), 3);
    EXPECT_EQ(chinese[0].text, QString::fromUtf8("X-Y曲线-触控权限控制地址"));
    EXPECT_EQ(chinese[1].text, QString::fromUtf8("X-Y曲线-解锁通知地址"));
    EXPECT_EQ(chinese[2].text, QString::fromUtf8("X-Y曲线-显现权限控制地址"));
    // The entries lead to the item's own records, so a write through them changes the item.
    EXPECT_EQ(chinese[0].addr, &item.m_security.touchAddr);
    EXPECT_EQ(chinese[1].addr, &item.m_security.notifyAddr);
    EXPECT_EQ(chinese[2].addr, &item.m_security.showAddr);

    // With an empty item name the separating dash still stands in front of the text.
    QVisableItem bare;
    bare.m_security.notifyEnabled = true;
    g_bEnglish = 1;
    EXPECT_EQ(bare.addrList().first().text, "-Deblock notify addr");
}

TEST(WidgetBaseAddrList, DeletedItemIsNoLongerLive)
{
    auto *item = new NamedItem();
    item->m_security.notifyEnabled = true;
    const QVector<AddrUse> uses = item->addrList();
    // The stamp must be taken while the item lives; afterwards liveStamp gives 0, which stands for
    // no live widget item.
    const quint64 stamp = QVisableItem::liveStamp(item);
    ASSERT_EQ(uses.size(), 1);
    EXPECT_NE(stamp, 0u);
    EXPECT_TRUE(QVisableItem::isLive(item, stamp));
    // The screen that holds it deletes it, as closing a screen does; the address stays where a
    // list kept across edits holds it.
    QGraphicsScene screen;
    // The scene owns the item from here on, and clear() deletes it. The test must not delete it
    // again.
    screen.addItem(item);
    screen.clear();
    // The pointer dangles now. It may be passed on as an address, but nothing may read through it.
    EXPECT_FALSE(QVisableItem::isLive(item, stamp));
    EXPECT_EQ(QVisableItem::liveStamp(item), 0u);
    QRectItem notWidget;
    EXPECT_EQ(QVisableItem::liveStamp(&notWidget), 0u);
    // Although liveStamp gives 0 for this item, 0 is not accepted as a matching stamp.
    EXPECT_FALSE(QVisableItem::isLive(&notWidget, 0));
    EXPECT_FALSE(QVisableItem::isLive(nullptr, 0));
}

// The freed item's memory really is taken by the next item: the stamp kept with the list
// tells the two apart, and no two items ever share one.
TEST(WidgetBaseAddrList, NewItemAtTheAddressOfADeletedOneIsNotTheItemOfTheList)
{
    // Building both items in one buffer makes the second land on the first one's address every
    // time; with the heap that would be left to chance.
    alignas(NamedItem) unsigned char storage[sizeof(NamedItem)];
    auto *first = new (storage) NamedItem();
    const quint64 kept = QVisableItem::liveStamp(first);
    ASSERT_TRUE(QVisableItem::isLive(first, kept));
    // An item built in the buffer cannot be deleted, so its destructor is called by hand. That
    // also ends its stamp's validity.
    first->~NamedItem();
    auto *second = new (storage) NamedItem();
    ASSERT_EQ(static_cast<void *>(second), static_cast<void *>(first));
    // The address belongs to a live item again, so a test by address alone would say yes. Only the
    // stamp shows that it is another item.
    EXPECT_FALSE(QVisableItem::isLive(first, kept)) << "the list was taken from the first item";
    const quint64 now = QVisableItem::liveStamp(second);
    EXPECT_NE(now, kept);
    EXPECT_TRUE(QVisableItem::isLive(second, now));
    NamedItem other;
    EXPECT_NE(QVisableItem::liveStamp(&other), now);
    second->~NamedItem();
    EXPECT_FALSE(QVisableItem::isLive(second, now));
}

namespace {

// Reads two bytes at a byte offset of the head, low byte first. Positions can be negative, so
// callers cast the result to qint16.
quint16 u16(const ControlParaHead &h, int at)
{
    return qFromLittleEndian<quint16>(h.bytes.data() + at);
}

qint32 i32(const ControlParaHead &h, int at)
{
    return qFromLittleEndian<qint32>(h.bytes.data() + at);
}

// A widget item covering the rectangle with one child.
void shapeItem(QVisableItem &item, const QRectF &r)
{
    // The group takes ownership of the child. Its line width is 0 and it has no pen, so that no
    // outline widens the rectangle the head is made from.
    auto *child = new QRectItem(r, nullptr);
    child->setLineWidth(0);
    child->setPen(QPen(Qt::NoPen));
    item.addToGroup(child);
}

} // namespace

TEST(WidgetBaseHead, SecurityOffGivesDefaultsAndThreeInternalAddresses)
{
    NamedItem item;
    // Sizes are rounded up: 99.5 is written as 100, and 0.4 as 1, so a very thin item does not end
    // up with height 0.
    shapeItem(item, QRectF(10, 20, 99.5, 0.4));
    ItemCompileContext context;
    // The tables are indexed by the number given to buildHead as its third argument, here 3. Four
    // different bytes in the offset make a wrong byte order show.
    context.m_nItemPicOffset[3] = 0x11223344;
    context.m_nItemPicSize[3] = 512;
    ControlParaHead head;
    ASSERT_TRUE(item.buildHead(head, context, 3));

    EXPECT_EQ(head.bytes[0], 40);
    EXPECT_EQ(head.bytes[1], 0);
    EXPECT_EQ(head.bytes[2], 0);
    EXPECT_EQ(qint16(u16(head, 4)), 10);
    EXPECT_EQ(qint16(u16(head, 6)), 20);
    EXPECT_EQ(u16(head, 8), 100);
    EXPECT_EQ(u16(head, 10), 1);
    EXPECT_EQ(qFromLittleEndian<quint32>(head.bytes.data() + 12), 0x11223344u);
    EXPECT_EQ(qFromLittleEndian<quint32>(head.bytes.data() + 16), 512u);
    EXPECT_EQ(head.bytes[20], 0);
    EXPECT_EQ(head.bytes[21], 0);
    EXPECT_EQ(head.bytes[22], 0);
    // The permission values are 32-bit numbers from byte 24 on: touch mode, state and level,
    // notify state at 36, then show mode, state and level from 40 to 48.
    EXPECT_EQ(i32(head, 24), 2);
    EXPECT_EQ(i32(head, 28), 0);
    EXPECT_EQ(i32(head, 32), 0);
    EXPECT_EQ(i32(head, 40), 2);
    // Three address slots of 36 bytes follow for touch, notify and show. Each is filled even when
    // its permission is off, here with the default LB0: letter at byte 1, number at byte 8 of the
    // slot.
    for (int at : {52, 88, 124}) {
        EXPECT_EQ(head.bytes[at], 0) << at;       // internal memory
        EXPECT_EQ(head.bytes[at + 1], 'B') << at; // bit area
        EXPECT_EQ(qFromLittleEndian<qint32>(head.bytes.data() + at + 8), 0) << at;
    }
    // Byte 5 of a slot sets the notify address apart: it is 1 there and 0 in the other two.
    EXPECT_EQ(head.bytes[52 + 5], 0);
    EXPECT_EQ(head.bytes[88 + 5], 1);
    EXPECT_EQ(head.bytes[124 + 5], 0);
    for (int at = 52 + 12; at < 88; ++at)
        EXPECT_EQ(head.bytes[at], 0) << at;
}

// The head carries the permission values as the item holds them; what a level beyond the
// panel's own levels means is the panel's to decide.
TEST(WidgetBaseHead, SecurityOnFillsFlagsModesAndLevelsAsHeld)
{
    NamedItem item;
    // The position loses its fraction towards zero: -3.7 becomes -3, not -4.
    shapeItem(item, QRectF(-3.7, 5, 20, 30));
    ItemSecurity &s = item.m_security;
    s.touchEnabled = true;
    s.showEnabled = true;
    s.notifyEnabled = true;
    s.touchMode = ByBitAndLevel;
    s.touchState = 1;
    s.touchLevel = 12; // more than the panel has
    s.notifyState = 1;
    s.showMode = ByLevel;
    s.showState = 1;
    s.showLevel = -4;
    s.touchAddr.sText = "LB7";
    s.touchAddr.sNumber = "7";
    // setDefault(true) makes this a word address, seen as 'W' in the head. It comes first so that
    // the text and number set after it stand.
    s.showAddr.setDefault(true);
    s.showAddr.sText = "LW30";
    s.showAddr.sNumber = "30";

    ItemCompileContext context;
    ControlParaHead head;
    ASSERT_TRUE(item.buildHead(head, context, 0));
    EXPECT_EQ(qint16(u16(head, 4)), -3);
    EXPECT_EQ(head.bytes[20], 1);
    EXPECT_EQ(head.bytes[21], 1);
    EXPECT_EQ(head.bytes[22], 1);
    // Byte 23 stays 0 between the three flags and the first 32-bit value at 24.
    EXPECT_EQ(head.bytes[23], 0);
    EXPECT_EQ(i32(head, 24), 3);
    EXPECT_EQ(i32(head, 28), 1);
    EXPECT_EQ(i32(head, 32), 12);
    EXPECT_EQ(i32(head, 36), 1);
    EXPECT_EQ(i32(head, 40), 1);
    EXPECT_EQ(i32(head, 44), 1);
    EXPECT_EQ(i32(head, 48), -4);
    EXPECT_EQ(qFromLittleEndian<qint32>(head.bytes.data() + 52 + 8), 7);
    EXPECT_EQ(head.bytes[124 + 1], 'W');
    EXPECT_EQ(qFromLittleEndian<qint32>(head.bytes.data() + 124 + 8), 30);
}

TEST(WidgetBaseHead, UnknownDeviceIsReportedAndLeavesItsSlotEmpty)
{
    NamedItem item;
    shapeItem(item, QRectF(0, 0, 10, 10));
    // The new context is given no device of this name, so the address cannot be resolved.
    item.m_security.touchAddr.nLinkNo = 1;
    item.m_security.touchAddr.sLinkName = "NoSuchPlc";
    item.m_security.touchAddr.sText = "[NoSuchPlc]M0";
    ItemCompileContext context;
    ControlParaHead head;
    QStringList errors;
    // A failed address makes the result false and adds one error, but the head is not abandoned:
    // the notify slot at 88 is still filled, as the last check shows.
    EXPECT_FALSE(item.buildHead(head, context, 0, &errors));
    EXPECT_EQ(errors.size(), 1);
    for (int at = 52; at < 88; ++at)
        EXPECT_EQ(head.bytes[at], 0) << at;
    EXPECT_EQ(head.bytes[88 + 1], 'B');
}

TEST(WidgetBaseDefaults, BareBaseCopiesAndCompilesNothing)
{
    QVisableItem item;
    EXPECT_EQ(item.getItemKind(), 0);
    // The base gives a null pointer here, so code that copies items through it has to expect one.
    EXPECT_EQ(item.Clone(), nullptr);
    EXPECT_EQ(item.getCurState(), -1);
    EXPECT_TRUE(item.getItemName().isEmpty());
    EXPECT_TRUE(item.getStateNames().isEmpty());
}
