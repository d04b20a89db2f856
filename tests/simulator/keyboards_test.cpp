// The numeric keyboards on the kit, touched as the panel's screen is touched: typing, editing,
// the limits, the value handed back to the item, and the look by settings.
#include "dialog.h"
#include "dropdown.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "linkstate.h"
#include "memoryareas.h"
#include "numkeyboards.h"
#include "simtestgui.h"
#include "syspara.h"
#include "sysregisters.h"
#include "tasktable.h"
#include "textwidget.h"
#include "touchactions.h"
#include "wm.h"
#include "workertasks.h"
#include "writequeue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Each test starts with item 0 as a numeric item whose value goes to internal word W40. A test
// opens a keyboard, sends touches through the window manager, then checks the entry line, the
// keyboard still open and the words in memory. The code under test keeps its state in globals, so
// SetUp puts them back before each test.
class Keyboards : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSimGui(480, 272, true);
        Wm_Init();
        g_screenHooks = ScreenHooks{};
        Keyboards_Reset();
        Kbd_Reset();
        WriteQueue_Reset();
        Memory_ClearAreas();
        KbdLanguageChinese = 0;
        KbdColourCyan = 0;
        Com1_Settings = LinkSettings{};
        // Tests change single bytes of this record, such as the type at 188, the decimals at 186
        // and the mask at 169. Clearing it whole keeps those from reaching the next test.
        std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_NUMERIC;
        a.u8(165) = 1;
        ItemAddr *w = a.addr(440);
        w->link = 0;
        w->area = 'W';
        w->address = 40;
        Item_Count = 1;
    }
    // Some tests leave g_sysWindowOpen at 1 when they end, so it is lowered here.
    void TearDown() override { g_sysWindowOpen = 0; }

    // A touch on the key as the window thread stores it, then its release.
    void touch(WmHWin keyboard, int id)
    {
        // A failed ASSERT returns from touch only; the calling test runs on.
        const WmHWin key = Dialog_GetItem(keyboard, id);
        ASSERT_NE(key, 0) << "key " << id;
        const GuiRect r = Wm_GetWindowRect(key);
        GuiTouchState t{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 1};
        Gui_TouchStoreState(&t);
        Wm_PollTouch();
        // The release reuses the same point. Each state is polled before the next is stored, so
        // the press and the release are both seen.
        t.pressed = 0;
        Gui_TouchStoreState(&t);
        Wm_PollTouch();
    }
    // Opens the decimal keyboard for item 0 with the limits given directly. Its keys do not
    // respond until PasswordKeyboard_EnableKeys has run, so that call is made here with
    // g_sysWindowOpen raised just around it.
    WmHWin openDecimal(double min, double max)
    {
        KbdTarget = 0;
        KbdMin = min;
        KbdMax = max;
        KbdFormatItem = 0;
        const WmHWin k = PasswordKeyboard_Open();
        g_sysWindowOpen = 1;
        PasswordKeyboard_EnableKeys();
        g_sysWindowOpen = 0;
        return k;
    }
    std::string entry(WmHWin k) { return Edit_GetText(Dialog_GetItem(k, KBD_ID_ENTRY_LINE)); }
    GuiColor entryColour(WmHWin k) { return Edit_GetBkColor(Dialog_GetItem(k, KBD_ID_ENTRY_LINE)); }
};

TEST_F(Keyboards, DecimalEntryWithinTheLimitsIsWrittenOutsideStaysRed)
{
    const WmHWin k = openDecimal(0, 100);
    ASSERT_NE(k, 0);
    touch(k, 2354);  // 1
    touch(k, 2353);  // 0
    touch(k, 2354);  // 1
    EXPECT_EQ(entry(k), "101");
    // 101 is above the upper limit of 100, so Enter leaves the keyboard open and W40 at 0. Back
    // and 0 then turn 101 into 100, which is accepted because the limit itself is allowed.
    touch(k, 2364);  // Ent
    EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
    EXPECT_EQ(Keyboard_Open(), k);
    EXPECT_EQ(Memory_ReadWord('W', 40), 0);
    touch(k, 2362);  // Back
    touch(k, 2353);  // 0
    EXPECT_EQ(entry(k), "100");
    EXPECT_EQ(entryColour(k), KBD_ENTRY_ACCEPTED);
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), 0);
    // The handle alone proves little, since its number may belong to another window by now. The
    // check fails only if it still names a dialog.
    EXPECT_FALSE(Wm_IsWindow(k) && Dialog_IsDialog(k));
    EXPECT_EQ(Memory_ReadWord('W', 40), 100);
    EXPECT_EQ(system_parameter.openWindowKind, 0);
    EXPECT_EQ(UiRequestFlags[6], 1);
}

// A signed entry keeps inside its type's range, from the item's limits or the full range of its
// type: a 16-bit word from -32767 up, and nothing the word cannot hold.
TEST_F(Keyboards, SignedEntriesKeepInsideTheirTypesRange)
{
    // lower and upper are the item's own limits. Where they are wider than the type, the type
    // decides: 32768 is refused for type 0 even with limits of -40000 to 40000.
    struct Case {
        int type;
        double lower, upper;
        const char *typed;
        bool accepted;
        uint32_t stored;  // the words at W40 (low) and W41 (high)
    } cases[] = {
        {0, -32768, 32767, "-32768", false, 0},
        {0, -32768, 32767, "-32767", true, 0x8001},
        {0, -32768, 32767, "32767", true, 0x7FFF},
        {0, -40000, 40000, "32768", false, 0},
        {0, -40000, 40000, "-32769", false, 0},
        {5, -2147483648.0, 2147483647.0, "-2147483648", true, 0x80000000u},
        {5, -2147483648.0, 2147483647.0, "2147483647", true, 0x7FFFFFFFu},
        {5, -3e9, 3e9, "2147483648", false, 0},
        {6, 0, 5e9, "4294967296", false, 0},
        {6, 0, 5e9, "4294967295", true, 0xFFFFFFFFu},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " entry " + c.typed);
        // With both words at 0, a refused entry that wrote anything would show up in the
        // comparison at the end of the turn.
        Memory_ClearAreas();
        ItemAttr &a = Item_Attr[0];
        a.setU16(188, uint16_t(c.type));
        a.setF64(244, c.upper);
        a.setF64(252, c.lower);
        g_sysWindowOpen = 1;  // the bracket is entered already: only the limits and the request
        // The limits come from the item record here, not straight from KbdMin and KbdMax as in
        // openDecimal, so fitting them to the type is tested too.
        NumEntry_OpenKeyboard(0);
        g_sysWindowOpen = 0;
        KbdFormatItem = 0;
        const WmHWin k = PasswordKeyboard_Open();
        ASSERT_NE(k, 0);
        g_sysWindowOpen = 1;
        PasswordKeyboard_EnableKeys();
        g_sysWindowOpen = 0;
        for (const char *p = c.typed; *p; ++p) {
            // The sign key does nothing on an empty entry, so the minus is left out here and the
            // key is touched after the digits.
            if (*p == '-')
                continue;
            // The digit keys lie in two runs of ids: 0 to 4 are 2353 to 2357, and 5 to 9 are 2348
            // to 2352. So '7' gives 2348 + 2 = 2350.
            touch(k, *p <= '4' ? 2353 + (*p - '0') : 2348 + (*p - '5'));
        }
        if (c.typed[0] == '-')
            touch(k, 2360);
        ASSERT_EQ(entry(k), c.typed);
        touch(k, 2364);  // Ent
        if (c.accepted) {
            EXPECT_EQ(Keyboard_Open(), 0);
        } else {
            EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
            EXPECT_EQ(Keyboard_Open(), k);
            // Esc closes the refused keyboard, so the next case starts without one.
            touch(k, 2363);  // Esc
        }
        // For -32767 in type 0 the result is 0x8001, not 0xFFFF8001: a 16-bit entry writes W40
        // alone and W41 stays 0.
        EXPECT_EQ(Memory_ReadWord('W', 40) | uint32_t(Memory_ReadWord('W', 41)) << 16, c.stored);
    }
}

TEST_F(Keyboards, TwoPointsAndAnEmptyEntryAreRejected)
{
    const WmHWin k = openDecimal(-1000, 1000);
    touch(k, 2364);
    EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
    // The keys are 1, point, 2, point, 3. The second point is taken while typing; Enter is what
    // refuses the text.
    for (int id : {2354, 2359, 2355, 2359, 2356})
        touch(k, id);
    EXPECT_EQ(entry(k), "1.2.3");
    touch(k, 2364);
    EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
    EXPECT_EQ(Keyboard_Open(), k);
}

TEST_F(Keyboards, SignKeyLeavesAnEmptyEntryAndUndoesItself)
{
    const WmHWin k = openDecimal(-1000, 1000);
    touch(k, 2360);
    EXPECT_EQ(entry(k), "");
    touch(k, 2350);
    touch(k, 2360);
    EXPECT_EQ(entry(k), "-7");
    touch(k, 2360);
    EXPECT_EQ(entry(k), "7");
    touch(k, 2361);  // Clr
    EXPECT_EQ(entry(k), "");
}

TEST_F(Keyboards, DecimalKeysWaitForTheNextScreenPass)
{
    KbdMin = 0;
    KbdMax = 9;
    // Opened without openDecimal, so that the keys are still disabled. Touches made now are lost,
    // not kept: 7 is touched three times in this test, yet the entry ends as a single "7".
    const WmHWin k = PasswordKeyboard_Open();
    touch(k, 2350);
    EXPECT_EQ(entry(k), "");
    EXPECT_EQ(PasswordKeyboard_EnableRequest, 1);
    g_sysWindowOpen = 1;
    // While the idle screen is shown the keys stay as they are and the request waits.
    IdleState = 2;
    PasswordKeyboard_EnableKeys();
    EXPECT_EQ(PasswordKeyboard_EnableRequest, 1);
    touch(k, 2350);
    EXPECT_EQ(entry(k), "");
    IdleState = 0;
    PasswordKeyboard_EnableKeys();
    EXPECT_EQ(PasswordKeyboard_EnableRequest, 0);
    touch(k, 2350);
    EXPECT_EQ(entry(k), "7");
}

TEST_F(Keyboards, EmptyEnterOnBinaryAndOctalHandsBackTheRequestersValue)
{
    Item_Attr[0].setU16(188, 11);
    // The 9 differs from KbdValue, so reading 0 afterwards shows that the empty Enter wrote
    // KbdValue over it.
    Memory_WriteWord('W', 40, 9);
    KbdValue = 0;
    KbdMin = 0;
    KbdMax = 65535;
    const WmHWin k = NumKeyboard_Open();
    touch(k, 2359);  // Enter with nothing typed
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(Memory_ReadWord('W', 40), 0);

    Item_Attr[0].setU16(188, 10);
    const WmHWin h = HexKeyboard_Open();
    // Key ids differ between keyboards: Enter is 2367 here and 2364 on the decimal one, where 2363
    // is Esc and not F.
    touch(h, 2367);
    EXPECT_EQ(Keyboard_Open(), h);  // the hexadecimal keyboard wants digits
    for (int id : {2363, 2363})     // F F
        touch(h, id);
    touch(h, 2367);
    EXPECT_EQ(Memory_ReadWord('W', 40), 0xFF);
}

TEST_F(Keyboards, LimitLinesByBase)
{
    KbdMin = 0;
    KbdMax = 255;
    KbdTarget = 0;
    // The text is copied into a string before the window that holds it is closed.
    const auto lineOf = [](WmHWin k) {
        const std::string text = Text_GetText(Dialog_GetItem(k, KBD_ID_TEXT_LINE));
        Keyboard_CloseWindow();
        return text;
    };
    // The limit 255 is shown in each keyboard's own base: FF, 377 (3*64 + 7*8 + 7) and eight
    // binary ones.
    EXPECT_EQ(lineOf(HexKeyboard_Open()), "MIN:0   MAX:FF");
    EXPECT_EQ(lineOf(OctKeyboard_Open()), "MIN:0   MAX:377");
    EXPECT_EQ(lineOf(NumKeyboard_Open()), "MIN:0    MAX:11111111");
    // Offset 186 holds the number of decimals, so with 2 the limit 12.5 is shown as 12.50.
    Item_Attr[0].setU16(186, 2);
    KbdFormatItem = 0;
    KbdMax = 12.5;
    EXPECT_EQ(lineOf(PasswordKeyboard_Open()), "MIN:0.00   MAX:12.50");
}

TEST_F(Keyboards, CyanSettingColoursOnlyTheDecimalKeyboard)
{
    KbdColourCyan = 1;
    const WmHWin d = PasswordKeyboard_Open();
    EXPECT_EQ(Dialog_GetClientColor(d), KBD_CLIENT_CYAN);
    const WmHWin b = NumKeyboard_Open();
    EXPECT_EQ(Dialog_GetClientColor(b), KBD_CLIENT_GREY);
}

TEST_F(Keyboards, MaskedItemShowsStars)
{
    Item_Attr[0].u8(169) = 1;
    const WmHWin k = openDecimal(0, 999);
    touch(k, 2354);
    touch(k, 2355);
    EXPECT_EQ(entry(k), "**");
    // The stars are for show only: Enter still writes the typed 12.
    touch(k, 2364);
    EXPECT_EQ(Memory_ReadWord('W', 40), 12);
}

TEST_F(Keyboards, EscapeWritesNothing)
{
    const WmHWin k = openDecimal(0, 999);
    touch(k, 2354);
    touch(k, 2363);  // Esc
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(Memory_ReadWord('W', 40), 0);
    const WmHWin o = OctKeyboard_Open();
    touch(o, 2353);
    // On the octal keyboard 2356 is Esc; on the decimal one it is the digit 3.
    touch(o, 2356);
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(Memory_ReadWord('W', 40), 0);
}

// A keyboard closing while a communication error is pending asks for the error window again
// and ends the hold-off a recovery started; without a pending error the hold-off runs on.
TEST_F(Keyboards, ClosingWithAPendingCommErrorEndsItsHoldOff)
{
    for (const bool pending : {true, false}) {
        // The hook's lambda captures nothing, so it reads the case through a static. The value is
        // assigned separately because a static's initialiser would run in the first turn only.
        static bool s_pending;
        s_pending = pending;
        g_screenHooks.commErrorPending = [] { return s_pending; };
        CommError_HoldOff = COMM_ERROR_HOLD_OFF;
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 0;
        const WmHWin o = OctKeyboard_Open();
        touch(o, 2356);  // Esc
        EXPECT_EQ(Keyboard_Open(), 0);
        EXPECT_EQ(CommError_HoldOff, pending ? 0 : COMM_ERROR_HOLD_OFF) << pending;
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], pending ? 1 : 0) << pending;
    }
    // Both are globals and would otherwise carry over into later tests.
    g_screenHooks = ScreenHooks{};
    CommError_HoldOff = 0;
}

int g_selectionChanges = 0;
int g_clicks = 0;

// Window callback of the drop-down's parent. It has no access to the test's locals, so the counts
// are kept in globals; each comparison adds 1 or 0.
void countNotifications(WmMessage *msg)
{
    if (msg->msgId != WM_NOTIFY_PARENT)
        return;
    g_selectionChanges += msg->data == WM_NOTIFICATION_SEL_CHANGED;
    g_clicks += msg->data == WM_NOTIFICATION_CLICKED;
}

TEST_F(Keyboards, DropDownTellsItsParentOnlyOfAChangedSelection)
{
    const WmHWin parent = Wm_CreateWindowAsChild(0, 0, 480, 272, Wm_GetDesktopWindow(), WM_CF_SHOW,
                                                 countNotifications);
    const WmHWin box = Dropdown_Create(20, 20, 100, 20, 60, parent, 2100, WM_CF_SHOW, 0);
    for (const char *t : {"one", "two", "three", "four"})
        Dropdown_AddString(box, t);
    // Zeroed after the rows are added, so only what follows is counted.
    g_selectionChanges = g_clicks = 0;
    auto tapAt = [](int x, int y) {
        GuiTouchState t{x, y, 1};
        Gui_TouchStoreState(&t);
        Wm_PollTouch();
        t.pressed = 0;
        Gui_TouchStoreState(&t);
        Wm_PollTouch();
    };
    // Opens the list with a tap inside the box, then taps the middle of row r, which must close
    // the list again.
    auto chooseRow = [&](int r) {
        tapAt(30, 30);
        ASSERT_TRUE(Dropdown_IsOpen(box));
        GuiRect rect{};
        ASSERT_TRUE(Dropdown_RowRect(box, r, &rect));
        tapAt((rect.x0 + rect.x1) / 2, (rect.y0 + rect.y1) / 2);
        EXPECT_FALSE(Dropdown_IsOpen(box));
    };
    chooseRow(2);
    EXPECT_EQ(Dropdown_GetSel(box), 2);
    EXPECT_EQ(g_selectionChanges, 1);
    chooseRow(2);
    EXPECT_EQ(g_selectionChanges, 1);  // the same row: no change
    // Two choices took four taps, but only one click is reported for each choice.
    EXPECT_EQ(g_clicks, 2);
    // The list holds three rows of 20 pixels: the fourth is not shown while row 0 leads it.
    Dropdown_SetSel(box, 0);
    tapAt(30, 30);
    GuiRect rect{};
    EXPECT_FALSE(Dropdown_RowRect(box, 3, &rect));
    tapAt(30, 30);  // the box touched again closes its list without a choice
    EXPECT_FALSE(Dropdown_IsOpen(box));
    EXPECT_EQ(Dropdown_GetSel(box), 0);
    // Still 1: neither setting the selection from code, from row 2 to row 0, nor closing the list
    // without a choice tells the parent of a change.
    EXPECT_EQ(g_selectionChanges, 1);
}

}  // namespace
