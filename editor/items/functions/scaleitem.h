#ifndef SCALEITEM_H
#define SCALEITEM_H

#include <QString>

#include "qvisableitem.h"

// The settings a scale was drawn from, kept so that its dialog can be opened on it again.
// Colours are "r+g+b" texts.
struct ScaleInfo {
    qint32 nReservedA = 0;
    QString sLineColor;
    QString sTextColor;
    qint16 nDirection = 0; // 1 left, 2 right (vertical scales), 3 top, 4 bottom
    qint16 nTextDirection = 0;
    QString sTextDirection;
    qint16 nMainScale = 0;
    qint16 nSubScale = 0;
    bool bShowText = false;
    QString sMax;
    QString sMin;
    qint16 nPointNum = 0;
    qint16 nFontSize = 0; // index in the list "5" .. "20"
    QString sFontSize;
    qint32 nReservedB = 0;
    qint32 nReservedC = 0;
    qint32 nReservedD = 0;
    qint32 nReservedE = 0;
};

// A ruler of a screen (item kind 31): a main line, main and sub ticks and optionally the
// values, all of them line and text children drawn by its dialog. It has no record of its
// own: the panel gets it painted into the screen's background.
class CalibrationItem : public QVisableItem
{
public:
    explicit CalibrationItem(QGraphicsItem *parent = nullptr);
    ~CalibrationItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString getItemName() override;

    // Keeps the record; the children stay as they were drawn.
    void setScaleInfo(const ScaleInfo &info);

    ScaleInfo m_info;
};

#endif
