#ifndef METERFIGURE_H
#define METERFIGURE_H

#include <QString>

class ChartItem;
class QItemGroup;

// The settings the meter figure is built from.
struct MeterPara {
    bool bShowScaleValue = false; // build the ticks and labels
    int nShape = 0;               // not read: the shape acts through the four angles
    int nPointerType = 0;         // 0 thin line, 1 wide line, 2 diamond, 3 triangle
    int nDirection = 0;           // 0 values grow clockwise, 1 anticlockwise
    int nMainScale = 0;           // main divisions
    int nSubScale = 0;            // sub divisions per main division; 0 none
    int nCircleStart = 0;         // the dial, in degrees counter-clockwise from 3 o'clock
    int nCircleSpan = 0;
    int nScaleStart = 0;          // the scale, in degrees clockwise from 9 o'clock
    int nScaleSpan = 0;
    double dMax = 0;
    double dMin = 0;
    QString sPointerColor;
    QString sBackColor;
    QString sScaleColor;
    QString sName;
};

// The meter: the dial "mMeterCircle" and a group holding the hub "mPointerBase", the
// "Pointer", the main ticks "MainLineScal<i>", a group of upright value labels and the sub
// ticks "SubLineScal<j>", all in the dial's 60 x 60 frame about the centre (30, 30).
namespace MeterFigure {

// The settings of a new meter: a full dial pointing up, four divisions of two, 0..100 clockwise,
// a wide red pointer on a cyan dial with red scale.
MeterPara newMeterPara();

// A new chart holding the whole figure; the caller owns it. A transparent meter's dial is not
// filled.
ChartItem *buildMeter(const MeterPara &para, int fontSize, bool transparentBack);
// The pointer at rest on the scale's lower value end; nothing for an unknown pointer type.
void buildPointer(QItemGroup *group, const MeterPara &para);
// Ticks and labels; nothing when `show` is false or the scale has no main division.
void buildScale(QItemGroup *group, const MeterPara &para, int fontSize, bool show);

} // namespace MeterFigure

#endif
