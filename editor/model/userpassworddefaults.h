#ifndef USERPASSWORDDEFAULTS_H
#define USERPASSWORDDEFAULTS_H

#include <QString>
#include <QStringList>

// The passwords that a new project gives its eight user levels. They are a setting of the
// editor, not part of the program: the settings file of organisation "Pelrin HMI",
// application "TolvaneStudio", keys "userLevels/password1" .. "userLevels/password8", each
// four decimal digits. A missing or malformed key gives the setting's default, the level's
// digit four times ("1111" for level 1). The values are never written to any log.
class UserPasswordDefaults
{
public:
    static constexpr int kLevels = 8;

    // Level 1 .. 8; any other level gives an empty text.
    static QString password(int level);
    // All eight, level 1 first.
    static QStringList all();
};

#endif
