#ifndef MACROREFERENCES_H
#define MACROREFERENCES_H

#include <QString>
#include <QVector>

class SysParameter;
class TvnDrawScene;

// One place of the project that names a macro, as the macro use table lists it.
struct MacroUseRow
{
    QString place; // the scene of an item, or a category ("工程管理器", "画面宏", "窗口宏")
    QString owner; // the item's kind label, the macro category, or the scene's name
    QString macro; // the macro's name
    QString entry; // the entry-function text stored beside the name; empty where none is kept
};

// Appends every macro reference of the project, never clearing the list: first the items of
// every scene that run a macro, then the global macros, the initialisation macros and the
// macros of each screen and window, all in project order. A null part contributes nothing.
void findMacroReferences(const QVector<TvnDrawScene *> *scenes, const SysParameter *sysParam,
                         QVector<MacroUseRow> &rows);

#endif
