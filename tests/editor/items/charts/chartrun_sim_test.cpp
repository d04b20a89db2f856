// A bar graph, a meter and a ring placed on a screen, compiled by the real main window and
// compile thread, read by the simulator's own loader and drawn by its screen passes with
// their words set in the panel's internal memory.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
// The simulator's start-up header shares its name with one of the editor's.
#include "../../../../simulator/kernel/startup.h"
#include "internalvalues.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "projectload.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "simtestgui.h"
#include "syspara.h"

#include "../compiledscreen.h"
#include "chartfixture.h"
#include "compiledwriter.h"
#include "itemcloner.h"
#include "qchartdlg.h"
#include "qchartmeter.h"
#include "qchartcommon.h"
#include "qchartcmcolor.h"
#include "donutdlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

extern int Item_Count;

namespace {

constexpr uint16_t Red565 = 0xF800;
constexpr uint16_t Yellow565 = 0xFFE0;
constexpr uint16_t Blue565 = 0x001F;

uint16_t pixel(int x, int y)
{
    return LCD_Reduce(framePixel(x, y));
}

void settle()
{
    for (int round = 0; round < 4; ++round) {
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
    ScreenPasses_RunScreen();
}

void setWord(uint32_t address, uint16_t value)
{
    Memory_WriteWord('W', address, value);
    Items_RefreshInternal();
    settle();
}

// The real main window's compile of the fixture's project, which must succeed.
void compileTheProject(CompileFixture &f)
{
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
}

void compileAndShow(CompileFixture &f)
{
    ASSERT_NO_FATAL_FAILURE(compileTheProject(f));
    showTheCompiledScreen();
    Item_Count = Sheet_ItemCount[0];
    settle();
}

int findChart(uint32_t chartType)
{
    for (int j = 0; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == KIND_CHART && Item_Attr[j].u32(160) == chartType)
            return j;
    return -1;
}

} // namespace

TEST(ChartsInTheSimulator, TheBarFillsTheNeedleTurnsAndTheRingGrowsWithTheWord)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    // A bar from 0 to 100, 200 pixels wide, growing rightwards.
    ChartItem *bar = makeBar(QRectF(0, 0, 200, 30));
    bar->m_commonPara.nDirection = 4;
    bar->m_commonPara.addrMonitor = internalAddr("LW", 100);
    f.screenA->addItemEx(bar, 10);
    bar->setPos(40, 130);

    // A half dial from 0 to 100 over the top.
    MeterPara half = halfDialFigure();
    half.sScaleColor = QStringLiteral("0+0+0"); // the dial's outline apart from the red needle
    ChartItem *meter = makeMeter(half);
    meter->m_meterPara.addrMonitor = internalAddr("LW", 102);
    meter->m_meterPara.nShape = 0;
    f.screenA->addItemEx(meter, 11);
    meter->setPos(330, 60);

    // An arc ring from 3 o'clock round a whole turn.
    ChartItem *ring = makeRing(false, QRectF(0, 0, 60, 60));
    ring->m_donutPara.addrMonitor = internalAddr("LW", 104);
    ring->m_donutPara.nStartAngle = 0;
    ring->m_donutPara.nSpanAngle = 360;
    f.screenA->addItemEx(ring, 12);
    ring->setPos(330, 180);

    ASSERT_NO_FATAL_FAILURE(compileTheProject(f));
    // The compile brought back the half bar and the meter's pointer, and the ring.
    EXPECT_TRUE(ring->isVisible());

    showTheCompiledScreen();
    ASSERT_EQ(Sheet_ItemCount[0], 4); // the fixture's numeric display and the three charts
    Item_Count = Sheet_ItemCount[0];
    settle();

    const int b = findChart(0), m = findChart(2), r = findChart(3);
    ASSERT_GE(b, 0);
    ASSERT_GE(m, 0);
    ASSERT_GE(r, 0);
    ItemAttr &ba = Item_Attr[b];
    EXPECT_EQ(ba.u16(ITEM_X), 40);
    EXPECT_EQ(ba.u16(ITEM_W), 200);
    EXPECT_EQ(ba.u16(170), 4);
    EXPECT_EQ(ba.f64(180), 0.0);
    EXPECT_EQ(ba.f64(188), 100.0);
    EXPECT_EQ(ba.addr(196)->area, quint8('W'));
    EXPECT_EQ(ba.addr(196)->address, 100u);
    ItemAttr &ma = Item_Attr[m];
    EXPECT_EQ(ma.f64(208), 30.0);
    EXPECT_EQ(ma.f64(216), 360.0);
    EXPECT_EQ(ma.f64(224), 90.0);
    EXPECT_EQ(ma.addr(232)->address, 102u);
    ItemAttr &ra = Item_Attr[r];
    // The ring's picture and head take its line around it: 5 on every side.
    EXPECT_EQ(ra.u16(ITEM_X), 325);
    EXPECT_EQ(ra.u16(ITEM_W), 70);
    EXPECT_EQ(ra.f64(216), 30.0);
    EXPECT_EQ(ra.addr(240)->address, 104u);

    setWord(100, 25);
    setWord(102, 50);
    setWord(104, 25);

    // A quarter of the range fills the first 50 columns red; the rest shows the yellow back.
    const int barY = 130 + 15;
    for (int col = 0; col < 200; ++col)
        ASSERT_EQ(pixel(40 + col, barY), col < 50 ? Red565 : Yellow565) << col;

    // Half the range points straight up from the dial's centre (360, 90).
    bool up = false;
    for (int x = 359; x <= 361; ++x)
        up = up || pixel(x, 90 - 20) == Red565;
    EXPECT_TRUE(up);
    EXPECT_NE(pixel(360 - 20, 90), Red565); // nothing at the rest position: the picture has no pointer
    EXPECT_NE(pixel(360 + 20, 90), Red565);

    // A quarter turn of ring from 3 o'clock to 12 about (360, 210), radius 30.
    const double pi = 3.1415926;
    auto onRing = [&](double degrees) {
        return pixel(360 + int(std::lround(30 * std::cos(degrees * pi / 180))),
                     210 - int(std::lround(30 * std::sin(degrees * pi / 180))));
    };
    EXPECT_EQ(onRing(10), Blue565);
    EXPECT_EQ(onRing(45), Blue565);
    EXPECT_EQ(onRing(80), Blue565);
    EXPECT_NE(onRing(135), Blue565);
    EXPECT_NE(onRing(225), Blue565);

    // The word moves on, the charts follow.
    setWord(100, 75);
    for (int col = 0; col < 200; ++col)
        ASSERT_EQ(pixel(40 + col, barY), col < 150 ? Red565 : Yellow565) << col;
    setWord(104, 50);
    EXPECT_EQ(onRing(135), Blue565);
    EXPECT_NE(onRing(225), Blue565);
}

namespace {

// A chart made with the dialog as the user makes it and placed as the main window places it:
// a copy of the dialog's result.
template <typename Setup>
ChartItem *madeWithTheDialog(MainWindow *window, Setup setup)
{
    QChartDlg dialog(nullptr, window);
    setup(dialog);
    dialog.confyButton();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, dialog.item());
    return dynamic_cast<ChartItem *>(copy);
}

void type(QWidget *page, const char *edit, const QString &text)
{
    page->findChild<QLineEdit *>(QLatin1String(edit))->setText(text);
}

} // namespace

TEST(ChartsInTheSimulator, ChartsMadeWithTheDialogFollowTheirWords)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    ChartItem *bar = madeWithTheDialog(f.window.get(), [](QChartDlg &d) {
        type(d.m_pCommonPage, "Monitor_Address", QStringLiteral("LW110"));
        d.m_pBarPage->findChild<QComboBox *>(QStringLiteral("m_patterncmbox"))->setCurrentIndex(1);
    });
    ChartItem *meter = madeWithTheDialog(f.window.get(), [](QChartDlg &d) {
        d.reload_tabwidget();
        type(d.m_pMeterPage, "Monitor_Address", QStringLiteral("LW112"));
    });
    ChartItem *ring = madeWithTheDialog(f.window.get(), [](QChartDlg &d) {
        d.reload_Donut();
        type(d.m_pDonutPage, "Monitor_Address", QStringLiteral("LW114"));
        d.m_pDonutPage->findChild<QRadioButton *>(QStringLiteral("drawArcRadio"))->click();
    });
    ASSERT_TRUE(bar && meter && ring);
    EXPECT_EQ(bar->m_nChartType, 0);
    EXPECT_EQ(meter->m_nChartType, 2);
    EXPECT_EQ(ring->m_nChartType, 3);
    f.screenA->addItemEx(bar, 10);
    bar->setPos(40, 120);
    f.screenA->addItemEx(meter, 11);
    meter->setPos(220, 120);
    f.screenA->addItemEx(ring, 12);
    ring->setPos(360, 120);

    ASSERT_NO_FATAL_FAILURE(compileAndShow(f));
    const int b = findChart(0), m = findChart(2), r = findChart(3);
    ASSERT_GE(b, 0);
    ASSERT_GE(m, 0);
    ASSERT_GE(r, 0);

    // The bar grows up from the bottom: a quarter fills the lowest quarter of its rows.
    setWord(110, 25);
    ItemAttr &ba = Item_Attr[b];
    const int x = ba.u16(ITEM_X) + ba.u16(ITEM_W) / 2, top = ba.u16(ITEM_Y), h = ba.u16(ITEM_H);
    ASSERT_EQ(h, 100);
    EXPECT_EQ(pixel(x, top + h - 5), Red565);
    EXPECT_EQ(pixel(x, top + h - 20), Red565);
    EXPECT_EQ(pixel(x, top + h - 30), Yellow565);
    EXPECT_EQ(pixel(x, top + 5), Yellow565);

    // A full dial pointing up at the minimum turns to 3 o'clock at a quarter.
    ItemAttr &ma = Item_Attr[m];
    const int cx = int(ma.f64(216)), cy = int(ma.f64(224));
    setWord(112, 0);
    EXPECT_EQ(pixel(cx, cy - 15), Red565);
    EXPECT_NE(pixel(cx + 15, cy), Red565);
    setWord(112, 25);
    EXPECT_EQ(pixel(cx + 15, cy), Red565);
    EXPECT_NE(pixel(cx, cy - 15), Red565);

    // The arc grows from 3 o'clock counter-clockwise.
    ItemAttr &ra = Item_Attr[r];
    const double rx = ra.f64(224), ry = ra.f64(232), radius = ra.f64(216);
    const double pi = 3.1415926;
    auto onRing = [&](double degrees) {
        return pixel(int(rx) + int(std::lround(radius * std::cos(degrees * pi / 180))),
                     int(ry) - int(std::lround(radius * std::sin(degrees * pi / 180))));
    };
    setWord(114, 25);
    EXPECT_EQ(onRing(45), Red565);
    EXPECT_NE(onRing(180), Red565);
    setWord(114, 75);
    EXPECT_EQ(onRing(180), Red565);
    EXPECT_NE(onRing(315), Red565);
}

// The bar maps its shown range onto its length; the constant source range is kept for the
// dialog only and never reaches the panel. With the source range taken from two addresses, the
// values there replace the shown range.
TEST(ChartsInTheSimulator, TheShownRangeOrTheRangeAddressesMapOntoTheBar)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    auto barWithRanges = [](QChartDlg &d, const char *monitor) {
        type(d.m_pCommonPage, "Monitor_Address", QString::fromLatin1(monitor));
        type(d.m_pCommonPage, "min_numEdit", QStringLiteral("0"));
        type(d.m_pCommonPage, "max_numEdit", QStringLiteral("100"));
        type(d.m_pCommonPage, "min_Spinbox", QStringLiteral("0"));
        type(d.m_pCommonPage, "max_Spinbox", QStringLiteral("2000"));
        d.m_pBarPage->findChild<QComboBox *>(QStringLiteral("m_patterncmbox"))->setCurrentIndex(1);
    };
    ChartItem *constant = madeWithTheDialog(f.window.get(), [&](QChartDlg &d) { barWithRanges(d, "LW120"); });
    ChartItem *fromAddresses = madeWithTheDialog(f.window.get(), [&](QChartDlg &d) {
        barWithRanges(d, "LW122");
        d.m_pCommonPage->findChild<QComboBox *>(QStringLiteral("range_Combox"))->setCurrentIndex(1);
        type(d.m_pCommonPage, "m_sMinlineEdit", QStringLiteral("LW130"));
        type(d.m_pCommonPage, "m_sMaxlineEdit", QStringLiteral("LW131"));
    });
    ASSERT_TRUE(constant && fromAddresses);
    EXPECT_EQ(constant->m_commonPara.sSourceMax, QStringLiteral("2000"));
    EXPECT_EQ(constant->m_commonPara.dShowMax, 100.0);
    EXPECT_EQ(fromAddresses->m_commonPara.nRangeType, 1);
    f.screenA->addItemEx(constant, 10);
    constant->setPos(40, 120);
    f.screenA->addItemEx(fromAddresses, 11);
    fromAddresses->setPos(200, 120);

    ASSERT_NO_FATAL_FAILURE(compileAndShow(f));
    int c = -1, a = -1;
    for (int j = 0; j < Item_Count; ++j) {
        if (Item_Attr[j].konglx() != KIND_CHART)
            continue;
        (Item_Attr[j].u16(ITEM_X) == 40 ? c : a) = j;
    }
    ASSERT_GE(c, 0);
    ASSERT_GE(a, 0);
    // The record holds the shown range as the constants; no 2000 anywhere in it.
    EXPECT_EQ(Item_Attr[c].f64(180), 0.0);
    EXPECT_EQ(Item_Attr[c].f64(188), 100.0);
    EXPECT_EQ(Item_Attr[c].u16(168), 0);
    EXPECT_EQ(Item_Attr[a].u16(168), 1);

    // Rows filled from the bottom of a 100-pixel bar that grows upwards.
    auto filled = [](int item) {
        const ItemAttr &b = Item_Attr[item];
        const int x = b.u16(ITEM_X) + b.u16(ITEM_W) / 2, bottom = b.u16(ITEM_Y) + b.u16(ITEM_H) - 1;
        int rows = 0;
        while (rows < b.u16(ITEM_H) && pixel(x, bottom - rows) == Red565)
            ++rows;
        return rows;
    };
    ASSERT_EQ(Item_Attr[c].u16(ITEM_H), 100);
    Memory_WriteWord('W', 130, 0);
    Memory_WriteWord('W', 131, 2000);
    setWord(120, 50);
    EXPECT_EQ(filled(c), 50);
    setWord(120, 1000);
    EXPECT_EQ(filled(c), 100);
    setWord(122, 1000);
    EXPECT_EQ(filled(a), 50);
    setWord(122, 500);
    EXPECT_EQ(filled(a), 25);
}
