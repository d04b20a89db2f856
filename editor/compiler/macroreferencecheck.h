#ifndef MACROREFERENCECHECK_H
#define MACROREFERENCECHECK_H

#include <QString>
#include <QVector>

class MacroLib;
class QGraphicsItem;
class SysParameter;
class TvnDrawScene;

// Before a compile: every place of the project that names a macro (the initialisation and
// global macro lists, each scene's macro list, the top-level items that run a macro) must name
// one of the macro list that has been built. One row per bad reference, in the order found:
// initialisation entries, global entries, then scene after scene, its macro list before its
// items. The project is only read.
struct MacroReferenceRow {
    QString text;
    QGraphicsItem *item = nullptr; // the item that names the macro, if any
    int sceneIndex = 0;
};

QVector<MacroReferenceRow> macroReferenceErrors(const QVector<MacroLib> &macros, const SysParameter *sys,
                                                const QVector<TvnDrawScene *> &scenes);

#endif
