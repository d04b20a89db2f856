#ifndef CHARTPARASTREAM_H
#define CHARTPARASTREAM_H

// The stored forms of the channel and axis records. The records have no stream operator of
// their own: each item keeps a different subset of the axis record, and each subset has one
// writer and one reader here, shared by every item that stores it. A reader fills the record
// it is handed field by field; the caller reads into a copy and keeps it only when the stream
// is still good afterwards.
#include <QDataStream>

#include "channelpara.h"
#include "chartxypara.h"
#include "hischannelpara.h"

// Colour, line type, upper and lower value.
void writeChannelPara(QDataStream &out, const ChannelPara &channel);
void readChannelPara(QDataStream &in, ChannelPara &channel);

// The smallest number of bytes one stored channel pen takes: a colour (its kind byte and five
// 16-bit parts), the line type and the two values.
constexpr int kChannelParaStoredBytes = 1 + 5 * 2 + 4 + 8 + 8;

// Colour, line type, upper and lower value, then the name of the data-log channel.
void writeHisChannelPara(QDataStream &out, const HisChannelPara &channel);
void readHisChannelPara(QDataStream &in, HisChannelPara &channel);

// The trend graph's and the X-Y curve's axes: the X part up to its digits and the Y part
// without the data group's limit fields.
void writeCurveAxes(QDataStream &out, const ChartXYPara &axes);
void readCurveAxes(QDataStream &in, ChartXYPara &axes);

// The data group's axes: as the curves', with the Y limit source and its address between
// the Y font size and the Y range.
void writeDataGroupAxes(QDataStream &out, const ChartXYPara &axes);
void readDataGroupAxes(QDataStream &in, ChartXYPara &axes);

// The history trend's axes: as the curves', with the five time fields after the X digits.
void writeHisTrendAxes(QDataStream &out, const ChartXYPara &axes);
void readHisTrendAxes(QDataStream &in, ChartXYPara &axes);

#endif
