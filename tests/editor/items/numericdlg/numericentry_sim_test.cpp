// A numeric entry made with the real dialog through the main window's command, compiled by the
// real main window and compile thread, read by the simulator's own loader and touched there:
// the touch opens the decimal keyboard and the value typed on it reaches the entry's word.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "dialog.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "memoryareas.h"
#include "numkeyboards.h"
#include "os.h"
#include "projectload.h"
#include "gui.h"
#include "lcd.h"
#include "simconfig.h"
#include "syspara.h"
#include "tasktable.h"
#include "textwidget.h"
#include "touchactions.h"
#include "wm.h"
#include "writequeue.h"

#include "../compiler/compilefixture.h"
#include <QUndoStack>

#include "compiledwriter.h"
#include "datadisplayitem.h"
#include "numericdlgfixture.h"
#include "itemdatakey.h"
#include "linkinfo.h"
#include "protocolinfo.h"
#include "qsimpletextitem.h"
#include "ui_qvaluebasedlg.h"
#include "ui_qvalueshowdlg.h"

extern int Item_Count;

namespace {

// A touch on the key as the window thread stores it, then its release.
void touchKey(WmHWin keyboard, int id)
{
    const WmHWin key = Dialog_GetItem(keyboard, id);
    ASSERT_NE(key, 0) << "key " << id;
    const GuiRect r = Wm_GetWindowRect(key);
    GuiTouchState t{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 1};
    Gui_TouchStoreState(&t);
    Wm_PollTouch();
    t.pressed = 0;
    Gui_TouchStoreState(&t);
    Wm_PollTouch();
}

} // namespace

TEST(NumericEntryInTheSimulator, ATouchOpensTheKeyboardAndTheTypedValueReachesTheWord)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    // The user's part: the numeric display command, a monitor address, input allowed, OK.
    const auto boxes = f.window->dialog_runner;
    f.window->dialog_runner = [&](QDialog *dialog) {
        auto *values = qobject_cast<QValueDlg *>(dialog);
        if (!values)
            return boxes(dialog);
        Ui_QValueBaseDlg *base = values->m_pBaseDlg->ui;
        base->Monitor_Address->setText(QStringLiteral("LW40"));
        base->m_AllowInputckBox->click();
        values->ui->m_okBtn->click();
        return values->result();
    };
    f.window->createvalue();
    ASSERT_NE(f.window->m_pendingItem, nullptr);
    QGraphicsItem *entry = f.window->m_pendingItem;
    f.window->m_pendingItem = nullptr;
    f.screenA->addItemEx(entry, 10);
    // The dialog built the entry around its text at (15, 25): its box starts at (300, 150).
    entry->setPos(QPointF(300, 150) - entry->sceneBoundingRect().topLeft() + entry->pos());

    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    // The graphics kit on the frame buffer of the compiled panel's size.
    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    LCD_SetSide(g_simConfig.side);
    Gui_Init(LCD_Driver(), g_simConfig.side, g_simConfig.side);
    Wm_Init();
    Keyboards_Reset();
    Kbd_Reset();
    WriteQueue_Reset();
    Memory_ClearAreas();
    SysPara_Load();
    Read_Message();
    Item_Count = Sheet_ItemCount[0];
    int index = -1;
    for (int j = 0; j < Item_Count; ++j) {
        Item_LoadRecord(j, ItemSource, 0);
        Item_Attr[j].u8(ITEM_VISIBLE) = 1;
        if (Item_Attr[j].konglx() == KIND_NUMERIC && Item_Attr[j].u16(4) == 300)
            index = j;
    }
    ASSERT_GE(index, 0);
    ItemAttr &a = Item_Attr[index];
    EXPECT_EQ(a.u16(6), 150);
    EXPECT_EQ(a.u8(165), 1);              // input allowed
    EXPECT_EQ(a.addr(260)->address, 40u); // monitor word
    EXPECT_EQ(a.addr(440)->address, 40u); // input word, the same as the monitor's
    EXPECT_EQ(a.f64(244), 32767.0);       // the input range of a 16-bit signed number
    EXPECT_EQ(a.f64(252), -32768.0);

    Item_OnPress(index);
    Item_OnRelease(index);
    Keyboard_OpenRequested();
    const WmHWin keyboard = Keyboard_Open();
    ASSERT_NE(keyboard, 0);
    g_sysWindowOpen = 1;
    PasswordKeyboard_EnableKeys();
    touchKey(keyboard, 2354); // 1
    touchKey(keyboard, 2355); // 2
    touchKey(keyboard, 2356); // 3
    EXPECT_EQ(std::string(Edit_GetText(Dialog_GetItem(keyboard, KBD_ID_ENTRY_LINE))), "123");
    touchKey(keyboard, 2364); // Enter
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(Memory_ReadWord('W', 40), 123);
    g_sysWindowOpen = 0;
    // Leaving the keyboard started the screen tasks again: they end with the test.
    EXPECT_TRUE(OS_Shutdown(3000));
}

TEST(NumericEntryInTheEditor, ADoubleClickedDisplayIsReplacedByTheDialogsResultAsOneUndoStep)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    const auto boxes = f.window->dialog_runner;
    int digits = 0;
    f.window->dialog_runner = [&](QDialog *dialog) {
        auto *values = qobject_cast<QValueDlg *>(dialog);
        if (!values)
            return boxes(dialog);
        values->m_pShowDlg->ui->m_totalspBox->setValue(digits);
        values->ui->m_okBtn->click();
        return values->result();
    };
    digits = 4;
    f.window->createvalue();
    ASSERT_NE(f.window->m_pendingItem, nullptr);
    auto *placed = dynamic_cast<DataDisplayItem *>(f.window->m_pendingItem);
    ASSERT_NE(placed, nullptr);
    f.window->m_pendingItem = nullptr;
    f.screenA->addItemEx(placed, 10);
    placed->setPos(200, 100);
    const QRectF box = placed->sceneBoundingRect();
    EXPECT_EQ(placed->m_numeric.nTotalDigits, 4);

    // The fixture's screen holds a display of its own; only ours takes part.
    QList<QGraphicsItem *> others = f.screenA->TopItems();
    others.removeAll(placed);
    auto ours = [&] {
        QList<DataDisplayItem *> found;
        for (QGraphicsItem *item : f.screenA->TopItems())
            if (auto *d = dynamic_cast<DataDisplayItem *>(item); d && !others.contains(item))
                found << d;
        return found;
    };

    const int steps = f.window->m_pUndoStack->count();
    digits = 3;
    f.window->openItemDialogByKind(placed);
    EXPECT_EQ(f.window->m_pUndoStack->count(), steps + 1);
    const QList<DataDisplayItem *> edited = ours();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_NE(edited[0], placed);
    EXPECT_EQ(edited[0]->m_numeric.nTotalDigits, 3);
    EXPECT_NEAR(edited[0]->sceneBoundingRect().left(), box.left(), 0.5);
    EXPECT_NEAR(edited[0]->sceneBoundingRect().top(), box.top(), 0.5);
    EXPECT_NEAR(edited[0]->sceneBoundingRect().width(), box.width(), 0.5);
    EXPECT_NEAR(edited[0]->sceneBoundingRect().height(), box.height(), 0.5);

    f.window->m_pUndoStack->undo();
    const QList<DataDisplayItem *> restored = ours();
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored[0]->m_numeric.nTotalDigits, 4);
}

TEST(NumericEntryInTheEditor, ADoubleWordRegisterOfAnS7200DeviceTakesTheThirtyTwoBitTwin)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    LinkInfo link(1, QStringLiteral("COM1"));
    ProtocolInfo device;
    device.deviceName = QStringLiteral("S7");
    device.protocol = QStringLiteral("Siemens_S7_200");
    link.protocols.append(device);
    f.window->m_pSysParameter->links = {link};
    const struct {
        int in, out;
    } cases[] = {{0, 5}, {1, 6}, {2, 7}, {3, 9}, {4, 10}, {11, 11}, {8, 8}, {5, 5}};
    for (const auto &c : cases) {
        EXPECT_EQ(QValueBaseDlg::adjustTypeForS7Vd(1, QStringLiteral("S7"), QStringLiteral("VD"), c.in), c.out) << c.in;
        EXPECT_EQ(QValueBaseDlg::adjustTypeForS7Vd(1, QStringLiteral("S7"), QStringLiteral("VW"), c.in), c.in) << c.in;
        EXPECT_EQ(QValueBaseDlg::adjustTypeForS7Vd(1, QStringLiteral("other"), QStringLiteral("VD"), c.in), c.in) << c.in;
    }

    // A stored display on such a register opens with the 32-bit type.
    auto *item = new DataDisplayItem;
    auto *text = new QSimpleTextItem(QRectF(0, 0, 80, 30), QStringLiteral("1"));
    text->setData(ItemNameKey, QStringLiteral("mText"));
    item->addToGroup(text);
    item->getTextItem();
    ValueDisplayPara n;
    n.monitorAddr.nLinkNo = 1;
    n.monitorAddr.sLinkName = QStringLiteral("S7");
    n.monitorAddr.sRegister = QStringLiteral("VD");
    n.monitorAddr.sNumber = QStringLiteral("100");
    n.monitorAddr.sText = QStringLiteral("[S7]VD100");
    n.nDataType = 0;
    item->setNumericPara(n);
    f.screenA->addItemEx(item, 10);
    QValueDlg dialog(item);
    EXPECT_EQ(dialog.m_pBaseDlg->ui->m_DataTypefontCmbBox->currentIndex(), 5);

    // A 16-bit type chosen for the register while the address dialog's record names it: the
    // 32-bit twin is selected with its own range, digits and validator, not the 16-bit one's.
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    dialog.m_pBaseDlg->m_workAddr = n.monitorAddr;
    base->m_DataTypefontCmbBox->setCurrentIndex(1);
    EXPECT_EQ(base->m_DataTypefontCmbBox->currentIndex(), 6);
    EXPECT_EQ(base->m_MaxLimitspBox->text(), QStringLiteral("4294967295"));
    EXPECT_EQ(base->m_MinLimitspBox->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.m_pShowDlg->ui->m_nHightNumberspBox->text(), QStringLiteral("4294967295"));
    EXPECT_EQ(dialog.m_pShowDlg->ui->m_totalspBox->maximum(), 10);
    QString wide = QStringLiteral("70000");
    int pos = 0;
    EXPECT_EQ(base->m_MaxLimitspBox->validator()->validate(wide, pos), QValidator::Acceptable);
    base->m_DataTypefontCmbBox->setCurrentIndex(3);
    EXPECT_EQ(base->m_DataTypefontCmbBox->currentIndex(), 9);
    EXPECT_EQ(base->m_MaxLimitspBox->text(), QStringLiteral("17777777777"));
}
