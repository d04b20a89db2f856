#ifndef SETTINGSTREEENTRIES_H
#define SETTINGSTREEENTRIES_H

class QTreeWidgetItem;

// The entries of the project tree that open the panel-wide settings on a double click: the
// system parameters, the clock, the languages, the panel status, the PLC control, the bit
// alarms and the condition alarms. The main window builds them with its tree; each is null
// while the tree has none.
class SettingsTreeEntries
{
public:
    virtual ~SettingsTreeEntries() = default;

    virtual QTreeWidgetItem *sysParamEntry() const { return nullptr; }
    virtual QTreeWidgetItem *clockEntry() const { return nullptr; }
    virtual QTreeWidgetItem *languagesEntry() const { return nullptr; }
    virtual QTreeWidgetItem *hmiStatusEntry() const { return nullptr; }
    virtual QTreeWidgetItem *plcControlEntry() const { return nullptr; }
    virtual QTreeWidgetItem *bitAlarmsEntry() const { return nullptr; }
    virtual QTreeWidgetItem *condAlarmsEntry() const { return nullptr; }

    // Greys the link entries whose port the panel model lacks, after the system settings may
    // have changed the model: the tree shows the new model's ports at once.
    virtual void greyLinksWithoutPort() const {}
};

#endif
