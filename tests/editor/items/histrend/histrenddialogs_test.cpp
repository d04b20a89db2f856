// The history trend's general and axis pages and its dialog, offscreen, with every message box
// answered as it shows; and the main window's commands with and without a data-log group.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

#include "../movetrack/dialogharness.h"
#include "histrendfixture.h"
#include "itemdatakey.h"
#include "itemfigurebuilder.h"
#include "itemreread.h"
#include "language.h"
#include "qhistrenddisplaydlg.h"
#include "qhistrenddisplaygendlg.h"
#include "qhistrenddisplayxydlg.h"
#include "trends/trendsfixture.h" // childNames
#include "tvndrawscene.h"

namespace {

// Searches the page's whole child tree by object name, so the names passed in must match those set
// in the page. A missing child is reported by name and comes back as null, which most callers
// dereference at once. The default QWidget type serves checks that only need isHidden().
template <typename T = QWidget>
T *part(QWidget *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Keeps the combo's own order, so one comparison with an expected list covers the number of
// entries, their order and their wording.
QStringList entries(QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Counts from 1 as the combos do: numbers(3) gives "1", "2", "3", and 0 gives an empty list.
QStringList numbers(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QString::number(i);
    return list;
}

// The names count from 1 while channel vectors count from 0, so the channel at index 3 is T4.
QStringList channelNames(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QStringLiteral("T%1").arg(i);
    return list;
}

// Switches the global language flag for one block and puts the earlier value back on destruction,
// which also happens when a failed ASSERT leaves the test early. It has to be a named variable: a
// temporary would restore the flag before the next statement. In these tests 0 expects Chinese
// texts and 1 English ones.
struct LanguageScope {
    explicit LanguageScope(int english) : saved(g_bEnglish) { g_bEnglish = english; }
    ~LanguageScope() { g_bEnglish = saved; }
    int saved;
};

// Types the text into the edit and presses Return, as a user finishes an edit.
void finishEdit(QLineEdit *edit, const QString &text)
{
    // Key events pass through the edit's validator one character at a time, which setText() would
    // bypass. Return then ends the edit; with a validator set, Qt signals the end of editing only
    // for acceptable text.
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Each test gets a fresh fake project and a fresh message watcher. Pages and dialogs are locals of
// the test bodies, so they are destroyed while both members still exist.
class HisTrendPages : public testing::Test
{
protected:
    HisTrendFake fake;
    MessageWatcher watcher;
};

} // namespace

// --- General page ----------------------------------------------------------------------------

TEST_F(HisTrendPages, ANewItemOverThreeChannelsOffersThemAndStoresTheSourceEachCurveShows)
{
    // The data log has to be in place before initData(), which fills the source and curve lists
    // from it.
    fake.setDataLog(channelNames(3));
    QHisTrendDisplayGenDlg page;
    page.initData(nullptr);
    auto *count = part<QComboBox>(&page, "NumberofCurve");
    auto *current = part<QComboBox>(&page, "CB_CurrentValue");
    EXPECT_EQ(entries(part<QComboBox>(&page, "DataLagger")), QStringList({"oven"}));
    EXPECT_EQ(entries(count), numbers(3));
    // A new item starts with as many curves as the group has channels, here three.
    EXPECT_EQ(count->currentText(), QStringLiteral("3"));
    EXPECT_EQ(entries(current), numbers(3));
    EXPECT_EQ(current->currentIndex(), 0);
    EXPECT_EQ(part<QComboBox>(&page, "CB_DataSource")->currentText(), QStringLiteral("T1"));
    EXPECT_EQ(part<QComboBox>(&page, "CB_lineStyle")->currentIndex(), 0);
    EXPECT_EQ(part<QLineEdit>(&page, "LE_Min")->text(), QStringLiteral("0"));
    EXPECT_EQ(part<QLineEdit>(&page, "LE_Max")->text(), QStringLiteral("1000"));

    QHistrendAttr item;
    page.saveData(&item);
    EXPECT_EQ(item.m_nCurveNum, 3);
    // The item counts its current channel from 1 and the combo from 0, so index 0 is stored as 1.
    // That leaves 0 free in the item to mean that no channel is current.
    EXPECT_EQ(item.m_nCurrentChannel, 1);
    EXPECT_EQ(item.m_sDataLogger, QStringLiteral("oven"));
    EXPECT_EQ(item.m_backColor, QColor(240, 240, 240));
    EXPECT_EQ(item.m_bgColor, QColor(255, 255, 0));
    ASSERT_EQ(item.m_channels.size(), 3);
    EXPECT_EQ(item.m_channels.at(0).sDataSource, QStringLiteral("T1"));
    EXPECT_EQ(item.m_channels.at(0).color, QColor(255, 0, 0));
    // Curves 2 and 3 show the first source, and that is what they are stored with.
    for (int i : {1, 2}) {
        EXPECT_EQ(item.m_channels.at(i).sDataSource, QStringLiteral("T1")) << i;
        // Line styles are shifted in the same way: the first entry, index 0, is stored as 1.
        EXPECT_EQ(item.m_channels.at(i).nLineStyle, 1);
        EXPECT_EQ(item.m_channels.at(i).dMax, 1000.0);
    }
    // Steps through the curves only after saving, so the stored sources are compared with what a
    // user would see on turning to curves 2 and 3.
    for (int i : {1, 2}) {
        current->setCurrentIndex(i);
        EXPECT_EQ(part<QComboBox>(&page, "CB_DataSource")->currentText(), item.m_channels.at(i).sDataSource) << i;
    }
}

// A two-channel group and OK at once: every curve is bound to the source its page shows, so
// the trend compiles without a message.
TEST_F(HisTrendPages, ADefaultTrendTakenAtOnceCompiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The record file lies in a directory made for this test, so the size checked at the end
    // counts only what the test itself wrote.
    fake.recordPath = dir.filePath(QStringLiteral("ControlPara.dat"));
    fake.setDataLog(channelNames(2));
    QHisTrendDisplayDlg dialog(nullptr);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The test takes the finished item over and clears the dialog's pointer, which leaves the item
    // a single owner.
    std::unique_ptr<QHistrendAttr> made(dialog.m_pItem);
    dialog.m_pItem = nullptr;
    ASSERT_EQ(made->m_nCurveNum, 2);
    auto *sources = part<QComboBox>(dialog.m_pGenDlg, "CB_DataSource");
    auto *current = part<QComboBox>(dialog.m_pGenDlg, "CB_CurrentValue");
    // The selected entry decides which curve the source list shows, so each curve has to be made
    // current before its source can be compared.
    for (int i : {0, 1}) {
        current->setCurrentIndex(i);
        EXPECT_EQ(made->m_channels.at(i).sDataSource, sources->currentText()) << i;
    }
    QByteArray record, curveEntry;
    QStringList errors;
    // The record is first built directly, with a list that collects the errors, and then once more
    // through compile() below, which reports through the fake.
    EXPECT_TRUE(made->buildRecord(record, curveEntry, fake.context, &fake.data.dataLogs.first(), 0, 1, &errors));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    QGraphicsScene scene;
    // The scene owns the item while it holds it and would delete it on destruction. The item is
    // therefore taken out again after the compile, before the scene and the unique pointer go out
    // of scope; otherwise both would delete it.
    scene.addItem(made.get());
    // The flag and the messages are reset right before compile(), so the checks after it speak of
    // that call alone.
    fake.ok = true;
    fake.messages.clear();
    made->compile(0, nullptr, 0);
    scene.removeItem(made.get());
    EXPECT_TRUE(fake.ok) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QFileInfo(fake.recordPath).size(), 640);
}

// Both lists stop at eight: of twelve logged channels the page offers T1 to T8 as sources and 1 to
// 8 as the number of curves.
TEST_F(HisTrendPages, AGroupOfTwelveChannelsOffersEightSourcesAndEightCurves)
{
    fake.setDataLog(channelNames(12));
    QHisTrendDisplayGenDlg page;
    page.initData(nullptr);
    EXPECT_EQ(entries(part<QComboBox>(&page, "CB_DataSource")), channelNames(8));
    EXPECT_EQ(entries(part<QComboBox>(&page, "NumberofCurve")), numbers(8));
}

// Opening the page corrects an item that does not fit the data log. The curve count is lowered to
// the number of logged channels, and the page falls back to the first channel when the stored one
// cannot be kept.
TEST_F(HisTrendPages, AnItemAskingForMoreCurvesThanChannelsIsLoweredAndAnUnknownCurrentChannelShowsTheFirst)
{
    fake.setDataLog(channelNames(4));
    // With four logged channels, 6 curves fall to 4 and the first channel is shown, even though
    // the stored channel 3 still lies within the four. Current channel 5 of 3 curves does not
    // exist, so the first is shown again. Channel 2 of 3 is valid and appears at index 1.
    struct Case {
        int curves, current;
        int curvesAfter, shown;
    } cases[] = {{6, 3, 4, 0}, {3, 5, 3, 0}, {3, 2, 3, 1}};
    for (const Case &c : cases) {
        std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(0, 0, 400, 250), channelNames(c.curves)));
        item->m_nCurrentChannel = c.current;
        // Gives each channel a maximum of its own, so the text of the maximum field tells which
        // channel is on show: 100 for the first, 101 for the second.
        for (int i = 0; i < c.curves; ++i)
            item->m_channels[i].dMax = 100 + i;
        QHisTrendDisplayGenDlg page;
        page.initData(item.get());
        // The lowered count is written into the item handed to initData(), not just into the page,
        // so merely opening the page can change that item.
        EXPECT_EQ(item->m_nCurveNum, c.curvesAfter) << c.curves;
        EXPECT_EQ(part<QComboBox>(&page, "NumberofCurve")->currentText(), QString::number(c.curvesAfter));
        EXPECT_EQ(part<QComboBox>(&page, "CB_CurrentValue")->currentIndex(), c.shown) << c.curves;
        EXPECT_EQ(part<QLineEdit>(&page, "LE_Max")->text(), QString::number(100 + c.shown)) << c.curves;
    }
}

// The page keeps a channel record for every curve it started with, and the curve count only limits
// which of them can be selected. Lowering the count and raising it again therefore loses no edits.
TEST_F(HisTrendPages, LoweringTheCountKeepsTheChannelsBeyondItAndEditsGoToTheShownChannel)
{
    fake.setDataLog(channelNames(5));
    QHisTrendDisplayGenDlg page;
    page.initData(nullptr);
    auto *count = part<QComboBox>(&page, "NumberofCurve");
    auto *current = part<QComboBox>(&page, "CB_CurrentValue");
    // Index 3 makes the fourth channel current, and each edit that follows is written to that
    // channel's record at once, without saveData().
    current->setCurrentIndex(3);
    part<QComboBox>(&page, "CB_DataSource")->setCurrentIndex(4);
    part<QComboBox>(&page, "CB_lineStyle")->setCurrentIndex(1);
    finishEdit(part<QLineEdit>(&page, "LE_Max"), QStringLiteral("1.5"));
    // A lone minus sign is not yet a number, and the stored minimum is still 0 afterwards.
    finishEdit(part<QLineEdit>(&page, "LE_Min"), QStringLiteral("-"));
    page.setCheckLineColor(QColor(0, 0, 255));
    ASSERT_EQ(page.m_vecChannels.size(), 5);
    const HisChannelPara fourth = page.m_vecChannels.at(3);
    EXPECT_EQ(fourth.sDataSource, QStringLiteral("T5"));
    EXPECT_EQ(fourth.nLineStyle, 2);
    EXPECT_EQ(fourth.dMax, 1.5);
    EXPECT_EQ(fourth.dMin, 0.0);
    EXPECT_EQ(fourth.color, QColor(0, 0, 255));

    // Index 1 means two curves: the list of current channels shrinks to 1 and 2, while all five
    // records stay in the vector.
    count->setCurrentIndex(1);
    EXPECT_EQ(entries(current), numbers(2));
    EXPECT_EQ(page.m_vecChannels.size(), 5);
    // Back at five curves, the fourth channel can be chosen again and shows T5, 1.5 and the second
    // line style as edited before.
    count->setCurrentIndex(4);
    current->setCurrentIndex(3);
    EXPECT_EQ(part<QComboBox>(&page, "CB_DataSource")->currentText(), QStringLiteral("T5"));
    EXPECT_EQ(part<QLineEdit>(&page, "LE_Max")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(part<QComboBox>(&page, "CB_lineStyle")->currentIndex(), 1);
    EXPECT_EQ(page.m_vecChannels.at(3).sDataSource, QStringLiteral("T5"));
}

// Zero survives the trip through the page: it selects no entry, index -1, and index -1 is stored
// as 0 again. The curves themselves are untouched by this.
TEST_F(HisTrendPages, ACurrentChannelOfZeroShowsNoneAndIsStoredAsZero)
{
    fake.setDataLog(channelNames(3));
    std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(0, 0, 400, 250), {"T2", "T3"}));
    item->m_nCurrentChannel = 0;
    QHisTrendDisplayGenDlg page;
    page.initData(item.get());
    EXPECT_EQ(part<QComboBox>(&page, "CB_CurrentValue")->currentIndex(), -1);
    QHistrendAttr saved;
    page.saveData(&saved);
    EXPECT_EQ(saved.m_nCurrentChannel, 0);
    EXPECT_EQ(saved.m_nCurveNum, 2);
    EXPECT_EQ(saved.m_channels.at(1).sDataSource, QStringLiteral("T3"));
}

// Covers three kinds of emptiness in turn: an item that claims curves but holds no channel
// records, a data log without channels, and a project without any group.
TEST_F(HisTrendPages, AnEmptyChannelListOrAGroupWithoutChannelsShowsNothingAndStoresNoCurve)
{
    fake.setDataLog(channelNames(3));
    QHistrendAttr bare;
    // The count says 2 while the channel list is empty. The page follows the list and makes up no
    // records for the missing channels, even though the log could offer three.
    bare.m_nCurveNum = 2;
    {
        QHisTrendDisplayGenDlg page;
        page.initData(&bare);
        EXPECT_TRUE(page.m_vecChannels.isEmpty());
        // An edit still has a channel to go to.
        part<QComboBox>(&page, "CB_lineStyle")->setCurrentIndex(3);
        // The edit created the missing first record. Its style is the chosen index plus one, so
        // index 3 is stored as 4.
        ASSERT_EQ(page.m_vecChannels.size(), 1);
        EXPECT_EQ(page.m_vecChannels.at(0).nLineStyle, 4);
    }
    fake.setDataLog({});
    QHisTrendDisplayGenDlg page;
    page.initData(nullptr);
    EXPECT_EQ(part<QComboBox>(&page, "NumberofCurve")->count(), 0);
    EXPECT_EQ(part<QComboBox>(&page, "CB_DataSource")->count(), 0);
    QHistrendAttr saved;
    page.saveData(&saved);
    EXPECT_EQ(saved.m_nCurveNum, 0);
    // Without any data-log group the page still builds and stores no group name.
    fake.data.dataLogs.clear();
    QHisTrendDisplayGenDlg none;
    none.initData(&bare);
    none.saveData(&saved);
    EXPECT_EQ(saved.m_nCurveNum, 0);
    EXPECT_TRUE(saved.m_sDataLogger.isEmpty());
}

// Names and numbers the page cannot show exactly must not be altered by showing them. The record
// keeps its exact value and its old source name until the user edits the field concerned.
TEST_F(HisTrendPages, ARenamedSourceShowsNoneAndRangesShowRoundedButKeepTheirValue)
{
    fake.setDataLog(channelNames(3));
    std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(0, 0, 400, 250), {"gone", "T3"}));
    item->m_channels[0].dMin = 1.23456;
    item->m_channels[0].dMax = -12.25;
    QHisTrendDisplayGenDlg page;
    page.initData(item.get());
    // A source the data log lacks selects nothing: the first source is not put in its place.
    EXPECT_EQ(part<QComboBox>(&page, "CB_DataSource")->currentIndex(), -1);
    // The field rounds to four decimals, 1.23456 to 1.2346, while the record behind it keeps
    // 1.23456 because showing a value is not an edit. The maximum here lies below the minimum, and
    // initData() takes it without complaint.
    EXPECT_EQ(part<QLineEdit>(&page, "LE_Min")->text(), QStringLiteral("1.2346"));
    EXPECT_EQ(part<QLineEdit>(&page, "LE_Max")->text(), QStringLiteral("-12.25"));
    EXPECT_EQ(page.m_vecChannels.at(0).dMin, 1.23456);
    // The source list's selection did not change, so the record keeps its old name.
    EXPECT_EQ(page.m_vecChannels.at(0).sDataSource, QStringLiteral("gone"));
    // Seven decimals cannot be typed.
    auto *min = part<QLineEdit>(&page, "LE_Min");
    min->clear();
    QTest::keyClicks(min, QStringLiteral("1.1234567"));
    // Typing cuts off where display rounds: each digit after the fourth decimal is refused as it
    // is typed, so 1.1234567 ends as 1.1234.
    EXPECT_EQ(min->text(), QStringLiteral("1.1234"));
}

// A curve whose source the data log lacks, shown after a curve whose source is listed further
// down, keeps its source: only the user's choice in the source list gives it another.
TEST_F(HisTrendPages, ShowingACurveWhoseSourceTheLogLacksKeepsItsSource)
{
    fake.setDataLog(channelNames(3));
    std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(0, 0, 400, 250), {"T3", "gone"}));
    // Starts on the curve bound to T3, so the source list stands at index 2 and really changes
    // when the second curve is shown. Without that change the test would not reach the case it is
    // about.
    item->m_nCurrentChannel = 1;
    QHisTrendDisplayGenDlg page;
    page.initData(item.get());
    auto *source = part<QComboBox>(&page, "CB_DataSource");
    EXPECT_EQ(source->currentText(), QStringLiteral("T3"));
    // The page itself now moves the source list from index 2 to -1. If that move were taken for a
    // user's choice, the name "gone" would be overwritten.
    part<QComboBox>(&page, "CB_CurrentValue")->setCurrentIndex(1);
    EXPECT_EQ(source->currentIndex(), -1);
    QHistrendAttr saved;
    page.saveData(&saved);
    EXPECT_EQ(saved.m_channels.value(0).sDataSource, QStringLiteral("T3"));
    EXPECT_EQ(saved.m_channels.value(1).sDataSource, QStringLiteral("gone"));
    // An index set from outside the page stands for the user's choice, and this one does rebind
    // the shown curve, to T2.
    source->setCurrentIndex(1);
    page.saveData(&saved);
    EXPECT_EQ(saved.m_channels.value(1).sDataSource, QStringLiteral("T2"));
}

// A curve bound to a logged channel past the eighth, which the source list cannot offer, keeps
// that channel: the box shows its name and the compile still draws that channel.
TEST_F(HisTrendPages, ACurveOnALoggedChannelPastTheEighthKeepsItThroughTheDialog)
{
    fake.setDataLog(channelNames(12));
    std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(0, 0, 400, 250), {"T10"}));
    item->m_nCurrentChannel = 1;
    QHisTrendDisplayGenDlg page;
    page.initData(item.get());
    auto *source = part<QComboBox>(&page, "CB_DataSource");
    EXPECT_EQ(source->currentIndex(), -1);
    // A combo box without a selection paints its placeholder text, so the user still sees T10
    // although the list ends at T8.
    EXPECT_EQ(source->placeholderText(), QStringLiteral("T10"));
    std::unique_ptr<QHistrendAttr> saved(makeHisTrend());
    page.saveData(saved.get());
    ASSERT_EQ(saved->m_channels.size(), 1);
    EXPECT_EQ(saved->m_channels.at(0).sDataSource, QStringLiteral("T10"));
    QByteArray record, curveEntry;
    QStringList errors;
    EXPECT_TRUE(saved->buildRecord(record, curveEntry, fake.context, &fake.data.dataLogs.first(), 0, 1, &errors));
    // T10 is the tenth channel of the log, and the record holds 9, its index counted from 0. The
    // limit of eight thus applies to the list on the page and not to what the compile accepts. The
    // helper reads the number as little-endian whatever the host's byte order.
    EXPECT_EQ(qFromLittleEndian<qint32>(record.constData() + 220 + 8), 9);
}

// --- Axis page -------------------------------------------------------------------------------

TEST_F(HisTrendPages, TheAxisPageOfANewItemStoresTheRecordsDefaults)
{
    QHisTrendDisplayXYDlg page;
    page.initData(nullptr);
    QHistrendAttr item;
    // The hour and the colour are set to other values first, so the checks show that saveData()
    // overwrites them and does not merely leave defaults standing.
    item.m_chartXY.nHour = 9;
    item.m_chartXY.AxisColorX = QColor(1, 1, 1);
    page.saveData(&item);
    // A default-built record supplies the expected colours and X axis counts, so those checks
    // follow a change of the defaults. The values written as plain numbers are fixed and would
    // fail on such a change.
    const ChartXYPara d;
    const ChartXYPara &p = item.m_chartXY;
    EXPECT_EQ(p.bShowTicksX, d.bShowTicksX);
    EXPECT_EQ(p.bShowGridX, d.bShowGridX);
    EXPECT_EQ(p.AxisColorX, d.AxisColorX);
    EXPECT_EQ(p.GridColorX, d.GridColorX);
    EXPECT_EQ(p.nMajorX, d.nMajorX);
    EXPECT_EQ(p.nSubX, d.nSubX);
    EXPECT_EQ(p.bDisplayTime, true);
    EXPECT_EQ(p.nFontSizeX, 16);
    EXPECT_EQ(p.nTimeFormat, 0);
    EXPECT_EQ(p.nHour, 1);
    EXPECT_EQ(p.nMinute, 0);
    EXPECT_EQ(p.nSecond, 0);
    EXPECT_EQ(p.bShowTicksY, true);
    EXPECT_EQ(p.bShowGridY, true);
    EXPECT_EQ(p.AxisColorY, d.AxisColorY);
    EXPECT_EQ(p.GridColorY, d.GridColorY);
    EXPECT_EQ(p.nMajorY, 4);
    EXPECT_EQ(p.nSubY, 2);
    EXPECT_EQ(p.bShowMarksY, true);
    EXPECT_EQ(p.nFontSizeY, 16);
    EXPECT_EQ(p.dMinY, 0.0);
    EXPECT_EQ(p.dMaxY, 1000.0);
    EXPECT_EQ(p.nTotalDigitsY, 4);
    EXPECT_EQ(p.nFractionalY, 0);
}

// The axis page works from its controls: what is stored is what they show, so a value they cannot
// represent comes back changed.
TEST_F(HisTrendPages, TheAxisPageShowsOddStoredValuesAsItCanAndStoresThemBack)
{
    QHistrendAttr item;
    item.m_chartXY.nFontSizeY = 20;
    item.m_chartXY.nTimeFormat = 5;
    item.m_chartXY.nHour = 99;
    item.m_chartXY.dMinY = 1.23456;
    item.m_chartXY.dMaxY = 100;
    item.m_chartXY.AxisColorY = QColor(10, 20, 30, 40);
    QHisTrendDisplayXYDlg page;
    page.initData(&item);
    // A size the list lacks selects no entry.
    EXPECT_EQ(part<QComboBox>(&page, "Y_FontSize")->currentIndex(), -1);
    EXPECT_EQ(part<QLineEdit>(&page, "Y_Min")->text(), QStringLiteral("1.2346"));
    EXPECT_EQ(part<QLineEdit>(&page, "Y_Max")->text(), QStringLiteral("100"));
    QHistrendAttr saved;
    page.saveData(&saved);
    // With no size selected, the stored 20 is replaced by 0.
    EXPECT_EQ(saved.m_chartXY.nFontSizeY, 0);
    // A time format the list lacks selects nothing and is stored as -1.
    EXPECT_EQ(part<QComboBox>(&page, "X_Time")->currentIndex(), -1);
    EXPECT_EQ(saved.m_chartXY.nTimeFormat, -1);
    // An hour beyond the spin box shows as its top, and is stored as it shows.
    EXPECT_EQ(part<QSpinBox>(&page, "X_Hour")->value(), 48);
    EXPECT_EQ(saved.m_chartXY.nHour, 48);
    // The limits are read back from the text fields, so the rounded 1.2346 replaces 1.23456. The
    // general page differs here, as it keeps the exact number in its channel record.
    EXPECT_EQ(saved.m_chartXY.dMinY, 1.2346);
    // The alpha value of 40 is lost and the colour returns opaque.
    EXPECT_EQ(saved.m_chartXY.AxisColorY, QColor(10, 20, 30));
}

// The two limits are compared as numbers, equal ones pass, and a refusal shows one message and
// selects the minimum's text.
TEST_F(HisTrendPages, TheValueRangeCheckRefusesOnlyAMinimumAboveTheMaximum)
{
    QHisTrendDisplayXYDlg page;
    page.initData(nullptr);
    auto *max = part<QLineEdit>(&page, "Y_Max");
    auto *min = part<QLineEdit>(&page, "Y_Min");
    // 5 against 5 passes because equal limits are allowed. An empty maximum counts as 0, so 5 is
    // above it. 10 against 9.5 is refused, which a comparison as text would miss because "1" sorts
    // before "9".
    struct Case {
        const char *min, *max;
        bool passes;
    } cases[] = {{"5", "5", true}, {"5", "", false}, {"-0.125", "0", true}, {"10", "9.5", false}};
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        for (const Case &c : cases) {
            // Emptied for each case, so a count of one means that this very check raised exactly
            // one message.
            watcher.texts.clear();
            min->setText(QLatin1String(c.min));
            max->setText(QLatin1String(c.max));
            EXPECT_EQ(page.checkData(), c.passes) << c.min << " " << c.max;
            if (c.passes) {
                EXPECT_TRUE(watcher.texts.isEmpty());
                continue;
            }
            ASSERT_EQ(watcher.texts.size(), 1);
            // This message stays Chinese in both languages, unlike the channel messages of the
            // dialog.
            EXPECT_EQ(watcher.texts.first(), QStringLiteral("显示界面 Y轴最小值大于最大值！"));
            EXPECT_EQ(min->selectedText(), QLatin1String(c.min));
        }
    }
}

// The range fields of both pages take what a floating-point validator of 4 decimals takes,
// exponents included, and keep out what it refuses; typed as a user types.
TEST_F(HisTrendPages, TheRangeFieldsTakeWhatTheirNumberValidatorTakes)
{
    fake.setDataLog(channelNames(1));
    // Characters are refused one by one as they are typed: the x of 7x, the fifth decimal of
    // 1.23456 and the sixteenth digit of the long number. The fifteen digits that remain still fit
    // a double exactly, so comparing with == is sound.
    struct Case {
        const char *typed, *shown;
        double stored;
    } cases[] = {
        {"1e3", "1e3", 1000}, {"-2.5E2", "-2.5E2", -250}, {"12.5", "12.5", 12.5},
        {"1.23456", "1.2345", 1.2345}, {"7x", "7", 7}, {"1234567890123456", "123456789012345", 123456789012345.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The same text goes into both limits, so the maximum and the minimum end up equal.
        const auto typeInto = [&c](QWidget *page, const char *max, const char *min) {
            for (const char *name : {max, min}) {
                auto *edit = part<QLineEdit>(page, name);
                finishEdit(edit, QLatin1String(c.typed));
                EXPECT_EQ(edit->text(), QLatin1String(c.shown)) << name;
            }
        };
        QHisTrendDisplayGenDlg general;
        general.initData(nullptr);
        typeInto(&general, "LE_Max", "LE_Min");
        // The general page writes a finished edit straight into its channel record, whereas the
        // axis page below has to be saved into an item before its numbers can be checked.
        EXPECT_EQ(general.m_vecChannels.at(0).dMax, c.stored);
        EXPECT_EQ(general.m_vecChannels.at(0).dMin, c.stored);

        QHisTrendDisplayXYDlg axes;
        axes.initData(nullptr);
        typeInto(&axes, "Y_Max", "Y_Min");
        QHistrendAttr saved;
        axes.saveData(&saved);
        EXPECT_EQ(saved.m_chartXY.dMaxY, c.stored);
        EXPECT_EQ(saved.m_chartXY.dMinY, c.stored);
    }
}

// These pages are never shown, so isVisible() would be false for every part. The checks use
// isHidden(), which tells whether the part itself was hidden and stays false for a part that is
// merely inside a hidden box.
TEST_F(HisTrendPages, TheScaleAndGridBoxesShowAndHideTheirRows)
{
    QHisTrendDisplayXYDlg page;
    page.initData(nullptr);
    auto *xTicks = part<QCheckBox>(&page, "X_Show_Ticks");
    // The names cross over: X_Show_Y_Axis is the grid box on the X side, and Y_Show_X_Axis further
    // down is the one on the Y side.
    auto *xGrid = part<QCheckBox>(&page, "X_Show_Y_Axis");
    auto *time = part<QGroupBox>(&page, "groupBox_X_DisplayTime");
    // X ticks off: the time texts and span go and are stored off; on again brings them back.
    xTicks->click();
    EXPECT_FALSE(time->isChecked());
    EXPECT_TRUE(time->isHidden());
    EXPECT_TRUE(part(&page, "groupBox_3")->isHidden());
    QHistrendAttr item;
    // Saved while the ticks are off, so the item records the time display as off too: hiding it by
    // a click also unchecks it.
    page.saveData(&item);
    EXPECT_FALSE(item.m_chartXY.bDisplayTime);
    xTicks->click();
    EXPECT_TRUE(time->isChecked());
    EXPECT_FALSE(time->isHidden());
    EXPECT_FALSE(part(&page, "groupBox_3")->isHidden());

    // Grid off, then ticks off: the division box goes, the axis colour row inside it stays marked
    // shown; grid on again shows the box with both rows.
    xGrid->click();
    xTicks->click();
    EXPECT_TRUE(part(&page, "groupBox_5")->isHidden());
    EXPECT_FALSE(part(&page, "X_Axis_Color")->isHidden());
    xGrid->click();
    EXPECT_FALSE(part(&page, "groupBox_5")->isHidden());
    EXPECT_FALSE(part(&page, "X_Axis_Color")->isHidden());
    EXPECT_FALSE(part(&page, "X_Grid_Color")->isHidden());

    // The Y side: the axis colour row stays hidden after the same sequence.
    auto *yTicks = part<QCheckBox>(&page, "Y_Show_Ticks");
    auto *yGrid = part<QCheckBox>(&page, "Y_Show_X_Axis");
    yGrid->click();
    yTicks->click();
    EXPECT_TRUE(part(&page, "groupBox_9")->isHidden());
    EXPECT_TRUE(part(&page, "Y_Axis_Color")->isHidden());
    // The order of the clicks matters. The division box returns with the grid, but the axis colour
    // row was hidden on its own account and needs the ticks to come back.
    yGrid->click();
    EXPECT_FALSE(part(&page, "groupBox_9")->isHidden());
    EXPECT_TRUE(part(&page, "Y_Axis_Color")->isHidden());
    // Both off hides the range edits, which are still checked and stored.
    yGrid->click();
    EXPECT_TRUE(part(&page, "groupBox_9")->isHidden());
    part<QLineEdit>(&page, "Y_Min")->setText(QStringLiteral("7"));
    part<QLineEdit>(&page, "Y_Max")->setText(QStringLiteral("3"));
    // 7 against 3 is refused although neither field can be seen, so hiding the rows does not
    // excuse their contents.
    EXPECT_FALSE(page.checkData());
    // saveData() makes no check of its own and stores the 7 regardless, so a caller has to ask
    // checkData() first.
    page.saveData(&item);
    EXPECT_EQ(item.m_chartXY.dMinY, 7.0);
}

// Loading an item without ticks differs from clicking the ticks off. Loading only hides the marks
// and time boxes and leaves them checked, so saving keeps both flags on; a click on the X ticks
// unchecks the time box as well.
TEST_F(HisTrendPages, AStoredItemWithoutTicksKeepsItsCheckedBoxesHiddenAndStoresThemChecked)
{
    QHistrendAttr item;
    item.m_chartXY.bShowTicksY = false;
    item.m_chartXY.bShowTicksX = false;
    QHisTrendDisplayXYDlg page;
    page.initData(&item);
    auto *marks = part<QGroupBox>(&page, "groupBox_Y_DisplayMarks");
    auto *time = part<QGroupBox>(&page, "groupBox_X_DisplayTime");
    EXPECT_TRUE(marks->isChecked());
    EXPECT_TRUE(marks->isHidden());
    EXPECT_TRUE(part(&page, "Y_FontSize")->isHidden());
    EXPECT_TRUE(time->isChecked());
    EXPECT_TRUE(time->isHidden());
    QHistrendAttr saved;
    page.saveData(&saved);
    EXPECT_TRUE(saved.m_chartXY.bShowMarksY);
    EXPECT_TRUE(saved.m_chartXY.bDisplayTime);
    EXPECT_FALSE(saved.m_chartXY.bShowTicksY);

    // Marks and time stored off are shown unchecked with their contents hidden.
    item.m_chartXY = ChartXYPara();
    item.m_chartXY.bShowMarksY = false;
    item.m_chartXY.bDisplayTime = false;
    // The record was reset to its defaults before this page was built, so nothing but the two
    // switched-off boxes can account for the hidden contents.
    QHisTrendDisplayXYDlg second;
    second.initData(&item);
    EXPECT_FALSE(part<QGroupBox>(&second, "groupBox_Y_DisplayMarks")->isChecked());
    EXPECT_TRUE(part(&second, "Y_TotalDigits")->isHidden());
    EXPECT_TRUE(part(&second, "X_Time")->isHidden());
    second.saveData(&saved);
    EXPECT_FALSE(saved.m_chartXY.bShowMarksY);
    EXPECT_FALSE(saved.m_chartXY.bDisplayTime);
}

// --- Dialog ----------------------------------------------------------------------------------

TEST_F(HisTrendPages, TheDialogChecksTheAxisFirstThenEachChannelInOrderInBothLanguages)
{
    // The item is wrong in four places, and each accept() reports just the first fault it meets.
    // Mending them one at a time reveals the order: the value axis, then channels 2, 3 and 4.
    fake.setDataLog(channelNames(4));
    std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(0, 0, 400, 250), channelNames(4)));
    // Only two curves are in use, yet channels 3 and 4 are reported as well: the check runs over
    // every stored channel, not just over the counted ones.
    item->m_nCurveNum = 2;
    for (int i : {1, 2}) {
        item->m_channels[i].dMin = 10;
        item->m_channels[i].dMax = 5;
    }
    item->m_channels[3].dMin = 9;
    item->m_channels[3].dMax = 1;
    item->m_chartXY.dMinY = 50;
    item->m_chartXY.dMaxY = 0;
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        watcher.texts.clear();
        QHisTrendDisplayDlg dialog(item.get());
        dialog.accept();
        // A single message, although the channel ranges are wrong too: a refused axis ends the
        // check before any channel is looked at.
        ASSERT_EQ(watcher.texts.size(), 1);
        EXPECT_EQ(watcher.texts.at(0), QStringLiteral("显示界面 Y轴最小值大于最大值！"));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // 0 against 0 is enough to pass the axis check, so the next accept() reaches channel 2
        // with its 10 above 5.
        part<QLineEdit>(dialog.m_pXYDlg, "Y_Min")->setText(QStringLiteral("0"));
        part<QLineEdit>(dialog.m_pXYDlg, "Y_Max")->setText(QStringLiteral("0"));
        dialog.accept();
        dialog.m_pGenDlg->m_vecChannels[1].dMin = 0;
        dialog.accept();
        // Raises no further complaint about channel 3, since 5 against 5 is allowed, and the last
        // accept() moves on to channel 4 with 9 above 1.
        dialog.m_pGenDlg->m_vecChannels[2].dMin = 5;
        dialog.accept();
        const QStringList expected =
            language ? QStringList({"显示界面 Y轴最小值大于最大值！", "channel 2  Min is greater than Max!",
                                    "channel 3  Min is greater than Max!", "channel 4  Min is greater than Max!"})
                     : QStringList({"显示界面 Y轴最小值大于最大值！", "第2个通道  最小值大于最大值!",
                                    "第3个通道  最小值大于最大值!", "第4个通道  最小值大于最大值!"});
        EXPECT_EQ(watcher.texts, expected);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    // The item the dialog was opened for is left as it was.
    EXPECT_EQ(item->m_channels[1].dMin, 10.0);
}

// The dialog builds its result from the pages on accept(), with no item to start from, and does so
// in either language.
TEST_F(HisTrendPages, OKBuildsANewItemWithItsFigureFromWhatThePagesShow)
{
    fake.setDataLog(channelNames(3));
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        QHisTrendDisplayDlg dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), language ? QStringLiteral("Historical Trend") : QStringLiteral("历史趋势图"));
        EXPECT_EQ(part<QGroupBox>(&dialog, "groupBox_preview")->title(), QStringLiteral("预览"));
        auto *tabs = part<QTabWidget>(&dialog, "tabWidget");
        ASSERT_EQ(tabs->count(), 3);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(tabs->tabText(0), language ? QStringLiteral("General") : QStringLiteral("一般"));
        EXPECT_EQ(tabs->tabText(1), language ? QStringLiteral("X-Y Axis") : QStringLiteral("XY轴"));
        EXPECT_EQ(tabs->tabText(2), language ? QStringLiteral("PermissionSet") : QStringLiteral("权限设置"));
        EXPECT_EQ(dialog.size(), QSize(804, 561));
        const QList<QGraphicsItem *> preview = part<QGraphicsView>(&dialog, "graphicsView")->scene()->items();
        ASSERT_EQ(preview.size(), 1);
        EXPECT_EQ(preview.first()->boundingRect().size(), QSizeF(110, 110));
        // The curve has to be chosen before its source, because the source list writes to
        // whichever curve is current. Index 2 is the third curve, stored as current channel 3.
        part<QComboBox>(dialog.m_pGenDlg, "CB_CurrentValue")->setCurrentIndex(2);
        part<QComboBox>(dialog.m_pGenDlg, "CB_DataSource")->setCurrentIndex(2);
        part<QSpinBox>(dialog.m_pXYDlg, "X_Minute")->setValue(30);
        dialog.accept();
        EXPECT_TRUE(watcher.texts.isEmpty()) << watcher.texts.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_NE(dialog.m_pItem, nullptr);
        QHistrendAttr *made = dialog.m_pItem;
        EXPECT_EQ(made->m_nCurveNum, 3);
        EXPECT_EQ(made->m_nCurrentChannel, 3);
        EXPECT_EQ(made->m_channels.at(2).sDataSource, QStringLiteral("T3"));
        EXPECT_EQ(made->m_chartXY.nMinute, 30);
        EXPECT_TRUE(childNames(made).contains(QStringLiteral("mBackRect")));
        EXPECT_TRUE(childNames(made).contains(QStringLiteral("PenLine2")));
    }
}

// OK leaves the opened item alone and makes a new one from the pages, so settings without a
// control return to their defaults. Cancel makes no item at all.
TEST_F(HisTrendPages, ReopeningAnItemAndPressingOKAtOnceKeepsWhatThePagesShowAndCancelWritesNothing)
{
    fake.setDataLog(channelNames(3));
    std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(0, 0, 400, 250), {"T3", "T2"}));
    item->m_backColor = QColor(1, 2, 3);
    item->m_nCurrentChannel = 2;
    item->m_chartXY.nHour = 4;
    item->m_chartXY.dMinX = 77; // no page shows it: the new item takes the default
    item->m_security.showEnabled = true;
    item->m_security.showMode = ByLevel;
    // The saved bytes of the whole item are compared before and after, which catches a change in
    // any saved field and not just in the hour that is altered.
    const QByteArray before = savedItem(*item);
    {
        QHisTrendDisplayDlg cancelled(item.get());
        part<QSpinBox>(cancelled.m_pXYDlg, "X_Hour")->setValue(7);
        cancelled.reject();
        EXPECT_EQ(cancelled.m_pItem, nullptr);
    }
    EXPECT_EQ(savedItem(*item), before);
    QHisTrendDisplayDlg dialog(item.get());
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    QHistrendAttr *made = dialog.m_pItem;
    EXPECT_EQ(made->m_backColor, QColor(1, 2, 3));
    EXPECT_EQ(made->m_nCurrentChannel, 2);
    EXPECT_EQ(made->m_channels.at(0).sDataSource, QStringLiteral("T3"));
    EXPECT_EQ(made->m_channels.at(1).sDataSource, QStringLiteral("T2"));
    EXPECT_EQ(made->m_chartXY.nHour, 4);
    // The 77 is gone because the new item is not a copy of the old one. A field added to the
    // record needs a control on a page, or it is reset whenever the item is edited.
    EXPECT_EQ(made->m_chartXY.dMinX, 0.0);
    EXPECT_TRUE(made->m_security.showEnabled);
}

// --- Main window commands --------------------------------------------------------------------

TEST(HisTrendCommands, WithoutADataLogGroupTheCommandsSaySoAndOpenNothing)
{
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        std::unique_ptr<MainWindow> window = panelProjectWindow();
        QStringList shown;
        // The runner stands in for running a dialog: it notes the title, text and first button of
        // a message box and returns at once, so nothing waits for input. Any other dialog would be
        // noted as "dialog" and fail the comparisons.
        window->dialog_runner = [&shown](QDialog *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d))
                shown << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                             + box->buttons().first()->text();
            else
                shown << QStringLiteral("dialog");
            return int(QDialog::Rejected);
        };
        // Three ways lead to the trend dialog: the create command, the button's handler and
        // opening a placed item. Each must stop with one message, which makes three in all.
        window->createHisTrenddlg();
        window->on_btn_HisTrend_clicked();
        QHistrendAttr placed;
        window->openItemDialogByKind(&placed);
        const QString warning = language ? QStringLiteral("Pelrin HMI|Data collection has not been established!|OK")
                                         : QStringLiteral("Pelrin HMI|尚未建立数据采集！|确定");
        ASSERT_EQ(shown.size(), 3);
        EXPECT_EQ(shown.at(0), warning);
        EXPECT_EQ(shown.at(1), warning);
        EXPECT_TRUE(shown.at(2).startsWith(language ? QStringLiteral("Pelrin HMI|Haven't set up the data collection|")
                                                    : QStringLiteral("Pelrin HMI|没有建立数据采集|")))
            << shown.at(2).toStdString();
        EXPECT_EQ(window->m_pendingItem, nullptr);
    }
}

TEST(HisTrendCommands, WithADataLogGroupTheCreatedTrendWaitsToBePlacedAndAnEditReplacesThePlacedOne)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    DataLogGroup group;
    group.sHisdatalogName = QStringLiteral("oven");
    HisdatalogData channel;
    channel.sAddrName = QStringLiteral("T1");
    group.channels = {channel};
    window->m_pProjectSysData->dataLogs = {group};
    // Plays the user: it sets the seconds to 20 and accepts, then returns the dialog's own result
    // as a real run would. The 20 marks an item as coming from this dialog. Every other dialog is
    // cancelled.
    window->dialog_runner = [](QDialog *d) {
        if (auto *dialog = qobject_cast<QHisTrendDisplayDlg *>(d)) {
            part<QSpinBox>(dialog->m_pXYDlg, "X_Second")->setValue(20);
            dialog->accept();
            return dialog->result();
        }
        return int(QDialog::Rejected);
    };
    window->createHisTrenddlg();
    auto *pending = dynamic_cast<QHistrendAttr *>(window->m_pendingItem);
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->m_chartXY.nSecond, 20);
    EXPECT_EQ(pending->m_channels.at(0).sDataSource, QStringLiteral("T1"));

    // A double click on a placed trend puts the dialog's result in its place.
    auto *scene = new TvnDrawScene;
    scene->m_sName = QStringLiteral("Main");
    // The window becomes the scene's parent, so the scene is deleted together with it.
    scene->setParent(window.get());
    window->m_sceneList.append(scene);
    ASSERT_EQ(window->currentDrawScene(), scene);
    QHistrendAttr *placed = makeHisTrend(QRectF(0, 0, 400, 250), {"T1"});
    scene->addItemEx(placed, 5);
    placed->setPos(30, 40);
    // The position is taken beforehand, because the command replaces the placed item and its
    // pointer should not be used afterwards.
    const QRectF where = placed->sceneBoundingRect();
    window->openItemDialogByKind(placed);
    QHistrendAttr *replacement = nullptr;
    // items() also lists the parts inside an item, so only a trend without a parent item counts as
    // the replacement.
    for (QGraphicsItem *i : scene->items())
        if (auto *t = dynamic_cast<QHistrendAttr *>(i); t && !t->parentItem())
            replacement = t;
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->m_chartXY.nSecond, 20);
    // Compares positions in the scene to within half a unit, so the replacement has to appear
    // where the old trend stood.
    EXPECT_NEAR(replacement->sceneBoundingRect().x(), where.x(), 0.5);
    EXPECT_NEAR(replacement->sceneBoundingRect().y(), where.y(), 0.5);
}
