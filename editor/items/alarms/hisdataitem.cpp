#include "hisdataitem.h"

#include <QCoreApplication>
#include <QDataStream>

#include "itemkindregistry.h"
#include "projectlanguages.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindowservices.h"
#include "projectrecords.h"
#include "projectsysdata.h"
#include "qsimpletextitem.h"
#include "streamlists.h"
#include "sysparameter.h"

namespace {

// Grid settings are stored above version 105, the per-language data above 111; a display read
// from bytes before 112 gets its per-language data rebuilt, and the language switch waits for
// a project opened from a file of version 111 or later.
constexpr int kGridFieldsAbove = 105;
constexpr int kLanguageFieldsAbove = 111;
constexpr int kUpgradeBelow = 112;
constexpr int kSwitchFrom = 111;

int streamVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

int openedVersion()
{
    return g_mainServices ? g_mainServices->openedFileVersion() : PROJECT_FILE_VERSION;
}

// The language count the switch fits the lists to, the one the compiler renders the display's
// languages by.
int switchLanguageCount()
{
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    return sys ? sys->model.languageCount : 1;
}

QString inObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

void readTitleEntry(QDataStream &in, HisDataTitleEntry &e)
{
    in >> e.dateTitle >> e.timeTitle >> e.fontSize;
}

void readColumnList(QDataStream &in, HisDataColumnList &list)
{
    readCountedList(in, list.columns, [](QDataStream &s, HisDataColumnEntry &c) { s >> c.name; });
}

} // namespace

bool HisDataTitleEntry::operator==(const HisDataTitleEntry &o) const
{
    return fontSize == o.fontSize && fontName == o.fontName && timeTitle == o.timeTitle && dateTitle == o.dateTitle
           && indexTitle == o.indexTitle;
}

QHistoryDataShowAttr::QHistoryDataShowAttr(QGraphicsItem *parent) : QVisableItem(parent) {}

QHistoryDataShowAttr::~QHistoryDataShowAttr() = default;

const DataLogGroup *QHistoryDataShowAttr::firstDataLog()
{
    ProjectSysData *data = g_mainServices ? g_mainServices->projectData() : nullptr;
    return data && !data->dataLogs.isEmpty() ? &data->dataLogs.first() : nullptr;
}

HisDataTitleEntry QHistoryDataShowAttr::defaultTitleEntry()
{
    HisDataTitleEntry e;
    e.fontSize = 16;
    e.fontName = inObject("宋体");
    e.timeTitle = inObject("时间");
    e.dateTitle = inObject("日期");
    return e;
}

HisDataColumnList QHistoryDataShowAttr::channelColumns()
{
    HisDataColumnList list;
    if (const DataLogGroup *group = firstDataLog())
        for (const HisdatalogData &channel : group->channels) {
            HisDataColumnEntry c;
            c.name = channel.sAddrName;
            list.columns << c;
        }
    return list;
}

int QHistoryDataShowAttr::getItemKind()
{
    return KIND_HIS_DATA;
}

QString QHistoryDataShowAttr::getItemName()
{
    return g_bEnglish ? inObject("History data display") : inObject("历史数据显示器");
}

int QHistoryDataShowAttr::gridTextLayout() const
{
    return m_extraFlag ? GridTextsLineOnlyFirst : GridTextsPlain;
}

void QHistoryDataShowAttr::fitLanguages(int languageCount)
{
    const int count = qMax(0, languageCount);
    if (m_lanTitles.size() == count && m_lanColumns.size() == count)
        return;
    m_lanTitles.resize(qMin<qsizetype>(m_lanTitles.size(), count));
    while (m_lanTitles.size() < count)
        m_lanTitles << defaultTitleEntry();
    m_lanColumns.resize(qMin<qsizetype>(m_lanColumns.size(), count));
    if (m_lanColumns.size() < count) {
        const HisDataColumnList named = channelColumns();
        while (m_lanColumns.size() < count)
            m_lanColumns << named;
    }
}

void QHistoryDataShowAttr::upgradeOldTitles()
{
    // Only bytes of an older form are rebuilt: the clipboard's bytes are of the current form
    // even in a project opened from an older file, and keep their per-language data.
    if (streamVersion() >= kUpgradeBelow)
        return;
    m_curLanguage = 0;
    m_languageCount = 1;
    const int languages = projectLanguageCount();
    for (int i = 0; i < languages; ++i)
        m_lanTitles << defaultTitleEntry();
    m_lanColumns = QVector<HisDataColumnList>(languages, channelColumns());
}

QStringList QHistoryDataShowAttr::titlesOf(int language) const
{
    QStringList titles;
    if (language < 0 || language >= m_lanTitles.size())
        return titles;
    const HisDataTitleEntry &e = m_lanTitles.at(language);
    if (m_showTime)
        titles << e.timeTitle;
    if (m_showDate)
        titles << e.dateTitle;
    if (language >= m_lanColumns.size())
        return titles;
    const QVector<HisDataColumnEntry> &columns = m_lanColumns.at(language).columns;
    int shown = 0;
    for (int c = 0; c < columns.size(); ++c) {
        if (c >= m_columnShown.size() || !m_columnShown.at(c))
            continue;
        if (shown == kMaxRecordedColumns) {
            titles << inObject("...");
            break;
        }
        titles << columns.at(c).name;
        ++shown;
    }
    return titles;
}

void QHistoryDataShowAttr::changeLanguage(int language)
{
    if (openedVersion() < kSwitchFrom)
        return;
    fitLanguages(switchLanguageCount());
    // A language the project no longer has shows the first one.
    if (language < 0 || language >= m_lanTitles.size())
        language = 0;
    m_curLanguage = language;
    if (m_lanTitles.isEmpty())
        return;
    const QStringList titles = titlesOf(language);
    const int size = m_lanTitles.at(language).fontSize;
    int next = 0;
    for (QGraphicsItem *child : childItems()) {
        if (next >= titles.size())
            break;
        if (child->type() != SimpleTextItemType)
            continue;
        auto *text = static_cast<QSimpleTextItem *>(child);
        text->setText(titles.at(next++));
        text->setFontFamily(inObject("宋体"));
        text->setFontSize(size);
    }
}

void QHistoryDataShowAttr::changeItem(int, int language)
{
    changeLanguage(language);
}

int QHistoryDataShowAttr::getCurLanguage()
{
    return m_curLanguage;
}

QStringList QHistoryDataShowAttr::getFontNames()
{
    QStringList names;
    for (const HisDataTitleEntry &e : std::as_const(m_lanTitles))
        if (!e.fontName.isEmpty())
            names << e.fontName;
    return names;
}

ItemTextRecord QHistoryDataShowAttr::getLanTexts()
{
    m_textTable = ItemTextRecord();
    m_textTable.name = getItemName();
    auto row = [this](int l, int s, const QString &label, const QString &text) {
        m_textTable.languages << l;
        m_textTable.states << s;
        m_textTable.stateLabels << label;
        m_textTable.texts << text;
    };
    for (int l = 0; l < m_lanTitles.size(); ++l) {
        const QVector<HisDataColumnEntry> columns =
            l < m_lanColumns.size() ? m_lanColumns.at(l).columns : QVector<HisDataColumnEntry>();
        const int k = int(columns.size());
        for (int c = 0; c < k; ++c)
            row(l, c, inObject("数据:") + QString::number(c), columns.at(c).name);
        const HisDataTitleEntry &e = m_lanTitles.at(l);
        row(l, k, inObject("序号:"), e.indexTitle);
        row(l, k + 1, inObject("时间:"), e.timeTitle);
        row(l, k + 2, inObject("日期:"), e.dateTitle);
    }
    return m_textTable;
}

void QHistoryDataShowAttr::setLanText(int language, int state, const QString &text)
{
    // Both lists are checked: the title entry of the language is written as well.
    if (language < 0 || language >= m_lanColumns.size() || language >= m_lanTitles.size())
        return;
    QVector<HisDataColumnEntry> &columns = m_lanColumns[language].columns;
    HisDataTitleEntry &e = m_lanTitles[language];
    const int k = int(columns.size());
    if (state >= 0 && state < k)
        columns[state].name = text;
    else if (state == k)
        e.indexTitle = text;
    else if (state == k + 1)
        e.timeTitle = text;
    else if (state == k + 2)
        e.dateTitle = text;
}

QGraphicsItem *QHistoryDataShowAttr::Clone()
{
    auto *copy = new QHistoryDataShowAttr();
    cloneChildrenInto(copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->setSecurity(m_security);
    copy->m_frameBackColor = m_frameBackColor;
    copy->m_frameLineColor = m_frameLineColor;
    copy->m_dataFontSize = m_dataFontSize;
    copy->m_rowCount = m_rowCount;
    copy->m_dataTextColor = m_dataTextColor;
    copy->m_showTime = m_showTime;
    copy->m_showDate = m_showDate;
    copy->m_titleBackColor = m_titleBackColor;
    copy->m_titleTextColor = m_titleTextColor;
    copy->m_extraFlag = m_extraFlag;
    copy->m_showHLines = m_showHLines;
    copy->m_showVLines = m_showVLines;
    copy->m_titleFontName = m_titleFontName;
    copy->m_titleFontSize = m_titleFontSize;
    copy->m_gridLineColor = m_gridLineColor;
    copy->m_columnShown = m_columnShown;
    copy->m_extraText = m_extraText;
    if (streamVersion() > kLanguageFieldsAbove) {
        copy->m_curLanguage = m_curLanguage;
        copy->m_languageCount = m_languageCount;
        copy->m_lanTitles = m_lanTitles;
        copy->m_lanColumns = m_lanColumns;
    }
    copy->m_itemId = m_itemId;
    return copy;
}

void QHistoryDataShowAttr::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    stream << m_frameBackColor << m_frameLineColor << m_dataFontSize << m_rowCount << m_dataTextColor << m_showTime
           << m_showDate << m_titleBackColor << m_titleTextColor << m_extraFlag << m_extraText;
    writeCountedList(stream, m_columnShown, [](QDataStream &s, bool b) { s << b; });
    const int version = streamVersion();
    if (version > kGridFieldsAbove)
        stream << m_showHLines << m_showVLines << m_gridLineColor;
    if (version <= kLanguageFieldsAbove)
        return;
    stream << qint32(m_curLanguage) << qint32(m_languageCount);
    writeCountedList(stream, m_lanTitles, [](QDataStream &s, const HisDataTitleEntry &e) {
        s << e.dateTitle << e.timeTitle << e.fontSize;
    });
    writeCountedList(stream, m_lanColumns, [](QDataStream &s, const HisDataColumnList &list) {
        writeCountedList(s, list.columns, [](QDataStream &t, const HisDataColumnEntry &c) { t << c.name; });
    });
}

void QHistoryDataShowAttr::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    stream >> m_frameBackColor >> m_frameLineColor >> m_dataFontSize >> m_rowCount >> m_dataTextColor >> m_showTime
        >> m_showDate >> m_titleBackColor >> m_titleTextColor >> m_extraFlag >> m_extraText;
    readCountedList(stream, m_columnShown, [](QDataStream &s, bool &b) { s >> b; });
    const int version = streamVersion();
    if (version > kGridFieldsAbove)
        stream >> m_showHLines >> m_showVLines >> m_gridLineColor;
    if (version > kLanguageFieldsAbove && stream.status() == QDataStream::Ok) {
        qint32 cur = 0;
        qint32 count = 1;
        stream >> cur >> count;
        m_curLanguage = cur;
        m_languageCount = count;
        readCountedList(stream, m_lanTitles, readTitleEntry);
        readCountedList(stream, m_lanColumns, readColumnList);
        // A language that has titles has column names and the reverse: the text tools index
        // both lists by one language.
        const qsizetype languages = qMax(m_lanTitles.size(), m_lanColumns.size());
        if (stream.status() == QDataStream::Ok && languages > 0)
            fitLanguages(int(languages));
    }
    if (stream.status() != QDataStream::Ok)
        return;
    upgradeOldTitles();
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under. Files of
// other writers store the display under 27 as well, the number the function selection button
// reports as its kind; no reader makes a function selection button from a stored record.
const CompositeKindRegistration<QHistoryDataShowAttr> kQHistoryDataShowAttrKind({KIND_FUNC_SELECT, KIND_HIS_DATA});
} // namespace
