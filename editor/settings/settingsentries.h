#ifndef SETTINGSENTRIES_H
#define SETTINGSENTRIES_H

#include "dialoghost.h"
#include "projectrecords.h"

class QTreeWidgetItem;
class SettingsTreeEntries;

// A double click on the system settings, clock or language entry of the project tree: the
// entry's dialog runs modally over the project's records and the project is marked changed
// however it closed. False for any other entry, or without a project.
bool openSettingsEntry(DialogHost *host, ProjectRecords *records, const SettingsTreeEntries *tree,
                       QTreeWidgetItem *entry);

// The settings dialog of one record, parented to the main window and run modally through it;
// the project is marked changed however the dialog closed.
template <typename Dialog, typename Record>
void runSettingsDialog(DialogHost &host, ProjectRecords &records, Record *record)
{
    Dialog dialog(host.mainWidget(), record);
    host.runDialog(&dialog);
    records.setModified();
}

#endif
