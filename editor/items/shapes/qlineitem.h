#ifndef QLINEITEM_H
#define QLINEITEM_H

#include <QColor>
#include <QPen>

#include "graphicspathitemext.h"
#include "itemtypeid.h"

class QDataStream;

// The straight-line shape: a path drawn with one pen, optional filled end marks, a handle on
// each point, and snapping to the horizontal or vertical while Shift is held during a drag.
class QLineItem : public GraphicsPathItemExt
{
public:
    QLineItem(const QPainterPath &path, QGraphicsItem *parent = nullptr);
    QLineItem();

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return LineItemType; }
    QRectF moveVertex(int index, const QPointF &scenePoint) override;
    QLineItem *Clone() override;
    // The copy steps of Clone, on a new object that the caller made as Clone makes its own
    // (the classes built on this one make theirs).
    void copyInto(QLineItem *copy);
    // The compile step of the scene calls every shape; a line has nothing to compile.
    virtual void compile(int sceneIndex, int *compileState, int itemIndex);

    void initLine();
    void setLineColor(const QColor &c);
    QColor getLineColor() const { return pen().color(); }
    void setLineWidth(int width);
    int getLineWidth() const;
    void setLineType(int lineType);
    int getLineType() const { return m_lineType; }
    void setAlpha(int alpha);
    int getAlpha() const { return pen().color().alpha(); }
    // Cap codes: 1 round, 2 square, anything else flat. Read back 1 for round, else 0.
    void setLineCap(int code);
    int getLineCap();
    void setName(const QString &name);
    QString name() const;

    bool m_snapToAxis; // raised by the select tool while Shift alone is held during a vertex drag

private:
    int m_lineType;
    int m_capCode;

    friend QDataStream &operator>>(QDataStream &in, QLineItem *item);
};

QDataStream &operator<<(QDataStream &out, QLineItem *item);
QDataStream &operator>>(QDataStream &in, QLineItem *item);

#endif
