// Switches placed on a screen, compiled by the real main window and compile thread, read by the
// simulator's own loader and touched there: the touch writes the switch's address.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "itemdraw.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "projectload.h"
#include "simconfig.h"
#include "syspara.h"
#include "touchactions.h"

#include "../compiler/compilefixture.h"
#include "compiledwriter.h"
#include "switchfake.h"
#include "switchitem.h"
#include "switchplacing.h"

// The simulator's count of the items on display (its start-up header shares a name with one
// of the editor's).
extern int Item_Count;

namespace {

SwitchItem *placeSwitch(TvnDrawScene *screen, const QPointF &at)
{
    return placePlainSwitch(screen, 10, at, QStringLiteral("OFF"), QStringLiteral("ON"));
}

} // namespace

TEST(SwitchInTheSimulator, ATouchOnACompiledSwitchWritesItsAddress)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->model_params[QStringLiteral("TestPanel")].addrRange = 9999;
    SwitchItem *bit = placeSwitch(f.screenA, QPointF(300, 150));
    BitOperation toggle;
    toggle.address = internalAddr("LB", 100);
    toggle.nOperateType = 3;
    bit->setBitOperation(toggle);
    MonitorSetting lamp;
    lamp.nKind = 1;
    lamp.bFollowOperation = true;
    lamp.address = toggle.address;
    bit->setMonitor(lamp);

    SwitchItem *word = placeSwitch(f.screenA, QPointF(300, 20));
    WordOperation set;
    set.address = internalAddr("LW", 20);
    set.nOperateType = 0;
    set.dConstant = 42;
    word->setWordOperation(set);
    MonitorSetting none;
    none.nStateCount = 1;
    word->setMonitor(none);
    // The word switch's text flickers: its state is pictured with and without the text.
    word->m_pictures[0].bFlicker = 1;

    ASSERT_TRUE(f.window->StartCompileThread()) << f.boxTexts.join(QLatin1Char('\n')).toStdString() << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    SysPara_Load();
    Read_Message();
    ASSERT_EQ(Sheet_ItemCount[0], 3); // the numeric display and the two switches
    Item_Count = Sheet_ItemCount[0];
    int bitIndex = -1, wordIndex = -1;
    for (int j = 0; j < Item_Count; ++j) {
        Item_LoadRecord(j, ItemSource, 0);
        Item_Attr[j].u8(ITEM_VISIBLE) = 1;
        if (Item_Attr[j].konglx() != KIND_SWITCH)
            continue;
        (Item_Attr[j].u16(162) == 0 ? bitIndex : wordIndex) = j;
    }
    ASSERT_GE(bitIndex, 0);
    ASSERT_GE(wordIndex, 0);
    EXPECT_EQ(Item_Attr[bitIndex].u16(4), 300);
    EXPECT_EQ(Item_Attr[bitIndex].u16(6), 150);
    EXPECT_EQ(Item_Attr[bitIndex].u8(288), 1);

    // Each switch brings exactly the pictures the panel draws it from: states 1 and 0 of the
    // monitored bit switch, state 0 with and without its text of the flickering word switch,
    // every one the size of the switch.
    constexpr int kPictureLength = 16; // the record head's raw length of the item's pictures
    const ItemAttr &bitAttr = Item_Attr[bitIndex];
    const ItemAttr &wordAttr = Item_Attr[wordIndex];
    EXPECT_EQ(Switch_FrameCount(bitAttr), 2);
    EXPECT_EQ(Switch_FrameCount(wordAttr), 2);
    const QRectF box = bit->sceneBoundingRect();
    const uint32_t onePicture = uint32_t(qRound(box.width())) * uint32_t(qRound(box.height())) * 2;
    EXPECT_EQ(bitAttr.u32(kPictureLength), 2 * onePicture);
    EXPECT_EQ(wordAttr.u32(kPictureLength), 2 * onePicture);

    Touch_Reset();
    Item_OnPress(bitIndex);
    Item_OnRelease(bitIndex);
    EXPECT_EQ(LocalBit[100], 1);
    Item_OnPress(bitIndex);
    Item_OnRelease(bitIndex);
    EXPECT_EQ(LocalBit[100], 0);

    Item_OnPress(wordIndex);
    Item_OnRelease(wordIndex);
    EXPECT_EQ(LocalWord[20], 42);
}
