/*
 * Joins QRoundedRect and the permission record in one class with its own type number.
 */
#ifndef QROUNDEDRECTBASIC_H
#define QROUNDEDRECTBASIC_H

#include "qbasicgraphicsitem.h"
#include "qroundedrect.h"

// The QRoundedRect that the drawing tools place, with its permission record.
class QRoundedRectBasic : public QRoundedRect, public QBasicGraphicsItem
{
public:
    QRoundedRectBasic() = default;

    int type() const override { return RoundedRectBasicType; }
    QRoundedRectBasic *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
};

// DrawnShapeIO reaches these overloads because its lambda casts to the concrete class before
// streaming.
QDataStream &operator<<(QDataStream &out, QRoundedRectBasic *item);
QDataStream &operator>>(QDataStream &in, QRoundedRectBasic *item);

#endif
