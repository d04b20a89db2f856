#ifndef STREAMFIELDCOPY_H
#define STREAMFIELDCOPY_H

#include <initializer_list>

class QDataStream;

// The data-stream types of the stored shape fields.
enum class StreamField { Int32, Bool, Double, Float, String, StringList, Color, PointF, Path };

// Reads the fields from `in` and writes them unchanged to `out`, which has the same format.
// The Basic shapes whose shape class reads and applies its stream in one step use it to find
// where the permission record stands: the shape's fields are collected, the record read, and
// the shape's own reader then runs on the collected fields and the item id.
void copyStreamFields(QDataStream &in, QDataStream &out, std::initializer_list<StreamField> fields);

#endif
