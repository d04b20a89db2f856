/*
 * Returns the stored setting for a level only if it is four digits, otherwise a fallback made from
 * the level; the full list is built from the same lookup.
 */
#include "userpassworddefaults.h"

#include <QRegularExpression>
#include <QSettings>

QString UserPasswordDefaults::password(int level)
{
    if (level < 1 || level > kLevels)
        return QString();
    // Relies on the range check above: '0' + level is a single digit only for small levels.
    const QString fallback = QString(4, QLatin1Char('0' + level));
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelrin HMI"),
                             QStringLiteral("TolvaneStudio"));
    const QString value =
        settings.value(QStringLiteral("userLevels/password%1").arg(level), fallback).toString();
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return fourDigits.match(value).hasMatch() ? value : fallback;
}

QStringList UserPasswordDefaults::all()
{
    QStringList passwords;
    for (int level = 1; level <= kLevels; ++level)
        passwords << password(level);
    return passwords;
}
