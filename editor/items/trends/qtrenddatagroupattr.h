#ifndef QTRENDDATAGROUPATTR_H
#define QTRENDDATAGROUPATTR_H

#include <QByteArray>
#include <QColor>
#include <QVector>

#include "channelpara.h"
#include "chartxypara.h"
#include "plcaddr.h"
#include "qvisableitem.h"

// The data group display: on a rising trigger bit the panel reads a group of values from the
// read address and draws them as a curve over a number of sample points. In the editor it is
// the chart figure of named parts ("backRect", the scales, "YMainText%1", one "PenLine%1" preview
// curve per channel) plus the acquisition, pen and axis settings.
class QTrendDataGroupAttr : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    // The record holds this many channel entries.
    static constexpr int kRecordChannels = 8;
    // The panel keeps this many values of a group.
    static constexpr int kPanelValues = 480;

    explicit QTrendDataGroupAttr(QGraphicsItem *parent = nullptr);
    ~QTrendDataGroupAttr() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    // A stream whose channel count is negative or more than its bytes could hold is damaged:
    // the stream is failed and the item keeps what it had.
    void load(QDataStream &stream) override;
    // State 0 takes the preview curves away (and hides the Y texts when the Y maximum comes
    // from an address), any other state adds one fresh set of curves.
    void changePicture(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;

    // The whole 640-byte record; false, with the reasons in *errors, when an address cannot
    // be compiled or the channels do not fit the record.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);
    // The item's name as the compile's messages give it.
    QString compileName();

    int m_nChannelCount = 1;
    int m_nDataType = 2;
    PlcAddr m_TriggerAddr;
    PlcAddr m_ReadAddr;
    PlcAddr m_SampleAddr;
    int m_nSampleCount = 60;
    bool m_bDrawPoint = true;
    bool m_bDrawLine = true;
    QColor m_BackColor = QColor(240, 240, 240);
    QColor m_FrameColor = QColor(0, 0, 255);
    QColor m_BottomColor = QColor(0, 0, 255);
    bool m_bLeftToRight = true;
    int m_nSampleMode = 0;
    QVector<ChannelPara> m_vecChannels;
    ChartXYPara m_chartXY;
    QVector<AddrUse> m_addrUse;

private:
    void removePreviewCurves();
    void addPreviewCurves();
    void showYTexts(bool visible);
};

#endif
