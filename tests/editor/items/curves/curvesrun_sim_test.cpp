// A trend graph and an X-Y curve made with their dialogs, placed on a screen, compiled by the
// real main window and compile thread, read by the simulator's own loader and drawn by its
// screen passes while their trigger bits are on, over words of the panel's internal memory.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "../../../../simulator/kernel/startup.h"
#include "internalvalues.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "simtestgui.h"
#include "syspara.h"
#include "trends.h"

#include "../compiler/compilefixture.h"
#include "itemcloner.h"
#include "trendchartattr.h"
#include "qxytrendchartxydlg.h"
#include "trendchartdlg.h"
#include "xytrend.h"
#include "xytrenddlg.h"
#include "xytrendgendlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <string>

extern int Item_Count;

namespace {

constexpr uint16_t Red565 = 0xF800;

void settle()
{
    for (int round = 0; round < 4; ++round) {
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
    ScreenPasses_RunScreen();
}

// One step of the panel's worker: the sample clock runs past a period, the sampled words are
// taken and the bits and words of the items refreshed, then the screen is drawn.
void step()
{
    // A second of the tick clock in turns of the system task (100 ticks).
    for (int turn = 0; turn < 5; ++turn) {
        OSTimeSet(OSTimeGet() + 100);
        Curve_SampleClock();
    }
    Curves_FromInternal();
    Items_RefreshInternal();
    settle();
}

int redPixelsInPlot(const ItemAttr &a)
{
    const int x0 = int32_t(a.u32(160)), y0 = int32_t(a.u32(164)), w = int32_t(a.u32(168)), h = int32_t(a.u32(172));
    int n = 0;
    for (int y = y0 + 1; y < y0 + h - 1; ++y)
        for (int x = x0 + 1; x < x0 + w - 1; ++x)
            n += LCD_Reduce(framePixel(x, y)) == Red565 ? 1 : 0;
    return n;
}

void setText(QWidget *page, const char *name, const QString &text)
{
    auto *edit = page->findChild<QLineEdit *>(QLatin1String(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->setText(text);
}

template <typename Item>
Item *placedCopy(QGraphicsItem *made, TvnDrawScene *scene, const QPointF &at)
{
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, made);
    auto *item = dynamic_cast<Item *>(copy);
    if (item) {
        scene->addItemEx(item, 10);
        item->setPos(at);
    }
    return item;
}

int itemOfKind(int kind)
{
    for (int i = 0; i < Item_Count; ++i)
        if (Item_Attr[i].konglx() == kind)
            return i;
    return -1;
}

// The fixture's stand-in item writes no record: the panel would count the curves' records one
// place lower than the compile numbered them.
void dropStandIn(CompileFixture &f)
{
    f.screenA->removeItem(f.numeric);
    delete f.numeric;
    f.numeric = nullptr;
}

// A trend graph made with its dialog at (20, 10): drawn while LB30 is on, sampling LW40, cleared
// by LB31, its pen in the line type of list entry `style`.
QTrendAttr *placeTrend(CompileFixture &f, int style = 0)
{
    QTrend dialog(nullptr, f.window.get());
    setText(dialog.m_pGenDlg, "LE_TriggerAddr", QStringLiteral("LB30"));
    setText(dialog.m_pGenDlg, "LE_ReadAddr", QStringLiteral("LW40"));
    setText(dialog.m_pGenDlg, "LE_ClearAddr", QStringLiteral("LB31"));
    dialog.m_pGenDlg->findChild<QComboBox *>(QStringLiteral("CB_lineStyle"))->setCurrentIndex(style);
    dialog.on_accept_clicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    return placedCopy<QTrendAttr>(dialog.item(), f.screenA, QPointF(20, 10));
}

// The compiled project read by the simulator's loaders, its first screen loaded.
bool compileAndLoad(CompileFixture &f)
{
    EXPECT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f.waitForCompile());
    if (!f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        return false;
    startScreenRuntime();
    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    SysPara_Load();
    Read_Message();
    Curve_Load();
    Cur_Sheet = 0;
    Screen_Load(0, 0);
    Item_Count = Sheet_ItemCount[0];
    return true;
}

} // namespace

TEST(CurvesInTheSimulator, TheCurvesAppearWhileTheirTriggerIsOnAndARisingClearEmptiesTheTrend)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    dropStandIn(f);
    ASSERT_TRUE(placeTrend(f));

    XYTrendDlg xyDialog(nullptr, f.window.get());
    setText(xyDialog.m_pGenDlg, "LE_TriggerAddr", QStringLiteral("LB32"));
    setText(xyDialog.m_pGenDlg, "LE_ReadAddr", QStringLiteral("LW20"));
    setText(xyDialog.m_pGenDlg, "LE_ClearAddr", QStringLiteral("LB33"));
    xyDialog.m_pGenDlg->findChild<QSpinBox *>(QStringLiteral("spinCount"))->setValue(2);
    xyDialog.on_accept_clicked();
    ASSERT_EQ(xyDialog.result(), QDialog::Accepted);
    XYtrend *xy = placedCopy<XYtrend>(xyDialog.item(), f.screenA, QPointF(20, 300));
    ASSERT_TRUE(xy);

    ASSERT_TRUE(compileAndLoad(f));
    ASSERT_EQ(Curve_Count, 2);
    const int t = itemOfKind(KIND_TREND), x = itemOfKind(KIND_XY_TREND);
    ASSERT_GE(t, 0);
    ASSERT_GE(x, 0);
    ItemAttr &ta = Item_Attr[t];
    ItemAttr &xa = Item_Attr[x];
    EXPECT_EQ(ta.addr(220)->address, 30u);
    EXPECT_EQ(ta.addr(256)->address, 31u);
    EXPECT_EQ(xa.addr(232)->address, 32u);
    EXPECT_EQ(xa.addr(268)->address, 33u);
    const int tc = Curve_FindIndex(t), xc = Curve_FindIndex(x);
    ASSERT_NE(tc, CURVE_NONE);
    ASSERT_NE(xc, CURVE_NONE);
    EXPECT_EQ(Curve_Index[tc][6], KIND_TREND);
    EXPECT_EQ(Curve_Index[xc][6], KIND_XY_TREND);
    EXPECT_EQ(Curve_Index[xc][2], 2);

    Memory_WriteBit(30, 0);
    Memory_WriteBit(31, 0);
    Memory_WriteBit(32, 0);
    Memory_WriteBit(33, 0);
    step();
    const int trendBefore = redPixelsInPlot(ta), xyBefore = redPixelsInPlot(xa);

    // The trend samples LW40 (channel 1, range 0 to 1000); the X-Y curve takes its pens' X and
    // Y from LW20..LW23.
    Memory_WriteBit(30, 1);
    Memory_WriteBit(32, 1);
    const uint16_t samples[] = {100, 800, 300, 900, 200, 600};
    for (uint16_t v : samples) {
        Memory_WriteWord('W', 40, v);
        Memory_WriteWord('W', 20, uint16_t(v / 2));
        Memory_WriteWord('W', 21, v);
        Memory_WriteWord('W', 22, uint16_t(1000 - v));
        Memory_WriteWord('W', 23, uint16_t(v / 3));
        step();
    }
    const int trendOn = redPixelsInPlot(ta), xyOn = redPixelsInPlot(xa);
    EXPECT_GT(trendOn, trendBefore + 5) << trendBefore << " " << trendOn;
    EXPECT_GT(xyOn, xyBefore + 5) << xyBefore << " " << xyOn;

    // A rising clear bit takes the trend's samples away.
    Memory_WriteBit(31, 1);
    Items_RefreshInternal();
    settle();
    bool empty = true;
    for (int b = 0; b < CURVE_SAMPLES_BYTES; ++b)
        empty = empty && Curve_Samples[tc][0][b] == 0;
    EXPECT_TRUE(empty);
}

// A trend pen is drawn in its line type: over a sample that holds still the dashed pen's line
// alternates four pixels drawn with two left out.
TEST(CurvesInTheSimulator, ATrendPenIsDrawnInItsLineStyle)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    dropStandIn(f);
    ASSERT_TRUE(placeTrend(f, 1)); // the second entry: dashes
    ASSERT_TRUE(compileAndLoad(f));
    const int t = itemOfKind(KIND_TREND);
    ASSERT_GE(t, 0);
    ItemAttr &a = Item_Attr[t];
    EXPECT_EQ(a.u8(292 + 4), 2); // dash, kept plus one
    Memory_WriteBit(30, 1);
    Memory_WriteBit(31, 0);
    Memory_WriteWord('W', 40, 500);
    for (int i = 0; i < 20; ++i)
        step();

    const int x0 = int32_t(a.u32(160)), y0 = int32_t(a.u32(164)), w = int32_t(a.u32(168)), h = int32_t(a.u32(172));
    const int y = Plot_Y(500, a.f64(196), a.f64(204), y0, h);
    std::string row;
    for (int x = x0; x < x0 + w; ++x)
        row += LCD_Reduce(framePixel(x, y)) == Red565 ? '1' : '0';
    const size_t start = row.find('1');
    ASSERT_NE(start, std::string::npos) << row;
    std::string dashes;
    while (dashes.size() < 40)
        dashes += "111100";
    EXPECT_EQ(row.substr(start, 40), dashes.substr(0, 40)) << row;
}

// What the trend dialog stores for the range of the drawing: a channel's maximum and minimum
// bound its pen (a sample beyond them is drawn at the bound), the display page's Y minimum and
// maximum are the plot's bottom and top. A sample of 1234 on a screen of the panel's own memory,
// drawn on the row that the stored fields give.
TEST(CurvesInTheSimulator, TheChannelRangeBoundsThePenAndTheDisplayRangeScalesThePlot)
{
    struct Case {
        const char *channelMax;
        const char *yMax;
        double drawnAs;  // the sample as the plot shows it
    };
    for (const Case c : {Case{"2000", "1000", 1000}, Case{"500", "1000", 500},
                         Case{"2000", "2000", 1234}}) {
        SCOPED_TRACE(std::string(c.channelMax) + " / " + c.yMax);
        SimWorkDir dir;
        CompileFixture f(1, QString::fromStdString(dir.path()));
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        dropStandIn(f);
        QTrend dialog(nullptr, f.window.get());
        setText(dialog.m_pGenDlg, "LE_TriggerAddr", QStringLiteral("LB30"));
        setText(dialog.m_pGenDlg, "LE_ReadAddr", QStringLiteral("LW40"));
        setText(dialog.m_pGenDlg, "LE_ClearAddr", QStringLiteral("LB31"));
        auto *channelMax = dialog.m_pGenDlg->findChild<QLineEdit *>(QStringLiteral("LE_Max"));
        ASSERT_NE(channelMax, nullptr);
        channelMax->setText(QString::fromLatin1(c.channelMax));
        emit channelMax->editingFinished();
        setText(dialog.m_pChartXYDlg, "Y_Max", QString::fromLatin1(c.yMax));
        dialog.on_accept_clicked();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_TRUE(placedCopy<QTrendAttr>(dialog.item(), f.screenA, QPointF(20, 10)));
        ASSERT_TRUE(compileAndLoad(f));
        const int t = itemOfKind(KIND_TREND);
        ASSERT_GE(t, 0);
        ItemAttr &a = Item_Attr[t];
        EXPECT_EQ(a.f64(292 + 8), QByteArray(c.channelMax).toDouble()) << "the pen's upper bound";
        EXPECT_EQ(a.f64(204), QByteArray(c.yMax).toDouble()) << "the plot's top";

        Memory_WriteBit(30, 1);
        Memory_WriteBit(31, 0);
        Memory_WriteWord('W', 40, 1234);
        for (int i = 0; i < 20; ++i)
            step();
        const int x0 = int32_t(a.u32(160)), y0 = int32_t(a.u32(164)), w = int32_t(a.u32(168)),
                  h = int32_t(a.u32(172));
        const int expected = Plot_Y(c.drawnAs, a.f64(196), a.f64(204), y0, h);
        // The pen's row next to the edge where the newest samples are drawn.
        const int x = a.u32(188) == 1 ? x0 + 2 : x0 + w - 3;
        int row = -1;
        for (int y = y0; y < y0 + h && row < 0; ++y)
            if (LCD_Reduce(framePixel(x, y)) == Red565)
                row = y;
        EXPECT_NEAR(row, expected, 1) << "plot rows " << y0 << ".." << y0 + h - 1;
    }
}
