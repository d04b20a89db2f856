// A data group made with its dialog, placed on a screen, compiled by the real main window and
// compile thread, read by the simulator's own loader and drawn by its screen passes when its
// trigger bit rises over words of the panel's internal memory.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "../../../../simulator/kernel/startup.h"
#include "datagroup.h"
#include "internalvalues.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "projectload.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "simtestgui.h"
#include "syspara.h"

// The record's member shares its name with one of Qt's keyword macros.
#pragma push_macro("slots")
#undef slots
static ItemAddr *slotOf(ItemAttr &item, int s)
{
    return item.slots[s];
}
#pragma pop_macro("slots")

#include "../compiledscreen.h"
#include "datagroupgendlg.h"
#include "itemcloner.h"
#include "qdatagroup.h"
#include "qtrenddatagroupattr.h"

#include <QLineEdit>
#include <QSpinBox>

extern int Item_Count;

namespace {

constexpr uint16_t Red565 = 0xF800;

void settle()
{
    for (int round = 0; round < 4; ++round) {
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
    ScreenPasses_RunScreen();
}

// The data refresh of the panel's worker: the trigger is looked at, the values collected.
void refresh()
{
    DataGroupDisplay_CheckTrigger();
    Items_RefreshInternal();
    DataGroupDisplay_CollectInternal();
    settle();
}

// Pure red pixels in the plot area, leaving out its lowest rows, where a group of zeros lies.
int redPixelsInPlot(const ItemAttr &a)
{
    const int x0 = int(a.u32(160)), y0 = int(a.u32(164)), w = int(a.u32(168)), h = int(a.u32(172));
    int n = 0;
    for (int y = y0; y < y0 + h - 3; ++y)
        for (int x = x0; x < x0 + w; ++x)
            n += LCD_Reduce(framePixel(x, y)) == Red565 ? 1 : 0;
    return n;
}

} // namespace

TEST(DataGroupInTheSimulator, ARisingTriggerCollectsTheWordsAndTheCurveAppearsInThePlot)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    // Made with the dialog as the user makes it: trigger LB20, values from LW300, 10 points.
    QDataGroup dialog(nullptr, f.window.get());
    dialog.m_pGenDlg->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))->setText(QStringLiteral("LB20"));
    dialog.m_pGenDlg->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(QStringLiteral("LW300"));
    dialog.m_pGenDlg->findChild<QSpinBox *>(QStringLiteral("m_SampleNum_SpinBox"))->setValue(10);
    dialog.on_accept_clicked();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, dialog.item());
    auto *group = dynamic_cast<QTrendDataGroupAttr *>(copy);
    ASSERT_TRUE(group);
    f.screenA->addItemEx(group, 10);
    group->setPos(40, 10);

    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    showTheCompiledScreen();
    int j = -1;
    for (int i = 0; i < Item_Count; ++i)
        if (Item_Attr[i].konglx() == KIND_DATA_GROUP)
            j = i;
    ASSERT_GE(j, 0);
    ItemAttr &a = Item_Attr[j];
    const int offsets[] = {52, 88, 124, 264, 336, 372, 300};
    ASSERT_EQ(a.u8(ITEM_SLOT_COUNT), 7);
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(slotOf(a, s), a.addr(offsets[s])) << s;
    EXPECT_EQ(a.addr(264)->address, 300u);
    EXPECT_EQ(a.addr(300)->address, 20u);
    EXPECT_EQ(a.u32(184), 10u);
    // The constant count is the number of values the screen's load gives the group.
    EXPECT_EQ(a.u16(228), 10);

    for (uint32_t k = 0; k < 10; ++k)
        Memory_WriteWord('W', 300 + k, uint16_t(100 + 90 * k));
    Memory_WriteBit(20, 0);
    refresh();
    const int before = redPixelsInPlot(a);

    Memory_WriteBit(20, 1);
    refresh();
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(DataGroupDisplay.values[k], 100 + 90 * k) << k;
    const int after = redPixelsInPlot(a);
    EXPECT_GT(after, before + 50) << before << " " << after;
}

// Two data group displays on one screen: both records are compiled and loaded, the panel serves
// the first, and the compile has nothing to say about either: no line of the output pane names
// a data group display.
TEST(DataGroupInTheSimulator, TwoDisplaysOnAScreenAreBothCompiledAndLoadedWithoutALineAboutThem)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    QString itemName;
    for (int i = 0; i < 2; ++i) {
        auto *group = new QTrendDataGroupAttr;
        group->addToGroup(new QGraphicsRectItem(QRectF(10, 10 + 130 * i, 200, 120)));
        group->m_vecChannels = {ChannelPara()};
        f.screenA->addItemEx(group, 5 + i);
        itemName = group->getItemName();
    }

    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    const QString lines = f.outputLines().join(QLatin1Char('\n'));
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success..."))) << lines.toStdString();
    ASSERT_FALSE(itemName.isEmpty());
    for (const QString &line : f.outputLines()) {
        EXPECT_FALSE(line.contains(itemName, Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("数据群组"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("data group"), Qt::CaseInsensitive)) << line.toStdString();
    }

    showTheCompiledScreen();
    QList<int> groups;
    for (int i = 0; i < Item_Count; ++i)
        if (Item_Attr[i].konglx() == KIND_DATA_GROUP)
            groups << i;
    ASSERT_EQ(groups.size(), 2);
    EXPECT_LT(Item_Attr[groups.at(0)].u16(ITEM_Y), Item_Attr[groups.at(1)].u16(ITEM_Y));
    // Each record is whole: its own plot area, below the other's.
    EXPECT_EQ(Item_Attr[groups.at(1)].u32(164) - Item_Attr[groups.at(0)].u32(164), 130u);
    EXPECT_EQ(DataGroup_FindItem(), groups.at(0));
}
