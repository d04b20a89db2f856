#include "qarcbasicitem.h"

QArcBasicItem *QArcBasicItem::Clone()
{
    return cloneBasicShape<QArcItem>(this, new QArcBasicItem());
}

void QArcBasicItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    QArcItem::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QArcBasicItem *item)
{
    writeBasicShape(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QArcBasicItem *item)
{
    readBasicShape(in, item);
    return in;
}
