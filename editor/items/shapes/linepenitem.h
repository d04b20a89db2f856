#ifndef LINEPENITEM_H
#define LINEPENITEM_H

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "fillpattern.h"
#include "itemdatakey.h"
#include "itemstreamio.h"
#include "streamlists.h"

// The pen operations and the stream form that the polyline, the freehand line and the curve
// line share, on top of their path base (the single-line or the segment-chain base).
template <class PathBase>
class LinePenItem : public PathBase
{
public:
    LinePenItem() : m_lineType(1) {}
    LinePenItem(const QPainterPath &path, QGraphicsItem *parent) : PathBase(path, parent), m_lineType(1) {}

    void setLineWidth(int width) { FillPattern::setPenWidth(this, width); }
    int getLineWidth() const { return FillPattern::shownWidth(this->pen().width()); }
    void setLineColor(const QColor &c) { FillPattern::setPenColor(this, c); }
    QColor getLineColor() const { return this->pen().color(); }
    void setLineType(int lineType)
    {
        m_lineType = lineType;
        FillPattern::setPenLineType(this, lineType);
    }
    int getLineType() const { return m_lineType; }
    void setName(const QString &name) { this->setData(ItemNameKey, name); }
    QString getName() const { return this->data(ItemNameKey).toString(); }
    void setAlpha(int alpha) { FillPattern::setPenAlpha(this, alpha); }
    int getAlpha() const { return this->pen().color().alpha(); }
    // Cap codes: 1 round, 2 square, others flat; the freehand line sets the join with it.
    // Read back 1 for a round cap (freehand: a round join), else 0.
    void setEndCap(int code)
    {
        QPen p = this->pen();
        p.setCapStyle(code == 1 ? Qt::RoundCap : code == 2 ? Qt::SquareCap : Qt::FlatCap);
        if (capSetsJoin())
            p.setJoinStyle(code == 1 ? Qt::RoundJoin : code == 2 ? Qt::BevelJoin : Qt::MiterJoin);
        this->setPen(p);
    }
    int getEndCap() const
    {
        if (capSetsJoin())
            return this->pen().joinStyle() == Qt::RoundJoin ? 1 : 0;
        return this->pen().capStyle() == Qt::RoundCap ? 1 : 0;
    }

    // The screen's compile step calls every shape; a line has nothing to compile.
    void compile(int, int *, int) {}

protected:
    virtual bool capSetsJoin() const { return false; }

    // The line as stroked, then the end mark filled in the line colour with a solid pen.
    void paintLine(QPainter *painter, const QStyleOptionGraphicsItem *option, const QPainterPath &line,
                   const QPainterPath &mark)
    {
        painter->setPen(this->pen());
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(line);
        if (!mark.isEmpty()) {
            QPen solid = this->pen();
            solid.setStyle(Qt::SolidLine);
            solid.setJoinStyle(Qt::MiterJoin);
            painter->setPen(solid);
            painter->setBrush(QBrush(getLineColor(), Qt::SolidPattern));
            painter->drawPath(mark);
        }
        if (option && (option->state & QStyle::State_Selected))
            this->drawHandles(this, painter, option);
    }

    int m_lineType;

public:
    // The stored form shared by the three line items.
    struct Fields {
        QPainterPath path;
        qint32 alpha = 0, width = 0, lineType = 0, arrow = 0, cap = 0, itemId = 0;
        QColor color;
        QPointF pos;
        bool visible = true;
        QString name;
        ItemStreamIO::TagAndIds extra;
    };

    void writeTo(QDataStream &out, bool withItemId = true)
    {
        out << this->path() << qint32(getAlpha()) << qint32(this->pen().width()) << this->pen().color();
        out << ItemStreamIO::scenePosition(this) << this->isVisible() << getName() << qint32(m_lineType);
        out << qint32(this->getArrowType()) << qint32(getEndCap());
        ItemStreamIO::writeTagAndIds(out, this);
        if (withItemId)
            out << qint32(this->m_itemId);
    }

    static Fields readFields(QDataStream &in)
    {
        Fields f;
        readPainterPath(in, f.path);
        in >> f.alpha >> f.width >> f.color >> f.pos >> f.visible >> f.name >> f.lineType >> f.arrow >> f.cap;
        f.extra = ItemStreamIO::readTagAndIds(in);
        return f;
    }

    void apply(const Fields &f)
    {
        QPen p = ItemStreamIO::defaultPen();
        p.setColor(f.color);
        p.setWidth(f.width);
        this->setPath(f.path);
        this->setPen(p);
        setAlpha(f.alpha);
        this->setPos(f.pos);
        this->setVisible(f.visible);
        setName(f.name);
        setLineType(f.lineType);
        applyArrow(f.arrow);
        setEndCap(f.cap);
        ItemStreamIO::applyTagAndIds(this, f.extra);
        this->m_itemId = f.itemId;
    }

protected:
    virtual void applyArrow(int arrow) { this->setArrowType(arrow); }
};

#endif
