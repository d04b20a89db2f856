#ifndef SWITCHRECORDS_H
#define SWITCHRECORDS_H

#include <QColor>
#include <QString>
#include <QVector>

#include "plcaddr.h"

// What a touch of a bit switch does to its bit.
struct BitOperation {
    PlcAddr address;
    int nOperateType = 0; // 0 set, 1 reset, 2 momentary, 3 alternate
    bool bOption1 = false; // carried unchanged
    bool bOption2 = false;
    int nOption = 0;
};

// What a touch of a word switch does to its word.
struct WordOperation {
    PlcAddr address; // length 2 for the 32-bit data types
    // 0 set constant, 1 value input, 2 password input, 3 add, 4 subtract, 5 increment with
    // wrap, 6 decrement with wrap
    int nOperateType = 0;
    // 0 16-bit unsigned, 1 32-bit unsigned, 2 16-bit signed, 3 32-bit signed, 4 16-bit BCD,
    // 5 32-bit BCD, 6 32-bit float
    int nDataType = 0;
    double dConstant = 0;
    bool bOption = false; // carried unchanged
    double dMax = 0;
    double dMin = 0;
    int nTotalDigits = 0;
    int nDecimals = 0;
    bool bSecondAddress = false; // carried unchanged, with the address it switches on
    PlcAddr secondAddress;

    static bool is32Bit(int dataType) { return dataType == 1 || dataType == 3 || dataType == 5 || dataType == 6; }
};

// A screen change or a window opened or closed.
struct ScreenOperation {
    int nOperType = 0; // 0 go to the screen, 1 back, 2 open a window, 3 close a window
    int nOption = 0;   // carried unchanged
    QString sScreenName;
    int nScreenIndex = 0; // recomputed from the name by the compile
    bool bLoginIfLevelLow = false;
    bool bChangeLevel = false;
    int nNewLevel = 0; // counted from 1
};

// One of the panel's system functions.
struct FunctionOperation {
    static constexpr int kLanguageSwitch = 13;
    int nFunction = 0;
    int nParam = 0; // the language index of the language switch
    QString sText;  // carried unchanged, compiled as at most 10 bytes
    bool bOption1 = false;
    bool bOption2 = false;
};

// A value stepped through its states.
struct MStateBtnPara {
    int nOperation = 0;
    bool bWriteAsMonitor = false;
    PlcAddr monitorAddr;
    PlcAddr writeAddr;
    int nDataType = 0; // 1 32-bit, anything else 16-bit
    int nStateCount = 3;
    QVector<double> stateValues; // per state
    quint8 bOption = 0;     // copied by the setter only
};

// What chooses the state a switch shows.
struct MonitorSetting {
    int nKind = 0; // 0 none, 1 a bit, 2 a word whose value picks the state
    bool bBitOfWord = false;
    int nBitIndex = 0;
    bool bFollowOperation = false;
    PlcAddr address;
    int nDataType = 0; // 0 16-bit unsigned, 1 32-bit unsigned
    int nStateCount = 2;
    int nOption = 0; // carried unchanged
    QVector<double> customValues;
};

// The text of one state in one language.
struct SwitchStateText {
    QString sFont;
    QString sText;
    int nFontSize = 16;
    QColor textColor = QColor(0, 0, 0);
    int nStyle = 0; // bit 0 bold, bit 1 italic, bit 3 underline; other bits the appearance page's
};

// The picture of one state.
struct SwitchStatePicture {
    int nPicType = 0; // 0 and 2 a picture file, 1 a library vector picture, 3 none
    QString sPath;
    int bFlicker = 0; // the state's text flickers on the panel
    int nAlpha = 0;
    QColor backColor;
};

using SwitchTextTable = QVector<QVector<SwitchStateText>>; // per state, per language
using SwitchPictureTable = QVector<SwitchStatePicture>;      // per state

#endif
