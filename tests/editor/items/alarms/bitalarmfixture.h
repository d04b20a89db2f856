// One bit alarm for the simulator tests of the alarm items: "PUMP STOP" while its bit (LB100
// unless another is given) is on, in a one-language project; and the simulator's loaders over
// the compiled project. Include after the simulator's headers (alarms.h, memoryareas.h,
// projectload.h, syspara.h, compiledwriter.h) and compilefixture.h.
#ifndef BITALARMFIXTURE_H
#define BITALARMFIXTURE_H

#include "projectsysdata.h"
#include "switchfake.h"

inline void useOneBitAlarm(CompileFixture &f, const PlcAddr &bit = internalAddr("LB", 100))
{
    f.window->m_pSysParameter->model.languageNames = {QStringLiteral("中文")};
    BitAlarmZone &bits = f.window->m_pProjectSysData->bitAlarm;
    bits.sReadAddr = bit;
    bits.nReadLen = 1;
    bits.nLanCount = 1;
    bits.nScanTime = 1;
    bits.messages = {BitAlarmMessage{true, QStringLiteral("PUMP STOP")}};
    bits.sJumpScreens = {QStringLiteral("未使用")};
    bits.sBackScreens = {QStringLiteral("未使用")};
}

// The simulator's loaders over the project compiled into `dir`, the panel's memory cleared and
// the alarm history empty.
inline void loadAlarmProject(SimWorkDir &dir)
{
    dir.linkFont();
    Memory_ClearAreas();
    Alarms_Reset();
    SysPara_Load();
    Read_Message();
    AlarmHistory_Clear();
}

#endif
