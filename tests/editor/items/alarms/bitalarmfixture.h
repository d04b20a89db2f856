// One bit alarm for the simulator tests of the alarm items: "PUMP STOP" while its bit (LB100
// unless another is given) is on, in a one-language project. Include after compilefixture.h.
#ifndef BITALARMFIXTURE_H
#define BITALARMFIXTURE_H

#include "projectsysdata.h"
#include "switchfake.h"

inline void useOneBitAlarm(CompileFixture &f, const PlcAddr &bit = internalAddr("LB", 100))
{
    f.window->sys_param->model.languageNames = {QStringLiteral("中文")};
    BitAlarmZone &bits = f.window->project_data->bitAlarm;
    bits.sReadAddr = bit;
    bits.nReadLen = 1;
    bits.nLanCount = 1;
    bits.nScanTime = 1;
    bits.messages = {BitAlarmMessage{true, QStringLiteral("PUMP STOP")}};
    bits.sJumpScreens = {QStringLiteral("未使用")};
    bits.sBackScreens = {QStringLiteral("未使用")};
}

#endif
