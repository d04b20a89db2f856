// A history trend made with its dialog over a data-log group of two internal words, compiled by
// the real main window and compile thread, read by the simulator's own loaders and drawn by its
// screen passes once the collection has taken samples.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "../../../../simulator/kernel/startup.h"
#include "history.h"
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

#include "../compiler/compilefixture.h"
#include "itemcloner.h"
#include "projectsysdata.h"
#include "qhistrendattr.h"
#include "qhistrenddisplaydlg.h"
#include "qhistrenddisplaygendlg.h"
#include "historysimfixture.h"

#include <QComboBox>

#include <memory>
#include <string>

namespace {

using namespace historysim;

constexpr uint16_t Red565 = 0xF800;
constexpr uint16_t Blue565 = 0x001F;

struct Pixels {
    int inside = 0;
    int outside = 0;
};

// The pixels of a colour inside the plot and elsewhere in the item's rectangle.
Pixels colourPixels(const ItemAttr &a, uint16_t colour)
{
    const int x0 = int32_t(a.u32(180)), y0 = int32_t(a.u32(184)), w = int32_t(a.u32(188)), h = int32_t(a.u32(192));
    Pixels p;
    for (int y = a.u16(ITEM_Y); y < a.u16(ITEM_Y) + a.u16(ITEM_H); ++y)
        for (int x = a.u16(ITEM_X); x < a.u16(ITEM_X) + a.u16(ITEM_W); ++x) {
            if (LCD_Reduce(framePixel(x, y)) != colour)
                continue;
            const bool in = x >= x0 && x <= x0 + w && y >= y0 && y <= y0 + h;
            ++(in ? p.inside : p.outside);
        }
    return p;
}

// A project over the data-log group of two internal words with a history trend of two curves
// made with its dialog: T1 red over 0..1000, T2 blue over 0..100 in the line type of list entry
// `secondStyle`; compiled and loaded by the simulator, its screen shown. The trend's item index.
int compiledTwoCurveTrend(SimWorkDir &dir, std::unique_ptr<CompileFixture> &f, int secondStyle = 0)
{
    f = std::make_unique<CompileFixture>(1, QString::fromStdString(dir.path()));
    f->window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    dropStandInItem(*f);
    f->window->m_pProjectSysData->dataLogs = {twoInternalWords()};

    QHisTrendDisplayDlg dialog(nullptr, f->window.get());
    auto *current = dialog.m_pGenDlg->findChild<QComboBox *>(QStringLiteral("CB_CurrentValue"));
    EXPECT_EQ(current->count(), 2);
    current->setCurrentIndex(1);
    dialog.m_pGenDlg->findChild<QComboBox *>(QStringLiteral("CB_DataSource"))->setCurrentIndex(1);
    dialog.m_pGenDlg->findChild<QComboBox *>(QStringLiteral("CB_lineStyle"))->setCurrentIndex(secondStyle);
    dialog.m_pGenDlg->setCheckLineColor(QColor(0, 0, 255));
    dialog.m_pGenDlg->m_vecChannels[1].dMax = 100;
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, dialog.m_pItem);
    auto *trend = dynamic_cast<QHistrendAttr *>(copy);
    if (!trend)
        return -1;
    f->screenA->addItemEx(trend, 10);
    trend->setPos(QPointF(20, 10));

    EXPECT_TRUE(f->window->StartCompileThread()) << f->outputLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f->waitForCompile());
    if (!f->outputLines().contains(pickText("编译成功...", "Compile Success...")))
        return -1;

    startScreenRuntime();
    loadWithEmptyHistory();
    EXPECT_EQ(Collect_Settings[2], 2);
    Cur_Sheet = 0;
    Screen_Load(0, 0);
    Item_Count = Sheet_ItemCount[0];
    return itemOfKind(KIND_HIS_TREND);
}

} // namespace

TEST(HisTrendInTheSimulator, LoggedSamplesAreDrawnAsEachPensLineInsideThePlot)
{
    SimWorkDir dir;
    std::unique_ptr<CompileFixture> f;
    const int t = compiledTwoCurveTrend(dir, f);
    ASSERT_GE(t, 0);
    ItemAttr &a = Item_Attr[t];
    EXPECT_EQ(int32_t(a.u32(196)), 2);
    EXPECT_EQ(int32_t(a.u32(220 + 8)), 0);
    EXPECT_EQ(int32_t(a.u32(248 + 8)), 1);

    PanelClock = PanelClockRecord{0, 0, 9, 0, 26, 12, 2026};
    a.u8(ITEM_REDRAW) = 1;
    settle();
    const Pixels redBefore = colourPixels(a, Red565), blueBefore = colourPixels(a, Blue565);

    // Samples ten minutes apart across the trend's hour.
    const uint16_t t1[] = {100, 800, 300, 900, 200, 600, 400};
    const uint16_t t2[] = {90, 10, 50, 20, 80, 30, 60};
    for (int i = 0; i < 7; ++i) {
        Memory_WriteWord('W', 20, t1[i]);
        Memory_WriteWord('W', 21, t2[i]);
        PanelClock.minute = 10 * i;
        History_AddSample();
    }
    EXPECT_EQ(History_Count(), 7u);
    settle();
    const Pixels red = colourPixels(a, Red565), blue = colourPixels(a, Blue565);
    EXPECT_GT(red.inside, redBefore.inside + 20) << redBefore.inside << " " << red.inside;
    EXPECT_GT(blue.inside, blueBefore.inside + 20) << blueBefore.inside << " " << blue.inside;
    EXPECT_EQ(red.outside, redBefore.outside);
    EXPECT_EQ(blue.outside, blueBefore.outside);

    // A pen whose channel lies beyond the collection's channels draws nothing.
    a.setU32(220 + 8, 2);
    a.u8(ITEM_REDRAW) = 1;
    settle();
    EXPECT_EQ(colourPixels(a, Red565).inside, redBefore.inside);
    EXPECT_GT(colourPixels(a, Blue565).inside, blueBefore.inside + 20);
}

// Each pen is drawn in the line type its curve was given: over samples that hold still, T1's
// solid line is unbroken and T2's dashed one alternates four pixels drawn with two left out.
TEST(HisTrendInTheSimulator, EachPenIsDrawnInItsLineStyle)
{
    SimWorkDir dir;
    std::unique_ptr<CompileFixture> f;
    const int t = compiledTwoCurveTrend(dir, f, 1); // the second entry: dashes
    ASSERT_GE(t, 0);
    ItemAttr &a = Item_Attr[t];
    EXPECT_EQ(a.u8(220 + 4), 1);      // solid, kept plus one
    EXPECT_EQ(a.u8(220 + 28 + 4), 2); // dash

    PanelClock = PanelClockRecord{0, 0, 9, 0, 26, 12, 2026};
    for (int i = 0; i < 7; ++i) {
        Memory_WriteWord('W', 20, 250); // a quarter of T1's range
        Memory_WriteWord('W', 21, 75);  // three quarters of T2's
        PanelClock.minute = 10 * i;
        History_AddSample();
    }
    a.u8(ITEM_REDRAW) = 1;
    settle();

    // The row of each pen's line and the run of its colour along it.
    const int x0 = int32_t(a.u32(180)), y0 = int32_t(a.u32(184));
    const int w = int32_t(a.u32(188)), h = int32_t(a.u32(192));
    auto rowOf = [&](double fraction) { return int((y0 + h) - h * fraction); };
    auto pattern = [&](int y, uint16_t colour) {
        std::string out;
        for (int x = x0; x < x0 + w; ++x)
            out += LCD_Reduce(framePixel(x, y)) == colour ? '1' : '0';
        return out;
    };
    const std::string red = pattern(rowOf(0.25), Red565);
    const std::string blue = pattern(rowOf(0.075), Blue565);
    const size_t redStart = red.find('1'), blueStart = blue.find('1');
    ASSERT_NE(redStart, std::string::npos);
    ASSERT_NE(blueStart, std::string::npos);
    EXPECT_EQ(red.substr(redStart, 60), std::string(60, '1'));
    std::string dashes;
    while (dashes.size() < 60)
        dashes += "111100";
    EXPECT_EQ(blue.substr(blueStart, 60), dashes.substr(0, 60));
}
