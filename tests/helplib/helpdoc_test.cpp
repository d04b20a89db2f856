// The help library is exercised the way the editor uses it: loaded by path at run time and
// called through its one export.
#include "panelcraft_helpdoc.h"

#include <QLibrary>
#include <QSet>
#include <limits>
#include <gtest/gtest.h>

namespace {

const QString kPrefix = QStringLiteral("hh.exe mk:@MSITStore:Panelcraft.chm::/");
const QString kDefault = QStringLiteral("Interface/Interface.htm");

// The library is loaded once for the whole suite and shared through static members, because gtest
// builds a new fixture object for each test. Tests reach the export through page() and keep no
// state of their own between them.
class HelpDocTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        library = new QLibrary(QStringLiteral(TVN_HELPDOC_LIBRARY));
        ASSERT_TRUE(library->load()) << library->errorString().toStdString();
        // resolve() looks the export up by its plain name and returns an untyped function pointer.
        // The compiler can't check this cast, so PanelcraftHelpDocFn has to match the exported
        // signature exactly.
        help = reinterpret_cast<PanelcraftHelpDocFn>(library->resolve("Panelcraft_HelpDoc"));
        ASSERT_NE(help, nullptr);
    }
    static void TearDownTestSuite()
    {
        // Deleting a QLibrary does not unload it, hence the explicit call first. From here on the
        // address in help must not be called.
        library->unload();
        delete library;
        library = nullptr;
    }
    static QString page(int topic, int english = 0) { return help(topic, english); }

    static inline QLibrary *library = nullptr;
    static inline PanelcraftHelpDocFn help = nullptr;
};

// One expected topic and its page path relative to kPrefix, with escapes such as %20 written
// exactly as the library must return them.
struct Row {
    int topic;
    const char *page;
};

// The whole topic table, as the help file is laid out.
const Row kTable[] = {
    {10, "Switch/Switch.htm"},
    {11, "Graph/Graph.htm"},
    {12, "NumberInputDisplay/NumberInputDisplay/NumberIndex.htm"},
    {15, "pictureShow/PictureShowIndex.htm"},
    {16, "NumberInputDisplay/ASCIIinputDisplay/ASCIIIndex.htm"},
    {17, "pictureShow/PictureShowIndex.htm"},
    {18, "ALarm/AlarmShow/AlarmShowIndex.htm"},
    {19, "ALarm/DynamicAlarm/DynamicAlarmIndex.htm"},
    {20, "ALarm/HistoryAlarmDataShow/HistoryAlarmDataShowIndex.htm"},
    {21, "FlowBlock/FlowBlock.htm"},
    {22, "Animation/AnimationIndex.htm"},
    {23, "KeyBoard/KeyBoard%20.htm"},
    {24, "dynrect/dynrectIndex.htm"},
    {25, "dyncircle/dyncircleIndex.htm"},
    {27, "dropBox/DropBoxIndex.htm"},
    {28, "StaticText/StaticText.htm"},
    {29, "Recipect/RecipectIndex.htm"},
    {30, "Recipe%20Display/RecipeDisplay.htm"},
    {31, "Calibrtion/Calibrtion.htm"},
    {32, "hisdatashow/hisdatashowIndex.htm"},
    {33, "Slider/Slider.htm"},
    {34, "GIFShow/GIFShowIndex.htm"},
    {35, "messageshow/messageshowIndex.htm"},
    {36, "Table/Table.htm"},
    {37, "Messageboard/messageboardIndex.htm"},
    {38, "multifunction/multifunctionIndex.htm"},
    {39, "DropDownList/DropDownList_Index.htm"},
    {40, "trend/xytrend/xytrendInd.htm"},
    {41, "scheduler/scheduler-top.htm"},
    {47, "trend/xytrendhis/xytrendInd.htm"},
    {48, "newscreenorwindow/startscreen.html"},
    {113, "trend/trendIndex.htm"},
    {122, "Connection/Connection.htm"},
    {123, "SystemSetUp/mainframeManager/modelType.htm"},
    {124, "SystemSetUp/mainframeManager/showSetUp.htm"},
    {125, "SystemSetUp/mainframeManager/controlSetUp.htm"},
    {126, "SystemSetUp/mainframeProject/clock.htm"},
    {127, "SystemSetUp/mainframeManager/dataControl.htm"},
    {129, "ALarm/AlarmLogin/BitArmlogin.html"},
    {130, "ALarm/AlarmLogin/ConArmlogin.html"},
    {131, "Recipe/Recipe.htm"},
    {132, "Data-Transfer/Data-Transfer.htm"},
    {135, "Data/Data.htm"},
    {136, "Interface/Interface.htm"},
    {137, "SystemSetUp/mainframeProject/languageSet.htm"},
    {138, "Macro/Macro-tolvanestudio/example.htm"},
    {143, "SceneAndWindow/SceneIndex.htm"},
    {144, "SceneAndWindow/WindowIndex.htm"},
    {145, "SystemSetUp/mainframeProject/wifi.html"},
    {300, "Connection/Connection-deal.htm"},
    {301, "SystemSetUp/mainframeManager/showSetUp.htm"},
    {302, "SystemSetUp/mainframeProject/productPur.htm"},
    {303, "SystemSetUp/mainframeManager/modelType.htm"},
    {304, "SystemSetUp/mainframeManager/dataControl.htm"},
    {306, "SystemSetUp/mainframeProject/downSet.htm"},
    {307, "SystemSetUp/mainframeProject/PowerDown.htm"},
    {308, "ALarm/AlarmLogin/AlarmLoginBase.htm"},
    {65551, "BaseItem/rect.htm"},
    {65552, "BaseItem/elli.htm"},
    {65553, "BaseItem/line.htm"},
    {65554, "BaseItem/poly.htm"},
    {65555, "BaseItem/flodline.htm"},
    {65556, "BaseItem/freeline.htm"},
    {65557, "BaseItem/curline.htm"},
    {65558, "StaticText/StaticText.htm"},
    {65562, "BaseItem/roundrect.htm"},
    {65563, "BaseItem/sector.htm"},
};

} // namespace

TEST_F(HelpDocTest, EveryTopicOfTheTableOpensItsPage)
{
    QSet<QString> pages;
    for (const Row &row : kTable) {
        EXPECT_EQ(page(row.topic), kPrefix + QLatin1String(row.page)) << "topic " << row.topic;
        pages.insert(QLatin1String(row.page));
    }
    // The two counts guard the table itself against a lost or doubled row. Five pages serve two
    // topics each (15 and 17, for example), so 67 rows leave 62 distinct pages; a new row means
    // updating these numbers.
    EXPECT_EQ(std::size(kTable), 67u);
    EXPECT_EQ(pages.size(), 62);
}

// The numbers sit on the edges of the gaps, such as 42 and 46 between rows 41 and 47, so a lookup
// that rounds to a neighbour or treats a range as filled fails. The int limits and -1 do the same
// for one that indexes without a range check.
TEST_F(HelpDocTest, NumbersOutsideTheTableOpenTheDefaultPage)
{
    // Item kinds without a page of their own, gaps between rows, and numbers no dialog passes.
    const int unknown[] = {13, 14, 26, 42, 46, 49, 50, 52, 112, 114, 121, 128, 133, 134, 139, 142,
                           146, 153, 299, 305, 309, 65550, 65559, 65561, 65564, 0, -1,
                           std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int topic : unknown)
        EXPECT_EQ(page(topic), kPrefix + kDefault) << "topic " << topic;
}

TEST_F(HelpDocTest, SharedPagesAndEscapesAreKeptLetterForLetter)
{
    const std::pair<int, int> samePage[] = {{15, 17}, {28, 65558}, {123, 303}, {124, 301}, {127, 304}};
    // This would also pass if both topics fell back to the default page; the table test rules that
    // out by checking each against its text.
    for (auto [a, b] : samePage)
        EXPECT_EQ(page(a), page(b)) << a << " and " << b;
    // Topic 136 has a row of its own whose page is also the fallback, so the result alone can't
    // tell the two apart.
    EXPECT_EQ(page(136), kPrefix + kDefault);
    // The escape stands right before the extension and must be neither decoded nor trimmed.
    EXPECT_TRUE(page(23).endsWith(QLatin1String("KeyBoard/KeyBoard%20.htm")));
    EXPECT_TRUE(page(30).endsWith(QLatin1String("Recipe%20Display/RecipeDisplay.htm")));
}

TEST_F(HelpDocTest, LanguageFlagDoesNotChangeThePage)
{
    // Three topics come from the table and 999 takes the fallback, so both paths are tried with
    // flags beyond 0 and 1.
    for (int topic : {10, 48, 65563, 999})
        for (int english : {0, 1, 2, -5})
            EXPECT_EQ(page(topic, english), page(topic, 0)) << topic << "/" << english;
}
