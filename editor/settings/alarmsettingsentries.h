#ifndef ALARMSETTINGSENTRIES_H
#define ALARMSETTINGSENTRIES_H

class DialogHost;
class ProjectRecords;
class QTreeWidgetItem;
class SettingsTreeEntries;

// A double click on the bit alarm, condition alarm, panel status or PLC control entry of the project tree: the
// entry's dialog runs modally over the project's record and the project is marked changed
// however it closed. False for any other entry, or without a project.
bool openPlcSettingsEntry(DialogHost *host, ProjectRecords *records, const SettingsTreeEntries *tree,
                          QTreeWidgetItem *entry);

#endif
