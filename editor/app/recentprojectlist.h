#ifndef RECENTPROJECTLIST_H
#define RECENTPROJECTLIST_H

#include <QString>
#include <QStringList>

// The list of the project files used last, kept in the user's settings store of the program
// (organisation "Pelrin HMI", application "recent pro files", key "recentFileList"), the most
// recent first. Paths are compared as exact texts: letter case and "/" against "\" count.
class RecentProjectList
{
public:
    static constexpr int kMaxEntries = 4;

    // The stored list; empty when nothing is stored.
    static QStringList stored();
    static void store(const QStringList &list);

    // The list with `path` at the front and no other copy of it, cut to kMaxEntries.
    static QStringList withAdded(QStringList list, const QString &path);
    // Stores the list without its first entry equal to `path`; true when one was removed.
    static bool removeStored(const QString &path);
    // The entries the menu shows, in stored order: those whose last three characters (the
    // whole entry when it is shorter) occur within ".xdh", letter case counting, at most
    // kMaxEntries of them.
    static QStringList shown(const QStringList &list);
    // The menu text of shown position `index` (from 0): "&<index + 1> <entry>", the entry as
    // projectPathText shows it.
    static QString menuText(int index, const QString &entry);
};

// A project file's path as the user sees it, in the menu and in the window title: in the
// platform's own separators.
QString projectPathText(const QString &path);
// The main window's title while a project is open: "Pelrin HMI--<path>--<screen name>", the
// path as projectPathText shows it. Open and the next-screen command title the window through
// it; Save As shows the name its dialog returned.
QString projectWindowTitle(const QString &path, const QString &screenName);

// The folder that the last Save As used, kept in the settings store of organisation
// "recentFileList" (no application name) under the key "recentFileList".
class SaveAsFolderSetting
{
public:
    static QString stored();
    static void store(const QString &folder);
};

#endif
