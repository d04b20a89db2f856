// The chart axis pages and the data group's channel page and dialog, offscreen, with every
// message box answered as it shows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include "../movetrack/dialogharness.h"
#include "chartrangepatterns.h"
#include "datagroupgendlg.h"
#include "language.h"
#include "qdatagroup.h"
#include "qdatagroupchartxydlg.h"
#include "qxytrendchartxydlg.h"
#include "securitywidget.h"
#include "itemreread.h"
#include "samplecurves.h"
#include "trendsfixture.h"

namespace {

// A failed lookup is recorded under the widget's name but does not stop the test, and null is
// returned, so a call that dereferences the result needs the widget to exist. The default type
// serves checks that need no more than a plain QWidget.
template <typename T = QWidget>
T *part(QWidget *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

QLineEdit *edit(QWidget *page, const char *name)
{
    return part<QLineEdit>(page, name);
}

// What typing the keys one by one leaves in a field under its validator.
QString typed(QLineEdit *field, const QString &keys)
{
    // The keys go through the field's input handling, where the validator can refuse each one,
    // whereas setText() would bypass it. A refused key is dropped and the next is still tried, so
    // the result can differ from a mere cut of the keys: "1.5" can leave "15".
    field->clear();
    QTest::keyClicks(field, keys);
    return field->text();
}

// A page in a bare host widget, as a dialog's tab holds it.
template <typename Page>
struct Hosted {
    // The host is declared before the pointer, so it is already built when its address is passed
    // to the page. Nothing here deletes the page; the host it is given as parent is what takes it
    // down.
    Hosted() : page(new Page(&host)) {}
    QWidget host;
    Page *page;
};

} // namespace

TEST(TrendAxisPage, ShowsAndStoresTheRecordsOddValuesAsThePageCan)
{
    Hosted<QXYTrendChartXYDlg> h;
    ChartXYPara p;
    // Each value set here strains one widget: a size not in the list, more decimals than the box
    // allows, a maximum of a million, and a colour with transparency. The Y maximum stays at the
    // record's default, which is why 1000 is expected below.
    p.nFontSizeY = 20;
    p.nFractionalY = 5;
    p.dMinY = 0.5;
    p.dMaxX = 1000000;
    p.nLimitSource = 1;
    p.nHour = 7;
    p.AxisColorY = QColor(10, 20, 30, 40);
    h.page->initData(p);
    QWidget *page = h.page;
    // A size the list lacks selects no entry.
    EXPECT_EQ(part<QComboBox>(page, "Y_Font_Size")->currentIndex(), -1);
    EXPECT_EQ(part<QSpinBox>(page, "Y_Fractional")->value(), 3);
    EXPECT_EQ(edit(page, "Y_Min")->text(), QStringLiteral("0.5"));
    EXPECT_EQ(edit(page, "Y_Max")->text(), QStringLiteral("1000"));
    // The short notation loses nothing here: "1e+06" is read back as 1000000 on saving, which the
    // check on the stored X maximum confirms.
    EXPECT_EQ(edit(page, "X_Max")->text(), QStringLiteral("1e+06"));
    ChartXYPara out;
    out.nLimitSource = 1;
    // The hour differs from the 7 that was loaded, so finding 9 after the save shows that the page
    // writes into the record it is given and does not carry over the rest of the loaded one.
    out.nHour = 9;
    h.page->saveData(out);
    EXPECT_EQ(out.nFontSizeY, 0); // no entry selected
    EXPECT_EQ(out.nFractionalY, 3); // stored as the box shows it
    EXPECT_EQ(out.dMinY, 0.5);
    EXPECT_EQ(out.dMaxX, 1000000.0);
    // The loaded colour had an alpha of 40; what comes back is the opaque colour with the same
    // red, green and blue.
    EXPECT_EQ(out.AxisColorY, QColor(10, 20, 30));
    EXPECT_EQ(out.nLimitSource, 1); // fields the page does not show keep their values
    EXPECT_EQ(out.nHour, 9);

    // General number formatting would print this value as 1e-05; the page is expected to show a
    // plain 0 for it.
    p.dMinY = 0.00001;
    p.dMinX = 500;
    p.dMaxX = 100;
    h.page->initData(p);
    EXPECT_EQ(edit(page, "Y_Min")->text(), QStringLiteral("0"));
    h.page->saveData(out);
    EXPECT_EQ(out.dMinX, 500.0); // a minimum above its maximum is stored as entered
    EXPECT_EQ(out.dMaxX, 100.0);
}

// A text the field keeps that is no number, a lone minus or a doubled point, is stored as 0.
TEST(TrendAxisPage, TheLimitFieldsTakeUpToFourDecimalsAndStoreNoNumberAs0)
{
    Hosted<QXYTrendChartXYDlg> h;
    h.page->initData(ChartXYPara());
    QLineEdit *field = edit(h.page, "Y_Max");
    // A row holds the keys typed, the text left in the field and the number saved from it. In
    // "1.5" the point is refused after a single digit and the 5 is then taken, giving 15, while
    // "15.5" keeps its point. "0.12345" loses its fifth decimal, and the twelfth digit of
    // "123456789012" is dropped.
    struct Case {
        const char *keys;
        const char *left;
        double stored;
    } cases[] = {
        {"15.5", "15.5", 15.5},  {"5", "5", 5},          {"5.", "5", 5},          {"1.5", "15", 15},
        {"99.9999", "99.9999", 99.9999}, {"0.12345", "0.1234", 0.1234}, {"00", "0", 0},
        {"123456789012", "12345678901", 12345678901.0}, {"-", "-", 0}, {"12..5", "12..5", 0},
        {"0..5", "0..5", 0},    {"-0.25", "-0.25", -0.25}, {"-12.5", "-12.5", -12.5}, {"", "", 0},
    };
    for (const Case &c : cases) {
        // One field serves all the rows; typed() empties it first, so no row starts from the text
        // of the one before.
        EXPECT_EQ(typed(field, QLatin1String(c.keys)), QLatin1String(c.left)) << c.keys;
        ChartXYPara out;
        h.page->saveData(out);
        EXPECT_DOUBLE_EQ(out.dMaxY, c.stored) << c.keys;
    }
}

TEST(TrendAxisPage, RowsFollowTheScaleGridAndMarksBoxes)
{
    Hosted<QXYTrendChartXYDlg> h;
    h.page->initData(ChartXYPara());
    QWidget *page = h.page;
    auto *ticks = part<QCheckBox>(page, "Y_Show_Ticks");
    auto *grid = part<QCheckBox>(page, "Y_Show_X_Axis");
    QGroupBox *box = part<QGroupBox>(page, "groupBox_2");
    // The page is never shown, so isVisible() would be false for every widget. isHidden() tells
    // instead whether the page itself has hidden that row.
    auto shown = [&](const char *name) { return !part(page, name)->isHidden(); };
    ticks->click();
    EXPECT_FALSE(shown("Y_Axis_Color"));
    EXPECT_TRUE(shown("Y_Grid_Color"));
    grid->click();
    // Direct children alone are collected, as the contents of nested boxes follow their parent.
    // With both ticks and grid off, just the two check boxes that bring the rows back may remain,
    // in the order in which they are children of the box.
    QStringList visible;
    for (QWidget *w : box->findChildren<QWidget *>())
        if (w->parentWidget() == box && w->isVisibleTo(box))
            visible << w->objectName();
    EXPECT_EQ(visible, (QStringList{"Y_Show_Ticks", "Y_Show_X_Axis"}));
    // With the grid on and the ticks still off, the rows the two share come back, but the axis
    // colour, which belongs to the ticks, stays hidden.
    grid->click();
    EXPECT_TRUE(shown("Y_Major"));
    EXPECT_TRUE(shown("Y_If_Show_Marks"));
    EXPECT_TRUE(shown("groupBox_4"));
    EXPECT_FALSE(shown("Y_Axis_Color"));

    // The X number box without its range rows: the font size alone.
    h.page->hideXRange();
    // Two clicks switch the marks off and on again, which makes the page work out the rows anew.
    // The range rows must stay hidden through that, although the box around them is shown again.
    part<QCheckBox>(page, "X_If_Show_Marks")->click();
    part<QCheckBox>(page, "X_If_Show_Marks")->click();
    EXPECT_TRUE(shown("groupBox_3"));
    EXPECT_TRUE(shown("X_Font_Size"));
    EXPECT_FALSE(shown("X_Min"));
    EXPECT_FALSE(shown("X_Fractional"));
}

// Most rows sit on either side of a limit, such as 65535 and 65536 for type 2. "39999" for type 0
// is there because its first digit alone fits a five digit number up to 32767. Type 6 takes up to
// four decimals. The empty text is accepted, so an empty field does not count as a bad number.
TEST(RangePatterns, EachDataTypeTakesExactlyTheNumbersOfItsRange)
{
    struct Case {
        int type; // -1: the trend pages' general pattern
        const char *text;
        bool accepted;
    } cases[] = {
        {0, "32767", true},        {0, "-32768", true},       {0, "32768", false},      {0, "39999", false},
        {0, "-32769", false},      {0, "1.5", false},         {0, "", true},            {0, "\t", true},
        {0, "-", false},           {0, "007", false},
        {1, "2147483647", true},   {1, "-2147483648", true},  {1, "2147483648", false},
        {2, "65535", true},        {2, "65536", false},       {2, "-1", false},
        {3, "4294967295", true},   {3, "4294967296", false},
        {4, "9999", true},         {4, "10000", false},       {5, "99999999", true},    {5, "100000000", false},
        {6, "5", true},            {6, "0.5", true},          {6, "-12.25", true},      {6, "1.2345", true},
        {6, "1.23456", false},     {6, "0..5", false},        {6, "12..5", false},      {6, "5.", false},
        {6, "2147483647.5", true}, {6, "2147483648", false},  {6, "-2147483648", true},
        {-1, "0", true},           {-1, "15.5", true},        {-1, "15.", true},        {-1, "-0.25", true},
        {-1, "5", false},          {-1, "15", false},         {-1, "1.5", false},       {-1, "12..5", true},
        {-1, "0..5", true},       {-1, "00", false},         {-1, "12345678901.5", true},
        {-1, "123456789012.5", false}, {-1, "0.12345", false}, {-1, "-", false},        {-1, "", true},
    };
    for (const Case &c : cases) {
        // A negative type is no data type at all; it is the table's mark for the general pattern,
        // which is fetched by a call of its own.
        const QString pattern = c.type < 0 ? ChartRangePatterns::general() : ChartRangePatterns::forDataType(c.type);
        EXPECT_EQ(ChartRangePatterns::accepts(pattern, QLatin1String(c.text)), c.accepted)
            << c.type << " '" << c.text << "'";
    }
    // A type without a range gives a null string, which a caller can tell apart from a real
    // pattern.
    EXPECT_TRUE(ChartRangePatterns::forDataType(7).isNull());
}

TEST(DataGroupAxisPage, TypingFollowsTheDataTypeAndAnUnknownTypeKeepsThePattern)
{
    Hosted<QDataGroupChartXYDlg> h;
    h.page->initData(ChartXYPara());
    QLineEdit *field = edit(h.page, "Y_Min");
    h.page->setDataType(4);
    // The fifth digit would pass 9999, the largest number of type 4, so it is refused while the
    // first four stay.
    EXPECT_EQ(typed(field, QStringLiteral("12345")), QStringLiteral("1234"));
    // Type 4 has no negative numbers: the minus is dropped and the 5 typed after it still counts.
    EXPECT_EQ(typed(field, QStringLiteral("-5")), QStringLiteral("5"));
    h.page->setDataType(0);
    // A lone minus may stand while typing, since digits can follow it. As a finished text it is
    // refused, so the check on saving is still needed behind the validator.
    EXPECT_EQ(typed(field, QStringLiteral("-")), QStringLiteral("-"));
    h.page->setDataType(6);
    EXPECT_EQ(typed(field, QStringLiteral("1.5")), QStringLiteral("1.5"));
    // The pattern is taken before the unknown type is set, so the comparison shows that type 6
    // stays in force and the field is not left without a rule.
    const QString six = h.page->rangePattern();
    h.page->setDataType(9);
    EXPECT_EQ(h.page->rangePattern(), six);
}

TEST(DataGroupAxisPage, ChecksRunInOrderAndFocusTheFirstBadField)
{
    SwitchFake fake;
    MessageWatcher watcher;
    // The language flag is global and would leak into later tests, so its value is kept here and
    // put back after the loop. The loop uses EXPECT checks, which do not return early and so let
    // the restore run.
    const int english = g_bEnglish;
    // A refused row has one fault: a text that is no number of the type, or a minimum above its
    // maximum. Equal limits such as 7 and 7 pass, and so do two empty fields.
    struct Case {
        int type;
        const char *yMin, *yMax, *xMin, *xMax;
        int language;
        const char *message; // null: every check passes
        const char *focus;
    } cases[] = {
        {0, "0.5", "1000", "0", "1000", 0, "显示界面Y轴最小值为无效值", "Y_Min"},
        {0, "-", "1000", "0", "1000", 0, "显示界面Y轴最小值为无效值", "Y_Min"},
        {0, "0", "12.5", "0", "1000", 1, "DisplaySet Y axis Max is invalid", "Y_Max"},
        {0, "500", "100", "0", "1000", 0, "显示界面Y轴最小值大于最大值", "Y_Min"},
        {6, "5", "5", "x", "1000", 1, "DisplaySet X axis Min is invalid", "X_Min"},
        {6, "5", "5", "0", "1.23456", 1, "DisplaySet X axis Max is invalid", "X_Max"},
        {2, "5", "5", "9", "3", 0, "显示界面X轴最小值大于最大值", "X_Min"},
        {2, "", "", "0", "1000", 0, nullptr, nullptr},
        {2, "7", "7", "0", "1000", 0, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        // The flag is set before the page is built, so that the page and its messages both work in
        // the row's language.
        g_bEnglish = c.language;
        Hosted<QDataGroupChartXYDlg> h;
        h.page->initData(ChartXYPara());
        h.page->setDataType(c.type);
        // setText() does not ask the validator, so texts that typing could not leave, such as "x",
        // still reach the checks made on saving.
        edit(h.page, "Y_Min")->setText(QString::fromUtf8(c.yMin));
        edit(h.page, "Y_Max")->setText(QString::fromUtf8(c.yMax));
        edit(h.page, "X_Min")->setText(QString::fromUtf8(c.xMin));
        edit(h.page, "X_Max")->setText(QString::fromUtf8(c.xMax));
        watcher.texts.clear();
        ChartXYPara out;
        // 77 appears in no row, so finding it after a refusal proves that the minimum was not
        // written before the checks had finished.
        out.dMinY = 77;
        const bool ok = h.page->saveData(out);
        EXPECT_EQ(ok, c.message == nullptr) << c.yMin;
        if (c.message) {
            EXPECT_EQ(watcher.texts, QStringList{QString::fromUtf8(c.message)});
            // focusWidget() gives the child that has or would get the focus, so it works for a
            // page that is not shown, where hasFocus() would be false. The field's whole text must
            // be selected too, so that typing replaces it.
            EXPECT_EQ(h.page->focusWidget(), part(h.page, c.focus)) << c.message;
            EXPECT_EQ(edit(h.page, c.focus)->selectedText(), edit(h.page, c.focus)->text());
            EXPECT_EQ(out.dMinY, 77.0); // no range value written
        } else {
            EXPECT_TRUE(watcher.texts.isEmpty());
            // An empty text converts to 0, so the row with empty limits expects a stored 0 and not
            // the 77 set before.
            EXPECT_EQ(out.dMinY, QString::fromUtf8(c.yMin).toDouble());
        }
    }
    g_bEnglish = english;
}

TEST(DataGroupAxisPage, TheRangeTypeSnapsBackToConstantAndTheAddressRowNeverShows)
{
    Hosted<QDataGroupChartXYDlg> h;
    ChartXYPara p;
    // The record asks for a limit read from an address. The page is expected to show the constant
    // source all the same and to store 0 for it, yet to leave the address itself in the record.
    p.nLimitSource = 1;
    p.MaxLimitAddress = internalAddr("LW", 55);
    p.dMinY = 12.34567;
    h.page->initData(p);
    // Type 6 takes decimals. Under a whole number type the shown minimum 12.3457 would be refused
    // and the save further down would fail.
    h.page->setDataType(6);
    auto *source = part<QComboBox>(h.page, "m_LimitSourcecbBox");
    EXPECT_EQ(source->currentIndex(), 0);
    source->setCurrentIndex(1);
    EXPECT_EQ(source->currentIndex(), 0);
    EXPECT_TRUE(part(h.page, "Y_Max_lineEdit")->isHidden());
    EXPECT_TRUE(part(h.page, "m_MaxLimitAddress_EntryBtn")->isHidden());
    EXPECT_FALSE(part(h.page, "Y_Max")->isHidden());
    EXPECT_EQ(edit(h.page, "Y_Min")->text(), QStringLiteral("12.3457"));
    h.page->hideXRange();
    ChartXYPara out = p;
    // 3 and 4 differ from the form's 0 and 1000, so the result shows that hidden range fields are
    // still written to the record.
    out.dMinX = 3;
    out.dMaxX = 4;
    ASSERT_TRUE(h.page->saveData(out));
    EXPECT_EQ(out.nLimitSource, 0);
    EXPECT_EQ(out.MaxLimitAddress, p.MaxLimitAddress);
    EXPECT_DOUBLE_EQ(out.dMinY, 12.3457);
    EXPECT_EQ(out.dMinX, 0.0); // the hidden X range keeps the form's texts
    EXPECT_EQ(out.dMaxX, 1000.0);
}

TEST(DataGroupChannelPage, ANewItemsValuesAndTheLineTypeEntries)
{
    SwitchFake fake;
    DataGroupGenDlg page;
    // A null item means a new one: the page fills its widgets with starting values. saveData()
    // then carries them into the members read below, so it has to come first.
    page.initData(nullptr);
    ASSERT_TRUE(page.saveData());
    EXPECT_EQ(page.m_nChannelCount, 1);
    EXPECT_EQ(page.m_nDataType, 0);
    EXPECT_EQ(page.m_TriggerAddr.sText, QStringLiteral("LB0"));
    EXPECT_EQ(page.m_ReadAddr.sText, QStringLiteral("LW0"));
    EXPECT_EQ(page.m_SampleAddr.sText, QStringLiteral("LW0"));
    EXPECT_EQ(page.m_nSampleMode, 0);
    EXPECT_EQ(page.m_nSampleCount, 100);
    EXPECT_TRUE(page.m_bDrawPoint);
    EXPECT_TRUE(page.m_bDrawLine);
    EXPECT_TRUE(page.m_bLeftToRight);
    EXPECT_EQ(page.m_BackColor, QColor(240, 240, 240));
    EXPECT_EQ(page.m_FrameColor, QColor(0, 0, 255));
    EXPECT_EQ(page.m_BottomColor, QColor(0, 0, 255));
    ASSERT_EQ(page.m_vecChannels.size(), 1);
    EXPECT_EQ(page.m_vecChannels[0].color, QColor(255, 0, 0));
    EXPECT_FALSE(part(&page, "m_SampleAddrLineEdit")->isEnabled());
    EXPECT_FALSE(part(&page, "m_SampleAddr_EntryBtn")->isEnabled());
    EXPECT_TRUE(part(&page, "groupBox_Postion")->isHidden());
    EXPECT_TRUE(part(&page, "LE_Max")->isHidden());
    for (const char *range : {"LE_Min", "LE_Max"})
        EXPECT_TRUE(part(&page, range)->inputMethodHints() & Qt::ImhFormattedNumbersOnly) << range;

    auto *lineStyle = part<QComboBox>(&page, "CB_lineStyle");
    // The entries start at style 1, so the style is the index plus one: index 1 gives style 2, and
    // the stored style 3 further down selects index 2. Unlike the colours of the frame, the style
    // reaches the channel at once, without a save.
    lineStyle->setCurrentIndex(1);
    EXPECT_EQ(page.m_vecChannels[0].nLineStyle, 2);
    // The pen takes the colour it is given; only the colours read back from a button lose
    // their transparency.
    page.OnSetShowColor(QColor(0, 255, 0, 90));
    EXPECT_EQ(page.m_vecChannels[0].color, QColor(0, 255, 0, 90));
    page.OnSetFrameColor(QColor(9, 9, 9));
    EXPECT_EQ(page.m_FrameColor, QColor(0, 0, 255)); // the button only, until saved

    // The item is owned here and declared before the page that gets its raw pointer, so it
    // outlives that page.
    std::unique_ptr<QTrendDataGroupAttr> item(makeDataGroup());
    item->m_vecChannels[0].nLineStyle = 3;
    item->m_nDataType = 3;
    item->m_bLeftToRight = false;
    item->m_bDrawPoint = false;
    DataGroupGenDlg other;
    QSignalSpy spy(&other, &DataGroupGenDlg::updateDataType);
    other.initData(item.get());
    EXPECT_EQ(part<QComboBox>(&other, "CB_lineStyle")->currentIndex(), 2);
    ASSERT_TRUE(other.saveData());
    EXPECT_FALSE(other.m_bLeftToRight);
    EXPECT_FALSE(other.m_bDrawPoint);
    EXPECT_EQ(other.m_nDataType, 3);
    // Loading the item may already have signalled its type. Clearing the spy leaves just the
    // change made through the box to be counted.
    spy.clear();
    part<QComboBox>(&other, "comboBox_dataType")->setCurrentIndex(6);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 6);
}

TEST(DataGroupChannelPage, ARefusedAddressNamesItsFieldAndKeepsTheFocusThere)
{
    SwitchFake fake;
    MessageWatcher watcher;
    const int english = g_bEnglish;
    g_bEnglish = 0;
    // The mode is the index chosen for the sampling type: 0 for constant, 1 for address. The
    // sample address has a row for each, because its edit is enabled in the address mode alone.
    struct Case {
        const char *field;
        const char *name;
        int mode;
    } cases[] = {{"LE_TriggerAddr", "触发地址", 0}, {"LE_ReadAddr", "读取地址", 0},
                 {"m_SampleAddrLineEdit", "采样地址", 0}, {"m_SampleAddrLineEdit", "采样地址", 1}};
    for (const Case &c : cases) {
        DataGroupGenDlg page;
        page.initData(nullptr);
        part<QComboBox>(&page, "comboBox_Sample")->setCurrentIndex(c.mode);
        edit(&page, c.field)->setText(QStringLiteral("Q#1"));
        watcher.texts.clear();
        EXPECT_FALSE(page.saveData()) << c.field;
        // Exactly one message is expected, so a refused address must not set off further
        // complaints. The first message is read right after this, which is why an empty list has
        // to end the test here.
        ASSERT_EQ(watcher.texts.size(), 1) << c.field;
        EXPECT_TRUE(watcher.texts[0].startsWith(QString::fromUtf8(c.name))) << watcher.texts[0].toStdString();
        // A disabled edit cannot take the focus: in the constant mode the sample address is
        // still checked but can only be mended after choosing the address mode.
        if (c.mode == 1 || QLatin1String(c.field) != QLatin1String("m_SampleAddrLineEdit")) {
            EXPECT_EQ(page.focusWidget(), part(&page, c.field)) << c.field;
        }
    }
    g_bEnglish = english;
}

// The sample count is a plain spin box of 10 to 800: a count typed below it goes back to the
// count it held when the edit ends, with no message, and the next OK takes that count.
TEST(DataGroupChannelPage, ASampleCountTypedBelowTheRangeGoesBackWithoutAWord)
{
    SwitchFake fake;
    MessageWatcher watcher;
    // Return and the loss of focus both end an edit in a spin box, and either one must restore the
    // old count.
    for (bool byReturn : {true, false}) {
        DataGroupGenDlg page;
        page.initData(nullptr);
        page.show();
        page.activateWindow();
        // Focus events reach a widget in an active window; without this wait the focus change
        // below might not end the edit.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        auto *count = part<QSpinBox>(&page, "m_SampleNum_SpinBox");
        count->setFocus();
        // With the old 100 selected the typed 5 replaces it; otherwise the digit would be put next
        // to it.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("5"));
        // 5 is below the minimum but can be the start of 50, so the box lets it stand until the
        // edit ends.
        EXPECT_EQ(count->text(), QStringLiteral("5"));
        watcher.texts.clear();
        if (byReturn)
            QTest::keyClick(count, Qt::Key_Return);
        else
            part(&page, "LE_ReadAddr")->setFocus(); // the focus leaves as a click on OK takes it
        QTest::qWait(50);
        EXPECT_EQ(count->value(), 100) << byReturn;
        EXPECT_EQ(count->text(), QStringLiteral("100")) << byReturn;
        EXPECT_TRUE(page.saveData()) << byReturn;
        EXPECT_EQ(page.m_nSampleCount, 100);
        EXPECT_TRUE(watcher.texts.isEmpty()) << watcher.texts.join(QLatin1Char(' ')).toStdString();
    }
}

namespace {

// The caller owns the dialog. A null item opens it for a new data group, any other for editing
// that one.
QDataGroup *openDialog(QTrendDataGroupAttr *item)
{
    return new QDataGroup(item, nullptr);
}

} // namespace

TEST(DataGroupDialog, TabsTitleAndTheDataTypeReachingTheDisplayTab)
{
    SwitchFake fake;
    const int english = g_bEnglish;
    for (int language : {0, 1}) {
        // The flag has to be set before the dialog is built, as the titles are read straight
        // after.
        g_bEnglish = language;
        std::unique_ptr<QDataGroup> dialog(openDialog(nullptr));
        auto *tabs = part<QTabWidget>(dialog.get(), "tabWidget");
        ASSERT_EQ(tabs->count(), 3);
        const QStringList titles = {tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)};
        EXPECT_EQ(titles, language ? QStringList({"ChannelSet", "DisplaySet", "PermissionSet"})
                                   : QStringList({"通道设置", "显示设置", "权限设置"}));
        EXPECT_EQ(dialog->windowTitle(), language ? QStringLiteral("Data Group") : QStringLiteral("数据群组"));
        EXPECT_EQ(dialog->m_pXYDlg->rangePattern(), ChartRangePatterns::forDataType(0));
        // The type is changed on the channel page and the pattern read from the display page, so
        // the check covers the link the dialog makes between the two.
        part<QComboBox>(dialog->m_pGenDlg, "comboBox_dataType")->setCurrentIndex(6);
        EXPECT_EQ(dialog->m_pXYDlg->rangePattern(), ChartRangePatterns::forDataType(6));
        EXPECT_TRUE(part(dialog->m_pXYDlg, "X_Min")->isHidden());
    }
    g_bEnglish = english;
    std::unique_ptr<QTrendDataGroupAttr> item(makeDataGroup());
    item->m_nDataType = 3;
    // Here no box is touched: the stored type 3 must reach the display page while the dialog
    // opens.
    std::unique_ptr<QDataGroup> dialog(openDialog(item.get()));
    EXPECT_EQ(dialog->m_pXYDlg->rangePattern(), ChartRangePatterns::forDataType(3));
}

TEST(DataGroupDialog, OkChecksPermissionThenChannelThenDisplayAndBuildsANewItemEachTime)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    MessageWatcher watcher;
    std::unique_ptr<QDataGroup> dialog(openDialog(nullptr));
    QWidget *security = dialog->m_pSecurityWidget;
    // Both boxes are checked so that the control address in them is in use and its bad text
    // counts.
    part<QGroupBox>(security, "GroupV")->setChecked(true);
    part<QGroupBox>(security, "groupBox_ShowByBit")->setChecked(true);
    edit(security, "edit_ctlAddrV")->setText(QStringLiteral("Q#1"));
    edit(dialog->m_pGenDlg, "LE_ReadAddr")->setText(QStringLiteral("Q#2"));
    // Each of the three tabs now holds one bad value. They are mended one at a time below, and
    // each OK must report just the first one left, which shows the order of the checks.
    edit(dialog->m_pXYDlg, "Y_Min")->setText(QStringLiteral("0.5"));

    dialog->on_accept_clicked();
    ASSERT_EQ(watcher.texts.size(), 1);
    EXPECT_TRUE(watcher.texts[0].contains(QString::fromUtf8("显现控制地址")) ||
                watcher.texts[0].contains(QLatin1String("Show")))
        << watcher.texts[0].toStdString();
    EXPECT_NE(dialog->result(), QDialog::Accepted);

    edit(security, "edit_ctlAddrV")->setText(QStringLiteral("LB3"));
    watcher.texts.clear();
    dialog->on_accept_clicked();
    ASSERT_EQ(watcher.texts.size(), 1);
    EXPECT_TRUE(watcher.texts[0].startsWith(QString::fromUtf8("读取地址"))) << watcher.texts[0].toStdString();

    edit(dialog->m_pGenDlg, "LE_ReadAddr")->setText(QStringLiteral("LW20"));
    watcher.texts.clear();
    dialog->on_accept_clicked();
    ASSERT_EQ(watcher.texts.size(), 1);
    EXPECT_EQ(watcher.texts[0], pickText("显示界面Y轴最小值为无效值", "DisplaySet Y axis Min is invalid"));
    // An item already exists although the display page has refused its values, so a non-null
    // item() does not mean that the dialog was accepted; result() tells that.
    QTrendDataGroupAttr *unfinished = dialog->item();
    ASSERT_NE(unfinished, nullptr);

    edit(dialog->m_pXYDlg, "Y_Min")->setText(QStringLiteral("10"));
    watcher.texts.clear();
    dialog->on_accept_clicked();
    EXPECT_TRUE(watcher.texts.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    QTrendDataGroupAttr *made = dialog->item();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_ReadAddr.sText, QStringLiteral("LW20"));
    EXPECT_EQ(made->m_chartXY.dMinY, 10.0);
    EXPECT_TRUE(made->m_security.showEnabled);
    EXPECT_EQ(made->m_nSampleCount, 100);
    // The accepted item must carry its figure as well as its settings: the background rectangle
    // and a pen line for its single channel.
    EXPECT_TRUE(childNames(made).contains(QStringLiteral("backRect")));
    EXPECT_TRUE(childNames(made).contains(QStringLiteral("PenLine0")));
}

// OK on a data group that has its figure builds the figure anew on the new item, also when only a
// setting outside the figure (here the read address) changed: the sample curves are new ones.
TEST(DataGroupDialog, OkDrawsNewSampleCurves)
{
    SwitchFake fake;
    MessageWatcher watcher;
    std::unique_ptr<QTrendDataGroupAttr> edited(makeFiguredDataGroup(2));
    edited->m_ReadAddr = internalAddr("LW", 8);
    // The old curves are moved off the grid and their paths kept. A curve merely copied to the new
    // item would then show up twice: its path would be in this list, and it would not lie on the
    // grid.
    const QList<QPainterPath> storedPaths = moveSampleCurvesOffTheGrid(edited.get());
    ASSERT_EQ(storedPaths.size(), 2);

    std::unique_ptr<QDataGroup> dialog(openDialog(edited.get()));
    edit(dialog->m_pGenDlg, "LE_ReadAddr")->setText(QStringLiteral("LW20"));
    dialog->on_accept_clicked();
    EXPECT_TRUE(watcher.texts.isEmpty());
    ASSERT_NE(dialog->item(), nullptr);
    EXPECT_EQ(dialog->item()->m_ReadAddr.sText, QStringLiteral("LW20"));
    const QList<QFoldLineItem *> curves = sampleCurves(dialog->item());
    ASSERT_EQ(curves.size(), 2);
    for (QFoldLineItem *curve : curves)
        EXPECT_FALSE(storedPaths.contains(curve->path()));
    EXPECT_TRUE(sampleCurvesOnTheGrid(dialog->item()));
}

TEST(DataGroupDialog, CancelLeavesTheEditedItemAsItWas)
{
    SwitchFake fake;
    std::unique_ptr<QTrendDataGroupAttr> item(makeFiguredDataGroup());
    item->m_ReadAddr = internalAddr("LW", 8);
    // The item is saved to bytes before the dialog opens, so the comparison at the end covers
    // whatever gets saved and not just the two settings changed here.
    const QByteArray before = savedItem(*item);
    std::unique_ptr<QDataGroup> dialog(openDialog(item.get()));
    edit(dialog->m_pGenDlg, "LE_ReadAddr")->setText(QStringLiteral("LW99"));
    part<QComboBox>(dialog->m_pGenDlg, "comboBox_dataType")->setCurrentIndex(5);
    dialog->on_cancel_clicked();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog->item(), nullptr);
    EXPECT_EQ(savedItem(*item), before);
}

// Under the English catalogue the data group's forms read English where they have English
// texts; the texts that have none (the address, data type and sampling captions, the fill and
// range captions, the dialog's OK button and preview box) read as written, in Chinese.
TEST(DataGroupDialog, TheEnglishFormsKeepTheirUntranslatedTextsInChinese)
{
    SwitchFake fake;
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
    // The catalogue translates the forms and the flag picks the texts the code chooses itself, so
    // both are set before the dialog is built.
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    const int english = g_bEnglish;
    g_bEnglish = 1;
    std::unique_ptr<QDataGroup> dialog(openDialog(nullptr));
    // Each row names the widget to search from, because object names repeat: label_19 is the
    // border colour caption on the channel page and a font size caption on the display page.
    struct Case {
        QWidget *page;
        const char *name;
        const char *text;
    } cases[] = {
        {dialog->m_pGenDlg, "groupBox", "地址"},
        {dialog->m_pGenDlg, "m_addrlable", "触发地址："},
        {dialog->m_pGenDlg, "m_addrlable_2", "读取地址："},
        {dialog->m_pGenDlg, "label_16", "数据类型："},
        {dialog->m_pGenDlg, "label_12", "采样方式："},
        {dialog->m_pGenDlg, "label_13", "采样地址："},
        {dialog->m_pGenDlg, "groupBox_2", "填充"},
        {dialog->m_pGenDlg, "label_23", "背景色："},
        {dialog->m_pGenDlg, "label_lineStyle_2", "最 小 值："},
        {dialog->m_pGenDlg, "groupBox_in_out", "Channel Settings"},
        {dialog->m_pGenDlg, "label", "Channel Total:"},
        {dialog->m_pGenDlg, "label_14", "Sampling Count:"},
        {dialog->m_pGenDlg, "label_3", "Btm color"},
        {dialog->m_pGenDlg, "label_19", "BD Color:"},
        {dialog->m_pXYDlg, "label_19", "字 体 大 小："},
        {dialog->m_pXYDlg, "label_10", "字 体 大 小："},
        {dialog->m_pXYDlg, "label_5", "范 围 类 型："},
        {dialog->m_pXYDlg, "label_15", "最 小 值："},
        {dialog->m_pXYDlg, "label_21", "最 大 值："},
        {dialog->m_pXYDlg, "label_23", "小 数 位 数："},
        {dialog->m_pXYDlg, "label_18", "Fractional Digits:"},
        {dialog->m_pXYDlg, "label_3", "Primary partition number"},
        {dialog.get(), "accept", "确定"},
        {dialog.get(), "cancel", "Cancel"},
        {dialog.get(), "help", "Help"},
        {dialog.get(), "groupBox", "预览"},
    };
    for (const Case &c : cases) {
        QWidget *w = part(c.page, c.name);
        if (!w)
            continue;
        // This stays empty for a widget that is none of the three kinds below, so such a row fails
        // instead of passing unread.
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(w))
            shown = label->text();
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            shown = box->title();
        else if (auto *button = qobject_cast<QPushButton *>(w))
            shown = button->text();
        EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.name;
    }
    const QStringList sampling = {part<QComboBox>(dialog->m_pGenDlg, "comboBox_Sample")->itemText(0),
                                  part<QComboBox>(dialog->m_pGenDlg, "comboBox_Sample")->itemText(1)};
    EXPECT_EQ(sampling, QStringList({"Const", QString::fromUtf8("地址")}));
    const QStringList range = {part<QComboBox>(dialog->m_pXYDlg, "m_LimitSourcecbBox")->itemText(0),
                               part<QComboBox>(dialog->m_pXYDlg, "m_LimitSourcecbBox")->itemText(1)};
    EXPECT_EQ(range, QStringList({"Const", QString::fromUtf8("地址")}));
    // Shown, every caption of the channel and display tabs is as wide as its text needs.
    dialog->show();
    auto *tabs = part<QTabWidget>(dialog.get(), "tabWidget");
    for (int tab : {0, 1}) {
        // A page gets its final widths when it is the current tab and its layout has run, so the
        // tab is chosen and the pending events handled before anything is measured.
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        QWidget *page = tabs->widget(tab);
        for (QWidget *w : page->findChildren<QWidget *>()) {
            const bool caption = qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w);
            // Rows the page keeps hidden are left out, since a layout gives hidden widgets no
            // width to judge.
            if (!caption || !w->isVisibleTo(dialog.get()))
                continue;
            EXPECT_GE(w->width(), w->sizeHint().width()) << tab << " " << w->objectName().toStdString();
        }
    }
    // Removing a translator sends a language change to the widgets still alive, so the dialog is
    // destroyed first.
    dialog.reset();
    QCoreApplication::removeTranslator(&catalogue);
    g_bEnglish = english;
}
