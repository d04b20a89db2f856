// The text keyboard, the decimal keyboard's system targets, the user levels and the password
// setting window on the kit, touched as the panel's screen is touched.
#include "addrtable.h"
#include "button.h"
#include "calibration.h"
#include "debugprintf.h"
#include "dialog.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "linkstate.h"
#include "messageboxes.h"
#include "messagewindow.h"
#include "memoryareas.h"
#include "numkeyboards.h"
#include "os.h"
#include "recipes.h"
#include "screenpasses.h"
#include "screens.h"
#include "settingswindows.h"
#include "syswindowtest.h"
#include "syspara.h"
#include "sysregisters.h"
#include "systemtargets.h"
#include "syswindows.h"
#include "tasktable.h"
#include "textkeyboard.h"
#include "textwidget.h"
#include "touchactions.h"
#include "upgradewindows.h"
#include "userlevels.h"
#include "wm.h"
#include "workertasks.h"
#include "writequeue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

class SysWindows : public SysWindowTest {
protected:
    void SetUp() override
    {
        SysWindowTest::SetUp();
        WriteQueue_Reset();
        Memory_ClearAreas();
        UserLevel_Settings = UserLevelSettings{};
        std::memset(PanelStatus_Records, 0, sizeof PanelStatus_Records);
        for (int i = 0; i < 8; ++i)
            system_parameter.userPasswords[i] = 1111u * uint32_t(i + 1);
        system_parameter.userLevel = 1;
        system_parameter.openWindowKind = 0;
        std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
        Item_Count = 1;
    }
    static void type(WmHWin window, const std::string &keys)
    {
        for (char c : keys)
            touch(window, letterKey(c));
    }
    // The letter key that types c in the current key set.
    static int letterKey(char c)
    {
        for (int id = TEXTKBD_ID_FIRST_LETTER; id < TEXTKBD_ID_FIRST_LETTER + 26; ++id)
            if (AsciiKeyboard_KeyChar(id) == c)
                return id;
        return 0;
    }
    // A text item on LW10 with the given maximum length, its keyboard opened as a touch opens it.
    WmHWin openText(int maxLength, int minLength = 0)
    {
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_ASCII;
        a.u8(165) = 1;
        a.setU16(184, uint16_t(maxLength));
        ItemAddr *w = a.addr(268);
        w->link = 0;
        w->area = 'W';
        w->address = 10;
        AsciiEntry_OpenKeyboard(0);
        g_sysWindowOpen = 0;  // no kernel here: the bracket's task steps stay out
        KbdMin = minLength;
        Keyboard_OpenRequested();
        return AsciiKeyboard_Handle;
    }
    // The decimal keyboard for a system target, its keys usable.
    static WmHWin openDecimal(int target, double min, double max)
    {
        KbdTarget = uint16_t(target);
        KbdMin = min;
        KbdMax = max;
        KbdFormatItem = target;
        return enableKeys(PasswordKeyboard_Open());
    }
    // The decimal keyboard's keys as the next screen pass enables them.
    static WmHWin enableKeys(WmHWin k)
    {
        g_sysWindowOpen = 1;
        PasswordKeyboard_EnableKeys();
        g_sysWindowOpen = 0;
        return k;
    }
    // The keyboard a requester asked for, opened by the system-windows task's step.
    static WmHWin openRequested()
    {
        g_sysWindowOpen = 0;  // no kernel here: the bracket's task steps stay out
        Keyboard_OpenRequested();
        return enableKeys(Keyboard_Open());
    }
    // Types the digits on the decimal keyboard.
    static void digits(WmHWin k, const std::string &text)
    {
        static const int ids[10] = {2353, 2354, 2355, 2356, 2357, 2348, 2349, 2350, 2351, 2352};
        for (char c : text)
            touch(k, ids[c - '0']);
    }
    static std::string entry(WmHWin k)
    {
        return Edit_GetText(Dialog_GetItem(k, KBD_ID_ENTRY_LINE));
    }
    static GuiColor entryColour(WmHWin k)
    {
        return Edit_GetBkColor(Dialog_GetItem(k, KBD_ID_ENTRY_LINE));
    }
    static std::string itemBuffer(int n)
    {
        return std::string(reinterpret_cast<const char *>(Item_Attr[0].data + ITEM_KBD_TEXT),
                           size_t(n));
    }
};

TEST_F(SysWindows, TextKeyboardTypesAcrossKeySetsAndWritesTheItem)
{
    const WmHWin k = openText(8);
    ASSERT_NE(k, 0);
    EXPECT_EQ(system_parameter.openWindowKind, TEXTKBD_UPPER);
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(k, KBD_ID_TEXT_LINE)), "MINLEN:0        MAXLEN:8");
    type(k, "AB");
    touch(k, TEXTKBD_ID_ALT);
    EXPECT_EQ(system_parameter.openWindowKind, TEXTKBD_LOWER);
    type(k, "c");
    touch(k, TEXTKBD_ID_ALT);
    EXPECT_EQ(system_parameter.openWindowKind, TEXTKBD_SYMBOLS);
    type(k, "7#");
    touch(k, TEXTKBD_ID_ALT);
    EXPECT_EQ(system_parameter.openWindowKind, TEXTKBD_UPPER);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(k, TEXTKBD_ID_FIRST_LETTER)), "Q");
    type(k, "Z");
    EXPECT_EQ(entry(k), "ABc7#Z");
    touch(k, TEXTKBD_ID_BACK);
    EXPECT_EQ(entry(k), "ABc7#");
    touch(k, TEXTKBD_ID_ENTER);
    EXPECT_EQ(AsciiKeyboard_Handle, 0);
    EXPECT_EQ(itemBuffer(8), std::string("ABc7#\0\0\0", 8));
    EXPECT_EQ(Memory_ReadWord('W', 10), uint16_t('A' | 'B' << 8));
    EXPECT_EQ(Memory_ReadWord('W', 11), uint16_t('c' | '7' << 8));
    EXPECT_EQ(Memory_ReadWord('W', 12), uint16_t('#'));
    EXPECT_EQ(system_parameter.openWindowKind, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);
}

TEST_F(SysWindows, TextKeyboardLengthLimits)
{
    struct Case {
        int min, max;
        std::string typed;
        bool accepted;
    };
    const Case cases[] = {
        {2, 8, "A", false}, {2, 8, "AB", true}, {0, 4, "ABCDE", false}, {0, 4, "", true}};
    for (const Case &c : cases) {
        SetUp();
        const WmHWin k = openText(c.max, c.min);
        type(k, c.typed);
        touch(k, TEXTKBD_ID_ENTER);
        EXPECT_EQ(AsciiKeyboard_Handle == 0, c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
            touch(k, TEXTKBD_ID_CLEAR);
            EXPECT_EQ(entry(k), "");
            EXPECT_EQ(entryColour(k), KBD_ENTRY_ACCEPTED);
            touch(k, TEXTKBD_ID_ESC);
            EXPECT_EQ(AsciiKeyboard_Handle, 0);
            EXPECT_EQ(Memory_ReadWord('W', 10), 0) << "Esc writes nothing";
        }
    }
}

TEST_F(SysWindows, TextKeyboardBufferIsTheEvenLengthWithZeros)
{
    // Maximum 5: six bytes, the typed characters and zeros.
    std::memset(Item_Attr[0].data + ITEM_KBD_TEXT, 'x', 16);
    WmHWin k = openText(5);
    type(k, "ABC");
    touch(k, TEXTKBD_ID_ENTER);
    EXPECT_EQ(itemBuffer(7), std::string("ABC\0\0\0x", 7));

    // Maximum 100: 64 characters reach the item, the 65th key is ignored, 36 zeros follow.
    SetUp();
    std::memset(Item_Attr[0].data + ITEM_KBD_TEXT, 'x', 120);
    k = openText(100);
    for (int i = 0; i < 65; ++i)
        touch(k, TEXTKBD_ID_FIRST_LETTER);
    EXPECT_EQ(KbdTextLen, 64);
    touch(k, TEXTKBD_ID_ENTER);
    EXPECT_EQ(itemBuffer(101), std::string(64, 'Q') + std::string(36, '\0') + "x");
}

TEST_F(SysWindows, TextKeyboardLooksByLanguageAndColour)
{
    KbdLanguageChinese = 1;
    Com1_Settings.plcType = 18;
    const WmHWin k = openText(6);
    EXPECT_EQ(Dialog_GetClientColor(k), KBD_CLIENT_CYAN);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(k, TEXTKBD_ID_ENTER)), "\xC8\xB7\xC8\xCF");
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(k, KBD_ID_TEXT_LINE)),
                 "\xD7\xEE\xD0\xA1\xD6\xB5:0        \xD7\xEE\xB4\xF3\xD6\xB5:6");
    touch(k, TEXTKBD_ID_ESC);

    // Portrait: the frame sits low on the 272 x 480 display and every key stays inside it.
    SetUp();
    startSimGui(480, 272, true, true);
    Wm_Init();
    const WmHWin p = openText(6);
    const GuiRect frame = Wm_GetWindowRect(p);
    EXPECT_EQ(frame.y0, 150);
    for (int id = TEXTKBD_ID_FIRST_LETTER; id <= TEXTKBD_ID_ENTER; ++id) {
        const GuiRect r = Wm_GetWindowRect(Dialog_GetItem(p, id));
        EXPECT_TRUE(r.x0 >= frame.x0 && r.x1 <= frame.x1 && r.y0 >= frame.y0 && r.y1 <= frame.y1)
            << id;
    }
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(p, TEXTKBD_ID_ENTER)), "Ent");
}

TEST_F(SysWindows, TextKeyboardKeepsEveryKeyInsideItsFrameOnEveryPanel)
{
    struct Case {
        int w, h;
        bool portrait;
    };
    const Case cases[] = {{320, 240, false}, {320, 240, true}, {480, 272, false},
                          {480, 272, true},  {800, 480, false}, {800, 480, true}};
    for (const Case &c : cases) {
        SetUp();
        startSimGui(c.w, c.h, true, c.portrait);
        Wm_Init();
        const WmHWin k = openText(8);
        ASSERT_NE(k, 0);
        const GuiRect f = Wm_GetWindowRect(k);
        const int pw = c.portrait ? c.h : c.w, ph = c.portrait ? c.w : c.h;
        EXPECT_TRUE(f.x0 >= 0 && f.y0 >= 0 && f.x1 < pw && f.y1 < ph) << c.w << c.portrait;
        for (int id = TEXTKBD_ID_FIRST_LETTER; id <= TEXTKBD_ID_UNDERSCORE; ++id) {
            const WmHWin key = Dialog_GetItem(k, id);
            if (!key) {
                EXPECT_GE(id, TEXTKBD_ID_SPACE) << c.w;
                continue;
            }
            const GuiRect r = Wm_GetWindowRect(key);
            EXPECT_TRUE(r.x0 >= f.x0 && r.x1 <= f.x1 && r.y0 >= f.y0 && r.y1 <= f.y1)
                << c.w << "x" << c.h << (c.portrait ? " portrait" : "") << " key " << id;
        }
        // The small panels' space key shows in the symbol set only, and types a space there.
        const WmHWin space = Dialog_GetItem(k, TEXTKBD_ID_SPACE);
        EXPECT_EQ(space != 0, c.w == 320) << c.w;
        if (!space)
            continue;
        EXPECT_FALSE(Wm_IsVisible(space));
        touch(k, TEXTKBD_ID_ALT);
        EXPECT_FALSE(Wm_IsVisible(space));
        touch(k, TEXTKBD_ID_ALT);
        EXPECT_TRUE(Wm_IsVisible(space));
        touch(k, TEXTKBD_ID_FIRST_LETTER);
        touch(k, TEXTKBD_ID_SPACE);
        touch(k, TEXTKBD_ID_UNDERSCORE);
        EXPECT_EQ(entry(k), "1 _");
        touch(k, TEXTKBD_ID_ALT);
        EXPECT_FALSE(Wm_IsVisible(space));
    }
}

TEST_F(SysWindows, PasswordCheckByLevelsAndHighestAuthority)
{
    system_parameter.userPasswords[2] = 4242;
    system_parameter.userPasswords[5] = 4242;  // a duplicate: the lower level wins
    UserLevel_Settings.highestPassword = 9090;
    struct Case {
        uint8_t highest, operate;
        uint32_t value;
        uint8_t level;
    };
    const Case cases[] = {
        {0, 0, 1111, 1}, {0, 0, 4242, 3}, {0, 0, 8888, 8}, {0, 0, 1234, 0},
        {1, 1, 9090, 8}, {1, 0, 9090, 0}, {0, 1, 9090, 0},
        {1, 1, 4242, 3},
    };
    for (const Case &c : cases) {
        UserLevel_Settings.highestAuthority = c.highest;
        UserLevel_Settings.authorityOperation = c.operate;
        EXPECT_EQ(UserLevel_CheckPassword(c.value), c.level)
            << c.value << " switches " << int(c.highest) << int(c.operate);
    }
    // The highest-authority password equal to a level's password with a switch off: that level.
    system_parameter.userPasswords[1] = 9090;
    UserLevel_Settings.highestAuthority = 1;
    UserLevel_Settings.authorityOperation = 0;
    EXPECT_EQ(UserLevel_CheckPassword(9090), 2);
    UserLevel_Settings.authorityOperation = 1;
    EXPECT_EQ(UserLevel_CheckPassword(9090), 8);
}

TEST_F(SysWindows, EntryValuesOfSystemTargets)
{
    struct Case {
        const char *text;
        bool valid;
        int32_t value;
    };
    const Case cases[] = {{"2100", true, 2100},     {"0002100", true, 2100},
                          {"999999999", true, 999999999}, {"2147483647", true, 2147483647},
                          {"2147483648", false, 0}, {"99999999999999999999", false, 0},
                          {"12.5", false, 0},       {"-3", false, 0}};
    for (const Case &c : cases) {
        int32_t v = -1;
        EXPECT_EQ(SystemEntry_Value(c.text, int(std::strlen(c.text)), &v), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST_F(SysWindows, ClockFieldsTakeTheirRange)
{
    WmHWin k = openDecimal(308, 2000, 2100);
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(k, KBD_ID_TEXT_LINE)), "MIN:2000   MAX:2100");
    digits(k, "1999");
    touch(k, 2364);
    EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
    EXPECT_EQ(Keyboard_Open(), k);
    touch(k, 2361);  // Clr
    digits(k, "2100");
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(TimeEdit_Values[TIME_EDIT_YEAR], 2100u);
    EXPECT_EQ(UiRequestFlags[UI_REQ_TIME_SETTING], 1);

    // An empty entry does nothing; a ten-digit one is rejected.
    k = openDecimal(313, 0, 59);
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), k);
    EXPECT_EQ(entryColour(k), KBD_ENTRY_ACCEPTED);
    digits(k, "0000000045");
    touch(k, 2364);
    EXPECT_EQ(TimeEdit_Values[TIME_EDIT_SECOND], 45u) << "leading zeros do not count";
    k = openDecimal(313, 0, 59);
    digits(k, "4294967341");
    touch(k, 2364);
    EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
}

TEST_F(SysWindows, LoginByPasswordSetsTheLevelAndWritesItsRegister)
{
    // The user-level register on LW60.
    PanelStatus_Records[2].enabled = 1;
    ItemAddr *reg = reinterpret_cast<ItemAddr *>(PanelStatus_Records[2].addr);
    reg->link = 0;
    reg->area = 'W';
    reg->address = 60;
    UserLevel_AskLogin();
    const WmHWin k = openRequested();
    ASSERT_NE(k, 0);
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(k, KBD_ID_TEXT_LINE)), "Change User Level:");
    digits(k, "1234");
    EXPECT_EQ(entry(k), "****");
    touch(k, 2364);
    EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
    EXPECT_EQ(system_parameter.userLevel, 1);
    touch(k, 2361);
    digits(k, "3333");
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(system_parameter.userLevel, 3);
    EXPECT_EQ(Memory_ReadWord('W', 60), 3);
    EXPECT_EQ(system_parameter.openWindowKind, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);
}

TEST_F(SysWindows, NineDigitPasswordsLogIn)
{
    system_parameter.userPasswords[4] = 987654321;
    UserLevel_AskLogin();
    const WmHWin k = openRequested();
    digits(k, "987654321");
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(system_parameter.userLevel, 5);
}

// Logging out brings level 1 and, with the user-level register switched on, one write of 1 to
// it on its link's queue; with the switch off nothing is queued.
TEST_F(SysWindows, LogoutQueuesOneWriteOfLevelOneOnlyWhenTheRegisterIsOn)
{
    for (const uint8_t on : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(on));
        std::memset(&Com1_WriteQueue, 0, sizeof Com1_WriteQueue);
        PanelStatus_Records[2].enabled = on;
        ItemAddr *reg = reinterpret_cast<ItemAddr *>(PanelStatus_Records[2].addr);
        *reg = ItemAddr{};
        reg->link = 1;
        reg->area = 'D';
        reg->address = 120;
        system_parameter.userLevel = 6;
        UserLevel_Logout();
        EXPECT_EQ(system_parameter.userLevel, 1);
        ASSERT_EQ(Com1_WriteQueue.count, on ? 1 : 0);
        if (on) {
            EXPECT_EQ(Com1_WriteQueue.entries[0].address, 120u);
            EXPECT_EQ(Com1_WriteQueue.entries[0].data[0], 1);
        }
    }
    PanelStatus_Records[2] = SysAddrRecord{};
    std::memset(&Com1_WriteQueue, 0, sizeof Com1_WriteQueue);
}

TEST_F(SysWindows, ProtectedSwitchOpensOnlyForAHighEnoughLevel)
{
    // A screen switch to screen 0 that needs touch level 4 and sets the level to 2 after it.
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_SWITCH;
    a.u8(ITEM_VISIBLE) = 1;
    a.setU16(162, 2);
    a.u8(168) = 1;
    a.setU32(24, 1);
    a.setU32(32, 4);
    a.setU32(180, 0);
    a.setU32(188, 0);
    Switch_OnRelease(0);
    EXPECT_EQ(KbdTarget, KBD_TARGET_ITEM_PASSWORD);
    const WmHWin k = openRequested();
    ASSERT_NE(k, 0);
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(k, KBD_ID_TEXT_LINE)), "Please input password:");
    digits(k, "4444");  // level 4: 4 - 1 is below 4
    touch(k, 2364);
    EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
    EXPECT_EQ(system_parameter.userLevel, 1);
    touch(k, 2361);
    digits(k, "5555");
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(system_parameter.userLevel, 5);
}

TEST_F(SysWindows, EscapeOnAPasswordFieldReopensThePasswordWindowUnchanged)
{
    system_parameter.userLevel = 8;
    PasswordSetting_Request();
    PasswordEdit[1] = 77;
    const WmHWin k = openDecimal(301, 0, 999999999);
    digits(k, "5");
    touch(k, 2363);  // Esc
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PASSWORD_SETTING], 1);
    EXPECT_EQ(PasswordEdit[1], 77u);
    const WmHWin w = (SysWindow_OpenRequested(), PasswordSetting_Handle);
    ASSERT_NE(w, 0);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, PASSWORD_ID_FIRST_FIELD + 1)), "77");
}

TEST_F(SysWindows, PasswordWindowShowsAndChangesTheRowsUpToTheCurrentLevel)
{
    // The first link's PLC type 18 asks for the restricted rows; every other type gets the
    // same rows, so that no level reads or changes a higher level's password.
    struct Case {
        uint8_t plcType;
        uint8_t level;
        int shown[8];
    };
    const Case cases[] = {{18, 3, {1, 1, 1, 0, 0, 0, 0, 0}}, {1, 3, {1, 1, 1, 0, 0, 0, 0, 0}},
                          {18, 8, {1, 1, 1, 1, 1, 1, 1, 1}}, {1, 8, {1, 1, 1, 1, 1, 1, 1, 1}},
                          {18, 1, {1, 0, 0, 0, 0, 0, 0, 0}}, {1, 7, {1, 1, 1, 1, 1, 1, 1, 0}}};
    const uint8_t keptType = Com1_Settings.plcType;
    for (const Case &c : cases) {
        SetUp();
        Com1_Settings.plcType = c.plcType;
        system_parameter.userLevel = c.level;
        PasswordSetting_Request();
        SysWindow_OpenRequested();
        const WmHWin w = PasswordSetting_Handle;
        ASSERT_NE(w, 0);
        for (int i = 0; i < 8; ++i) {
            const WmHWin field = Dialog_GetItem(w, PASSWORD_ID_FIRST_FIELD + i);
            EXPECT_EQ(Wm_IsVisible(field), c.shown[i] == 1)
                << int(c.plcType) << "/" << int(c.level) << " row " << i;
            EXPECT_EQ(Wm_IsVisible(Dialog_GetItem(w, PASSWORD_ID_FIRST_LABEL + i)),
                      c.shown[i] == 1);
            if (c.shown[i]) {
                EXPECT_EQ(std::string(Button_GetText(field)), std::to_string(1111 * (i + 1)));
            }
        }
        // Every row is edited behind the window's back; APPLY stores only the shown ones.
        for (int i = 0; i < 8; ++i)
            PasswordEdit[i] = 10 + uint32_t(i);
        touch(w, PASSWORD_ID_APPLY);
        EXPECT_EQ(PasswordSetting_Handle, 0);
        EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 1);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(system_parameter.userPasswords[i],
                      c.shown[i] ? 10u + uint32_t(i) : 1111u * uint32_t(i + 1))
                << int(c.plcType) << "/" << int(c.level) << " row " << i;
    }
    Com1_Settings.plcType = keptType;
}

TEST_F(SysWindows, PasswordFieldTakesNineDigitsThroughTheKeyboard)
{
    system_parameter.userLevel = 8;
    PasswordSetting_Request();
    SysWindow_OpenRequested();
    touch(PasswordSetting_Handle, PASSWORD_ID_FIRST_FIELD + 3);
    g_sysWindowOpen = 0;
    EXPECT_EQ(PasswordSetting_Handle, 0);
    const WmHWin k = enableKeys(Keyboard_Open());
    ASSERT_NE(k, 0);
    EXPECT_EQ(KbdTarget, 303);
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(k, KBD_ID_TEXT_LINE)), "MIN:0   MAX:999999999");
    digits(k, "123456789");
    touch(k, 2364);
    EXPECT_EQ(PasswordEdit[3], 123456789u);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PASSWORD_SETTING], 1);
    SysWindow_OpenRequested();
    ASSERT_NE(PasswordSetting_Handle, 0);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(PasswordSetting_Handle, PASSWORD_ID_FIRST_FIELD + 3)),
                 "123456789");
    touch(PasswordSetting_Handle, PASSWORD_ID_CANCEL);
    EXPECT_EQ(system_parameter.userPasswords[3], 4444u) << "CANCEL keeps the stored passwords";
    EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 1);
}

std::string g_debugOutput;

// A level's field tells the keyboard's limit on the debug output in the oldest offline 800x480
// build only; every build opens the same keyboard.
TEST_F(SysWindows, OnlyTheOldestOffline800BuildNamesThePasswordFieldsLimit)
{
    const SimBuildConfig saved = g_simConfig;
    Debug_SetSink([](const char *text) { g_debugOutput += text; });
    for (bool online : {false, true})
        for (bool raw : {false, true})
            for (const int width : {320, 480, 800}) {
                const int height = width == 320 ? 240 : width == 480 ? 272 : 480;
                const bool names = !online && raw && width == 800;
                SCOPED_TRACE(std::to_string(width) + (online ? " online" : " offline") +
                             (raw ? " raw" : ""));
                SetUp();
                startSimGui(width, height, !raw);
                g_simConfig.online = online ? 1 : 0;
                Wm_Init();
                system_parameter.userLevel = 8;
                PasswordSetting_Request();
                SysWindow_OpenRequested();
                ASSERT_NE(PasswordSetting_Handle, 0);
                g_debugOutput.clear();
                touch(PasswordSetting_Handle, PASSWORD_ID_FIRST_FIELD);
                EXPECT_EQ(KbdTarget, 300);
                EXPECT_EQ(KbdMax, 999999999.0);
                EXPECT_EQ(g_debugOutput.find("PasswordSetting_Window FO.MAX 999999999\r\n") !=
                              std::string::npos,
                          names)
                    << g_debugOutput;
            }
    Debug_SetSink(nullptr);
    SimConfig_Set(saved);
}

TEST(SysWindowsSettings, TheFirmwareCodeComesFromTheEnvironmentOrKeepsItsDefault)
{
    const struct {
        const char *value;
        uint32_t code;
    } cases[] = {{nullptr, UPGRADE_FIRMWARE_CODE_DEFAULT}, {"4711", 4711}, {"0", 0}, {"", UPGRADE_FIRMWARE_CODE_DEFAULT},
                 {"12345", UPGRADE_FIRMWARE_CODE_DEFAULT}, {"12a4", UPGRADE_FIRMWARE_CODE_DEFAULT},
                 {"-1", UPGRADE_FIRMWARE_CODE_DEFAULT}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            setenv("TOLVANE_FIRMWARE_CODE", c.value, 1);
        else
            unsetenv("TOLVANE_FIRMWARE_CODE");
        SystemTargets_Reset();
        EXPECT_EQ(Upgrade_FirmwareCode, c.code);
    }
    unsetenv("TOLVANE_FIRMWARE_CODE");
    SystemTargets_Reset();
}

TEST_F(SysWindows, FirmwareCodeIsASettingCheckedByTheKeyboard)
{
    EXPECT_EQ(Upgrade_FirmwareCode, UPGRADE_FIRMWARE_CODE_DEFAULT);
    Upgrade_FirmwareCode = 4711;
    const WmHWin k = openDecimal(KBD_TARGET_FIRMWARE_CODE, 0, 999999999);
    digits(k, "2580");
    EXPECT_EQ(entry(k), "****");
    touch(k, 2364);
    EXPECT_EQ(entryColour(k), KBD_ENTRY_REJECTED);
    EXPECT_EQ(Upgrade_FirmwareAccepted, 0);
    touch(k, 2361);
    digits(k, "4711");
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(Upgrade_FirmwareAccepted, 1);
}

TEST_F(SysWindows, CommunicationErrorNamesTheFailingLinkAndItsSettings)
{
    struct Case {
        uint8_t link;
        LinkSettings settings;
        int32_t address;
        const char *text;
    };
    auto settings = [](uint8_t parity, uint8_t baud, uint8_t stop, uint8_t data) {
        LinkSettings s{};
        s.parity = parity;
        s.baudIndex = baud;
        s.stopBits = stop;
        s.dataBits = data;
        return s;
    };
    const Case cases[] = {
        {1, settings(0, 3, 0, 1), 100,
         "com1\nStop Bit:1 Baud Rate:9600\nData Bit:8 Parity:none\nError address:100\n"},
        {2, settings(2, 7, 1, 0), 4660,
         "com2\nStop Bit:2 Baud Rate:115200\nData Bit:7 Parity:odd\nError address:4660\n"},
        {1, settings(1, 9, 0, 1), 0,
         "com1\nStop Bit:1 Baud Rate:230400\nData Bit:8 Parity:even\nError address:0\n"},
        {0, settings(0, 3, 0, 1), 7, ""},
    };
    for (const Case &c : cases) {
        Link_ResetAll();
        Com1_Settings = c.link == 1 ? c.settings : LinkSettings{};
        Com2_Settings = c.link == 2 ? c.settings : LinkSettings{};
        CommError_Link = c.link;
        CommError_Address[c.link == 2 ? 1 : 0] = c.address;  // kept when the link failed
        MessageWindow_Reset();
        g_screenRebuild = 0;  // the last closing made the screen again
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
        CommError_OpenRequested();
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 0);
        EXPECT_STREQ(MessageTitle, "Communicate Error");
        EXPECT_STREQ(MessageText, c.text);
        EXPECT_EQ(MessageWindow_Flag, 1u) << "the notice stays";
        MessageWindow_Close();
    }
    Link_ResetAll();
}

// COM1 fails and the system-windows task shows its notice.
void showCommError()
{
    Link_ResetAll();
    MessageWindow_Reset();
    g_screenRebuild = 0;
    CommError_Pending = 1;
    CommError_Link = 1;
    UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    CommError_OpenRequested();
}

// The screen reads one word of COM1, whose link has failed: the notice is up.
::testing::AssertionResult showCommErrorOfLinkOne()
{
    AddrTable_ResetEntries();
    AddrParaEntry e{};
    e.area = 'D';
    e.link = 1;
    e.count = 1;
    if (!AddrTable_Append(e))
        return ::testing::AssertionFailure() << "no room in the address table";
    showCommError();
    return ::testing::AssertionSuccess();
}

TEST_F(SysWindows, TheCommunicationErrorIsHeldBackWhileSomethingElseIsUp)
{
    struct Case {
        const char *what;
        void (*arrange)();
        bool shown;
    };
    const Case cases[] = {
        {"nothing up", [] {}, true},
        {"a pop-up", [] { system_parameter.Window_Flag = 1; }, false},
        {"the calibration crosses", [] {
             UiRequestFlags[UI_REQ_CALIBRATION] = 1;
             SysWindow_OpenRequested();
         }, false},
        {"the idle screen", [] { Idle_ScreenUp = 1; }, false},
        {"the system settings window", [] { SysSetting_Open(); }, false},
        {"the upgrade window once opened", [] { UpgradeSetting_Opened = 1; }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Link_ResetAll();
        MessageWindow_Reset();
        SysWindows_Reset();
        system_parameter.Window_Flag = 0;
        Idle_ScreenUp = 0;
        Recipe_DownloadHoldOff = 0;
        g_screenRebuild = 0;
        c.arrange();
        CommError_Pending = 1;
        CommError_Link = 1;
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
        CommError_OpenRequested();
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 0) << "the request is taken in any case";
        EXPECT_EQ(MessageWindow_Flag, c.shown ? 1u : 0u);
        MessageWindow_Close();
        if (Calibration_Handle) {
            Gui_Lock();
            Wm_DeleteWindow(Calibration_Handle);
            Gui_Unlock();
        }
        if (SysSetting_Handle) {
            Gui_Lock();
            Dialog_End(SysSetting_Handle);
            Gui_Unlock();
        }
    }
    // The system settings window's Cancel lets the notice through again.
    SysSetting_Open();
    ASSERT_EQ(Idle_ScreenUp, 1);
    touch(SysSetting_Handle, 2357);
    EXPECT_EQ(Idle_ScreenUp, 0);
    EXPECT_EQ(CommError_Pending, 0);
    Link_ResetAll();
}

TEST_F(SysWindows, ARecoveredLinkWithdrawsTheNoticeAndTheHoldOffDropsALateOne)
{
    ASSERT_TRUE(showCommErrorOfLinkOne());
    ASSERT_EQ(MessageWindow_Flag, 1u);

    // Still failing: the notice stays.
    CommError_SystemStep();
    EXPECT_EQ(CommError_Pending, 1);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 0);

    // The link answers again (its reply handling reports it and starts the hold-off): the
    // pending error goes, the keyboard the notice closed is asked for again, and the screen is
    // made again, which closes the notice.
    CommError_Recovered = 1;
    CommError_HoldOff = COMM_ERROR_HOLD_OFF;
    system_parameter.openWindowKind = 2;
    CommError_SystemStep();
    EXPECT_EQ(CommError_Pending, 0);
    EXPECT_EQ(CommError_Recovered, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);
    EXPECT_EQ(UiRequestFlags[UI_REQ_DECIMAL_KEYBOARD], 1);
    UiRequestFlags[UI_REQ_DECIMAL_KEYBOARD] = 0;
    g_paintPending = 0;  // the screen has painted
    ScreenPasses_RunSysWindows();
    EXPECT_EQ(MessageWindow_Flag, 0u);

    // During the hold-off a late request for the notice is dropped; after it, one is shown.
    for (int pass = 0; pass < COMM_ERROR_HOLD_OFF - 1; ++pass) {
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
        CommError_SystemStep();
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 0) << pass;
        EXPECT_EQ(system_parameter.openWindowKind, 0);
    }
    UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    CommError_SystemStep();
    EXPECT_EQ(CommError_HoldOff, 0);
    CommError_SystemStep();
    EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 1) << "the hold-off is over";

    // A screen without PLC addresses withdraws a pending error at once and keeps a hold-off on.
    AddrTable_ResetEntries();
    CommError_Pending = 1;
    CommError_HoldOff = 1;
    CommError_SystemStep();
    EXPECT_EQ(CommError_Pending, 0);
    EXPECT_EQ(CommError_HoldOff, 1);
    Link_ResetAll();
}

// A reported link that the screen reads keeps the notice up; one the screen no longer reads
// cannot answer, and the notice goes as on a screen without PLC addresses, whatever the other
// link the screen reads.
// A login keyboard left with Esc is gone for good: when the failing link answers again, the
// keyboard that the notice closed is asked for again, and this one is not among them.
TEST_F(SysWindows, ALoginLeftWithEscIsNotAskedForAgainWhenTheLinkRecovers)
{
    for (const int target : {KBD_TARGET_LEVEL_CHANGE, KBD_TARGET_ITEM_PASSWORD}) {
        SCOPED_TRACE(target);
        ASSERT_TRUE(showCommErrorOfLinkOne());
        system_parameter.openWindowKind = 11;
        const WmHWin k = openDecimal(target, 0, 99999999);
        g_sysWindowOpen = 1;
        digits(k, "12");
        touch(k, 2363);  // Esc
        EXPECT_EQ(Keyboard_Open(), 0);
        EXPECT_EQ(g_sysWindowOpen, 0);
        std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
        CommError_Recovered = 1;
        CommError_SystemStep();
        EXPECT_EQ(CommError_Pending, 0);
        EXPECT_EQ(UiRequestFlags[UI_REQ_DECIMAL_KEYBOARD], 0);
    }
    // Leaving the keyboard started the screen tasks again: they end with the test.
    EXPECT_TRUE(OS_Shutdown(3000));
}

TEST_F(SysWindows, TheNoticeStaysWhileTheScreenReadsAReportedLink)
{
    struct Case {
        uint8_t reported;        // bits of CommError_Link
        std::vector<int> reads;  // links the screen's addresses are on
        bool stays;
    };
    const Case cases[] = {{1, {1, 2}, true}, {2, {2}, true},  {2, {1}, false},
                          {1, {2}, false},   {3, {1}, true},  {3, {}, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.reported) << " " << c.reads.size());
        AddrTable_ResetEntries();
        for (int link : c.reads) {
            AddrParaEntry e{};
            e.area = 'D';
            e.link = uint8_t(link);
            e.count = 1;
            ASSERT_TRUE(AddrTable_Append(e));
        }
        showCommError();
        CommError_Link = c.reported;
        CommError_SystemStep();
        EXPECT_EQ(CommError_Pending, c.stays ? 1 : 0);
        EXPECT_EQ(CommError_Link, c.stays ? c.reported : 0);
    }
    AddrTable_ResetEntries();
    MessageWindow_Close();
    Link_ResetAll();
}

// After a recipe download the notice is held back for 15 passes of the system-windows task that
// find it asked for: a notice asked for during the hold-off comes when the count has run out, one
// the link withdraws by answering again does not, passes without a request count nothing, and
// every outage after the hold-off is reported as without a download.
TEST_F(SysWindows, ARecipeDownloadHoldsTheNoticeBackForTheRequestsItFinds)
{
    AddrTable_ResetEntries();
    AddrParaEntry e{};
    e.area = 'D';
    e.link = 1;
    e.count = 1;
    ASSERT_TRUE(AddrTable_Append(e));
    auto ask = [] {
        CommError_Pending = 1;
        CommError_Link = 1;
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    };
    // Passes until the notice is shown, at most a bound well past the hold-off.
    auto passesToNotice = [] {
        int passes = 0;
        while (!MessageWindow_Flag && passes < 3 * RECIPE_DOWNLOAD_HOLD_OFF) {
            CommError_OpenRequested();
            ++passes;
        }
        return passes;
    };
    struct Case {
        const char *what;
        int recoversAfter;  // passes with the request before the link answers; 0: it stays silent
    };
    for (const Case c : {Case{"the link stays silent", 0}, Case{"the link answers again", 3}}) {
        SCOPED_TRACE(c.what);
        Link_ResetAll();
        MessageWindow_Reset();
        g_screenRebuild = 0;
        Recipe_DownloadHoldOff = 1;  // the download's batch write went out
        ask();
        int counted = 0;
        if (c.recoversAfter) {
            for (; counted < c.recoversAfter; ++counted)
                CommError_OpenRequested();
            CommError_Recovered = 1;
            CommError_SystemStep();
            EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 0) << "the request is withdrawn";
            for (int pass = 0; pass < 2 * RECIPE_DOWNLOAD_HOLD_OFF; ++pass)
                CommError_OpenRequested();
            EXPECT_EQ(MessageWindow_Flag, 0u);
            EXPECT_NE(Recipe_DownloadHoldOff, 0) << "passes without a request do not count";
            Link_ResetAll();
            ask();
        }
        EXPECT_EQ(counted + passesToNotice(), RECIPE_DOWNLOAD_HOLD_OFF)
            << "shown by the 15th pass that finds it asked for";
        EXPECT_EQ(MessageWindow_Flag, 1u);
        EXPECT_EQ(Recipe_DownloadHoldOff, 0);
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 0);
        MessageWindow_Close();

        // Outages after the hold-off: each one's notice comes on the next pass.
        for (int outage = 0; outage < 3; ++outage) {
            CommError_Pending = 0;
            MessageWindow_Reset();
            showCommError();
            EXPECT_EQ(MessageWindow_Flag, 1u) << "outage " << outage;
            MessageWindow_Close();
        }
    }
    Link_ResetAll();
}

// One pass of the system-windows task takes its requests in a fixed order: the system windows
// first (the menu and the calibration even while the screen is rebuilt, the system settings
// window only once a notice on show is closed), then the screen's items, the notice, the
// keyboards and at last the result boxes. What shows after the pass depends on that order.
TEST_F(SysWindows, TheSystemWindowsPassTakesItsRequestsInItsOrder)
{
    struct Case {
        const char *what;
        void (*arrange)();
        void (*check)();
    };
    const Case cases[] = {
        {"a keyboard asked for with the notice closes the notice",
         [] {
             CommError_Pending = 1;
             CommError_Link = 1;
             UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
             UiRequestFlags[11] = 1;
         },
         [] {
             EXPECT_NE(Keyboard_Open(), 0);
             EXPECT_EQ(MessageWindow_Flag, 0u);
             EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 0);
         }},
        {"the time window stands for the screen's items",
         [] {
             UiRequestFlags[UI_REQ_TIME_SETTING] = 1;
             UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
         },
         [] {
             EXPECT_NE(TimeSetting_Handle, 0);
             EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 0);
             EXPECT_EQ(UiRequestFlags[7], 0);
         }},
        {"the menu opens while the screen is rebuilt",
         [] {
             g_screenRebuild = 1;
             UiRequestFlags[UI_REQ_PARAM_MENU] = 1;
         },
         [] {
             EXPECT_NE(ParamMenu_Handle, 0);
             EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 0);
         }},
        {"the system settings window waits for the notice to close",
         [] {
             g_projectLoaded = 1;
             CommError_Pending = 1;
             CommError_Link = 1;
             UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
             ScreenPasses_RunSysWindows();
             ASSERT_EQ(MessageWindow_Flag, 1u);
             UiRequestFlags[UI_REQ_SYS_SETTING] = 1;
         },
         [] {
             EXPECT_EQ(MessageWindow_Flag, 0u);
             EXPECT_EQ(SysSetting_Handle, 0);
             EXPECT_EQ(UiRequestFlags[UI_REQ_SYS_SETTING], 1);
             g_screenRebuild = 0;  // the screen the notice covered was drawn again
             ScreenPasses_RunSysWindows();
             EXPECT_NE(SysSetting_Handle, 0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Link_ResetAll();
        MessageWindow_Reset();
        SysWindows_Reset();
        std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
        g_screenRebuild = 0;
        g_projectLoaded = 0;
        Recipe_DownloadHoldOff = 0;
        c.arrange();
        ScreenPasses_RunSysWindows();
        c.check();
        Keyboard_CloseWindow();
        MessageWindow_Close();
        for (WmHWin *w : {&TimeSetting_Handle, &ParamMenu_Handle, &SysSetting_Handle}) {
            if (!*w)
                continue;
            Gui_Lock();
            Dialog_End(*w);
            Gui_Unlock();
            *w = 0;
        }
    }
    g_projectLoaded = 0;
    g_sysWindowOpen = 0;
    std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
    Link_ResetAll();
}

TEST_F(SysWindows, TheNoticeHasNoCloseButtonAndStaysUntilTheSystemClosesIt)
{
    showCommError();
    ASSERT_EQ(MessageWindow_Flag, 1u);
    int x, y, w, h;
    MessageWindow_Geometry(&x, &y, &w, &h);
    while (Wm_Exec1()) {
    }
    const uint32_t white = LCD_Expand565(LCD_Reduce(0xFFFFFF));
    EXPECT_EQ(framePixel(x + w / 2, y + h / 2), white);
    // Where a frame keeps its close button: the title bar's right end.
    tap(x + w - 18, y + 17);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CLOSE_MESSAGE], 0);
    ScreenPasses_RunSysWindows();
    EXPECT_EQ(MessageWindow_Flag, 1u) << "the notice is still shown";
    EXPECT_EQ(framePixel(x + w / 2, y + h / 2), white);
    EXPECT_EQ(CommError_Pending, 1) << "the link has not answered yet";
    MessageWindow_Close();
    Link_ResetAll();
}

// Runs the box of the request on a kernel task, as the system-windows task runs it.
void showBoxTask(void *box)
{
    reinterpret_cast<void (*)()>(box)();
    for (;;)
        OSTimeDly(60000);
}

TEST_F(SysWindows, ResultBoxesShowTheirTextForTheirWaitAndClose)
{
    struct Case {
        int request;
        const char *title, *text;
        INT32U wait;
    };
    const Case cases[] = {{UI_REQ_VERSION, "\nCurrent Version:\n", "\n2018-11-14", 3000},
                          {44, "Export Alarm Data", "Exporting Error!!!", 1000},
                          {45, "Export Alarm Data", "Exporting Finish!!!", 1000},
                          {51, "ImportRecipe", "No U-Disc", 1000},
                          {52, "ImportRecipe", "No CSV file", 1000},
                          {53, "ImportRecipe", "Finished!", 1000},
                          {55, "ExportRecipe", "File create error!", 1000},
                          {56, "ExportRecipe", "No U-Disc", 1000},
                          {57, "ExportRecipe", "No recipe in HMI!", 1000},
                          {58, "ExportRecipe", "Finished!", 1000}};
    for (const Case &c : cases) {
        void (*show)() = ResultBox_ForRequest(c.request);
        ASSERT_NE(show, nullptr) << c.request;
        // The box stays its wait on the task that shows it, and not a tick longer.
        MessageWindow_Reset();
        OS_SetManualTick(true);
        OSInit();
        ASSERT_EQ(OSTaskCreate(showBoxTask, reinterpret_cast<void *>(show), nullptr, 10),
                  OS_ERR_NONE);
        std::thread kernel(OSStart);
        ASSERT_TRUE(OS_WaitIdle());
        EXPECT_EQ(MessageWindow_Flag, 1u) << c.request;
        EXPECT_STREQ(MessageTitle, c.title) << c.request;
        EXPECT_STREQ(MessageText, c.text) << c.request;
        ASSERT_TRUE(OS_TickStep(c.wait - 1));
        EXPECT_EQ(MessageWindow_Flag, 1u) << c.request;
        ASSERT_TRUE(OS_TickStep(1));
        EXPECT_EQ(MessageWindow_Flag, 0u) << c.request;
        EXPECT_TRUE(OS_Shutdown(3000));
        kernel.join();
        OS_SetManualTick(false);
    }
    EXPECT_EQ(ResultBox_ForRequest(54), nullptr);

    // Two results asked for together are both shown, one after the other, and closed; off the
    // kernel the waits pass at once.
    OS_SetManualTick(true);
    MessageWindow_Reset();
    UiRequestFlags[53] = 1;
    UiRequestFlags[58] = 1;
    ResultBox_OpenRequested();
    OS_SetManualTick(false);
    EXPECT_EQ(UiRequestFlags[53], 0);
    EXPECT_EQ(UiRequestFlags[58], 0);
    EXPECT_STREQ(MessageTitle, "ExportRecipe");
    EXPECT_EQ(MessageWindow_Flag, 0u);
}

}  // namespace
