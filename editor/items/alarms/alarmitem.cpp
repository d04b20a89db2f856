#include "alarmitem.h"

#include <QCoreApplication>
#include <QDataStream>

#include "itemkindregistry.h"
#include "projectlanguages.h"
#include "language.h"
#include "mainwindowservices.h"
#include "streamlists.h"

namespace {

// The shown language and the language count are stored from version 112 on; titles stored
// before that are rebuilt for the project's languages.
constexpr int kLanguageFieldsVersion = 112;

int streamVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

} // namespace

AlarmItem::AlarmItem() = default;

int AlarmItem::getItemKind()
{
    return KIND_ALARM;
}

QGraphicsItem *AlarmItem::Clone()
{
    auto *copy = new AlarmItem();
    if (!copyInto(copy)) {
        delete copy;
        return nullptr;
    }
    return copy;
}

QString AlarmItem::getItemName()
{
    return pickText("报警显示器", "Alarm display");
}

int AlarmItem::gridTextLayout() const
{
    return GridTextsPlain;
}

QVector<AlarmTableItem::TitleRow> AlarmItem::titleRows() const
{
    return {{"时间:", "Time:", &AlarmTitleEntry::timeTitle},
            {"日期:", "Date:", &AlarmTitleEntry::dateTitle},
            {"消息:", "Message:", &AlarmTitleEntry::messageTitle}};
}

void AlarmItem::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    writeAlarmTableFields(stream, m_attr);
    writeCountedList(stream, QVector<QString>(m_attr.groups), [](QDataStream &s, const QString &g) { s << g; });
    if (streamVersion() >= kLanguageFieldsVersion)
        stream << qint32(m_attr.curLanguage) << qint32(m_attr.languageCount);
}

void AlarmItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    readAlarmTableFields(stream, m_attr);
    if (stream.status() != QDataStream::Ok)
        return;
    QVector<QString> groups;
    readCountedList(stream, groups, [](QDataStream &s, QString &g) { s >> g; });
    m_attr.groups = groups;
    if (stream.status() != QDataStream::Ok)
        return;
    if (streamVersion() >= kLanguageFieldsVersion) {
        qint32 cur = 0;
        qint32 count = 1;
        stream >> cur >> count;
        m_attr.curLanguage = cur;
        m_attr.languageCount = count;
    }
    // Only bytes of an older form are converted: the clipboard's bytes are of the current form
    // even in a project opened from an older file, and keep their titles as they are.
    if (streamVersion() >= kLanguageFieldsVersion || stream.status() != QDataStream::Ok)
        return;
    // The older titles, one entry per project language, in the song font of size 12.
    const int languages = projectLanguageCount();
    QVector<AlarmTitleEntry> rebuilt(languages);
    for (int i = 0; i < languages; ++i) {
        AlarmTitleEntry &e = rebuilt[i];
        e.fontSize = 12;
        e.fontName = QCoreApplication::translate("AlarmItem", "宋体");
        if (i < m_attr.titles.size()) {
            e.timeTitle = m_attr.titles.at(i).timeTitle;
            e.dateTitle = m_attr.titles.at(i).dateTitle;
            e.messageTitle = m_attr.titles.at(i).messageTitle;
        }
    }
    m_attr.titles = rebuilt;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<AlarmItem> kAlarmItemKind({KIND_ALARM});
} // namespace
