#include "datadisplayitem.h"
#include "itemkind.h"
#include "macrouselisting.h"
#include "mfbtnitem.h"
#include "qdropdownattr.h"
#include "switchitem.h"
#include "toolsproject.h"

namespace {

// The five kinds of item that run a macro when operated, each running `macro` when `runs`;
// a display runs it only when it also takes input.
QItemGroup *macroItem(int kind, const QString &macro, bool runs = true, bool input = true)
{
    switch (kind) {
    case KIND_SWITCH: {
        auto *i = new SwitchItem;
        i->m_bUseMacro = runs;
        i->m_sMacroName = macro;
        return i;
    }
    case KIND_MULTI_BUTTON: {
        auto *i = new MfBtnItem;
        i->m_bUseMacro = runs;
        i->m_sMacroName = macro;
        return i;
    }
    case KIND_FUNC_SELECT: {
        auto *i = new QDropdownAttr;
        i->m_bUseMacro = runs;
        i->m_sMacroName = macro;
        return i;
    }
    default: {
        auto *i = new DataDisplayItem;
        i->nDisplayType = kind == KIND_ASCII ? DataDisplayItem::Ascii
                        : kind == KIND_DATETIME ? DataDisplayItem::DateTime
                                                : DataDisplayItem::Numeric;
        for (auto *settings : {&i->m_numeric.bUseMacro, &i->m_ascii.bUseMacro})
            *settings = runs;
        for (auto *settings : {&i->m_numeric.bAllowInput, &i->m_ascii.bAllowInput})
            *settings = input;
        i->m_numeric.sMacroName = i->m_ascii.sMacroName = macro;
        return i;
    }
    }
}

class MacroListingTest : public ToolsProject
{
protected:
    void SetUp() override
    {
        ToolsProject::SetUp();
        for (int i = 0; i < 4; ++i)
            addScene(QStringLiteral("S%1").arg(i));
    }
    QItemGroup *put(int scene, int kind, const QString &macro, bool runs = true, bool input = true)
    {
        QItemGroup *item = macroItem(kind, macro, runs, input);
        window->m_sceneList[scene]->addItem(item);
        return item;
    }
    QStringList lines(const QString &name, bool any = false)
    {
        QStringList out;
        searchScreenItems(window->m_sceneList, window->m_pSysParameter, name, any, out);
        return out;
    }
};

TEST_F(MacroListingTest, ItemLinesNameTheScenePositionAndTheKind)
{
    put(0, KIND_SWITCH, QStringLiteral("M1"));
    put(3, KIND_NUMERIC, QStringLiteral("M1"));
    put(3, KIND_ASCII, QStringLiteral("M1"));
    put(1, KIND_FUNC_SELECT, QStringLiteral("M1"));
    put(2, KIND_MULTI_BUTTON, QStringLiteral("M1"));
    put(2, KIND_DATETIME, QStringLiteral("M1")); // never listed
    put(2, KIND_SWITCH, QString());              // runs nothing
    // A name kept with the item while it runs no macro: the macro switch off, or a display
    // that takes no input.
    for (int kind : {KIND_SWITCH, KIND_MULTI_BUTTON, KIND_FUNC_SELECT, KIND_NUMERIC, KIND_ASCII})
        put(0, kind, QStringLiteral("M1"), false);
    put(1, KIND_NUMERIC, QStringLiteral("M1"), true, false);
    put(1, KIND_ASCII, QStringLiteral("M1"), true, false);
    QItemGroup *group = put(1, KIND_SWITCH, QStringLiteral("M9"));
    QItemGroup *inner = macroItem(KIND_SWITCH, QStringLiteral("M1"));
    inner->setParentItem(group); // a part of a group is not an item of its own

    const QStringList chinese = lines(QStringLiteral("M1"));
    EXPECT_EQ(chinese.size(), 5);
    EXPECT_EQ(chinese[0], u("画面0 开关"));
    EXPECT_TRUE(chinese.contains(u("画面1多功能选择按钮")));
    EXPECT_TRUE(chinese.contains(u("画面2多功能开关")));
    EXPECT_TRUE(chinese.contains(u("画面3数值显示器")));
    EXPECT_TRUE(chinese.contains(u("画面3ASCII显示器")));
    g_bEnglish = 1;
    EXPECT_EQ(lines(QStringLiteral("M1"))[0], QStringLiteral("Screen0switch"));
    EXPECT_TRUE(lines(QStringLiteral("m1")).isEmpty());
}

TEST_F(MacroListingTest, GlobalAndInitialisationMacrosFollowAndAnyMacroMatchesTheChoiceNotAWord)
{
    put(1, KIND_SWITCH, QStringLiteral("M2"));
    window->m_pSysParameter->globalMacros.resize(3);
    window->m_pSysParameter->globalMacros[2].sMacroName = QStringLiteral("M1");
    window->m_pSysParameter->initMacros.resize(1);
    window->m_pSysParameter->initMacros[0].sMacroName = QStringLiteral("M1");
    EXPECT_EQ(lines(QStringLiteral("M1")), QStringList({u("第3个全局宏"), u("第1个初始化宏")}));

    // The any-macro choice, in either interface language, and no macro named like it.
    for (int english : {0, 1}) {
        g_bEnglish = english;
        EXPECT_EQ(lines(QStringLiteral("Arbitrarily"), true).size(), 1 + 3 + 1);
    }
    // Typed as a name, the word is only a name, which no macro here has.
    EXPECT_TRUE(lines(u("任意")).isEmpty());

    // The find-macro command's listing is this one: the item lines come first.
    g_bEnglish = 0;
    QStringList command;
    window->searchScreenItems(QStringLiteral("M2"), QString(), command);
    EXPECT_EQ(command, QStringList({u("画面1 开关")}));
}

// The command takes the any entry its dialog offers in the interface's language; in the Chinese
// interface the English word is a name like any other, here the second global macro's.
TEST_F(MacroListingTest, TheCommandTakesTheAnyEntryOfTheInterfacesLanguage)
{
    put(0, KIND_SWITCH, QStringLiteral("M2"));
    window->m_pSysParameter->globalMacros.resize(2);
    window->m_pSysParameter->globalMacros[0].sMacroName = QStringLiteral("M1");
    window->m_pSysParameter->globalMacros[1].sMacroName = QStringLiteral("Arbitrarily");
    struct Case
    {
        int english;
        QString name;
        QStringList lines;
    };
    const QStringList every{u("画面0 开关"), u("第1个全局宏"), u("第2个全局宏")};
    const Case cases[] = {
        {0, QStringLiteral("Arbitrarily"), {u("第2个全局宏")}},
        {0, u("任意"), every},
        {1, QStringLiteral("Arbitrarily"), {QStringLiteral("Screen0switch"), u("第1个全局宏"), u("第2个全局宏")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + (c.english ? " english" : " chinese"));
        g_bEnglish = c.english;
        QStringList out;
        window->searchScreenItems(c.name, QString(), out);
        EXPECT_EQ(out, c.lines);
    }
    g_bEnglish = 0;
}

} // namespace
