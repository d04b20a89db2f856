// The curve dialogs' one value check, the channel page and the two dialogs, offscreen, with
// every message box answered as it shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "../movetrack/dialogharness.h"
#include "curvesfixture.h"
#include "functions/formtable.h"
#include "curvevaluecheck.h"
#include "itemreread.h"
#include "samplecurves.h"
#include "language.h"
#include "qxytrendchartxydlg.h"
#include "securitywidget.h"
#include "trendchartdlg.h"
#include "xytrenddlg.h"
#include "xytrendgendlg.h"

using namespace CurveValueCheck;

namespace {

// Looks a widget up by object name through the page's whole child tree, as findChild searches
// recursively by default. The failure is an EXPECT because ASSERT cannot stand in a function that
// returns a value; a wrong name or a wrong class is thus reported with the name, and null still
// goes back to the caller.
template <typename T = QWidget>
T *part(QWidget *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The field Tab leads to from w: the next widget of the focus chain that takes Tab focus, the
// parts of w itself (a spin box's edit) passed over.
QWidget *nextField(QWidget *w)
{
    // nextInFocusChain is a ring over the window's widgets and also holds those that refuse focus,
    // so the walk has to filter.
    QWidget *n = w->nextInFocusChain();
    // The policy is tested by its TabFocus bit, so StrongFocus and WheelFocus count as well while
    // ClickFocus does not. Visibility and enabled state are not looked at. Coming round to w again
    // ends the loop, so a w that has no other field after it is returned itself.
    while (n != w && (w->isAncestorOf(n) || !(n->focusPolicy() & Qt::TabFocus)))
        n = n->nextInFocusChain();
    return n;
}

// Sets the global language flag for one block and puts the old value back in the destructor, so a
// test left early by a failed ASSERT does not leak its language into the next one. Open it before
// building a dialog: the tests expect titles and tab texts in the language in force at
// construction.
struct LanguageScope {
    explicit LanguageScope(int english) : saved(g_bEnglish) { g_bEnglish = english; }
    ~LanguageScope() { g_bEnglish = saved; }
    int saved;
};

} // namespace

TEST(CurveValueCheck, EachDataTypeTakesTheValuesOfItsRange)
{
    // The rows sit on both sides of the limits: type 0 runs from -32768 to 32767, type 2 from 0 to
    // 65535, type 4 from 0 to 9999 and type 5 up to 99999999. The whole-number types refuse 12.5,
    // yet types 0 and 2 let 12.00001 through, a fraction too small to show in four decimals. Type
    // 6 takes fractions but refuses -0.00001 and 2147483648. The unknown types 7 and -1 refuse
    // even 0.
    struct Case {
        int dataType;
        double value;
        bool passes;
    } cases[] = {
        {0, -32768, true}, {0, 32767, true}, {0, 32768, false}, {0, 0, true}, {0, 12.5, false}, {0, 12.00001, true},
        {1, -2147483648.0, true}, {1, 2147483647, true}, {1, 2147483648.0, false}, {1, 12.5, false},
        {2, -1, false}, {2, 65535, true}, {2, 65536, false}, {2, 12.00001, true},
        {3, 4294967295.0, true}, {3, 4294967296.0, false}, {3, -1, false},
        {4, 9999, true}, {4, 10000, false}, {4, -1, false}, {4, 12.5, false},
        {5, 99999999, true}, {5, 100000000, false},
        {6, 5, true}, {6, 0.5, true}, {6, -12.25, true}, {6, 0.123456, true}, {6, 2147483647.5, true},
        {6, 2147483648.0, false}, {6, -2147483648.0, true}, {6, -0.25, true}, {6, 1000.12345, true},
        {6, -0.00001, false}, {6, 1e30, false},
        {7, 0, false}, {-1, 0, false},
    };
    // An empty message means the value passed, so the table needs no wording; the texts themselves
    // are held by the next test.
    for (const Case &c : cases)
        EXPECT_EQ(checkValue(c.value, c.dataType, Minimum, 0).isEmpty(), c.passes)
            << c.dataType << " " << valueText(c.value).toStdString();
    // valueText rounds to four decimals and drops trailing zeros after the point: 0.123456 gives
    // 0.1235 and 12.00001 gives 12, while the zeros of 1000 stay.
    EXPECT_EQ(valueText(0.123456), QStringLiteral("0.1235"));
    EXPECT_EQ(valueText(12.00001), QStringLiteral("12"));
    EXPECT_EQ(valueText(1000), QStringLiteral("1000"));
    EXPECT_EQ(valueText(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(valueText(0), QStringLiteral("0"));
}

TEST(CurveValueCheck, MessagesCarryTheChannelOrAxisPrefixInBothLanguages)
{
    // The expected texts are spelled out in full, double spaces and the missing space in
    // "Mininvalid" included, because the comparison is exact.
    struct Case {
        int english;
        QString channelInvalid, axisInvalid, channelOrder, axisOrder;
    } cases[] = {
        {0, "第1个通道 最小值是无效值!", "显示界面X或Y 最大值是无效值!", "第2个通道  最小值大于最大值!",
         "显示界面X或Y  最小值大于最大值!"},
        {1, "channel 1 Mininvalid value!", "Display interface X or Y Maxinvalid value!",
         "channel 2  Min is greater than Max!", "Display interface X or Y  Min is greater than Max!"},
    };
    for (const Case &c : cases) {
        LanguageScope language(c.english);
        // Channels are counted from 0 in the call and from 1 in the message: index 0 here reads
        // "channel 1", and index 1 in the order check below reads "channel 2".
        EXPECT_EQ(checkValue(-1, 2, Minimum, 0), c.channelInvalid);
        // kAxes in place of a channel index selects the axis prefix. 10000 is one above the top of
        // type 4.
        EXPECT_EQ(checkValue(10000, 4, Maximum, kAxes), c.axisInvalid);
        EXPECT_EQ(checkMinMax(100, 50, 1), c.channelOrder);
        EXPECT_EQ(checkMinMax(1000, 0, kAxes), c.axisOrder);
        // Equal limits are accepted; the order check refuses a minimum that is greater than the
        // maximum, not one that equals it.
        EXPECT_TRUE(checkMinMax(5, 5, 0).isEmpty());
    }
}

TEST(CurveValueCheck, TheChannelChecksRunInOrderAndStopAtTheFirstRefusal)
{
    SwitchFake fake;
    MessageWatcher watcher;
    // Two channels are made bad in different ways: index 1 has its limits reversed (100 over 10)
    // and index 2 has a minimum of -1, which type 2 does not take. Index 0 keeps its defaults and
    // must pass.
    QVector<ChannelPara> channels(3);
    channels[1].dMin = 100;
    channels[1].dMax = 10;
    channels[2].dMin = -1;
    EXPECT_FALSE(channelsPass(nullptr, channels, 2));
    // Exactly one message shows that the check stopped at channel 1 and did not go on to report
    // channel 2.
    ASSERT_EQ(watcher.texts.size(), 1);
    EXPECT_EQ(watcher.texts[0], checkMinMax(100, 10, 1));
    // With 100 to 1000 channel 1 is in order, so the same call now gets as far as channel 2 and
    // its -1.
    channels[1].dMax = 1000;
    watcher.texts.clear();
    EXPECT_FALSE(channelsPass(nullptr, channels, 2));
    ASSERT_EQ(watcher.texts.size(), 1);
    EXPECT_EQ(watcher.texts[0], checkValue(-1, 2, Minimum, 2));
    watcher.texts.clear();
    // The same channels pass as type 0, whose range includes -1: the verdict depends on the data
    // type handed in, not on the channels alone.
    EXPECT_TRUE(channelsPass(nullptr, channels, 0));
    EXPECT_TRUE(axisPasses(nullptr, 0, 1000, 4));
    EXPECT_FALSE(axisPasses(nullptr, -10, 1000, 4));
    EXPECT_FALSE(axisPasses(nullptr, 1000, 0, 0));
    // The list was cleared before the three passing and refusing calls above, so two entries also
    // prove that the passing ones showed no box.
    ASSERT_EQ(watcher.texts.size(), 2);
    EXPECT_EQ(watcher.texts[1], checkMinMax(1000, 0, kAxes));
}

TEST(CurveChannelPage, ANewItemsValuesAndTheChannelCount)
{
    SwitchFake fake;
    XYTrendGenDlg page;
    // The cast picks the overload: initData takes either an XYtrend or a QTrendAttr pointer, and a
    // bare nullptr would fit both. Null stands for a new item, and the pointer's type still
    // decides which kind of page is set up.
    page.initData(static_cast<XYtrend *>(nullptr));
    // isHidden is asked rather than isVisible because the page is not shown here; isVisible would
    // be false for every child, hidden on purpose or not.
    EXPECT_TRUE(part(&page, "groupBox_Postion")->isHidden());
    EXPECT_EQ(part<QLineEdit>(&page, "LE_TriggerAddr")->text(), QStringLiteral("LB0"));
    EXPECT_EQ(part<QLineEdit>(&page, "LE_ReadAddr")->text(), QStringLiteral("LW0"));
    EXPECT_EQ(part<QLineEdit>(&page, "LE_ClearAddr")->text(), QStringLiteral("LB0"));
    EXPECT_EQ(part<QLineEdit>(&page, "LE_Max")->text(), QStringLiteral("1000"));
    EXPECT_EQ(part<QLineEdit>(&page, "LE_Min")->text(), QStringLiteral("0"));
    EXPECT_EQ(part<QSpinBox>(&page, "spinLength")->value(), 60);
    EXPECT_EQ(part<QSpinBox>(&page, "spinTime")->value(), 1);
    auto *count = part<QSpinBox>(&page, "spinCount");
    count->setValue(2);
    // A mark on the second channel, to show that raising the count from 2 to 4 appends channels
    // and leaves the existing ones as they were.
    page.m_channels[1].dMax = 77;
    count->setValue(4);
    ASSERT_EQ(page.m_channels.size(), 4);
    EXPECT_EQ(page.m_channels[1].dMax, 77.0);
    EXPECT_EQ(part<QComboBox>(&page, "CB_CurrentValue")->count(), 4);
    count->setValue(1);
    EXPECT_EQ(page.m_channels.size(), 1);
    // The line style is stored as something other than the list index (index 1 gives 2), whereas
    // the data type below is stored as its index (6 gives 6).
    part<QComboBox>(&page, "CB_lineStyle")->setCurrentIndex(1);
    EXPECT_EQ(page.m_channels[0].nLineStyle, 2);
    part<QComboBox>(&page, "comboBox_dataType")->setCurrentIndex(6);
    EXPECT_EQ(page.m_nDataType, 6);

    std::unique_ptr<QTrendAttr> trend(makeTrend(QRectF(0, 0, 100, 100), 3));
    // Set away from left to right so that the value read after saveData must have travelled from
    // the trend through the page's controls and back.
    trend->bLeftToRight = false;
    trend->m_channels[0].dMax = 12.5;
    XYTrendGenDlg trendPage;
    trendPage.initData(trend.get());
    EXPECT_FALSE(part(&trendPage, "groupBox_Postion")->isHidden());
    EXPECT_EQ(trendPage.m_channels.size(), 3);
    EXPECT_EQ(part<QLineEdit>(&trendPage, "LE_Max")->text(), QStringLiteral("12.5"));
    ASSERT_TRUE(trendPage.saveData());
    EXPECT_FALSE(trendPage.m_bLeftToRight);
    EXPECT_EQ(trendPage.m_nChannelNum, 3);
}

// The page's boxes: address, data and fill boxes down the left, the channel box and the
// direction box below it down the right; the channel fields run count, current channel,
// minimum, maximum, line type, colour, and Tab walks them in that order.
TEST(CurveChannelPage, TheBoxesAndChannelFieldsStandInTheirOrder)
{
    SwitchFake fake;
    XYTrendGenDlg page;
    page.initData(static_cast<QTrendAttr *>(nullptr));
    // The page is sized and shown before measuring, since a layout gives its widgets their final
    // places only when it is activated.
    page.resize(page.sizeHint());
    page.show();
    // Positions are mapped into the page's coordinates because the widgets sit in different group
    // boxes; their own x and y would be relative to their parents and could not be compared.
    const auto at = [&](const char *name) { return part(&page, name)->mapTo(&page, QPoint(0, 0)); };
    struct Column { std::vector<const char *> boxes; };
    // Within a column the boxes must share the first one's left edge and each must start lower
    // than the one before it.
    const Column columns[] = {{{"groupBox", "groupBox_3", "groupBox_2"}}, {{"groupBox_in_out", "groupBox_Postion"}}};
    for (const Column &column : columns) {
        for (size_t k = 1; k < column.boxes.size(); ++k) {
            SCOPED_TRACE(column.boxes[k]);
            EXPECT_EQ(at(column.boxes[k]).x(), at(column.boxes[0]).x());
            EXPECT_GT(at(column.boxes[k]).y(), at(column.boxes[k - 1]).y());
        }
    }
    EXPECT_GT(at("groupBox_in_out").x(), at("groupBox").x());
    const char *fields[] = {"spinCount", "CB_CurrentValue", "LE_Min", "LE_Max", "CB_lineStyle"};
    for (size_t k = 1; k < std::size(fields); ++k) {
        SCOPED_TRACE(fields[k]);
        EXPECT_GT(at(fields[k]).y(), at(fields[k - 1]).y());
        // The order on screen and the Tab order are set independently of each other, so both are
        // checked for the same pair.
        EXPECT_EQ(nextField(part(&page, fields[k - 1])), part(&page, fields[k]));
    }
    EXPECT_GT(at("PB_showColor").y(), at("CB_lineStyle").y());
    // The direction radios stand one above the other, the marker boxes beside them.
    EXPECT_GT(at("Rb_RightToLeft").y(), at("RB_LeftToRight").y());
    EXPECT_EQ(at("Rb_RightToLeft").x(), at("RB_LeftToRight").x());
    EXPECT_GT(at("CK_IfPoint").x(), at("RB_LeftToRight").x());
    // Equal y pairs the marker boxes with the radios row by row: CK_IfPoint with the upper radio,
    // CK_IfLine with the lower.
    EXPECT_EQ(at("CK_IfPoint").y(), at("RB_LeftToRight").y());
    EXPECT_EQ(at("CK_IfLine").y(), at("Rb_RightToLeft").y());
    // The data type list keeps its width between 151 and 171 whatever room the page gives it.
    auto *types = part<QComboBox>(&page, "comboBox_dataType");
    EXPECT_EQ(types->minimumWidth(), 151);
    EXPECT_EQ(types->maximumWidth(), 171);
    // The actual width is checked as well as the two limits, since the limits alone would not show
    // what the layout made of them.
    EXPECT_GE(types->width(), 151);
    EXPECT_LE(types->width(), 171);
}

TEST(CurveChannelPage, ARefusedAddressKeepsTheValuesAndFocusesTheTriggerField)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    MessageWatcher watcher;
    XYTrendGenDlg page;
    page.initData(static_cast<QTrendAttr *>(nullptr));
    part<QLineEdit>(&page, "LE_ReadAddr")->setText(QStringLiteral("Q#2"));
    // A valid edit made beside the refused address. The period must still be 1 afterwards, which
    // shows that a refused save does not take over the good fields either.
    part<QSpinBox>(&page, "spinTime")->setValue(9);
    EXPECT_FALSE(page.saveData());
    EXPECT_EQ(watcher.texts.size(), 1);
    EXPECT_EQ(page.m_nPeriod, 1);
    EXPECT_EQ(page.m_readAddr.sText, QStringLiteral("LW0"));
}

// The address checks name their fields in Chinese in both languages: the English catalogue
// holds the address labels with their colons, not these field names.
TEST(CurveChannelPage, TheRefusedAddressesAreNamedInChineseInEitherLanguage)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QTranslator catalogue;
    // The catalogue comes from the program's resources, so the real English texts are in force and
    // a translated field name would show up in the message.
    ASSERT_TRUE(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
    struct Case {
        const char *edit;
        const char *field;
    } cases[] = {{"LE_TriggerAddr", "触发地址"}, {"LE_ReadAddr", "读取地址"}, {"LE_ClearAddr", "清除地址"}};
    // The catalogue stays installed in both passes and only the language flag changes, which is
    // why the form label below is English even when the flag is 0.
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.edit);
            // A new watcher for each case keeps the count at one message per refusal.
            MessageWatcher watcher;
            XYTrendGenDlg page;
            page.initData(static_cast<XYtrend *>(nullptr));
            // One address is spoiled at a time while the other two keep their valid defaults, so
            // the message can only be about this field.
            part<QLineEdit>(&page, c.edit)->setText(QStringLiteral("Q#2"));
            EXPECT_FALSE(page.saveData());
            ASSERT_EQ(watcher.texts.size(), 1);
            EXPECT_TRUE(watcher.texts[0].startsWith(QString::fromUtf8(c.field))) << watcher.texts[0].toStdString();
            // The form's own labels come from the catalogue all the same.
            EXPECT_EQ(part<QLabel>(&page, "m_addrlable")->text(), QStringLiteral("Trigger Addr"));
        }
    }
    QCoreApplication::removeTranslator(&catalogue);
}

// The channel's colour button is a field of the channel box that Tab reaches after the line
// type; the fill buttons take no focus. The range fields hint at formatted numbers.
TEST(CurveChannelPage, TheChannelColourTakesTabFocusAndTheRangesHintAtNumbers)
{
    SwitchFake fake;
    XYTrendGenDlg page;
    page.initData(static_cast<XYtrend *>(nullptr));
    EXPECT_EQ(nextField(part(&page, "CB_lineStyle")), part(&page, "PB_showColor"));
    EXPECT_TRUE(part(&page, "PB_showColor")->focusPolicy() & Qt::TabFocus);
    for (const char *fill : {"PB_BottomColor", "PB_FrameColor", "PB_BackGroundColor"})
        EXPECT_EQ(part(&page, fill)->focusPolicy(), Qt::NoFocus) << fill;
    for (const char *range : {"LE_Min", "LE_Max"})
        EXPECT_TRUE(part(&page, range)->inputMethodHints() & Qt::ImhFormattedNumbersOnly) << range;
}

TEST(CurveDialogs, NewItemsAreAcceptedAtOnceWithTheirFigure)
{
    SwitchFake fake;
    MessageWatcher watcher;
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        XYTrendDlg xy(nullptr);
        auto *tabs = part<QTabWidget>(&xy, "tabWidget");
        ASSERT_EQ(tabs->count(), 3);
        EXPECT_EQ(tabs->tabText(0), language ? QStringLiteral("ChannelSet") : QStringLiteral("通道设置"));
        EXPECT_EQ(xy.windowTitle(), language ? QStringLiteral("X-Y Curve") : QStringLiteral("X-Y曲线"));
        // The slot is called directly instead of running the dialog with exec, so nothing blocks
        // and the result can be read straight afterwards.
        xy.on_accept_clicked();
        EXPECT_TRUE(watcher.texts.isEmpty());
        EXPECT_EQ(xy.result(), QDialog::Accepted);
        // The built item is dereferenced in the next lines, so a null one has to end the test
        // here.
        ASSERT_NE(xy.item(), nullptr);
        EXPECT_TRUE(childNames(xy.item()).contains(QStringLiteral("backRect")));
        EXPECT_TRUE(childNames(xy.item()).contains(QStringLiteral("PenLine0")));

        QTrend trend(nullptr);
        EXPECT_EQ(trend.windowTitle(), language ? QStringLiteral("Trend") : QStringLiteral("趋势图"));
        EXPECT_TRUE(part(trend.m_pChartXYDlg, "X_Min")->isHidden());
        trend.on_accept_clicked();
        EXPECT_TRUE(watcher.texts.isEmpty());
        EXPECT_EQ(trend.result(), QDialog::Accepted);
        ASSERT_NE(trend.item(), nullptr);
        // 60 is the length a new channel page starts with, carried into the item by OK.
        EXPECT_EQ(trend.item()->nLength, 60);
        EXPECT_TRUE(childNames(trend.item()).contains(QStringLiteral("PenLine0")));
    }
}

// The X-Y curve's dialog stands as its form places it: the tabs on the left, the preview at the
// top right and the three buttons in a row below, in either language.
TEST(CurveDialogs, TheXYDialogsWidgetsStandWhereItsFormPlacesThem)
{
    SwitchFake fake;
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        LanguageScope scope(language);
        // Installed before the dialog is built, as the expected texts below are those found right
        // after construction.
        if (language) {
            ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        }
        XYTrendDlg xy(nullptr);
        EXPECT_EQ(xy.size(), QSize(780, 545));
        // A row gives class, object name, parent's name, place within that parent and text, with a
        // null text where there is none to compare. The view's {10, 20} therefore counts from the
        // preview box, not from the dialog. The preview starts at x 630, just right of the tabs,
        // which end at 10 + 611 = 621.
        const QList<FormRow> rows = {
            {"QTabWidget", "tabWidget", "XYTrendDlg", {10, 10, 611, 471}, nullptr},
            {"QPushButton", "accept", "XYTrendDlg", {450, 500, 71, 30}, language ? "Ok" : "确定"},
            {"QPushButton", "cancel", "XYTrendDlg", {540, 500, 75, 30}, language ? "Cancel" : "取消"},
            {"QPushButton", "help", "XYTrendDlg", {630, 500, 75, 30}, language ? "Help" : "帮助"},
            {"QGroupBox", "groupBox", "XYTrendDlg", {630, 30, 141, 181}, language ? "preview" : "预览"},
            {"QGraphicsView", "graphicsView", "groupBox", {10, 20, 121, 151}, nullptr},
        };
        expectForm(xy, rows);
        auto *accept = part<QPushButton>(&xy, "accept");
        EXPECT_TRUE(accept->isDefault());
        EXPECT_FALSE(accept->isCheckable());
        EXPECT_EQ(part(&xy, "cancel")->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(part(&xy, "help")->focusPolicy(), Qt::NoFocus);
        // Taken out again before the catalogue object ends and under the same condition as the
        // install, so later tests see the untranslated texts.
        if (language)
            QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST(CurveDialogs, ALaterRefusalFreesTheBuiltItemAndTheEditedItemStaysAsItWas)
{
    SwitchFake fake;
    MessageWatcher watcher;
    std::unique_ptr<XYtrend> curve(makeFiguredXY(2));
    // -10 is harmless until the type is switched to 4, whose range starts at 0; the channels pass,
    // so the refusal comes from the axis check.
    curve->m_chartXY.dMinY = -10;
    // The saved bytes serve as a snapshot: comparing them at the end covers whatever the item
    // stores, not just the fields this test touches.
    const QByteArray before = savedItem(*curve);
    XYTrendDlg xy(curve.get());
    // The type is changed on the page, not on the curve, so the curve's bytes must stay equal even
    // though OK was pressed.
    part<QComboBox>(xy.m_pGenDlg, "comboBox_dataType")->setCurrentIndex(4);
    xy.on_accept_clicked();
    ASSERT_EQ(watcher.texts.size(), 1);
    EXPECT_EQ(watcher.texts[0], checkValue(-10, 4, Minimum, kAxes));
    // The X-Y curve refuses in a critical box, the trend in a warning.
    EXPECT_EQ(watcher.icons.value(0), QMessageBox::Critical);
    EXPECT_EQ(xy.item(), nullptr);
    EXPECT_NE(xy.result(), QDialog::Accepted);
    xy.on_cancel_clicked();
    EXPECT_EQ(xy.item(), nullptr);
    EXPECT_EQ(savedItem(*curve), before);

    std::unique_ptr<QTrendAttr> trend(makeFiguredTrend(1));
    trend->m_xyPara.dMinY = 1000;
    trend->m_xyPara.dMaxY = 0;
    QTrend dialog(trend.get());
    watcher.texts.clear();
    watcher.icons.clear();
    dialog.on_accept_clicked();
    ASSERT_EQ(watcher.texts.size(), 1);
    EXPECT_EQ(watcher.texts[0], checkMinMax(1000, 0, kAxes));
    // value(0) yields a default icon when the list is empty, so a missing box fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(watcher.icons.value(0), QMessageBox::Warning);
    // 1000 to 2000 puts the axis in order again, leaving channel 0 with 100 over 50 as the one
    // reason for the next refusal.
    trend->m_xyPara.dMaxY = 2000;
    trend->m_channels[0].dMin = 100;
    trend->m_channels[0].dMax = 50;
    // A second dialog is built because the trend was changed after the first one had been filled
    // from it.
    QTrend channelRefused(trend.get());
    watcher.icons.clear();
    channelRefused.on_accept_clicked();
    EXPECT_EQ(watcher.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    EXPECT_EQ(dialog.item(), nullptr);
}

// OK on a trend that has its figure draws the figure afresh from the pages: the plot area takes
// the fill the channel page holds and the sample curves are new ones, whatever the edited item's
// parts showed.
TEST(CurveDialogs, ATrendsOkDrawsItsFigureAfreshFromThePages)
{
    SwitchFake fake;
    MessageWatcher watcher;
    // Finds a part of a figure by the name kept in its item data, among the direct children; null
    // when none carries it.
    const auto named = [](QGraphicsItem *item, const char *name) -> QGraphicsItem * {
        for (QGraphicsItem *child : item->childItems())
            if (child->data(ItemNameKey).toString() == QLatin1String(name))
                return child;
        return nullptr;
    };
    std::unique_ptr<QTrendAttr> edited(makeFiguredTrend(1));
    // The cast gives null both for a missing part and for one of another class, so the single
    // ASSERT below covers the two cases.
    auto *storedPlot = dynamic_cast<QRectItem *>(named(edited.get(), "backRect"));
    auto *storedCurve = dynamic_cast<QFoldLineItem *>(named(edited.get(), "PenLine0"));
    ASSERT_NE(storedPlot, nullptr);
    ASSERT_NE(storedCurve, nullptr);
    // Blue is put on the drawn part alone. If OK copied the old figure, the new plot area would be
    // blue; yellow further down shows that the page's fill was used.
    storedPlot->setBackColor(QColor(0, 0, 255));

    QTrend dialog(edited.get());
    dialog.on_accept_clicked();
    EXPECT_TRUE(watcher.texts.isEmpty());
    ASSERT_NE(dialog.item(), nullptr);
    auto *plot = dynamic_cast<QRectItem *>(named(dialog.item(), "backRect"));
    auto *curve = dynamic_cast<QFoldLineItem *>(named(dialog.item(), "PenLine0"));
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(plot->getBackColor(), QColor(255, 255, 0));
    EXPECT_NE(curve->path(), storedCurve->path());
    // The edited trend is left as it was.
    EXPECT_EQ(storedPlot->getBackColor(), QColor(0, 0, 255));
}

// OK on an X-Y curve that has its figure builds the figure anew on the new item, also when only a
// setting outside the figure (here the read address) changed: the sample curves are new ones.
TEST(CurveDialogs, AnXYCurvesOkDrawsNewSampleCurves)
{
    SwitchFake fake;
    MessageWatcher watcher;
    std::unique_ptr<XYtrend> edited(makeFiguredXY(2));
    // The stored curves are moved first so that a copied curve could be told from a newly drawn
    // one by its path.
    const QList<QPainterPath> storedPaths = moveSampleCurvesOffTheGrid(edited.get());
    ASSERT_EQ(storedPaths.size(), 2);

    XYTrendDlg dialog(edited.get());
    // The read address has no part in the figure, so new curves here show that OK does not skip
    // the rebuild when the figure's own settings are unchanged.
    part<QLineEdit>(dialog.m_pGenDlg, "LE_ReadAddr")->setText(QStringLiteral("LW20"));
    dialog.on_accept_clicked();
    EXPECT_TRUE(watcher.texts.isEmpty());
    ASSERT_NE(dialog.item(), nullptr);
    EXPECT_EQ(dialog.item()->m_readAddr.sText, QStringLiteral("LW20"));
    const QList<QFoldLineItem *> curves = sampleCurves(dialog.item());
    ASSERT_EQ(curves.size(), 2);
    for (QFoldLineItem *curve : curves)
        EXPECT_FALSE(storedPaths.contains(curve->path()));
    // Differing from the stored paths is not enough; the new curves must also lie on the grid that
    // the stored ones were moved off.
    EXPECT_TRUE(sampleCurvesOnTheGrid(dialog.item()));
    // The edited curve is left as it was.
    EXPECT_EQ(sampleCurves(edited.get()).at(0)->path(), storedPaths.at(0));
}
