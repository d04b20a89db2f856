// The schedule: its stored form, copy, look and texts.
#include "itemkindregistry.h"
#include "scheduleitem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDataStream>

#include "itemchildren.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindowservices.h"
#include "qsimpletextitem.h"
#include "statetablestream.h"
#include "streamlists.h"
#include "sysparameter.h"

// The built-in picture is a resource of the editor's library, which a program links statically.
static void initSchedulePictures()
{
    // A local static runs its initialiser once, however many schedules are constructed. The
    // function stands outside the unnamed namespace because Q_INIT_RESOURCE does not work inside
    // one.
    static const bool done = [] {
        Q_INIT_RESOURCE(movetrack);
        return true;
    }();
    (void)done;
}

namespace {

using ItemChildren::asText;

// The name data that the picture child carries.
constexpr int kPictureChildName = 1000;

// Least bytes of one stored entry, for refusing counts the bytes left cannot hold.
constexpr int kTextBytes = 4;
// The 16 covers the four qint32 that save writes for an operation: nDataType, nParamA, nParamB and
// the number of values. The whole minimum is 28 bytes, so 100 bytes left can hold at most three
// operations.
constexpr int kCmdBytes = 16 + 3 * kTextBytes;
// Three doubles of 8 bytes and the count of an empty text list.
constexpr int kValueBytes = 24 + 4;

// Names the translation context explicitly, since the free functions here have no tr() of their
// own; every text must be listed under SchedulerItem in the catalogue to be found.
QString scheduleText(const char *text)
{
    return QCoreApplication::translate("SchedulerItem", text);
}

int streamVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

// The project's languages are the names its system parameters list.
int projectLanguageCount()
{
    // Without system parameters one language is assumed, so getLanTexts still lists the texts of
    // language 0.
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    return sys ? int(sys->model.languageNames.size()) : 1;
}

StateTextRecord defaultTitle(int fontSize)
{
    StateTextRecord r;
    r.fontFamily = QString();
    r.text = QString();
    r.fontSize = fontSize;
    r.textColor = QColor(0, 0, 0, 255);
    r.style = 0;
    return r;
}

void writeTexts(QDataStream &out, const QVector<QString> &texts)
{
    out << qint32(texts.size());
    for (const QString &t : texts)
        out << t;
}

// A counted text list; false with the stream failed when the count is damaged.
bool readTexts(QDataStream &in, QVector<QString> &texts)
{
    // The status is tested after each text, so a text cut off by the end of the data is not
    // appended; those read before it stay in the list.
    qint32 count = 0;
    if (!readEntryCount(in, count, kTextBytes))
        return false;
    texts.clear();
    for (qint32 i = 0; i < count; ++i) {
        QString t;
        in >> t;
        if (in.status() != QDataStream::Ok)
            return false;
        texts.append(t);
    }
    return true;
}

// Only lengthens: a list already longer than count keeps its extra entries. As a template it
// serves both the QStringList members and the QVector of a value entry.
template <typename List>
void padTo(List &list, int count)
{
    while (list.size() < count)
        list.append(QString());
}

// A language that a list has no place for yields an empty text, so readers need not pad the lists
// first.
template <typename List>
QString entryOf(const List &list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

} // namespace

bool ScheduleValue::operator==(const ScheduleValue &o) const
{
    return dValue1 == o.dValue1 && texts == o.texts && dValue2 == o.dValue2 && dValue3 == o.dValue3;
}

bool ScheduleCmd::operator==(const ScheduleCmd &o) const
{
    return addr == o.addr && nDataType == o.nDataType && nParamA == o.nParamA && nParamB == o.nParamB
           && units == o.units && descriptions == o.descriptions && values == o.values;
}

SchedulerItem::SchedulerItem()
{
    initSchedulePictures();
}

SchedulerItem::~SchedulerItem() = default;

int SchedulerItem::getItemKind()
{
    return KIND_SCHEDULER;
}

QString SchedulerItem::getItemName()
{
    return g_bEnglish ? scheduleText("Schedule") : scheduleText("时间表");
}

void SchedulerItem::compile(int, int *, int)
{
}

// --- Stored form ---------------------------------------------------------------------------

void SchedulerItem::save(QDataStream &stream)
{
    // The order of the writes is the file format, and load reads in exactly the same order. A
    // field added or moved here has to change there too, with the stream version deciding for
    // files already stored.
    QVisableItem::save(stream);
    stream << qint32(m_nAttr);
    writeStateTexts(stream, m_text);
    writeStatePictures(stream, m_pics);
    stream << qint32(m_cmds.size());
    qDebug().nospace() << "cmd size " << m_cmds.size();
    for (const ScheduleCmd &c : std::as_const(m_cmds)) {
        stream << c.nDataType << c.nParamA;
        writeTexts(stream, c.units);
        writeTexts(stream, c.descriptions);
        stream << c.nParamB << c.addr << qint32(c.values.size());
        for (const ScheduleValue &v : c.values) {
            // The numbers are stored as 3, 2, 1, the reverse of their order in the struct; load
            // reverses them alike.
            stream << v.dValue3 << v.dValue2 << v.dValue1;
            writeTexts(stream, v.texts);
            for (const QString &t : v.texts)
                qDebug().nospace() << "CMD: " << t;
        }
    }
}

// Every count is checked against the bytes left before a list is sized by it; a damaged one
// fails the stream and leaves the item with what was read before it.
void SchedulerItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    m_nAttr = readValue<qint32>(stream);

    // Files up to version 109 name their pictures as they are; later ones are mapped onto this
    // installation.
    if (!readStateTexts(stream, m_text) || !readStatePictures(stream, m_pics, streamVersion() > 109))
        return;

    qint32 count = 0;
    // Cleared before the count is read, so a damaged count leaves no operations from an earlier
    // load behind.
    m_cmds.clear();
    if (!readEntryCount(stream, count, kCmdBytes))
        return;
    qDebug().nospace() << "cmd size " << count;
    for (qint32 i = 0; i < count; ++i) {
        // Each operation is built apart and appended only when complete. If the second of three is
        // damaged, m_cmds ends with the first one alone, not with a half-filled second.
        ScheduleCmd c;
        c.nDataType = readValue<qint32>(stream);
        c.nParamA = readValue<qint32>(stream);
        if (!readTexts(stream, c.units) || !readTexts(stream, c.descriptions))
            return;
        c.nParamB = readValue<qint32>(stream);
        stream >> c.addr;
        qint32 values = 0;
        if (!readEntryCount(stream, values, kValueBytes))
            return;
        for (qint32 j = 0; j < values; ++j) {
            ScheduleValue v;
            stream >> v.dValue3 >> v.dValue2 >> v.dValue1;
            if (!readTexts(stream, v.texts))
                return;
            for (const QString &t : std::as_const(v.texts))
                qDebug().nospace() << "CMD: " << t;
            c.values.append(v);
        }
        if (stream.status() != QDataStream::Ok)
            return;
        m_cmds.append(c);
    }
    // Reached only after a full read. The methods that draw look a part up again when its pointer
    // is still null, so an early return above does not stop them from finding it.
    m_pictureItem = getPicItem();
    m_textItem = getTextItem();
}

// --- Copy ----------------------------------------------------------------------------------

QGraphicsItem *SchedulerItem::Clone()
{
    qDebug() << "SchedulerItem::Clone()";
    auto *copy = new SchedulerItem();
    cloneChildrenInto(copy);
    // A copy that received no children has nothing to show, so it is deleted and the caller gets
    // null; callers must expect that.
    if (copy->childItems().isEmpty()) {
        qDebug() << "SchedulerItem::Clone() end";
        delete copy;
        return nullptr;
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setSecurity(m_security);
    copy->m_text = m_text;
    copy->m_pics = m_pics;
    copy->m_nAttr = m_nAttr;
    copy->m_nStatus = m_nStatus;
    copy->m_itemId = m_itemId;
    copy->m_cmds = m_cmds;
    // The part pointers are looked up in the copy rather than assigned, because the pointers of
    // this item lead to its own children and drawing the copy would then change the original.
    copy->m_pictureItem = copy->getPicItem();
    copy->m_textItem = copy->getTextItem();
    qDebug() << "SchedulerItem::Clone() end";
    return copy;
}

// --- Look ----------------------------------------------------------------------------------

void SchedulerItem::createDefaultParts()
{
    const ItemChildren::DefaultParts parts =
        ItemChildren::addDefaultParts(this, QString::fromLatin1(kDefaultPicture), kPictureChildName);
    m_backItem = parts.back;
    m_pictureItem = parts.picture;
    m_textItem = parts.text;
}

QGraphicsItem *SchedulerItem::setPicture(const QString &path, int kind, int alpha, const QColor &color)
{
    if (!m_textItem)
        m_textItem = getTextItem();
    if (!m_pictureItem)
        m_pictureItem = getPicItem();
    // A picture file that is gone shows the built-in picture; the record keeps naming the file,
    // so that a save does not lose it and it shows again once it is back. A clear plain
    // picture has a dashed border.
    ItemChildren::PictureLook look{QString::fromLatin1(kDefaultPicture), kPictureChildName, 2, false};
    // An m_nStatus outside the picture table leaves the look with the status it was built with.
    if (m_nStatus >= 0 && m_nStatus < m_pics.size())
        look.status = m_nStatus;
    return ItemChildren::replacePicture(this, m_pictureItem, m_textItem, path, kind, alpha, color, look);
}

void SchedulerItem::changeItem(int state, int language)
{
    // Everything is checked before anything is drawn, so picture and title change together or not
    // at all. With titles for two languages, language 2 is refused and the old look stays.
    if (!m_pictureItem)
        m_pictureItem = getPicItem();
    if (state != 0 || !m_pictureItem || language < 0 || m_pics.isEmpty() || m_text.isEmpty()
        || language >= m_text.first().size())
        return;
    m_nStatus = 0;
    const StatePictureRecord picture = m_pics.first();
    setPicture(picture.picturePath, picture.pictureKind, picture.transparency, picture.backColor);
    changeLanguage(language);
}

void SchedulerItem::changeLanguage(int language)
{
    if (!m_textItem)
        m_textItem = getTextItem();
    // The part may be missing or not be a text item; asText then gives null and nothing is
    // changed.
    QSimpleTextItem *text = asText(m_textItem);
    if (!text || language < 0 || m_nStatus < 0 || m_nStatus >= m_text.size()
        || language >= m_text.at(m_nStatus).size())
        return;
    ItemChildren::showTextRecord(text, m_text.at(m_nStatus).at(language));
}

// Leaves the tables alone: titles are added by fitLanguages, and titles and operation texts by
// setLanText.
void SchedulerItem::setLanguageCount(int)
{
}

// Fills up rows that exist but neither adds rows nor shortens them. A row with one title and
// languageCount 3 gets two empty titles of size 16.
void SchedulerItem::fitLanguages(int rowCount, int languageCount)
{
    for (int r = 0; r < rowCount && r < m_text.size(); ++r)
        while (m_text[r].size() < languageCount)
            m_text[r].append(defaultTitle(16));
}

int SchedulerItem::getCurState()
{
    return 0;
}

int SchedulerItem::getCurLanguage()
{
    return -1;
}

int SchedulerItem::checkMacro(QString &)
{
    return 1;
}

// --- Texts ---------------------------------------------------------------------------------

QStringList SchedulerItem::getStateNames()
{
    return QStringList();
}

// Gives one name per title that has both a font and a text, so a font used by two languages
// appears twice.
QStringList SchedulerItem::getFontNames()
{
    QStringList names;
    for (const QVector<StateTextRecord> &row : std::as_const(m_text))
        for (const StateTextRecord &r : row)
            if (!r.fontFamily.isEmpty() && !r.text.isEmpty())
                names << r.fontFamily;
    return names;
}

ItemTextRecord SchedulerItem::getLanTexts()
{
    m_textTable = ItemTextRecord();
    m_textTable.name = getItemName();
    const int languages = projectLanguageCount();
    // Appends to four parallel lists at once; an entry is found by the same position in each, so
    // they must grow together.
    auto add = [&](int l, int state, const QString &label, const QString &text) {
        m_textTable.languages.append(l);
        m_textTable.states.append(state);
        m_textTable.stateLabels.append(label);
        m_textTable.texts.append(text);
    };
    const QString command = scheduleText("命令:");
    for (int l = 0; l < languages; ++l) {
        const QString title = !m_text.isEmpty() && l < m_text.first().size() ? m_text.first().at(l).text : QString();
        add(l, 0, scheduleText("文本"), title);
        // d is the number of the operation's first text. An operation with two values takes 1 for
        // its description, 2 for its unit and 3 and 4 for the values, so the next one starts at 5.
        // setLanText counts the same way and must be changed along with this.
        int d = 1;
        for (int i = 0; i < m_cmds.size(); ++i) {
            const ScheduleCmd &c = m_cmds.at(i);
            const QString number = QString::number(i);
            add(l, d, command + number + scheduleText("描述"), entryOf(c.descriptions, l));
            add(l, d + 1, command + number + scheduleText("单位"), entryOf(c.units, l));
            for (int j = 0; j < c.values.size(); ++j)
                add(l, d + 2 + j, command + number + scheduleText("操作描述"), entryOf(c.values.at(j).texts, l));
            d += 2 + int(c.values.size());
        }
    }
    return m_textTable;
}

void SchedulerItem::setLanText(int language, int state, const QString &text)
{
    qDebug() << "lan : " << language << "state" << state;
    // Without a title row nothing is written, not even a text of an operation.
    if (m_text.isEmpty())
        return;
    const int languages = projectLanguageCount();
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    // The size given to added titles depends on the model text: 30 when it contains the translated
    // "7.0", otherwise 16. Existing titles keep theirs.
    const bool large = sys && sys->model.modelText1.contains(scheduleText("7.0"));
    // Every language gets a place for every text first, so that the numbering of the text
    // table holds for each of them.
    QVector<StateTextRecord> &titles = m_text.first();
    while (titles.size() < languages)
        titles.append(defaultTitle(large ? 30 : 16));
    for (ScheduleCmd &c : m_cmds) {
        padTo(c.descriptions, languages);
        padTo(c.units, languages);
        for (ScheduleValue &v : c.values)
            padTo(v.texts, languages);
    }
    // Indexing with at(l) is valid only because the lists were padded above.
    for (int l = 0; l < languages; ++l) {
        qDebug().nospace() << "text: " << titles.at(l).text;
        for (const ScheduleCmd &c : std::as_const(m_cmds)) {
            qDebug().nospace() << "descriptions: " << c.descriptions.at(l);
            qDebug().nospace() << "units: " << c.units.at(l);
            for (const ScheduleValue &v : c.values)
                qDebug().nospace() << "values: " << v.texts.at(l);
        }
    }
    // Tested after the padding, so even a refused language or state leaves the lists filled up.
    if (language < 0 || language >= languages || state < 0)
        return;
    if (state == 0) {
        titles[language].text = text;
        return;
    }
    // Walks the operations until state falls inside one. With two values in the first and one in
    // the second, state 6 is not below 1 + 4, so d becomes 5; 6 is below 5 + 3 and at is 1, the
    // unit of the second. A state past the last text changes nothing.
    int d = 1;
    for (ScheduleCmd &c : m_cmds) {
        const int places = 2 + int(c.values.size());
        if (state < d + places) {
            const int at = state - d;
            if (at == 0)
                c.descriptions[language] = text;
            else if (at == 1)
                c.units[language] = text;
            else
                c.values[at - 2].texts[language] = text;
            return;
        }
        d += places;
    }
}

// --- Lists ---------------------------------------------------------------------------------

QList<PlcAddr> SchedulerItem::getAddrs()
{
    // The addresses are not offered here, and setAddrs ignores what it is given; addrList is the
    // way to them.
    return QList<PlcAddr>();
}

void SchedulerItem::setAddrs(const QList<PlcAddr> &)
{
}

QVector<AddrUse> SchedulerItem::addrList()
{
    m_addrUses.clear();
    const QString label = g_bEnglish ? scheduleText("Schedule-operation addr") : scheduleText("时间表--操作地址");
    // The entries point into m_cmds, so a change made through them changes the operation itself.
    // They hold only until m_cmds is resized, reassigned or detached from a shared copy; call
    // addrList again after that. Iterating by non-const reference first detaches the list from a
    // clone sharing its data.
    for (ScheduleCmd &c : m_cmds) {
        AddrUse use;
        use.addr = &c.addr;
        use.text = label;
        use.kind = c.nDataType != 0 ? 1 : 0;
        m_addrUses.append(use);
    }
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<SchedulerItem> kSchedulerItemKind({KIND_SCHEDULER});
} // namespace
