// The drop-down list item: its record, copy, project stream and the lists it gives the rest of
// the editor (addresses, texts, macro status).
#include "dropdownlistitem.h"

#include <QCoreApplication>

#include <QDataStream>
#include <QGraphicsScene>
#include <QPainterPath>

#include "itemdatakey.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "itemtypeid.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "qfoldlineitem.h"
#include "qlineitem.h"
#include "qrectitem.h"

DropDownListItem::DropDownListItem() = default;

DropDownListItem::~DropDownListItem() = default;

int DropDownListItem::getItemKind()
{
    return KIND_DROPDOWN;
}

// Stores the settings only. The drawn children come from buildLook, so a changed background or
// direction needs that call as well.
void DropDownListItem::setPara(const DropDownListPara &para)
{
    m_para = para;
}

// Adds the children in fixed local coordinates and removes none, so it expects a list without
// children; a second call would stack another set over the first.
void DropDownListItem::buildLook(const QColor &background, int direction)
{
    const QColor outline(127, 157, 185);
    // Children are made unselectable so that a selection takes the list as a whole and not one of
    // its parts.
    auto add = [this](QGraphicsItem *child) {
        addToGroup(child);
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
    };
    const QLineF edges[] = {{0, 0, 108, 0}, {0, 0, 0, 18}, {108, 0, 108, 18}, {0, 18, 108, 18}};
    for (const QLineF &edge : edges) {
        QPainterPath path(edge.p1());
        path.lineTo(edge.p2());
        auto *line = new QLineItem(path);
        line->setLineColor(outline);
        add(line);
    }
    auto *frame = new QRectItem(QRectF(0, 0, 108, 18), nullptr);
    frame->setName(QStringLiteral("mFrameRect"));
    frame->setLineColor(outline);
    frame->setBackColor(background);
    frame->setPattern(1);
    // The Z values settle the overlap: the background at 1 lies under the button at 2, and the
    // arrow at 4 is on top.
    frame->setZValue(1);
    add(frame);
    auto *button = new QRectItem(QRectF(84, 0, 24, 18), nullptr);
    button->setName(QStringLiteral("mBackRect"));
    button->setBackColor(QColor(100, 200, 200));
    button->setLineType(0);
    button->setZValue(2);
    add(button);
    // Both triangles repeat their first point to close the outline and stay inside the button,
    // which spans x 84 to 108. The down arrow has its tip at (96, 9), the up arrow at (96, 2).
    const QPolygonF down{{85, 2}, {96, 9}, {107, 2}, {85, 2}};
    const QPolygonF up{{85, 9}, {96, 2}, {107, 9}, {85, 9}};
    QPainterPath arrowPath;
    // Direction 0 points down; any other value points up.
    arrowPath.addPolygon(direction == 0 ? down : up);
    auto *arrow = new QFoldLineItem(arrowPath, nullptr);
    arrow->setName(QStringLiteral("mLine"));
    arrow->setLineType(1);
    arrow->setLineWidth(2);
    arrow->setLineColor(Qt::black);
    arrow->setZValue(4);
    add(arrow);
}

// Copies the children through the base class, then the settings. The result is null when there are
// no children to copy, so a list that never got its look cannot be cloned and callers must expect
// null.
QGraphicsItem *DropDownListItem::Clone()
{
    auto *copy = new DropDownListItem();
    // The group's copy of the children, moved over into the list.
    if (QGraphicsItem *parts = QItemGroup::Clone()) {
        auto *group = static_cast<QItemGroup *>(parts);
        // childItems returns a list by value, so taking children out of the group does not disturb
        // the loop.
        const QList<QGraphicsItem *> children = group->childItems();
        for (QGraphicsItem *child : children) {
            group->removeFromGroup(child);
            child->setFlag(QGraphicsItem::ItemIsSelectable, false);
            copy->addToGroup(child);
        }
        // Deleted only after the children have moved, because a group destroys the children it
        // still holds.
        delete group;
    }
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->setSecurity(m_security);
    // m_addrUses is not copied: its monitor entry points into this item's own m_para, and addrList
    // rebuilds it for the copy.
    copy->m_para = m_para;
    copy->m_itemId = m_itemId;
    return copy;
}

// --- Stream ----------------------------------------------------------------------------------

void DropDownListItem::save(QDataStream &s)
{
    // The order and widths written from here on are the file format; load reads the same sequence,
    // so a change in one needs the same change in the other.
    QVisableItem::save(s);
    const DropDownListPara &p = m_para;
    s << qint32(p.nItemCount) << qint32(p.nDataType) << p.monitorAddr << p.backColor << p.textColor << p.nDirection
      << qint32(p.nReserved) << p.bUseMacro << p.sMacroName;
    // One style is written even when the record has none, so the count of 1 below is always true.
    const DropDownListStyle style = p.styles.isEmpty() ? DropDownListStyle() : p.styles.first();
    s << qint32(1) << style.nAlign << style.nFontSize << style.color;
    s << qint32(p.entries.size());
    // Only the first text of a row is stored: a row holding two texts comes back from load with
    // one.
    for (const DropDownListEntry &e : p.entries)
        s << qint32(e.nIndex) << e.sValue << (e.texts.isEmpty() ? QString() : e.texts.first());
}

void DropDownListItem::load(QDataStream &s)
{
    QVisableItem::load(s);
    if (s.status() != QDataStream::Ok)
        return;
    // Values are gathered in a local record and reach m_para at the very end, so a failed read
    // leaves the previous settings in place.
    DropDownListPara p;
    qint32 count = 0, dataType = 0, reserved = 0;
    s >> count >> dataType >> p.monitorAddr >> p.backColor >> p.textColor >> p.nDirection >> reserved >> p.bUseMacro
        >> p.sMacroName;
    qint32 styleCount = 0;
    DropDownListStyle style;
    s >> styleCount >> style.nAlign >> style.nFontSize >> style.color;
    qint32 entryCount = 0;
    s >> entryCount;
    // Tested before the counts are looked at, since a stream that ran short yields zeros, which
    // the range check below would accept.
    if (s.status() != QDataStream::Ok)
        return;
    // The panel's record holds sixteen rows: a count beyond them is a damaged file, and reading
    // on would take the bytes of the items behind this one as rows.
    if (count < 0 || count > DropDownListPara::kMaxEntries || entryCount < 0
        || entryCount > DropDownListPara::kMaxEntries || styleCount < 0) {
        // Marks the stream itself as bad, so whoever reads on from it can see the failure.
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (qint32 i = 0; i < entryCount; ++i) {
        DropDownListEntry e;
        qint32 index = 0;
        QString text;
        s >> index >> e.sValue >> text;
        e.nIndex = index;
        e.texts = QStringList{text};
        p.entries.append(e);
    }
    if (s.status() != QDataStream::Ok)
        return;
    p.nItemCount = count;
    p.nDataType = dataType;
    p.nReserved = reserved;
    // Only the first style is stored; a list of one is what every reader uses.
    p.styles = {style};
    m_para = p;
}

// --- Lists -----------------------------------------------------------------------------------

QList<PlcAddr> DropDownListItem::getAddrs()
{
    return {m_para.monitorAddr};
}

// Counterpart of getAddrs: the first address replaces the monitored one, further ones are ignored,
// and an empty list changes nothing.
void DropDownListItem::setAddrs(const QList<PlcAddr> &addrs)
{
    if (!addrs.isEmpty())
        m_para.monitorAddr = addrs.first();
}

void DropDownListItem::changeItem(int, int)
{
    // The list has no picture of its own: any picture child is dropped.
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() != PixmapItemType)
            continue;
        removeFromGroup(child);
        // removeFromGroup hands the child to the group's parent and leaves it in the scene, so it
        // is taken out of the scene separately before the delete.
        if (child->scene())
            child->scene()->removeItem(child);
        child->hide();
        delete child;
    }
}

// Returns 1 when no macro is used or the named one is compiled, 0 when it is found but not
// compiled, and -1 when no library has that name or no libraries are available. The name is filled
// in for all of these results, even with the macro switched off.
int DropDownListItem::checkMacro(QString &macroName)
{
    macroName = m_para.sMacroName;
    if (!m_para.bUseMacro)
        return 1;
    const QVector<MacroLib> *libs = g_mainServices ? g_mainServices->macroLibs() : nullptr;
    if (libs)
        for (const MacroLib &lib : *libs)
            if (lib.libName == m_para.sMacroName)
                return lib.isCompiled() ? 1 : 0;
    return -1;
}

QString DropDownListItem::getItemName()
{
    return pickText("下拉框", "Drop down list button");
}

// The rows' labels have one text in either language.
QString DropDownListItem::stateLabel()
{
    return QCoreApplication::translate("DropDownListItem", "状态");
}

// Labels are numbered by position from 0 and follow nItemCount alone, without looking at the
// entries.
QStringList DropDownListItem::getStateNames()
{
    QStringList names;
    const QString state = stateLabel();
    for (int i = 0; i < m_para.nItemCount; ++i)
        names << state + QString::number(i);
    return names;
}

QVector<AddrUse> DropDownListItem::addrList()
{
    // Emptied first, or each call would add the same addresses again.
    m_addrUses.clear();
    AddrUse monitor;
    // Points into this item's record, so the entry is valid only while the item lives, and a write
    // through it changes the list's address.
    monitor.addr = &m_para.monitorAddr;
    monitor.text = pickText("下拉框--监视地址", "DropDownList--monitor addr");
    monitor.kind = 1;
    monitor.written = true; // a choice writes its value there
    m_addrUses.append(monitor);
    const QVector<AddrUse> security = QVisableItem::addrList();
    for (AddrUse use : security) {
        use.text = pickText("下拉框--权限地址", "DropDownList--limits addr");
        m_addrUses.append(use);
    }
    // Assigned after the base class call, so m_addrRefs ends up with the monitor address and the
    // relabelled permission addresses together.
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

ItemTextRecord DropDownListItem::getLanTexts()
{
    m_textTable = ItemTextRecord();
    m_textTable.name = getItemName();
    const QString state = stateLabel();
    // Both limits are needed because load accepts an item count that differs from the number of
    // entries: with a count of 3 and 2 entries, two rows are given.
    for (int i = 0; i < m_para.nItemCount && i < m_para.entries.size(); ++i) {
        const DropDownListEntry &e = m_para.entries.at(i);
        // The state is the row's position, not its stored nIndex, which keeps it in step with the
        // label.
        m_textTable.states.append(i);
        m_textTable.stateLabels.append(state + QString::number(i));
        m_textTable.texts.append(e.texts.isEmpty() ? QString() : e.texts.first());
    }
    return m_textTable;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<DropDownListItem> kDropDownListItemKind({KIND_DROPDOWN});
} // namespace
