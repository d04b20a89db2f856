#ifndef EXTERIORRECORDS_H
#define EXTERIORRECORDS_H

#include <QColor>
#include <QString>
#include <QVector>

// The text of one state of an item in one project language.
struct StateTextRecord
{
    QString fontFamily;
    QString text;     // may hold line breaks
    int fontSize = 16; // 1 .. 128
    QColor textColor = QColor(0, 0, 0, 255);
    // bit 0 bold, bit 1 italic, bit 3 underline, bits 4 .. 11 the alignment index (0 centre,
    // 1 left, 2 right)
    int style = 0;
};

// The picture of one state of an item.
struct StatePictureRecord
{
    // 0 raster picture from a file; 1 vector picture; 2 shown like 0; 3 no picture, the
    // background colour only
    int pictureKind = 1;
    QString picturePath = QStringLiteral(":/btn/images/switch_ON.tvg"); // kept for kind 3
    int flicker = 0;                                                   // non-zero: the text flickers
    int transparency = 255;                                            // alpha of the background colour
    QColor backColor = QColor(160, 160, 160);
};

using StateTextTable = QVector<QVector<StateTextRecord>>; // per state, per language
using StatePictureTable = QVector<StatePictureRecord>;    // per state

// The exterior fields that an item using the appearance page keeps: what its dialog hands the
// page when it opens on the item, and what it writes back on OK.
struct ItemExterior
{
    bool b3D = false;
    StateTextTable text;
    StatePictureTable picture;
    int currentState = 0;
    int currentLanguage = 0;
    int languageCount = 0;
};

#endif
