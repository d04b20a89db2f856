#ifndef QELIPSEITEM_H
#define QELIPSEITEM_H

#include <QColor>
#include <QPen>
#include <QStringList>

#include "graphicsellipseitemtesext.h"
#include "itemtypeid.h"

class QDataStream;

// The ellipse shape: a circle, an ellipse or, when its span is not a whole turn, a pie slice;
// filled like the rectangle, plus the ring pattern 27.
class QElipseItem : public GraphicsEllipseItemTesExt
{
public:
    QElipseItem();
    explicit QElipseItem(const QRectF &rect);

    int type() const override { return ElipseItemType; }
    // The rectangle itself, with no margin for the pen, also for a pie.
    QRectF boundingRect() const override { return rect(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QElipseItem *Clone() override;
    // The rectangle a copy is made with: in the scene for a whole turn, else the item's own.
    QRectF copyRect() const;
    // The copy steps of Clone after the copy is made with copyRect, on a new object that the
    // caller made (the classes built on this one make theirs).
    void copyInto(QElipseItem *copy);
    void compile(int sceneIndex, int *compileState, int itemIndex);

    qreal getLeft() const { return rect().x(); }
    qreal getTop() const { return rect().y(); }
    qreal getWidth() const { return rect().width(); }
    qreal getHeight() const { return rect().height(); }
    void setLeft(qreal left);
    void setTop(qreal top);
    void setWidth(qreal width);
    void setHeight(qreal height);
    void setRect(const QRectF &r);

    void setBackColor(const QColor &c);
    void setFrontColor(const QColor &c);
    QColor getBackColor() const { return m_backColor; }
    QColor getFrontColor() const { return m_frontColor; }
    void setPattern(int pattern);
    int getPattern() const { return m_pattern; }
    void setPatternEx(float ringRatio, int pattern);
    float getRingRatio() const { return m_ringRatio; }
    void setLineType(int lineType);
    int getLineType() const { return m_lineType; }
    void setLineColor(const QColor &c);
    QColor getLineColor() const { return pen().color(); }
    void setLineWidth(int width);
    int getLineWidth() const;
    void setAlpha(int alpha);
    int getAlpha() const { return m_frontColor.alpha(); }
    // Whole degrees; Qt keeps sixteenths.
    void setStartAngle(int degrees);
    void setSpanAngle(int degrees);
    int getStartAngle() const { return startAngle() / 16; }
    int getSpanAngle() const { return spanAngle() / 16; }
    void setName(const QString &name);
    QString getName() const;
    void setIdList(const QStringList &ids);
    QStringList getIdList() const;
    void setAuxInt(int value);
    int getAuxInt() const;
    // A rotation about the rectangle's centre, kept in the item's rotation property so that
    // what is read is written back unchanged.
    void setRotation(qreal degrees);
    qreal getRotation() const { return rotation(); }

private:
    void initDefaults();

    QColor m_backColor;
    QColor m_frontColor;
    int m_pattern;
    int m_lineType;
    float m_ringRatio;

    friend QDataStream &operator>>(QDataStream &in, QElipseItem *item);
};

QDataStream &operator<<(QDataStream &out, QElipseItem *item);
QDataStream &operator>>(QDataStream &in, QElipseItem *item);

#endif
