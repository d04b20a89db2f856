#ifndef MACROBUILDTEXTS_H
#define MACROBUILDTEXTS_H

#include "macrolib.h"
#include "modelparam.h"

#include <QString>

// The texts a macro build writes into the script folder, and the checks that keep project and
// catalogue texts out of the makefile unless they are plain names and numbers: a macro's name
// becomes file names and a make variable whose value a shell sees, and the catalogue's code
// address and link inputs words of the tool chain's command lines. The header is C that only
// the cross compiler reads: its variable names and pointer cells go in as they are stored.
namespace MacroBuildTexts {

// "script/macro.h" for one macro: the three memory pointers and one slot of the panel's macro
// variable table per variable, slot i at macrogetData + 4 * i.
QString macroHeader(const QVector<MacroVar> &vars, const ModelParam &model);

// The C type a variable's data type code stands for.
QString cTypeOf(qint32 dataType);

// The makefile of the editor's build of one macro (fixed addresses, debug information).
QString singleMakefile(const QString &name, const ModelParam &model);

// The makefile of the project build of one macro at its code address (hexadecimal digits) and
// RW base ("0x" and digits).
QString projectMakefile(const QString &name, const QString &addrText, const QString &rwBaseText,
                        const ModelParam &model);

// The longest macro name a build takes: a C identifier of at most 21 characters.
bool isBuildableName(const QString &name);

// Empty when the record's name can be written into the build's files, else the refusal naming
// it, in the user's language.
QString refusalOf(const MacroLib &lib);

// Empty when the catalogue's fields that reach the build's makefile are hexadecimal digits and
// plain file names (or empty, as for a model the catalogue does not hold), else the refusal.
// The editor's build names the GUI library alone; the project build the first code address and
// its two link inputs.
QString refusalOfModel(const ModelParam &model, bool projectBuild);

} // namespace MacroBuildTexts

#endif
