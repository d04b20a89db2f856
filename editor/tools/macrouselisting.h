#ifndef MACROUSELISTING_H
#define MACROUSELISTING_H

#include <QString>
#include <QStringList>
#include <QVector>

class SysParameter;
class TvnDrawScene;

// The places that run a macro, as lines of the find-macro answer, appended to lines in this
// order: every top-level switch, numeric or ASCII display, function selection button and
// multi-function button that runs it, scene by scene ("画面" + scene position + type name),
// then every global macro ("第" + k + "个全局宏") and initialisation macro ("第" + k +
// "个初始化宏") of that name, k counted from 1. An item runs the macro its checkMacro reports;
// an item that reports none is never listed. With anyMacro every named macro matches, whatever
// name is given; otherwise the name must be equal, letter case included.
void searchScreenItems(const QVector<TvnDrawScene *> &scenes, const SysParameter *sys, const QString &macroName,
                       bool anyMacro, QStringList &lines);

#endif
