// The alarm display and the history alarm display: their stored forms across the version that
// brought the language fields, old titles given one entry per language, damaged counts, the
// text tables the text tools read, the language switch and the copy.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QtEndian>

#include "alarmsfixture.h"
#include "itemsecurity.h"
#include "qalarmcontrolgendlg.h"
#include "qvisableitem.h"

namespace {

AlarmTitleEntry entry(const QString &tag, int size = 24)
{
    AlarmTitleEntry e;
    e.fontSize = size;
    e.fontName = QStringLiteral("Font") + tag;
    e.timeTitle = QStringLiteral("T") + tag;
    e.dateTitle = QStringLiteral("D") + tag;
    e.messageTitle = QStringLiteral("M") + tag;
    e.clearTimeTitle = QStringLiteral("CT") + tag;
    e.clearDateTitle = QStringLiteral("CD") + tag;
    return e;
}

// Settings that differ from every default, so that a field read into the wrong place shows.
void fillSettings(AlarmTableAttr &a)
{
    a.frameColor = QColor(1, 2, 3);
    a.frameBackColor = QColor(4, 5, 6);
    a.fontSize = 48;
    a.fontName = QStringLiteral("Body");
    a.textColor = QColor(7, 8, 9);
    a.rowCount = 7;
    a.titleBackColor = QColor(10, 11, 12);
    a.titleTextColor = QColor(13, 14, 15);
    a.showTime = false;
    a.showDate = true;
    a.spareFlag = true;
    a.allGroups = false;
    a.curLanguage = 1;
    a.languageCount = 2;
    a.titles = {entry(QStringLiteral("0")), entry(QStringLiteral("1"), 16)};
    a.groups = {QStringLiteral("g1"), QStringLiteral("g2")};
}

// The item's part before its own fields, as the base writes it.
QByteArray basePart(QVisableItem &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    item.QVisableItem::save(out);
    return bytes;
}

// The fields of the stored form as the table lists them, written by hand.
QByteArray handWritten(QVisableItem &item, const AlarmTableAttr &a, bool withGroups)
{
    QByteArray bytes = basePart(item);
    TvnDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    out << qint32(a.titles.size());
    for (const AlarmTitleEntry &e : a.titles)
        out << qint32(e.fontSize) << e.clearDateTitle << e.clearTimeTitle << e.dateTitle << e.fontName
            << e.messageTitle << e.timeTitle;
    out << a.allGroups << a.showDate << a.spareFlag << a.showTime << a.frameColor << qint32(a.fontSize)
        << qint32(a.rowCount) << a.fontName << a.frameBackColor << a.textColor << a.titleBackColor
        << a.titleTextColor;
    if (withGroups) {
        out << qint32(a.groups.size());
        for (const QString &g : a.groups)
            out << g;
    }
    return bytes;
}

} // namespace

TEST(AlarmTableStream, BothKindsComeBackByteForByte)
{
    auto window = projectWindow(2);
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<AlarmTableItem> item(builtTable(kind));
        ASSERT_TRUE(item);
        fillSettings(item->m_attr);
        item->m_security.showEnabled = true;
        item->m_security.showAddr.sText = QStringLiteral("LB7");
        const QByteArray first = storedForm(item.get());
        std::unique_ptr<AlarmTableItem> back;
        bool atEnd = false;
        bool ok = false;
        if (kind == 1)
            back = loadedFrom<AlarmItem>(first, &atEnd, &ok);
        else
            back = loadedFrom<HisAlarmItem>(first, &atEnd, &ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(atEnd);
        EXPECT_EQ(storedForm(back.get()), first);
        EXPECT_EQ(back->m_attr.titles, item->m_attr.titles);
        EXPECT_EQ(back->m_attr.titleTextColor, QColor(13, 14, 15));
        EXPECT_EQ(back->m_attr.rowCount, 7);
        EXPECT_TRUE(back->m_security.showEnabled);
        EXPECT_EQ(back->childItems().size(), item->childItems().size());
        if (kind == 1) {
            // The alarm display keeps its groups and language fields; spareValue is not stored.
            EXPECT_EQ(back->m_attr.groups, item->m_attr.groups);
            EXPECT_EQ(back->m_attr.curLanguage, 1);
            EXPECT_EQ(back->m_attr.languageCount, 2);
        } else {
            // The history table's stored form ends with the title text colour.
            EXPECT_TRUE(back->m_attr.groups.isEmpty());
            EXPECT_EQ(back->m_attr.curLanguage, 0);
            EXPECT_EQ(back->m_attr.languageCount, 1);
            EXPECT_EQ(first, handWritten(*item, item->m_attr, false));
        }
    }
}

// A file of version 111: the alarm display ends after its groups, and its titles are given
// one entry per project language in the song font of size 12.
TEST(AlarmTableStream, Version111TitlesBecomeOneEntryPerProjectLanguage)
{
    auto window = projectWindow(3);
    window->m_nFileVersion = window->m_nOpenedFileVersion = 111;
    std::unique_ptr<AlarmTableItem> item(builtTable(1));
    AlarmTableAttr old;
    fillSettings(old);
    const QByteArray bytes = handWritten(*item, old, true);
    bool atEnd = false;
    bool ok = false;
    auto back = loadedFrom<AlarmItem>(bytes, &atEnd, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(atEnd);
    const QVector<AlarmTitleEntry> &t = back->m_attr.titles;
    ASSERT_EQ(t.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.at(i).fontSize, 12);
        EXPECT_EQ(t.at(i).fontName, QStringLiteral("宋体"));
        const QString tag = i < 2 ? QString::number(i) : QString();
        EXPECT_EQ(t.at(i).timeTitle, i < 2 ? QStringLiteral("T") + tag : QString());
        EXPECT_EQ(t.at(i).dateTitle, i < 2 ? QStringLiteral("D") + tag : QString());
        EXPECT_EQ(t.at(i).messageTitle, i < 2 ? QStringLiteral("M") + tag : QString());
        EXPECT_TRUE(t.at(i).clearTimeTitle.isEmpty());
        EXPECT_TRUE(t.at(i).clearDateTitle.isEmpty());
    }
    EXPECT_EQ(back->m_attr.groups, old.groups);
    EXPECT_EQ(back->m_attr.curLanguage, 0);
    EXPECT_EQ(back->m_attr.languageCount, 1);
    EXPECT_EQ(back->m_attr.rowCount, 7);
}

// The history table is read from its table's bytes whatever the version, and converts nothing.
TEST(AlarmTableStream, HistoryStreamFromItsTable)
{
    auto window = projectWindow(3);
    window->m_nFileVersion = window->m_nOpenedFileVersion = 111;
    std::unique_ptr<AlarmTableItem> item(builtTable(2));
    AlarmTableAttr a;
    fillSettings(a);
    bool atEnd = false;
    bool ok = false;
    auto back = loadedFrom<HisAlarmItem>(handWritten(*item, a, false), &atEnd, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(back->m_attr.titles, a.titles);
    EXPECT_EQ(back->m_attr.frameColor, a.frameColor);
    EXPECT_EQ(back->m_attr.frameBackColor, a.frameBackColor);
    EXPECT_EQ(back->m_attr.textColor, a.textColor);
    EXPECT_EQ(back->m_attr.titleBackColor, a.titleBackColor);
    EXPECT_EQ(back->m_attr.fontName, a.fontName);
    EXPECT_EQ(back->m_attr.fontSize, 48);
    EXPECT_TRUE(back->m_attr.showDate);
    EXPECT_FALSE(back->m_attr.showTime);
    EXPECT_TRUE(back->m_attr.spareFlag);
    EXPECT_FALSE(back->m_attr.allGroups);
}

// A damaged count is refused: the read fails at once instead of sizing a list, and a stream
// cut short fails without reading past its end.
TEST(AlarmTableStream, DamagedCountsAndShortStreamsAreRefused)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmTableItem> item(builtTable(1));
    fillSettings(item->m_attr);
    const QByteArray good = storedForm(item.get());
    const int titlesAt = int(basePart(*item).size());
    const int groupsAt = int(handWritten(*item, item->m_attr, false).size());
    struct Case {
        const char *what;
        int at;
        qint32 value;
    };
    const Case cases[] = {
        {"negative title count", titlesAt, -1},
        {"huge title count", titlesAt, 0x7fffffff},
        {"negative group count", groupsAt, -5},
        {"huge group count", groupsAt, 0x40000000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bad = good;
        qToBigEndian<qint32>(c.value, bad.data() + c.at);
        bool ok = true;
        auto back = loadedFrom<AlarmItem>(bad, nullptr, &ok);
        EXPECT_FALSE(ok);
        EXPECT_LE(back->m_attr.titles.size(), 2);
    }
    for (int cut : {titlesAt + 2, titlesAt + 40, int(good.size()) - 3}) {
        SCOPED_TRACE(cut);
        bool ok = true;
        auto back = loadedFrom<AlarmItem>(good.left(cut), nullptr, &ok);
        EXPECT_FALSE(ok);
    }
}

TEST(AlarmTableTexts, TablesAreLanguageMajorWithTheirStates)
{
    auto window = projectWindow(1);
    struct Case {
        int kind;
        QStringList labels;
        QStringList texts; // of entry "k"
    };
    const Case cases[] = {
        {1, {"时间:", "日期:", "消息:"}, {"Tk", "Dk", "Mk"}},
        {2, {"时间:", "日期:", "清除日期:", "清除时间:", "消息:"}, {"Tk", "Dk", "CDk", "CTk", "Mk"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<AlarmTableItem> item(builtTable(c.kind));
        item->m_attr.titles = {entry(QStringLiteral("a")), entry(QStringLiteral("b")), entry(QStringLiteral("c"))};
        const ItemTextRecord t = item->getLanTexts();
        const int states = int(c.labels.size());
        ASSERT_EQ(t.texts.size(), 3 * states);
        ASSERT_EQ(t.stateLabels.size(), t.texts.size());
        ASSERT_EQ(t.languages.size(), t.texts.size());
        ASSERT_EQ(t.states.size(), t.texts.size());
        EXPECT_EQ(t.name, item->getItemName());
        for (int l = 0; l < 3; ++l) {
            const QString tag = QString(QChar('a' + l));
            for (int s = 0; s < states; ++s) {
                const int row = l * states + s;
                EXPECT_EQ(t.languages.at(row), l);
                EXPECT_EQ(t.states.at(row), s);
                EXPECT_EQ(t.stateLabels.at(row), c.labels.at(s));
                EXPECT_EQ(t.texts.at(row), QString(c.texts.at(s)).replace(QLatin1Char('k'), tag));
            }
        }
        // Every state of the last language takes a text back; out-of-range places none.
        for (int s = 0; s < states; ++s)
            item->setLanText(2, s, QStringLiteral("new%1").arg(s));
        item->setLanText(3, 0, QStringLiteral("nowhere"));
        item->setLanText(0, states, QStringLiteral("nowhere"));
        item->setLanText(-1, 0, QStringLiteral("nowhere"));
        const ItemTextRecord after = item->getLanTexts();
        for (int s = 0; s < states; ++s)
            EXPECT_EQ(after.texts.at(2 * states + s), QStringLiteral("new%1").arg(s));
        EXPECT_FALSE(after.texts.contains(QStringLiteral("nowhere")));
        EXPECT_EQ(after.texts.mid(0, 2 * states), t.texts.mid(0, 2 * states));
    }
}

// The titles a language switch writes follow the shown columns: Text0 is the first shown one.
TEST(AlarmTableTexts, LanguageSwitchWritesTheShownColumnsTitles)
{
    auto window = projectWindow(2);
    struct Case {
        bool time;
        bool date;
        QStringList expected; // Text0, Text1, Text2 after the switch; "-" for no such child
    };
    const Case cases[] = {
        {true, true, {"Tb", "Db", "Mb"}},
        {false, true, {"Db", "Mb", "-"}},
        {true, false, {"Tb", "Mb", "-"}},
        {false, false, {"Mb", "-", "-"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << c.date);
        AlarmListDlg dialog(nullptr, 1);
        auto *page = dialog.m_pGenDlg;
        page->findChild<QCheckBox *>(QStringLiteral("m_timecheck"))->setChecked(c.time);
        page->findChild<QCheckBox *>(QStringLiteral("m_datecheck"))->setChecked(c.date);
        dialog.accept();
        std::unique_ptr<AlarmTableItem> item(static_cast<AlarmTableItem *>(dialog.takeResultItem()));
        item->m_attr.titles = {entry(QStringLiteral("a"), 12), entry(QStringLiteral("b"), 64)};
        item->changeLanguage(1);
        EXPECT_EQ(item->getCurLanguage(), 1);
        for (int i = 0; i < 3; ++i) {
            QSimpleTextItem *text = namedText(item.get(), QStringLiteral("Text%1").arg(i));
            if (c.expected.at(i) == QLatin1String("-")) {
                EXPECT_EQ(text, nullptr) << i;
                continue;
            }
            ASSERT_NE(text, nullptr) << i;
            EXPECT_EQ(text->getText(), c.expected.at(i));
            EXPECT_EQ(text->getFontSize(), 64);
            EXPECT_EQ(text->getFontFamily(), QStringLiteral("Fontb"));
        }
        // The first-row texts are left alone; a language the item has no entry for changes nothing.
        EXPECT_TRUE(namedText(item.get(), QStringLiteral("DateText0"))->getText().isEmpty());
        item->changeLanguage(2);
        EXPECT_EQ(item->getCurLanguage(), 1);
        item->changeItem(5, 0);
        EXPECT_EQ(item->getCurLanguage(), 0);
        EXPECT_EQ(namedText(item.get(), QStringLiteral("Text0"))->getText(), QString(c.expected.at(0)).replace('b', 'a'));
        EXPECT_EQ(item->getCurState(), 0);
    }
}

TEST(AlarmTableItem, CopyFontsAddressesAndKinds)
{
    auto window = projectWindow(2);
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<AlarmTableItem> item(builtTable(kind));
        fillSettings(item->m_attr);
        item->m_attr.spareValue = 77;
        item->setData(ItemNameKey, QStringLiteral("ALARM"));
        item->m_itemId = 41;
        item->m_security.touchEnabled = true;
        item->m_security.touchMode = ByBit;
        std::unique_ptr<AlarmTableItem> copy(static_cast<AlarmTableItem *>(item->Clone()));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->getItemKind(), kind == 1 ? KIND_ALARM : KIND_HIS_ALARM);
        EXPECT_EQ(copy->m_attr, item->m_attr);
        EXPECT_EQ(copy->m_security, item->m_security);
        EXPECT_EQ(copy->m_itemId, 41);
        EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("ALARM"));
        EXPECT_EQ(copy->childItems().size(), item->childItems().size());
        for (QGraphicsItem *c : copy->childItems())
            EXPECT_FALSE(c->flags() & QGraphicsItem::ItemIsSelectable);
        EXPECT_EQ(copy->getFontNames(), QStringList({"Font0", "Font1"}));
        // Only the switched-on permission addresses are listed.
        const QVector<AddrUse> uses = copy->addrList();
        ASSERT_EQ(uses.size(), 1);
        EXPECT_EQ(uses.first().addr, &copy->m_security.touchAddr);
        copy->m_security.touchEnabled = false;
        EXPECT_TRUE(copy->addrList().isEmpty());
        EXPECT_EQ(copy->getItemName(), kind == 1 ? QStringLiteral("报警显示器") : QStringLiteral("历史报警显示器"));
    }
    // A table without parts has nothing to copy.
    AlarmItem bare;
    EXPECT_EQ(bare.Clone(), nullptr);
    HisAlarmItem bareHistory;
    EXPECT_EQ(bareHistory.Clone(), nullptr);
    EXPECT_TRUE(bareHistory.getAddrs().isEmpty());
}

// The scene's grid drags ask the table how its texts follow: the history table's flag picks
// the leading-column rule.
TEST(AlarmTableItem, GridTextLayoutOfBothKinds)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmTableItem> alarm(builtTable(1));
    std::unique_ptr<AlarmTableItem> history(builtTable(2));
    alarm->m_attr.spareFlag = true;
    EXPECT_EQ(alarm->gridTextLayout(), TvnDrawItemBase::GridTextsPlain);
    EXPECT_EQ(history->gridTextLayout(), TvnDrawItemBase::GridTextsPlain);
    history->m_attr.spareFlag = true;
    EXPECT_EQ(history->gridTextLayout(), TvnDrawItemBase::GridTextsLeadingColumn);
}

// A title set back from the text list stays in the settings until the language is switched:
// the shown texts change only then. The history table offers no addresses to edit, and setting
// some changes nothing.
TEST(AlarmTableTexts, ASetTitleShowsAtTheNextSwitch)
{
    auto window = projectWindow(2);
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<AlarmTableItem> item(builtTable(kind));
        item->m_attr.titles = {entry(QStringLiteral("a")), entry(QStringLiteral("b"))};
        item->changeLanguage(1);
        const int message = kind == 1 ? 2 : 4;
        item->setLanText(1, message, QStringLiteral("later"));
        item->setLanText(1, 0, QStringLiteral("clock"));
        EXPECT_EQ(namedText(item.get(), QStringLiteral("Text0"))->getText(), QStringLiteral("Tb"));
        EXPECT_EQ(namedText(item.get(), QStringLiteral("Text2"))->getText(), QStringLiteral("Mb"));
        EXPECT_EQ(item->m_attr.titles.at(1).messageTitle, QStringLiteral("later"));
        item->changeLanguage(1);
        EXPECT_EQ(namedText(item.get(), QStringLiteral("Text0"))->getText(), QStringLiteral("clock"));
        EXPECT_EQ(namedText(item.get(), QStringLiteral("Text2"))->getText(), QStringLiteral("later"));
        if (kind == 2) {
            item->m_security.showEnabled = true;
            const QByteArray before = storedForm(item.get());
            PlcAddr other;
            other.sText = QStringLiteral("LW7");
            item->setAddrs({other, other, other});
            EXPECT_EQ(storedForm(item.get()), before);
            EXPECT_TRUE(item->getAddrs().isEmpty());
        }
    }
}
