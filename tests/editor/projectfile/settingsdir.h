// Every test keeps its settings store, and the files it writes, in a temporary folder.
#ifndef SETTINGSDIR_H
#define SETTINGSDIR_H

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

class SettingsDir
{
public:
    SettingsDir()
    {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

#endif
