// The history data display item: its stored form at every project version (the current one
// read back byte for byte, older ones written here by hand), damaged counts, the upgrade of
// old titles, the language switch, the text table and its edits, and copies.
#include <gtest/gtest.h>

#include "hisdatafixture.h"
#include "itemreread.h"
#include "qsimpletextitem.h"

namespace {

QString titleText(QGraphicsItem *item, const QString &name)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(namedPart(item, name));
    return text ? text->getText() : QStringLiteral("<none>");
}

// The stored form of an item of the given version up to its channel flags, as a writer of
// that version wrote it: the base part, then the fields in their order.
// A flag count other than the flags' own stands for a damaged stream.
QByteArray olderForm(int version, const QVector<bool> &flags, bool gridLinesOn, qint32 count = -1)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    QVisableItem base;
    base.save(out);
    out << QColor(1, 2, 3) << QColor(4, 5, 6) << qint16(24) << qint16(7) << QColor(7, 8, 9) << false << true
        << QColor(10, 11, 12) << QColor(13, 14, 15) << true << QStringLiteral("spare");
    out << (count == -1 ? qint32(flags.size()) : count);
    for (bool f : flags)
        out << f;
    if (version > 105)
        out << gridLinesOn << gridLinesOn << QColor(16, 17, 18);
    return bytes;
}

struct Loaded {
    std::unique_ptr<QHistoryDataShowAttr> item;
    bool ok = false;
    bool atEnd = false;
};

Loaded loadAt(MainWindow &window, const QByteArray &bytes, int version)
{
    window.m_nFileVersion = version;
    window.m_nOpenedFileVersion = version;
    Loaded r;
    r.item = std::make_unique<QHistoryDataShowAttr>();
    TvnDataStream in(bytes);
    r.item->load(in);
    r.ok = in.status() == QDataStream::Ok;
    r.atEnd = in.atEnd();
    window.m_nFileVersion = 114;
    window.m_nOpenedFileVersion = 114;
    return r;
}

} // namespace

TEST(HisDataItemStream, TheCurrentFormReadsBackByteForByte)
{
    auto window = hisDataWindow(2, 4);
    std::unique_ptr<QHistoryDataShowAttr> made(builtDisplay(nullptr, [](QHistoryDataShow &d) {
        showColumn(d, 1, false);
        d.m_pGenPage->ui->m_rowspin->setValue(9);
        d.m_pGenPage->ui->m_horizontalcheck->setChecked(false);
    }));
    ASSERT_NE(made, nullptr);
    made->m_extraFlag = true;
    made->m_extraText = QStringLiteral("kept");
    made->m_dataFontSize = 48;
    made->m_lanTitles[1].timeTitle = QStringLiteral("Zeit");
    made->m_lanColumns[1].columns[2].name = QStringLiteral("Druck");
    const QByteArray first = storedForm(*made);
    Loaded back = loadAt(*window, first, 114);
    ASSERT_TRUE(back.ok);
    EXPECT_TRUE(back.atEnd);
    EXPECT_EQ(storedForm(*back.item), first);
    QHistoryDataShowAttr &b = *back.item;
    EXPECT_EQ(b.m_rowCount, 9);
    EXPECT_FALSE(b.m_showHLines);
    EXPECT_TRUE(b.m_showVLines);
    EXPECT_TRUE(b.m_extraFlag);
    EXPECT_EQ(b.m_extraText, QStringLiteral("kept"));
    EXPECT_EQ(b.m_dataFontSize, 48);
    EXPECT_EQ(b.m_columnShown, QVector<bool>({true, false, true, true}));
    EXPECT_EQ(b.m_dataTextColor, made->m_dataTextColor);
    EXPECT_EQ(b.m_languageCount, 2);
    ASSERT_EQ(b.m_lanTitles.size(), 2);
    EXPECT_EQ(b.m_lanTitles[1].timeTitle, QStringLiteral("Zeit"));
    EXPECT_EQ(b.m_lanColumns[1].columns[2].name, QStringLiteral("Druck"));
    // What the stream does not keep.
    EXPECT_TRUE(b.m_lanTitles[0].fontName.isEmpty());
    EXPECT_TRUE(b.m_titleFontName.isEmpty());
    EXPECT_TRUE(b.getFontNames().isEmpty());
    EXPECT_EQ(partNames(&b), partNames(made.get()));
}

TEST(HisDataItemStream, OlderFormsAndTheUpgradeOfTheirTitles)
{
    auto window = hisDataWindow(2, 3);
    struct Case {
        int version;
        bool gridRead;
    } cases[] = {{105, false}, {108, true}, {111, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        Loaded r = loadAt(*window, olderForm(c.version, {true, false, true}, false), c.version);
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(r.atEnd);
        const QHistoryDataShowAttr &item = *r.item;
        EXPECT_EQ(item.m_rowCount, 7);
        EXPECT_EQ(item.m_extraText, QStringLiteral("spare"));
        EXPECT_EQ(item.m_columnShown, QVector<bool>({true, false, true}));
        // Before 106 the grid settings keep their start values.
        EXPECT_EQ(item.m_showHLines, !c.gridRead);
        EXPECT_EQ(item.m_gridLineColor.isValid(), c.gridRead);
        // The upgrade: one default title entry and one list named after the channels per
        // project language, the first language shown.
        EXPECT_EQ(item.m_curLanguage, 0);
        EXPECT_EQ(item.m_languageCount, 1);
        ASSERT_EQ(item.m_lanTitles.size(), 2);
        ASSERT_EQ(item.m_lanColumns.size(), 2);
        for (int l = 0; l < 2; ++l) {
            EXPECT_EQ(item.m_lanTitles[l].timeTitle, QStringLiteral("时间"));
            EXPECT_EQ(item.m_lanTitles[l].dateTitle, QStringLiteral("日期"));
            EXPECT_EQ(item.m_lanTitles[l].fontSize, 16);
            ASSERT_EQ(item.m_lanColumns[l].columns.size(), 3);
            EXPECT_EQ(item.m_lanColumns[l].columns[2].name, QStringLiteral("CH2"));
        }
    }
    // Without a data-log group the upgrade gives empty lists.
    window->m_pProjectSysData->dataLogs.clear();
    Loaded r = loadAt(*window, olderForm(105, {}, false), 105);
    ASSERT_EQ(r.item->m_lanColumns.size(), 2);
    EXPECT_TRUE(r.item->m_lanColumns[0].columns.isEmpty());
}

TEST(HisDataItemStream, DamagedCountsFailTheStreamAndUnevenListsAreEvenedOut)
{
    auto window = hisDataWindow(1, 2);
    auto withTail = [](const std::function<void(QDataStream &)> &tail, qint32 count = -1) {
        QByteArray bytes = olderForm(114, {true}, true, count);
        QDataStream out(&bytes, QIODevice::Append);
        TvnDataStream::applyFormat(out);
        tail(out);
        return bytes;
    };
    // A negative flag count and counts that the bytes left cannot hold: the stream fails at
    // once without sizing anything by the count.
    const QByteArray damaged[] = {
        withTail([](QDataStream &) {}, -5),
        withTail([](QDataStream &) {}, 0x7fffffff),
        withTail([](QDataStream &o) { o << qint32(0) << qint32(1) << qint32(0x7fffffff); }),
        withTail([](QDataStream &o) { o << qint32(0) << qint32(1) << qint32(0) << qint32(-3); }),
        withTail([](QDataStream &o) {
            o << qint32(0) << qint32(1) << qint32(0) << qint32(1) << qint32(0x40000000);
        }),
    };
    for (const QByteArray &bytes : damaged) {
        Loaded r = loadAt(*window, bytes, 114);
        EXPECT_FALSE(r.ok);
    }
    // One title entry but two column lists: both lists end up with two languages, so the text
    // tools can edit either language.
    Loaded r = loadAt(*window, withTail([](QDataStream &o) {
                          o << qint32(1) << qint32(2) << qint32(1) << QStringLiteral("D") << QStringLiteral("T")
                            << qint16(24) << qint32(2) << qint32(1) << QStringLiteral("A") << qint32(1)
                            << QStringLiteral("B");
                      }),
                      114);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.atEnd);
    ASSERT_EQ(r.item->m_lanTitles.size(), 2);
    EXPECT_EQ(r.item->m_lanTitles[0].timeTitle, QStringLiteral("T"));
    EXPECT_EQ(r.item->m_lanTitles[0].dateTitle, QStringLiteral("D"));
    EXPECT_EQ(r.item->m_lanTitles[0].fontSize, 24);
    r.item->setLanText(1, 2, QStringLiteral("new time"));
    EXPECT_EQ(r.item->m_lanTitles[1].timeTitle, QStringLiteral("new time"));
}

TEST(HisDataItemLanguages, TheSwitchFillsTheTitleTextsInOrder)
{
    auto window = hisDataWindow(2, 5);
    std::unique_ptr<QHistoryDataShowAttr> item(builtDisplay(nullptr, [](QHistoryDataShow &d) {
        showColumn(d, 1, false);
        showColumn(d, 3, false);
    }));
    for (int c = 0; c < 5; ++c)
        item->m_lanColumns[1].columns[c].name = QStringLiteral("N%1").arg(c);
    item->m_lanTitles[1].timeTitle = QStringLiteral("Zeit");
    item->m_lanTitles[1].dateTitle = QStringLiteral("Datum");
    item->m_lanTitles[1].fontSize = 24;
    item->changeLanguage(1);
    EXPECT_EQ(item->m_curLanguage, 1);
    const QStringList expected = {"Zeit", "Datum", "N0", "N2", "N4"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(titleText(item.get(), QStringLiteral("Text%1").arg(i)), expected.at(i)) << i;
    EXPECT_EQ(static_cast<QSimpleTextItem *>(namedPart(item.get(), QStringLiteral("Text0")))->getFontSize(), 24);
    // The first-row texts come after the titles and stay empty.
    EXPECT_EQ(titleText(item.get(), QStringLiteral("DateText0")), QString());
    // A language the project lacks shows the first; a project older than 111 switches nothing.
    item->changeLanguage(7);
    EXPECT_EQ(item->m_curLanguage, 0);
    EXPECT_EQ(titleText(item.get(), QStringLiteral("Text2")), QStringLiteral("CH0"));
    // The lists are fitted to the project's language count, the one the compiler renders by,
    // not to the number of language names.
    window->m_pSysParameter->model.languageCount = 3;
    item->changeLanguage(2);
    EXPECT_EQ(item->m_curLanguage, 2);
    EXPECT_EQ(item->m_lanTitles.size(), 3);
    EXPECT_EQ(item->m_lanColumns.size(), 3);
    EXPECT_EQ(titleText(item.get(), QStringLiteral("Text0")), QStringLiteral("时间"));
    window->m_pSysParameter->model.languageCount = 2;
    item->changeLanguage(1);
    EXPECT_EQ(item->m_lanTitles.size(), 2);
    EXPECT_EQ(titleText(item.get(), QStringLiteral("Text0")), QStringLiteral("Zeit"));
    window->m_nOpenedFileVersion = 110;
    item->changeLanguage(0);
    EXPECT_EQ(item->m_curLanguage, 1);
    EXPECT_EQ(titleText(item.get(), QStringLiteral("Text0")), QStringLiteral("Zeit"));
}

TEST(HisDataItemLanguages, FittingTheListsToTheLanguageCount)
{
    auto window = hisDataWindow(2, 2);
    QHistoryDataShowAttr item;
    item.fitLanguages(2);
    item.m_lanColumns[0].columns[0].name = QStringLiteral("kept");
    item.fitLanguages(1);
    ASSERT_EQ(item.m_lanTitles.size(), 1);
    ASSERT_EQ(item.m_lanColumns.size(), 1);
    item.fitLanguages(3);
    ASSERT_EQ(item.m_lanTitles.size(), 3);
    ASSERT_EQ(item.m_lanColumns.size(), 3);
    EXPECT_EQ(item.m_lanColumns[0].columns[0].name, QStringLiteral("kept"));
    EXPECT_EQ(item.m_lanColumns[2].columns[1].name, QStringLiteral("CH1"));
    EXPECT_EQ(item.m_lanTitles[2].fontName, QStringLiteral("宋体"));
    // The language count a paste hands every item fits nothing: the compile and the language
    // switch do.
    item.setLanguageCount(2);
    EXPECT_EQ(item.m_lanTitles.size(), 3);
    EXPECT_EQ(item.m_lanColumns.size(), 3);
}

TEST(HisDataItemTexts, TheTextTableAndItsEdits)
{
    auto window = hisDataWindow(2, 4);
    QHistoryDataShowAttr item;
    item.fitLanguages(2);
    item.m_lanTitles[1].indexTitle = QStringLiteral("No.");
    const ItemTextRecord table = item.getLanTexts();
    ASSERT_EQ(table.texts.size(), 14);
    EXPECT_EQ(table.name, QStringLiteral("历史数据显示器"));
    EXPECT_EQ(table.languages.mid(6, 2), QVector<int>({0, 1}));
    EXPECT_EQ(table.states.mid(0, 7), QVector<int>({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(table.stateLabels.at(3), QStringLiteral("数据:3"));
    EXPECT_EQ(table.stateLabels.at(4), QStringLiteral("序号:"));
    EXPECT_EQ(table.texts.at(7 + 4), QStringLiteral("No."));
    EXPECT_EQ(table.texts.at(5), QStringLiteral("时间"));
    EXPECT_EQ(table.texts.at(6), QStringLiteral("日期"));

    // States 0 .. K - 1 are the column names, then index, time and date titles.
    item.m_lanColumns[1].columns.resize(3);
    struct Case {
        int language, state;
        QString expectDate, expectName0;
    } cases[] = {
        {1, 5, QStringLiteral("X"), QStringLiteral("CH0")},
        {1, 0, QStringLiteral("日期"), QStringLiteral("X")},
        {1, 6, QStringLiteral("日期"), QStringLiteral("CH0")},
        {2, 0, QStringLiteral("日期"), QStringLiteral("CH0")},
        {-1, 0, QStringLiteral("日期"), QStringLiteral("CH0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << "/" << c.state);
        QHistoryDataShowAttr copy;
        copy.m_lanTitles = item.m_lanTitles;
        copy.m_lanColumns = item.m_lanColumns;
        copy.setLanText(c.language, c.state, QStringLiteral("X"));
        EXPECT_EQ(copy.m_lanTitles[1].dateTitle, c.expectDate);
        EXPECT_EQ(copy.m_lanColumns[1].columns[0].name, c.expectName0);
    }
    // More column lists than title entries: the language without an entry is left alone.
    item.m_lanTitles.resize(1);
    item.setLanText(1, 4, QStringLiteral("X"));
    EXPECT_EQ(item.m_lanTitles.size(), 1);
}

TEST(HisDataItemCopies, ACopyCarriesEverySettingAndNoPartsNoCopy)
{
    auto window = hisDataWindow(2, 3);
    std::unique_ptr<QHistoryDataShowAttr> item(builtDisplay());
    item->m_extraFlag = true;
    item->m_extraText = QStringLiteral("spare");
    item->m_curLanguage = 1;
    std::unique_ptr<QHistoryDataShowAttr> copy(static_cast<QHistoryDataShowAttr *>(item->Clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(storedForm(*copy), storedForm(*item));
    EXPECT_EQ(copy->m_titleFontName, item->m_titleFontName);
    EXPECT_EQ(copy->m_titleFontSize, item->m_titleFontSize);
    EXPECT_EQ(copy->gridTextLayout(), TvnDrawItemBase::GridTextsLineOnlyFirst);
    EXPECT_EQ(item->getItemKind(), KIND_HIS_DATA);
    QHistoryDataShowAttr empty;
    EXPECT_EQ(empty.Clone(), nullptr);
    EXPECT_EQ(empty.gridTextLayout(), TvnDrawItemBase::GridTextsPlain);
}

TEST(HisDataItemStream, BothItemReadersMakeTheDisplay)
{
    auto window = hisDataWindow(1, 2);
    std::unique_ptr<QHistoryDataShowAttr> item(builtDisplay());
    const QByteArray bytes = storedForm(*item);
    // The project reader, from the kind number.
    std::unique_ptr<QHistoryDataShowAttr> read = rereadItem<QHistoryDataShowAttr>(KIND_HIS_DATA, bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(storedForm(*read), bytes);
    // A composite item holding the display as a part.
    QItemGroup group;
    group.addToGroup(item.release());
    QItemGroup back;
    TvnDataStream in(storedForm(group));
    back.load(in);
    ASSERT_EQ(in.status(), QDataStream::Ok);
    ASSERT_EQ(back.childItems().size(), 1);
    auto *part = dynamic_cast<QHistoryDataShowAttr *>(back.childItems().first());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(storedForm(*part), bytes);
}
