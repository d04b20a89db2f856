#ifndef XYTREND_H
#define XYTREND_H

#include <QByteArray>
#include <QColor>
#include <QVector>

#include "channelpara.h"
#include "chartxypara.h"
#include "plcaddr.h"
#include "qvisableitem.h"

// The X-Y curve: while its trigger bit is on the panel samples up to eight channels from
// consecutive words at the read address and draws them between an X and a Y axis; a rising
// clear bit empties it. In the editor its look is the X-Y figure of named parts ("backRect",
// the scales, one "PenLine<n>" preview curve per channel).
class XYtrend : public QVisableItem
{
public:
    explicit XYtrend(QGraphicsItem *parent = nullptr);
    ~XYtrend() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    // A channel count above 8 is damage: the stream is failed and the item keeps what it had. A
    // count of 0 or less reads no pen.
    void load(QDataStream &stream) override;
    // State 0 hides the preview curves, any other state shows them.
    void changePicture(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;

    // The whole record of the item as item `itemIndex` of screen `sceneIndex`, and its entry of
    // the curve table; false, with the reasons in *errors, when an address cannot be compiled.
    bool buildRecord(QByteArray &record, QByteArray &curveEntry, const ItemCompileContext &context, int sceneIndex,
                     int itemIndex, QStringList *errors);

    bool m_bReserved = false;
    int m_nChannelNum = 1;
    int m_nDataType = 0;
    PlcAddr m_triggerAddr;
    PlcAddr m_readAddr;
    PlcAddr m_clearAddr;
    int m_nPeriod = 1;
    int m_nPointNum = 60;
    bool m_bDrawPoint = true;
    bool m_bDrawLine = true;
    QColor m_backColor = QColor(240, 240, 240);
    QColor m_frameColor = QColor(192, 192, 192);
    QColor m_bottomColor = QColor(255, 255, 0);
    QVector<ChannelPara> m_channels;
    ChartXYPara m_chartXY;
    QVector<AddrUse> m_curveAddrRefs;
};

#endif
