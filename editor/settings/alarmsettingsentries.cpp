/*
 * Turns a project tree entry into a settings dialog: the entry is compared by pointer with four
 * entries the tree keeps, and the match picks both the dialog class and the record it edits.
 */
#include "alarmsettingsentries.h"

#include "bitalarmdialog.h"
#include "condalarmdialog.h"
#include "hmistatusdialog.h"
#include "plccontroldialog.h"
#include "projectsysdata.h"
#include "settingsentries.h"
#include "settingstreeentries.h"

bool openPlcSettingsEntry(DialogHost *host, ProjectRecords *records, const SettingsTreeEntries *tree,
                          QTreeWidgetItem *entry)
{
    // Past this test entry is not null, so a tree accessor that returns null matches nothing
    // below.
    if (!host || !records || !tree || !entry || !records->projectData())
        return false;
    ProjectSysData *data = records->projectData();
    if (entry == tree->hmiStatusEntry())
        runSettingsDialog<HMIStatusDialog>(*host, *records, &data->hmiStatus);
    else if (entry == tree->plcControlEntry())
        runSettingsDialog<PLCControlDialog>(*host, *records, &data->plcControl);
    else if (entry == tree->bitAlarmsEntry())
        runSettingsDialog<BitAlarmDialog>(*host, *records, &data->bitAlarm);
    else if (entry == tree->condAlarmsEntry())
        runSettingsDialog<CondAlarmDialog>(*host, *records, &data->condAlarm);
    else
        return false;
    return true;
}
