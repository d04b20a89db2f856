/*
 * Supplies the per-turn work of the worker tasks and joins the kernel's modules through hook
 * tables. RuntimePasses_Install stores the two passes and the macro round in g_workerPasses as
 * plain function pointers, lets each module install itself, and fills the remaining hooks with
 * functions or captureless lambdas.
 */
#include "runtimepasses.h"

#include "alarmrecipeops.h"
#include "alarmreplies.h"
#include "alarms.h"
#include "alarmsources.h"
#include "clocksync.h"
#include "datagroup.h"
#include "datatrans.h"
#include "history.h"
#include "internalvalues.h"
#include "linkstore.h"
#include "macrovars.h"
#include "pclink.h"
#include "projectload.h"
#include "recipes.h"
#include "sysregisters.h"
#include "workertasks.h"

void DataRefresh_Pass()
{
    MacroTriggers_FromInternal();
    AlarmSources_FromInternal();
    Curves_FromInternal();
    Recipe_FollowSelection();
    PlcControl_FromInternal();
    ClockSync_TriggersFromInternal();
    History_TriggerFromInternal();
    DataGroupDisplay_CheckTrigger();
    Items_RefreshInternal();
    DataGroupDisplay_CollectInternal();
}

void IdleScreen_Pass()
{
    SystemBits_Update();
    SystemWords_Update();
    // The scheduler is entered only when transmissions exist; idleScreenDue tests the same count,
    // so both agree on when there is nothing to run.
    if (DataTrans_Count != 0)
        DataTrans_Schedule();
}

void RuntimePasses_Install()
{
    g_workerPasses.dataRefresh = DataRefresh_Pass;
    g_workerPasses.idleScreen = IdleScreen_Pass;
    g_workerPasses.macros = Macros_Round;
    g_workerPasses.idleScreenDue = [] {
        return DataTrans_Count != 0 ? DataTrans_TicksToNextRun() : DATA_TRANS_NO_RUN;
    };
    g_dataTransHooks.queueBitWrite = DataTrans_QueueBitWrite;
    g_dataTransHooks.queueWordWrite = DataTrans_QueueWordWrite;
    Alarms_Install();
    Recipes_Install();
    AlarmRecipeOps_Install();
    SysRegisters_Install();
    PcLink_Install();
    AlarmReplies_Install();
    History_Install();
    g_linkStoreHooks.bitTriggers = [](LinkChannel &link) {
        // Link number 1 takes the COM1 path and any other number the COM2 path; the history
        // trigger then follows for either link.
        if (link.number == 1)
            Com1_DataTrans_TriggerFromReply();
        else
            Com2_DataTrans_TriggerFromReply();
        History_TriggerFromReply(link);
    };
    g_sysRegisterHooks.historyCount = History_Count;
    g_sysRegisterHooks.historyClear = History_ClearRecords;
    g_sysRegisterHooks.historyBuildSaveBlock = History_BuildSaveBlock;
    g_pcLinkHooks.history = [](uint32_t *count, const uint8_t **records) {
        // On false neither output is written, so a caller may read them only after true.
        if (!History_InUse())
            return false;
        // Both blocks are rebuilt on each request before the count and pointer go out; the pointer
        // leads to History_Buffer itself, not to a copy.
        History_BuildFullBlock();
        History_BuildSaveBlock();
        *count = History_Count();
        *records = History_Buffer;
        return true;
    };
}
