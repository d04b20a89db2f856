#ifndef STATICTEXTRECORDS_H
#define STATICTEXTRECORDS_H

#include <QString>
#include <QVector>

// The text and look of a static text in one project language. Colours are colour names
// ("#rrggbb"); the alignment is the text part's code: 4 left, 5 centre, 6 right.
struct StaticTextLanRecord {
    QString sText;
    qint32 nTextSize = 0;
    qint32 nTextSizeIndex = 0;
    QString sFontName;
    qint32 nFontIndex = 0;
    qint32 nAlignment = 0;
    QString sFontColor;
    bool bFitSize = false;
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    QString sSpare;
    qint32 nPattern = 0;
    qint32 nAlpha = 0;
    qint32 nWordInterval = 0;
    QString sBackColor;
    QString sFrontColor;
};

// Every stored setting of a static text. The single fields mirror the language the property
// page edited last (and are all that files before version 112 hold); vLanguages holds one
// record per project language. Colours of the single fields are "r+g+b" texts.
struct StaticTextPara {
    QString sText;
    qint16 nFontIndex = 0;
    QString sFontName;
    qint16 nTextSizeIndex = 0;
    qint16 nTextSize = 0;
    bool bCopyFirstLan = false;
    qint16 nSpare1 = 0;
    qint16 nStyle = 0; // bit 0 bold, bit 1 italic, bit 3 underline
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    qint16 nWordInterval = 0;
    qint16 nAlignIndex = 0; // 0 centre, 1 left, 2 right
    QString sFontColor;
    qint16 nPattern = 0;
    qint32 nAlpha = 0;
    QString sBackColor;
    QString sFrontColor;
    qint16 nSpare2 = 0;
    qint16 nSpare3 = 0;
    qint16 nSpare4 = 0;
    qint16 nSpare5 = 0;
    qint32 nSpare6 = 0;
    qint32 nSpare7 = 0;
    bool bFitSize = false;
    QVector<StaticTextLanRecord> vLanguages;
    qint32 nCurLan = 0;
    qint32 nLanCount = 1;
};

#endif
