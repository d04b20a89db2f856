#ifndef TRENDCHARTATTR_H
#define TRENDCHARTATTR_H

#include <QByteArray>
#include <QColor>
#include <QVector>

#include "channelpara.h"
#include "chartxypara.h"
#include "plcaddr.h"
#include "qvisableitem.h"

// The trend graph: while its trigger bit is on the panel samples up to eight values from
// consecutive words at the read address every period and draws them as curves over time; a
// rising clear bit discards the samples. In the editor its look is the trend figure of named
// parts ("backRect", the scales and texts) with one random "PenLine<n>" preview curve per
// channel from the dialog's OK until the project is reopened.
class QTrendAttr : public QVisableItem
{
public:
    explicit QTrendAttr(QGraphicsItem *parent = nullptr);
    ~QTrendAttr() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    // A channel count outside 0..8 is damage: the stream is failed and the item keeps what it had.
    void load(QDataStream &stream) override;
    // State 0 takes the preview curves out and frees them; any other state adds a fresh set.
    // A loaded item has none.
    void changePicture(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;

    // The whole record of the item as item `itemIndex` of screen `sceneIndex`, and its entry of
    // the curve table; false, with the reasons in *errors, when an address cannot be compiled.
    bool buildRecord(QByteArray &record, QByteArray &curveEntry, const ItemCompileContext &context, int sceneIndex,
                     int itemIndex, QStringList *errors);
    // Adds one preview curve per channel with the random generator seeded by `seed`.
    void addPreviewCurves(unsigned seed);

    int nChannelCount = 1;
    int nDataType = 0;
    PlcAddr addrTrigger;
    PlcAddr addrRead;
    PlcAddr addrClear;
    int nTime = 1;
    int nLength = 60;
    bool bIfPoint = true;
    bool bIfLine = true;
    QColor backGroundColor = QColor(240, 240, 240);
    QColor frameColor = QColor(192, 192, 192);
    QColor bottomColor = QColor(255, 255, 0);
    bool bLeftToRight = true;
    QVector<ChannelPara> m_channels = QVector<ChannelPara>(1);
    ChartXYPara m_xyPara;
    QVector<AddrUse> m_addrUses;
};

#endif
