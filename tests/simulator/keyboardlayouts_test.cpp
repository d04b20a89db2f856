// The numeric and full keyboards of the 320x240 and 800x480 builds: their own layouts on every
// panel and orientation, the keys that act on the press, the decimal keyboard's closing by its
// window's deletion, and the small panels' own rules for the firmware code and pinyin letters.
#include "button.h"
#include "closewindows.h"
#include "compiledwriter.h"
#include "debugprintf.h"
#include "fullkeyboard.h"
#include "linkstate.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "messagewindow.h"
#include "multiedit.h"
#include "os.h"
#include "settingswindows.h"
#include "syswindowtest.h"
#include "systemtargets.h"
#include "hzfont.h"
#include "textkeyboard.h"
#include "textwidget.h"
#include "touchactions.h"
#include "userlevels.h"
#include "writequeue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Panel {
    int w, h;
    bool portrait;
};
const Panel kPanels[] = {{320, 240, false}, {320, 240, true}, {480, 272, false},
                         {480, 272, true},  {800, 480, false}, {800, 480, true}};

std::string name(const Panel &p)
{
    return std::to_string(p.w) + "x" + std::to_string(p.h) + (p.portrait ? " portrait" : "");
}

bool inside(const GuiRect &r, const GuiRect &f)
{
    return r.x0 >= f.x0 && r.x1 <= f.x1 && r.y0 >= f.y0 && r.y1 <= f.y1;
}

bool overlap(const GuiRect &a, const GuiRect &b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

int g_cancelSystemRuns = 0;
void countCancelSystem()
{
    ++g_cancelSystemRuns;
    PasswordKeyboard_CancelSystem();
}

class KeyboardLayouts : public SysWindowTest {
protected:
    void SetUp() override
    {
        SysWindowTest::SetUp();
        WriteQueue_Reset();
        Memory_ClearAreas();
        SystemTargets_Reset();
        std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
        Item_Count = 1;
        g_cancelSystemRuns = 0;
    }
    // Leaving a system window starts the screen tasks again: they end with the test.
    void TearDown() override
    {
        SysWindowTest::TearDown();
        EXPECT_TRUE(OS_Shutdown(3000));
    }
    void usePanel(const Panel &p)
    {
        startSimGui(p.w, p.h, true, p.portrait);
        Wm_Init();
        Keyboards_Reset();
        FullKeyboard_Reset();
    }
    // A numeric item on LW40 asking for a number in [min, max].
    static void numericTarget(double min, double max)
    {
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_NUMERIC;
        a.u8(165) = 1;
        ItemAddr *w = a.addr(440);
        w->link = 0;
        w->area = 'W';
        w->address = 40;
        KbdTarget = 0;
        KbdFormatItem = 0;
        KbdMin = min;
        KbdMax = max;
    }
    // The press alone, as the window thread stores it.
    static void pressOnly(WmHWin window, int id)
    {
        const WmHWin w = Dialog_GetItem(window, id);
        ASSERT_NE(w, 0) << "key " << id;
        const GuiRect r = Wm_GetWindowRect(w);
        GuiTouchState t{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 1};
        Gui_TouchStoreState(&t);
        Wm_PollTouch();
    }
    static void release()
    {
        GuiTouchState t{0, 0, 0};
        Gui_TouchStoreState(&t);
        Wm_PollTouch();
    }
    static std::string entry(WmHWin k) { return Edit_GetText(Dialog_GetItem(k, KBD_ID_ENTRY_LINE)); }
    static std::string label(WmHWin k, int id) { return Button_GetText(Dialog_GetItem(k, id)); }
};

// Every key of every numeric keyboard lies inside its frame, no two keys share a pixel, and
// the frame lies on the display, on every panel and orientation.
TEST_F(KeyboardLayouts, NumericKeysStayInsideTheirFramesOnEveryPanel)
{
    struct Kind {
        const char *name;
        WmHWin (*open)();
        size_t keys;
    };
    const Kind kinds[] = {{"binary", NumKeyboard_Open, 6},
                          {"decimal", PasswordKeyboard_Open, 16},
                          {"hexadecimal", HexKeyboard_Open, 20},
                          {"octal", OctKeyboard_Open, 12}};
    for (const Panel &p : kPanels) {
        for (const Kind &kind : kinds) {
            usePanel(p);
            numericTarget(0, 100);
            const WmHWin k = kind.open();
            ASSERT_NE(k, 0) << name(p) << " " << kind.name;
            const GuiRect f = Wm_GetWindowRect(k);
            const int pw = p.portrait ? p.h : p.w, ph = p.portrait ? p.w : p.h;
            EXPECT_TRUE(f.x0 >= 0 && f.y0 >= 0 && f.x1 < pw && f.y1 < ph)
                << name(p) << " " << kind.name;
            std::vector<GuiRect> keys;
            for (int id = 2348; id <= 2367; ++id)
                if (const WmHWin key = Dialog_GetItem(k, id))
                    keys.push_back(Wm_GetWindowRect(key));
            EXPECT_EQ(keys.size(), kind.keys) << name(p) << " " << kind.name;
            for (size_t i = 0; i < keys.size(); ++i) {
                EXPECT_TRUE(inside(keys[i], f)) << name(p) << " " << kind.name << " key " << i;
                for (size_t j = i + 1; j < keys.size(); ++j)
                    EXPECT_FALSE(overlap(keys[i], keys[j]))
                        << name(p) << " " << kind.name << " keys " << i << ", " << j;
            }
            Keyboard_CloseWindow();
        }
    }
}

TEST_F(KeyboardLayouts, FramesFollowEachBuildsOwnTable)
{
    struct Case {
        Panel panel;
        WmHWin (*open)();
        GuiRect frame;
    };
    const Case cases[] = {
        {{320, 240, false}, PasswordKeyboard_Open, {10, 10, 311, 231}},
        {{320, 240, true}, OctKeyboard_Open, {0, 10, 239, 269}},
        {{320, 240, false}, NumKeyboard_Open, {0, 30, 319, 199}},
        {{480, 272, false}, PasswordKeyboard_Open, {15, 10, 469, 264}},
        {{800, 480, false}, PasswordKeyboard_Open, {131, 65, 666, 415}},
        {{800, 480, true}, HexKeyboard_Open, {50, 180, 401, 499}},
    };
    for (const Case &c : cases) {
        usePanel(c.panel);
        numericTarget(0, 100);
        const WmHWin k = c.open();
        ASSERT_NE(k, 0);
        const GuiRect f = Wm_GetWindowRect(k);
        EXPECT_EQ(f.x0, c.frame.x0) << name(c.panel);
        EXPECT_EQ(f.y0, c.frame.y0) << name(c.panel);
        EXPECT_EQ(f.x1, c.frame.x1) << name(c.panel);
        EXPECT_EQ(f.y1, c.frame.y1) << name(c.panel);
        Keyboard_CloseWindow();
    }
}

// The small panels' binary keyboard answers the press of every key, Enter included; its
// digits are the keys 2352 and 2353 there and on the large panels.
TEST_F(KeyboardLayouts, BinaryKeysByPanel)
{
    usePanel({320, 240, false});
    numericTarget(0, 100);
    WmHWin k = NumKeyboard_Open();
    ASSERT_NE(k, 0);
    EXPECT_EQ(Dialog_GetItem(k, 2348), 0);
    pressOnly(k, 2353);
    EXPECT_EQ(entry(k), "1") << "typed on the press";
    release();
    pressOnly(k, 2352);
    release();
    pressOnly(k, 2359);
    EXPECT_EQ(Keyboard_Open(), 0) << "Enter accepts on the press";
    release();
    EXPECT_EQ(Memory_ReadWord('W', 40), 2);

    usePanel({800, 480, false});
    numericTarget(0, 100);
    k = NumKeyboard_Open();
    touch(k, 2352);
    touch(k, 2353);
    EXPECT_EQ(entry(k), "01");
    pressOnly(k, 2359);
    EXPECT_EQ(Keyboard_Open(), k) << "Enter waits for the release here";
    release();
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(Memory_ReadWord('W', 40), 1);
}

// The 320x240 decimal keyboard takes the touch of the cycle that opened it; the others wait
// for the next screen pass.
TEST_F(KeyboardLayouts, DecimalKeysUsableAtOnceOnlyOnTheSmallPanels)
{
    for (const Panel &p : {Panel{320, 240, false}, Panel{800, 480, false}}) {
        usePanel(p);
        numericTarget(0, 100);
        const WmHWin k = PasswordKeyboard_Open();
        touch(k, 2354);
        EXPECT_EQ(entry(k), p.w == 320 ? "1" : "") << name(p);
        Keyboard_CloseWindow();
    }
}

// Esc on a password field only closes the window: the deletion runs the system cancel once,
// which asks for the password window again.
TEST_F(KeyboardLayouts, DecimalEscapeOnASystemTargetCancelsOnce)
{
    for (const Panel &p : {Panel{320, 240, true}, Panel{800, 480, false}, Panel{480, 272, false}}) {
        usePanel(p);
        g_keyboardHooks.cancelSystem = countCancelSystem;
        g_cancelSystemRuns = 0;
        std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
        KbdTarget = KBD_TARGET_LEVEL_PASSWORD + 2;
        KbdMin = 0;
        KbdMax = 99999999;
        const WmHWin k = PasswordKeyboard_Open();
        g_sysWindowOpen = 1;
        PasswordKeyboard_EnableKeys();
        touch(k, 2363);
        EXPECT_EQ(Keyboard_Open(), 0) << name(p);
        EXPECT_EQ(g_cancelSystemRuns, 1) << name(p);
        EXPECT_EQ(UiRequestFlags[UI_REQ_PASSWORD_SETTING], 1) << name(p);
        g_sysWindowOpen = 0;
    }
}

// On the small panels an accepted password also closes through the deletion: the system
// cancel runs after the accepted entry, so the window is asked for once more.
TEST_F(KeyboardLayouts, SmallPanelAcceptedPasswordClosesThroughTheDeletion)
{
    usePanel({320, 240, false});
    g_keyboardHooks.cancelSystem = countCancelSystem;
    KbdTarget = KBD_TARGET_LEVEL_PASSWORD;
    KbdMin = 0;
    KbdMax = 99999999;
    const WmHWin k = PasswordKeyboard_Open();
    g_sysWindowOpen = 1;
    touch(k, 2355);  // 2
    touch(k, 2364);  // Ent
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(PasswordEdit[0], 2u);
    EXPECT_EQ(g_cancelSystemRuns, 1);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PASSWORD_SETTING], 1);
}

// The small panels check the firmware code like an item entry, shown as typed, and compare it
// with nothing.
TEST_F(KeyboardLayouts, SmallPanelFirmwareCodeIsShownCheckedAndComparedWithNothing)
{
    usePanel({320, 240, false});
    Upgrade_FirmwareCode = 2580;
    KbdTarget = KBD_TARGET_FIRMWARE_CODE;
    KbdMin = 0;
    KbdMax = 999999999;
    const WmHWin k = PasswordKeyboard_Open();
    g_sysWindowOpen = 1;
    for (int i = 0; i < 10; ++i)
        touch(k, 2354);  // 1111111111
    EXPECT_EQ(entry(k), "1111111111") << "no stars";
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), k);
    EXPECT_EQ(Edit_GetBkColor(Dialog_GetItem(k, KBD_ID_ENTRY_LINE)), KBD_ENTRY_REJECTED);
    touch(k, 2362);  // Back: 111111111
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(Upgrade_FirmwareAccepted, 0);
    EXPECT_EQ(g_sysWindowOpen, 0) << "the closing steps left the bracket";

    usePanel({480, 272, false});
    KbdTarget = KBD_TARGET_FIRMWARE_CODE;
    const WmHWin m = PasswordKeyboard_Open();
    g_sysWindowOpen = 1;
    PasswordKeyboard_EnableKeys();
    touch(m, 2355);
    EXPECT_EQ(entry(m), "*") << "the other builds hide the code";
}

TEST_F(KeyboardLayouts, FunctionKeyLabelsByBuild)
{
    struct Case {
        Panel panel;
        bool chinese;
        WmHWin (*open)();
        int id;
        const char *label;
    };
    const Case cases[] = {
        {{320, 240, true}, true, NumKeyboard_Open, 2358, "\xC7\xE5\xB3\xFD"},      // Clr: 清除
        {{320, 240, true}, true, NumKeyboard_Open, 2359, "\xBD\xF8\xC8\xEB"},      // Enter: 进入
        {{320, 240, false}, true, NumKeyboard_Open, 2356, "\xC8\xA1\xCF\xFB"},     // Esc: 取消
        {{320, 240, false}, false, HexKeyboard_Open, 2367, "Ent"},
        {{320, 240, true}, false, HexKeyboard_Open, 2367, "Enter"},
        {{320, 240, false}, true, PasswordKeyboard_Open, 2364, "\xC8\xB7\xB6\xA8"}, // 确定
        {{320, 240, true}, true, PasswordKeyboard_Open, 2364, "\xC8\xB7\xC8\xCF"},  // 确认
        {{800, 480, false}, true, NumKeyboard_Open, 2356, "\xC8\xA1\xCF\xFB"},
        {{800, 480, true}, true, NumKeyboard_Open, 2356, "\xCD\xCB\xB3\xF6"},       // 退出
        {{480, 272, false}, true, NumKeyboard_Open, 2356, "\xCD\xCB\xB3\xF6"},
    };
    for (const Case &c : cases) {
        usePanel(c.panel);
        KbdLanguageChinese = c.chinese ? 1 : 0;
        numericTarget(0, 100);
        const WmHWin k = c.open();
        ASSERT_NE(k, 0);
        EXPECT_EQ(label(k, c.id), c.label) << name(c.panel) << " key " << c.id;
        Keyboard_CloseWindow();
    }
}

TEST_F(KeyboardLayouts, LargePanelKeysAreWhite)
{
    for (const Panel &p : {Panel{800, 480, false}, Panel{480, 272, false}}) {
        usePanel(p);
        numericTarget(0, 100);
        const WmHWin k = HexKeyboard_Open();
        while (Wm_Exec1()) {
        }
        const GuiRect r = Wm_GetWindowRect(Dialog_GetItem(k, 2348));
        EXPECT_EQ(LCD_Reduce(framePixel(r.x0 + 3, r.y0 + 3)) == 0xFFFF, p.w == 800) << name(p);
        Keyboard_CloseWindow();
    }
}

// Rows of the rectangle that hold a pixel of the colour: the height a text drawn in it takes.
int inkRows(const GuiRect &r, uint16_t colour)
{
    int rows = 0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            if (LCD_Reduce(framePixel(x, y)) == colour) {
                ++rows;
                break;
            }
    return rows;
}

// The text keyboard of the 800x480 panels has white keys, and its text line and Chinese function
// keys take the 24-pixel fonts in both orientations; the 480x272 panels keep light grey keys and
// the 16-pixel fonts in portrait.
TEST_F(KeyboardLayouts, TextKeyboardLooksByPanel)
{
    struct Case {
        Panel panel;
        bool white;
        bool largeFonts;
    };
    const Case cases[] = {{{800, 480, false}, true, true},
                          {{800, 480, true}, true, true},
                          {{480, 272, false}, false, true},
                          {{480, 272, true}, false, false}};
    SimWorkDir dir;
    dir.linkFont();
    for (const Case &c : cases) {
        for (const bool zh : {false, true}) {
            SCOPED_TRACE(name(c.panel) + (zh ? " Chinese" : " English"));
            usePanel(c.panel);
            KbdLanguageChinese = zh ? 1 : 0;
            ItemAttr &a = Item_Attr[0];
            a.u8(ITEM_KONGLX) = KIND_ASCII;
            a.u8(165) = 1;
            a.setU16(184, 8);
            a.setU16(186, 0);
            AsciiEntry_OpenKeyboard(0);
            g_sysWindowOpen = 0;
            Keyboard_OpenRequested();
            HzFont_InstallDecoder();
            const WmHWin k = AsciiKeyboard_Handle;
            ASSERT_NE(k, 0);
            while (Wm_Exec1()) {
            }
            const GuiRect key = Wm_GetWindowRect(Dialog_GetItem(k, TEXTKBD_ID_FIRST_LETTER));
            const uint16_t face = LCD_Reduce(framePixel(key.x0 + 2, key.y1 - 2));  // clear of the label
            EXPECT_EQ(face, c.white ? 0xFFFF : Gui_Color2Index(0xF0F0F0));
            // The text line's red limits, and a function key's black Chinese label: the 16-pixel
            // fonts draw them at most 12 (Latin) and 16 (Chinese) rows high, the 24-pixel ones
            // higher.
            const int line = inkRows(Wm_GetWindowRect(Dialog_GetItem(k, KBD_ID_TEXT_LINE)),
                                     Gui_Color2Index(0x0000FF));
            EXPECT_EQ(line > (zh ? 16 : 12), c.largeFonts) << line;
            if (zh) {
                const int alt = inkRows(Wm_GetWindowRect(Dialog_GetItem(k, TEXTKBD_ID_ALT)), 0);
                EXPECT_EQ(alt > 16, c.largeFonts) << alt;
            }
            Keyboard_CloseWindow();
        }
    }
    Gui_SetTextDecoder(nullptr);
}

class FullKeyboardLayouts : public KeyboardLayouts {
protected:
    void openText()
    {
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_ASCII;
        a.u8(165) = 1;
        a.setU16(184, 20);
        a.setU16(186, 1);
        ItemAddr *w = a.addr(268);
        w->link = 0;
        w->area = 'W';
        w->address = 10;
        AsciiEntry_OpenKeyboard(0);
        g_sysWindowOpen = 0;
        Keyboard_OpenRequested();
        ASSERT_NE(FullKeyboard_Frame, 0);
    }
    static WmHWin keyWindow(int id)
    {
        for (WmHWin h = 1; h < WM_MAX_WINDOWS; ++h)
            if (Wm_IsWindow(h) && Wm_GetParent(h) == FullKeyboard_Keys && Wm_GetId(h) == id)
                return h;
        return 0;
    }
    static void press(const std::string &text)
    {
        for (int id = FULLKBD_ID_FIRST_KEY; id < FULLKBD_ID_FIRST_KEY + FULLKBD_KEY_COUNT; ++id) {
            if (text == FullKeyboard_KeyLabel(id)) {
                const GuiRect r = Wm_GetWindowRect(keyWindow(id));
                tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
                return;
            }
        }
        ADD_FAILURE() << "no key " << text;
    }
    static std::string entry() { return MultiEdit_GetText(FullKeyboard_Entry); }
};

TEST_F(FullKeyboardLayouts, KeysStayInsideTheKeyWindowOnEveryPanel)
{
    for (const Panel &p : kPanels) {
        usePanel(p);
        openText();
        const GuiRect f = Wm_GetWindowRect(FullKeyboard_Keys);
        const int pw = p.portrait ? p.h : p.w, ph = p.portrait ? p.w : p.h;
        EXPECT_TRUE(f.x0 >= 0 && f.y0 >= 0 && f.x1 < pw && f.y1 < ph) << name(p);
        const GuiRect line = Wm_GetWindowRect(FullKeyboard_PinyinLine);
        if (p.w == 480) {
            // 480 x 20 over the key window's white strip, in portrait too.
            EXPECT_EQ(line.x0, 12) << name(p);
            EXPECT_EQ(line.y0, p.portrait ? 141 : 32) << name(p);
            EXPECT_EQ(line.x1 - line.x0 + 1, 480) << name(p);
            EXPECT_EQ(line.y1 - line.y0 + 1, 20) << name(p);
        } else {
            EXPECT_LT(line.x1, pw) << name(p) << ": the pinyin line stays on the display";
        }
        std::vector<GuiRect> keys;
        for (int id = FULLKBD_ID_FIRST_KEY; id < FULLKBD_ID_FIRST_KEY + FULLKBD_KEY_COUNT; ++id) {
            const WmHWin k = keyWindow(id);
            ASSERT_NE(k, 0) << name(p) << " key " << id;
            keys.push_back(Wm_GetWindowRect(k));
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_TRUE(inside(keys[i], f)) << name(p) << " key " << i;
            for (size_t j = i + 1; j < keys.size(); ++j)
                EXPECT_FALSE(overlap(keys[i], keys[j])) << name(p) << " keys " << i << ", " << j;
        }
        FullKeyboard_Reset();
    }
}

// The '/' key with Caps on reads "/ " in landscape and "/" in portrait, on every panel; it
// types '/' either way.
TEST_F(FullKeyboardLayouts, TheSlashKeyTakesItsTrailingSpaceInLandscapeOnly)
{
    constexpr int SLASH = FULLKBD_ID_FIRST_KEY + 48;
    for (const Panel &p : kPanels) {
        SCOPED_TRACE(name(p));
        usePanel(p);
        openText();
        EXPECT_STREQ(FullKeyboard_KeyLabel(SLASH), "/");
        press("Caps");
        ASSERT_EQ(FullKeyboard.caps, 1);
        EXPECT_STREQ(FullKeyboard_KeyLabel(SLASH), p.portrait ? "/" : "/ ");
        EXPECT_STREQ(Button_GetText(keyWindow(SLASH)), p.portrait ? "/" : "/ ");
        const GuiRect r = Wm_GetWindowRect(keyWindow(SLASH));
        tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
        EXPECT_EQ(entry(), "/");
        press("Caps");
        EXPECT_STREQ(FullKeyboard_KeyLabel(SLASH), "/");
        FullKeyboard_Reset();
    }
}

// Unresolved pinyin letters: discarded on the small panels by Ent, space and c/E, typed as
// they are elsewhere.
TEST_F(FullKeyboardLayouts, PendingPinyinLettersByPanel)
{
    for (const Panel &p : {Panel{320, 240, false}, Panel{480, 272, false}}) {
        usePanel(p);
        openText();
        press("c/E");
        press("n");
        press("i");
        press("Ent");
        EXPECT_EQ(entry(), p.w == 320 ? "" : "ni") << name(p);
        EXPECT_EQ(FullKeyboard.letterCount, 0);
        press("Clr");
        press("n");
        press(" ");
        EXPECT_EQ(entry(), p.w == 320 ? "" : "n") << name(p);
        press("Clr");
        press("n");
        press("C/e");
        EXPECT_EQ(entry(), p.w == 320 ? "" : "n") << name(p);
        FullKeyboard_Reset();
    }
}

}  // namespace

namespace {

// What the close sequences ask of the keyboards and system windows: every keyboard kind deleted
// outright, the system windows one at a time in their order, and the input state cleared.
TEST_F(FullKeyboardLayouts, CloseSequencesDeleteKeyboardsAndSystemWindowsInOrder)
{
    usePanel({480, 272, false});
    ASSERT_NE(g_closeWindowHooks.deleteKeyboardWindow, nullptr);
    numericTarget(0, 100);
    HexKeyboard_Open();
    ASSERT_NE(Keyboard_Open(), 0);
    g_closeWindowHooks.deleteKeyboardWindow();
    EXPECT_EQ(Keyboard_Open(), 0);
    openText();
    g_closeWindowHooks.deleteKeyboardWindow();
    EXPECT_EQ(FullKeyboard_Frame, 0);
    EXPECT_EQ(FullKeyboard_Keys, 0);
    EXPECT_EQ(KbdHandle, 0);

    const WmHWin menu = ParamMenu_Open();
    const WmHWin password = PasswordSetting_Open();
    ASSERT_NE(menu, 0);
    ASSERT_NE(password, 0);
    EXPECT_TRUE(g_closeWindowHooks.closeFirstSystemWindow());
    EXPECT_EQ(PasswordSetting_Handle, 0);
    EXPECT_NE(ParamMenu_Handle, 0) << "one window a round";
    EXPECT_TRUE(g_closeWindowHooks.closeFirstSystemWindow());
    EXPECT_EQ(ParamMenu_Handle, 0);
    EXPECT_FALSE(g_closeWindowHooks.closeFirstSystemWindow());

    KbdTextLen = 3;
    CommError_Pending = 1;
    Input_ResetState();
    EXPECT_EQ(KbdTextLen, 0);
    EXPECT_EQ(CommError_Pending, 0);
}

// Red ink of a text line or message inside the box r, and the part of it on the box's two
// outer columns at the right (both sides: at either side), where a text wider than its box is
// cut: left-aligned texts run out at the right, centred ones at both sides.
struct BoxInk {
    int inside = 0;
    int atEdge = 0;
};
BoxInk redInk(const GuiRect &r, bool bothSides)
{
    BoxInk ink;
    const uint16_t red = LCD_Reduce(LCD_Expand565(0xF800));
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            if (LCD_Reduce(framePixel(x, y)) == red)
                ++((x >= r.x1 - 1 || (bothSides && x <= r.x0 + 1)) ? ink.atEdge : ink.inside);
    return ink;
}

// Each numeric keyboard's limits on every panel and orientation in both languages: the line's
// designed font where the text fits, else a smaller one; never a text cut at the line's end.
TEST_F(KeyboardLayouts, TextLinesHoldTheLimitsOnEveryPanel)
{
    SimWorkDir dir;
    dir.linkFont();
    // The limits of a 16-bit word of each kind; the binary keyboard's of a byte, since sixteen
    // binary digits with the Chinese labels are wider than the portrait 320x240 line in the
    // smallest font.
    struct Kind {
        const char *name;
        WmHWin (*open)();
        double min, max;
    };
    const Kind kinds[] = {{"decimal", PasswordKeyboard_Open, -32768, 32767},
                          {"hexadecimal", HexKeyboard_Open, 0, 65535},
                          {"octal", OctKeyboard_Open, 0, 65535},
                          {"binary", NumKeyboard_Open, 0, 255}};
    for (const Panel &p : kPanels)
        for (int zh = 0; zh < 2; ++zh)
            for (const Kind &k : kinds) {
                SCOPED_TRACE(name(p) + (zh ? " Chinese " : " English ") + k.name);
                usePanel(p);
                HzFont_InstallDecoder();
                Gui_SetBkColor(GUI_BLACK);
                Gui_Clear();
                KbdLanguageChinese = zh;
                numericTarget(k.min, k.max);
                const WmHWin w = k.open();
                ASSERT_NE(w, 0);
                while (Wm_Exec1()) {
                }
                const BoxInk ink = redInk(Wm_GetWindowRect(Dialog_GetItem(w, KBD_ID_TEXT_LINE)), false);
                EXPECT_GT(ink.inside, 100);
                EXPECT_EQ(ink.atEdge, 0) << "the limits are cut";
                Keyboard_CloseWindow();
            }
    Gui_SetTextDecoder(nullptr);
}

// The longest system notice on every panel: the frame's title centred in its bar, which has no
// close button, and each line of the notice inside the window, in the designed fonts where they
// fit.
TEST_F(KeyboardLayouts, MessageWindowTextsFitEveryPanel)
{
    SimWorkDir dir;
    dir.linkFont();
    for (const Panel &p : kPanels) {
        SCOPED_TRACE(name(p));
        usePanel(p);
        HzFont_InstallDecoder();
        Gui_SetBkColor(GUI_BLACK);
        Gui_Clear();
        g_sysWindowOpen = 0;
        MessageTitle = "Communicate Error";
        MessageText = "com2\nStop Bit:2 Baud Rate:115200\nData Bit:7 Parity:none\nError address:65535\n";
        SysMessage_Show();
        while (Wm_Exec1()) {
        }
        int x, y, w, h;
        MessageWindow_Geometry(&x, &y, &w, &h);
        // The title bar: the white title centred within the frame's border.
        const int room = x + w - 2;
        int left = x + w, right = -1;
        for (int py = y + 2; py < y + 32; ++py)
            for (int px = x; px < room; ++px)
                if (LCD_Reduce(framePixel(px, py)) == LCD_Reduce(GUI_WHITE)) {
                    left = std::min(left, px);
                    right = std::max(right, px);
                }
        ASSERT_GT(right, left);
        EXPECT_LT(right, room - 1) << "the title is cut at the frame's side";
        EXPECT_NEAR(left - x, room - 1 - right, 4) << "the title is not centred in its room";
        // The notice: red lines, none reaching the window's sides.
        const BoxInk ink = redInk(GuiRect{x, y + 34, x + w - 1, y + h - 1}, true);
        EXPECT_GT(ink.inside, 200);
        EXPECT_EQ(ink.atEdge, 0) << "a line of the notice is cut";
        MessageWindow_Close();
    }
    Gui_SetTextDecoder(nullptr);
}

}  // namespace

namespace {

// The full keyboard's fonts by orientation: the 24-pixel GB2312 font on the entry and the
// candidates in landscape, the 16-pixel one in portrait, on every panel; the pinyin line of the
// 320x240 panels stays 16-pixel in both orientations.
TEST_F(FullKeyboardLayouts, FontsFollowTheOrientationOnEveryPanel)
{
    SimWorkDir dir;
    dir.linkFont();
    for (const Panel &p : kPanels) {
        SCOPED_TRACE(name(p));
        usePanel(p);
        KbdLanguageChinese = 0;
        openText();
        HzFont_InstallDecoder();
        press("8");
        press("c/E");
        press("a");
        while (Wm_Exec1()) {
        }
        const WmHWin candidate = keyWindow(FULLKBD_ID_FIRST_CANDIDATE);
        ASSERT_NE(candidate, 0);
        const GuiRect e = Wm_GetWindowRect(FullKeyboard_Entry);
        const GuiRect keys = Wm_GetWindowRect(FullKeyboard_Keys);
        const int entryRows = inkRows(GuiRect{e.x0, e.y0, e.x1, keys.y0 - 1}, 0);
        const int candidateRows = inkRows(Wm_GetWindowRect(candidate), 0);
        // Only the part of the pinyin line on the display, above the key window's width.
        GuiRect pinyin = Wm_GetWindowRect(FullKeyboard_PinyinLine);
        pinyin.x1 = std::min(pinyin.x1, keys.x1);
        const int pinyinRows = inkRows(pinyin, 0);
        // The 16-pixel fonts draw the entry's cursor 16 rows high and a character at most 16;
        // the pinyin letter "a" is 7 rows high in the 16-pixel font, 11 in the 24-pixel one.
        EXPECT_EQ(entryRows > 16, !p.portrait) << entryRows;
        EXPECT_EQ(candidateRows > 16, !p.portrait) << candidateRows;
        EXPECT_EQ(pinyinRows > 8, !p.portrait && p.w != 320) << pinyinRows;
        FullKeyboard_Reset();
    }
    Gui_SetTextDecoder(nullptr);
}

}  // namespace

namespace {

std::string g_debugText;

// The small panels' decimal keyboard writes its debug line when the password setting window
// opens it, as it does for an item's request; the other panels' does not.
TEST_F(KeyboardLayouts, SmallPanelPasswordFieldAnnouncesTheDecimalKeyboard)
{
    for (const Panel &p : {Panel{320, 240, false}, Panel{480, 272, false}}) {
        SCOPED_TRACE(name(p));
        usePanel(p);
        system_parameter.userLevel = 8;
        const WmHWin window = PasswordSetting_Open();
        ASSERT_NE(window, 0);
        g_debugText.clear();
        Debug_SetSink([](const char *text) { g_debugText += text; });
        touch(window, PASSWORD_ID_FIRST_FIELD);
        Debug_SetSink(nullptr);
        EXPECT_NE(Keyboard_Open(), 0);
        EXPECT_EQ(KbdTarget, KBD_TARGET_LEVEL_PASSWORD);
        EXPECT_EQ(g_debugText.find("keyboard_dec****\n") != std::string::npos, p.w == 320)
            << g_debugText;
        Keyboard_CloseWindow();
        g_sysWindowOpen = 0;
    }
}

}  // namespace
