#ifndef SETTINGSENTRIES_H
#define SETTINGSENTRIES_H

class MainWindow;
class QTreeWidgetItem;

// A double click on the system settings, clock or language entry of the project tree: the
// entry's dialog runs modally over the project's records and the project is marked changed
// however it closed. False for any other entry, or without a project.
bool openSettingsEntry(MainWindow *window, QTreeWidgetItem *entry);

#endif
