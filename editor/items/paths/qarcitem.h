#ifndef QARCITEM_H
#define QARCITEM_H

#include "qroundedrect.h"

// The arc: a pie sector of the ellipse in its rectangle, from the start angle over the span
// (degrees, counter-clockwise from 3 o'clock). Besides the eight resize handles it has two
// handles halfway along its radii that turn the start and the end of the arc.
class QArcItem : public FilledPathItem
{
public:
    QArcItem();

    int type() const override { return ArcItemType; }
    QRectF boundingRect() const override { return rect; }
    QGraphicsItem *Clone() override;
    // The copy steps of Clone, on a new object that the caller made as Clone makes its own
    // (the classes built on this one make theirs).
    void copyInto(QArcItem *copy);

    int handleCount() const override { return 10; }
    QPointF handlePoint(int n, const QRectF &r) const override;
    QCursor handleCursor(int n) const override;
    // Handles 1..8 resize as the base does; 9 and 10 turn the start or the end toward the
    // scene point and give an all-zero rectangle.
    QRectF dragHandle(int n, const QPointF &p, const QRectF &r, bool keepSquare) const override;
    // The direction of (dx, dy) in degrees, 0 up to 360, dy upward.
    static double vectorAngle(double dx, double dy);

    double getStartAngle() const { return startAngle; }
    double getSpanAngle() const { return spanAngle; }
    double getWidth() const { return rect.width(); }
    double getHeight() const { return rect.height(); }
    void setStartAngle(double a);
    void setSpanAngle(double a);
    void setRect(const QRectF &r);
    void setWidth(double w);
    void setHeight(double h);
    void setPartFlag(int flag) { partFlag = flag; }
    int getPartFlag() const { return partFlag; }
    void rebuildPath();

    struct Fields {
        QPainterPath outline;
        QRectF rect;
        double startAngle = 0, spanAngle = 0;
        QColor penColor, backColor, frontColor;
        qint32 penWidth = 0, pattern = 0, lineType = 0, alpha = 0, itemId = 0;
        QPointF pos;
        QString name;
        bool visible = true;
        ItemStreamIO::TagAndIds extra;
    };
    void writeTo(QDataStream &out, bool withItemId = true);
    static Fields readFields(QDataStream &in);
    void apply(const Fields &f);

    // A project change that the editor must save; the main window installs it.
    static void setModifiedHook(void (*hook)());

    QPainterPath m_path; // the outline built last; the radius handles are measured on it
    double startAngle;
    double spanAngle;
    QRectF rect;
    int partFlag;

protected:
    QRectF gradientRect() const override { return rect; }

private:
    QRectF turn(int n, const QPointF &p);
};

QDataStream &operator<<(QDataStream &out, QArcItem *item);
QDataStream &operator>>(QDataStream &in, QArcItem *item);

#endif
