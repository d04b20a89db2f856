/*
 * Keeps the recent projects and the last Save As folder in the settings store, and builds the
 * texts that show project paths. Nothing is cached: each read opens the settings anew. withAdded
 * and shown work only on the list passed in, so a changed list lasts only once store has written
 * it.
 */
#include "recentprojectlist.h"

#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

const char kKey[] = "recentFileList";
const char kTitleHead[] = "Pelrin HMI--";

QSettings programSettings()
{
    // QSettings cannot be copied; returning the unnamed object works because it is constructed
    // directly in the caller.
    return QSettings(QString::fromLatin1(kSettingsOrganisation), QString::fromLatin1(kSettingsApplication));
}

} // namespace

QStringList RecentProjectList::stored()
{
    return programSettings().value(QLatin1String(kKey)).toStringList();
}

void RecentProjectList::store(const QStringList &list)
{
    QSettings settings = programSettings();
    settings.setValue(QLatin1String(kKey), list);
    settings.sync();
}

QStringList RecentProjectList::withAdded(QStringList list, const QString &path)
{
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kMaxEntries)
        list.removeLast();
    return list;
}

bool RecentProjectList::removeStored(const QString &path)
{
    QStringList list = stored();
    if (!list.removeOne(path))
        return false;
    store(list);
    return true;
}

QStringList RecentProjectList::shown(const QStringList &list)
{
    QStringList kept;
    for (const QString &entry : list) {
        // "plan.xdh" gives "xdh" and stays, while "plan.XDH" is left out; the stored list itself
        // is not changed.
        if (QStringLiteral(".xdh").contains(entry.right(3)))
            kept.append(entry);
    }
    return kept.mid(0, kMaxEntries);
}

QString RecentProjectList::menuText(int index, const QString &entry)
{
    // Both values go into one arg call, so a "%1" inside a path is not taken for a placeholder.
    return QCoreApplication::translate("MainWindow", "&%1 %2").arg(QString::number(index + 1), projectPathText(entry));
}

QString projectPathText(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString projectWindowTitle(const QString &path, const QString &screenName)
{
    return QLatin1String(kTitleHead) + projectPathText(path) + QStringLiteral("--") + screenName;
}

QString SaveAsFolderSetting::stored()
{
    return QSettings(QLatin1String(kKey), QString()).value(QLatin1String(kKey)).toString();
}

void SaveAsFolderSetting::store(const QString &folder)
{
    QSettings settings{QLatin1String(kKey), QString()};
    settings.setValue(QLatin1String(kKey), folder);
    settings.sync();
}
