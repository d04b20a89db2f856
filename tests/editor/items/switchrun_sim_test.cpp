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

#include "dropdown/compiledrun.h"

#include "../compiler/compilefixture.h"
#include "compiledwriter.h"
#include "switchfake.h"
#include "switchitem.h"
#include "itemmodifier.h"
#include "switchplacing.h"

#include <QRect>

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
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    SwitchItem *bit = placeSwitch(f.screenA, QPointF(300, 150));
    makeToggleLamp(bit, internalAddr("LB", 100));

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

namespace {

const QColor kToTrendColour(0, 200, 0);
const QColor kToMainColour(200, 0, 200);
constexpr QRect kToTrend(300, 150, 80, 40);
constexpr QRect kToMain(100, 60, 60, 50);

// A screen switch to the screen named, in its own colour.
void placeScreenSwitch(TvnDrawScene *screen, const QRect &at, const QString &target, const QColor &colour)
{
    auto *s = new SwitchItem;
    s->initDefault();
    SwitchStateText off, on;
    off.sText = on.sText = QStringLiteral(" ");
    SwitchStatePicture plain;
    plain.nPicType = 3;
    plain.nAlpha = 255;
    plain.backColor = colour;
    s->setExterior(false, {{off}, {on}}, {plain, plain});
    ScreenOperation go;
    go.nOperType = 0;
    go.sScreenName = target;
    s->setScreenOperation(go);
    MonitorSetting none;
    none.nStateCount = 1;
    s->setMonitor(none);
    screen->addItemEx(s, 10);
    s->setPos(at.topLeft());
    ItemModifier(s).setWidth(at.width());
    ItemModifier(s).setHeight(at.height());
}

// Two screens, each with a screen switch to the other, run by the simulator's own kernel, with
// compressed pictures (true) or uncompressed ones.
class ScreenSwitchesRun : public CompiledRun, public testing::WithParamInterface<bool>
{
protected:
    int usbKind() const override { return GetParam() ? 1 : 0; }

    void place(CompileFixture &f) override
    {
        // Only real items: the fixture's stand-ins write no records of their own.
        for (LookItem *&standIn : {std::ref(f.numeric), std::ref(f.alarm), std::ref(f.dropdown)}) {
            standIn->scene()->removeItem(standIn);
            delete standIn;
            standIn = nullptr;
        }
        placeScreenSwitch(f.screenA, kToTrend, f.screenB->m_sName, kToTrendColour);
        placeScreenSwitch(f.screenB, kToMain, f.screenA->m_sName, kToMainColour);
    }

    // The switch's own colour just inside each corner and at its middle.
    static void expectShows(const QRect &r, const QColor &colour)
    {
        const uint16_t c = rgb565(colour);
        for (const QPoint &p : {QPoint(r.left() + 3, r.top() + 3), QPoint(r.right() - 3, r.top() + 3),
                                QPoint(r.left() + 3, r.bottom() - 3), QPoint(r.right() - 3, r.bottom() - 3),
                                QPoint(r.left() + r.width() / 4, r.top() + r.height() / 2)})
            EXPECT_EQ(pixel(p.x(), p.y()), c) << p.x() << "," << p.y();
    }
};

} // namespace

TEST_P(ScreenSwitchesRun, EachScreenShowsItsOwnSwitchsPicture)
{
    ASSERT_TRUE(OS_TickStep(600));
    ASSERT_EQ(Cur_Sheet, 0);
    expectShows(kToTrend, kToTrendColour);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tap(kToTrend.center().x(), kToTrend.center().y());
        ASSERT_TRUE(OS_TickStep(600));
        ASSERT_EQ(Cur_Sheet, 1);
        expectShows(kToMain, kToMainColour);
        tap(kToMain.center().x(), kToMain.center().y());
        ASSERT_TRUE(OS_TickStep(600));
        ASSERT_EQ(Cur_Sheet, 0);
        expectShows(kToTrend, kToTrendColour);
    }
}

INSTANTIATE_TEST_SUITE_P(PictureStorage, ScreenSwitchesRun, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Compressed" : "Raw"; });
