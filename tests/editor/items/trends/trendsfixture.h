// Data group displays as the tests need them: a plain rectangle of a known scene rectangle
// standing in for the figure, or the figure the dialog builds.
#ifndef TRENDSFIXTURE_H
#define TRENDSFIXTURE_H

#include <QGraphicsScene>

#include "itemdatakey.h"
#include "itemfigurebuilder.h"
#include "qrectitem.h"
#include "qtrenddatagroupattr.h"
#include "switchfake.h"

// One channel with the pen defaults; the item covers exactly `rect` in the scene.
inline QTrendDataGroupAttr *makeDataGroup(const QRectF &rect = QRectF(0, 0, 400, 250))
{
    auto *item = new QTrendDataGroupAttr;
    auto *frame = new QRectItem(QRectF(0, 0, rect.width(), rect.height()), nullptr);
    frame->setPos(rect.topLeft());
    frame->setLineType(0);
    frame->setName(QStringLiteral("backRect"));
    item->addToGroup(frame);
    item->m_vecChannels = {ChannelPara()};
    item->m_nChannelCount = 1;
    return item;
}

// The item with the chart figure the dialog gives it, its preview curves from a fixed seed.
inline QTrendDataGroupAttr *makeFiguredDataGroup(int channels = 1)
{
    auto *item = new QTrendDataGroupAttr;
    item->m_vecChannels = QVector<ChannelPara>(channels);
    item->m_nChannelCount = channels;
    ItemFigureBuilder builder;
    builder.setRandomSeed(7);
    builder.buildDataGroupFigure(item);
    return item;
}

inline QStringList childNames(QGraphicsItem *item)
{
    QStringList names;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        names << child->data(ItemNameKey).toString();
    return names;
}

#endif
