// The function operation page over a real main window.
#include "addressproject.h"
#include "functionwdiget.h"
#include "pagetesting.h"

#include <QComboBox>
#include <QLabel>

using addressproject::AddressProjectTest;
using pagetesting::child;

namespace {

// Checks which function code and type index the function page saves, for choices made in its two
// combos and for records given to init. Tests go through Page, which picks a function by its code,
// and whose saved() runs save and returns both numbers as a pair. The languages have to be set
// before a Page is built, because one of the type lists is made from them.
class FunctionPage : public AddressProjectTest
{
protected:
    void useLanguages(int count, const QStringList &names)
    {
        // Count and names are set apart, so a test can make them disagree, such as three languages
        // without names.
        window->m_pSysParameter->model.languageCount = qint16(count);
        window->m_pSysParameter->model.languageNames = QVector<QString>(names.begin(), names.end());
    }
};

struct Page
{
    FunctionWdiget page;
    QComboBox *functions() { return child<QComboBox>(page, "combo_Funciton"); }
    QComboBox *types() { return child<QComboBox>(page, "combo_Type"); }
    // Goes by the code kept as item data, not by the position in the list.
    void choose(int code) { functions()->setCurrentIndex(functions()->findData(code)); }
    QPair<int, int> saved()
    {
        EXPECT_TRUE(page.save());
        EXPECT_TRUE(page.m_info.text.isEmpty());
        return {page.m_info.functionCode, page.m_info.typeIndex};
    }
};

} // namespace

TEST_P(FunctionPage, FreshPageSavesTheFirstFunctionWithoutType)
{
    Page p;
    EXPECT_EQ(p.functions()->currentText(), text("背景灯开关", "Background Light Switch"));
    EXPECT_FALSE(p.types()->isEnabled());
    EXPECT_EQ(p.types()->count(), 0);
    EXPECT_EQ(p.saved(), qMakePair(0, -1));
}

// Each function with a type list offers it in the interface language; the others disable it
// and keep what it held.
TEST_P(FunctionPage, FunctionsOfferTheirTypeLists)
{
    useLanguages(2, {QStringLiteral("中文"), QStringLiteral("English")});
    // Code 13 lists the project's own languages, so its first entry is the same in both interface
    // languages.
    struct Case { int code; int count; const char *first, *firstEnglish; } cases[] = {
        {10, 7, "清除全部历史数据", "Clear all historical data"}, {11, 13, "当前配方写入PLC", "The current recipe is written to PLC"},
        {12, 14, "确认报警", "Confirm alarm"}, {16, 2, "USB下载", "USB download"}, {13, 2, "中文", "中文"},
    };
    for (const Case &c : cases) {
        Page p;
        p.choose(c.code);
        EXPECT_TRUE(p.types()->isEnabled()) << c.code;
        EXPECT_EQ(p.types()->count(), c.count) << c.code;
        EXPECT_EQ(p.types()->currentText(), text(c.first, c.firstEnglish)) << c.code;
        p.types()->setCurrentIndex(1);
        EXPECT_EQ(p.saved(), qMakePair(c.code, 1)) << c.code;
        p.choose(2);
        EXPECT_FALSE(p.types()->isEnabled()) << c.code;
        EXPECT_EQ(p.types()->count(), c.count) << c.code;
        // Function 2 has no types, yet the index 1 chosen before is saved with it.
        EXPECT_EQ(p.saved(), qMakePair(2, 1)) << c.code;
    }
    Page p;
    EXPECT_EQ(p.functions()->itemText(p.functions()->findData(15)), QString::fromUtf8("背光调节"));
}

TEST_P(FunctionPage, StoredOperationsAreShown)
{
    // A language index past the end falls back to 0, while a type index of 9 among 7 entries
    // becomes -1. Index 12 is the last of 13 and stays. Code 20 has no entry, and function 0 has
    // no types, so its 3 is dropped.
    struct Case { int languages; QStringList names; FunctionSwitchInfo stored; QPair<int, int> saved; } cases[] = {
        {2, {"A", "B"}, {13, 2, "kept?", true, true}, {13, 0}},
        {2, {"A", "B"}, {13, 1, "", false, false}, {13, 1}},
        {3, {}, {13, 1, "", false, false}, {13, -1}},
        {2, {"A", "B"}, {10, 9, "", false, false}, {10, -1}},
        {2, {"A", "B"}, {11, 12, "", false, false}, {11, 12}},
        {2, {"A", "B"}, {20, 0, "", false, false}, {-1, -1}},
        {2, {"A", "B"}, {0, 3, "", false, false}, {0, -1}},
    };
    for (const Case &c : cases) {
        useLanguages(c.languages, c.names);
        Page p;
        p.page.init(c.stored);
        EXPECT_EQ(p.saved(), c.saved) << c.stored.functionCode << " " << c.stored.typeIndex;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FunctionPage, ::testing::Values(0, 1));
