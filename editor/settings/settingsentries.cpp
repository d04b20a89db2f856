/*
 * Matches the double-clicked entry by pointer and opens that entry's dialog on its own part of the
 * project's data.
 */
#include "settingsentries.h"

#include "clockpropertydialog.h"
#include "projectsysdata.h"
#include "settingstreeentries.h"
#include "systempropertydialog.h"
#include "tvn_mullanguagedlg.h"

bool openSettingsEntry(DialogHost *host, ProjectRecords *records, const SettingsTreeEntries *tree,
                       QTreeWidgetItem *entry)
{
    // A null entry must be refused first: the tree returns null for an entry it lacks, and the
    // comparisons below would take the two as equal.
    if (!host || !records || !tree || !entry || !records->projectData())
        return false;
    ProjectSysData *data = records->projectData();
    if (entry == tree->sysParamEntry()) {
        runSettingsDialog<SystemPropertyDialog>(*host, *records, data);
        tree->greyLinksWithoutPort();
    }
    else if (entry == tree->clockEntry())
        runSettingsDialog<ClockPropertyDialog>(*host, *records, &data->clock);
    else if (entry == tree->languagesEntry())
        runSettingsDialog<Tvn_MulLanguageDlg>(*host, *records, &data->languages);
    else
        return false;
    return true;
}
