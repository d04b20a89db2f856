// A history data display made with its dialog over a data-log group of two internal words
// sampled periodically, compiled by the real main window and compile thread, read by the
// simulator's own loaders and drawn by its screen passes once the collection has samples.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "../../../../simulator/kernel/startup.h"
#include "history.h"
#include "historydisplay.h"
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
#include "hisdataitem.h"
#include "itemcloner.h"
#include "projectsysdata.h"
#include "qhisrecorddisplaygendlg.h"
#include "qhistorydatashow.h"
#include "historysimfixture.h"

#include <QSpinBox>

namespace {

using namespace historysim;

const QColor kRowText(255, 0, 0);

// Row-text pixels in a box of the screen.
int rowTextPixels(int x0, int x1, int y0, int y1)
{
    const quint16 colour = rgb565(kRowText);
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += LCD_Reduce(framePixel(x, y)) == colour ? 1 : 0;
    return n;
}

QHistoryDataShowAttr *placeDisplay(TvnDrawScene *screen, int rows, const QPointF &at)
{
    QHistoryDataShow dialog(nullptr);
    dialog.m_pGenPage->findChild<QSpinBox *>(QStringLiteral("m_rowspin"))->setValue(rows);
    dialog.m_pGenPage->setFontColor(kRowText);
    dialog.on_accept_clicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, dialog.m_pItem);
    auto *display = dynamic_cast<QHistoryDataShowAttr *>(copy);
    if (!display)
        return nullptr;
    screen->addItemEx(display, 10 + rows);
    display->setPos(at);
    return display;
}

// A project whose screen holds no stand-in item, over a data-log group of two internal words.
void prepareProject(CompileFixture &f)
{
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    dropStandInItem(f);
    f.window->m_pProjectSysData->dataLogs = {twoInternalWords()};
}

// Runs the real compile; a failure is reported with the output pane's lines.
void expectCompiled(CompileFixture &f)
{
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(HisDataInTheSimulator, LoggedSamplesFillTheFirstRowsAndATableWithoutRowsDrawsNone)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    prepareProject(f);
    QHistoryDataShowAttr *display = placeDisplay(f.screenA, 5, QPointF(0, 20));
    ASSERT_NE(display, nullptr);
    ASSERT_NE(placeDisplay(f.screenA, 0, QPointF(0, 200)), nullptr);
    const QRectF box = display->sceneBoundingRect();

    expectCompiled(f);
    if (testing::Test::HasFatalFailure())
        return;

    startScreenRuntime();
    dir.linkFont();
    loadWithEmptyHistory();
    ASSERT_EQ(Collect_Settings[2], 2);
    Cur_Sheet = 0;
    Screen_Load(0, 0);
    Item_Count = Sheet_ItemCount[0];
    const int t = itemOfKind(KIND_HIS_DATA);
    ASSERT_GE(t, 0);
    ItemAttr &a = Item_Attr[t];
    // The loader took the record: five rows of four columns (time, date, T1, T2) below the
    // title row, both channels shown, the columns a quarter of the width each.
    EXPECT_EQ(int16_t(a.u16(180)), 5);
    EXPECT_EQ(int16_t(a.u16(182)), 4);
    EXPECT_EQ(a.u32(164), 45u);
    EXPECT_EQ(a.u32(172), 125u);
    EXPECT_EQ(a.u8(192), 1);
    EXPECT_EQ(a.u8(193), 1);
    EXPECT_EQ(a.u32(184), 0x0000FFu);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(a.f64(216 + 8 * k), k / 4.0, 0.01) << k;

    PanelClock = PanelClockRecord{5, 30, 9, 0, 26, 12, 2026};
    for (int i = 0; i < Item_Count; ++i)
        Item_Attr[i].u8(ITEM_REDRAW) = 1;
    settle();
    const int rowTop = int(box.top()) + 25;
    EXPECT_EQ(rowTextPixels(0, 479, rowTop + 1, int(box.bottom()) - 1), 0);

    Memory_WriteWord('W', 20, 1234);
    Memory_WriteWord('W', 21, 56);
    History_AddSample();
    ASSERT_EQ(History_Count(), 1u);
    char text[32];
    HistoryTable_ChannelText(0, 0, History_ChannelOffset(0), text, sizeof text);
    EXPECT_STREQ(text, "1234");
    HistoryTable_ChannelText(1, 0, History_ChannelOffset(1), text, sizeof text);
    EXPECT_STREQ(text, "56");
    for (int i = 0; i < Item_Count; ++i)
        Item_Attr[i].u8(ITEM_REDRAW) = 1;
    settle();
    // Every column of the first row shows its text; the second row stays empty, and so does
    // the table without data rows below its title.
    for (int k = 0; k < 4; ++k)
        EXPECT_GT(rowTextPixels(k * 120 + 1, k * 120 + 119, rowTop + 1, rowTop + 24), 10) << k;
    EXPECT_EQ(rowTextPixels(0, 479, rowTop + 26, rowTop + 49), 0);
    EXPECT_EQ(rowTextPixels(0, 479, 200, CompileFixture::kHeight - 1), 0);
    g_projectLoaded = 0;
}

// The per-language lists follow the project's languages where the display is drawn and
// compiled; the language count a paste hands every item leaves them as they are.
TEST(HisDataInTheSimulator, TheCompileFitsTheListsToTheProjectsLanguagesAPasteDoesNot)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    prepareProject(f);
    QHistoryDataShowAttr *display = placeDisplay(f.screenA, 5, QPointF(0, 20));
    ASSERT_NE(display, nullptr);
    display->fitLanguages(3);
    display->m_lanColumns[0].columns[0].name = QStringLiteral("kept");

    display->setLanguageCount(2);
    EXPECT_EQ(display->m_lanTitles.size(), 3);
    EXPECT_EQ(display->m_lanColumns.size(), 3);

    f.window->m_pSysParameter->model.languageCount = 2;
    f.window->m_pSysParameter->model.languageNames = {QStringLiteral("L0"), QStringLiteral("L1")};
    expectCompiled(f);
    if (testing::Test::HasFatalFailure())
        return;
    EXPECT_EQ(display->m_lanTitles.size(), 2);
    EXPECT_EQ(display->m_lanColumns.size(), 2);
    EXPECT_EQ(display->m_lanColumns[0].columns[0].name, QStringLiteral("kept"));
}

// A data-log group that notifies at a fill level: the bit its dialog names is set by the
// sample that brings the records to that share of the maximum, not before.
TEST(HisDataInTheSimulator, TheFillNoticeSetsItsBitAtItsLevel)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    prepareProject(f);
    DataLogGroup group = twoInternalWords();
    group.nSampleSize = 100;
    group.bFullNotic = true;
    group.nFullNoticPercent = 30;
    group.sFullNoticAddr = internalAddr(QStringLiteral("LB"), 40);
    f.window->m_pProjectSysData->dataLogs = {group};

    expectCompiled(f);
    if (testing::Test::HasFatalFailure())
        return;

    startScreenRuntime();
    loadWithEmptyHistory();
    ASSERT_EQ(History_Maximum(), 100u);
    Memory_WriteBit(40, 0);
    for (int sample = 1; sample <= 29; ++sample)
        History_AddSample();
    EXPECT_EQ(Memory_ReadBit(40), 0) << "29 of 100 records";
    History_AddSample();
    EXPECT_EQ(History_Count(), 30u);
    EXPECT_EQ(Memory_ReadBit(40), 1) << "30 of 100 records";
    History_ClearRecords();
}
