// A screen with a three-frame GIF display and a table, compiled by the real main window and
// compile thread and run by the simulator's own loader and screen passes: the table is in the
// screen's background, the GIF steps one frame per pass while its control bit allows.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "../../../../simulator/kernel/startup.h"
#include "internalvalues.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "pictures.h"
#include "projectload.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "simtestgui.h"
#include "syspara.h"

#include "../../compiler/compilefixture.h"
#include "compiledwriter.h"
#include "giffixture.h"
#include "switchfake.h"
#include "tabledialog.h"
#include "tableitem.h"

extern int Item_Count;

namespace {

uint16_t pixel(int x, int y)
{
    return LCD_Reduce(framePixel(x, y));
}

uint16_t frame565(int k)
{
    return rgb565(Gif89a::frameColor(k));
}

// One drawing pass of the system-windows task, whose windows the screen task then paints.
void drawPass()
{
    ScreenPasses_RunSysWindows();
    ScreenPasses_RunScreen();
}

void setBit(uint32_t address, uint8_t value)
{
    Memory_WriteBit(address, value);
    Items_RefreshInternal();
}

// Compiles the fixture's project and has the simulator read it, with its screen runtime when
// asked.
::testing::AssertionResult compileAndRead(CompileFixture &f, bool runtime)
{
    if (!f.window->StartCompileThread() || !f.waitForCompile())
        return ::testing::AssertionFailure() << "the compile did not run";
    if (!f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        return ::testing::AssertionFailure() << f.outputLines().join(QLatin1Char('\n')).toStdString();
    if (runtime)
        startScreenRuntime();
    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    SysPara_Load();
    Read_Message();
    return ::testing::AssertionSuccess();
}

int gifIndex()
{
    for (int j = 0; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == KIND_GIF)
            return j;
    return -1;
}

QStaticPictureItem *placeGif(CompileFixture &f, const QString &path, const QPointF &at)
{
    QStaticPictureItem *gif = makeGifItem(path);
    gif->m_nBitControl = 1;
    gif->m_nValidState = 1;
    gif->m_controlAddr = internalAddr(QStringLiteral("LB"), 40);
    gif->m_sControlBit = QStringLiteral("LB40");
    f.screenA->addItemEx(gif, 10);
    gif->setPos(at);
    return gif;
}

} // namespace

TEST(GifAndTableInTheSimulator, TheTableIsInTheBackgroundAndTheGifStepsWhileItsBitAllows)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].gifFrames = 10;
    GifFiles files;
    QStaticPictureItem *gif = placeGif(f, files.gif(QStringLiteral("three.gif"), 3), QPointF(20, 100));

    // A table as its dialog makes it by default, placed at (300, 100) in its 160 box.
    {
        Table dialog(nullptr, f.window.get());
        dialog.accept();
        auto *table = static_cast<QGraphicsItem *>(dialog.item()->Clone());
        f.screenA->addItemEx(table, 11);
        table->setPos(300, 100);
    }

    ASSERT_TRUE(compileAndRead(f, true));
    // The compile left the item on its first frame.
    EXPECT_EQ(frameOfColour(shownColour(gif), 3), 0);
    Cur_Sheet = 0;
    Screen_Load(0, 0);
    ASSERT_EQ(Sheet_ItemCount[0], 2); // the fixture's numeric display and the GIF; the table has no record
    Item_Count = Sheet_ItemCount[0];
    const int index = gifIndex();
    ASSERT_GE(index, 0);
    const ItemAttr &a = Item_Attr[index];
    EXPECT_EQ(a.u16(ITEM_X), 20);
    EXPECT_EQ(a.u16(ITEM_W), 100);
    EXPECT_EQ(a.u32(160), 3u);
    EXPECT_EQ(a.u32(16), 3u * 100 * 100 * 2);

    // The screen's windows are made and drawn once before the passes settle.
    for (int round = 0; round < 4; ++round) {
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
    // The table: grey cells, black border and grid lines at 40, 80, 120 of its box.
    const uint16_t grey = rgb565(QColor(224, 224, 224));
    const uint16_t black = rgb565(Qt::black);
    EXPECT_EQ(pixel(320, 120), grey);
    EXPECT_EQ(pixel(440, 240), grey);
    EXPECT_EQ(pixel(340, 120), black);
    EXPECT_EQ(pixel(320, 140), black);
    EXPECT_EQ(pixel(300, 180), black);
    EXPECT_EQ(pixel(380, 259), black);
    EXPECT_NE(pixel(470, 180), grey);

    // The bit is 0: the GIF stays on its first frame, pass after pass.
    for (int pass = 0; pass < 4; ++pass) {
        drawPass();
        EXPECT_EQ(pixel(70, 150), frame565(0)) << pass;
    }
    // The bit is 1: one frame per pass, round and round.
    setBit(40, 1);
    drawPass();
    const uint16_t first = pixel(70, 150);
    int at = -1;
    for (int k = 0; k < 3; ++k)
        if (first == frame565(k))
            at = k;
    ASSERT_GE(at, 0);
    for (int pass = 1; pass <= 6; ++pass) {
        drawPass();
        EXPECT_EQ(pixel(70, 150), frame565((at + pass) % 3)) << pass;
    }
    setBit(40, 0);
    drawPass();
    EXPECT_EQ(pixel(70, 150), frame565(0));
}

// A file that is gone, and an item (from a damaged project) that names no file at all: neither
// compiles as a GIF without frames.
TEST(GifAndTableInTheSimulator, AGifWhoseFileIsGoneFailsTheCompileWithItsMessage)
{
    const struct {
        const char *name;
        bool namesNoFile;
    } cases[] = {{"file removed", false}, {"no file named", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SimWorkDir dir;
        CompileFixture f(1, QString::fromStdString(dir.path()));
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        GifFiles files;
        const QString path = files.gif(QStringLiteral("gone.gif"), 3);
        QStaticPictureItem *gif = placeGif(f, path, QPointF(20, 100));
        if (c.namesNoFile)
            gif->m_sGifPath.clear();
        else
            QFile::remove(path);
        ASSERT_TRUE(f.window->StartCompileThread());
        ASSERT_TRUE(f.waitForCompile());
        const QStringList lines = f.outputLines();
        EXPECT_FALSE(lines.contains(pickText("编译成功...", "Compile Success...")));
        const QString expected =
            pickText(QStringLiteral("编译错误：第") + f.screenA->m_sNumber + QStringLiteral("页面"),
                     QStringLiteral("Compile error: NO") + f.screenA->m_sNumber + QStringLiteral("Page"))
            + QStringLiteral(": [Main]") + pickText("GIF显示器", "GIF-display") + QStringLiteral(": ")
            + pickText("图片不存在或格式错误，请重新选择GIF图片！",
                       "image does not exist or format error, please reselect GIF image!");
        EXPECT_TRUE(lines.contains(expected)) << lines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(GifAndTableInTheSimulator, AGifLongerThanTheModelAllowsBringsItsFramesAtEqualSteps)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].gifFrames = 10;
    GifFiles files;
    QStaticPictureItem *gif = makeGifItem(files.gif(QStringLiteral("many.gif"), 25));
    f.screenA->addItemEx(gif, 10);
    gif->setPos(20, 100);
    ASSERT_TRUE(compileAndRead(f, false));
    Item_Count = Sheet_ItemCount[0];
    for (int j = 0; j < Item_Count; ++j)
        Item_LoadRecord(j, ItemSource, 0);
    const int index = gifIndex();
    ASSERT_GE(index, 0);
    const ItemAttr &a = Item_Attr[index];
    EXPECT_EQ(a.u32(160), 10u);
    const uint32_t one = 2u * a.u16(ITEM_W) * a.u16(ITEM_H);
    EXPECT_EQ(a.u32(16), 10 * one);
    // The frames are read where the screen's drawing reads them.
    g_itemPictureBase = ControlPixel_LoadScreen(0);
    ASSERT_TRUE(g_itemPictureBase);
    for (int k = 0; k < 10; ++k) {
        const uint8_t *p = Item_PictureAddress(index, k, one);
        ASSERT_NE(p, nullptr) << k;
        const int at = 2 * (50 * a.u16(ITEM_W) + 50);
        EXPECT_EQ(uint16_t(p[at] | (p[at + 1] << 8)), frame565(2 * k)) << k;
    }
}
