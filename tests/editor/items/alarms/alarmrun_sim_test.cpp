// An alarm display and a history alarm display placed through their dialog, compiled by the
// real main window with a bit alarm on an internal bit, and run by the simulator's own
// loader and screen passes: setting the bit shows the alarm's text in the first row of both.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names; its
// start-up header shares its name with one of the editor's.
#include "../../../../simulator/kernel/startup.h"
#include "alarms.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "projectload.h"
#include "runtimepasses.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "simtestgui.h"
#include "syspara.h"

#include "../../compiler/compilefixture.h"
#include "alarmsfixture.h"
#include "bitalarmfixture.h"
#include "compiledwriter.h"
#include "projectsysdata.h"
#include "qalarmcontrolgendlg.h"
#include "switchfake.h"

#include <QSpinBox>

namespace {

const QColor kRowText(0, 0, 255);

AlarmTableItem *placeTable(TvnDrawScene *screen, int kind, const QPointF &at)
{
    AlarmListDlg dialog(nullptr, kind);
    dialog.m_pGenDlg->findChild<QSpinBox *>(QStringLiteral("m_rowspin"))->setValue(3);
    dialog.m_pGenDlg->setfontcolorbtnColor(kRowText);
    dialog.accept();
    auto *item = static_cast<AlarmTableItem *>(dialog.takeResultItem());
    screen->addItemEx(item, 10 + kind);
    item->setPos(at);
    return item;
}

// Row-text pixels in a band of the screen.
int rowTextPixels(int y0, int y1)
{
    const quint16 colour = rgb565(kRowText);
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < CompileFixture::kWidth; ++x)
            n += LCD_Reduce(framePixel(x, y)) == colour ? 1 : 0;
    return n;
}

void settle()
{
    for (int round = 0; round < 4; ++round) {
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
}

} // namespace

TEST(AlarmTablesInTheSimulator, ABitAlarmShowsInBothTables)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->model_params[QStringLiteral("TestPanel")].addrRange = 9999;
    useOneBitAlarm(f);
    AlarmTableItem *active = placeTable(f.screenA, 1, QPointF(0, 20));
    AlarmTableItem *history = placeTable(f.screenA, 2, QPointF(0, 150));
    const QRectF activeBox = active->sceneBoundingRect();
    const QRectF historyBox = history->sceneBoundingRect();

    ASSERT_TRUE(f.window->StartCompileThread()) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    startScreenRuntime();
    dir.linkFont();
    Memory_ClearAreas();
    Alarms_Reset();
    SysPara_Load();
    Read_Message();
    AlarmHistory_Clear();
    Screen_Change(0);
    settle();
    int activeIndex = -1, historyIndex = -1;
    for (int j = 0; j < Sheet_ItemCount[0]; ++j) {
        if (Item_Attr[j].konglx() == KIND_ALARM)
            activeIndex = j;
        if (Item_Attr[j].konglx() == KIND_HIS_ALARM)
            historyIndex = j;
    }
    ASSERT_GE(activeIndex, 0);
    ASSERT_GE(historyIndex, 0);
    // The loader took each table's record: its rows, its text colour and its boundaries.
    for (int index : {activeIndex, historyIndex}) {
        SCOPED_TRACE(index);
        const ItemAttr &a = Item_Attr[index];
        EXPECT_EQ(a.u32(192), 3u);
        EXPECT_EQ(a.u32(188), 0xFF0000u);
        EXPECT_EQ(a.u8(176), 1);
        EXPECT_EQ(a.u8(177), 1);
    }
    EXPECT_NEAR(Item_Attr[activeIndex].f64(252), 1.0 / 3, 0.01);
    EXPECT_NEAR(Item_Attr[activeIndex].f64(260), 2.0 / 3, 0.01);
    EXPECT_NEAR(Item_Attr[historyIndex].f64(248), 1.0 / 3, 0.01);
    EXPECT_NEAR(Item_Attr[historyIndex].f64(256), 2.0 / 3, 0.01);

    // The first alarm row of each table: below its title row, one row high.
    const int activeRow = int(activeBox.top()) + int(activeBox.height()) / 4;
    const int historyRow = int(historyBox.top()) + int(historyBox.height()) / 4;
    const int rowHeight = int(activeBox.height()) / 4;
    EXPECT_EQ(rowTextPixels(activeRow + 1, activeRow + rowHeight - 1), 0);
    EXPECT_EQ(rowTextPixels(historyRow + 1, historyRow + rowHeight - 1), 0);

    LocalBit[100] = 1;
    DataRefresh_Pass();
    Alarm_Scan();
    EXPECT_EQ(Alarm_Active().count, 1);
    settle();
    EXPECT_GT(rowTextPixels(activeRow + 1, activeRow + rowHeight - 1), 20);
    EXPECT_GT(rowTextPixels(historyRow + 1, historyRow + rowHeight - 1), 20);
    // The second rows stay empty.
    EXPECT_EQ(rowTextPixels(activeRow + rowHeight + 1, activeRow + 2 * rowHeight - 1), 0);
    EXPECT_EQ(rowTextPixels(historyRow + rowHeight + 1, historyRow + 2 * rowHeight - 1), 0);
    g_projectLoaded = 0;
}
