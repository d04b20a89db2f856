#ifndef NEWMACRO_H
#define NEWMACRO_H

#include "macrolib.h"

#include <QString>
#include <QVector>

class QWidget;

// The code every new macro starts with, whichever command adds it: nine lines ended by CR LF.
QString NEW_MACRO_TEMPLATE();

// A new record as the add commands make it: a macro with the template, or a function library
// with empty code; not compiled.
MacroLib makeNewMacro(const QString &name, bool isMacro);

// The project file keeps at most kMaxMacroLibs records, so a command that adds a macro asks
// this first: when the list is full it tells the user (a box over parent) and returns false.
bool roomForAnotherMacro(const QVector<MacroLib> &libs, QWidget *parent);

#endif
