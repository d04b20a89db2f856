// An alarm display and a history alarm display placed through their dialog, compiled by the
// real main window with a bit alarm on an internal bit, and run by the simulator's own
// loader and screen passes: setting the bit shows the alarm's text in the first row of both,
// also after a model change has rescaled them.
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

#include <QComboBox>
#include <QFile>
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
    loadAlarmProject(dir);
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

// A project drawn for an 800 x 480 model and changed to a 480 x 272 one in the system settings:
// the tables the adaptation rescaled reach the 480 x 272 simulator with their column lines
// where the editor now draws them, and each cell of the first row stays between its lines.
TEST(AlarmTablesInTheSimulator, AfterAModelChangeTheColumnsAreTheAdaptedTables)
{
    SimWorkDir dir;
    for (const char *file : {"EAmodel.dat", "EAmodelInfo.dat"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TVN_BIN_DIR "/") + QLatin1String(file),
                                QString::fromStdString(dir.path()) + QLatin1Char('/') + QLatin1String(file)));
    CompileFixture f(1, QString::fromStdString(dir.path()));
    useOneBitAlarm(f);
    ModelSetup &m = f.window->sys_param->model;
    m.modelName = QStringLiteral("EK070A");
    m.orientation = 1;
    m.panelWidth = 800;
    m.panelHeight = 480;
    f.window->sys_param->options.screenWidth = 800;
    f.window->sys_param->options.screenHeight = 480;
    for (TvnDrawScene *scene : std::as_const(f.window->scenes))
        if (scene && scene->m_kind == 0)
            scene->setPageRect(0, 0, 800, 480);
    f.screenA->removeItem(f.numeric);
    delete f.numeric;
    f.numeric = nullptr;
    AlarmTableItem *tables[] = {placeTable(f.screenA, 1, QPointF(300, 300)),
                                placeTable(f.screenA, 2, QPointF(300, 60))};

    // The system settings confirmed with the 480 x 272 model.
    const auto answer = f.window->dialog_runner;
    f.window->dialog_runner = [&](QDialog *d) {
        auto *models = d->findChild<QComboBox *>(QStringLiteral("comboBox"));
        if (!models)
            return answer(d);
        models->setCurrentIndex(models->findText(QStringLiteral("EK043A")));
        d->accept();
        return int(d->result());
    };
    f.window->saved = true;
    f.window->treeItemLDclick(f.window->tree_sys_param, 0);
    f.window->dialog_runner = answer;
    ASSERT_EQ(m.modelName, QStringLiteral("EK043A"));
    QVector<double> lines[2];
    for (int t = 0; t < 2; ++t) {
        EXPECT_NEAR(tables[t]->sceneBoundingRect().width(), 480 * 480.0 / 800, 1.0);
        lines[t] = AlarmTableItem::columnLineXs(tables[t]);
        ASSERT_EQ(lines[t].size(), 2);
    }

    ASSERT_TRUE(f.window->StartCompileThread()) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    startScreenRuntime();
    startSimGui(480, 272, f.window->model_params.value(QStringLiteral("EK043A")).USB != 0);
    loadAlarmProject(dir);
    PanelClock = PanelClockRecord{56, 34, 12, 0, 27, 12, 2026};
    Screen_Change(0);
    settle();
    LocalBit[100] = 1;
    DataRefresh_Pass();
    Alarm_Scan();
    settle();

    const int kinds[2] = {KIND_ALARM, KIND_HIS_ALARM};
    const int boundaries[2] = {252, 248};
    const quint16 colour = rgb565(kRowText);
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        int index = -1;
        for (int j = 0; j < Sheet_ItemCount[0]; ++j)
            if (Item_Attr[j].konglx() == kinds[t])
                index = j;
        ASSERT_GE(index, 0);
        const ItemAttr &a = Item_Attr[index];
        const int x = int32_t(a.u32(160)), y = int32_t(a.u32(164)), w = int32_t(a.u32(168));
        const int rowHeight = int32_t(a.u32(172)) / int32_t(a.u32(192));
        // The simulator's column lines lie on the editor's.
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(x + a.f64(boundaries[t] + 8 * k) * w, lines[t][k], 1.0) << k;
        // The first row: text in each column, none on a column line.
        const int edges[4] = {x, int(lines[t][0]), int(lines[t][1]), x + w};
        for (int c = 0; c < 3; ++c) {
            int inside = 0, onLine = 0;
            for (int py = y + 1; py < y + rowHeight - 1; ++py)
                for (int px = edges[c] - 1; px <= edges[c + 1] + 1; ++px) {
                    if (LCD_Reduce(framePixel(px, py)) != colour)
                        continue;
                    const bool line = px <= edges[c] + 1 || px >= edges[c + 1] - 1;
                    ++(line ? onLine : inside);
                }
            EXPECT_GT(inside, 20) << c;
            EXPECT_EQ(onLine, 0) << c;
        }
    }
    g_projectLoaded = 0;
}
