/*
 * Keeps an alarm table's settings in step with its child items and packs both into the compiled
 * record. The settings hold the texts, colours and row count, while the column boundaries are read
 * back from the grid line children, so a moved line counts without being stored in the settings.
 * Title children are found by names numbered from the shown columns. Derived classes supply the
 * text table rows and the record offsets that differ, and their Clone relies on copyInto.
 */
#include "alarmtableitem.h"

#include <QFontMetricsF>
#include <QtEndian>

#include <algorithm>

#include "gb2312codec.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindowservices.h"
#include "qsimpletextitem.h"

namespace {

// The shown language travels in the record from version 112 on.
constexpr int kLanguageFieldsVersion = 112;

// A whole panel coordinate: plus 0.5, cut toward zero, the low 16 bits kept.
quint32 panelU16(double v)
{
    return quint32(quint16(qint32(v + 0.5)));
}

// Copies at most width bytes and adds no terminator. A shorter text leaves the remaining bytes as
// they were, which in the record means zero.
void putText(uchar *at, const QString &text, int width)
{
    const QByteArray bytes = Gb2312Codec::fromUnicode(text);
    memcpy(at, bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), width)));
}

} // namespace

quint32 AlarmTableItem::packedColor(const QColor &c)
{
    if (!c.isValid())
        return 0;
    return (quint32(c.blue()) << 16) | (quint32(c.green()) << 8) | quint32(c.red());
}

// Example: a rectangle at (10, 10) of 200 by 100 with 4 rows grows to (8, 8) and 204 by 104. The
// row height is 104 / 5 = 20 in whole numbers, so the area starts at y 28 and is 84 high, with
// left 8 and width 204.
void AlarmTableItem::putDataArea(uchar *b, QRectF r, int rowCount, quint32 *left, quint32 *width)
{
    // The rectangle grows only when both its left and top stay at zero or above; otherwise it is
    // used as it is on all four sides.
    if (r.x() - 2 >= 0 && r.y() - 2 >= 0)
        r.adjust(-2, -2, 2, 2);
    // The title row is as high as a data row. A damaged row count of -1 would divide by zero:
    // its rows then take the whole height.
    const qint64 divisor = qint64(rowCount) + 1;
    const qint64 height = quint16(qint32(r.height() + 0.5));
    const int rowHeight = int(divisor == 0 ? height : height / divisor);
    *left = panelU16(r.x());
    *width = panelU16(r.width());
    qToLittleEndian<quint32>(*left, b + 160);
    qToLittleEndian<quint32>(panelU16(r.y() + rowHeight), b + 164);
    qToLittleEndian<quint32>(*width, b + 168);
    qToLittleEndian<quint32>(panelU16(r.height() - rowHeight), b + 172);
}

QVector<double> AlarmTableItem::columnLineXs(const QGraphicsItem *table)
{
    QVector<double> lines;
    for (QGraphicsItem *child : table->childItems())
        if (child->data(ItemNameKey).toString().contains(QLatin1String("VLine")))
            lines << child->scenePos().x() + child->boundingRect().x();
    // Children come in the order they are stacked, not by position, and callers take the index in
    // this list as the column boundary's number.
    std::stable_sort(lines.begin(), lines.end());
    return lines;
}

const QVector<int> &AlarmTableItem::fontSizes()
{
    // Must stay ascending: fittingFontSize walks it from the end and takes the first fit as the
    // largest, and fitFontToTable falls back on the first entry.
    static const QVector<int> sizes{12, 16, 24, 48, 64, 96, 192};
    return sizes;
}

int AlarmTableItem::fittingFontSize() const
{
    const QRectF r = sceneBoundingRect();
    // The title row counts as one more row, and qMax keeps a row count of -1 or less from giving a
    // zero or negative divisor. A height of 125 with 4 rows gives 25, so 24 is the largest size
    // tried.
    const double rowHeight = r.height() / qMax(1, m_attr.rowCount + 1);
    // Column edges left to right; the columns are time, date (each when shown) and message.
    QVector<double> edges{r.left()};
    edges << columnLineXs(this) << r.right();
    enum Column { Time, Date, Message };
    QVector<Column> columns;
    if (m_attr.showTime)
        columns << Time;
    if (m_attr.showDate)
        columns << Date;
    // The message column is always there and always last, so the column list is never empty and
    // its order matches the edges.
    columns << Message;
    // The panel draws its stamps in glyphs half as wide as the font is high.
    const double stampGlyphs[] = {8, 10, 0};
    // Without a valid own size, the largest offered size is the upper limit.
    const int current = m_attr.fontSize > 0 ? m_attr.fontSize : fontSizes().last();
    for (int k = fontSizes().size() - 1; k >= 0; --k) {
        const int size = fontSizes().at(k);
        if (size > current || size > rowHeight)
            continue;
        bool fits = true;
        // Stops at the shorter of the two lists, so a table with fewer grid lines than its columns
        // need is checked only as far as its edges go.
        for (int c = 0; fits && c < columns.size() && c + 1 < edges.size(); ++c) {
            const double width = edges.at(c + 1) - edges.at(c);
            fits = stampGlyphs[columns.at(c)] * size / 2 <= width;
            for (const AlarmTitleEntry &e : m_attr.titles) {
                if (!fits)
                    break;
                QFont font(e.fontName);
                font.setPixelSize(size);
                const QString &title = columns.at(c) == Time   ? e.timeTitle
                                       : columns.at(c) == Date ? e.dateTitle
                                                               : e.messageTitle;
                fits = QFontMetricsF(font).horizontalAdvance(title) <= width;
            }
        }
        if (fits)
            return size;
    }
    return 0;
}

void AlarmTableItem::fitFontToTable()
{
    int size = fittingFontSize();
    if (size == 0)
        size = fontSizes().first();
    // When the table's size already equals the result, the sizes in the language entries and text
    // children are not touched, even if they differ from it.
    if (size == m_attr.fontSize)
        return;
    m_attr.fontSize = size;
    for (AlarmTitleEntry &e : m_attr.titles)
        e.fontSize = size;
    for (QGraphicsItem *child : childItems())
        if (child->type() == SimpleTextItemType)
            static_cast<QSimpleTextItem *>(child)->setFontSize(size);
}

AlarmTableItem::AlarmTableItem() = default;

AlarmTableItem::~AlarmTableItem() = default;

QString AlarmTableItem::timeTitleName() const
{
    return m_attr.showTime ? QStringLiteral("Text0") : QString();
}

QString AlarmTableItem::dateTitleName() const
{
    if (!m_attr.showDate)
        return QString();
    // The date title is Text1 behind a time column and Text0 when it comes first.
    return QStringLiteral("Text%1").arg(m_attr.showTime ? 1 : 0);
}

QString AlarmTableItem::messageTitleName() const
{
    return QStringLiteral("Text%1").arg(int(m_attr.showTime) + int(m_attr.showDate));
}

void AlarmTableItem::changeLanguage(int language)
{
    // An index without a title entry changes nothing, so the current language stays one that has
    // titles.
    if (language < 0 || language >= m_attr.titles.size())
        return;
    m_attr.curLanguage = language;
    const AlarmTitleEntry &e = m_attr.titles.at(language);
    const struct {
        QString name;
        const QString &title;
    } shown[] = {{dateTitleName(), e.dateTitle}, {timeTitleName(), e.timeTitle}, {messageTitleName(), e.messageTitle}};
    for (QGraphicsItem *child : childItems()) {
        if (child->type() != SimpleTextItemType)
            continue;
        auto *text = static_cast<QSimpleTextItem *>(child);
        const QString name = child->data(ItemNameKey).toString();
        for (const auto &s : shown) {
            // A hidden column has an empty name; skipping it keeps its title from landing on a
            // text child that has no name.
            if (s.name.isEmpty() || s.name != name)
                continue;
            text->setText(s.title);
            text->setFontSize(e.fontSize);
            text->setFontFamily(e.fontName);
        }
    }
}

void AlarmTableItem::changeItem(int, int language)
{
    changeLanguage(language);
}

int AlarmTableItem::getCurState()
{
    return 0;
}

int AlarmTableItem::getCurLanguage()
{
    return m_attr.curLanguage;
}

QStringList AlarmTableItem::getFontNames()
{
    QStringList names;
    for (const AlarmTitleEntry &e : std::as_const(m_attr.titles))
        names << e.fontName;
    return names;
}

QVector<AddrUse> AlarmTableItem::addrList()
{
    m_addrs = QVisableItem::addrList();
    return m_addrs;
}

ItemTextRecord AlarmTableItem::getLanTexts()
{
    m_textTable = ItemTextRecord();
    m_textTable.name = getItemName();
    // The state number of a text is its index in titleRows, and setLanText resolves it through the
    // same list, so the two agree only while the row order is the same. With 5 rows, language 1
    // and state 2 stand at entry 7.
    const QVector<TitleRow> rows = titleRows();
    for (int l = 0; l < m_attr.titles.size(); ++l) {
        for (int s = 0; s < rows.size(); ++s) {
            m_textTable.languages << l;
            m_textTable.states << s;
            m_textTable.stateLabels << pickText(rows.at(s).chinese, rows.at(s).english);
            m_textTable.texts << m_attr.titles.at(l).*(rows.at(s).field);
        }
    }
    return m_textTable;
}

void AlarmTableItem::setLanText(int language, int state, const QString &text)
{
    const QVector<TitleRow> rows = titleRows();
    if (language < 0 || language >= m_attr.titles.size() || state < 0 || state >= rows.size())
        return;
    // Only the stored entry changes; a text child shows the new title after the next
    // changeLanguage.
    m_attr.titles[language].*(rows.at(state).field) = text;
}

bool AlarmTableItem::copyInto(AlarmTableItem *copy)
{
    // The children are cloned first because their absence decides the result. On false the copy
    // has no settings yet, and the caller still owns it and must delete it.
    cloneChildrenInto(copy);
    if (copy->childItems().isEmpty())
        return false;
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->m_itemId = m_itemId;
    copy->m_attr = m_attr;
    copy->setSecurity(m_security);
    return true;
}

bool AlarmTableItem::buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex,
                                 QStringList *errors)
{
    ControlParaHead head;
    if (!buildHead(head, context, itemIndex, errors, QVisableItem::HeadGrownBy2))
        return false;
    // Zero filling matters: the fields skipped below, such as a second boundary or missing titles,
    // read as zero.
    record = QByteArray(kRecordSize, '\0');
    auto *b = reinterpret_cast<uchar *>(record.data());
    std::copy(head.bytes.begin(), head.bytes.end(), b);

    quint32 left = 0;
    quint32 width = 0;
    // Comes after the head copy and before the boundaries, which need the rounded left edge and
    // width it returns.
    putDataArea(b, sceneBoundingRect(), m_attr.rowCount, &left, &width);
    b[176] = m_attr.showTime ? 1 : 0;
    b[177] = m_attr.showDate ? 1 : 0;
    qToLittleEndian<quint32>(packedColor(m_attr.frameColor), b + 180);
    qToLittleEndian<qint32>(m_attr.fontSize, b + 184);
    qToLittleEndian<quint32>(packedColor(m_attr.textColor), b + 188);
    qToLittleEndian<qint32>(m_attr.rowCount, b + 192);
    qToLittleEndian<quint32>(packedColor(m_attr.titleBackColor), b + 196);
    qToLittleEndian<quint32>(packedColor(m_attr.titleTextColor), b + 200);
    if (!m_attr.titles.isEmpty()) {
        // The record carries the titles of the first language, whatever language is shown.
        const AlarmTitleEntry &e = m_attr.titles.first();
        putText(b + 216, e.timeTitle, kTitleBytes);
        putText(b + 226, e.dateTitle, kTitleBytes);
        putText(b + 236, e.messageTitle, kTitleBytes);
    }
    const int version = g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
    if (languageOffset() >= 0 && version >= kLanguageFieldsVersion)
        qToLittleEndian<qint32>(m_attr.curLanguage, b + languageOffset());

    const QVector<double> lines = columnLineXs(this);
    // Boundaries are stored as fractions of the grown width, measured from its left edge: with
    // left 100 and width 400, a line at x 200 gives 0.25. A table without vertical lines gets
    // 0.67.
    const double first = lines.isEmpty() ? 0.67 : (lines.at(0) - double(left)) / double(width);
    qToLittleEndian<double>(first, b + boundaryOffset());
    // Written only when a second line exists, as with time, date and message all shown; further
    // lines are ignored.
    if (lines.size() >= 2)
        qToLittleEndian<double>((lines.at(1) - double(left)) / double(width), b + boundaryOffset() + 8);
    return true;
}

void AlarmTableItem::compile(int, int *, int itemIndex)
{
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
