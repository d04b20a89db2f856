/*
 * Copies the language names out of the open project's system parameters, reached through the
 * global records pointer.
 */
#include "projectlanguages.h"

#include "projectrecords.h"
#include "sysparameter.h"

QStringList projectLanguageNames()
{
    QStringList names;
    if (const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr)
        for (const QString &name : std::as_const(sys->model.languageNames))
            names << name;
    return names;
}

int projectLanguageCount()
{
    // No names still gives 1; three names give 3.
    return qMax(1, int(projectLanguageNames().size()));
}
