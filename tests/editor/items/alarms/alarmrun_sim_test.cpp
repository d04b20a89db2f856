// An alarm display and a history alarm display placed through their dialog, compiled by the
// real main window with a bit alarm on an internal bit, and run by the simulator's own
// loader and screen passes: setting the bit shows the alarm's text in the first row of both,
// also after a model change has rescaled them, with a font that fits the rescaled table.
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
#include "itemdatakey.h"
#include "projectsysdata.h"
#include "qalarmcontrolgendlg.h"
#include "qsimpletextitem.h"
#include "switchfake.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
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
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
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

// A table left showing its second language: the compile pictures it in every language and
// gives it back that language, which its record tells the panel and its project file keeps.
TEST(AlarmTablesInTheSimulator, TheRecordCarriesTheLanguageTheTableShows)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    useOneBitAlarm(f);
    ModelSetup &m = f.window->m_pSysParameter->model;
    m.languageNames = {QStringLiteral("L0"), QStringLiteral("L1")};
    m.languageCount = 2;
    m.currentLanguage = 0;
    AlarmListDlg dialog(nullptr, 1);
    dialog.m_pGenDlg->findChild<QComboBox *>(QStringLiteral("lanCombox"))->setCurrentIndex(1);
    dialog.accept();
    auto *table = static_cast<AlarmTableItem *>(dialog.takeResultItem());
    f.screenA->addItemEx(table, 11);
    table->setPos(0, 20);
    ASSERT_EQ(table->getCurLanguage(), 1);

    ASSERT_TRUE(f.window->StartCompileThread()) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(table->getCurLanguage(), 1);

    startScreenRuntime();
    loadAlarmProject(dir);
    Screen_Change(0);
    int records = 0;
    for (int j = 0; j < Sheet_ItemCount[0]; ++j) {
        if (Item_Attr[j].konglx() != KIND_ALARM)
            continue;
        ++records;
        EXPECT_EQ(Item_Attr[j].u32(248), 1u);
    }
    EXPECT_EQ(records, 1);
    g_projectLoaded = 0;
}

namespace {

// The model catalogue the model change reads, beside the project.
bool copyModelCatalogue(SimWorkDir &dir)
{
    for (const char *file : {"EAmodel.dat", "EAmodelInfo.dat"})
        if (!QFile::copy(QStringLiteral(TVN_BIN_DIR "/") + QLatin1String(file),
                         QString::fromStdString(dir.path()) + QLatin1Char('/') + QLatin1String(file)))
            return false;
    return true;
}

// A project on the 800 x 480 panel with one bit alarm and an empty first screen, ready for the
// tables a test places before it changes the model.
void startOnTheSevenInchPanel(CompileFixture &f)
{
    useOneBitAlarm(f);
    ModelSetup &m = f.window->m_pSysParameter->model;
    m.modelName = QStringLiteral("EK070A");
    m.orientation = 1;
    m.panelWidth = 800;
    m.panelHeight = 480;
    f.window->m_pSysParameter->options.screenWidth = 800;
    f.window->m_pSysParameter->options.screenHeight = 480;
    for (TvnDrawScene *scene : std::as_const(f.window->m_sceneList))
        if (scene && scene->m_kind == 0)
            scene->setPageRect(0, 0, 800, 480);
    f.screenA->removeItem(f.numeric);
    delete f.numeric;
    f.numeric = nullptr;
}

} // namespace

// A project drawn for an 800 x 480 model and changed to a 480 x 272 one in the system settings:
// the tables the adaptation rescaled reach the 480 x 272 simulator with their column lines
// where the editor now draws them, and each cell of the first row stays between its lines.
TEST(AlarmTablesInTheSimulator, AfterAModelChangeTheColumnsAreTheAdaptedTables)
{
    SimWorkDir dir;
    ASSERT_TRUE(copyModelCatalogue(dir));
    CompileFixture f(1, QString::fromStdString(dir.path()));
    startOnTheSevenInchPanel(f);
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
    f.window->m_bSaved = true;
    f.window->treeItemLDclick(f.window->tree_sys_param, 0);
    f.window->dialog_runner = answer;
    ASSERT_EQ(f.window->m_pSysParameter->model.modelName, QStringLiteral("EK043A"));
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
    startSimGui(480, 272, f.window->m_modelParamMap.value(QStringLiteral("EK043A")).USB != 0);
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

// A fresh project's alarm display, drawn on an 800 x 480 page, taken to the small panel and to
// the turned 480 x 272 one: the adaptation scales the table but not its font, so the table
// takes the largest of its sizes that fits its rows and columns. The titles the editor renders
// then lie whole inside the title row in the simulator, and the first row's cells between
// their lines, on the small panel. The turned panel's three columns are 54 pixels wide, less
// than the 60 of the smallest font's date: the table takes that smallest font, its titles fit,
// and the stamps fill their columns to the lines or beyond.
struct AdaptedTableCase {
    const char *model;
    int displayMode; // index of the display mode list: 0 horizontal, 1 vertical
    int panelW, panelH;
    bool portrait;
    int fontSize;
    bool stampsFit;
};

class AlarmTableAfterModelChange : public ::testing::TestWithParam<AdaptedTableCase> {};

TEST_P(AlarmTableAfterModelChange, TakesTheLargestFontThatFitsItsRowsAndColumns)
{
    const AdaptedTableCase &c = GetParam();
    SimWorkDir dir;
    ASSERT_TRUE(copyModelCatalogue(dir));
    CompileFixture f(1, QString::fromStdString(dir.path()));
    startOnTheSevenInchPanel(f);

    // The page's defaults: five rows, time, date and message, 16 pixels; titles in a colour of
    // their own.
    const QColor titleColour(0, 128, 0);
    AlarmListDlg dialog(nullptr, 1);
    dialog.m_pGenDlg->setfontcolorbtnColor(kRowText);
    dialog.m_pGenDlg->setttextcolorbtnColor(titleColour);
    dialog.accept();
    auto *table = static_cast<AlarmTableItem *>(dialog.takeResultItem());
    f.screenA->addItemEx(table, 10);
    table->setPos(100, 100);
    ASSERT_EQ(table->m_attr.fontSize, 16);
    ASSERT_EQ(table->m_attr.rowCount, 5);

    const auto answer = f.window->dialog_runner;
    f.window->dialog_runner = [&](QDialog *d) {
        auto *models = d->findChild<QComboBox *>(QStringLiteral("comboBox"));
        if (!models)
            return answer(d);
        models->setCurrentIndex(models->findText(QLatin1String(c.model)));
        d->findChild<QComboBox *>(QStringLiteral("nDisplayMode"))->setCurrentIndex(c.displayMode);
        d->accept();
        return int(d->result());
    };
    f.window->m_bSaved = true;
    f.window->treeItemLDclick(f.window->tree_sys_param, 0);
    f.window->dialog_runner = answer;
    ASSERT_EQ(f.window->m_pSysParameter->model.modelName, QLatin1String(c.model));

    // The editor: every language and every text of the table in the fitted size, each title
    // text's box as high as the font at least.
    EXPECT_EQ(table->m_attr.fontSize, c.fontSize);
    for (const AlarmTitleEntry &e : std::as_const(table->m_attr.titles))
        EXPECT_EQ(e.fontSize, c.fontSize);
    int titles = 0;
    for (QGraphicsItem *child : table->childItems()) {
        if (child->type() != SimpleTextItemType)
            continue;
        auto *text = static_cast<QSimpleTextItem *>(child);
        EXPECT_EQ(text->getFontSize(), c.fontSize);
        if (child->data(ItemNameKey).toString().startsWith(QLatin1String("Text"))) {
            ++titles;
            EXPECT_GE(text->sceneBoundingRect().height() + 0.5, c.fontSize);
        }
    }
    EXPECT_EQ(titles, 3);
    const QVector<double> lines = AlarmTableItem::columnLineXs(table);
    ASSERT_EQ(lines.size(), 2);
    const QRectF box = table->sceneBoundingRect();

    ASSERT_TRUE(f.window->StartCompileThread()) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    startScreenRuntime();
    startSimGui(c.panelW, c.panelH, f.window->m_modelParamMap.value(QLatin1String(c.model)).USB != 0, c.portrait);
    loadAlarmProject(dir);
    PanelClock = PanelClockRecord{56, 34, 12, 1, 28, 12, 2026};
    Screen_Change(0);
    settle();
    LocalBit[100] = 1;
    DataRefresh_Pass();
    Alarm_Scan();
    settle();

    int index = -1;
    for (int j = 0; j < Sheet_ItemCount[0]; ++j)
        if (Item_Attr[j].konglx() == KIND_ALARM)
            index = j;
    ASSERT_GE(index, 0);
    const ItemAttr &a = Item_Attr[index];
    EXPECT_EQ(int32_t(a.u32(184)), c.fontSize);
    const int x = int32_t(a.u32(160)), y = int32_t(a.u32(164)), w = int32_t(a.u32(168));
    const int rowHeight = int32_t(a.u32(172)) / int32_t(a.u32(192));

    // The title row as the editor rendered it, its texts green over yellow: their ink spans
    // as many lines as the font draws the titles with, so no glyph is cut at the table's top
    // edge or at the title row's line.
    auto titleInk = [](int px, int py) {
        const QColor p = QColor::fromRgb(framePixel(px, py));
        return p.green() > 2 * p.red() && p.green() > 2 * p.blue();
    };
    const AlarmTitleEntry &e = table->m_attr.titles.first();
    QFont titleFont(e.fontName);
    titleFont.setPixelSize(c.fontSize);
    const int glyphLines = int(QFontMetricsF(titleFont).tightBoundingRect(e.timeTitle).height());
    int firstLine = -1, lastLine = -1, ink = 0;
    for (int py = int(box.top()) - 4; py < y; ++py)
        for (int px = int(box.left()); px < int(box.right()); ++px)
            if (titleInk(px, py)) {
                ++ink;
                lastLine = py;
                if (firstLine < 0)
                    firstLine = py;
            }
    EXPECT_GT(ink, 30);
    EXPECT_GE(firstLine, int(box.top())) << "title ink above the table";
    EXPECT_GE(lastLine - firstLine + 1, glyphLines - 1) << "title glyphs cut";
    EXPECT_GT(glyphLines, c.fontSize / 2);

    // The first alarm row: each stamp between its column's lines, and the message shown.
    const quint16 colour = rgb565(kRowText);
    const int edges[4] = {x, int(lines[0]), int(lines[1]), x + w};
    for (int col = 0; col < 3; ++col) {
        int inside = 0, onLine = 0;
        for (int py = y + 1; py < y + rowHeight - 1; ++py)
            for (int px = edges[col] - 1; px <= edges[col + 1] + 1; ++px) {
                if (LCD_Reduce(framePixel(px, py)) != colour)
                    continue;
                ++((px <= edges[col] + 1 || px >= edges[col + 1] - 1) ? onLine : inside);
            }
        EXPECT_GT(inside, 10) << col;
        if (col < 2 && c.stampsFit) {
            EXPECT_EQ(onLine, 0) << "the stamp of column " << col << " crosses its line";
        }
    }
    g_projectLoaded = 0;
}

INSTANTIATE_TEST_SUITE_P(SmallAndTurned, AlarmTableAfterModelChange,
                         ::testing::Values(AdaptedTableCase{"EK035A", 0, 320, 240, false, 12, true},
                                           AdaptedTableCase{"EK043A", 1, 480, 272, true, 12, false}));
