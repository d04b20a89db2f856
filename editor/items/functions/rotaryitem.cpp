/*
 * Keeps a rotary button's property record and moves it between the stream, copies and the address
 * list. All methods share m_para: load fills it, save writes it, Clone passes it on whole, and the
 * address methods work on its write address. The list of address uses points into that record
 * instead of holding copies. A registration at the end lets two stored kinds create the same
 * class.
 */
#include "rotaryitem.h"

#include <QDataStream>

#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "language.h"

// Compares all 29 fields, and operator!= rests on it. A field added to the record has to be added
// here as well, or two records differing only in it would count as equal.
bool RollKeyPara::operator==(const RollKeyPara &o) const
{
    return nValue1 == o.nValue1 && nValue2 == o.nValue2 && nValue3 == o.nValue3 && nValue4 == o.nValue4
           && nValue5 == o.nValue5 && sText6 == o.sText6 && sText7 == o.sText7 && nValue8 == o.nValue8
           && nShort9 == o.nShort9 && sText10 == o.sText10 && bFlag11 == o.bFlag11 && bFlag12 == o.bFlag12
           && bFlag13 == o.bFlag13 && sText14 == o.sText14 && nShort15 == o.nShort15 && nShort16 == o.nShort16
           && nShort17 == o.nShort17 && sText18 == o.sText18 && sText19 == o.sText19 && nShort20 == o.nShort20
           && nShort21 == o.nShort21 && nShort22 == o.nShort22 && sWriteAddrText == o.sWriteAddrText
           && bFlag24 == o.bFlag24 && sText25 == o.sText25 && sText26 == o.sText26 && writeAddr == o.writeAddr
           && addr28 == o.addr28 && addr29 == o.addr29;
}

rollGraphicItem::rollGraphicItem() = default;

rollGraphicItem::~rollGraphicItem() = default;

int rollGraphicItem::getItemKind()
{
    return KIND_ROTARY;
}

QString rollGraphicItem::getItemName()
{
    return pickText("旋转按钮", "Spin button");
}

// Null means that no child part could be cloned. The address uses are left out of the copy because
// they point into this item's record; the copy builds its own when addrList is called on it.
QGraphicsItem *rollGraphicItem::Clone()
{
    auto *copy = new rollGraphicItem();
    cloneChildrenInto(copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->m_para = m_para;
    copy->setSecurity(m_security);
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->m_itemId = m_itemId;
    return copy;
}

void rollGraphicItem::compile(int, int *, int)
{
}

// The stored order is not the declaration order; both are fixed by the files in use.
void rollGraphicItem::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    const RollKeyPara &p = m_para;
    // Must match the read order in load field by field. The stream has no names, so swapping two
    // fields on one side only would put values into the wrong members.
    stream << p.bFlag11 << p.bFlag13 << p.bFlag12 << p.nShort22 << p.nShort17 << p.nShort15 << p.sText18
           << p.sText19 << p.nValue8 << p.nShort9 << p.nShort21 << p.nValue5 << p.bFlag24 << p.nShort16
           << p.nShort20 << p.writeAddr << p.sText25 << p.nValue4 << p.sText26 << p.nValue3 << p.sText6
           << p.sText7 << p.sText10 << p.sText14 << p.nValue1 << p.nValue2 << p.sWriteAddrText << p.addr28
           << p.addr29;
}

void rollGraphicItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    RollKeyPara &p = m_para;
    stream >> p.bFlag11 >> p.bFlag13 >> p.bFlag12 >> p.nShort22 >> p.nShort17 >> p.nShort15 >> p.sText18
        >> p.sText19 >> p.nValue8 >> p.nShort9 >> p.nShort21 >> p.nValue5 >> p.bFlag24 >> p.nShort16
        >> p.nShort20 >> p.writeAddr >> p.sText25 >> p.nValue4 >> p.sText26 >> p.nValue3 >> p.sText6
        >> p.sText7 >> p.sText10 >> p.sText14 >> p.nValue1 >> p.nValue2 >> p.sWriteAddrText >> p.addr28
        >> p.addr29;
}

QList<PlcAddr> rollGraphicItem::getAddrs()
{
    return {m_para.writeAddr};
}

void rollGraphicItem::setAddrs(const QList<PlcAddr> &addrs)
{
    // An empty list leaves the address as it was; first() on an empty list is not allowed.
    if (addrs.isEmpty())
        return;
    m_para.writeAddr = addrs.first();
    // The address text is also stored as a field of its own, so it has to follow the new address
    // or the record would hold two different texts.
    m_para.sWriteAddrText = m_para.writeAddr.sText;
}

QVector<AddrUse> rollGraphicItem::addrList()
{
    const QVector<AddrUse> security = QVisableItem::addrList();
    m_addrUses.clear();
    AddrUse write;
    // Points at the live member, so the entry is valid only as long as this item exists, and a
    // change of the write address shows through it.
    write.addr = &m_para.writeAddr;
    write.text = pickText("旋转按钮--写入地址", "Rotary button--Write addr");
    write.kind = 1;
    m_addrUses.append(write);
    const QString securityLabel = pickText("旋转按钮--权限地址", "Rotary button--permissions addr");
    // Each entry is taken by value, so the new label goes to the copy while its address pointer
    // stays that of the base item. The write address comes first in the list and the security
    // addresses follow.
    for (AddrUse use : security) {
        use.text = securityLabel;
        m_addrUses.append(use);
    }
    // Assigned after the base call and the loop, so it holds the finished list with the write
    // address and the new labels.
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under, or from the
// older code of the same button that stored files may still hold.
const CompositeKindRegistration<rollGraphicItem> krollGraphicItemKind({KIND_ROTARY, KIND_ROTARY_ALT});
} // namespace
