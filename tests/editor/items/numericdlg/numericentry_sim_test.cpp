// A numeric entry made with the real dialog through the main window's command, compiled by the
// real main window and compile thread, read by the simulator's own loader and touched there:
// the touch opens the decimal keyboard and the value typed on it reaches the entry's word.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "dialog.h"
#include "fullkeyboard.h"
#include "syswindows.h"
#include "textkeyboard.h"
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

#include <functional>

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

// A touch in the middle of the window as the window thread stores it, then its release.
void touchWindow(WmHWin window)
{
    const GuiRect r = Wm_GetWindowRect(window);
    GuiTouchState t{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 1};
    Gui_TouchStoreState(&t);
    Wm_PollTouch();
    t.pressed = 0;
    Gui_TouchStoreState(&t);
    Wm_PollTouch();
}

void touchKey(WmHWin keyboard, int id)
{
    const WmHWin key = Dialog_GetItem(keyboard, id);
    ASSERT_NE(key, 0) << "key " << id;
    touchWindow(key);
}

// The compiled panel's screen 0 on the graphics kit, its item records loaded and shown, the
// keyboards and the write queue as after a start.
void loadCompiledScreen()
{
    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    LCD_SetSide(g_simConfig.side);
    Gui_Init(LCD_Driver(), g_simConfig.side, g_simConfig.side);
    Wm_Init();
    SysWindows_Install();  // the text keyboards the keyboard task opens
    Keyboards_Reset();
    TextKeyboard_Reset();
    Kbd_Reset();
    WriteQueue_Reset();
    Memory_ClearAreas();
    SysPara_Load();
    Read_Message();
    Item_Count = Sheet_ItemCount[0];
    for (int j = 0; j < Item_Count; ++j) {
        Item_LoadRecord(j, ItemSource, 0);
        Item_Attr[j].u8(ITEM_VISIBLE) = 1;
    }
}

// The window's compile of the fixture's project, with its output when it fails.
::testing::AssertionResult compiled(CompileFixture &f)
{
    const auto output = [&f] { return f.outputLines().join(QLatin1Char('\n')).toStdString(); };
    if (!f.window->StartCompileThread() || !f.waitForCompile() ||
        !f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        return ::testing::AssertionFailure() << output();
    return ::testing::AssertionSuccess();
}

// The numeric display command, its dialog filled by `fill` and closed with OK; the new item
// placed on screen A with its box at (300, 150) (the dialog built it around its text at
// (15, 25)).
::testing::AssertionResult placeValueItem(CompileFixture &f, const std::function<void(QValueDlg *)> &fill)
{
    const auto boxes = f.window->dialog_runner;
    f.window->dialog_runner = [&](QDialog *dialog) {
        auto *values = qobject_cast<QValueDlg *>(dialog);
        if (!values)
            return boxes(dialog);
        fill(values);
        values->ui->m_okBtn->click();
        return values->result();
    };
    f.window->createvalue();
    f.window->dialog_runner = boxes;
    QGraphicsItem *entry = f.window->m_pendingItem;
    if (!entry)
        return ::testing::AssertionFailure() << "the dialog made no item";
    f.window->m_pendingItem = nullptr;
    f.screenA->addItemEx(entry, 10);
    entry->setPos(QPointF(300, 150) - entry->sceneBoundingRect().topLeft() + entry->pos());
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(NumericEntryInTheSimulator, ATouchOpensTheKeyboardAndTheTypedValueReachesTheWord)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    // The user's part: the numeric display command, a monitor address, input allowed, OK.
    ASSERT_TRUE(placeValueItem(f, [](QValueDlg *values) {
        Ui_QValueBaseDlg *base = values->m_pBaseDlg->ui;
        base->Monitor_Address->setText(QStringLiteral("LW40"));
        base->m_AllowInputckBox->click();
    }));

    ASSERT_TRUE(compiled(f));

    // The graphics kit on the frame buffer of the compiled panel's size.
    loadCompiledScreen();
    int index = -1;
    for (int j = 0; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == KIND_NUMERIC && Item_Attr[j].u16(4) == 300)
            index = j;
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
    ValueDisplayPara n = item->m_numeric;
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

namespace {

// The full keyboard's key of that label, pressed and released.
void tapFullKey(const char *label)
{
    for (int id = FULLKBD_ID_FIRST_KEY; id < FULLKBD_ID_FIRST_KEY + FULLKBD_KEY_COUNT; ++id) {
        if (std::string(FullKeyboard_KeyLabel(id)) != label)
            continue;
        for (WmHWin h = 1; h < WM_MAX_WINDOWS; ++h)
            if (Wm_IsWindow(h) && Wm_GetParent(h) == FullKeyboard_Keys && Wm_GetId(h) == id)
                return touchWindow(h);
    }
    ADD_FAILURE() << "no key " << label;
}

} // namespace

// A text entry with the GB2312 text mode, made with the real dialog and compiled: in the
// simulator its touch opens the full keyboard, and Save cuts the typed text to the entry's
// character count and hands it to the entry's words.
TEST(TextEntryInTheSimulator, TheGb2312ModeOpensTheFullKeyboardAndSaveKeepsTheCharacterCount)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].bgb2312 = true;

    ASSERT_TRUE(placeValueItem(f, [](QValueDlg *values) {
        Ui_QValueBaseDlg *base = values->m_pBaseDlg->ui;
        base->m_asciiInputBtn->click();
        base->Monitor_Address->setText(QStringLiteral("LW10"));
        base->m_AllowInputckBox->click();
        base->ShowGB2312->click();
        values->m_pShowDlg->ui->m_totalspBox->setValue(5);
    }));

    ASSERT_TRUE(compiled(f));

    loadCompiledScreen();
    int index = -1;
    for (int j = 0; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == KIND_ASCII)
            index = j;
    ASSERT_GE(index, 0);
    ItemAttr &a = Item_Attr[index];
    EXPECT_EQ(a.u16(186), 1);  // the GB2312 text mode
    EXPECT_EQ(a.u16(184), 5);  // the character count

    Item_OnPress(index);
    Item_OnRelease(index);
    Keyboard_OpenRequested();
    ASSERT_NE(FullKeyboard_Frame, 0) << "the full keyboard, not the text keyboard";
    EXPECT_EQ(AsciiKeyboard_Handle, 0);
    for (const char *key : {"a", "b", "c", "d", "e", "f", "g"})
        tapFullKey(key);
    tapFullKey("Save");
    EXPECT_EQ(FullKeyboard_Frame, 0);
    const uint8_t *text = a.data + ITEM_KBD_TEXT;
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(text), 6), std::string("abcde\0", 6));
    const uint16_t first = uint16_t(Memory_ReadWord('W', 10));
    EXPECT_TRUE(first == ('a' | 'b' << 8) || first == ('b' | 'a' << 8)) << first;
    g_sysWindowOpen = 0;
    EXPECT_TRUE(OS_Shutdown(3000));
}
