// What the alarm bar tests share besides the alarm table helpers: a bar as its dialog makes
// it, and a bar with distinct values in every member.
#ifndef ALARMBARFIXTURE_H
#define ALARMBARFIXTURE_H

#include <memory>

#include "alarmbar.h"
#include "alarmbardlg.h"
#include "alarms/alarmsfixture.h"
#include "qdynalarmbargendlg.h"

// The bar the dialog makes with its defaults; the caller owns the copy.
inline AlarmBar *dialogBar()
{
    AlarmbarDlg dialog(nullptr);
    dialog.accept();
    return static_cast<AlarmBar *>(static_cast<QItemGroup *>(dialog.resultItem())->Clone());
}

// Every member different from its neighbours and from the defaults.
inline void giveDistinctValues(AlarmBar &bar)
{
    bar.m_nReserved1 = 11;
    bar.m_frameColor = QColor(1, 2, 3);
    bar.m_backColor = QColor(4, 5, 6);
    bar.m_foreColor = QColor(7, 8, 9);
    bar.m_textColor = QColor(10, 11, 12);
    bar.m_nPattern = 5;
    bar.m_nFontSize = 48;
    bar.m_bAllGroups = true;
    bar.m_nReserved2 = 22;
    bar.m_nReserved3 = 33;
    bar.m_nSpeed = 7;
    bar.m_nDirection = 2;
    bar.m_nOrder = 2;
    bar.m_groups = {QStringLiteral("G1"), QStringLiteral("组2")};
}

inline void expectSameSettings(const AlarmBar &a, const AlarmBar &b)
{
    EXPECT_EQ(a.m_nReserved1, b.m_nReserved1);
    EXPECT_EQ(a.m_frameColor, b.m_frameColor);
    EXPECT_EQ(a.m_backColor, b.m_backColor);
    EXPECT_EQ(a.m_foreColor, b.m_foreColor);
    EXPECT_EQ(a.m_textColor, b.m_textColor);
    EXPECT_EQ(a.m_nPattern, b.m_nPattern);
    EXPECT_EQ(a.m_nFontSize, b.m_nFontSize);
    EXPECT_EQ(a.m_bAllGroups, b.m_bAllGroups);
    EXPECT_EQ(a.m_nReserved2, b.m_nReserved2);
    EXPECT_EQ(a.m_nReserved3, b.m_nReserved3);
    EXPECT_EQ(a.m_nSpeed, b.m_nSpeed);
    EXPECT_EQ(a.m_nDirection, b.m_nDirection);
    EXPECT_EQ(a.m_nOrder, b.m_nOrder);
    EXPECT_EQ(a.m_groups, b.m_groups);
}

#endif
