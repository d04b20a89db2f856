#ifndef DROPDOWNLISTRECORDS_H
#define DROPDOWNLISTRECORDS_H

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include "plcaddr.h"

// One row of a drop-down list: the word value that stands for it and its text per language
// (only the first is stored and compiled).
struct DropDownListEntry {
    int nIndex = 0;
    QString sValue;
    QStringList texts;
};

// The list's text style.
struct DropDownListStyle {
    qint16 nAlign = 2; // 0 left, 1 right, 2 centre
    qint16 nFontSize = 16;
    QColor color;      // stored, not compiled
};

// Everything a drop-down list is configured with.
struct DropDownListPara {
    // The panel's record has room for this many rows; the dialog offers two to fifteen.
    static constexpr int kMaxEntries = 16;
    static constexpr int kMinCount = 2;
    static constexpr int kMaxCount = 15;

    int nItemCount = 0;
    bool bUseMacro = false;
    QString sMacroName;
    QVector<DropDownListEntry> entries;
    QVector<DropDownListStyle> styles;
    QColor backColor;
    QColor textColor;
    qint16 nDirection = 0; // 0 opens downwards, 1 upwards
    int nReserved = 0;
    // 0 16-bit unsigned, 1 32-bit unsigned, 2 16-bit signed, 3 32-bit signed, 4 16-bit BCD,
    // 5 32-bit BCD, 6 32-bit float
    int nDataType = 0;
    PlcAddr monitorAddr;

    static bool is32Bit(int dataType) { return dataType == 1 || dataType == 3 || dataType == 5 || dataType == 6; }
};

#endif
