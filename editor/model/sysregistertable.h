#ifndef SYSREGISTERTABLE_H
#define SYSREGISTERTABLE_H

#include <QMap>
#include <QString>
#include <QStringList>

// The panel's system registers by name: "Sys_CurSec" is "LW3920". A user may write a name
// wherever an internal address is asked for. Names compare case-sensitively as keys; the
// address text's first two letters ("LW" word, "LB" bit, in any case) give the name's kind.
using SysRegisterTable = QMap<QString, QString>;

// Builds the table anew; cannot fail.
SysRegisterTable initSysRegisterTable();

// The editor's one table, installed on first use and never changed afterwards.
const SysRegisterTable &sysRegisterTable();

// The address text of a name looked up exactly; empty for a text that is no name.
QString sysRegisterAddress(const QString &name);

// True when the name is a word register, false for a bit register or no name.
bool isSysRegisterWord(const QString &name);

// The names of one kind (word or bit), in key order.
QStringList sysRegisterNames(bool word);

// True when the text, ignoring case, is a system register's name or its address text
// ("sys_cursec", "lw3920"); such a text is kept as entered instead of being rebuilt.
bool isSysRegisterText(const QString &text);

#endif
