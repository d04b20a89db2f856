// What the history displays' simulator tests share: a data-log group of two internal words,
// the compile fixture without its stand-in item, the simulator's loaders with an empty history,
// and the screen passes that draw.
// Include after the simulator's headers (history.h, projectload.h, screenpasses.h, simconfig.h,
// syspara.h) and compilefixture.h.
#ifndef HISTORYSIMFIXTURE_H
#define HISTORYSIMFIXTURE_H

#include "projectsysdata.h"
#include "switchfake.h"

extern int Item_Count;

namespace historysim {

inline void settle()
{
    for (int round = 0; round < 4; ++round) {
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
    ScreenPasses_RunScreen();
}

inline int itemOfKind(int kind)
{
    for (int i = 0; i < Item_Count; ++i)
        if (Item_Attr[i].konglx() == kind)
            return i;
    return -1;
}

// "oven": the named channels read from consecutive words from `read` on every second, 500
// samples.
inline DataLogGroup everySecond(const PlcAddr &read, const QStringList &channels)
{
    DataLogGroup group;
    group.bUsed = true;
    group.sHisdatalogName = QStringLiteral("oven");
    group.nSampleLen = int(channels.size());
    group.nSampleSize = 500;
    group.nSampleType = 0; // periodic
    group.nTimeInterval = 1;
    group.sReadAddr = read;
    for (const QString &name : channels) {
        HisdatalogData c;
        c.sAddrName = name;
        c.nDataType = 0;
        group.channels.append(c);
    }
    return group;
}

// "oven": T1 and T2 read from LW20 and LW21.
inline DataLogGroup twoInternalWords()
{
    return everySecond(internalAddr(QStringLiteral("LW"), 20), {QStringLiteral("T1"), QStringLiteral("T2")});
}

// The fixture's stand-in item writes no record: the panel would count the records one place
// lower than the compile numbered them.
inline void dropStandInItem(CompileFixture &f)
{
    f.screenA->removeItem(f.numeric);
    delete f.numeric;
    f.numeric = nullptr;
}

// The simulator's loaders over the compiled project, with the collection's history emptied.
inline void loadWithEmptyHistory()
{
    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    SysPara_Load();
    Read_Message();
    Curve_Load();
    Collect_Load();
    History_Reset();
    History_Load();
    History_ClearRecords();
}

} // namespace historysim

#endif
