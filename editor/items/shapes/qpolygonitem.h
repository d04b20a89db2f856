#ifndef QPOLYGONITEM_H
#define QPOLYGONITEM_H

#include <QColor>
#include <QDataStream>

#include "graphicspolygonitemtesext.h"
#include "itemstreamio.h"
#include "itemtypeid.h"

// The polygon: a closed outline filled by its pattern from the back and front colours, with a
// handle on each vertex.
class QPolygonItem : public GraphicsPolygonItemTesExt
{
public:
    QPolygonItem();
    explicit QPolygonItem(const QPolygonF &polygon);

    int type() const override { return PolygonItemType; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *Clone() override;
    // The copy steps of Clone, on a new object that the caller made as Clone makes its own
    // (the classes built on this one make theirs).
    void copyInto(QPolygonItem *copy);
    void compile(int, int *, int) {}

    void setLineWidth(int width);
    int getLineWidth() const;
    void setLineColor(const QColor &c);
    QColor getLineColor() const { return pen().color(); }
    void setLineType(int lineType);
    int getLineType() const { return m_lineType; }
    void setName(const QString &name);
    QString getName() const;
    // The fill colours and the pen colour take the alpha.
    void setAlpha(int alpha);
    int getAlpha() const { return m_frontColor.alpha(); }

    // The fill is laid into the bounds the polygon has now; whoever changes the vertices lays
    // it again. A pattern above 13 leaves the brush as it was.
    void setPattern(int pattern);
    int getPattern() const { return m_pattern; }
    void setBackColor(const QColor &c);
    void setFrontColor(const QColor &c);
    QColor getBackColor() const { return m_backColor; }
    QColor getFrontColor() const { return m_frontColor; }

    struct Fields {
        QString name;
        QPolygonF polygon;
        qint32 alpha = 0, lineType = 0, lineWidth = 0, pattern = 0, itemId = 0;
        QColor lineColor, backColor, frontColor;
        QPointF pos;
        bool visible = true;
        ItemStreamIO::TagAndIds extra;
    };
    void writeTo(QDataStream &out, bool withItemId = true);
    static Fields readFields(QDataStream &in);
    void apply(const Fields &f);

private:
    int m_lineType;
    QColor m_backColor;
    QColor m_frontColor;
    int m_pattern;
};

QDataStream &operator<<(QDataStream &out, QPolygonItem *item);
QDataStream &operator>>(QDataStream &in, QPolygonItem *item);

#endif
