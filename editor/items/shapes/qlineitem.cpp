/*
 * Draws a line as one stroked path, lets its points be dragged, and copies and streams it. The pen
 * is the main store: colour, alpha, width and cap are read back from it, while the line type is
 * also kept as a number, since that number is what gets copied and written. Code that replaces the
 * whole pen, as copying and reading do, must therefore do so before it calls the setters that
 * adjust the pen.
 */
#include "qlineitem.h"

#include <QDataStream>
#include <QDebug>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include "fillpattern.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "itemstreamio.h"
#include "streamlists.h"

QLineItem::QLineItem(const QPainterPath &path, QGraphicsItem *parent)
    : GraphicsPathItemExt(path, parent), m_snapToAxis(false)
{
    initLine();
}

QLineItem::QLineItem() : m_snapToAxis(false)
{
    initLine();
}

// Gives both constructors the same start. The flags matter because Qt neither drags nor selects an
// item without them.
void QLineItem::initLine()
{
    m_lineType = 1;
    m_capCode = 0;
    setLineType(1);
    setLineWidth(1);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

void QLineItem::compile(int, int *, int)
{
}

QPainterPath QLineItem::shape() const
{
    // Stroked wide so that a thin line can still be picked with the mouse.
    QPainterPathStroker stroker;
    // A hit counts up to 3.5 units to each side of the path, in item coordinates, however thin the
    // pen is.
    stroker.setWidth(7.0);
    return stroker.createStroke(path());
}

void QLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setPen(pen());
    painter->drawPath(path());
    const QPainterPath marks = endMarkPath();
    if (!marks.isEmpty()) {
        // End marks are always drawn solid and filled, whatever the line type.
        QPen solid = pen();
        solid.setStyle(Qt::SolidLine);
        solid.setJoinStyle(Qt::MiterJoin);
        painter->setPen(solid);
        // The brush is set only after the line itself is drawn, because drawPath fills with the
        // current brush and a bent path would be filled too.
        painter->setBrush(QBrush(getLineColor(), Qt::SolidPattern));
        painter->drawPath(marks);
    }
    if (option->state & QStyle::State_Selected)
        drawHandles(this, painter, option);
}

// Handles are numbered from 1 and path elements from 0, so handle 1 moves element 0. An index
// outside 1 to elementCount changes nothing, which also covers an empty path, where element 0
// could not be read.
QRectF QLineItem::moveVertex(int index, const QPointF &scenePoint)
{
    QPainterPath p = path();
    if (index < 1 || index > p.elementCount())
        return QRectF(0, 0, 0, 0);
    const QPointF local = mapFromScene(scenePoint);
    QPointF target = local;
    if (m_snapToAxis) {
        const QPointF first(p.elementAt(0).x, p.elementAt(0).y);
        // Scales the angle so that one unit is 30 degrees. Near the horizontal the point takes the
        // first point's y, near the vertical its x, and in between it stays free. With the first
        // point at (0, 0), a drag to (100, 40) gives a = 0.73 and lands on (100, 0); a drag to
        // (100, 100) gives 1.5 and is not snapped.
        const qreal a = qAtan2(local.y() - first.y(), local.x() - first.x()) * 6.0 / 3.14159265;
        qDebug() << "ang = " << a;
        if ((a > -1 && a < 1) || (a > 5 && a < 6) || (a > -6 && a < -5))
            target = QPointF(local.x(), first.y());
        else if ((a > 2 && a < 4) || (a > -4 && a < -2))
            target = QPointF(first.x(), local.y());
    }
    p.setElementPositionAt(index - 1, target.x(), target.y());
    setPath(p);
    return QRectF(0, 0, 0, 0);
}

void QLineItem::setLineColor(const QColor &c)
{
    FillPattern::setPenColor(this, c);
}

void QLineItem::setLineWidth(int width)
{
    FillPattern::setPenWidth(this, width);
}

int QLineItem::getLineWidth() const
{
    return FillPattern::shownWidth(pen().width());
}

void QLineItem::setLineType(int lineType)
{
    m_lineType = lineType;
    FillPattern::setPenLineType(this, lineType);
}

void QLineItem::setAlpha(int alpha)
{
    FillPattern::setPenAlpha(this, alpha);
}

void QLineItem::setLineCap(int code)
{
    m_capCode = code;
    QPen p = pen();
    p.setCapStyle(code == 1 ? Qt::RoundCap : code == 2 ? Qt::SquareCap : Qt::FlatCap);
    setPen(p);
}

// Answers from the pen and not from the stored code, so a cap that came in through setPen is seen
// too. The call also overwrites the stored code.
int QLineItem::getLineCap()
{
    m_capCode = pen().capStyle() == Qt::RoundCap ? 1 : 0;
    return m_capCode;
}

void QLineItem::setName(const QString &name)
{
    setData(ItemNameKey, name);
}

QString QLineItem::name() const
{
    return data(ItemNameKey).toString();
}

QLineItem *QLineItem::Clone()
{
    QLineItem *copy = new QLineItem();
    copyInto(copy);
    return copy;
}

// Puts the copy where the item stands on the scene, whatever parent the item has: the path is
// converted to scene coordinates and the copy's position stays at the origin. An item at (10, 20)
// with a path point (5, 5) gives a copy at (0, 0) with the point (15, 25).
void QLineItem::copyInto(QLineItem *copy)
{
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setLineWidth(getLineWidth());
    copy->setName(name());
    // The item's own origin mapped back into the item, which is (0, 0).
    copy->setPos(mapFromScene(scenePos()));
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setVisible(isVisible());
    copy->arrowType = arrowType;
    copy->m_itemId = m_itemId;
}

// The order and the integer widths here are the stream format, and operator>> must match them
// field by field. The path goes out in item coordinates, with the scene position beside it.
QDataStream &operator<<(QDataStream &out, QLineItem *item)
{
    out << item->path() << qint32(item->getAlpha()) << qint32(item->pen().width()) << item->pen().color();
    out << ItemStreamIO::scenePosition(item) << item->isVisible() << item->name() << qint32(item->getLineType());
    out << qint32(item->getArrowType()) << qint32(item->getLineCap());
    ItemStreamIO::writeTagAndIds(out, item);
    out << qint32(item->m_itemId);
    return out;
}

QDataStream &operator>>(QDataStream &in, QLineItem *item)
{
    QPainterPath path;
    qint32 alpha = 0, width = 0, lineType = 0, arrow = 0, cap = 0, itemId = 0;
    QColor color;
    QPointF pos;
    bool visible = true;
    QString name;
    readPainterPath(in, path);
    in >> alpha >> width >> color >> pos >> visible >> name >> lineType >> arrow >> cap;
    const ItemStreamIO::TagAndIds extra = ItemStreamIO::readTagAndIds(in);
    in >> itemId;
    item->m_lineType = lineType;

    QPen p = ItemStreamIO::defaultPen();
    p.setColor(color);
    p.setWidth(width);
    item->setPath(path);
    // Replaces the whole pen, so the alpha, the line type and the cap have to follow it or they
    // would be lost.
    item->setPen(p);
    item->setAlpha(alpha);
    item->setPos(pos);
    item->setVisible(visible);
    item->setName(name);
    item->setLineType(item->m_lineType);
    item->setArrowType(arrow);
    item->setLineCap(cap);
    ItemStreamIO::applyTagAndIds(item, extra);
    item->m_itemId = itemId;
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QLineItem> kQLineItemKind(LineItemType);
} // namespace

QLineItem *ItemCloner::clone(QLineItem *item)
{
    return item->Clone();
}
