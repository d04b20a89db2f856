#ifndef STATETABLESTREAM_H
#define STATETABLESTREAM_H

#include "exteriorrecords.h"

class QDataStream;

// The stored form of an item's text and picture tables, shared by the items that keep them:
// a row count, then per row its record count and each record's colour, font family, style,
// size and text; a picture count, then each picture's kind, path, flicker, transparency and
// back colour.
void writeStateTexts(QDataStream &out, const StateTextTable &table);
void writeStatePictures(QDataStream &out, const StatePictureTable &table);

// The readers empty the table first. A count the bytes left cannot hold, or a failed read,
// fails the stream and gives false, the table keeping the rows read before it. With lookUp
// each picture path is mapped onto this installation as it is read.
bool readStateTexts(QDataStream &in, StateTextTable &table);
bool readStatePictures(QDataStream &in, StatePictureTable &table, bool lookUp);

#endif
