// A picture display switched by a bit and a flow block placed on a screen, compiled by the real
// main window and compile thread, read by the simulator's own loader and drawn by its screen
// passes with their bits set in the panel's internal memory.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
// The simulator's start-up header shares its name with one of the editor's.
#include "../../../../simulator/kernel/startup.h"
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

#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include "../compiledscreen.h"
#include "compiledwriter.h"
#include "flowblockitem.h"
#include "qflowblock.h"
#include "qflowblockgendlg.h"
#include "qimageshowdlg.h"
#include "tvndrawscene.h"
#include "ui_qflowblockgendlg.h"
#include "ui_qimageshowdlg.h"
#include "pictureitemsupport.h"
#include "switchfake.h"


namespace {

constexpr uint16_t Red565 = 0xF800;
constexpr uint16_t Blue565 = 0x001F;

uint16_t pixel(int x, int y)
{
    return LCD_Reduce(framePixel(x, y));
}

void settle()
{
    for (int round = 0; round < 4; ++round) {
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
    ScreenPasses_RunScreen();
}

// One pass of the item drawing, shown on the frame buffer.
void drawPass()
{
    ScreenPasses_RunSysWindows();
    ScreenPasses_RunScreen();
}

void setBit(uint32_t address, uint8_t value)
{
    Memory_WriteBit(address, value);
    Items_RefreshInternal();
}

int findKind(int kind)
{
    for (int j = 0; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == kind)
            return j;
    return -1;
}

// Which of the flow block's first three segments shows the pipe colour, -1 for none.
int pipeSegment(int left, int y)
{
    for (int i = 0; i < 3; ++i)
        if (pixel(left + 10 * i + 5, y) == Blue565)
            return i;
    return -1;
}

} // namespace

TEST(PictureAndFlowInTheSimulator, TheBitSwitchesThePictureAndTheBlocksFlowWhileTheTriggerIsOn)
{
    SimWorkDir dir;
    QTemporaryDir pictures;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    const QString red = writePng(pictures.path(), "off.png", QColor(255, 0, 0), QSize(60, 40));
    const QString blue = writePng(pictures.path(), "on.png", QColor(0, 0, 255), QSize(60, 40));
    ImageItem *image = makeImage({fileState(red, 0), fileState(blue, 1)}, QRectF(0, 0, 60, 40));
    image->m_para.nShowType = 1;
    image->m_para.nSwitchCond = 1;
    image->m_para.nStatusCount = 2;
    image->m_para.monitorAddr = internalAddr("LB", 40);
    image->m_para.sMonitorAddr = QStringLiteral("LB40");
    image->m_security.showEnabled = true;
    image->m_security.showMode = ByBit;
    image->m_security.showState = 0;
    image->m_security.showAddr = internalAddr("LB", 12);
    image->m_security.notifyAddr = internalAddr("LB", 13);
    image->m_security.touchAddr = internalAddr("LB", 14);
    f.screenA->addItemEx(image, 10);
    image->setPos(20, 140);

    FlowBlockPara flow;
    flow.sFlowFrontColor = flow.sFlowBackColor = QStringLiteral("255+0+0");
    flow.sPipeFrontColor = flow.sPipeBackColor = QStringLiteral("0+0+255");
    flow.sFramColor = QStringLiteral("0+0+0");
    flow.nPattern = 1;
    flow.nCount = 3;
    flow.nDisplayMode = 1;
    flow.nDirection = 0;
    flow.nSpeed = 5;
    flow.bNoFram = true;
    flow.triggerAddr = internalAddr("LB", 41);
    auto *block = new FlowBlockItem;
    block->setFlowData(flow);
    FlowBlockItem::addSegments(block, QRectF(0, 0, 90, 18), flow, 0);
    f.screenA->addItemEx(block, 11);
    block->setPos(200, 200);

    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    // The compile walked the display through its states and back to state 0.
    EXPECT_EQ(image->curState(), 0);

    showTheCompiledScreen();
    ASSERT_EQ(Item_Count, 3); // the fixture's numeric display, the picture and the flow

    const int p = findKind(KIND_PICTURE), b = findKind(KIND_FLOW_BLOCK);
    ASSERT_GE(p, 0);
    ASSERT_GE(b, 0);
    ItemAttr &pa = Item_Attr[p];
    EXPECT_EQ(pa.u16(ITEM_X), 20);
    EXPECT_EQ(pa.u16(ITEM_W), 60);
    EXPECT_EQ(pa.addr(52)->address, 14u);
    EXPECT_EQ(pa.addr(88)->address, 13u);
    EXPECT_EQ(pa.addr(124)->address, 12u);
    EXPECT_EQ(pa.addr(172)->area, quint8('B'));
    EXPECT_EQ(pa.addr(172)->address, 40u);
    EXPECT_EQ(pa.u16(160), 1);
    EXPECT_EQ(pa.u16(162), 1);
    EXPECT_EQ(pa.u16(166), 2);
    // Two pictures of 60 x 40 in RGB565.
    EXPECT_EQ(pa.u32(16), 2u * 60 * 40 * 2);
    ItemAttr &ba = Item_Attr[b];
    EXPECT_EQ(ba.u16(160), 1);
    EXPECT_EQ(ba.u16(164), 5);
    EXPECT_EQ(ba.addr(172)->address, 41u);
    EXPECT_EQ(ba.u32(16), 3u * 90 * 18 * 2);

    settle();
    EXPECT_EQ(pixel(50, 160), Red565);
    setBit(40, 1);
    settle();
    EXPECT_EQ(pixel(50, 160), Blue565);
    setBit(40, 0);
    settle();
    EXPECT_EQ(pixel(50, 160), Red565);

    // While the trigger is off the blocks stand; on, they step through the phases 0, 1, 2
    // (the pipe segment moving from 2 to 1 to 0), a step every second pass at high speed.
    const int before = pipeSegment(200, 209);
    for (int pass = 0; pass < 6; ++pass)
        drawPass();
    EXPECT_EQ(pipeSegment(200, 209), before);
    setBit(41, 1);
    QVector<int> shown;
    QVector<int> changedAt;
    for (int pass = 0; pass < 14; ++pass) {
        drawPass();
        const int now = pipeSegment(200, 209);
        if (shown.isEmpty() || shown.last() != now) {
            shown << now;
            changedAt << pass;
        }
    }
    ASSERT_GE(shown.size(), 4) << shown.size();
    EXPECT_EQ(shown.mid(0, 4), QVector<int>({2, 1, 0, 2})) << shown.size();
    for (int i = 1; i < changedAt.size(); ++i)
        EXPECT_EQ(changedAt[i] - changedAt[i - 1], 2) << i << ' ' << shown[i];
}

namespace {

template <typename Item>
QList<Item *> itemsOf(TvnDrawScene *scene)
{
    QList<Item *> list;
    for (QGraphicsItem *item : scene->items())
        if (auto *found = dynamic_cast<Item *>(item))
            list << found;
    return list;
}

} // namespace

// The create commands keep their dialog's result to place; a double click's dialog on a placed
// item puts its result in the item's place as one undo step.
TEST(PictureAndFlowInTheSimulator, TheCommandsPlaceNewItemsAndEditPlacedOnesAsOneUndoStep)
{
    SimWorkDir dir;
    QTemporaryDir pictures;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    const QString red = writePng(pictures.path(), "red.png", QColor(255, 0, 0));
    const QString blue = writePng(pictures.path(), "blue.png", QColor(0, 0, 255));

    QString chosen = red;
    f.window->dialog_runner = [&chosen, &red](QDialog *d) {
        if (auto *image = qobject_cast<QImageShowDlg *>(d)) {
            image->chooseFiles = [&chosen](QWidget *, const QString &, const QString &, const QString &) {
                return QStringList{chosen};
            };
            image->ui->m_SelectPicpushBtn->click();
            image->ui->m_okBtn->click();
        } else if (auto *flow = qobject_cast<qFlowBlock *>(d)) {
            flow->m_pFlowPage->ui->m_countspinBox->setValue(chosen == red ? 3 : 2);
            flow->findChild<QPushButton *>(QStringLiteral("accept"))->click();
        }
        return d->result();
    };
    f.window->createimage();
    auto *pendingImage = dynamic_cast<ImageItem *>(f.window->m_pendingItem);
    ASSERT_TRUE(pendingImage);
    ASSERT_EQ(pendingImage->m_states.size(), 1);
    EXPECT_EQ(pendingImage->m_states[0].sPath, red);
    f.window->createflowblock();
    auto *pendingFlow = dynamic_cast<FlowBlockItem *>(f.window->m_pendingItem);
    ASSERT_TRUE(pendingFlow);
    EXPECT_EQ(pendingFlow->childItems().size(), 9);
    EXPECT_EQ(pendingFlow->m_para.nCount, 3);

    ImageItem *image = makeImage({fileState(red, 0)}, QRectF(0, 0, 50, 40));
    f.screenA->addItemEx(image, 10);
    image->setPos(30, 60);
    auto *block = new FlowBlockItem;
    FlowBlockPara flow;
    flow.nCount = 3;
    flow.nDisplayMode = 1;
    flow.nSpeed = 4;
    block->setFlowData(flow);
    FlowBlockItem::addSegments(block, QRectF(0, 0, 90, 18), flow, 0);
    f.screenA->addItemEx(block, 11);
    block->setPos(200, 100);
    f.window->selectScene(f.screenA);
    const int steps = f.window->m_pUndoStack->count();

    chosen = blue;
    f.window->openItemDialogByKind(image);
    f.window->openItemDialogByKind(block);
    EXPECT_EQ(f.window->m_pUndoStack->count(), steps + 2);
    const QList<ImageItem *> images = itemsOf<ImageItem>(f.screenA);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images.first()->m_states[0].sPath, blue);
    EXPECT_EQ(images.first()->sceneBoundingRect().topLeft().toPoint(), QPoint(30, 60));
    const QList<FlowBlockItem *> blocks = itemsOf<FlowBlockItem>(f.screenA);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks.first()->m_para.nCount, 2);
    EXPECT_EQ(blocks.first()->sceneBoundingRect().topLeft().toPoint(), QPoint(200, 100));

    f.window->m_pUndoStack->undo();
    f.window->m_pUndoStack->undo();
    ASSERT_EQ(itemsOf<FlowBlockItem>(f.screenA).size(), 1);
    EXPECT_EQ(itemsOf<FlowBlockItem>(f.screenA).first()->m_para.nCount, 3);
    ASSERT_EQ(itemsOf<ImageItem>(f.screenA).size(), 1);
    EXPECT_EQ(itemsOf<ImageItem>(f.screenA).first()->m_states[0].sPath, red);

    // Cancel leaves the placed item as it was.
    f.window->dialog_runner = [](QDialog *d) {
        d->reject();
        return d->result();
    };
    const int before = f.window->m_pUndoStack->count();
    f.window->openItemDialogByKind(itemsOf<FlowBlockItem>(f.screenA).first());
    EXPECT_EQ(f.window->m_pUndoStack->count(), before);
    // The window does not free an item still waiting to be placed when it closes.
    delete f.window->m_pendingItem;
    f.window->m_pendingItem = nullptr;
}

// A flow block as the user makes it: the create command's dialog with a vertical pipe flowing
// downwards at high speed, placed by a drag on the screen, compiled and read by the simulator's
// loader. Every field the record carries comes from the dialog, none is set by hand.
TEST(PictureAndFlowInTheSimulator, AFlowBlockMadeWithItsDialogCompilesWhatTheDialogShowed)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->dialog_runner = [](QDialog *d) {
        if (auto *flow = qobject_cast<qFlowBlock *>(d)) {
            Ui_QFlowBlockGenDlg *page = flow->m_pFlowPage->ui;
            page->m_Vradio->click();
            page->m_drectioncmb->setCurrentIndex(1);
            page->high->click();
            page->m_countspinBox->setValue(2);
            flow->findChild<QPushButton *>(QStringLiteral("accept"))->click();
        } else if (qobject_cast<QMessageBox *>(d)) {
            return int(QMessageBox::Ok); // save before the compile
        }
        return d->result();
    };
    f.window->createflowblock();
    ASSERT_TRUE(dynamic_cast<FlowBlockItem *>(f.window->m_pendingItem));
    f.window->selectScene(f.screenA);
    auto *block = static_cast<FlowBlockItem *>(f.window->m_pendingItem);
    f.screenA->m_pressPos = QPointF(100, 60);
    f.screenA->m_releasePos = QPointF(130, 150);
    f.window->AddItemToScene();
    ASSERT_EQ(block->scene(), f.screenA);
    const QRect placed = block->sceneBoundingRect().toRect();
    EXPECT_EQ(block->m_para.sDirection, pickText("向下", "down"));

    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    // The compile's pictures leave the item as it was placed, in phase 0.
    EXPECT_EQ(block->sceneBoundingRect().toRect(), placed);
    EXPECT_EQ(block->childItems().size(), 6);

    showTheCompiledScreen();
    const int b = findKind(KIND_FLOW_BLOCK);
    ASSERT_GE(b, 0);
    ItemAttr &ba = Item_Attr[b];
    EXPECT_EQ(ba.u16(160), 2); // vertical
    EXPECT_EQ(ba.u16(162), 1); // downwards
    EXPECT_EQ(ba.u16(164), 5); // high
    EXPECT_EQ(ba.u16(166), 0);
    EXPECT_EQ(ba.addr(172)->area, quint8('B'));
    EXPECT_EQ(ba.addr(172)->address, 0u); // the untouched trigger address LB0
    EXPECT_EQ(ba.u32(16), 3u * placed.width() * placed.height() * 2);
}
