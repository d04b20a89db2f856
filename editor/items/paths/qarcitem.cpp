/*
 * Draws, turns, copies and stores a sector of an ellipse. The rectangle and the two angles are its
 * real state: a change to them ends in rebuildPath(), which derives the outline and refreshes the
 * brush. The radius handles are measured on that outline, so m_path must match the angles before
 * handlePoint() or turn() runs. For storage, writeTo() and readFields() must agree on the field
 * order, and apply() puts the fields into the shape.
 */
#include "qarcitem.h"
#include "itemcloner.h"
#include "itemkindregistry.h"
#include "shapestream.h"

#include <QtMath>

#include "vertexhandles.h"

namespace {

void (*g_modifiedHook)() = nullptr;

} // namespace

void QArcItem::setModifiedHook(void (*hook)())
{
    g_modifiedHook = hook;
}

QArcItem::QArcItem() : startAngle(45), spanAngle(90), rect(0, 0, 100, 100), partFlag(0)
{
    rebuildPath();
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
    // Has to follow rebuildPath(), whose setPattern() call sets a brush of its own.
    setBrush(QBrush(QColor(255, 0, 0, 255), Qt::SolidPattern));
}

void QArcItem::rebuildPath()
{
    const qreal cx = (rect.x() + (rect.x() + rect.width())) * 0.5;
    const qreal cy = (rect.y() + (rect.y() + rect.height())) * 0.5;
    QPainterPath outline;
    // Starting at the centre makes arcTo() add the first radius: point 0 of the outline is the
    // centre, point 1 the arc's start and the last point its end, as the handle code expects.
    outline.moveTo(cx, cy);
    outline.arcTo(rect, startAngle, spanAngle);
    m_path = outline;
    setPath(outline);
    setPattern(pattern);
}

void QArcItem::setStartAngle(double a)
{
    startAngle = a;
    rebuildPath();
}

void QArcItem::setSpanAngle(double a)
{
    spanAngle = a;
    rebuildPath();
}

void QArcItem::setRect(const QRectF &r)
{
    // boundingRect() returns rect, so the scene has to be told before rect changes; otherwise it
    // may keep the old bounds and leave traces behind. The angle setters don't need this, as
    // angles don't alter the bounds.
    prepareGeometryChange();
    rect = r;
    rebuildPath();
}

void QArcItem::setWidth(double w)
{
    prepareGeometryChange();
    rect.setWidth(w);
    rebuildPath();
}

void QArcItem::setHeight(double h)
{
    prepareGeometryChange();
    rect.setHeight(h);
    rebuildPath();
}

QPointF QArcItem::handlePoint(int n, const QRectF &r) const
{
    if (n <= 8)
        return TvnDrawItemBase::handlePoint(n, r);
    const QList<QPolygonF> polygons = m_path.toSubpathPolygons(QTransform());
    if (polygons.size() != 1 || polygons.first().size() < 2)
        return QPointF(0, 0);
    const QPolygonF &p = polygons.first();
    if (n == 9)
        return mapToScene((p.at(0) + p.at(1)) / 2);
    if (n == 10)
        return mapToScene((p.at(0) + p.last()) / 2);
    return QPointF(0, 0);
}

QCursor QArcItem::handleCursor(int n) const
{
    if (n < 9)
        return TvnDrawItemBase::handleCursor(n);
    return VertexHandles::sizeAllCursor();
}

QRectF QArcItem::dragHandle(int n, const QPointF &p, const QRectF &r, bool keepSquare) const
{
    if (n <= 8)
        return TvnDrawItemBase::dragHandle(n, p, r, keepSquare);
    // Turning a radius changes the arc itself; the selection tool only repaints after it.
    return const_cast<QArcItem *>(this)->turn(n, p);
}

QRectF QArcItem::turn(int n, const QPointF &pointer)
{
    const QList<QPolygonF> polygons = m_path.toSubpathPolygons(QTransform());
    if (polygons.size() != 1 || polygons.first().size() < 2)
        return QRectF(0, 0, 0, 0);
    const QPointF c = mapToScene(polygons.first().first());
    const double dx = pointer.x() - c.x();
    const double dy = c.y() - pointer.y();
    if (qAbs(dx) > 0.1) {
        const double a = vectorAngle(dx, dy);
        if (n == 9) {
            // Moves the start and keeps the end. From start 45 and span 90, a pointer at 30
            // degrees gives d = -15, then 345, and a span of 90 - 345 + 360 = 105: the end stays
            // at 135. The span needs the old start angle, so startAngle is set after it.
            double d = a - startAngle;
            if (d < 0)
                d += 360;
            double span = spanAngle - d;
            if (span < 0)
                span += 360;
            spanAngle = span;
            startAngle = a;
            rebuildPath();
        } else if (n == 10) {
            // With start 45 and span 90, a pointer at 135 degrees keeps the span at 90, and one at
            // 30 makes it 360 - 15 = 345.
            if (spanAngle >= 0)
                spanAngle = startAngle <= a ? a - startAngle : 360 - (startAngle - a);
            else
                spanAngle = startAngle - (360 - a);
            rebuildPath();
        }
    }
    if (g_modifiedHook)
        g_modifiedHook();
    return QRectF(0, 0, 0, 0);
}

double QArcItem::vectorAngle(double dx, double dy)
{
    if (dx > -0.01 && dx < 0.01)
        return dy > 0 ? 90 : dy < 0 ? 270 : 0;
    if (dy > -0.01 && dy < 0.01)
        return dx > 0 ? 0 : 180;
    // qAtan() covers only -90 to 90 degrees, so the signs choose the quadrant: (-1, 1) gives -45
    // and becomes 135, (-1, -1) gives 45 and becomes 225, (1, -1) gives -45 and becomes 315.
    const double t = qRadiansToDegrees(qAtan(dy / dx));
    if (dy > 0 && dx < 0)
        return t + 180;
    if (dy < 0 && dx < 0)
        return 180 + t;
    if (dy < 0 && dx > 0)
        return t + 360;
    return t;
}

QGraphicsItem *QArcItem::Clone()
{
    auto *copy = new QArcItem();
    copyInto(copy);
    return copy;
}

void QArcItem::copyInto(QArcItem *copy)
{
    const QRectF source = mapRectToScene(rect);
    copy->setRect(rect);
    copy->setStartAngle(startAngle);
    copy->setSpanAngle(spanAngle);
    copy->setBackColor(backColor);
    copy->setFrontColor(frontColor);
    copy->setPattern(pattern);
    copy->setLineType(lineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(getName());
    copy->setLineColor(getLineColor());
    copy->setLineWidth(getLineWidth());
    // Lands the copy's corner on the source's corner in the scene, which also works for an item
    // inside a group; the copy's rectangle must be set by then.
    copy->setPos(source.topLeft() - copy->boundingRect().topLeft());
    copy->setAlpha(frontColor.alpha());
    copy->m_itemId = m_itemId;
}

void QArcItem::writeTo(QDataStream &out, bool withItemId)
{
    out << path() << rect << startAngle << spanAngle << pen().color() << qint32(pen().width()) << backColor
        << frontColor << qint32(pattern);
    out << ItemStreamIO::scenePosition(this) << qint32(lineType) << qint32(frontColor.alpha()) << getName()
        << isVisible();
    ItemStreamIO::writeTagAndIds(out, this);
    if (withItemId)
        out << qint32(m_itemId);
}

QArcItem::Fields QArcItem::readFields(QDataStream &in)
{
    Fields f;
    readPainterPath(in, f.outline);
    in >> f.rect >> f.startAngle >> f.spanAngle >> f.penColor >> f.penWidth >> f.backColor
        >> f.frontColor >> f.pattern >> f.pos >> f.lineType >> f.alpha >> f.name >> f.visible;
    // The item id that writeTo() can append is not read here; f.itemId stays 0 until a caller
    // fills it.
    f.extra = ItemStreamIO::readTagAndIds(in);
    if (!ItemStreamIO::isStoredAngle(f.startAngle) || !ItemStreamIO::isStoredAngle(f.spanAngle)) {
        ItemStreamIO::markDamaged(in);
        f.startAngle = 0;
        f.spanAngle = 0;
    }
    return f;
}

void QArcItem::apply(const Fields &f)
{
    // Stored straight into the members: setRect() below builds the brush and already needs them.
    backColor = f.backColor;
    frontColor = f.frontColor;
    setRect(f.rect);
    setPath(f.outline);
    spanAngle = f.spanAngle;
    rebuildPath();
    startAngle = f.startAngle;
    rebuildPath();
    setLineColor(f.penColor);
    setLineWidth(f.penWidth);
    lineType = f.lineType;
    setLineType(lineType);
    setAlpha(f.alpha);
    setPos(f.pos);
    setName(f.name);
    setVisible(f.visible);
    // Comes after rectangle, colours and alpha, from which the brush is made; the calls above
    // still used the old pattern.
    setPattern(f.pattern);
    ItemStreamIO::applyTagAndIds(this, f.extra);
    m_itemId = f.itemId;
}

QDataStream &operator<<(QDataStream &out, QArcItem *item)
{
    return writeShapeStream(out, item);
}

QDataStream &operator>>(QDataStream &in, QArcItem *item)
{
    return readShapeStream(in, item);
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QArcItem> kQArcItemKind(ArcItemType);
} // namespace

QGraphicsItem *ItemCloner::clone(QArcItem *item)
{
    return item->Clone();
}
