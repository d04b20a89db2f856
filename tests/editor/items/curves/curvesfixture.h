// Trend graphs and X-Y curves as the tests need them, and a main window whose curve table is
// the compile's own.
#ifndef CURVESFIXTURE_H
#define CURVESFIXTURE_H

#include <QGraphicsScene>

#include "compilethrd.h"
#include "itemdatakey.h"
#include "itemfigurebuilder.h"
#include "qfoldlineitem.h"
#include "qrectitem.h"
#include "switchfake.h"
#include "trends/trendsfixture.h" // childNames
#include "trendchartattr.h"
#include "xytrend.h"

class CurveFake : public SwitchFake
{
public:
    bool appendCurveEntry(const QByteArray &entry) override { return tables.appendCurveEntry(entry); }
    CompileTables tables;
};

// The item covers exactly `rect` in the scene: a plain frame "backRect" stands in for the figure.
template <typename Item>
Item *framedCurveItem(const QRectF &rect)
{
    auto *item = new Item;
    auto *frame = new QRectItem(QRectF(0, 0, rect.width(), rect.height()), nullptr);
    frame->setPos(rect.topLeft());
    frame->setLineType(0);
    frame->setName(QStringLiteral("backRect"));
    item->addToGroup(frame);
    return item;
}

inline QTrendAttr *makeTrend(const QRectF &rect = QRectF(0, 0, 400, 250), int channels = 1)
{
    QTrendAttr *item = framedCurveItem<QTrendAttr>(rect);
    item->nChannelCount = channels;
    item->m_channels = QVector<ChannelPara>(channels);
    return item;
}

inline XYtrend *makeXY(const QRectF &rect = QRectF(0, 0, 400, 250), int channels = 1)
{
    XYtrend *item = framedCurveItem<XYtrend>(rect);
    item->m_nChannelNum = channels;
    item->m_channels = QVector<ChannelPara>(channels);
    return item;
}

// The figures the dialogs give, their preview curves from a fixed seed.
inline QTrendAttr *makeFiguredTrend(int channels)
{
    auto *item = new QTrendAttr;
    item->nChannelCount = channels;
    item->m_channels = QVector<ChannelPara>(channels);
    ItemFigureBuilder builder;
    builder.setRandomSeed(11);
    builder.buildTrendFigure(item);
    return item;
}

inline XYtrend *makeFiguredXY(int channels)
{
    auto *item = new XYtrend;
    item->m_nChannelNum = channels;
    item->m_channels = QVector<ChannelPara>(channels);
    ItemFigureBuilder builder;
    builder.setRandomSeed(11);
    builder.buildXYTrendFigure(item);
    return item;
}

inline QStringList visibleChildNames(QGraphicsItem *item)
{
    QStringList names;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        if (child->isVisible())
            names << child->data(ItemNameKey).toString();
    return names;
}

// A named fold line as the preview curves are.
inline void addNamedCurve(QItemGroup *item, const QString &name)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 10);
    auto *curve = new QFoldLineItem(path, nullptr);
    curve->setName(name);
    item->addToGroup(curve);
}

#endif
