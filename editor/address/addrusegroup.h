#ifndef ADDRUSEGROUP_H
#define ADDRUSEGROUP_H

#include "addruse.h"

#include <QList>
#include <QString>
#include <QVector>

class MacroLib;
class PlcAddr;
class ProjectSysData;
class QItemGroup;
class SysParameter;
class TvnDrawScene;

// The address uses of one owner: a top-level composite item of a scene, or the project
// settings (no item, scene index 0). The uses point into the owner's own records, so a list
// of groups describes the project only until its next edit: every user empties it and
// collects it again right before reading it.
struct AddrUseGroup
{
    QItemGroup *item = nullptr;
    int sceneIndex = 0; // position of the item's scene in the scene list
    QVector<AddrUse> uses;
};

// What a collection reads: the scene list in project order, the two settings records and the
// macro library. A null part contributes nothing.
struct AddrUseSources
{
    const QVector<TvnDrawScene *> *scenes = nullptr;
    SysParameter *sysParam = nullptr;
    ProjectSysData *projectData = nullptr;
    QVector<MacroLib> *macroLibs = nullptr;
};

// The composite items of a scene that stand on their own (no parent item), in the scene's
// item order (topmost first); parts of items, shapes, handles and lock marks are passed over.
QList<QItemGroup *> topLevelComposites(const TvnDrawScene *scene);

// Appends one use: the owner's own address record, where it is used, the record's kind byte
// and the number.
void addAddrUseEntry(AddrUseGroup &group, PlcAddr &addr, const QString &text, quint16 number);

// Appends one group for every top-level composite item that uses an address, scene by scene,
// then the group of the project settings when they use one. The list is not emptied first:
// its users do that.
void collectAddrUses(const AddrUseSources &sources, QVector<AddrUseGroup> &groups);

// The settings' group: every address that a setting has switched on, with the text that says
// where, in a fixed order (clock, panel status, PLC control, data logs, alarms, the variables
// of every macro of the library, global macros, screen and window macros, data transfers,
// recipes). Appended only when it holds a
// use.
void listProjectAddresses(const AddrUseSources &sources, QVector<AddrUseGroup> &groups);

#endif
