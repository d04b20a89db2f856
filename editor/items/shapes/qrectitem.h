#ifndef QRECTITEM_H
#define QRECTITEM_H

#include <QColor>
#include <QPen>
#include <QStringList>

#include "fillpattern.h"
#include "graphicsrectitemtesext.h"
#include "itemtypeid.h"

class QDataStream;

// The rectangle shape: filled by its pattern from the back and front colours, framed by its pen.
class QRectItem : public GraphicsRectItemTesExt
{
public:
    QRectItem();
    QRectItem(const QRectF &rect, QGraphicsItem *parent);

    int type() const override { return RectItemType; }
    // The rectangle and half the pen's width on every side, also while a frame of a chosen
    // width is drawn with no line.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectItem *Clone() override;
    // The copy steps of Clone, on a new object that the caller made as Clone makes its own
    // (the classes built on this one make theirs).
    void copyInto(QRectItem *copy);
    void compile(int sceneIndex, int *compileState, int itemIndex);

    qreal getLeft() const { return rect().x(); }
    qreal getTop() const { return rect().y(); }
    qreal getWidth() const { return rect().width(); }
    qreal getHeight() const { return rect().height(); }
    // Move one edge and keep the opposite one; the fill is not laid again.
    void setLeft(qreal left);
    void setTop(qreal top);
    void setWidth(qreal width);
    void setHeight(qreal height);
    // Keeps the outer edge of a thick frame on r: the rectangle shrinks by half the pen width.
    void setRectKeepPen(const QRectF &r);

    void setBackColor(const QColor &c);
    void setFrontColor(const QColor &c);
    QColor getBackColor() const { return m_backColor; }
    QColor getFrontColor() const { return m_frontColor; }
    void setPattern(int pattern);
    int getPattern() const { return m_pattern; }
    void setLineType(int lineType);
    int getLineType() const { return m_lineType; }
    void setLineColor(const QColor &c);
    QColor getLineColor() const { return pen().color(); }
    void setLineWidth(int width);
    int getLineWidth() const;
    void setJoinStyle(JoinStyleCode code);
    JoinStyleCode getJoinStyle() const;
    void setAlpha(int alpha);
    int getAlpha() const { return m_frontColor.alpha(); }
    void setName(const QString &name);
    QString getName() const;
    void setIdList(const QStringList &ids);
    QStringList getIdList() const;
    // A rotation transform about the rectangle's centre, replacing any earlier transform.
    void setRotation(qreal degrees);
    qreal getRotation() const { return rotation(); }

private:
    void init();

    QColor m_backColor;
    QColor m_frontColor;
    int m_pattern;
    int m_lineType;

    friend QDataStream &operator>>(QDataStream &in, QRectItem *item);
};

QDataStream &operator<<(QDataStream &out, QRectItem *item);
QDataStream &operator>>(QDataStream &in, QRectItem *item);

#endif
