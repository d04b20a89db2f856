// A display item as the editor places it: a frame rectangle and the text child "mText".
#ifndef DATADISPLAYFIXTURE_H
#define DATADISPLAYFIXTURE_H

#include "datadisplayitem.h"
#include "itemdatakey.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "switchfake.h"

// Builds the display items and parameter records that the display and online tests start from.
// makeDisplay groups a named frame and text child into one item, and makeFilledNumeric takes such
// an item and replaces its numeric record. The fullNumeric and fullAscii records stand apart from
// any item until a test hands them to one. Items come back as raw pointers, so the caller holds
// them in a smart pointer or gives them to a scene.
inline DataDisplayItem *makeDisplay(int displayType, const QRectF &rect = QRectF(0, 0, 80, 30))
{
    auto *item = new DataDisplayItem;
    auto *frame = new QRectItem(rect, nullptr);
    frame->setData(ItemNameKey, QStringLiteral("mFramRect"));
    auto *text = new QSimpleTextItem(rect, QStringLiteral("1234"));
    text->setData(ItemNameKey, QStringLiteral("mText"));
    item->addToGroup(frame);
    item->addToGroup(text);
    item->getTextItem();
    // The type is taken unchecked, so a test can pass 5 for an unknown kind; the three records
    // below keep 0, 1 and 2 whichever is selected.
    item->nDisplayType = displayType;
    item->m_numeric.nDisplayType = 0;
    item->m_ascii.nDisplayType = 1;
    item->m_dateTime.nDisplayType = 2;
    // 3 stands for no picture.
    item->nPicType = 3;
    item->setAlignment(5);
    return item;
}

// A numeric display of one fill colour without a frame line, showing a word in four decimal
// digits: its pixels show where it stands.
inline DataDisplayItem *makeFilledNumeric(const QSizeF &size, const QColor &fill, const QString &word, int number)
{
    DataDisplayItem *display = makeDisplay(0, QRectF(QPointF(0, 0), size));
    for (QGraphicsItem *child : display->childItems())
        if (auto *frame = dynamic_cast<QRectItem *>(child)) {
            frame->setBrush(fill);
            frame->setPen(Qt::NoPen);
        }
    // Starting from the item's own record keeps its gain "1", offset "0" and transparency 255; a
    // fresh ValueDisplayPara has empty scaling texts.
    ValueDisplayPara n = display->m_numeric;
    // Text and address must name the same word: "LW" and 0 give "LW0" in both.
    n.sMonitorAddr = word + QString::number(number);
    n.monitorAddr = internalAddr(word, number);
    n.nTotalDigits = 4;
    n.sValueColor = QStringLiteral("0+0+0");
    n.sMaxLimit = QStringLiteral("9999");
    n.sMinLimit = QStringLiteral("0");
    display->setNumericPara(n);
    return display;
}

// A numeric record with every field away from its default.
inline ValueDisplayPara fullNumeric()
{
    ValueDisplayPara n;
    n.sMonitorAddr = QStringLiteral("LW10");
    n.monitorAddr = internalAddr("LW", 10);
    n.bAllowInput = true;
    n.bShowMonitorAddr = true;
    n.bShowInputFlag = true;
    n.bCustomShow = true;
    n.sCustomText = QStringLiteral("custom");
    n.bScale = true;
    n.sGain = QStringLiteral("2.5");
    n.sOffset = QStringLiteral("-3");
    n.nDataType = 8;
    n.nFontIndex = 2;
    n.sFontName = QStringLiteral("Sans");
    // Index 3 renders as 40 pixels in the large font list.
    n.nFontSizeIndex = 3;
    n.nTotalDigits = 7;
    n.nDecimals = 2;
    n.nReserved1 = 1;
    n.sValueColor = QStringLiteral("255+0+0");
    // Colours are decimal red+green+blue; this one and the high and low colours differ so that
    // each render state can be told apart.
    n.sValueBackColor = QStringLiteral("0+0+255");
    n.sHighColor = QStringLiteral("1+2+3");
    n.sLowColor = QStringLiteral("4+5+6");
    n.sReserved = QStringLiteral("r");
    n.bRangeShow = true;
    n.nRangeSource = 1;
    n.sHighLimit = QStringLiteral("LW20");
    n.sLowLimit = QStringLiteral("LW22");
    n.highLimitAddr = internalAddr("LW", 20);
    n.lowLimitAddr = internalAddr("LW", 22);
    n.bUseMacro = true;
    n.sMacroName = QStringLiteral("calc");
    n.sMacroEntry = QStringLiteral("MACRO_MAIN");
    n.nReserved2 = 5;
    n.nTransparency = 128;
    // With 1 the limit addresses join the item's address list; with 0 they drop out.
    n.nLimitSource = 1;
    n.maxLimitAddr = internalAddr("LW", 30);
    n.minLimitAddr = internalAddr("LW", 32);
    n.sMaxLimit = QStringLiteral("LW30");
    n.sMinLimit = QStringLiteral("LW32");
    n.bInputIsMonitor = false;
    n.inputAddr = internalAddr("LW", 40);
    n.nLeadingStyle = 1;
    n.bPassword = true;
    n.b3D = true;
    n.bAutoWrap = true;
    return n;
}

inline AsciiDisplayPara fullAscii()
{
    AsciiDisplayPara a;
    a.sMonitorAddr = QStringLiteral("LW50");
    a.monitorAddr = internalAddr("LW", 50);
    a.nDataType = 1;
    a.bAllowInput = true;
    a.bShowMonitorAddr = true;
    a.bShowInputFlag = true;
    a.nFontIndex = 1;
    a.sFontName = QStringLiteral("Serif");
    a.nFontSizeIndex = 2;
    a.nCharCount = 5;
    a.nReserved1 = 1;
    a.nGB2312 = 1;
    a.sTextColor = QStringLiteral("0+255+0");
    a.sBackColor = QStringLiteral("10+20+30");
    a.sAuxAddr = QStringLiteral("LW60");
    a.auxAddr = internalAddr("LW", 60);
    a.bUseMacro = true;
    a.sMacroName = QStringLiteral("text");
    a.sMacroEntry = QStringLiteral("MACRO_MAIN");
    a.nReserved2 = 3;
    // Differs from 255, which projects before version 112 read back.
    a.nTransparency = 99;
    a.bInputIsMonitor = false;
    a.inputAddr = internalAddr("LW", 70);
    a.bSwapBytes = true;
    a.b3D = true;
    // Stored from version 114 on; earlier streams bring it back false.
    a.bAutoWrap = true;
    return a;
}

#endif
