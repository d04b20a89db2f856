/*
 * Turns a topic number into the command line that opens one page of the compiled help file in the
 * Windows HTML Help viewer. The export joins a fixed prefix with the page that pageOf finds in
 * kTopics, and a number without a row gets the default page, so the caller receives a complete
 * command for any number. Nothing is launched here, and the tables are constant, so calls share no
 * changing state.
 */
#include "panelcraft_helpdoc.h"

#include <algorithm>
#include <iterator>

namespace {

// The page is a path inside the help file. It goes into the command unchanged, so a space in a
// name must already be written as %20, as in topic 23.
struct HelpTopic {
    int topic;
    const char *page;
};

// The prefix ends in the slash that starts the path inside the help file, so the pages in the
// table have no leading one.
const char kCommandPrefix[] = "hh.exe mk:@MSITStore:Panelcraft.chm::/";
// This is also the page of topic 136, so an unknown number and 136 give the same command.
const char kDefaultPage[] = "Interface/Interface.htm";

// Sorted by topic number, so a lookup is a binary search.
const HelpTopic kTopics[] = {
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

// lower_bound stops at the first row that is not below the topic, which need not be a match: 13
// stops at row 15, the numbers differ, and the default page is returned. A row added out of order
// could make existing topics miss.
const char *pageOf(int topic)
{
    const auto end = std::end(kTopics);
    const auto it = std::lower_bound(std::begin(kTopics), end, topic,
                                     [](const HelpTopic &row, int key) { return row.topic < key; });
    // The end test comes first because a topic above 65563 yields end, which must not be read.
    return (it != end && it->topic == topic) ? it->page : kDefaultPage;
}

} // namespace

QString Panelcraft_HelpDoc(int topic, int /*english*/)
{
    return QString::fromLatin1(kCommandPrefix) + QString::fromLatin1(pageOf(topic));
}
