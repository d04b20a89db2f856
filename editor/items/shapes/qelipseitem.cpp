/*
 * Draws, edits, copies and streams an ellipse or pie whose fill brush is derived from its pattern,
 * rectangle, two colours and ring ratio. These values are kept as fields beside the Qt item, and
 * setPattern turns them into the brush, so a change to one of them has to end there. The outline
 * lives only in the pen, apart from the line type, which is also kept as a code. The two stream
 * operators must agree field by field, and Clone works in two steps, copyRect for construction and
 * copyInto for the rest.
 */
#include "qelipseitem.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "fillpattern.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "itemstreamio.h"
#include "streamlists.h"

QElipseItem::QElipseItem() : GraphicsEllipseItemTesExt(QRectF(0, 0, 100, 100), nullptr)
{
    initDefaults();
}

QElipseItem::QElipseItem(const QRectF &rect) : GraphicsEllipseItemTesExt(rect, nullptr)
{
    initDefaults();
}

void QElipseItem::initDefaults()
{
    m_backColor = QColor(255, 255, 255);
    m_frontColor = QColor(0, 0, 0);
    m_ringRatio = 0;
    // The toolkit's own default pen, one unit wide: the outline grows with the zoom as the
    // ellipse does.
    setPen(QPen());
    setPattern(1);
    m_lineType = 1;
    setLineType(1);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

void QElipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setPen(pen());
    painter->setBrush(brush());
    // Qt counts a full turn as 360 * 16 = 5760, so spans of 5760, -5760 and 11520 are drawn as a
    // closed ellipse without the radius lines of a pie. Zero is ruled out first, because 0 % 5760
    // is 0 as well.
    const int span = spanAngle();
    if (span != 0 && qAbs(span) % 5760 == 0)
        painter->drawEllipse(rect());
    else
        painter->drawPie(rect(), startAngle(), span);
    if (option->state & QStyle::State_Selected)
        drawHandles(this, painter, option);
}

void QElipseItem::compile(int, int *, int)
{
    // An ellipse reaches the panel as pixels of its screen's picture.
}

void QElipseItem::setLeft(qreal left)
{
    // Only the left edge moves and the right one stays, so the width changes: x 0 and width 100
    // become x 20 and width 80 for a left of 20. setTop does the same with the height.
    QRectF r = rect();
    r.setLeft(left);
    QGraphicsEllipseItem::setRect(r);
}

void QElipseItem::setTop(qreal top)
{
    QRectF r = rect();
    r.setTop(top);
    QGraphicsEllipseItem::setRect(r);
}

void QElipseItem::setWidth(qreal width)
{
    QRectF r = rect();
    r.setWidth(width);
    setRect(r);
}

void QElipseItem::setHeight(qreal height)
{
    QRectF r = rect();
    r.setHeight(height);
    setRect(r);
}

// Hides the base method, which is not virtual, so a call through a Qt base pointer does not
// rebuild the brush. The brush depends on the rectangle and is therefore made after the new size
// is in place.
void QElipseItem::setRect(const QRectF &r)
{
    prepareGeometryChange();
    QGraphicsEllipseItem::setRect(r);
    setPattern(m_pattern);
}

void QElipseItem::setBackColor(const QColor &c)
{
    m_backColor = c;
    setPattern(m_pattern);
}

void QElipseItem::setFrontColor(const QColor &c)
{
    m_frontColor = c;
    setPattern(m_pattern);
}

// The one place that makes the brush. The setters for size, colours and ring ratio store their
// value first and then come here with the stored pattern.
void QElipseItem::setPattern(int pattern)
{
    m_pattern = pattern;
    setBrush(FillPattern::brush(pattern, rect(), m_backColor, m_frontColor, brush(),
                                FillPattern::KeepOutOfRange, true, double(m_ringRatio)));
}

void QElipseItem::setPatternEx(float ringRatio, int pattern)
{
    // The ratio is stored first because setPattern reads it from the field.
    m_ringRatio = ringRatio;
    setPattern(pattern);
}

void QElipseItem::setLineType(int lineType)
{
    m_lineType = lineType;
    FillPattern::setPenLineType(this, lineType);
}

void QElipseItem::setLineColor(const QColor &c)
{
    FillPattern::setPenColor(this, c);
}

void QElipseItem::setLineWidth(int width)
{
    FillPattern::setPenWidth(this, width);
}

int QElipseItem::getLineWidth() const
{
    return FillPattern::shownWidth(pen().width());
}

// Fill colours and outline share one opacity. getAlpha reads it back from the front colour, so
// both fill colours have to be changed together with the pen.
void QElipseItem::setAlpha(int alpha)
{
    m_backColor.setAlpha(alpha);
    m_frontColor.setAlpha(alpha);
    setPattern(m_pattern);
    FillPattern::setPenAlpha(this, alpha);
}

namespace {

// Qt's sixteenths of a degree, for an angle held within what they can express.
int sixteenths(int degrees)
{
    // The bound comes before the multiplication, which could overflow for very large angles. 90
    // degrees become 1440, and getStartAngle divides that back to 90.
    const int kept = qBound(-ItemStreamIO::kMaxAngleDegrees, degrees, ItemStreamIO::kMaxAngleDegrees);
    return kept * 16;
}

} // namespace

void QElipseItem::setStartAngle(int degrees)
{
    QGraphicsEllipseItem::setStartAngle(sixteenths(degrees));
}

void QElipseItem::setSpanAngle(int degrees)
{
    QGraphicsEllipseItem::setSpanAngle(sixteenths(degrees));
}

void QElipseItem::setName(const QString &name)
{
    setData(ItemNameKey, name);
}

QString QElipseItem::getName() const
{
    return data(ItemNameKey).toString();
}

void QElipseItem::setIdList(const QStringList &ids)
{
    setData(ItemIdListKey, ids);
}

QStringList QElipseItem::getIdList() const
{
    return data(ItemIdListKey).toStringList();
}

void QElipseItem::setAuxInt(int value)
{
    setData(ItemAuxIntKey, value);
}

int QElipseItem::getAuxInt() const
{
    return data(ItemAuxIntKey).toInt();
}

void QElipseItem::setRotation(qreal degrees)
{
    // The centre is taken from the rectangle as it is now, for example (50, 25) for a 100 by 50
    // rectangle at the origin, so the rectangle must be set before the rotation.
    setTransformOriginPoint(rect().center());
    QGraphicsItem::setRotation(degrees);
}

QElipseItem *QElipseItem::Clone()
{
    QElipseItem *copy = new QElipseItem(copyRect());
    copyInto(copy);
    return copy;
}

QRectF QElipseItem::copyRect() const
{
    // For a whole turn the position goes into the rectangle: (0, 0, 100, 50) on an item at (30,
    // 40) gives (30, 40, 100, 50), and the copy itself stays at position (0, 0).
    return getSpanAngle() == 360 ? mapRectToScene(rect()) : rect();
}

void QElipseItem::copyInto(QElipseItem *copy)
{
    // A pie copy was made with the local rectangle and needs a position. With a top left of (10,
    // 10) on an item at (30, 40), the scene point (40, 50) less (10, 10) puts the copy at (30,
    // 40).
    if (getSpanAngle() != 360) {
        copy->setSpanAngle(getSpanAngle());
        copy->setStartAngle(getStartAngle());
        copy->setPos(mapToScene(rect().topLeft()) - copy->boundingRect().topLeft());
    }
    copy->setPen(pen());
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setPattern(m_pattern);
    copy->setName(getName());
    copy->setLineType(m_lineType);
    // The ratio is written past its setter, so the pattern is set once more to bring the brush in
    // line with it.
    copy->m_ringRatio = m_ringRatio;
    copy->setPattern(m_pattern);
    copy->m_itemId = m_itemId;
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
}

QDataStream &operator<<(QDataStream &out, QElipseItem *item)
{
    // The order and the widths of the fields are the stored format, and operator>> reads them in
    // the same sequence. The rectangle is stored as two corners: (10, 20) with size 100 by 50 is
    // written as (10, 20) and (110, 70).
    const QRectF r = item->rect();
    out << item->pen().color() << qint32(item->pen().width());
    out << r.topLeft() << QPointF(r.x() + r.width(), r.y() + r.height());
    out << item->getName() << qint32(item->getAuxInt()) << qint32(item->getPattern())
        << qint32(item->getLineType()) << double(item->getRotation());
    out << item->getBackColor() << item->getFrontColor();
    out << qint32(item->getSpanAngle()) << qint32(item->getStartAngle());
    ItemStreamIO::writeIds(out, item);
    out << ItemStreamIO::scenePosition(item) << item->isVisible();
    ItemStreamIO::writeTagAndIds(out, item);
    out << item->getRingRatio() << qint32(item->m_itemId);
    return out;
}

QDataStream &operator>>(QDataStream &in, QElipseItem *item)
{
    QColor penColor;
    qint32 penWidth = 0, aux = 0, pattern = 0, lineType = 0, span = 0, start = 0, itemId = 0;
    QPointF topLeft, bottomRight, pos;
    QString name;
    double rotation = 0;
    QStringList firstIds;
    bool visible = true;
    float ring = 0;
    in >> penColor >> penWidth >> topLeft >> bottomRight >> name >> aux >> pattern >> lineType >> rotation;
    in >> item->m_backColor >> item->m_frontColor >> span >> start;
    readTextList(in, firstIds);
    in >> pos >> visible;
    const ItemStreamIO::TagAndIds extra = ItemStreamIO::readTagAndIds(in);
    in >> ring >> itemId;
    // With an angle out of range the stream is marked and the item keeps the angles it had, while
    // the other fields are still applied.
    const bool anglesKept = ItemStreamIO::isStoredAngle(span) && ItemStreamIO::isStoredAngle(start);
    if (!anglesKept)
        ItemStreamIO::markDamaged(in);

    // The base setter is named on purpose: the brush is left alone until the stored pattern is set
    // below.
    item->QGraphicsEllipseItem::setRect(
        QRectF(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
    item->setName(name);
    item->setAuxInt(aux);
    item->setPattern(pattern);
    QPen p;
    p.setColor(penColor);
    p.setWidth(penWidth);
    // setPen replaces the whole pen, so the line type has to be applied after it.
    item->setPen(p);
    item->setLineType(lineType);
    item->setRotation(rotation);
    if (anglesKept) {
        item->setSpanAngle(span);
        item->setStartAngle(start);
    }
    item->setIdList(firstIds);
    item->setPos(pos);
    item->setVisible(visible);
    ItemStreamIO::applyTagAndIds(item, extra);
    // The earlier setPattern call still used the old ratio; this second one makes the final brush.
    item->m_ringRatio = ring;
    item->setPattern(pattern);
    item->m_itemId = itemId;
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QElipseItem> kQElipseItemKind(ElipseItemType);
} // namespace

QElipseItem *ItemCloner::clone(QElipseItem *item)
{
    return item->Clone();
}
