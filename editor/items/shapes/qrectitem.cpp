/*
 * Draws a filled, framed rectangle whose look is held twice: as stored colours, pattern and line
 * type, and as the brush and pen made from them. The colour, alpha, width and height setters end
 * in setPattern, which makes the brush anew from the stored values and the current rectangle.
 * Copying and loading use the same setters, so they put the rectangle and colours in place before
 * the pattern. The two stream operators must keep to one field order.
 */
#include "qrectitem.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "fillpattern.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "itemstreamio.h"

QRectItem::QRectItem() : GraphicsRectItemTesExt(QRectF(0, 0, 100, 100), nullptr)
{
    init();
}

QRectItem::QRectItem(const QRectF &rect, QGraphicsItem *parent) : GraphicsRectItemTesExt(rect, parent)
{
    init();
}

void QRectItem::init()
{
    m_backColor = QColor(255, 255, 255);
    m_frontColor = QColor(0, 0, 0);
    m_pattern = 1;
    m_lineType = 1;
    // setPen replaces the whole pen, so the default goes in before the calls that adjust it;
    // placed after them it would undo the join style.
    setPen(ItemStreamIO::defaultPen());
    setLineType(1);
    setPattern(1);
    setJoinStyle(0);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

QRectF QRectItem::boundingRect() const
{
    // A frame drawn with no line keeps the width the user chose for it (a one-pixel width is
    // stored as 0), and the pen-keeping setter insets the rectangle by half of it: the
    // rectangle's size counts it too, or every resize would shrink the frame. A line-less pen
    // of the toolkit's own one-pixel width holds no such choice and adds nothing.
    const QPen p = pen();
    const qreal w = p.widthF();
    // A solid pen of width 4 gives half = 2, so a rectangle 0, 0, 100, 100 reports -2, -2, 104,
    // 104. A line-less pen of width 1 reports the bare rectangle.
    const qreal half = (p.style() != Qt::NoPen || w > 1) ? w / 2 : 0;
    return half > 0 ? rect().adjusted(-half, -half, half, half) : rect();
}

void QRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRect(rect());
    if (option->state & QStyle::State_Selected)
        drawHandles(this, painter, option);
}

void QRectItem::compile(int, int *, int)
{
    // A rectangle reaches the panel as pixels of its screen's picture.
}

void QRectItem::setLeft(qreal left)
{
    QRectF r = rect();
    r.setLeft(left);
    setRect(r);
}

void QRectItem::setTop(qreal top)
{
    QRectF r = rect();
    r.setTop(top);
    setRect(r);
}

void QRectItem::setWidth(qreal width)
{
    QRectF r = rect();
    r.setWidth(width);
    setRect(r);
    setPattern(m_pattern);
}

void QRectItem::setHeight(qreal height)
{
    QRectF r = rect();
    r.setHeight(height);
    setRect(r);
    setPattern(m_pattern);
}

void QRectItem::setRectKeepPen(const QRectF &r)
{
    // With a pen of 4, r = 0, 0, 100, 100 becomes the rectangle 2, 2, 96, 96, and boundingRect
    // gives r back. r has to be larger than the pen both ways: 3 wide under a pen of 4 would leave
    // a width of -1.
    const qreal w = pen().widthF();
    if (w > 0)
        setRect(QRectF(r.x() + w / 2, r.y() + w / 2, r.width() - w, r.height() - w));
    else
        setRect(r);
    setPattern(m_pattern);
}

void QRectItem::setBackColor(const QColor &c)
{
    m_backColor = c;
    setPattern(m_pattern);
}

void QRectItem::setFrontColor(const QColor &c)
{
    m_frontColor = c;
    setPattern(m_pattern);
}

void QRectItem::setPattern(int pattern)
{
    // Kept without a range check, so getPattern, copies and the stream give back the very number
    // that was set.
    m_pattern = pattern;
    setBrush(FillPattern::brush(pattern, rect(), m_backColor, m_frontColor, brush(),
                                FillPattern::RectOutOfRange));
}

void QRectItem::setLineType(int lineType)
{
    m_lineType = lineType;
    FillPattern::setPenLineType(this, lineType);
}

void QRectItem::setLineColor(const QColor &c)
{
    FillPattern::setPenColor(this, c);
}

void QRectItem::setLineWidth(int width)
{
    FillPattern::setPenWidth(this, width);
}

int QRectItem::getLineWidth() const
{
    // The pen can hold 0 for a one-pixel choice, so the raw width is not always the number to show
    // or to hand to setLineWidth.
    return FillPattern::shownWidth(pen().width());
}

void QRectItem::setJoinStyle(JoinStyleCode code)
{
    QPen p = pen();
    p.setJoinStyle(FillPattern::joinStyle(code));
    setPen(p);
}

JoinStyleCode QRectItem::getJoinStyle() const
{
    return FillPattern::joinCode(pen().joinStyle());
}

void QRectItem::setAlpha(int alpha)
{
    // Both colours take the same alpha, which is why getAlpha can read the front one alone. A
    // colour set later brings its own alpha and ends that match.
    m_backColor.setAlpha(alpha);
    m_frontColor.setAlpha(alpha);
    setPattern(m_pattern);
    FillPattern::setPenAlpha(this, alpha);
}

void QRectItem::setName(const QString &name)
{
    setData(ItemNameKey, name);
}

QString QRectItem::getName() const
{
    return data(ItemNameKey).toString();
}

void QRectItem::setIdList(const QStringList &ids)
{
    setData(ItemIdListKey, ids);
}

QStringList QRectItem::getIdList() const
{
    return data(ItemIdListKey).toStringList();
}

void QRectItem::setRotation(qreal degrees)
{
    // The last transform step acts on a point first: the centre moves to the origin, the turn
    // follows, then the way back. For 0, 0, 100, 100 at 90 degrees, the corner 0, 0 lands on 100,
    // 0. The centre is taken now, so a later resize does not move the pivot.
    const QPointF c = rect().center();
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    t.translate(-c.x(), -c.y());
    setTransform(t);
}

QRectItem *QRectItem::Clone()
{
    // The copy has no parent and is in no scene; it belongs to the caller.
    QRectItem *copy = new QRectItem();
    copyInto(copy);
    return copy;
}

void QRectItem::copyInto(QRectItem *copy)
{
    // The position goes into the rectangle and the copy's own position is left alone: a rectangle
    // 0, 0, 100, 100 at 30, 20 becomes 30, 20, 100, 100 on a new copy at 0, 0. Setting the
    // position as well would shift it twice.
    copy->setRect(mapRectToScene(rect()));
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setPattern(m_pattern);
    copy->setLineType(m_lineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(getName());
    copy->setLineColor(getLineColor());
    copy->setLineWidth(getLineWidth());
    copy->setJoinStyle(getJoinStyle());
    copy->m_itemId = m_itemId;
}

QDataStream &operator<<(QDataStream &out, QRectItem *item)
{
    // The rectangle is stored as two corners: 10, 20 sized 100 by 50 goes out as 10, 20 and 110,
    // 70, and the reader subtracts to get the size back.
    const QRectF r = item->rect();
    out << r.topLeft() << QPointF(r.x() + r.width(), r.y() + r.height());
    // This is the pen's raw width, not getLineWidth; the reader hands it straight to the pen, so
    // both sides have to stay raw.
    out << item->pen().color() << qint32(item->pen().width());
    out << item->getBackColor() << item->getFrontColor() << qint32(item->getPattern());
    out << ItemStreamIO::scenePosition(item) << qint32(item->getLineType()) << item->isVisible() << item->getName();
    out << qint32(item->getJoinStyle());
    ItemStreamIO::writeTagAndIds(out, item);
    out << qint32(item->m_itemId);
    return out;
}

QDataStream &operator>>(QDataStream &in, QRectItem *item)
{
    QPointF topLeft, bottomRight, pos;
    QColor penColor;
    qint32 penWidth = 0, pattern = 0, lineType = 0, join = 0, itemId = 0;
    bool visible = true;
    QString name;
    in >> topLeft >> bottomRight >> penColor >> penWidth;
    in >> item->m_backColor >> item->m_frontColor >> pattern;
    in >> pos >> lineType >> visible >> name >> join;
    const ItemStreamIO::TagAndIds extra = ItemStreamIO::readTagAndIds(in);
    in >> itemId;

    // The colours were read straight into the members, so the brush does not show them until
    // setPattern runs below.
    item->m_pattern = pattern;
    item->m_lineType = lineType;
    QPen p = ItemStreamIO::defaultPen();
    p.setColor(penColor);
    p.setWidth(penWidth);
    item->setPen(p);
    item->setRect(QRectF(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
    // Comes after setRect, because the brush is made for the rectangle just loaded.
    item->setPattern(pattern);
    item->setPos(pos);
    item->setLineType(lineType);
    item->setName(name);
    item->setVisible(visible);
    item->setJoinStyle(join);
    ItemStreamIO::applyTagAndIds(item, extra);
    item->m_itemId = itemId;
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QRectItem> kQRectItemKind(RectItemType);
} // namespace

QRectItem *ItemCloner::clone(QRectItem *item)
{
    return item->Clone();
}
