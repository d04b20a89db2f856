#ifndef QROUNDEDRECT_H
#define QROUNDEDRECT_H

#include <QColor>
#include <QDataStream>
#include <QGraphicsPathItem>

#include "itemstreamio.h"
#include "itemtypeid.h"
#include "tvndrawitembase.h"

// The colours, fill pattern, line type and pen of the rounded rectangle and the arc: the fill
// is laid into a rectangle that each shape names, and every colour or alpha change lays it again.
class FilledPathItem : public QGraphicsPathItem, public TvnDrawItemBase
{
public:
    FilledPathItem();

    void setLineColor(const QColor &c);
    QColor getLineColor() const { return pen().color(); }
    void setLineWidth(int width);
    int getLineWidth() const;
    void setLineType(int lineType);
    int getLineType() const { return lineType; }
    void setPattern(int p);
    int getPattern() const { return pattern; }
    void setFrontColor(const QColor &c);
    void setBackColor(const QColor &c);
    QColor getFrontColor() const { return frontColor; }
    QColor getBackColor() const { return backColor; }
    void setAlpha(int a);
    int getAlpha() const { return frontColor.alpha(); }
    void setName(const QString &name);
    QString getName() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void compile(int, int *, int) {}

    QColor backColor;
    QColor frontColor;
    int pattern;
    int lineType;

protected:
    virtual QRectF gradientRect() const = 0;
};

// The rectangle with rounded corners. Its outline is rebuilt at the origin from the stored size
// and radii, or into a given outer rectangle so that a thick pen ends exactly on it.
class QRoundedRect : public FilledPathItem
{
public:
    QRoundedRect();

    int type() const override { return RoundedRectType; }
    QRectF boundingRect() const override;
    QGraphicsItem *Clone() override;
    // The copy steps of Clone, on a new object that the caller made as Clone makes its own
    // (the classes built on this one make theirs).
    void copyInto(QRoundedRect *copy);

    double getWidth() const { return width; }
    double getHeight() const { return height; }
    double getXRadius() const { return xRadius; }
    double getYRadius() const { return yRadius; }
    void setWidth(double w);
    void setHeight(double h);
    void setXRadius(double r);
    void setYRadius(double r);
    void setRectKeepPen(const QRectF &r);

    struct Fields {
        QPainterPath outline;
        double width = 0, height = 0, xRadius = 0, yRadius = 0;
        QColor penColor, backColor, frontColor;
        qint32 penWidth = 0, pattern = 0, lineType = 0, itemId = 0;
        QPointF pos;
        QString name;
        bool visible = true;
        ItemStreamIO::TagAndIds extra;
    };
    void writeTo(QDataStream &out, bool withItemId = true);
    static Fields readFields(QDataStream &in);
    void apply(const Fields &f);

    QPainterPath m_path; // the outline built last
    double xRadius;
    double yRadius;
    double width;
    double height;
    double left;
    double top;

protected:
    QRectF gradientRect() const override { return QRectF(left, top, width, height); }

private:
    void rebuild(const QRectF &r);
};

QDataStream &operator<<(QDataStream &out, QRoundedRect *item);
QDataStream &operator>>(QDataStream &in, QRoundedRect *item);

#endif
