// The check of the project's macro references before a compile.

#include <gtest/gtest.h>

#include <QGraphicsRectItem>

#include "language.h"
#include "macrolib.h"
#include "macroreferencecheck.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

namespace {

// An item that names a macro with a fixed answer of its check.
class MacroNamingItem : public QVisableItem
{
public:
    // The rectangle gives the item some content and an extent of its own.
    MacroNamingItem(int answer, const QString &macro) : m_answer(answer), m_macro(macro)
    {
        addToGroup(new QGraphicsRectItem(0, 0, 10, 10));
    }
    // The answer decides the row: 1 gives none, 0 one for a macro that is not compiled, -1 one for
    // a macro that does not exist. The name handed back is what the row's text shows.
    int checkMacro(QString &macroName) override
    {
        macroName = m_macro;
        return m_answer;
    }
    QString getItemName() override { return QStringLiteral("Button"); }
    int m_answer;
    QString m_macro;
};

// Flags are set directly, so a library can be marked compiled without any binary or source.
MacroLib lib(const char *name, bool compiled, bool isMacro = true)
{
    MacroLib m;
    m.libName = QString::fromUtf8(name);
    m.isMacro = isMacro;
    m.setCompiled(compiled);
    return m;
}

// Keeps only the wording, in row order; scene and item are compared separately.
QStringList texts(const QVector<MacroReferenceRow> &rows)
{
    QStringList out;
    for (const MacroReferenceRow &r : rows)
        out << r.text;
    return out;
}

// Holds a project with two scenes, Main and Popup, and no references until a test adds them. The
// language flag is global, so it is set to 0 before each test and put back after it, or an English
// test would change the texts expected by the next.
class MacroReferenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bEnglish = 0;
        screen.m_sName = QStringLiteral("Main");
        popup.m_kind = 1;
        popup.m_sName = QStringLiteral("Popup");
    }
    void TearDown() override { g_bEnglish = 0; }
    void initMacro(const char *name)
    {
        InitMacroInfo m;
        m.sMacroName = QString::fromUtf8(name);
        sys.initMacros.append(m);
    }
    void globalMacro(const char *name)
    {
        GlobalMacroInfo m;
        m.sMacroName = QString::fromUtf8(name);
        sys.globalMacros.append(m);
    }
    void sceneMacro(TvnDrawScene &scene, const char *name)
    {
        ScreenMacroInfo m;
        m.sMacroName = QString::fromUtf8(name);
        scene.m_macros.append(m);
    }
    // The order of the scenes matters: a row's sceneIndex is the position in this list, 0 for Main
    // and 1 for Popup.
    QVector<MacroReferenceRow> check(const QVector<MacroLib> &macros)
    {
        return macroReferenceErrors(macros, &sys, {&screen, &popup});
    }

    SysParameter sys;
    TvnDrawScene screen;
    TvnDrawScene popup;
};

TEST_F(MacroReferenceTest, AProjectWithoutReferencesPasses)
{
    EXPECT_TRUE(check({}).isEmpty());
    // An answer of 1 with an empty name stands for an item that refers to no macro; it adds no row
    // even though the only macro is not compiled.
    screen.addItemEx(new MacroNamingItem(1, QString()), 1);
    EXPECT_TRUE(check({lib("A", false)}).isEmpty());
}

TEST_F(MacroReferenceTest, EveryBadReferenceIsARowInTheOrderFound)
{
    const QVector<MacroLib> macros = {lib("Built", true), lib("Raw", false), lib("Funcs", true, false)};
    initMacro("Raw");
    initMacro("Gone");
    // The same missing name twice gives two rows: references are not merged by name.
    initMacro("Gone");
    initMacro("Funcs"); // a function library of that name counts
    globalMacro("raw");  // letter case matters
    globalMacro("Built");
    // Added to Popup before Main on purpose of order: the rows still come out scene by scene, each
    // scene's own macros before its items.
    sceneMacro(popup, "Missing");
    sceneMacro(screen, "Raw");
    auto *notBuilt = new MacroNamingItem(0, QStringLiteral("Raw"));
    auto *missing = new MacroNamingItem(-1, QStringLiteral("Nowhere"));
    screen.addItemEx(notBuilt, 1);
    popup.addItemEx(missing, 1);
    // An item inside a group is not a top-level item: it is left out.
    auto *group = new QItemGroup;
    group->addToGroup(new MacroNamingItem(-1, QStringLiteral("Inside")));
    screen.addItemEx(group, 2);

    const QVector<MacroReferenceRow> rows = check(macros);
    EXPECT_EQ(texts(rows), QStringList({
                               QStringLiteral("error:初始化宏引用了未编译通过的宏指令 Raw"),
                               QStringLiteral("error:初始化宏引用的宏指令 Gone 不存在"),
                               QStringLiteral("error:初始化宏引用的宏指令 Gone 不存在"),
                               QStringLiteral("error:全局宏引用的宏指令raw 不存在"),
                               QStringLiteral("error:画面 Main 引用了未编译通过的脚本 Raw"),
                               QStringLiteral("error:Main-Button引用了未编译通过的脚本Raw"),
                               QStringLiteral("error:画面 Popup 引用的脚本 Missing 不存在"),
                               QStringLiteral("error:Popup-Button引用的脚本“Nowhere”不存在"),
                           }));
    // Three rows from the start-up macros, one from the global macros and two from each scene.
    // Funcs and Built add none.
    ASSERT_EQ(rows.size(), 8);
    // A row that belongs to no scene also has index 0, the same as a row of Main, so the index
    // alone does not tell the two apart.
    EXPECT_EQ(rows[0].sceneIndex, 0);
    EXPECT_EQ(rows[0].item, nullptr);
    EXPECT_EQ(rows[4].sceneIndex, 0);
    // An item's row carries the item itself, while rows for start-up macros and a scene's own
    // macros have a null pointer.
    EXPECT_EQ(rows[5].item, notBuilt);
    EXPECT_EQ(rows[6].sceneIndex, 1);
    EXPECT_EQ(rows[6].item, nullptr);
    EXPECT_EQ(rows[7].item, missing);
    EXPECT_EQ(rows[7].sceneIndex, 1);
}

TEST_F(MacroReferenceTest, WithoutMacrosEveryReferenceIsMissingAndOnlyItemRowsAreTranslated)
{
    g_bEnglish = 1;
    initMacro("A");
    globalMacro("B");
    sceneMacro(screen, "C");
    // The answer 0 yields a "not compiled" row although the macro list is empty: for items the
    // check relies on their own answer and does not look the name up again.
    screen.addItemEx(new MacroNamingItem(0, QStringLiteral("D")), 1);
    popup.addItemEx(new MacroNamingItem(-1, QStringLiteral("E")), 1);
    EXPECT_EQ(texts(check({})), QStringList({
                                    QStringLiteral("error:初始化宏引用的宏指令 A 不存在"),
                                    QStringLiteral("error:全局宏引用的宏指令B 不存在"),
                                    QStringLiteral("error:画面 Main 引用的脚本 C 不存在"),
                                    QStringLiteral("error:Main-ButtonQuote not compile the scriptD"),
                                    QStringLiteral("error:Popup-ButtonRefer to the script “E” does not exist"),
                                }));
}

} // namespace
