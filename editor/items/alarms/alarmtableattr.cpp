/*
 * Compares, fills and streams the settings that alarm tables keep. A table's fields go out as the
 * counted title list followed by the flags, colours, sizes and font name, and come back in the
 * same order. The streamed order is the stored format, so each write function and its read
 * function must change together.
 */
#include "alarmtableattr.h"

#include <QCoreApplication>
#include <QDataStream>

#include "streamlists.h"

bool AlarmTitleEntry::operator==(const AlarmTitleEntry &o) const
{
    return fontSize == o.fontSize && fontName == o.fontName && timeTitle == o.timeTitle && dateTitle == o.dateTitle
           && messageTitle == o.messageTitle && clearTimeTitle == o.clearTimeTitle
           && clearDateTitle == o.clearDateTitle;
}

// Takes in every field, also the spare ones no control sets. The title entries and groups must
// match in order too. A field added to the struct has to be added here, or a change to it passes
// as equal.
bool AlarmTableAttr::operator==(const AlarmTableAttr &o) const
{
    return frameColor == o.frameColor && frameBackColor == o.frameBackColor && fontSize == o.fontSize
           && fontName == o.fontName && textColor == o.textColor && rowCount == o.rowCount
           && titleBackColor == o.titleBackColor && titleTextColor == o.titleTextColor && showTime == o.showTime
           && curLanguage == o.curLanguage && languageCount == o.languageCount && spareValue == o.spareValue
           && showDate == o.showDate && spareFlag == o.spareFlag && allGroups == o.allGroups && titles == o.titles
           && groups == o.groups;
}

AlarmTitleEntry defaultAlarmTitles(int fontSize)
{
    // The context selects the translations filed under that dialog, so the titles depend on the
    // translator installed at the time of the call.
    const char *context = "QAlarmControlGenDlg";
    AlarmTitleEntry e;
    e.fontSize = fontSize;
    e.fontName = QCoreApplication::translate(context, "宋体");
    e.timeTitle = QCoreApplication::translate(context, "时间");
    e.dateTitle = QCoreApplication::translate(context, "日期");
    e.messageTitle = QCoreApplication::translate(context, "消息");
    return e;
}

void writeAlarmTitles(QDataStream &out, const QVector<AlarmTitleEntry> &titles)
{
    writeCountedList(out, titles, [](QDataStream &s, const AlarmTitleEntry &e) {
        s << qint32(e.fontSize) << e.clearDateTitle << e.clearTimeTitle << e.dateTitle << e.fontName
          << e.messageTitle << e.timeTitle;
    });
}

void readAlarmTitles(QDataStream &in, QVector<AlarmTitleEntry> &titles)
{
    readCountedList(in, titles, [](QDataStream &s, AlarmTitleEntry &e) {
        qint32 size = 0;
        s >> size >> e.clearDateTitle >> e.clearTimeTitle >> e.dateTitle >> e.fontName >> e.messageTitle
            >> e.timeTitle;
        e.fontSize = size;
    });
}

void writeAlarmTableFields(QDataStream &out, const AlarmTableAttr &a)
{
    // The language fields, the spare value and the groups are not written here; an item that
    // stores them must do so itself.
    writeAlarmTitles(out, a.titles);
    out << a.allGroups << a.showDate << a.spareFlag << a.showTime << a.frameColor << qint32(a.fontSize)
        << qint32(a.rowCount) << a.fontName << a.frameBackColor << a.textColor << a.titleBackColor
        << a.titleTextColor;
}

void readAlarmTableFields(QDataStream &in, AlarmTableAttr &a)
{
    readAlarmTitles(in, a.titles);
    // A failed title list ends the read here: the titles may already have changed, while the other
    // settings keep their old values.
    if (in.status() != QDataStream::Ok)
        return;
    qint32 fontSize = 0;
    qint32 rows = 0;
    in >> a.allGroups >> a.showDate >> a.spareFlag >> a.showTime >> a.frameColor >> fontSize >> rows >> a.fontName
        >> a.frameBackColor >> a.textColor >> a.titleBackColor >> a.titleTextColor;
    a.fontSize = fontSize;
    a.rowCount = rows;
}
