#ifndef ALARMTABLEATTR_H
#define ALARMTABLEATTR_H

#include <QColor>
#include <QList>
#include <QString>
#include <QVector>

class QDataStream;

// The column titles of an alarm table in one project language.
struct AlarmTitleEntry {
    int fontSize = 0;
    QString fontName;
    QString timeTitle;
    QString dateTitle;
    QString messageTitle;
    QString clearTimeTitle; // kept for the history table's text list; no column shows it
    QString clearDateTitle;

    bool operator==(const AlarmTitleEntry &o) const;
};

// The settings of the alarm display and of the history alarm display: colours, font, rows,
// which of the time and date columns are shown, and one title entry per project language.
struct AlarmTableAttr {
    QColor frameColor;
    QColor frameBackColor;
    int fontSize = 0;
    QString fontName;
    QColor textColor;
    int rowCount = 0;
    QColor titleBackColor;
    QColor titleTextColor;
    bool showTime = false;
    int curLanguage = 0;
    int languageCount = 1;
    int spareValue = 0; // no control sets it; copied along
    bool showDate = false;
    bool spareFlag = false; // no control sets it; stored and copied along
    bool allGroups = false;
    QVector<AlarmTitleEntry> titles;
    QList<QString> groups;

    bool operator==(const AlarmTableAttr &o) const;
};

// A new entry as the general page makes it: 16 pixels, the song font, the three default
// titles and empty clear titles.
AlarmTitleEntry defaultAlarmTitles(int fontSize = 16);

// The stored form of the settings, shared by both tables up to the title text colour. The
// entry count is never trusted: entries are read one by one and a negative or too large count
// fails the stream.
void writeAlarmTitles(QDataStream &out, const QVector<AlarmTitleEntry> &titles);
void readAlarmTitles(QDataStream &in, QVector<AlarmTitleEntry> &titles);
void writeAlarmTableFields(QDataStream &out, const AlarmTableAttr &a);
void readAlarmTableFields(QDataStream &in, AlarmTableAttr &a);

#endif
