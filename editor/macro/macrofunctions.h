#ifndef MACROFUNCTIONS_H
#define MACROFUNCTIONS_H

#include <QString>
#include <QVector>

// One function of the panel's macro runtime as the editor offers it: what a double click
// inserts (the prototype), what the menu inserts (the example) and the tooltip (the help).
struct MacroFunction
{
    QString name;
    QString help;
    QString proto;
    QString example;
};

// The system functions (declared by the panel's macrolib.h) and the drawing functions
// (glib.h), in the order the function tree shows them. The texts are English in both
// interface languages.
const QVector<MacroFunction> &systemMacroFunctions();
const QVector<MacroFunction> &drawMacroFunctions();

#endif
