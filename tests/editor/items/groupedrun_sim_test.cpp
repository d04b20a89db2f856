// Items put together with Edit > Group on a screen, compiled by the real main window and compile
// thread and run by the simulator's own kernel: a switch and a numeric display inside groups
// reach the panel as a free switch does, each drawn from its own pictures and touched there.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "itemrecord.h"
#include "memoryareas.h"
#include "screens.h"

#include "dropdown/compiledrun.h"

#include "datadisplayfixture.h"
#include "itemdatakey.h"
#include "qrectitem.h"
#include "switchfake.h"
#include "switchplacing.h"

#include <QFile>

extern int Item_Count;

namespace {

const QColor kGroupedSwitchColour(0, 160, 220);
const QColor kFreeSwitchColour(220, 120, 0);
const QColor kNumericColour(0, 200, 0);
const QColor kFrameColour(120, 0, 120);
constexpr QPointF kGroupedSwitchAt(40, 40);
constexpr QPointF kNumericAt(240, 40);
constexpr QPointF kFreeSwitchAt(40, 180);

// A bit switch that toggles the internal bit LB<bit> and shows it, in a colour of its own.
SwitchItem *placeToggle(TvnDrawScene *screen, const QPointF &at, int bit, const QColor &colour)
{
    SwitchItem *s = placePlainSwitch(screen, 10, at, QStringLiteral(" "), QStringLiteral(" "));
    SwitchStateText blank;
    blank.sText = QStringLiteral(" ");
    SwitchStatePicture plain;
    plain.nPicType = 3;
    plain.nAlpha = 255;
    plain.backColor = colour;
    s->setExterior(false, {{blank}, {blank}}, {plain, plain});
    makeToggleLamp(s, internalAddr("LB", bit));
    return s;
}

// A rectangle beside the item, and both put together as the user does with Edit > Group.
void groupWithAFrame(CompileFixture &f, QGraphicsItem *item)
{
    const QRectF box = item->sceneBoundingRect();
    auto *frame = new QRectItem(QRectF(box.left(), box.bottom() + 4, box.width(), 6), nullptr);
    frame->setBrush(kFrameColour);
    frame->setPen(Qt::NoPen);
    f.screenA->addItemEx(frame, -1);
    f.screenA->clearSelection();
    for (QGraphicsItem *part : {item, static_cast<QGraphicsItem *>(frame)}) {
        part->setFlag(QGraphicsItem::ItemIsSelectable, true);
        part->setSelected(true);
    }
    f.window->m_nCurScene = 0;
    f.window->OnGroupItem();
}

class GroupedItemsRun : public CompiledRun
{
protected:
    void place(CompileFixture &f) override
    {
        // Only real items: the fixture's stand-ins write no records of their own.
        for (LookItem *&standIn : {std::ref(f.numeric), std::ref(f.alarm), std::ref(f.dropdown)}) {
            standIn->scene()->removeItem(standIn);
            delete standIn;
            standIn = nullptr;
        }
        grouped = placeToggle(f.screenA, kGroupedSwitchAt, 100, kGroupedSwitchColour);
        groupWithAFrame(f, grouped);
        DataDisplayItem *numeric = makeFilledNumeric(QSizeF(90, 30), kNumericColour, QStringLiteral("LW"), 30);
        f.screenA->addItemEx(numeric, -1);
        numeric->setPos(kNumericAt);
        groupWithAFrame(f, numeric);
        placeToggle(f.screenA, kFreeSwitchAt, 101, kFreeSwitchColour);
        ASSERT_EQ(grouped->parentItem() ? grouped->parentItem()->data(ItemTagKey).toInt() : 0, 199);
        ASSERT_EQ(numeric->parentItem() ? numeric->parentItem()->data(ItemTagKey).toInt() : 0, 199);
        switchBox = grouped->sceneBoundingRect().toRect();
        numericBox = numeric->sceneBoundingRect().toRect();
    }

    SwitchItem *grouped = nullptr;
    QRect switchBox, numericBox;
};

} // namespace

TEST_F(GroupedItemsRun, AGroupedSwitchAndNumericDisplayAreRecordedDrawnAndTouchedOnThePanel)
{
    ASSERT_TRUE(OS_TickStep(600));
    ASSERT_EQ(Cur_Sheet, 0);
    QFile records(QString::fromStdString(dir.path()) + QStringLiteral("/compile/ControlPara.dat"));
    EXPECT_EQ(records.size(), 3 * 640);
    ASSERT_EQ(Sheet_ItemCount[0], 3);
    ASSERT_EQ(Item_Count, 3);
    int numericRecord = -1, groupedRecord = -1, freeRecord = -1;
    for (int j = 0; j < Item_Count; ++j) {
        const QPoint at(Item_Attr[j].u16(ITEM_X), Item_Attr[j].u16(ITEM_Y));
        if (Item_Attr[j].konglx() == KIND_NUMERIC && at == numericBox.topLeft())
            numericRecord = j;
        else if (Item_Attr[j].konglx() == KIND_SWITCH && at == switchBox.topLeft())
            groupedRecord = j;
        else if (Item_Attr[j].konglx() == KIND_SWITCH && at == kFreeSwitchAt.toPoint())
            freeRecord = j;
    }
    EXPECT_GE(numericRecord, 0);
    EXPECT_GE(groupedRecord, 0);
    EXPECT_GE(freeRecord, 0);

    // Each is drawn from its own pictures: the background holds only the groups' frames.
    const QPoint inSwitch = switchBox.center(), inNumeric(numericBox.left() + 4, numericBox.top() + 4);
    EXPECT_EQ(pixel(inSwitch.x(), inSwitch.y()), rgb565(kGroupedSwitchColour));
    EXPECT_EQ(pixel(inNumeric.x(), inNumeric.y()), rgb565(kNumericColour));
    EXPECT_EQ(pixel(switchBox.center().x(), switchBox.bottom() + 7), rgb565(kFrameColour));
    ASSERT_TRUE(SheetPixel_Read(0));
    Sheet_DrawBackground(0, 0);
    EXPECT_EQ(pixel(inSwitch.x(), inSwitch.y()), rgb565(CompileFixture::kScreenColour));
    EXPECT_EQ(pixel(inNumeric.x(), inNumeric.y()), rgb565(CompileFixture::kScreenColour));
    EXPECT_EQ(pixel(switchBox.center().x(), switchBox.bottom() + 7), rgb565(kFrameColour));

    // A touch on the grouped switch toggles its bit and leaves the free switch's alone.
    tap(inSwitch.x(), inSwitch.y());
    EXPECT_EQ(LocalBit[100], 1);
    EXPECT_EQ(LocalBit[101], 0);
    tap(inSwitch.x(), inSwitch.y());
    EXPECT_EQ(LocalBit[100], 0);
}

// The compile takes the items inside a group the user made, so their addresses go where a free
// item's go: an address the panel does not have stops the compile before it starts, with the
// same rows for a grouped switch as for a free one, and a renamed device renames the addresses
// of grouped items too.
TEST(GroupedItemsAddresses, AreCheckedBeforeTheCompileAndRenamedWithTheirDevice)
{
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "free");
        SimWorkDir dir;
        CompileFixture f(1, QString::fromStdString(dir.path()));
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 100;
        SwitchItem *s = placeToggle(f.screenA, kGroupedSwitchAt, 500, kGroupedSwitchColour);
        if (grouped)
            groupWithAFrame(f, s);
        ASSERT_EQ(s->parentItem() != nullptr, grouped);

        EXPECT_FALSE(f.window->StartCompileThread());
        const QStringList rows = f.outputLines();
        EXPECT_EQ(rows.size(), 2) << rows.join(QLatin1Char('|')).toStdString();
        for (const QString &row : rows)
            EXPECT_TRUE(row.contains(QStringLiteral("最大不能超过: 100"))) << row.toStdString();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.path()) + QStringLiteral("/compile/ControlPara.dat")));

        PlcAddr onDevice;
        onDevice.sText = QStringLiteral("[Pump]D100");
        onDevice.sLinkName = QStringLiteral("Pump");
        onDevice.nAddrType = 0;
        makeToggleLamp(s, onDevice);
        f.window->m_sOldProtocolName = QStringLiteral("Pump");
        f.window->m_sNewProtocolName = QStringLiteral("Mixer");
        f.window->renameProtocolInAddrs();
        for (const PlcAddr &a : s->getAddrs())
            EXPECT_EQ(a.sText, QStringLiteral("[Mixer]D100"));
    }
}

// A macro a grouped switch names but the project lacks stops the compile before it starts, with
// the same row as for the free switch.
TEST(GroupedItemsMacros, AMissingMacroStopsTheCompileAsForAFreeItem)
{
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "free");
        SimWorkDir dir;
        CompileFixture f(1, QString::fromStdString(dir.path()));
        SwitchItem *s = placeToggle(f.screenA, kGroupedSwitchAt, 5, kGroupedSwitchColour);
        s->m_bUseMacro = true;
        s->m_sMacroName = QStringLiteral("Gone");
        if (grouped)
            groupWithAFrame(f, s);
        ASSERT_EQ(s->parentItem() != nullptr, grouped);

        EXPECT_FALSE(f.window->StartCompileThread());
        const QStringList rows = f.outputLines();
        ASSERT_EQ(rows.size(), 1) << rows.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(rows[0].contains(QStringLiteral("“Gone”不存在"))) << rows[0].toStdString();
    }
}
