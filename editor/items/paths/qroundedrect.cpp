/*
 * Keeps the look shared by the filled path shapes and adds the rounded rectangle built on it.
 * setPattern() makes the brush anew from the pattern, the gradient rectangle and both colours, so
 * a change to one of them has to end in that call; the pen has its own setters. The rounded
 * rectangle redraws its outline from size and radii when edited, while one read from a stream
 * takes back its saved outline as it is.
 */
#include "qroundedrect.h"
#include "itemkindregistry.h"
#include "shapestream.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "fillpattern.h"
#include "itemcloner.h"
#include "itemdatakey.h"

FilledPathItem::FilledPathItem()
    : backColor(255, 255, 255, 255), frontColor(0, 0, 0, 255), pattern(1), lineType(1)
{
    setPen(ItemStreamIO::defaultPen());
}

void FilledPathItem::setLineColor(const QColor &c)
{
    FillPattern::setPenColor(this, c);
}

void FilledPathItem::setLineWidth(int width)
{
    FillPattern::setPenWidth(this, width);
}

int FilledPathItem::getLineWidth() const
{
    return FillPattern::shownWidth(pen().width());
}

void FilledPathItem::setLineType(int t)
{
    lineType = t;
    FillPattern::setPenLineType(this, t);
}

void FilledPathItem::setPattern(int p)
{
    pattern = p;
    setBrush(FillPattern::brush(p, gradientRect(), backColor, frontColor, brush(), FillPattern::RectOutOfRange));
}

void FilledPathItem::setFrontColor(const QColor &c)
{
    frontColor = c;
    setPattern(pattern);
}

void FilledPathItem::setBackColor(const QColor &c)
{
    backColor = c;
    setPattern(pattern);
}

void FilledPathItem::setAlpha(int a)
{
    // One alpha replaces those of both fill colours; the brush is made after that, and the pen
    // takes the same value last.
    frontColor.setAlpha(a);
    backColor.setAlpha(a);
    setPattern(pattern);
    FillPattern::setPenAlpha(this, a);
}

void FilledPathItem::setName(const QString &name)
{
    setData(ItemNameKey, name);
}

QString FilledPathItem::getName() const
{
    return data(ItemNameKey).toString();
}

void FilledPathItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // Draws the path itself instead of calling Qt's paint(), which would add its own dashed
    // selection frame.
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(path());
    if (option && (option->state & QStyle::State_Selected))
        drawHandles(this, painter, option);
}

QRoundedRect::QRoundedRect()
    : xRadius(10), yRadius(10), width(100), height(100), left(0), top(0)
{
    m_path.addRoundedRect(QRectF(0, 0, 100, 100), 10, 10, Qt::AbsoluteSize);
    setPath(m_path);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
}

QRectF QRoundedRect::boundingRect() const
{
    // A frame drawn with no line keeps the width the user chose for it (a one-pixel width is
    // stored as 0), and the pen-keeping setter insets the outline by half of it: the shape's
    // size counts it too, or every resize would shrink the frame. A line-less pen of the
    // toolkit's own one-pixel width holds no such choice and adds nothing.
    const QPen p = pen();
    if (p.style() == Qt::NoPen && p.widthF() > 1) {
        // Undoes the inset of setRectKeepPen(): a 100 x 100 frame with a pen 6 wide has a 94 x 94
        // outline at (3, 3), and adding 3 on each side gives back 100 x 100.
        const qreal half = p.widthF() / 2;
        return path().controlPointRect().adjusted(-half, -half, half, half);
    }
    return QGraphicsPathItem::boundingRect();
}

void QRoundedRect::rebuild(const QRectF &r)
{
    QPainterPath outline;
    outline.addRoundedRect(r, xRadius, yRadius, Qt::AbsoluteSize);
    m_path = outline;
    setPath(outline);
    setPattern(pattern);
}

void QRoundedRect::setWidth(double w)
{
    // The size and radius setters store the new value first, as rebuild() reads the radii, and
    // draw from (0, 0); only setRectKeepPen() uses left and top.
    width = w;
    rebuild(QRectF(0, 0, width, height));
}

void QRoundedRect::setHeight(double h)
{
    height = h;
    rebuild(QRectF(0, 0, width, height));
}

void QRoundedRect::setXRadius(double r)
{
    xRadius = r;
    rebuild(QRectF(0, 0, width, height));
}

void QRoundedRect::setYRadius(double r)
{
    yRadius = r;
    rebuild(QRectF(0, 0, width, height));
}

void QRoundedRect::setRectKeepPen(const QRectF &r)
{
    QRectF inner = r;
    const int pw = pen().width();
    // Half of the stroke lies outside the outline, so the outline shrinks by half the pen width on
    // each side: a pen 4 wide turns 100 x 100 into 96 x 96 at (2, 2). A pen of width 0 insets
    // nothing.
    if (pw >= 1) {
        const qreal half = 0.5 * pw;
        inner = QRectF(r.x() + half, r.y() + half, r.width() - 2 * half, r.height() - 2 * half);
    }
    left = inner.x();
    top = inner.y();
    width = inner.width();
    height = inner.height();
    rebuild(QRectF(left, top, width, height));
}

QGraphicsItem *QRoundedRect::Clone()
{
    auto *copy = new QRoundedRect();
    copyInto(copy);
    return copy;
}

void QRoundedRect::copyInto(QRoundedRect *copy)
{
    const QRectF source = sceneBoundingRect();
    copy->setXRadius(xRadius);
    copy->setYRadius(yRadius);
    copy->setBackColor(backColor);
    copy->setFrontColor(frontColor);
    copy->setPattern(pattern);
    copy->setLineType(lineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(getName());
    copy->setLineColor(getLineColor());
    copy->setLineWidth(getLineWidth());
    copy->setHeight(height);
    copy->setWidth(width);
    // The bounds include the pen, so size and line width must be set before. With a pen 6 wide the
    // copy's bounds start at (-3, -3); for a source corner at (20, 20) its position becomes (23,
    // 23).
    copy->setPos(source.topLeft() - copy->boundingRect().topLeft());
    // Gives the back and line colours the front colour's alpha too, so it has to follow the colour
    // setters.
    copy->setAlpha(copy->frontColor.alpha());
    copy->m_itemId = m_itemId;
}

void QRoundedRect::writeTo(QDataStream &out, bool withItemId)
{
    // left and top are not written: the outline carries its own place. The alpha needs no field
    // either, as a streamed QColor includes it. readFields() must keep this order.
    out << path() << width << height << xRadius << yRadius << pen().color()
        << qint32(pen().width()) << backColor << frontColor << qint32(pattern);
    out << ItemStreamIO::scenePosition(this) << qint32(lineType) << getName() << isVisible();
    ItemStreamIO::writeTagAndIds(out, this);
    if (withItemId)
        out << qint32(m_itemId);
}

QRoundedRect::Fields QRoundedRect::readFields(QDataStream &in)
{
    Fields f;
    readPainterPath(in, f.outline);
    in >> f.width >> f.height >> f.xRadius >> f.yRadius >> f.penColor >> f.penWidth >> f.backColor
        >> f.frontColor >> f.pattern >> f.pos >> f.lineType >> f.name >> f.visible;
    // An item id that may follow is left in the stream for the caller.
    f.extra = ItemStreamIO::readTagAndIds(in);
    return f;
}

void QRoundedRect::apply(const Fields &f)
{
    setPath(f.outline);
    width = f.width;
    height = f.height;
    xRadius = f.xRadius;
    yRadius = f.yRadius;
    // setPen() replaces the whole pen, so the line type, which changes this pen, is applied
    // further down.
    QPen p = ItemStreamIO::defaultPen();
    p.setColor(f.penColor);
    p.setWidth(f.penWidth);
    setPen(p);
    backColor = f.backColor;
    frontColor = f.frontColor;
    pattern = f.pattern;
    setPattern(pattern);
    setPos(f.pos);
    setLineType(f.lineType);
    setName(f.name);
    setVisible(f.visible);
    ItemStreamIO::applyTagAndIds(this, f.extra);
    m_itemId = f.itemId;
}

QDataStream &operator<<(QDataStream &out, QRoundedRect *item)
{
    return writeShapeStream(out, item);
}

QDataStream &operator>>(QDataStream &in, QRoundedRect *item)
{
    return readShapeStream(in, item);
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QRoundedRect> kQRoundedRectKind(RoundedRectType);
} // namespace

QGraphicsItem *ItemCloner::clone(QRoundedRect *item)
{
    return item->Clone();
}
