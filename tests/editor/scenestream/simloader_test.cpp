// What the screen compile writes, read by the panel simulator's own project loader.

#include <gtest/gtest.h>

#include <QDir>

#include "compiledwriter.h"
#include "mainwindowservices.h"
#include "projectload.h"
#include "scenestreamfake.h"
#include "syspara.h"
#include "tvndrawscene.h"

namespace {

// Compiles a plain screen and a centred pop-up window into files, then loads them with the
// simulator's code and checks its global tables. The editor's writer and the simulator's reader
// are thus tested against each other. Both compiles must come before the load, in index order.
TEST(SceneCompileSimulatorTest, TheLoaderReadsTheScreenTable)
{
    SimWorkDir dir; // the simulator reads from its current folder
    // Opening a file for writing does not create its folder.
    QDir().mkpath(QStringLiteral("compile"));
    SceneStreamFake fake;
    MacroLib lib;
    lib.libName = QStringLiteral("Blink");
    lib.isMacro = true;
    fake.library = {lib};

    TvnDrawScene screen;
    screen.m_kind = 0;
    screen.m_sName = QStringLiteral("Main");
    screen.m_sNumber = QStringLiteral("0");
    screen.setPageRect(0, 0, 480, 272);
    // Set anew before each compile, as the count belongs to the screen being compiled.
    fake.itemCount = 3;
    ASSERT_TRUE(screen.compileScreens(0));

    TvnDrawScene window;
    window.m_kind = 1;
    window.m_sName = QStringLiteral("弹窗");
    window.m_sNumber = QStringLiteral("20");
    window.m_bCentered = true;
    window.m_bCloseButton = true;
    window.m_pageRect = QRectF(0, 0, 200, 100);
    window.setPageRect(0, 0, 200, 100);
    ScreenMacroInfo macro;
    macro.sMacroName = QStringLiteral("Blink");
    window.m_macros = {macro, macro};
    // Centring needs the panel size: x is (480 - 200) / 2 = 140 and y is (272 - 100) / 2 = 86.
    fake.sys.options.screenWidth = 480;
    fake.sys.options.screenHeight = 272;
    fake.itemCount = 5;
    fake.pictureTotal = 4000;
    ASSERT_TRUE(window.compileScreens(1));
    ASSERT_TRUE(fake.ok);

    SysParaWriter sys;
    sys.screenCount(2);
    dir.write("compile/SysPara.dat", sys.image);
    SysPara_Load();
    Read_Message();

    // Fatal on mismatch, so the entries below are not read from a table that was not filled.
    ASSERT_EQ(Sheet_Count, 2);
    EXPECT_EQ(sheet_s[0].Sheet_Type, 0);
    EXPECT_STREQ(sheet_s[0].name, "Main");
    EXPECT_EQ(sheet_s[0].width, 480);
    EXPECT_EQ(sheet_s[0].height, 272);
    EXPECT_EQ(Sheet_ItemCount[0], 3);
    EXPECT_EQ(sheet_s[1].Sheet_Type, 1);
    // The 5 items plus the window's 2 macros.
    EXPECT_EQ(Sheet_ItemCount[1], 7);
    EXPECT_EQ(sheet_s[1].centred, 1);
    EXPECT_EQ(sheet_s[1].number, 20);
    EXPECT_EQ(sheet_s[1].windowOption, 1);
    EXPECT_EQ(sheet_s[1].x, 140);
    EXPECT_EQ(sheet_s[1].y, 86);
    EXPECT_EQ(sheet_s[1].pictureLength, 4000u);
    EXPECT_STREQ(sheet_s[1].name, "\xB5\xAF\xB4\xB0"); // 弹窗 in GB2312
}

} // namespace
