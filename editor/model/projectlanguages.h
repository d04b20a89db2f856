#ifndef PROJECTLANGUAGES_H
#define PROJECTLANGUAGES_H

#include <QStringList>

// The open project's languages as its dialogs list them: the names its system parameters keep
// (none without a project), and their count, at least one.
QStringList projectLanguageNames();
int projectLanguageCount();

#endif
