/*
 * Holds the settings of a scrolling alarm bar, streams them with the project and packs them into
 * the fixed-size record for the panel. The child named "mText" links the two sides: the editor
 * writes its sample message there, and the record takes the scroll area from that child's scene
 * rectangle. Colours, speed and direction travel only through the members, so changing a member
 * leaves the children as drawn. The save and load sequences form one format and have to change
 * together.
 */
#include "alarmbar.h"

#include <QDataStream>
#include <QtEndian>

#include <algorithm>

#include "chartitem.h"
#include "itemdatakey.h"
#include "itemfigurebuilder.h"
#include "itemkindregistry.h"
#include "language.h"
#include "qsimpletextitem.h"
#include "streamlists.h"

namespace {

const char kTextChild[] = "mText";

// A whole panel coordinate: plus 0.5, cut toward zero, the low 16 bits kept.
quint32 panelU16(double v)
{
    // 12.6 becomes 13 and 12.4 becomes 12. Values outside 16 bits wrap: 70000 gives 4464, and -3.2
    // is cut to -2 and gives 65534. The upper half of the result is zero.
    return quint32(quint16(qint32(v + 0.5)));
}

QGraphicsItem *textChild(const QGraphicsItem *bar)
{
    // Direct children only, and the first match wins; callers have to cope with null.
    for (QGraphicsItem *child : bar->childItems())
        if (child->data(ItemNameKey).toString() == QLatin1String(kTextChild))
            return child;
    return nullptr;
}

} // namespace

AlarmBar::AlarmBar() = default;

AlarmBar::~AlarmBar() = default;

QString AlarmBar::sampleText()
{
    return QStringLiteral("Sample Message");
}

int AlarmBar::getItemKind()
{
    return KIND_ALARM_BAR;
}

QGraphicsItem *AlarmBar::Clone()
{
    auto *copy = new AlarmBar();
    cloneChildrenInto(copy);
    // A bar without children has nothing to draw, so callers get null and must check for it.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->m_itemId = m_itemId;
    copy->setSecurity(m_security);
    copy->m_nReserved1 = m_nReserved1;
    copy->m_frameColor = m_frameColor;
    copy->m_backColor = m_backColor;
    copy->m_foreColor = m_foreColor;
    copy->m_textColor = m_textColor;
    copy->m_nPattern = m_nPattern;
    copy->m_nFontSize = m_nFontSize;
    copy->m_bAllGroups = m_bAllGroups;
    copy->m_nReserved2 = m_nReserved2;
    copy->m_nReserved3 = m_nReserved3;
    copy->m_nSpeed = m_nSpeed;
    copy->m_nDirection = m_nDirection;
    copy->m_nOrder = m_nOrder;
    copy->m_groups = m_groups;
    // m_addrs is left out of the copy, since addrList refills it on each call.
    return copy;
}

void AlarmBar::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    // The fields carry no tags, so their position is their only identity: one inserted or moved
    // here shifts every later value unless load changes with it. The qint32 casts fix the stored
    // width.
    stream << qint32(m_nReserved1) << m_backColor << m_bAllGroups << qint32(m_nDirection) << qint32(m_nFontSize)
           << m_frameColor << m_foreColor << qint32(m_nPattern) << qint32(m_nReserved3) << qint32(m_nReserved2)
           << qint32(m_nOrder) << qint32(m_nSpeed) << m_textColor << m_groups;
}

void AlarmBar::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    // When the base part could not be read, the members keep their present values instead of
    // taking in data from a broken stream.
    if (stream.status() != QDataStream::Ok)
        return;
    m_nReserved1 = readValue<qint32>(stream);
    stream >> m_backColor;
    m_bAllGroups = readValue<bool>(stream);
    m_nDirection = readValue<qint32>(stream);
    m_nFontSize = readValue<qint32>(stream);
    stream >> m_frameColor >> m_foreColor;
    m_nPattern = readValue<qint32>(stream);
    m_nReserved3 = readValue<qint32>(stream);
    m_nReserved2 = readValue<qint32>(stream);
    m_nOrder = readValue<qint32>(stream);
    m_nSpeed = readValue<qint32>(stream);
    stream >> m_textColor;
    readTextList(stream, m_groups);
}

void AlarmBar::setSampleText(const QString &text)
{
    QGraphicsItem *child = textChild(this);
    // The type is checked before the cast, so a child that merely bears the name is left alone.
    if (child && child->type() == SimpleTextItemType)
        static_cast<QSimpleTextItem *>(child)->setText(text);
}

void AlarmBar::changeItem(int, int)
{
    setSampleText(sampleText());
}

void AlarmBar::changePicture(int, int)
{
    // The bar stays without text until changeItem puts the sample back.
    setSampleText(QString());
}

QString AlarmBar::getItemName()
{
    return pickText("动态报警条", "Dynamic Alarm");
}

QVector<AddrUse> AlarmBar::addrList()
{
    // The bar adds no addresses of its own to those of the base class; the member keeps the latest
    // result.
    m_addrs = QVisableItem::addrList();
    return m_addrs;
}

void AlarmBar::createChildren()
{
    ItemFigureBuilder builder;
    for (QGraphicsItem *part : builder.createFrameTextItems())
        addToGroup(part);
    setData(ItemNameKey, QStringLiteral("mMain"));
}

bool AlarmBar::buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex,
                           QStringList *errors)
{
    ControlParaHead head;
    // On failure the caller's record is still untouched, as it is replaced only after the head has
    // been built.
    if (!buildHead(head, context, itemIndex, errors, QVisableItem::HeadAsIs))
        return false;
    // The zero fill gives a defined value to the bytes that neither the head nor the fields below
    // write.
    record = QByteArray(kRecordSize, '\0');
    auto *b = reinterpret_cast<uchar *>(record.data());
    std::copy(head.bytes.begin(), head.bytes.end(), b);

    // A bar whose look came from elsewhere may lack the text child: the alarms then scroll
    // through the whole bar.
    const QGraphicsItem *text = textChild(this);
    const QRectF area = text ? text->sceneBoundingRect() : sceneBoundingRect();
    // The byte order is fixed whatever the host: an x of 12.6 is stored at 160 as 13, 0, 0, 0. The
    // rectangle is in scene coordinates, so the position of the bar is already included.
    qToLittleEndian<quint32>(panelU16(area.x()), b + 160);
    qToLittleEndian<quint32>(panelU16(area.y()), b + 164);
    qToLittleEndian<quint32>(panelU16(area.width()), b + 168);
    qToLittleEndian<quint32>(panelU16(area.height()), b + 172);
    qToLittleEndian<quint32>(ChartItem::packColor(m_frameColor), b + 180);
    qToLittleEndian<quint32>(ChartItem::packColor(m_backColor), b + 184);
    qToLittleEndian<quint32>(ChartItem::packColor(m_foreColor), b + 188);
    qToLittleEndian<quint32>(ChartItem::packColor(m_textColor), b + 192);
    qToLittleEndian<qint32>(m_nFontSize, b + 196);
    qToLittleEndian<qint32>(m_nSpeed, b + 200);
    qToLittleEndian<qint32>(m_nDirection, b + 204);
    qToLittleEndian<qint32>(m_nOrder, b + 208);
    return true;
}

void AlarmBar::compile(int, int *, int itemIndex)
{
    // The lambda holds itemIndex by reference and must therefore run before compile returns.
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<AlarmBar> kAlarmBarKind({KIND_ALARM_BAR});
} // namespace
