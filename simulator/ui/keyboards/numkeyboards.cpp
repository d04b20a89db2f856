/*
 * Builds the binary, octal, decimal and hexadecimal keyboards from KeyboardDef tables and runs
 * whichever is open. Keyboard_OpenRequested turns request flags into an opening, openKeyboard
 * creates the dialog, and its messages end in pressed and released, which edit KbdText. Enter
 * parses that text into KbdValue, checks it against KbdMin and KbdMax and passes it to the
 * target's writer, or leaves a system target to a hook. Target and limits must be set before
 * opening, because the init already shows them. All four share the one g_open record, so opening
 * one replaces another.
 */
#include "numkeyboards.h"

#include "button.h"
#include "debugprintf.h"
#include "dialog.h"
#include "funcbuttons.h"
#include "guifonts.h"
#include "hzfont.h"
#include "itemrecord.h"
#include "itemvalues.h"
#include "kbdstate.h"
#include "linkstate.h"
#include "messagewindow.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "sysregisters.h"
#include "tasktable.h"
#include "textwidget.h"
#include "touchactions.h"
#include "valueconv.h"
#include "workertasks.h"
#include "writequeue.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Each hook is tested before its call and may stay null: Enter then treats a system target like a
// plain entry, and a request for the text keyboard just runs the closing steps.
KeyboardHooks g_keyboardHooks{};
WmHWin BinKeyboard_Handle = 0;
WmHWin PasswordKeyboard_Handle = 0;
WmHWin HexKeyboard_Handle = 0;
WmHWin OctKeyboard_Handle = 0;
// Set by the decimal keyboard's init when it locks its keys; PasswordKeyboard_EnableKeys unlocks
// them and clears it.
uint8_t PasswordKeyboard_EnableRequest = 0;

namespace {

constexpr GuiColor KEY_RELEASED = 0xF0F0F0;
constexpr GuiColor KEY_PRESSED = 0x000000;
constexpr GuiColor KEY_TEXT = 0x000000;
constexpr GuiColor KEY_TEXT_PRESSED = 0xFFFFFF;
constexpr GuiColor KEY_TEXT_DISABLED = 0x808080;
// The edit field's own limit. Typing stops earlier, at the KBD_TEXT_SIZE (64) characters KbdText
// can hold.
constexpr int ENTRY_MAX = 100;

// The values from F_NONE to F_ENTER index the five-entry label arrays, so their order is fixed.
// F_SIGN would lie past the end, which is why the +/- key must carry its own label in the table.
enum Function : uint8_t { F_NONE, F_ESC, F_BACK, F_CLR, F_ENTER, F_SIGN };

struct Key {
    const char *label;  // nullptr: a function key, labelled by the language
    int id;
    Function function;
};

// A key placed off the grid; w 0 keeps the layout's key width.
struct KeyPlace {
    int x, y, w;
};

// The frame's place and size, then the text line, the entry field and the key grid inside it. Key
// i sits at column i % columns and row i / columns unless `places` is set.
struct Layout {
    int x, y, w, h;
    int textX, textY, textW, textH;
    int entryX, entryY, entryW, entryH;
    int keyW, keyH;
    int cols[5];
    int rows[4];
    const KeyPlace *places = nullptr;  // per key in key order, in place of the grid
};

// The 320x240 and 800x480 builds carry layouts, looks and a few rules of their own.
enum class Panel : uint8_t { Small, Medium, Large };

// If both settings are on, the 320x240 one wins.
Panel panel()
{
    if (g_simConfig.layouts320)
        return Panel::Small;
    return g_simConfig.keyboards800 ? Panel::Large : Panel::Medium;
}

// Each keyboard's own steps.
void BinKeyboard_Enter();
void PasswordKeyboard_Enter();
void HexKeyboard_Enter();
void OctKeyboard_Enter();
void NumKeyboard_ShowText(bool rejected);
void BinKeyboard_Init(WmHWin client);
void HexKeyboard_Init(WmHWin client);
void OctKeyboard_Init(WmHWin client);
void PasswordKeyboard_Init(WmHWin client);

// Everything that differs between the keyboards. Keys are listed row by row, columns * rowCount of
// them and 20 at most; the loops trust that product, so it has to match the keys filled in.
struct KeyboardDef {
    NumKeyboardKind kind;
    int columns, rowCount;
    Key keys[20];
    Layout landscape, portrait;
    const char *english[5];  // by Function
    const char *chinese[5];
    uint8_t windowKind;
    void (*init)(WmHWin client);
    void (*enter)();
    void (*showText)(bool rejected);
};

// GB2312 bytes, so they need one of the HzFont fonts. A \x escape swallows every hex digit after
// it, so a text going on with 0-9 or A-F would have to be split into two literals.
constexpr char ZH_EXIT[] = "\xCD\xCB\xB3\xF6";
constexpr char ZH_BACK[] = "\xBA\xF3\xCD\xCB";
constexpr char ZH_CLEAR[] = "\xC7\xE5\xC1\xE3";
constexpr char ZH_OK[] = "\xC8\xB7\xB6\xA8";
constexpr char ZH_CONFIRM[] = "\xC8\xB7\xC8\xCF";
constexpr char ZH_CANCEL[] = "\xC8\xA1\xCF\xFB";
constexpr char ZH_ERASE[] = "\xC7\xE5\xB3\xFD";
constexpr char ZH_GO[] = "\xBD\xF8\xC8\xEB";
constexpr char ZH_MIN[] = "\xD7\xEE\xD0\xA1\xD6\xB5:";
constexpr char ZH_MAX[] = "\xD7\xEE\xB4\xF3\xD6\xB5:";
constexpr char ZH_CHANGE_LEVEL[] = "\xB8\xFC\xB8\xC4\xD3\xC3\xBB\xA7\xB5\xC8\xBC\xB6:";
constexpr char ZH_ASK_PASSWORD[] = "\xC7\xEB\xCA\xE4\xC8\xEB\xC3\xDC\xC2\xEB:";

// Labels by Function: none, Esc, Back, Clr, Enter, +/-.
const KeyboardDef BINARY{
    NumKeyboardKind::Binary, 3, 2,
    {{"0", 2348, F_NONE}, {"1", 2349, F_NONE}, {nullptr, 2356, F_ESC},
     {nullptr, 2357, F_BACK}, {nullptr, 2358, F_CLR}, {nullptr, 2359, F_ENTER}},
    {15, 40, 455, 210, 10, 3, 425, 25, 10, 32, 425, 30, 138, 56, {10, 158, 306}, {68, 130}},
    {10, 80, 252, 250, 8, 3, 230, 30, 8, 40, 230, 30, 74, 70, {0, 84, 168}, {76, 152}},
    {"", "Esc", "Back", "Clr", "Enter"},
    {"", ZH_EXIT, ZH_BACK, ZH_CLEAR, ZH_OK},
    30, BinKeyboard_Init, BinKeyboard_Enter, NumKeyboard_ShowText};

// The ids do not follow the digits or the key positions: "5" to "9" are 2348 to 2352 and "0" to
// "4" are 2353 to 2357. keyChar relies on these two runs.
const KeyboardDef DECIMAL{
    NumKeyboardKind::Decimal, 4, 4,
    {{"7", 2350, F_NONE}, {"8", 2351, F_NONE}, {"9", 2352, F_NONE}, {"+/-", 2360, F_SIGN},
     {"4", 2357, F_NONE}, {"5", 2348, F_NONE}, {"6", 2349, F_NONE}, {nullptr, 2361, F_CLR},
     {"1", 2354, F_NONE}, {"2", 2355, F_NONE}, {"3", 2356, F_NONE}, {nullptr, 2363, F_ESC},
     {".", 2359, F_NONE}, {"0", 2353, F_NONE}, {nullptr, 2362, F_BACK},
     {nullptr, 2364, F_ENTER}},
    {15, 10, 455, 255, 10, 3, 430, 25, 8, 33, 433, 30, 100, 39, {10, 120, 230, 340},
     {69, 114, 159, 204}},
    {11, 90, 255, 300, 10, 3, 230, 25, 8, 35, 233, 25, 50, 50, {10, 70, 130, 190},
     {66, 122, 178, 234}},
    {"", "Esc", "Back", "Clr", "Ent"},
    {"", ZH_EXIT, ZH_BACK, ZH_CLEAR, ZH_CONFIRM},
    2, PasswordKeyboard_Init, PasswordKeyboard_Enter, PasswordKeyboard_ShowText};

const KeyboardDef HEX{
    NumKeyboardKind::Hex, 5, 4,
    {{"5", 2348, F_NONE}, {"6", 2349, F_NONE}, {"7", 2350, F_NONE}, {"8", 2351, F_NONE},
     {"9", 2352, F_NONE}, {"0", 2353, F_NONE}, {"1", 2354, F_NONE}, {"2", 2355, F_NONE},
     {"3", 2356, F_NONE}, {"4", 2357, F_NONE}, {"A", 2358, F_NONE}, {"B", 2359, F_NONE},
     {"C", 2360, F_NONE}, {"D", 2361, F_NONE}, {"E", 2362, F_NONE}, {"F", 2363, F_NONE},
     {nullptr, 2364, F_CLR}, {nullptr, 2365, F_BACK}, {nullptr, 2366, F_ESC},
     {nullptr, 2367, F_ENTER}},
    {15, 10, 455, 260, 10, 3, 425, 25, 10, 33, 425, 30, 79, 42, {9, 97, 185, 273, 361},
     {69, 117, 165, 213}},
    {11, 80, 252, 300, 8, 3, 230, 25, 8, 35, 230, 25, 42, 52, {6, 54, 102, 150, 198},
     {66, 124, 182, 240}},
    {"", "Esc", "Back", "Clr", "Enter"},
    {"", ZH_CANCEL, ZH_BACK, ZH_CLEAR, ZH_CONFIRM},
    4, HexKeyboard_Init, HexKeyboard_Enter, NumKeyboard_ShowText};

const KeyboardDef OCTAL{
    NumKeyboardKind::Octal, 4, 3,
    {{"4", 2348, F_NONE}, {"5", 2349, F_NONE}, {"6", 2350, F_NONE}, {"7", 2351, F_NONE},
     {"0", 2352, F_NONE}, {"1", 2353, F_NONE}, {"2", 2354, F_NONE}, {"3", 2355, F_NONE},
     {nullptr, 2356, F_ESC}, {nullptr, 2357, F_BACK}, {nullptr, 2358, F_CLR},
     {nullptr, 2359, F_ENTER}},
    {15, 10, 455, 260, 10, 3, 425, 25, 10, 32, 425, 30, 100, 56, {10, 120, 230, 340},
     {68, 130, 192}},
    {10, 80, 252, 320, 8, 3, 230, 30, 8, 40, 230, 30, 53, 70, {0, 63, 126, 189}, {76, 152, 228}},
    {"", "Esc", "Back", "Clr", "Enter"},
    {"", ZH_CANCEL, ZH_BACK, ZH_CLEAR, ZH_CONFIRM},
    3, OctKeyboard_Init, OctKeyboard_Enter, NumKeyboard_ShowText};

// The 320x240 portrait keys that leave the grid. The hexadecimal keyboard's 238-pixel frame
// holds four of its 58-pixel columns, not five: "9" and "E" join Esc and Enter on the last row.
const KeyPlace BINARY_SMALL_PORTRAIT[] = {{10, 67, 0},  {110, 67, 0},  {10, 171, 0},
                                          {10, 119, 0}, {110, 119, 0}, {110, 171, 0}};
const KeyPlace HEX_SMALL_PORTRAIT[] = {
    {5, 60, 0},    {63, 60, 0},   {121, 60, 0},  {179, 60, 0},  {63, 228, 0},
    {5, 102, 0},   {63, 102, 0},  {121, 102, 0}, {179, 102, 0}, {63, 186, 0},
    {5, 144, 0},   {63, 144, 0},  {121, 144, 0}, {179, 144, 0}, {121, 228, 0},
    {5, 186, 0},   {179, 186, 0}, {121, 186, 0}, {5, 228, 0},   {179, 228, 0}};
const KeyPlace OCTAL_SMALL_PORTRAIT[] = {{9, 46, 0},   {83, 46, 0},   {157, 46, 0},
                                         {83, 202, 0}, {9, 98, 0},    {83, 98, 0},
                                         {157, 98, 0}, {157, 202, 0}, {9, 150, 0},
                                         {83, 150, 0}, {157, 150, 0}, {9, 202, 0}};

// Layouts that give `places` leave cols and rows empty, so dropping the places would put all their
// keys at 0, 0.
struct OwnLayouts {
    Layout small[2];  // landscape, portrait
    Layout large[2];
};

const OwnLayouts BINARY_OWN{
    {{0, 30, 320, 170, 16, 3, 280, 16, 16, 20, 280, 20, 90, 46, {10, 110, 210}, {52, 104}},
     {16, 20, 220, 280, 8, 3, 192, 16, 16, 20, 176, 35, 90, 46, {}, {}, BINARY_SMALL_PORTRAIT}},
    {{130, 65, 540, 300, 16, 3, 500, 45, 16, 53, 500, 45, 162, 75, {10, 182, 354}, {110, 191}},
     {50, 180, 352, 250, 8, 3, 330, 30, 8, 40, 330, 30, 84, 70, {15, 129, 243}, {76, 152}}}};
const OwnLayouts DECIMAL_OWN{
    {{10, 10, 302, 222, 8, 5, 281, 25, 6, 35, 283, 25, 64, 33, {8, 80, 152, 224},
      {65, 103, 141, 179}},
     {9, 12, 222, 290, 5, 3, 207, 25, 3, 35, 210, 25, 48, 50, {5, 58, 111, 164},
      {65, 120, 175, 230}}},
    {{131, 65, 536, 351, 10, 5, 510, 32, 8, 40, 513, 35, 120, 60, {10, 140, 270, 400},
      {81, 147, 213, 279}},
     {55, 245, 375, 310, 10, 5, 350, 30, 8, 40, 353, 35, 80, 50, {10, 100, 190, 280},
      {81, 137, 193, 249}}}};
const OwnLayouts HEX_OWN{
    {{2, 10, 316, 220, 16, 3, 280, 16, 16, 20, 280, 20, 53, 36, {8, 69, 130, 191, 252},
      {46, 88, 130, 172}},
     {0, 10, 238, 285, 10, 3, 219, 25, 16, 28, 210, 26, 53, 36, {}, {}, HEX_SMALL_PORTRAIT}},
    {{130, 65, 540, 350, 16, 3, 500, 40, 16, 36, 500, 40, 95, 60, {9, 113, 217, 321, 425},
      {82, 148, 214, 280}},
     {50, 180, 352, 320, 8, 3, 330, 35, 8, 35, 330, 35, 63, 52, {4, 71, 138, 205, 272},
      {76, 134, 192, 250}}}};
const OwnLayouts OCTAL_OWN{
    {{0, 10, 320, 210, 16, 3, 280, 16, 16, 20, 280, 20, 65, 46, {10, 85, 160, 235},
      {46, 98, 150}},
     {0, 10, 240, 260, 16, 3, 200, 16, 16, 20, 200, 20, 65, 46, {}, {}, OCTAL_SMALL_PORTRAIT}},
    {{130, 65, 540, 350, 16, 3, 500, 45, 16, 53, 500, 45, 122, 75, {10, 142, 274, 406},
      {104, 185, 266}},
     {50, 180, 352, 320, 8, 3, 330, 30, 8, 40, 330, 30, 63, 70, {15, 96, 177, 258},
      {76, 152, 228}}}};

const OwnLayouts &ownLayouts(NumKeyboardKind kind)
{
    switch (kind) {
    case NumKeyboardKind::Binary: return BINARY_OWN;
    case NumKeyboardKind::Decimal: return DECIMAL_OWN;
    case NumKeyboardKind::Hex: return HEX_OWN;
    case NumKeyboardKind::Octal: break;
    }
    return OCTAL_OWN;
}

// The medium panel's layouts are in the definition itself; the other two panels take theirs from
// the OwnLayouts tables.
const Layout &layoutOf(const KeyboardDef &d)
{
    const int o = Sim_Portrait() ? 1 : 0;
    switch (panel()) {
    case Panel::Small: return ownLayouts(d.kind).small[o];
    case Panel::Large: return ownLayouts(d.kind).large[o];
    case Panel::Medium: break;
    }
    return o ? d.portrait : d.landscape;
}

// Function key labels (by Function) where a build's own differ from the common ones.
struct LabelSet {
    const char *labels[5];
};
const LabelSet ZH_CANCEL_BACK_CLEAR_CONFIRM{{"", ZH_CANCEL, ZH_BACK, ZH_CLEAR, ZH_CONFIRM}};
const LabelSet ZH_CANCEL_BACK_ERASE_GO{{"", ZH_CANCEL, ZH_BACK, ZH_ERASE, ZH_GO}};
const LabelSet ZH_DECIMAL_OK{{"", ZH_EXIT, ZH_BACK, ZH_CLEAR, ZH_OK}};
const LabelSet EN_HEX_ENT{{"", "Esc", "Back", "Clr", "Ent"}};

// Returns five labels to be indexed by Function. A build's own set replaces the common one as a
// whole: the small landscape hexadecimal keyboard shows "Ent" in English where the common set has
// "Enter".
const char *const *functionLabels(const KeyboardDef &d, bool zh)
{
    const bool portrait = Sim_Portrait();
    const LabelSet *own = nullptr;
    const Panel p = panel();
    if (p == Panel::Small) {
        switch (d.kind) {
        case NumKeyboardKind::Binary:
            if (zh)
                own = portrait ? &ZH_CANCEL_BACK_ERASE_GO : &ZH_CANCEL_BACK_CLEAR_CONFIRM;
            break;
        case NumKeyboardKind::Decimal:
            if (zh && !portrait)
                own = &ZH_DECIMAL_OK;
            break;
        case NumKeyboardKind::Hex:
            if (!zh && !portrait)
                own = &EN_HEX_ENT;
            else if (zh && portrait)
                own = &ZH_CANCEL_BACK_ERASE_GO;
            break;
        case NumKeyboardKind::Octal:
            if (zh && portrait)
                own = &ZH_CANCEL_BACK_ERASE_GO;
            break;
        }
    } else if (p == Panel::Large && zh && !portrait) {
        if (d.kind == NumKeyboardKind::Binary)
            own = &ZH_CANCEL_BACK_CLEAR_CONFIRM;
        else if (d.kind == NumKeyboardKind::Decimal)
            own = &ZH_DECIMAL_OK;
    }
    if (own)
        return own->labels;
    return zh ? d.chinese : d.english;
}

// The binary keyboard's digit keys are 2352 and 2353 on the 320x240 and 800x480 builds.
int keyId(const KeyboardDef &d, int index)
{
    if (d.kind == NumKeyboardKind::Binary && index < 2 && panel() != Panel::Medium)
        return 2352 + index;
    return d.keys[index].id;
}

// The keyboard open now.
struct OpenKeyboard {
    const KeyboardDef *def;
    WmHWin frame;
    bool closing;  // its own Enter or Esc is closing it
    // While false, pressed and released drop every touch.
    bool keysEnabled;
};
// These values stand for "no keyboard" and are written back at each close. A null def makes
// pressed and released return at once, and a zero frame makes Keyboard_CloseWindow do nothing.
OpenKeyboard g_open{nullptr, 0, false, true};
// On the 320x240 and 800x480 builds the decimal keyboard's window deletion, however it came
// about, runs the closing of its target. It may pause the calling task, so it runs once the
// GUI lock is given back, never inside the deletion itself.
bool g_decimalClosePending = false;

int keyCount(const KeyboardDef &d)
{
    return d.columns * d.rowCount;
}

// Compares with keyId rather than the table's id, since the binary digit keys have other ids on
// two of the builds. Ids of other widgets, such as the entry field, give nullptr.
const Key *findKey(const KeyboardDef &d, int id)
{
    for (int i = 0; i < keyCount(d); ++i)
        if (keyId(d, i) == id && id != 0)
            return &d.keys[i];
    return nullptr;
}

// The character a key types; 0 for the editing and closing keys.
char keyChar(const KeyboardDef &d, int id)
{
    // Works from the id alone and never looks at the key's label, so ids and labels in the tables
    // must be changed together. On the hexadecimal keyboard 2360 gives 'A' + 2 = 'C'.
    switch (d.kind) {
    case NumKeyboardKind::Binary:
        if (panel() != Panel::Medium)
            return id == 2352 ? '0' : (id == 2353 ? '1' : 0);
        return id == 2348 ? '0' : (id == 2349 ? '1' : 0);
    case NumKeyboardKind::Decimal:
        if (id >= 2348 && id <= 2352)
            return char('5' + (id - 2348));
        if (id >= 2353 && id <= 2357)
            return char('0' + (id - 2353));
        return id == 2359 ? '.' : 0;
    case NumKeyboardKind::Hex:
        if (id >= 2348 && id <= 2352)
            return char('5' + (id - 2348));
        if (id >= 2353 && id <= 2357)
            return char('0' + (id - 2353));
        if (id >= 2358 && id <= 2363)
            return char('A' + (id - 2358));
        return 0;
    case NumKeyboardKind::Octal:
        if (id >= 2348 && id <= 2351)
            return char('4' + (id - 2348));
        if (id >= 2352 && id <= 2355)
            return char('0' + (id - 2352));
        return 0;
    }
    return 0;
}

bool chinese()
{
    return KbdLanguageChinese == 1;
}

// Whether the entry shows asterisks. It depends on the target alone: two system targets are masked
// on every panel, the firmware code on all but the small one, and items according to their own
// settings.
bool masked()
{
    const int t = KbdTarget;
    if (t == KBD_TARGET_LEVEL_CHANGE || t == KBD_TARGET_ITEM_PASSWORD)
        return true;
    if (t == KBD_TARGET_FIRMWARE_CODE)
        return panel() != Panel::Small;
    // Must come before the lookup below, because the remaining system targets are no index into
    // Item_Attr.
    if (t >= ITEM_TABLE_MAX)
        return false;
    const ItemAttr &a = Item_Attr[t];
    if (a.konglx() == KIND_NUMERIC)
        return a.u8(169) != 0;
    return a.konglx() == KIND_SWITCH && a.u16(162) == 1 && a.u32(180) == 2;
}

// Keeps the length within 0 to 64, so the copies into the 65-byte buffers always leave a
// terminating zero.
int typedCount()
{
    return KbdTextLen < 0 ? 0 : (KbdTextLen > KBD_TEXT_SIZE ? KBD_TEXT_SIZE : KbdTextLen);
}

void NumKeyboard_ShowText(bool rejected)
{
    if (!g_open.frame)
        return;
    // KbdText has no terminator once all 64 characters are typed, so the text goes through a
    // zeroed buffer one byte longer.
    char shown[KBD_TEXT_SIZE + 1];
    std::memset(shown, 0, sizeof shown);
    std::memcpy(shown, KbdText, size_t(typedCount()));
    const WmHWin entry = Dialog_GetItem(g_open.frame, KBD_ID_ENTRY_LINE);
    Edit_SetText(entry, shown);
    Edit_SetBkColor(entry, rejected ? KBD_ENTRY_REJECTED : KBD_ENTRY_ACCEPTED);
}

}  // namespace

// The plain routine runs first for the background colour; a masked target then has its text
// replaced by as many asterisks as characters were typed. KbdText keeps the real characters for
// Enter.
void PasswordKeyboard_ShowText(bool rejected)
{
    NumKeyboard_ShowText(rejected);
    if (!g_open.frame || !masked())
        return;
    char stars[KBD_TEXT_SIZE + 1];
    std::memset(stars, 0, sizeof stars);
    std::memset(stars, '*', size_t(typedCount()));
    Edit_SetText(Dialog_GetItem(g_open.frame, KBD_ID_ENTRY_LINE), stars);
}

namespace {

void showText(bool rejected)
{
    if (g_open.def)
        g_open.def->showText(rejected);
}

// Decimal places for the limits in the text line: from the item's record for a numeric item, from
// Kbd_WordSwitchDecimals for a switch, and 0 for other kinds or an index outside the table.
int formatDecimals()
{
    int n = 0;
    const int t = KbdFormatItem;
    if (t >= 0 && t < ITEM_TABLE_MAX) {
        const ItemAttr &a = Item_Attr[t];
        if (a.konglx() == KIND_NUMERIC)
            n = int16_t(a.u16(186));
        else if (a.konglx() == KIND_SWITCH)
            n = Kbd_WordSwitchDecimals;
    }
    // A setting of -1 gives 0 and one of 12 gives 10.
    return n < 0 ? 0 : (n > 10 ? 10 : n);
}

int64_t whole(double v)
{
    return std::isfinite(v) && std::fabs(v) < 9e18 ? int64_t(v) : 0;
}

// Gives the screen back after a keyboard: no window kind open, the items to be created again and a
// pending communication error to be shown. Callers that place SysWindow_Leave themselves pass
// false.
void closingSteps(bool leave)
{
    const bool commError = g_screenHooks.commErrorPending && g_screenHooks.commErrorPending();
    // A pending error is shown again at once, not after the hold-off a recovery started.
    if (commError)
        CommError_HoldOff = 0;
    system_parameter.openWindowKind = 0;
    UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
    if (commError)
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    if (leave)
        SysWindow_Leave();
}

// Closes the decimal keyboard's target on the 320x240 and 800x480 builds after the window is gone.
// The system targets 300 to 318 are left to the cancel hook; others leave the system window.
void closeDecimalKeyboard()
{
    const int t = KbdTarget;
    if (t >= 300 && t <= 318) {
        if (g_keyboardHooks.cancelSystem)
            g_keyboardHooks.cancelSystem();
        return;
    }
    // With no system window open there is nothing to leave, and the flags must not be raised
    // again.
    if (!g_sysWindowOpen)
        return;
    SysWindow_Leave();
    closingSteps(false);
    if (panel() == Panel::Small)
        Debug_Printf("CloseKeyBoard\n");
}

void runPendingClose()
{
    if (!g_decimalClosePending)
        return;
    // Cleared before the call, which may pause the task, so that another caller in the meantime
    // does not run the same closing again.
    g_decimalClosePending = false;
    closeDecimalKeyboard();
}

void closeWindow()
{
    const WmHWin frame = g_open.frame;
    // Tells the delete handler that the keyboard is closing itself; without it the binary,
    // hexadecimal and octal keyboards would run their closing steps there and again in the caller.
    g_open.closing = true;
    Gui_Lock();
    Dialog_End(frame);
    Gui_Unlock();
    // Reset only after Dialog_End, because the delete handler compares the window with
    // g_open.frame.
    g_open = OpenKeyboard{nullptr, 0, false, true};
    // Comes after Gui_Unlock because the closing may pause this task, which must not happen while
    // it holds the GUI lock.
    runPendingClose();
}

// Picks the writer by the kind of item. It gets the item index only; the value is waiting in
// KbdValue. Kinds and switch functions not listed here write nothing.
void writeForTarget()
{
    const int t = KbdTarget;
    if (t >= ITEM_TABLE_MAX)
        return;
    const ItemAttr &a = Item_Attr[t];
    switch (a.konglx()) {
    case KIND_SWITCH:
        if (a.u16(162) == 1)
            Word_WriteInput(t);
        else if (a.u16(162) == 5)
            MultiState_Step(t);
        break;
    case KIND_NUMERIC: NumEntry_Write(t); break;
    case KIND_MULTI_BUTTON: MultiF_WriteInput(t); break;
    default: break;
    }
}

// The 320x240 build hands only 300..318 to the system settings; the firmware code is checked
// there like an item entry and then compared with nothing.
bool handedToSystem(int target)
{
    if (panel() == Panel::Small)
        return target >= 300 && target <= 318;
    return Kbd_IsSystemTarget(target);
}

// Enter's common steps: the text parsed in the keyboard's base (Text_ParseNumber: 0 decimal,
// 1 hexadecimal, 2 octal, 3 binary) and, within the limits, handed to the item's writer.
void acceptEntry(int base, bool emptyAccepted)
{
    bool accepted;
    // Nothing typed means nothing to parse, so KbdValue stays as it is and the keyboard's own rule
    // decides.
    if (KbdTextLen == 0) {
        accepted = emptyAccepted;
    } else {
        int status = 0;
        Text_ParseNumber(KbdText, KbdTextLen, base, &status, &KbdValue);
        // Both limits are allowed values. With limits 0 and 255 the hexadecimal text "FF" passes,
        // while "100" is 256 and is refused; the keyboard then stays open with the text in place
        // and the entry in the rejected colour.
        accepted = status == 0 && KbdMin <= KbdValue && KbdValue <= KbdMax;
    }
    if (!accepted) {
        showText(true);
        return;
    }
    // The flags are raised and the value is written while the keyboard is still open; the window
    // goes next and the system window is left last.
    closingSteps(false);
    if (!Kbd_IsSystemTarget(KbdTarget))
        writeForTarget();
    closeWindow();
    SysWindow_Leave();
}

// An empty entry keeps the value the requester left on the binary and octal keyboards.
void BinKeyboard_Enter()
{
    acceptEntry(3, true);
}

void HexKeyboard_Enter()
{
    acceptEntry(1, false);
}

void OctKeyboard_Enter()
{
    acceptEntry(2, true);
}

void PasswordKeyboard_Enter()
{
    if (panel() != Panel::Large)
        Debug_Printf("FO.a_ID %d\n", int(KbdTarget));
    // A system target is left wholly to the hook: nothing is parsed, checked against the limits or
    // closed here, and the hook finds its input in the shared keyboard state.
    if (handedToSystem(KbdTarget) && g_keyboardHooks.systemSetting) {
        g_keyboardHooks.systemSetting();
        return;
    }
    acceptEntry(0, false);
}

void enter()
{
    g_open.def->enter();
}

// Closes without writing. The window goes first on every panel; what follows depends on the panel.
void PasswordKeyboard_Esc()
{
    closeWindow();
    // On the other two panels closeWindow has already run closeDecimalKeyboard through the pending
    // flag, so going on would close the target twice.
    if (panel() != Panel::Medium)
        return;
    if (KbdTarget >= 300 && KbdTarget <= 318 && g_keyboardHooks.cancelSystem) {
        g_keyboardHooks.cancelSystem();
        return;
    }
    if (g_sysWindowOpen) {
        SysWindow_Leave();
        closingSteps(false);
        Debug_Printf("EscKeyBoard\r\n");
    }
}

// The decimal keyboard has its own way out because its target may be a system setting; the other
// three only need the common closing steps.
void escape()
{
    if (g_open.def->kind == NumKeyboardKind::Decimal) {
        PasswordKeyboard_Esc();
        return;
    }
    closeWindow();
    closingSteps(true);
}

// The 320x240 binary keyboard acts on the press of every key, Esc and Enter included.
bool actsOnPress(const KeyboardDef &d)
{
    return d.kind == NumKeyboardKind::Binary && panel() == Panel::Small;
}

// Handles the touch going down: characters, Clr, Back and the sign act here, while Enter and Esc
// wait for the release except where actsOnPress says otherwise.
void pressed(int id)
{
    if (!g_open.def || !g_open.keysEnabled)
        return;
    const KeyboardDef &d = *g_open.def;
    // May be nullptr for an id that is no key; it then counts as F_NONE.
    const Key *k = findKey(d, id);
    const Function f = k ? k->function : F_NONE;
    if (actsOnPress(d) && (f == F_ENTER || f == F_ESC)) {
        if (f == F_ENTER)
            enter();
        else
            escape();
        return;
    }
    if (const char c = keyChar(d, id)) {
        // A character beyond the 64th is dropped and the text stays as it was.
        if (KbdTextLen < KBD_TEXT_SIZE)
            KbdText[KbdTextLen++] = c;
    } else if (d.kind == NumKeyboardKind::Decimal && id == 2358) {
        if (KbdTextLen < KBD_TEXT_SIZE - 1) {
            KbdText[KbdTextLen++] = '0';
            KbdText[KbdTextLen++] = '0';
        }
    } else if (f == F_CLR) {
        KbdTextLen = 0;
        std::memset(KbdText, 0, sizeof KbdText);
    } else if (f == F_BACK) {
        if (KbdTextLen > 0)
            KbdText[--KbdTextLen] = 0;
    } else if (f == F_SIGN) {
        // Pressing the key again takes the sign away: "-12" moves down to "12" and the length goes
        // from 3 to 2.
        if (KbdTextLen > 0 && KbdText[0] == '-') {
            std::memmove(KbdText, KbdText + 1, size_t(KbdTextLen - 1));
            KbdText[--KbdTextLen] = 0;
        } else if (KbdTextLen >= 1 && KbdTextLen <= KBD_TEXT_SIZE - 1) {
            // "12" moves up by one and becomes "-12". An empty text takes no sign, and neither
            // does one of 64 characters, which has no room for it.
            std::memmove(KbdText + 1, KbdText, size_t(KbdTextLen));
            KbdText[0] = '-';
            ++KbdTextLen;
        }
    }
    // A press that gets this far also takes back the rejected colour. With Enter that lasts until
    // the release, when the entry is checked again.
    showText(false);
}

// Only Enter and Esc act on the release. Either may close the keyboard and clear g_open, so
// nothing may use it after them.
void released(int id)
{
    if (!g_open.def || !g_open.keysEnabled)
        return;
    const Key *k = findKey(*g_open.def, id);
    if (!k || actsOnPress(*g_open.def))
        return;
    if (k->function == F_ENTER)
        enter();
    else if (k->function == F_ESC)
        escape();
}

// The flag is what blocks the keys; the grey text only shows it, and the buttons still send their
// notifications. Needs g_open.def and g_open.frame, so it can run only after keyboardInit.
void setKeysEnabled(bool enabled)
{
    g_open.keysEnabled = enabled;
    const KeyboardDef &d = *g_open.def;
    for (int i = 0; i < keyCount(d); ++i)
        Button_SetTextColor(Dialog_GetItem(g_open.frame, keyId(d, i)), BUTTON_CI_UNPRESSED,
                            enabled ? KEY_TEXT : KEY_TEXT_DISABLED);
    for (int i = 0; i < keyCount(d); ++i)
        Wm_InvalidateWindow(Dialog_GetItem(g_open.frame, keyId(d, i)));
}

bool cyanKeyboard()
{
    return KbdColourCyan == 1 || Com1_Settings.plcType == 18;
}

// The large panel has one font for all entries. Elsewhere the decimal keyboard takes the 24 font,
// and the others take 24 on the small panel and 33 on the medium one.
const GuiFont *entryFont(const KeyboardDef &d)
{
    switch (panel()) {
    case Panel::Large: return &GuiFont_Prop40;
    case Panel::Small:
        if (d.kind != NumKeyboardKind::Decimal)
            return &GuiFont_Prop24;
        break;
    case Panel::Medium: break;
    }
    return d.kind == NumKeyboardKind::Decimal ? &GuiFont_Prop24 : &GuiFont_Prop33;
}

bool smallTextLine(const KeyboardDef &d)
{
    switch (panel()) {
    case Panel::Large: return false;
    case Panel::Small:
        if (d.kind != NumKeyboardKind::Decimal)
            return true;
        break;
    case Panel::Medium: break;
    }
    return d.kind == NumKeyboardKind::Decimal && Sim_Portrait();
}

// The GB2312 font the function keys take with Chinese labels (nullptr: none in the init).
const GuiFont *functionKeyHzFont(const KeyboardDef &d)
{
    switch (panel()) {
    case Panel::Large: return &HzFont_24;
    case Panel::Small: return d.kind == NumKeyboardKind::Decimal ? &HzFont_16 : &HzFont_24;
    case Panel::Medium: break;
    }
    return d.kind == NumKeyboardKind::Decimal ? nullptr : &HzFont_24;
}

// The init every numeric keyboard shares, with its text line's text.
void keyboardInit(WmHWin client, const char *limits)
{
    const WmHWin frame = Dialog_FromClient(client);
    const KeyboardDef &d = *g_open.def;
    const Panel p = panel();
    // Stored here because the init runs while Dialog_CreateIndirect has not yet returned the
    // handle, and setKeysEnabled needs it before then.
    g_open.frame = frame;
    // The medium panel is left out on purpose: its decimal keyboard is coloured in
    // PasswordKeyboard_Open, after the dialog exists.
    const bool ownCyan = p != Panel::Medium && d.kind == NumKeyboardKind::Decimal && cyanKeyboard();
    Dialog_SetClientColor(frame, ownCyan ? KBD_CLIENT_CYAN : KBD_CLIENT_GREY);
    const bool white = p == Panel::Large || (p == Panel::Small && d.kind == NumKeyboardKind::Decimal);
    for (int i = 0; i < keyCount(d); ++i) {
        const WmHWin key = Dialog_GetItem(frame, keyId(d, i));
        // The order counts: Keyboard_StyleKey also sets a font, so the panel's font and then the
        // Chinese one must follow it.
        Keyboard_StyleKey(key);
        if (white)
            Keyboard_StyleWhiteKey(key);
        if (p == Panel::Large)
            Button_SetFont(key, &GuiFont_Prop48);
        // Only keys without a label of their own show Chinese text; digits, letters and "+/-" keep
        // the font they have.
        if (chinese() && !d.keys[i].label)
            if (const GuiFont *hz = functionKeyHzFont(d))
                Button_SetFont(key, hz);
    }
    const WmHWin entry = Dialog_GetItem(frame, KBD_ID_ENTRY_LINE);
    Edit_SetMaxLength(entry, ENTRY_MAX);
    Edit_SetTextAlign(entry, TEXT_ALIGN_RIGHT | TEXT_ALIGN_VCENTER);
    Edit_SetBkColor(entry, GUI_WHITE);
    Edit_SetFont(entry, entryFont(d));
    char text[KBD_TEXT_SIZE + 1] = {0};
    std::memcpy(text, KbdText, size_t(KbdTextLen > 0 ? KbdTextLen : 0));
    Edit_SetText(entry, text);
    const WmHWin line = Dialog_GetItem(frame, KBD_ID_TEXT_LINE);
    Text_SetTextColor(line, 0x0000FF);
    Text_SetBkColor(line, GUI_WHITE);
    const bool small = smallTextLine(d);
    // The font is picked for the very text it will show, because the limits of a wide data type
    // may not fit the line in the designed size.
    Text_SetFont(line, Keyboard_TextLineFont(line, chinese() ? (small ? &HzFont_16 : &HzFont_24)
                                                             : (small ? &GuiFont_Prop16 : &GuiFont_Prop24),
                                             limits));
    Text_SetText(line, limits);
}

// The text line of the limits, each written by the keyboard's base.
void showLimits(WmHWin client, const char *m, const char *M, const char *gap)
{
    // Longer text is cut by snprintf, not written past the end.
    char limits[128];
    std::snprintf(limits, sizeof limits, "%s%s%s%s%s", chinese() ? ZH_MIN : "MIN:", m, gap,
                  chinese() ? ZH_MAX : "MAX:", M);
    keyboardInit(client, limits);
}

// The limits in binary digits.
void BinKeyboard_Init(WmHWin client)
{
    char m[40], M[40];
    // The cast keeps the low 32 bits, so a negative minimum appears in two's complement: -1 is
    // passed on as 32 set bits.
    Text_ToBinary(m, uint32_t(whole(KbdMin)));
    Text_ToBinary(M, uint32_t(whole(KbdMax)));
    showLimits(client, m, M, "    ");
}

// The limits' whole parts in a printf conversion of an unsigned number.
void showConvertedLimits(WmHWin client, const char *conversion)
{
    char m[40], M[40];
    // Limits of 0 and 65535 with "%X" give the line "MIN:0   MAX:FFFF"; a minimum of -5 would read
    // FFFFFFFB. The conversion has to be one for an unsigned int.
    std::snprintf(m, sizeof m, conversion, uint32_t(whole(KbdMin)));
    std::snprintf(M, sizeof M, conversion, uint32_t(whole(KbdMax)));
    showLimits(client, m, M, "   ");
}

void HexKeyboard_Init(WmHWin client)
{
    showConvertedLimits(client, "%X");
}

void OctKeyboard_Init(WmHWin client)
{
    showConvertedLimits(client, "%o");
}

// A login asks for its password; other entries show their limits in the item's decimals.
void PasswordKeyboard_Init(WmHWin client)
{
    if (KbdTarget == KBD_TARGET_LEVEL_CHANGE) {
        keyboardInit(client, chinese() ? ZH_CHANGE_LEVEL : "Change User Level:");
    } else if (KbdTarget == KBD_TARGET_ITEM_PASSWORD) {
        keyboardInit(client, chinese() ? ZH_ASK_PASSWORD : "Please input password:");
    } else {
        // The decimals come from KbdFormatItem, not KbdTarget, so it must be set before the
        // keyboard opens, as Keyboard_OpenRequested does. System targets have no item to ask and
        // show whole numbers.
        const int n = Kbd_IsSystemTarget(KbdTarget) ? 0 : formatDecimals();
        char m[40], M[40];
        Text_FormatDecimals(n, KbdMin, m, sizeof m);
        Text_FormatDecimals(n, KbdMax, M, sizeof M);
        showLimits(client, m, M, "   ");
    }
    // The touch that opened the keyboard must not press one of its keys; the 320x240 build's
    // keys are usable at once.
    if (panel() != Panel::Small) {
        setKeysEnabled(false);
        PasswordKeyboard_EnableRequest = 1;
    }
}

void notified(const WmMessage *msg)
{
    const int id = Wm_GetId(msg->hWinSrc);
    if (msg->data == WM_NOTIFICATION_CLICKED)
        pressed(id);
    else if (msg->data == WM_NOTIFICATION_RELEASED)
        released(id);
}

// The window of the open keyboard is being deleted (not a replaced one).
bool deletingOpenKeyboard(const WmMessage *msg)
{
    // The frame comparison keeps a late delete message of an earlier keyboard from clearing the
    // record of the one now open.
    return g_open.def && Dialog_FromClient(msg->hWin) == g_open.frame;
}

// The binary, hexadecimal and octal keyboards.
void keyboardProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_INIT_DIALOG: g_open.def->init(msg->hWin); break;
    case WM_NOTIFY_PARENT: notified(msg); break;
    case WM_DELETE:
        // Deleted by other means than its own keys: the closing steps still run once.
        if (!g_open.closing && deletingOpenKeyboard(msg)) {
            // Cleared before the closing steps, so code they call already finds no keyboard open.
            g_open = OpenKeyboard{nullptr, 0, false, true};
            closingSteps(true);
        }
        break;
    case WM_PAINT: break;
    default: Wm_DefaultProc(msg); break;
    }
}

void PasswordKeyboard_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_INIT_DIALOG: PasswordKeyboard_Init(msg->hWin); break;
    case WM_NOTIFY_PARENT: notified(msg); break;
    case WM_DELETE: {
        // With its own Enter or Esc, closeWindow still needs the record and resets it itself; only
        // a deletion from outside clears it here.
        const bool own = g_open.closing;
        if (!deletingOpenKeyboard(msg))
            break;
        if (!own)
            g_open = OpenKeyboard{nullptr, 0, false, true};
        // On the 320x240 and 800x480 builds the deletion, however it came about, runs the
        // closing of the keyboard's target.
        if (panel() != Panel::Medium)
            g_decimalClosePending = true;
        break;
    }
    case WM_PAINT: break;
    default: Wm_DefaultProc(msg); break;
    }
}

WmHWin openKeyboard(const KeyboardDef &d)
{
    // Only the typed text starts afresh. The target, the limits and KbdValue belong to the
    // requester and are kept.
    KbdTextLen = 0;
    std::memset(KbdText, 0, sizeof KbdText);
    const Layout &l = layoutOf(d);
    const char *const *functions = functionLabels(d, chinese());
    // Room for the frame, the text line, the entry field and the 20 keys a definition can hold.
    DialogWidget table[2 + 20 + 1];
    int n = 0;
    table[n++] = DialogWidget{DIALOG_FRAMEWIN, "", 0, l.x, l.y, l.w, l.h, 0};
    table[n++] = DialogWidget{DIALOG_TEXT, "", KBD_ID_TEXT_LINE, l.textX, l.textY, l.textW,
                              l.textH, TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER};
    table[n++] = DialogWidget{DIALOG_EDIT, "", KBD_ID_ENTRY_LINE, l.entryX, l.entryY, l.entryW,
                              l.entryH, ENTRY_MAX};
    for (int i = 0; i < keyCount(d); ++i) {
        const Key &k = d.keys[i];
        const char *label = k.label ? k.label : functions[k.function];
        // Key 6 of the decimal keyboard, "6", is in column 6 % 4 = 2 and row 6 / 4 = 1, which is x
        // 230, y 114 on the medium landscape panel.
        int x = l.cols[i % d.columns], y = l.rows[i / d.columns], w = l.keyW;
        if (l.places) {
            x = l.places[i].x;
            y = l.places[i].y;
            w = l.places[i].w ? l.places[i].w : l.keyW;
        }
        table[n++] = DialogWidget{DIALOG_BUTTON, label, keyId(d, i), x, y, w, l.keyH, 0};
    }
    if (g_open.frame) {
        // One keyboard at a time: a second request replaces the first without a second closing.
        g_open.closing = true;
        Dialog_End(g_open.frame);
        // Deleting a decimal keyboard has just raised this flag on two of the panels. Left set, it
        // would later close the target while the new keyboard is in use.
        g_decimalClosePending = false;
    }
    // Set before the dialog is created because its init message already works through g_open.def.
    g_open = OpenKeyboard{&d, 0, false, true};
    Gui_Lock();
    const WmHWin frame = Dialog_CreateIndirect(
        table, n, d.kind == NumKeyboardKind::Decimal ? PasswordKeyboard_WndProc : keyboardProc, 0);
    Gui_Unlock();
    // If the dialog cannot be created, the record goes back to "no keyboard" and the caller gets
    // 0.
    if (!frame) {
        g_open = OpenKeyboard{nullptr, 0, false, true};
        KbdHandle = 0;
        return 0;
    }
    g_open.frame = frame;
    KbdHandle = uint16_t(frame);
    return frame;
}

}  // namespace

WmHWin NumKeyboard_Open()
{
    // Opens the binary keyboard, whatever the name suggests. The handle is the one from the latest
    // opening; whether a keyboard is open now is told by Keyboard_Open.
    return BinKeyboard_Handle = openKeyboard(BINARY);
}

WmHWin PasswordKeyboard_Open()
{
    // On the panels other than the small one the keyboard comes up with its keys locked, and stays
    // so until PasswordKeyboard_EnableKeys runs.
    const WmHWin frame = openKeyboard(DECIMAL);
    PasswordKeyboard_Handle = frame;
    if (!frame)
        return 0;
    // The 320x240 and 800x480 builds colour and letter these keys in the init already.
    if (panel() != Panel::Medium)
        return frame;
    if (cyanKeyboard())
        Dialog_SetClientColor(frame, KBD_CLIENT_CYAN);
    if (chinese())
        for (int id = 2361; id <= 2364; ++id)
            Button_SetFont(Dialog_GetItem(frame, id), &HzFont_24);
    return frame;
}

WmHWin HexKeyboard_Open()
{
    return HexKeyboard_Handle = openKeyboard(HEX);
}

WmHWin OctKeyboard_Open()
{
    return OctKeyboard_Handle = openKeyboard(OCTAL);
}

// Unlocks the decimal keyboard once the system window is open and the idle screen is not shown.
// Until then the request stays set, so the call has to be repeated.
void PasswordKeyboard_EnableKeys()
{
    // The keys wait while the idle screen is shown.
    if (!PasswordKeyboard_EnableRequest || !g_sysWindowOpen || IdleState == 2)
        return;
    if (g_open.def == &DECIMAL && g_open.frame) {
        Gui_Lock();
        setKeysEnabled(true);
        Gui_Unlock();
    }
    // Cleared even if another keyboard, or none, is open by now; the request has then lost its
    // purpose.
    PasswordKeyboard_EnableRequest = 0;
}

void Keyboard_OpenRequested()
{
    // A decimal keyboard deleted from outside may still have its target to close; that comes
    // before a new keyboard opens.
    runPendingClose();
    static const int requests[] = {11, 12, 13, 14, 15};
    for (int r : requests) {
        // During a screen rebuild the flag is left set, so the request is delayed and not lost. If
        // several are set they are served in list order, and a later numeric keyboard replaces an
        // earlier one.
        if (!UiRequestFlags[r] || g_screenRebuild)
            continue;
        MessageWindow_Close();
        UiRequestFlags[r] = 0;
        UiRequestFlags[9] = 0;
        UiRequestFlags[7] = 0;
        switch (r) {
        case 11: HexKeyboard_Open(); break;
        case 12: OctKeyboard_Open(); break;
        case 13: NumKeyboard_Open(); break;
        case 14:
            if (panel() == Panel::Small)
                Debug_Printf("keyboard_dec****\n");
            // Must precede the opening, whose init already formats the limits with this item's
            // decimals.
            KbdFormatItem = KbdTarget;
            PasswordKeyboard_Open();
            break;
        default:
            system_parameter.openWindowKind = 5;
            // Without a text keyboard the bracket is left at once, so the screen stays usable.
            if (!g_keyboardHooks.openTextKeyboard || !g_keyboardHooks.openTextKeyboard())
                closingSteps(true);
            break;
        }
    }
}

// Opens nothing: returns the frame of the numeric keyboard now open, or 0. The full keyboard is
// not covered.
WmHWin Keyboard_Open()
{
    return g_open.frame;
}

// Takes the window away without writing the value or running the common closing steps. On the
// small and large panels a decimal keyboard still has its target closed, through closeWindow.
void Keyboard_CloseWindow()
{
    if (g_open.frame)
        closeWindow();
}

// Sets the font as well as the colours, so callers that want another font must set it afterwards.
// The full keyboard styles its keys with it too.
void Keyboard_StyleKey(WmHWin key)
{
    Button_SetBkColor(key, BUTTON_CI_UNPRESSED, KEY_RELEASED);
    Button_SetBkColor(key, BUTTON_CI_PRESSED, KEY_PRESSED);
    Button_SetTextColor(key, BUTTON_CI_UNPRESSED, KEY_TEXT);
    Button_SetTextColor(key, BUTTON_CI_PRESSED, KEY_TEXT_PRESSED);
    Button_SetFont(key, &GuiFont_Prop32);
}

// The rectangle's right edge is part of the window, hence the + 1, and two pixels are kept free: a
// line from x 10 to 434 is 425 wide and offers 423 to the text.
const GuiFont *Keyboard_TextLineFont(WmHWin line, const GuiFont *designed, const char *text)
{
    const GuiRect r = Wm_GetWindowRect(line);
    return Font_FittingWidth(designed, text, r.x1 - r.x0 + 1 - 2);
}

// Colours only; the font chosen before stays.
void Keyboard_StyleWhiteKey(WmHWin key)
{
    Button_SetBkColor(key, BUTTON_CI_UNPRESSED, GUI_WHITE);
    Button_SetBkColor(key, BUTTON_CI_PRESSED, KEY_PRESSED);
    Button_SetTextColor(key, BUTTON_CI_UNPRESSED, KEY_TEXT);
    Button_SetTextColor(key, BUTTON_CI_PRESSED, KEY_TEXT_PRESSED);
}

// For keyboards outside this group, such as the full keyboard when cancelled: the common steps
// including SysWindow_Leave. The caller removes its window first.
void Keyboard_ClosingSteps()
{
    closingSteps(true);
}

// Forgets the state without deleting a window, and a closing still pending is dropped, not run.
// KbdText and the other shared values are reset by Kbd_Reset instead.
void Keyboards_Reset()
{
    g_open = OpenKeyboard{nullptr, 0, false, true};
    g_decimalClosePending = false;
    BinKeyboard_Handle = PasswordKeyboard_Handle = HexKeyboard_Handle = OctKeyboard_Handle = 0;
    PasswordKeyboard_EnableRequest = 0;
}
