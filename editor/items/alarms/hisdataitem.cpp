#include "hisdataitem.h"

#include <QCoreApplication>
#include <QDataStream>

#include "itemkindregistry.h"
#include "projectlanguages.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindowservices.h"
#include "projectsysdata.h"
#include "qsimpletextitem.h"
#include "streamlists.h"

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

QString inObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

void readTitleEntry(QDataStream &in, HisDataTitlePara &e)
{
    in >> e.dateTitle >> e.timeTitle >> e.fontSize;
}

void readColumnList(QDataStream &in, HisDataLanColumns &list)
{
    readCountedList(in, list.columns, [](QDataStream &s, HisDataColumnPara &c) { s >> c.columnName; });
}

} // namespace

bool HisDataTitlePara::operator==(const HisDataTitlePara &o) const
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

HisDataTitlePara QHistoryDataShowAttr::defaultTitleEntry()
{
    HisDataTitlePara e;
    e.fontSize = 16;
    e.fontName = inObject("宋体");
    e.timeTitle = inObject("时间");
    e.dateTitle = inObject("日期");
    return e;
}

HisDataLanColumns QHistoryDataShowAttr::channelColumns()
{
    HisDataLanColumns list;
    if (const DataLogGroup *group = firstDataLog())
        for (const HisdatalogData &channel : group->channels) {
            HisDataColumnPara c;
            c.columnName = channel.sAddrName;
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

void QHistoryDataShowAttr::fitLanguages(int, int languageCount)
{
    const int count = qMax(0, languageCount);
    if (m_titleParas.size() == count && m_lanColumns.size() == count)
        return;
    m_titleParas.resize(qMin<qsizetype>(m_titleParas.size(), count));
    while (m_titleParas.size() < count)
        m_titleParas << defaultTitleEntry();
    m_lanColumns.resize(qMin<qsizetype>(m_lanColumns.size(), count));
    if (m_lanColumns.size() < count) {
        const HisDataLanColumns named = channelColumns();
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
    m_curLan = 0;
    m_lanNum = 1;
    const int languages = projectLanguageCount();
    for (int i = 0; i < languages; ++i)
        m_titleParas << defaultTitleEntry();
    m_lanColumns = QVector<HisDataLanColumns>(languages, channelColumns());
}

QStringList QHistoryDataShowAttr::titlesOf(int language) const
{
    QStringList titles;
    if (language < 0 || language >= m_titleParas.size())
        return titles;
    const HisDataTitlePara &e = m_titleParas.at(language);
    if (m_bShowTime)
        titles << e.timeTitle;
    if (m_bShowDate)
        titles << e.dateTitle;
    if (language >= m_lanColumns.size())
        return titles;
    const QVector<HisDataColumnPara> &columns = m_lanColumns.at(language).columns;
    int shown = 0;
    for (int c = 0; c < columns.size(); ++c) {
        if (c >= m_showFlags.size() || !m_showFlags.at(c))
            continue;
        if (shown == kMaxRecordedColumns) {
            titles << inObject("...");
            break;
        }
        titles << columns.at(c).columnName;
        ++shown;
    }
    return titles;
}

void QHistoryDataShowAttr::changeLanguage(int language)
{
    if (openedVersion() < kSwitchFrom)
        return;
    fitLanguages(1, projectLanguageCount());
    // A language the project no longer has shows the first one.
    if (language < 0 || language >= m_titleParas.size())
        language = 0;
    m_curLan = language;
    if (m_titleParas.isEmpty())
        return;
    const QStringList titles = titlesOf(language);
    const int size = m_titleParas.at(language).fontSize;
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
    return m_curLan;
}

QStringList QHistoryDataShowAttr::getFontNames()
{
    QStringList names;
    for (const HisDataTitlePara &e : std::as_const(m_titleParas))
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
    for (int l = 0; l < m_titleParas.size(); ++l) {
        const QVector<HisDataColumnPara> columns =
            l < m_lanColumns.size() ? m_lanColumns.at(l).columns : QVector<HisDataColumnPara>();
        const int k = int(columns.size());
        for (int c = 0; c < k; ++c)
            row(l, c, inObject("数据:") + QString::number(c), columns.at(c).columnName);
        const HisDataTitlePara &e = m_titleParas.at(l);
        row(l, k, inObject("序号:"), e.indexTitle);
        row(l, k + 1, inObject("时间:"), e.timeTitle);
        row(l, k + 2, inObject("日期:"), e.dateTitle);
    }
    return m_textTable;
}

void QHistoryDataShowAttr::setLanText(int language, int state, const QString &text)
{
    // Both lists are checked: the title entry of the language is written as well.
    if (language < 0 || language >= m_lanColumns.size() || language >= m_titleParas.size())
        return;
    QVector<HisDataColumnPara> &columns = m_lanColumns[language].columns;
    HisDataTitlePara &e = m_titleParas[language];
    const int k = int(columns.size());
    if (state >= 0 && state < k)
        columns[state].columnName = text;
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
    copy->m_fillColor = m_fillColor;
    copy->m_frameColor = m_frameColor;
    copy->m_dataFontSize = m_dataFontSize;
    copy->m_rowCount = m_rowCount;
    copy->m_textColor = m_textColor;
    copy->m_bShowTime = m_bShowTime;
    copy->m_bShowDate = m_bShowDate;
    copy->m_titleBgColor = m_titleBgColor;
    copy->m_titleTextColor = m_titleTextColor;
    copy->m_extraFlag = m_extraFlag;
    copy->m_bHLine = m_bHLine;
    copy->m_bVLine = m_bVLine;
    copy->m_titleFont = m_titleFont;
    copy->m_titleFontSize = m_titleFontSize;
    copy->m_lineColor = m_lineColor;
    copy->m_showFlags = m_showFlags;
    copy->m_extraText = m_extraText;
    if (streamVersion() > kLanguageFieldsAbove) {
        copy->m_curLan = m_curLan;
        copy->m_lanNum = m_lanNum;
        copy->m_titleParas = m_titleParas;
        copy->m_lanColumns = m_lanColumns;
    }
    copy->m_itemId = m_itemId;
    return copy;
}

void QHistoryDataShowAttr::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    stream << m_fillColor << m_frameColor << m_dataFontSize << m_rowCount << m_textColor << m_bShowTime
           << m_bShowDate << m_titleBgColor << m_titleTextColor << m_extraFlag << m_extraText;
    writeCountedList(stream, m_showFlags, [](QDataStream &s, bool b) { s << b; });
    const int version = streamVersion();
    if (version > kGridFieldsAbove)
        stream << m_bHLine << m_bVLine << m_lineColor;
    if (version <= kLanguageFieldsAbove)
        return;
    stream << qint32(m_curLan) << qint32(m_lanNum);
    writeCountedList(stream, m_titleParas, [](QDataStream &s, const HisDataTitlePara &e) {
        s << e.dateTitle << e.timeTitle << e.fontSize;
    });
    writeCountedList(stream, m_lanColumns, [](QDataStream &s, const HisDataLanColumns &list) {
        writeCountedList(s, list.columns, [](QDataStream &t, const HisDataColumnPara &c) { t << c.columnName; });
    });
}

void QHistoryDataShowAttr::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    stream >> m_fillColor >> m_frameColor >> m_dataFontSize >> m_rowCount >> m_textColor >> m_bShowTime
        >> m_bShowDate >> m_titleBgColor >> m_titleTextColor >> m_extraFlag >> m_extraText;
    readCountedList(stream, m_showFlags, [](QDataStream &s, bool &b) { s >> b; });
    const int version = streamVersion();
    if (version > kGridFieldsAbove)
        stream >> m_bHLine >> m_bVLine >> m_lineColor;
    if (version > kLanguageFieldsAbove && stream.status() == QDataStream::Ok) {
        qint32 cur = 0;
        qint32 count = 1;
        stream >> cur >> count;
        m_curLan = cur;
        m_lanNum = count;
        readCountedList(stream, m_titleParas, readTitleEntry);
        readCountedList(stream, m_lanColumns, readColumnList);
        // A language that has titles has column names and the reverse: the text tools index
        // both lists by one language.
        const qsizetype languages = qMax(m_titleParas.size(), m_lanColumns.size());
        if (stream.status() == QDataStream::Ok && languages > 0)
            fitLanguages(1, int(languages));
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
