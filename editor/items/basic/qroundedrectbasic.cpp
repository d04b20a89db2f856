/*
 * Gives QRoundedRect with a permission record its copy, compile and stream forms, and registers
 * the class under its type number.
 */
#include "qroundedrectbasic.h"

#include "itemcloner.h"
#include "itemkindregistry.h"

QRoundedRectBasic *QRoundedRectBasic::Clone()
{
    return cloneBasicShape<QRoundedRect>(this, new QRoundedRectBasic());
}

void QRoundedRectBasic::compile(int sceneIndex, int *compileState, int itemIndex)
{
    // The shape's part runs first; the second base's compile has an empty body and leaves
    // compileState alone.
    QRoundedRect::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QRoundedRectBasic *item)
{
    writeBasicShape(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QRoundedRectBasic *item)
{
    readBasicShape(in, item);
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QRoundedRectBasic> kQRoundedRectBasicKind(RoundedRectBasicType, true);
} // namespace

QRoundedRectBasic *ItemCloner::clone(QRoundedRectBasic *item)
{
    return item->Clone();
}
