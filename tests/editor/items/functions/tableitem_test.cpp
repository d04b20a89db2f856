// The table item: its fourteen fields in the stream after its parts, its copy, and the count
// addresses that stay out of its address lists.
#include <gtest/gtest.h>

#include <QDataStream>

#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "switchfake.h"
#include "tableitem.h"

namespace {

// The caller owns the returned table, so the tests wrap it in a unique_ptr. The two parts hang
// under it and go with it. Paired fields hold unlike values, such as 2 and 7 for the numbers or
// LW10 and LW11 for the addresses, so a swap within a pair shows.
QTableItem *filledTable()
{
    auto *t = new QTableItem();
    auto *rect = new QRectItem(QRectF(0, 0, 160, 160), nullptr);
    rect->setName(QStringLiteral("mRect"));
    t->addToGroup(rect);
    QPainterPath path(QPointF(0, 53));
    path.lineTo(160, 53);
    auto *line = new QLineItem(path);
    line->setName(QStringLiteral("HLine1"));
    t->addToGroup(line);
    t->m_nHNumber = 2;
    t->m_nVNumber = 7;
    t->m_bBorder = true;
    t->m_bHLine = true;
    t->m_bVLine = false;
    t->m_BackColor = QColor(1, 2, 3);
    t->m_BorderColor = QColor(4, 5, 6);
    t->m_LineColor = QColor(7, 8, 9);
    t->m_nLineType = 3;
    t->m_nTransparent = 120;
    t->m_bConstH = true;
    t->m_ConstHAddr = internalAddr(QStringLiteral("LW"), 10);
    t->m_bConstV = false;
    t->m_ConstVAddr = internalAddr(QStringLiteral("LW"), 11);
    t->m_security.showEnabled = true;
    return t;
}

// Compares the fourteen streamed fields and nothing else: the parts' names and the permissions are
// left to the calling test. The checks are EXPECTs, so one run reports all the fields that differ.
void expectSameFields(const QTableItem &a, const QTableItem &b)
{
    EXPECT_EQ(a.m_nHNumber, b.m_nHNumber);
    EXPECT_EQ(a.m_nVNumber, b.m_nVNumber);
    EXPECT_EQ(a.m_bBorder, b.m_bBorder);
    EXPECT_EQ(a.m_bHLine, b.m_bHLine);
    EXPECT_EQ(a.m_bVLine, b.m_bVLine);
    EXPECT_EQ(a.m_BackColor, b.m_BackColor);
    EXPECT_EQ(a.m_BorderColor, b.m_BorderColor);
    EXPECT_EQ(a.m_LineColor, b.m_LineColor);
    EXPECT_EQ(a.m_nLineType, b.m_nLineType);
    EXPECT_EQ(a.m_nTransparent, b.m_nTransparent);
    EXPECT_EQ(a.m_bConstH, b.m_bConstH);
    EXPECT_EQ(a.m_ConstHAddr, b.m_ConstHAddr);
    EXPECT_EQ(a.m_bConstV, b.m_bConstV);
    EXPECT_EQ(a.m_ConstVAddr, b.m_ConstVAddr);
}

// childItems() returns siblings in stacking order, so comparing two lists also compares the order
// of the parts. A part without a name gives an empty string.
QStringList partNames(QGraphicsItem *item)
{
    QStringList names;
    for (QGraphicsItem *c : item->childItems())
        names << c->data(ItemNameKey).toString();
    return names;
}

} // namespace

TEST(TableItem, TheFourteenFieldsFollowThePartsInTheirOrderAndComeBackWithThem)
{
    std::unique_ptr<QTableItem> t(filledTable());
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        t->save(out);
    }
    QByteArray tail;
    {
        QDataStream o(&tail, QIODevice::WriteOnly);
        // The qint16 casts fix the width: a plain int would go out as four bytes instead of two.
        // The tail is held against the end of the saved bytes, so whatever save() writes ahead of
        // the fields is not pinned here.
        o << qint16(2) << qint16(7) << true << true << false << QColor(1, 2, 3) << QColor(4, 5, 6) << QColor(7, 8, 9)
          << qint16(3) << qint16(120) << true << t->m_ConstHAddr << false << t->m_ConstVAddr;
    }
    EXPECT_TRUE(bytes.endsWith(tail));

    QTableItem back;
    QDataStream in(bytes);
    back.load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // Being at the end without an error shows that load() takes exactly the bytes save() wrote,
    // which matters when further data follows in the same stream.
    EXPECT_TRUE(in.atEnd());
    expectSameFields(back, *t);
    EXPECT_EQ(partNames(&back), (QStringList{QStringLiteral("mRect"), QStringLiteral("HLine1")}));
    EXPECT_TRUE(back.m_security.showEnabled);

}

// The load reads the fixed field order whatever the stream's state: a record cut inside its
// last address gives back every field before the cut, and the stream tells its readers that
// the record was short.
TEST(TableItem, ARecordCutInsideItsLastAddressIsReadUpToTheCutAndShowsAsShort)
{
    std::unique_ptr<QTableItem> t(filledTable());
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        t->save(out);
    }
    QTableItem cut;
    // 5 and 9 differ from the saved 2 and 120, so the checks below prove that load() replaced
    // them.
    cut.m_nHNumber = 5;
    cut.m_nTransparent = 9;
    QDataStream shortIn(bytes.left(bytes.size() - 4));
    cut.load(shortIn);
    EXPECT_NE(shortIn.status(), QDataStream::Ok);
    EXPECT_EQ(cut.m_nHNumber, 2);
    EXPECT_EQ(cut.m_nVNumber, 7);
    EXPECT_TRUE(cut.m_bBorder);
    EXPECT_EQ(cut.m_LineColor, QColor(7, 8, 9));
    EXPECT_EQ(cut.m_nTransparent, 120);
    EXPECT_TRUE(cut.m_bConstH);
    EXPECT_EQ(cut.m_ConstHAddr, t->m_ConstHAddr);
}

TEST(TableItem, ACopyHasTheNamedPartsFieldsAndPermissionsAndNoSelectablePart)
{
    std::unique_ptr<QTableItem> t(filledTable());
    t->setData(ItemTagKey, 105);
    std::unique_ptr<QGraphicsItem> copied(t->Clone());
    auto *copy = dynamic_cast<QTableItem *>(copied.get());
    ASSERT_NE(copy, nullptr);
    expectSameFields(*copy, *t);
    EXPECT_EQ(partNames(copy), partNames(t.get()));
    // A selectable part could be picked and moved by itself, apart from its table.
    for (QGraphicsItem *c : copy->childItems())
        EXPECT_FALSE(c->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(copy->m_security.showEnabled);
    EXPECT_EQ(copy->data(ItemTagKey).toInt(), 105);
    QTableItem empty;
    // A table without parts has no copy: Clone() returns null, so its result needs a check before
    // use.
    EXPECT_EQ(empty.Clone(), nullptr);
}

TEST(TableItem, TheCountAddressesAreNeverAmongItsAddresses)
{
    std::unique_ptr<QTableItem> t(filledTable());
    for (bool dynamic : {false, true}) {
        // Both flag states are tried, because the count addresses must stay out of the lists
        // whichever way the flags stand.
        t->m_bConstH = t->m_bConstV = dynamic;
        EXPECT_TRUE(t->getAddrs().isEmpty());
        for (const AddrUse &use : t->addrList()) {
            // The pointers are compared, not the address texts: no entry may refer to the table's
            // own member.
            EXPECT_NE(use.addr, &t->m_ConstHAddr);
            EXPECT_NE(use.addr, &t->m_ConstVAddr);
        }
    }
    // Handing over an address must not overwrite a count address either: LW10 stays although LW99
    // is offered.
    t->setAddrs({internalAddr(QStringLiteral("LW"), 99)});
    EXPECT_EQ(t->m_ConstHAddr.sText, QStringLiteral("LW10"));
    EXPECT_EQ(t->getItemKind(), KIND_TABLE);
    EXPECT_EQ(t->getItemName(), pickText("表格", "Table"));
}
