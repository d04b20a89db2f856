/*
 * Draws a filled polygon and keeps its brush in step with the pattern number and two colours it is
 * made from. The brush is a result, not a store: a change of colour, alpha or pattern goes through
 * setPattern, which lays the fill into the current bounds. For that reason copying and reading set
 * the vertices first and the pattern after them. Streaming is split into reading a plain Fields
 * record and applying it to an item.
 */
#include "qpolygonitem.h"
#include "itemkindregistry.h"
#include "shapestream.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "fillpattern.h"
#include "itemcloner.h"
#include "itemdatakey.h"

QPolygonItem::QPolygonItem() : QPolygonItem(QPolygonF())
{
}

QPolygonItem::QPolygonItem(const QPolygonF &polygon)
    : GraphicsPolygonItemTesExt(polygon, nullptr), m_lineType(1), m_backColor(0, 0, 0, 255),
      m_frontColor(255, 255, 255, 255), m_pattern(1)
{
    // Reads both colours and the bounds, so the members and the polygon must be set by now. With
    // an empty polygon the fill has no real bounds yet and must be laid again once vertices are
    // given.
    setPattern(1);
    setLineType(1);
}

void QPolygonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPolygon(polygon(), fillRule());
    // The handles are drawn last so that they lie over the fill.
    if (option && (option->state & QStyle::State_Selected))
        drawHandles(this, painter, option);
}

QGraphicsItem *QPolygonItem::Clone()
{
    auto *copy = new QPolygonItem();
    copyInto(copy);
    return copy;
}

// The vertices are converted to scene coordinates and no position is set, so a new copy without a
// parent stands where the item does. The polygon comes before the colours and the pattern because
// each of those lays the fill into the bounds of that moment.
void QPolygonItem::copyInto(QPolygonItem *copy)
{
    copy->setName(getName());
    copy->setPolygon(mapToScene(polygon()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setPattern(m_pattern);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->m_itemId = m_itemId;
}

void QPolygonItem::setLineWidth(int width)
{
    FillPattern::setPenWidth(this, width);
}

int QPolygonItem::getLineWidth() const
{
    return FillPattern::shownWidth(pen().width());
}

void QPolygonItem::setLineColor(const QColor &c)
{
    FillPattern::setPenColor(this, c);
}

void QPolygonItem::setLineType(int lineType)
{
    m_lineType = lineType;
    FillPattern::setPenLineType(this, lineType);
}

void QPolygonItem::setName(const QString &name)
{
    setData(ItemNameKey, name);
}

QString QPolygonItem::getName() const
{
    return data(ItemNameKey).toString();
}

// The brush already holds the old colours, so it is laid again after both fill colours change.
// getAlpha answers from the front colour alone, so a later setFrontColor with another alpha
// changes that answer.
void QPolygonItem::setAlpha(int alpha)
{
    m_backColor.setAlpha(alpha);
    m_frontColor.setAlpha(alpha);
    setPattern(m_pattern);
    FillPattern::setPenAlpha(this, alpha);
}

void QPolygonItem::setPattern(int pattern)
{
    // Recorded even when the number is above 13 and the brush stays, so getPattern and the stream
    // still carry it.
    m_pattern = pattern;
    if (pattern > 13)
        return;
    setBrush(FillPattern::brush(pattern, boundingRect(), m_backColor, m_frontColor, brush(),
                                FillPattern::RectOutOfRange));
}

void QPolygonItem::setBackColor(const QColor &c)
{
    m_backColor = c;
    setPattern(m_pattern);
}

void QPolygonItem::setFrontColor(const QColor &c)
{
    m_frontColor = c;
    setPattern(m_pattern);
}

// The field order is shared with readFields and has to change in both together. The item id comes
// last and can be left out by the caller.
void QPolygonItem::writeTo(QDataStream &out, bool withItemId)
{
    out << getName() << polygon() << qint32(getAlpha()) << qint32(m_lineType) << qint32(getLineWidth())
        << pen().color() << m_backColor << m_frontColor << qint32(m_pattern);
    out << ItemStreamIO::scenePosition(this) << isVisible();
    ItemStreamIO::writeTagAndIds(out, this);
    if (withItemId)
        out << qint32(m_itemId);
}

// Touches no item. The item id is not read here and stays 0 unless the caller fills it in before
// apply.
QPolygonItem::Fields QPolygonItem::readFields(QDataStream &in)
{
    Fields f;
    in >> f.name;
    readPolygon(in, f.polygon);
    in >> f.alpha >> f.lineType >> f.lineWidth >> f.lineColor >> f.backColor
        >> f.frontColor >> f.pattern >> f.pos >> f.visible;
    f.extra = ItemStreamIO::readTagAndIds(in);
    return f;
}

void QPolygonItem::apply(const Fields &f)
{
    // Stored directly, without the setters, because the polygon is not in place yet; setAlpha
    // below lays the first fill with these values.
    m_backColor = f.backColor;
    m_frontColor = f.frontColor;
    m_pattern = f.pattern;
    setName(f.name);
    setPolygon(f.polygon);
    setAlpha(f.alpha);
    setLineType(f.lineType);
    setLineWidth(f.lineWidth);
    setLineColor(f.lineColor);
    // Lays the fill once more, now that the line width is final too.
    setPattern(m_pattern);
    setPos(f.pos);
    setVisible(f.visible);
    ItemStreamIO::applyTagAndIds(this, f.extra);
    m_itemId = f.itemId;
}

QDataStream &operator<<(QDataStream &out, QPolygonItem *item)
{
    return writeShapeStream(out, item);
}

QDataStream &operator>>(QDataStream &in, QPolygonItem *item)
{
    return readShapeStream(in, item);
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QPolygonItem> kQPolygonItemKind(PolygonItemType);
} // namespace

QGraphicsItem *ItemCloner::clone(QPolygonItem *item)
{
    return item->Clone();
}
