// The settings compile takes only as many global and initialisation macros as the panel runs;
// the entries past them are named in a warning instead of being dropped without a word.

#include "language.h"
#include "msgtype.h"
#include "systemcompilefake.h"
#include "systemdatacompiler.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Each row sets up a project with the given counts and compares the whole list of messages that
// start with "1:", so a missing, extra or reordered warning fails the row.
TEST(LeftOutMacros, TheSettingsCompileNamesTheEntriesThePanelDoesNotRun)
{
    struct LengthCase
    {
        int globals;
        int inits;
        int english;
        QStringList notices;
    };
    // 64 global and 16 initialisation macros are the largest counts without a warning. One more of
    // either brings a warning that gives the position and name of what is left out, as in 65:M65.
    // The last row passes both limits and expects the global warning first.
    const LengthCase cases[] = {
        {64, 16, 0, {}},
        {65, 16, 0, {QString::fromUtf8("1:全局宏只编译前64个，以下全局宏不会运行：65:M65")}},
        {64, 18, 1, {QStringLiteral("1:Only the first 16 initialisation macros are compiled; these do not run: 17:M17, 18:M18")}},
        {66, 17, 0,
         {QString::fromUtf8("1:全局宏只编译前64个，以下全局宏不会运行：65:M65, 66:M66"),
          QString::fromUtf8("1:初始化宏只编译前16个，以下初始化宏不会运行：17:M17")}},
    };
    for (const LengthCase &c : cases) {
        SCOPED_TRACE(c.globals * 100 + c.inits);
        g_bEnglish = c.english;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("compile"));
        SystemCompileFake fake;
        fake.addScene(QStringLiteral("Main"));
        fake.data.sFirstScene = QStringLiteral("Main");
        fake.data.sScreensaver = QStringLiteral("Main");
        fake.data.sThirdScene = QStringLiteral("Main");
        // Global and initialisation entries share these macros by name, so the larger count is
        // enough: 66 and 17 need M1 to M66.
        for (int i = 1; i <= qMax(c.globals, c.inits); ++i)
            fake.addMacro(QStringLiteral("M%1").arg(i));
        for (int i = 1; i <= c.globals; ++i) {
            GlobalMacroInfo m;
            m.sMacroName = QStringLiteral("M%1").arg(i);
            fake.sys.globalMacros << m;
        }
        for (int i = 1; i <= c.inits; ++i)
            fake.sys.initMacros << InitMacroInfo{QStringLiteral("M%1").arg(i), QString()};
        SystemDataCompiler compiler(&fake, dir.path());
        compiler.compileSystemData();
        QStringList notices;
        for (const QString &m : std::as_const(fake.messages))
            if (m.startsWith(QStringLiteral("1:")))
                notices << m;
        EXPECT_EQ(notices, c.notices);
        EXPECT_TRUE(fake.ok) << "a warning does not fail the compile";
    }
    // The language flag is global to the process, so it goes back to 0 for the tests that run
    // afterwards.
    g_bEnglish = 0;
}
