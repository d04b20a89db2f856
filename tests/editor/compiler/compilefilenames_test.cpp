/*
 * Pins the literal spelling of the compile file names and how they are joined to a working folder.
 */
#include "compilefilenames.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace CompileFileNames;

TEST(CompileFileNames, NamesKeepTheirSpellingUnderTheCompileFolder)
{
    EXPECT_STREQ(SYSPARA_FILE, "compile/SysPara.dat");
    EXPECT_STREQ(MARCORUN_FILE, "compile/MarcoRun.dat");
    EXPECT_STREQ(ALARMMUTI_FILE, "compile/AlarmMuti.dat");
    EXPECT_STREQ(UPLOAD_FILE, "compile/upLoad.tvr");
    EXPECT_EQ(compilePath(QStringLiteral("SheetPara.dat")), QLatin1String(SHEETPARA_FILE));
    EXPECT_EQ(compilePath(QStringLiteral("ControlPixel12.dat")), QStringLiteral("compile/ControlPixel12.dat"));
}

TEST(CompileFileNames, RelativeNamesPlaceUnderAWorkingFolder)
{
    // An empty folder must leave the name relative, with no leading slash that would point at the
    // root.
    EXPECT_EQ(inWorkDir(QString(), CONTROLPARA_FILE), QStringLiteral("compile/ControlPara.dat"));
    EXPECT_EQ(inWorkDir(QStringLiteral("/tmp/work"), CONTROLPARA_FILE),
              QStringLiteral("/tmp/work/compile/ControlPara.dat"));
    // A trailing slash on the folder must not be doubled.
    EXPECT_EQ(inWorkDir(QStringLiteral("/tmp/work/"), FONT_HZ_FILE), QStringLiteral("/tmp/work/Firmware/HZ.bin"));
}
