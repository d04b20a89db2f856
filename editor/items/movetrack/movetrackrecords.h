#ifndef MOVETRACKRECORDS_H
#define MOVETRACKRECORDS_H

#include <QString>

#include "pictureblock.h"
#include "plcaddr.h"

// A movement track: how far and which way the picture travels, where the range comes from,
// the word it follows and the picture that travels.
struct MoveTrackPara {
    qint32 nMoveDistance = 0; // pixels, 0 to 900
    qint16 nDirection = 0;    // 0 up, 1 down, 2 left, 3 right
    qint16 nRangeType = 0;    // 0 the constants, 1 the words at minAddr and maxAddr
    QString sWriteAddr;
    QString sMinValue; // the constant, or the minimum address's text in address mode
    QString sMaxValue;
    PlcAddr writeAddr;
    PlcAddr maxAddr;
    PlcAddr minAddr;
    PictureBlock picture;
};

#endif
