// The chart dialog and its pages on new and existing charts, driven through their widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "../../../support/disabledlook.h"
#include "chartfixture.h"
#include "movetrack/dialogharness.h"
#include "donutdlg.h"
#include "itemkind.h"
#include "itemreread.h"
#include "language.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "qchartcmcolor.h"
#include "qchartcommon.h"
#include "qchartdlg.h"
#include "qchartmecolor.h"
#include "qchartmeter.h"
#include "qrectitem.h"
#include "sysparameter.h"
#include "ui_qchartdlg.h"

namespace {

// Finds a widget below the parent by its object name, at any depth, shown or not. A missing name
// records a non-fatal failure with the name in it and returns null. Callers use the pointer at
// once, so for a misspelled name that message is the clue to the crash that follows.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Reads the labels of the tabs now in the dialog's tab widget, left to right. A page the dialog
// holds but has not inserted does not appear, so the size of the list also tells how many pages
// the current chart kind shows.
QStringList tabTexts(const QChartDlg &dialog)
{
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QStringList list;
    for (int i = 0; i < tabs->count(); ++i)
        list << tabs->tabText(i);
    return list;
}

// QTabWidget::widget gives null for an index out of range, so a comparison with an expected page
// then fails instead of crashing.
QWidget *tab(const QChartDlg &dialog, int i)
{
    return dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->widget(i);
}

// Closes the next message box once it is shown and keeps its text.
struct BoxCloser {
    QString text;
    QString title;
    QStringList buttons;
    // Call this before the step that opens the box. A modal box blocks its caller in an event loop
    // of its own, and the zero timer fires inside that loop. One call serves one firing: if no
    // message box is active then, nothing is kept and the texts stay empty. The lambda holds this
    // object's address, so the object has to live until the timer has fired.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                title = box->windowTitle();
                // Captions are appended while text and title are overwritten, so a closer armed
                // twice would hold the captions of both boxes.
                for (QAbstractButton *button : box->buttons())
                    buttons << button->text();
                // Ends the box's event loop, which lets the blocked call return to the test.
                box->accept();
            }
        });
    }
};

// Sets the text as a program does: QLineEdit::setText emits textChanged when the text differs but
// does not hold the text to the validator. Tests about what a user may type send key clicks
// instead.
void setText(QWidget *page, const char *name, const QString &text)
{
    auto *edit = child<QLineEdit>(page, name);
    edit->setText(text);
}

} // namespace

// Built without an item, the dialog has to start as a bar graph: data page first, shape page
// second, permissions last, with the shape page's scene in the preview. Both languages are run, as
// the tab labels differ.
TEST(ChartDialog, ANewChartOpensOnTheBarGraphPages)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    for (int english : {0, 1}) {
        // The language is set before the dialog is built, and each round builds its own dialog, so
        // the labels are those chosen during construction.
        g_bEnglish = english;
        QChartDlg dialog(nullptr, window.get());
        EXPECT_EQ(tabTexts(dialog), english ? QStringList({"BasicSet", "Shape", "permissionSet"})
                                            : QStringList({"基本", "外形", "权限设置"}));
        EXPECT_EQ(tab(dialog, 0), dialog.m_pCommonPage);
        EXPECT_EQ(tab(dialog, 1), dialog.m_pBarPage);
        EXPECT_EQ(dialog.ui->MainView->scene(), dialog.m_pBarPage->m_pScene);
        auto *bar = child<QRadioButton>(dialog.m_pCommonPage, "m_CommonButton_2");
        EXPECT_TRUE(bar->isChecked());
        // The button of the kind being shown is checked and disabled, so it cannot be clicked
        // again; the other kinds are reached through the enabled buttons beside it.
        EXPECT_FALSE(bar->isEnabled());
        // Fixed at the form's size; the preview beside the tabs is narrow enough that the
        // English meter and ring pages get the room they need (DialogTexts measures them).
        EXPECT_EQ(dialog.size(), QSize(809, 578));
        EXPECT_EQ(dialog.minimumSize(), QSize(809, 578));
        EXPECT_EQ(dialog.maximumSize(), QSize(809, 578));
    }
    // The language flag is global and outlives the test. Left at 1 it would break later tests that
    // expect Chinese labels.
    g_bEnglish = 0;
}

// Walks from bar graph to meter, back, on to the ring and to the meter again. Each of the three
// first pages has its own set of kind buttons, so each step clicks the button on the page then in
// front. Kind 0 is the bar graph and kind 2 the meter.
TEST(ChartDialog, KindButtonsSwitchThePages)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartDlg dialog(nullptr, window.get());
    child<QRadioButton>(dialog.m_pCommonPage, "m_MeterButton_2")->click();
    EXPECT_EQ(dialog.m_nCurKind, 2);
    EXPECT_EQ(tab(dialog, 0), dialog.m_pMeterPage);
    EXPECT_EQ(tab(dialog, 1), dialog.m_pMeterColorPage);
    EXPECT_EQ(dialog.ui->MainView->scene(), dialog.m_pMeterPage->m_pScene);
    // The way back goes through the meter page's own bar graph button, not the one on the page
    // that was left.
    child<QRadioButton>(dialog.m_pMeterPage, "m_CommonButton_2")->click();
    EXPECT_EQ(dialog.m_nCurKind, 0);
    EXPECT_EQ(tab(dialog, 0), dialog.m_pCommonPage);
    auto *bar = child<QRadioButton>(dialog.m_pCommonPage, "m_CommonButton_2");
    EXPECT_TRUE(bar->isChecked());
    EXPECT_FALSE(bar->isEnabled());
    // The earlier click checked this button on the bar graph page. Coming back must reset that
    // page's buttons, or it would show the meter as its kind.
    EXPECT_FALSE(child<QRadioButton>(dialog.m_pCommonPage, "m_MeterButton_2")->isChecked());
    child<QRadioButton>(dialog.m_pCommonPage, "m_DonutBtn")->click();
    // A ring has no separate shape page, so only its own page and the permissions remain.
    EXPECT_EQ(tabTexts(dialog).size(), 2);
    EXPECT_EQ(tab(dialog, 0), dialog.m_pDonutPage);
    child<QRadioButton>(dialog.m_pDonutPage, "m_MeterButton_2")->click();
    EXPECT_EQ(dialog.m_nCurKind, 2);
}

// An existing ring opens straight on the ring page, with its stored address shown and its kind
// button checked, and without the shape tab that the bar graph and meter have.
TEST(ChartDialog, EditingARingShowsTwoTabs)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    std::unique_ptr<ChartItem> ring(makeRing(true));
    // The address goes into the item before the dialog is built, because the constructor fills the
    // pages from the item.
    ring->m_donutPara.addrMonitor = internalAddr("LW", 7);
    QChartDlg dialog(ring.get(), window.get());
    EXPECT_EQ(tabTexts(dialog), QStringList({"基本", "权限设置"}));
    EXPECT_EQ(child<QLineEdit>(dialog.m_pDonutPage, "Monitor_Address")->text(), QStringLiteral("LW7"));
    EXPECT_TRUE(child<QRadioButton>(dialog.m_pDonutPage, "m_DonutBtn")->isChecked());
}

// A ring read back from its stored form and confirmed unchanged keeps every field of its
// record that the page shows.
TEST(ChartDialog, OkOnAReopenedRingKeepsItsRecord)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartDlg fresh(nullptr, window.get());
    // A new dialog starts as a bar graph, so the ring kind has to be chosen before its page is
    // filled and confirmed.
    child<QRadioButton>(fresh.m_pCommonPage, "m_DonutBtn")->click();
    setText(fresh.m_pDonutPage, "Monitor_Address", QStringLiteral("LW5"));
    setText(fresh.m_pDonutPage, "radiusAngle", QStringLiteral("90"));
    setText(fresh.m_pDonutPage, "radiusStarAngle", QStringLiteral("45"));
    // Runs the dialog's confirmation directly. On success item() holds the resulting chart; after
    // a refused field it stays null, which the next assertion would catch.
    fresh.confyButton();
    ASSERT_TRUE(fresh.item());
    ASSERT_EQ(fresh.item()->m_nChartType, ChartItem::Ring);

    // The ring goes through its saved form and back, so the second dialog sees only what was
    // stored and shares no object with the first.
    std::unique_ptr<ChartItem> reopened = rereadItem<ChartItem>(KIND_CHART, savedItem(*fresh.item()));
    ASSERT_TRUE(reopened);
    QChartDlg edit(reopened.get(), window.get());
    edit.confyButton();
    ASSERT_TRUE(edit.item());
    const ChartDonutPara &a = fresh.item()->m_donutPara;
    const ChartDonutPara &b = edit.item()->m_donutPara;
    EXPECT_EQ(b.nLineType, a.nLineType);
    EXPECT_EQ(b.nLineWidth, a.nLineWidth);
    EXPECT_EQ(b.nRingWidth, a.nRingWidth);
    EXPECT_EQ(b.nRadius, a.nRadius);
    // The angles are checked against the typed numbers, not against the first record: if both
    // dialogs lost them in the same way, comparing the two records would still pass.
    EXPECT_EQ(b.nSpanAngle, 90);
    EXPECT_EQ(b.nStartAngle, 45);
    EXPECT_EQ(b.nAlpha, a.nAlpha);
    EXPECT_EQ(b.bFullRing, a.bFullRing);
    EXPECT_EQ(b.lineColor, a.lineColor);
    EXPECT_EQ(b.dMin, a.dMin);
    EXPECT_EQ(b.dMax, a.dMax);
    EXPECT_EQ(b.sMonitorAddr, a.sMonitorAddr);
    EXPECT_EQ(b.nDataType, a.nDataType);
    EXPECT_EQ(b.addrMonitor.sText, a.addrMonitor.sText);
}

// The page writes the line colour into the record; the back colour it only reads, and the
// front colour is none of its fields.
TEST(ChartDonutPage, SavingLeavesTheRecordsPatternColours)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened);
        std::unique_ptr<ChartItem> ring(makeRing(true));
        ring->m_donutPara.backColor = QColor(10, 20, 30);
        ring->m_donutPara.frontColor = QColor(40, 50, 60);
        DonutDlg page;
        // Null opens the page as for a new ring; otherwise it is filled from the item, whose
        // pattern colours 10, 20, 30 and 40, 50, 60 must not turn up in the saved record.
        page.initData(reopened ? ring.get() : nullptr);
        setText(&page, "Monitor_Address", QStringLiteral("LW4"));
        ChartDonutPara r;
        // The record starts with colours found neither in the ring nor among the page's defaults,
        // so a write to either field by saveData would show.
        r.frontColor = QColor(1, 2, 3);
        r.backColor = QColor(4, 5, 6);
        ASSERT_TRUE(page.saveData(r));
        EXPECT_EQ(r.frontColor, QColor(1, 2, 3));
        EXPECT_EQ(r.backColor, QColor(4, 5, 6));
        // The line colour does come from the page: blue from the reopened ring, red as the default
        // of a new one.
        EXPECT_EQ(r.lineColor, reopened ? QColor(0, 0, 255) : QColor(255, 0, 0));
    }
}

// A new ring's limits take any run of digits; opened again, the ring shows the limits it
// stored and OK keeps them.
TEST(ChartDialog, AReopenedRingShowsTheLimitsItStored)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartDlg fresh(nullptr, window.get());
    child<QRadioButton>(fresh.m_pCommonPage, "m_DonutBtn")->click();
    setText(fresh.m_pDonutPage, "Monitor_Address", QStringLiteral("LW5"));
    auto *typed = child<QLineEdit>(fresh.m_pDonutPage, "max_spinBox");
    // Selecting first makes the typed digits replace the old text. Key clicks pass through the
    // edit's validator, so this also shows that 80000 can be typed at all.
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("80000"));
    fresh.confyButton();
    ASSERT_TRUE(fresh.item());
    // The data type is still 0 because none was chosen; the limit 80000 is stored all the same.
    ASSERT_EQ(fresh.item()->m_donutPara.nDataType, 0);
    ASSERT_EQ(fresh.item()->m_donutPara.dMax, 80000.0);

    std::unique_ptr<ChartItem> reopened = rereadItem<ChartItem>(KIND_CHART, savedItem(*fresh.item()));
    ASSERT_TRUE(reopened);
    QChartDlg edit(reopened.get(), window.get());
    // Opening must not clamp the limit to a range of data type 0. If it did, the next confirmation
    // would quietly store the smaller number.
    EXPECT_EQ(child<QLineEdit>(edit.m_pDonutPage, "max_spinBox")->text(), QStringLiteral("80000"));
    EXPECT_EQ(child<QLineEdit>(edit.m_pDonutPage, "min_spinBox")->text(), QStringLiteral("0"));
    edit.confyButton();
    ASSERT_TRUE(edit.item());
    EXPECT_EQ(edit.item()->m_donutPara.dMax, 80000.0);
}

// Only the monitor address is typed here, yet the record's source and alarm addresses have to
// follow the data type too. Type 1 needs a length of 2, type 2 a length of 1.
TEST(ChartDialog, OkOnAThirtyTwoBitMeterLengthensItsFiveAddresses)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    for (int type : {1, 2}) {
        QChartDlg dialog(nullptr, window.get());
        // Brings up the meter pages without a click on a kind button, so the confirmation below
        // yields a meter.
        dialog.reload_tabwidget();
        child<QComboBox>(dialog.m_pMeterPage, "datatype_comboBox")->setCurrentIndex(type);
        setText(dialog.m_pMeterPage, "Monitor_Address", QStringLiteral("LW20"));
        dialog.confyButton();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << type;
        ChartItem *meter = dialog.item();
        ASSERT_TRUE(meter);
        EXPECT_EQ(meter->m_nChartType, 2);
        const ChartMeterPara &m = meter->m_meterPara;
        const int expected = type == 1 ? 2 : 1;
        // All five are checked by one rule: for type 1 each must have length 2, including the four
        // the test never fills in.
        for (const PlcAddr *a : {&m.addrMonitor, &m.addrSourceMax, &m.addrSourceMin, &m.addrAlarmMin, &m.addrAlarmMax})
            EXPECT_EQ(a->nLength, expected) << type;
        EXPECT_EQ(m.addrMonitor.sText, QStringLiteral("LW20"));
        EXPECT_EQ(m.nFontSize, 12);
        EXPECT_EQ(m.nDirection, 8);
        // The returned meter is still the preview item in the page's scene. A QGraphicsScene
        // deletes the items it holds, so this pointer is used only while the dialog lives.
        EXPECT_EQ(meter->scene(), dialog.m_pMeterPage->m_pScene);
    }
}

// The warning names the field by its Chinese caption in both languages (the caption has no
// English entry) and follows it with the check's own text in the language shown: the address
// check takes an empty text for one of no accepted form.
TEST(ChartDialog, AnInvalidMonitorAddressKeepsTheDialogOpen)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    const struct {
        int english;
        const char *text;
        const char *button;
    } cases[] = {{0, "监控字地址输入格式错误！", "确定"}, {1, "监控字地址Input format error!", "OK"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        g_bEnglish = c.english;
        QChartDlg dialog(nullptr, window.get());
        // The dialog has to be shown for the later checks that it is still visible and that the
        // focus is back in the faulty edit.
        dialog.show();
        auto *edit = child<QLineEdit>(dialog.m_pCommonPage, "Monitor_Address");
        edit->setText(QString());
        BoxCloser closer;
        // Armed before the confirmation, which does not return until the warning is closed.
        closer.arm();
        dialog.confyButton();
        EXPECT_EQ(closer.text, QString::fromUtf8(c.text));
        EXPECT_EQ(closer.title, QStringLiteral("Pelrin HMI"));
        EXPECT_EQ(closer.buttons, QStringList{QString::fromUtf8(c.button)});
        // A result of 0 is also what a dialog has before it is ever closed, so the visibility
        // check below is what proves it was kept open.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(dialog.item(), nullptr);
        EXPECT_TRUE(dialog.isVisible());
        // After the warning the focus is in the edit that was refused, ready for a correction.
        EXPECT_EQ(dialog.focusWidget(), edit);
    }
    g_bEnglish = 0;
}

// Changing the kind of an existing chart makes a new item of the other kind instead of converting
// the old one. The caller still owns the bar graph and finds it as it was.
TEST(ChartDialog, AnExistingBarSwitchedToTheMeterPagesGivesAMeter)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    std::unique_ptr<ChartItem> bar(makeBar());
    bar->m_commonPara.addrMonitor = internalAddr("LW", 3);
    QChartDlg dialog(bar.get(), window.get());
    child<QRadioButton>(dialog.m_pCommonPage, "m_MeterButton_2")->click();
    dialog.confyButton();
    ASSERT_TRUE(dialog.item());
    EXPECT_EQ(dialog.item()->m_nChartType, 2);
    // The result is the meter page's own preview item, not a copy.
    EXPECT_EQ(dialog.item(), dialog.m_pMeterPage->m_pMeterItem);
    // The edited bar is not touched.
    EXPECT_EQ(bar->m_nChartType, 0);
}

// Puts distinctive values into the record of a bar graph and confirms without touching a widget.
// The result must carry them over from the opened chart; a record built afresh from the widgets
// alone would lose those that no page shows.
TEST(ChartDialog, OkWithoutChangesKeepsTheStoredOnlyFields)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    std::unique_ptr<ChartItem> bar(makeBar());
    // The record is copied, changed and handed back through setCommonPara as a whole, so the
    // fixture's other values stay in place.
    ChartCommonPara c = bar->m_commonPara;
    c.addrMonitor = internalAddr("LW", 3);
    c.bAlarm = true;
    c.sAlarmText1 = QStringLiteral("high");
    c.nShapeKind = 3;
    c.nBarStyle = 4;
    c.nSpare7 = 9;
    c.sSourceMin = QStringLiteral("0");
    c.sSourceMax = QStringLiteral("100");
    c.ring.nRingMainScale = 6;
    bar->setCommonPara(c);
    // The permissions are kept apart from the chart's record, so they are set on the item itself
    // and checked separately at the end.
    bar->m_security.showEnabled = true;
    bar->m_security.showMode = ByBit;
    bar->m_security.showAddr = internalAddr("LB", 4);
    QChartDlg dialog(bar.get(), window.get());
    dialog.confyButton();
    ASSERT_TRUE(dialog.item());
    const ChartCommonPara &r = dialog.item()->m_commonPara;
    EXPECT_TRUE(r.bAlarm);
    EXPECT_EQ(r.sAlarmText1, QStringLiteral("high"));
    EXPECT_EQ(r.nShapeKind, 3);
    EXPECT_EQ(r.nBarStyle, 4);
    EXPECT_EQ(r.nSpare7, 9);
    EXPECT_EQ(r.ring.nRingMainScale, 6);
    // From here on come values the shape page edits. Colours are stored as text, red+green+blue,
    // so this is pure red; direction 5 is the first entry of the direction list.
    EXPECT_EQ(r.sShowColor, QStringLiteral("255+0+0"));
    EXPECT_EQ(r.nPattern, 1);
    EXPECT_EQ(r.nDirection, 5);
    EXPECT_EQ(r.dShowMax, 100.0);
    EXPECT_TRUE(dialog.item()->m_security.showEnabled);
    EXPECT_EQ(dialog.item()->m_security.showAddr.sText, QStringLiteral("LB4"));
}

// Covers three rules of the page: a data type brings its limits to the range edits, the preview is
// redrawn only for a range whose minimum does not exceed its maximum, and the two-part option
// proposes the middle of the range.
TEST(ChartCommonPage, DataTypesClampTheRangesAndTheShownRangeRedraws)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartCommon page;
    // The spy must exist before init, which announces the range once while it fills the page.
    QSignalSpy range(&page, &QChartCommon::setRange);
    page.init(nullptr);
    ASSERT_EQ(range.size(), 1);
    // The signal carries the maximum first and the minimum second. A new bar graph starts with
    // list entry 2, the signed 16-bit range.
    EXPECT_EQ(range.at(0).at(0).toDouble(), 32767.0);
    EXPECT_EQ(range.at(0).at(1).toDouble(), -32768.0);
    EXPECT_EQ(child<QComboBox>(&page, "Date_type")->currentIndex(), 2);
    // Both edits belong to options that are off at the start: a source range given by addresses
    // and the division into two parts.
    EXPECT_FALSE(child<QLineEdit>(&page, "m_sMinlineEdit")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(&page, "twopoles_numEdit")->isEnabled());

    auto *min = child<QLineEdit>(&page, "min_numEdit");
    auto *max = child<QLineEdit>(&page, "max_numEdit");
    min->setText(QStringLiteral("-5"));
    // The minimum -5 lies below what entry 0 allows and is replaced by 0; the maximum 100 fits.
    child<QComboBox>(&page, "Date_type")->setCurrentIndex(0);
    EXPECT_EQ(min->text(), QStringLiteral("0"));
    EXPECT_EQ(max->text(), QStringLiteral("100"));

    // Created only now, so the redraws caused by the steps above are not counted.
    QSignalSpy redraw(&page, &QChartCommon::reDrawBar);
    // With the maximum at 100, a minimum of 101 turns the range round and must not redraw. A
    // minimum of 100 equals the maximum, which is enough for one redraw.
    min->setText(QStringLiteral("101"));
    EXPECT_EQ(redraw.size(), 0);
    min->setText(QStringLiteral("100"));
    EXPECT_EQ(redraw.size(), 1);

    // The middle is half the sum of the limits with the fraction dropped towards zero: 0 and 100
    // give 50, -32768 and 32767 give -1/2 and so 0, 1 and 2 give 1.5 and so 1.
    const struct {
        const char *lo, *hi, *middle;
        int type;
    } cases[] = {{"0", "100", "50", 0}, {"-32768", "32767", "0", 2}, {"1", "2", "1", 0}};
    for (const auto &c : cases) {
        // The type is chosen before the limits, since a change of type may replace limits that do
        // not fit it.
        child<QComboBox>(&page, "Date_type")->setCurrentIndex(c.type);
        min->setText(QString::fromLatin1(c.lo));
        max->setText(QString::fromLatin1(c.hi));
        auto *middle = child<QLineEdit>(&page, "twopoles_numEdit");
        // Emptied so that the value checked below is the one this round's click fills in, not a
        // leftover of the round before.
        middle->clear();
        auto *box = child<QCheckBox>(&page, "twopoles_checkBox");
        // setChecked emits no clicked signal, so this only fixes the starting state. The click
        // that follows then surely switches the option on.
        box->setChecked(false);
        box->click();
        EXPECT_EQ(middle->text(), QString::fromLatin1(c.middle)) << c.lo;
        EXPECT_TRUE(middle->isEnabled());
        // Switching the option off locks the edit but leaves its number in place.
        box->click();
        EXPECT_FALSE(middle->isEnabled());
        EXPECT_EQ(middle->text(), QString::fromLatin1(c.middle));
    }
}

TEST(ChartCommonPage, AddressRangesAreCheckedInOrderWithTheirCaptions)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartCommon page;
    page.init(nullptr);
    page.show();
    // Entry 1 takes the source range from two addresses instead of fixed numbers, so both address
    // edits are checked on saving.
    child<QComboBox>(&page, "range_Combox")->setCurrentIndex(1);
    setText(&page, "Monitor_Address", QStringLiteral("LW1"));
    setText(&page, "m_sMinlineEdit", QStringLiteral("LW2"));
    setText(&page, "m_sMaxlineEdit", QString());
    ChartCommonPara r;
    BoxCloser closer;
    closer.arm();
    // The addresses are checked one after the other: monitor, source minimum, source maximum. Only
    // the last is empty, so the warning must name that one.
    EXPECT_FALSE(page.save(r));
    EXPECT_TRUE(closer.text.startsWith(QStringLiteral("最大值地址")));
    // The record is filled while the checks run and is not rolled back. After a false return it
    // holds the fields that came before the refused one, so a caller must not take it for a
    // complete record.
    EXPECT_EQ(r.addrMonitor.sText, QStringLiteral("LW1"));
    EXPECT_EQ(r.addrSourceMin.sText, QStringLiteral("LW2"));
    setText(&page, "m_sMaxlineEdit", QStringLiteral("LW3"));
    ASSERT_TRUE(page.save(r));
    // With a range by address, the text fields of the source range hold the address texts as well.
    EXPECT_EQ(r.sSourceMin, QStringLiteral("LW2"));
    EXPECT_EQ(r.sSourceMax, QStringLiteral("LW3"));
    EXPECT_EQ(r.nRangeType, 1);
}

// The address dialog gives an internal address station 100, which the compile writes into the
// compiled address. Reopened and confirmed unchanged, a bar graph keeps its stored addresses.
TEST(ChartCommonPage, AnUnchangedSaveKeepsTheStoredAddresses)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    // Builds an address whose station is not part of its text: number 5 gives the text LW5 with
    // station 100 beside it. A page that rebuilt the address from the shown text alone could not
    // know the station and would lose it.
    auto stationed = [](int number) {
        PlcAddr a;
        a.setDefault(true);
        a.nStation = 100;
        a.nRegIndex = 1;
        a.sNumber = QString::number(number);
        a.sText = QStringLiteral("LW") + a.sNumber;
        return a;
    };
    std::unique_ptr<ChartItem> bar(makeBar());
    ChartCommonPara c = bar->m_commonPara;
    c.addrMonitor = stationed(5);
    c.sMonitorAddr = c.addrMonitor.sText;
    // Range type 1 makes the two source addresses count, so they pass through the save just as the
    // monitor address does.
    c.nRangeType = 1;
    c.addrSourceMin = stationed(6);
    c.addrSourceMax = stationed(7);
    c.sSourceMin = c.addrSourceMin.sText;
    c.sSourceMax = c.addrSourceMax.sText;
    bar->setCommonPara(c);
    QChartCommon page;
    page.init(bar.get());
    ChartCommonPara r;
    ASSERT_TRUE(page.save(r));
    EXPECT_EQ(int(r.addrMonitor.nStation), 100);
    // Compares the whole address, not just text and station; the text is printed on failure.
    EXPECT_TRUE(r.addrMonitor == c.addrMonitor) << r.addrMonitor.sText.toStdString();
    EXPECT_EQ(r.addrSourceMin.sText, QStringLiteral("LW6"));
    EXPECT_EQ(int(r.addrSourceMin.nStation), 100);
    EXPECT_EQ(r.addrSourceMax.sText, QStringLiteral("LW7"));
    EXPECT_EQ(int(r.addrSourceMax.nStation), 100);
}

// Opens the page on the chart and expects the range edits and the announced range of a data
// type the list does not hold: 0 to 100.
template <typename Page>
void expectRangeOfAnUnlistedType(const char *label, ChartItem *item, const char *min, const char *max)
{
    SCOPED_TRACE(label);
    Page page;
    // Works for any page class with a setRange signal and an init taking the item. The spy is
    // connected before init so that the announcement made while filling is caught.
    QSignalSpy range(&page, &Page::setRange);
    page.init(item);
    EXPECT_EQ(child<QLineEdit>(&page, min)->text(), QStringLiteral("0"));
    EXPECT_EQ(child<QLineEdit>(&page, max)->text(), QStringLiteral("100"));
    // An assertion in a helper leaves only the helper; the calling test goes on with its next
    // page.
    ASSERT_FALSE(range.isEmpty());
    // The last announcement counts, as filling the page may send more than one. Maximum comes
    // first, then minimum, then a third value that is 1 here.
    EXPECT_EQ(range.last().at(0).toDouble(), 100.0);
    EXPECT_EQ(range.last().at(1).toDouble(), 0.0);
    EXPECT_EQ(range.last().at(2).toInt(), 1);
}

// The stored limits -5 and 70000 miss the range 0 to 100 on both sides, so each edit shows that
// its own limit was replaced. The ring page differs: it shows the stored limits as they are.
TEST(ChartRangePages, AStoredDataTypeOutsideTheListGivesTheRangeZeroToHundred)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    std::unique_ptr<ChartItem> bar(makeBar());
    bar->m_commonPara.nDataType = 9;
    bar->m_commonPara.dShowMin = -5;
    bar->m_commonPara.dShowMax = 70000;
    expectRangeOfAnUnlistedType<QChartCommon>("bar graph", bar.get(), "min_numEdit", "max_numEdit");
    std::unique_ptr<ChartItem> meter(makeMeter());
    meter->m_meterPara.nDataType = 9;
    meter->m_meterPara.dMin = -5;
    meter->m_meterPara.dMax = 70000;
    expectRangeOfAnUnlistedType<QChartMeter>("meter", meter.get(), "min_spinBox", "max_spinBox");
}

// The page's arrangement: the kind buttons, the line under them, the data and shown range
// groups side by side, and the source range group across the width below them.
TEST(ChartCommonPage, TheSourceRangeGroupSpansThePage)
{
    QChartCommon page;
    // Activating the layout computes the geometry without showing the page.
    page.layout()->activate();
    const QRect data = child<QGroupBox>(&page, "groupBox_4")->geometry();
    const QRect shown = child<QGroupBox>(&page, "groupBox_2")->geometry();
    const QRect source = child<QGroupBox>(&page, "groupBox")->geometry();
    const QRect line = child<QFrame>(&page, "line_2")->geometry();
    // QRect::right is the last column inside the rectangle, so a strict comparison means the two
    // groups share none.
    EXPECT_LT(data.right(), shown.left());
    EXPECT_GT(source.top(), data.bottom());
    EXPECT_LE(source.left(), data.left());
    EXPECT_GE(source.right(), shown.right());
    EXPECT_LE(line.left(), data.left());
    EXPECT_GE(line.right(), shown.right());
}

TEST(ChartMeterPages, RangesShapesAndSubScale)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartDlg dialog(nullptr, window.get());
    dialog.reload_tabwidget();
    QChartMeter *meter = dialog.m_pMeterPage;
    auto *type = child<QComboBox>(meter, "datatype_comboBox");
    auto *min = child<QLineEdit>(meter, "min_spinBox");
    auto *max = child<QLineEdit>(meter, "max_spinBox");
    // Entry 3 is chosen first because it admits both -5 and 70000; the change to entry 0 then has
    // two limits that do not fit.
    type->setCurrentIndex(3);
    min->setText(QStringLiteral("-5"));
    max->setText(QStringLiteral("70000"));
    type->setCurrentIndex(0);
    EXPECT_EQ(min->text(), QStringLiteral("0"));
    EXPECT_EQ(max->text(), QStringLiteral("100")); // the meter's own range, which fits

    // Entry 6 holds numbers with four decimals, and its validator wants all of them: 12.3456 is
    // complete, while 12.3 is not yet acceptable.
    type->setCurrentIndex(6);
    int pos = 0;
    QString complete = QStringLiteral("12.3456"), partial = QStringLiteral("12.3");
    EXPECT_EQ(min->validator()->validate(complete, pos), QValidator::Acceptable);
    EXPECT_NE(min->validator()->validate(partial, pos), QValidator::Acceptable);

    QChartMeColor *colours = dialog.m_pMeterColorPage;
    EXPECT_EQ(colours->getSubScale(), 2);
    // With the group unchecked, getSubScale answers 0 for drawing, while save still stores the
    // count 2 and records the off state in a flag of its own. Switching the group on again can so
    // bring back the old count.
    child<QGroupBox>(colours, "m_SubSgroupBox")->setChecked(false);
    EXPECT_EQ(colours->getSubScale(), 0);
    ChartMeterPara r;
    colours->save(&r);
    EXPECT_EQ(r.nSubScale, 2);
    EXPECT_FALSE(r.bShowSubScale);

    QStringList order;
    // The slots run directly inside the emit, so the list shows the order in which the page sends
    // its signals. It is compared before the loop below, whose shape changes add further entries.
    QObject::connect(colours, &QChartMeColor::reDrawMeter, [&] { order << "redraw"; });
    QObject::connect(colours, &QChartMeColor::SetMeterBackColor, [&] { order << "back"; });
    QObject::connect(colours, &QChartMeColor::SetMeterPointColor, [&] { order << "pointer"; });
    child<QComboBox>(colours, "m_load_shape")->setCurrentIndex(3);
    // The redraw comes first and the two colours after it, once per change of shape.
    EXPECT_EQ(order, QStringList({"redraw", "back", "pointer"}));
    // Each shape sets the dial's and the scale's angles, and the preview follows.
    const struct {
        // The angles are whole degrees. Shape 3 starts at 315 and spans 270, ending at 585, which
        // is 225, so a quarter between 225 and 315 stays open. Shapes 1 and 2 share the full
        // circle and differ only in where the scale starts, 90 or 270.
        int shape, circleStart, circleSpan, scaleStart, scaleSpan;
    } shapes[] = {{0, 0, 180, 0, 180}, {1, 0, 360, 90, 360}, {2, 0, 360, 270, 360}, {3, 315, 270, 315, 270}};
    for (const auto &c : shapes) {
        // The combo box reports only a change of entry. It stands at 3 from the step above, so
        // beginning with 0 makes each round a real change.
        child<QComboBox>(colours, "m_load_shape")->setCurrentIndex(c.shape);
        const MeterPara &p = meter->m_meterPara;
        EXPECT_EQ(p.nShape, c.shape);
        EXPECT_EQ(p.nCircleStart, c.circleStart) << c.shape;
        EXPECT_EQ(p.nCircleSpan, c.circleSpan) << c.shape;
        EXPECT_EQ(p.nScaleStart, c.scaleStart) << c.shape;
        EXPECT_EQ(p.nScaleSpan, c.scaleSpan) << c.shape;
        // Fetched anew in each round, because a redraw can put another item in place of the
        // previous one. The cast relies on the dial being the first child.
        QGraphicsItem *dial = meter->m_pMeterItem->childItems().at(0);
        EXPECT_EQ(static_cast<QElipseItem *>(dial)->getSpanAngle(), c.circleSpan) << c.shape;
    }

    // Direction: stored 7 and any other value but 8 open anticlockwise.
    for (int stored : {7, 3}) {
        std::unique_ptr<ChartItem> item(makeMeter());
        item->m_meterPara.nDirection = stored;
        QChartMeter page;
        page.init(item.get());
        EXPECT_EQ(child<QComboBox>(&page, "direction_comboBox_2")->currentIndex(), 1) << stored;
    }
}

// Checks the defaults a new bar graph is saved with, then renders the page's scene into an image
// to see what is painted. Scene and image are both 100 by 100, so a pixel stands for one scene
// unit.
TEST(ChartBarPage, ANewBarAndItsDirections)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartCmColor page;
    page.init(nullptr);
    ASSERT_TRUE(page.m_pBarItem);
    EXPECT_EQ(page.m_pBarItem->sceneBoundingRect(), QRectF(0, 0, 100, 100));
    // Pattern 0 draws no fill, and the button for the pattern's colour is off with it.
    EXPECT_FALSE(child<QPushButton>(&page, "m_shapecolorbtn")->isEnabled());
    ChartCommonPara r;
    page.save(r);
    EXPECT_EQ(r.sShowColor, QStringLiteral("255+0+0"));
    EXPECT_EQ(r.sBackColor, QStringLiteral("255+255+0"));
    EXPECT_EQ(r.sShapeColor, QStringLiteral("0+0+0"));
    EXPECT_EQ(r.nPattern, 0);
    EXPECT_EQ(r.nDirection, 5);
    EXPECT_EQ(r.ring.ptRingPos2, QPoint(25, 25));
    EXPECT_EQ(r.ring.nRingMainScale, 4);
    // The yellow square shows; the half bar of pattern 0 has no fill.
    QImage image(100, 100, QImage::Format_ARGB32);
    // White is none of the colours the item uses, so a spot left unpainted cannot pass for the
    // yellow background.
    image.fill(Qt::white);
    QPainter painter(&image);
    page.m_pScene->render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    // The painter is ended before the pixels are read, so that all drawing has reached the image.
    painter.end();
    EXPECT_EQ(image.pixelColor(50, 25), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(50, 75), QColor(255, 255, 0));

    // Where the half bar lies for each direction.
    child<QComboBox>(&page, "m_patterncmbox")->setCurrentIndex(1);
    // The points are the middles of opposite halves. The y axis runs downwards, so a bar growing
    // up (entry 0) fills the lower half: (50, 75) is red and (50, 25) stays yellow. Entries 2 and
    // 3 split the square into right and left in the same way.
    const struct {
        int index;
        QPointF filled, empty;
    } cases[] = {{0, {50, 75}, {50, 25}}, {1, {50, 25}, {50, 75}}, {2, {75, 50}, {25, 50}}, {3, {25, 50}, {75, 50}}};
    for (const auto &c : cases) {
        child<QComboBox>(&page, "direct_Combobox")->setCurrentIndex(c.index);
        image.fill(Qt::white);
        QPainter p(&image);
        page.m_pScene->render(&p, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        p.end();
        EXPECT_EQ(image.pixelColor(c.filled.toPoint()), QColor(255, 0, 0)) << c.index;
        EXPECT_EQ(image.pixelColor(c.empty.toPoint()), QColor(255, 255, 0)) << c.index;
    }
}

// An edited bar graph's direction code picks its entry of the list; a code that names no
// direction leaves the list at "up", which the page then shows, turns the preview by and stores.
TEST(ChartBarPage, AStoredDirectionPicksItsEntryAndAnyOtherCodeLeavesUp)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    // The stored codes 5, 6, 3 and 4 belong to the entries 0, 1, 2 and 3. The codes 0 and 9 name
    // no direction: the list stays at entry 0 and the save writes 5, so confirming such a chart
    // replaces its code.
    const struct {
        int stored;
        int index;
        int saved;
        QPoint filled;
    } cases[] = {{5, 0, 5, {50, 75}}, {6, 1, 6, {50, 25}}, {3, 2, 3, {75, 50}}, {4, 3, 4, {25, 50}},
                 {0, 0, 5, {50, 75}}, {9, 0, 5, {50, 75}}};
    for (const auto &c : cases) {
        // Kept as a plain pointer because the page becomes the owner; a smart pointer here would
        // delete the bar graph a second time.
        ChartItem *bar = makeBar();
        ChartCommonPara stored = bar->m_commonPara;
        stored.nDirection = c.stored;
        bar->setCommonPara(stored);
        QChartCmColor page;
        page.init(bar); // the page takes the item over
        EXPECT_EQ(child<QComboBox>(&page, "direct_Combobox")->currentIndex(), c.index) << c.stored;
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        page.m_pScene->render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        painter.end();
        // Checks the preview as well as the list, since the picture could be turned by the stored
        // code while the list shows another direction.
        EXPECT_EQ(image.pixelColor(c.filled), QColor(255, 0, 0)) << c.stored;
        ChartCommonPara saved;
        page.save(saved);
        EXPECT_EQ(saved.nDirection, c.saved) << c.stored;
    }
}

// The page's arrangement: fill above other on the left, the preview on the right over the
// page's full height.
TEST(ChartBarPage, ThePreviewStandsOnTheRightOverTheFullHeight)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartCmColor page;
    page.show();
    // The geometry is read only once the window is really on screen and its layout has been
    // applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto geometry = [&](const char *name) { return child<QGroupBox>(&page, name)->geometry(); };
    const QRect fill = geometry("groupBox"), other = geometry("groupBox_3"), preview = geometry("groupBox_2");
    EXPECT_LT(fill.bottom(), other.top());
    EXPECT_GT(preview.left(), fill.right());
    EXPECT_GT(preview.left(), other.right());
    EXPECT_EQ(preview.top(), fill.top());
    EXPECT_GE(preview.bottom(), other.bottom());
    // Down to the page's own bottom margin, at the form's size and on the chart dialog's
    // taller tab alike.
    for (int height : {303, 460}) {
        page.resize(530, height);
        // Lets the pending layout work run, so that the group's geometry belongs to the new
        // height.
        QCoreApplication::processEvents();
        const QRect shown = geometry("groupBox_2");
        // The expected bottom is derived from the page's own margin, so the check holds at both
        // heights and under any style.
        EXPECT_EQ(shown.bottom(), page.contentsRect().bottom() - page.layout()->contentsMargins().bottom())
            << height;
    }
}

// A new ring's range edits take any run of digits and nothing else until a data type is
// chosen; choosing one brings that type's range.
TEST(ChartDonutPage, NewRingLimitsTakeDigitsUntilATypeIsChosen)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    DonutDlg page;
    page.initData(nullptr);
    struct Case {
        const char *text;
        QValidator::State state;
    };
    // The number 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit value can
    // hold, so its acceptance shows that no numeric limit applies yet. An empty edit is acceptable
    // too, while a sign or a point is refused at once.
    const Case cases[] = {{"70000", QValidator::Acceptable},
                          {"4294967296", QValidator::Acceptable},
                          {"", QValidator::Acceptable},
                          {"-5", QValidator::Invalid},
                          {"1.5", QValidator::Invalid}};
    for (const char *name : {"min_spinBox", "max_spinBox"}) {
        const QValidator *v = child<QLineEdit>(&page, name)->validator();
        ASSERT_TRUE(v) << name;
        for (const Case &c : cases) {
            // QValidator::validate takes text and cursor position by non-const reference, hence a
            // fresh copy for each case.
            QString text = QString::fromLatin1(c.text);
            int pos = 0;
            EXPECT_EQ(v->validate(text, pos), c.state) << name << " " << c.text;
        }
    }
    auto *max = child<QLineEdit>(&page, "max_spinBox");
    max->setText(QStringLiteral("70000"));
    // Choosing entry 2 applies the signed 16-bit range to what is already there: 70000 becomes
    // 32767.
    child<QComboBox>(&page, "Date_type")->setCurrentIndex(2);
    EXPECT_EQ(max->text(), QStringLiteral("32767"));
    QString negative = QStringLiteral("-5");
    int pos = 0;
    // The validator is fetched again after the choice of type. Not being invalid is enough: the
    // sign that was refused before can now be typed.
    EXPECT_NE(max->validator()->validate(negative, pos), QValidator::Invalid);
}

// The transparency is the alpha of the page's colours: the record's line colour carries it.
TEST(ChartDonutPage, TheLineColourCarriesTheTransparency)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    DonutDlg page;
    page.initData(nullptr);
    setText(&page, "Monitor_Address", QStringLiteral("LW4"));
    child<QSpinBox>(&page, "m_Alpha")->setValue(100);
    ChartDonutPara r;
    ASSERT_TRUE(page.saveData(r));
    EXPECT_EQ(r.nAlpha, 100);
    // The alpha is stored twice, as a number of its own and as the fourth part of the line colour,
    // and the two must agree.
    EXPECT_EQ(r.lineColor, QColor(255, 0, 0, 100));
}

// A stored data type the ring page's list lacks brings the range 0 to 100 to the range edits;
// the stored limits, filled in after the type, are shown as stored.
TEST(ChartDonutPage, AStoredDataTypeOutsideTheListGivesTheRangeZeroToHundred)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    std::unique_ptr<ChartItem> ring(makeRing(true));
    ring->m_donutPara.nDataType = 9;
    ring->m_donutPara.dMin = -5;
    ring->m_donutPara.dMax = 70000;
    DonutDlg page;
    page.initData(ring.get());
    // Both texts lie outside the validator's range. This is possible because text set by the
    // program is not held to the validator; only typing is.
    EXPECT_EQ(child<QLineEdit>(&page, "min_spinBox")->text(), QStringLiteral("-5"));
    EXPECT_EQ(child<QLineEdit>(&page, "max_spinBox")->text(), QStringLiteral("70000"));
    const QValidator *v = child<QLineEdit>(&page, "max_spinBox")->validator();
    ASSERT_TRUE(v);
    // Probes both ends, the middle and the first number beyond the end: 100 is still accepted and
    // 101 is not.
    for (const auto &[text, inRange] : {std::pair{"100", true}, {"0", true}, {"50", true}, {"101", false}}) {
        QString t = QString::fromLatin1(text);
        int pos = 0;
        EXPECT_EQ(v->validate(t, pos) == QValidator::Acceptable, inRange) << text;
    }
}

// The ring page's form: its widgets in the order the form creates them, which is the order
// Tab takes through them, and the fill group on the page below the transparency group, both
// to the right of the property group.
TEST(ChartDonutPage, TheFormsOrderAndBands)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    DonutDlg page;
    const QStringList order = {
        "groupBox_4", "m_Alpha", "groupBox", "label_6", "LineColorBtn", "Load_LineWid", "label_8",
        "groupBox_3", "LineType", "label_5", "label_4", "LineWidth", "radiusEdit", "radiusLabel",
        "radiusAngleLabel", "radiusAngle", "drawCirclecRadio", "drawArcRadio", "radiusStarAngle",
        "radiusStarAngleLabel", "m_MeterButton_2", "m_DonutBtn", "m_CommonButton_2", "groupBox_5",
        "Monitor_Address_EntryBtn", "Monitor_Address", "Date_type", "label_26", "label_25", "groupBox_6",
        "min_spinBox", "label_30", "label_29", "max_spinBox", "line"};
    QStringList created;
    // The focus chain is a ring that leads back to the page, where the walk stops. It also passes
    // widgets the list does not name, such as the inner edit of a spin box, so only the listed
    // names are kept.
    for (QWidget *w = page.nextInFocusChain(); w && w != &page; w = w->nextInFocusChain())
        if (order.contains(w->objectName()))
            created << w->objectName();
    // Joined into one string each, so a failure prints both orders whole.
    EXPECT_EQ(created.join(' ').toStdString(), order.join(' ').toStdString());

    page.layout()->activate();
    auto *fill = child<QGroupBox>(&page, "groupBox");
    auto *alpha = child<QGroupBox>(&page, "groupBox_4");
    auto *property = child<QGroupBox>(&page, "groupBox_3");
    // Both groups must be direct children of the page: a geometry is relative to the parent, and
    // the comparisons below would mean nothing across different parents.
    EXPECT_EQ(fill->parentWidget(), &page);
    EXPECT_EQ(alpha->parentWidget(), &page);
    EXPECT_GT(fill->geometry().top(), alpha->geometry().bottom());
    EXPECT_GT(fill->geometry().left(), property->geometry().right());
    EXPECT_GT(alpha->geometry().left(), property->geometry().right());
    EXPECT_GT(property->geometry().top(), child<QGroupBox>(&page, "groupBox_5")->geometry().bottom());
}

// The page's own kind button is checked and disabled, and drawn as a disabled button is.
TEST(ChartDonutPage, ItsOwnKindButtonIsDrawnDisabled)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    DonutDlg page;
    page.selectDonutKind();
    auto *ring = child<QRadioButton>(&page, "m_DonutBtn");
    ASSERT_TRUE(ring->isChecked());
    ASSERT_FALSE(ring->isEnabled());
    // The disabled flag alone does not show how the button is painted, so its look is checked too.
    EXPECT_TRUE(looksDisabled(ring));
}

// The ring page builds an arc's part hidden, as the panel draws the arc itself. The compile's
// two picture states hide and show the chart and leave that part as the page built it.
TEST(ChartDonutPage, TheCompilesPictureStatesLeaveAnArcsPartAsThePageBuiltIt)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    DonutDlg page;
    page.initData(nullptr);
    // The arc is chosen by a click, and the preview is fetched only afterwards, so it is the arc's
    // item and not the full ring's.
    child<QRadioButton>(&page, "drawArcRadio")->click();
    ChartItem *arc = page.previewItem();
    ASSERT_NE(arc, nullptr);
    ChartDonutPara r;
    ASSERT_TRUE(page.saveData(r));
    ASSERT_FALSE(r.bFullRing);
    arc->m_nChartType = ChartItem::Ring;
    arc->setDonutPara(r);
    ASSERT_EQ(arc->childItems().size(), 1);
    QGraphicsItem *part = arc->childItems().at(0);
    // Asks for the part's visibility relative to the arc. Plain isVisible is false for any child
    // of a hidden item and could not tell the part's own state from its parent's.
    const bool built = part->isVisibleTo(arc);
    // A first argument of 0 hides the whole chart and 1 shows it again. Showing it must not also
    // show the part that was built hidden.
    arc->changePicture(0, 0);
    EXPECT_FALSE(arc->isVisible());
    arc->changePicture(1, 0);
    EXPECT_TRUE(arc->isVisible());
    EXPECT_EQ(part->isVisibleTo(arc), built);
}

TEST(ChartDonutPage, AnglesRangesAndTheArc)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    DonutDlg page;
    page.initData(nullptr);
    setText(&page, "radiusAngle", QStringLiteral("90"));
    // The page keeps its angles in sixteenths of a degree, as Qt's arc drawing does: 90 * 16 =
    // 1440. The record stores whole degrees, so saving gives 90 again.
    EXPECT_EQ(page.m_nSpanAngle, 1440);
    setText(&page, "Monitor_Address", QStringLiteral("LW4"));
    ChartDonutPara r;
    ASSERT_TRUE(page.saveData(r));
    EXPECT_EQ(r.nSpanAngle, 90);
    EXPECT_EQ(r.nRingWidth, 2);
    setText(&page, "radiusAngle", QString());
    // Emptied edits do not behave alike. The span falls to 0, while the start angle keeps its last
    // value, 30 * 16 = 480, and the radius stays at 12.
    EXPECT_EQ(page.m_nSpanAngle, 0);
    setText(&page, "radiusStarAngle", QStringLiteral("30"));
    setText(&page, "radiusStarAngle", QString());
    EXPECT_EQ(page.m_nStartAngle, 30 * 16);
    setText(&page, "radiusEdit", QString());
    EXPECT_EQ(page.m_nRadius, 12);

    setText(&page, "max_spinBox", QStringLiteral("100000"));
    setText(&page, "min_spinBox", QString());
    // A type chosen while a limit is out of range or empty fills in the type's own limits: 100000
    // becomes 32767 and the empty minimum becomes -32768.
    child<QComboBox>(&page, "Date_type")->setCurrentIndex(2);
    EXPECT_EQ(child<QLineEdit>(&page, "max_spinBox")->text(), QStringLiteral("32767"));
    EXPECT_EQ(child<QLineEdit>(&page, "min_spinBox")->text(), QStringLiteral("-32768"));

    std::unique_ptr<ChartItem> ring(makeRing(false));
    // This is the largest unsigned 32-bit value. It exceeds a signed int but fits a double
    // exactly, so it must survive both the display as plain digits and the way back into the
    // record.
    ring->m_donutPara.dMax = 4294967295.0;
    ring->m_donutPara.nDataType = 1;
    ring->m_donutPara.addrMonitor = internalAddr("LW", 5);
    DonutDlg edit;
    edit.initData(ring.get());
    EXPECT_EQ(child<QLineEdit>(&edit, "max_spinBox")->text(), QStringLiteral("4294967295"));
    ASSERT_TRUE(edit.saveData(r));
    EXPECT_EQ(r.dMax, 4294967295.0);
    EXPECT_FALSE(r.bFullRing);
    // An arc's preview shows no shape.
    ASSERT_TRUE(edit.previewItem());
    for (QGraphicsItem *part : edit.previewItem()->childItems())
        EXPECT_FALSE(part->isVisible());
}

TEST(ChartRangePages, AnExistingChartTakesTheRangeOfItsDataTypeAsANewOneDoes)
{
    // Each page opened on a stored chart of data type 2 (16-bit signed), the maximum then
    // typed over as a user would: the page must refuse what the type cannot hold.
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    // Gives the three page classes one shape for the loop below. The structure owns the page; the
    // edit belongs to that page and saveMax holds a plain pointer to it, so both are usable only
    // as long as the structure lives.
    struct Opened {
        std::unique_ptr<QWidget> page;
        QLineEdit *max;
        std::function<bool(double *)> saveMax;
    };
    const struct {
        const char *label;
        std::function<Opened(ChartItem *)> open;
        // Returns a new chart the caller must own. The loop takes it into a smart pointer that
        // outlives the page opened on it.
        std::function<ChartItem *()> make;
    } cases[] = {
        {"bar graph",
         [](ChartItem *item) {
             auto *page = new QChartCommon();
             page->init(item);
             return Opened{std::unique_ptr<QWidget>(page), child<QLineEdit>(page, "max_numEdit"), [page](double *max) {
                               ChartCommonPara r;
                               const bool ok = page->save(r);
                               *max = r.dShowMax;
                               return ok;
                           }};
         },
         [] {
             ChartItem *item = makeBar();
             ChartCommonPara c = item->m_commonPara;
             c.nDataType = 2;
             c.addrMonitor = internalAddr("LW", 5);
             c.sMonitorAddr = c.addrMonitor.sText;
             item->setCommonPara(c);
             return item;
         }},
        {"meter",
         [](ChartItem *item) {
             auto *page = new QChartMeter();
             page->init(item);
             return Opened{std::unique_ptr<QWidget>(page), child<QLineEdit>(page, "max_spinBox"), [page](double *max) {
                               ChartMeterPara r;
                               const bool ok = page->save(&r);
                               *max = r.dMax;
                               return ok;
                           }};
         },
         [] {
             ChartItem *item = makeMeter();
             ChartMeterPara m = item->m_meterPara;
             m.nDataType = 2;
             m.addrMonitor = internalAddr("LW", 5);
             m.sMonitorAddr = m.addrMonitor.sText;
             item->setMeterPara(m);
             return item;
         }},
        {"ring",
         [](ChartItem *item) {
             auto *page = new DonutDlg();
             page->initData(item);
             return Opened{std::unique_ptr<QWidget>(page), child<QLineEdit>(page, "max_spinBox"), [page](double *max) {
                               ChartDonutPara r;
                               const bool ok = page->saveData(r);
                               *max = r.dMax;
                               return ok;
                           }};
         },
         [] {
             ChartItem *item = makeRing(true);
             ChartDonutPara d = item->m_donutPara;
             d.nDataType = 2;
             d.addrMonitor = internalAddr("LW", 5);
             item->setDonutPara(d);
             return item;
         }},
    };
    // Runs the same steps for bar graph, meter and ring; the trace names the page in a failure.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<ChartItem> item(c.make());
        Opened opened = c.open(item.get());
        ASSERT_NE(opened.max, nullptr);
        opened.max->selectAll();
        // Typed key by key so that the validator judges each one: the fifth 9 would make 99999,
        // beyond 32767, and x is no digit.
        QTest::keyClicks(opened.max, QStringLiteral("99999x"));
        double max = 0;
        ASSERT_TRUE(opened.saveMax(&max));
        EXPECT_GE(max, -32768);
        EXPECT_LE(max, 32767);
        // An edit that refused every key or was emptied could save 0, which lies within the limits
        // and would pass the two checks above.
        EXPECT_NE(max, 0) << "the digits the type holds are kept: " << opened.max->text().toStdString();
    }
}

// The pages' question signals, the centre circle and the slots no widget reaches, through the
// connections the dialog makes: each answer comes from the answering page's widgets, a page
// without an answer leaves the question as it was asked, and the meter's unbound slots redraw
// only once the page is filled.
TEST(ChartPages, QuestionsCentreCircleAndUnboundSlotsActAsTheirPagesSay)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartDlg dialog(nullptr, window.get());

    QChartMeColor *colours = dialog.m_pMeterColorPage;
    QChartMeter *meter = dialog.m_pMeterPage;
    for (bool shown : {true, false}) {
        child<QCheckBox>(colours, "m_ShowScalevalueCkBox")->setChecked(shown);
        // The variable starts with the opposite of the expected answer, so a question nobody
        // answers fails the test.
        bool answer = !shown;
        emit meter->onGetShowValue(answer);
        EXPECT_EQ(answer, shown);
    }
    for (int type : {2, 0}) {
        child<QComboBox>(colours, "m_PointTypecbBox")->setCurrentIndex(type);
        // -1 is no entry of the list, so it would stand out if no slot wrote an answer.
        int answer = -1;
        emit meter->onGetPointType(answer);
        EXPECT_EQ(answer, type);
    }

    QChartCmColor *bar = dialog.m_pBarPage;
    QChartCommon *common = dialog.m_pCommonPage;
    setText(common, "min_numEdit", QStringLiteral("-20"));
    setText(common, "max_numEdit", QStringLiteral("80"));
    double low = 1, high = 2;
    // The shape page asks and the data page answers through the references. This works because the
    // connected slot runs before the emit returns.
    emit bar->onGetdataRange(low, high);
    EXPECT_EQ(low, -20);
    EXPECT_EQ(high, 80);
    // Each variable holds a value of its own choosing. The checks below expect them unchanged, as
    // no page answers these questions for a bar graph.
    int direction = 7;
    short start = 3, span = 4, alpha = 5;
    bool frame = true, role = true;
    int roleValue = 6;
    emit bar->onGetDirection(direction);
    emit bar->onGetStartAngle(start, span);
    emit bar->onGetCircleAlpha(alpha);
    emit bar->onGetShowFrame(frame);
    emit bar->onGetroleCheck(false, role, roleValue);
    EXPECT_EQ(direction, 7);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(span, 4);
    EXPECT_EQ(alpha, 5);
    EXPECT_TRUE(frame);
    EXPECT_TRUE(role);
    EXPECT_EQ(roleValue, 6);

    // Kept only to compare addresses. The redraw puts a new item in its place, so the old one must
    // not be used afterwards.
    ChartItem *before = bar->m_pBarItem;
    emit common->drawCenterCircle(true, 12);
    EXPECT_EQ(bar->m_ringPara.bCenterCircle, 1);
    EXPECT_EQ(bar->m_ringPara.nCenterCircleSize, 12);
    EXPECT_NE(bar->m_pBarItem, before);
    emit common->drawCenterCircle(false, 0);
    EXPECT_EQ(bar->m_ringPara.bCenterCircle, 0);

    // Before it is filled the meter page's unbound slots change nothing.
    QChartMeter page;
    ChartItem *unfilled = page.m_pMeterItem;
    QMetaObject::invokeMethod(&page, "on_m_TransparentspBox_valueChanged", Q_ARG(int, 5));
    QMetaObject::invokeMethod(&page, "on_direction_comboBox_currentIndexChanged", Q_ARG(int, 1));
    EXPECT_EQ(page.m_pMeterItem, unfilled);
    std::unique_ptr<ChartItem> item(makeMeter());
    page.init(item.get());
    // The slots are called by name because no widget leads to them. invokeMethod returns false for
    // a name or argument it cannot match, and the loop asserts on that, so a renamed slot does not
    // go unnoticed.
    const std::pair<const char *, std::function<bool()>> redraws[] = {
        {"on_m_checkBox_showFrame_clicked",
         [&] { return QMetaObject::invokeMethod(&page, "on_m_checkBox_showFrame_clicked", Q_ARG(bool, true)); }},
        {"on_m_TransparentspBox_valueChanged",
         [&] { return QMetaObject::invokeMethod(&page, "on_m_TransparentspBox_valueChanged", Q_ARG(int, 40)); }},
        {"on_direction_comboBox_currentIndexChanged", [&] {
             return QMetaObject::invokeMethod(&page, "on_direction_comboBox_currentIndexChanged", Q_ARG(int, 1));
         }}};
    for (const auto &r : redraws) {
        // Taken again in each round, since every one of these calls is expected to replace the
        // item.
        ChartItem *shown = page.m_pMeterItem;
        ASSERT_TRUE(r.second()) << r.first;
        EXPECT_NE(page.m_pMeterItem, shown) << r.first;
    }
    // The direction slot keeps the list index it was given, 1, and not a direction code such as 7
    // or 8.
    EXPECT_EQ(page.m_meterPara.nDirection, 1);
}
