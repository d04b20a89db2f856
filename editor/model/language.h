#ifndef LANGUAGE_H
#define LANGUAGE_H

#include <QString>

// The interface language chosen at start-up: 0 Chinese, any other value English.
extern int g_bEnglish;

// Every user-visible message exists as a Chinese and an English literal (UTF-8 source text);
// this picks the one of the current language.
inline QString pickText(const char *chinese, const char *english)
{
    return QString::fromUtf8(g_bEnglish ? english : chinese);
}

inline QString pickText(const QString &chinese, const QString &english)
{
    return g_bEnglish ? english : chinese;
}

#endif
