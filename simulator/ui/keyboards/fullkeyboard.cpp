/*
 * Runs the full keyboard from opening to Save or Esc. FullKeyboard_Open builds a frame with the
 * entry, a key window and a hidden pinyin line. Each click reaches FullKeyboard_OnKey through the
 * key window's callback and is dispatched by the label the key shows at that moment. English keys
 * go straight into the entry, while Chinese mode collects letters in FullKeyboard.letters, looks
 * them up and offers candidate buttons whose choice goes into the entry. Save puts the text into
 * the record of the item KbdTarget names, so the target has to be set before opening and stay put
 * until the keyboard closes.
 */
#include "fullkeyboard.h"

#include "button.h"
#include "debugprintf.h"
#include "framewin.h"
#include "guifonts.h"
#include "hzfont.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "multiedit.h"
#include "numkeyboards.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "textwidget.h"
#include "workertasks.h"
#include "writequeue.h"

#include <cstring>

FullKeyboardState FullKeyboard{};
WmHWin FullKeyboard_Frame = 0;
WmHWin FullKeyboard_Keys = 0;
WmHWin FullKeyboard_Entry = 0;
WmHWin FullKeyboard_PinyinLine = 0;

namespace {

// `function` marks keys that act instead of typing. Their three labels are equal, so dispatch by
// label still recognises them with Caps or the symbol set on.
struct KeyDef {
    const char *lower, *upper, *symbol;
    bool function;
};

// Rows 1..5 in id order.
const KeyDef KEYS[FULLKBD_KEY_COUNT] = {
    {"1", "1", "1", false}, {"2", "2", "2", false}, {"3", "3", "3", false},
    {"4", "4", "4", false}, {"5", "5", "5", false}, {"6", "6", "6", false},
    {"7", "7", "7", false}, {"8", "8", "8", false}, {"9", "9", "9", false},
    {"0", "0", "0", false}, {"Back", "Back", "Back", true},
    {"q", "Q", "!", false}, {"w", "W", "@", false}, {"e", "E", "#", false},
    {"r", "R", "$", false}, {"t", "T", "%", false}, {"y", "Y", "^", false},
    {"u", "U", "&", false}, {"i", "I", "*", false}, {"o", "O", "(", false},
    {"p", "P", ")", false}, {"Ent", "Ent", "Ent", true},
    {"Caps", "Caps", "Caps", true}, {"a", "A", "~", false}, {"s", "S", "`", false},
    {"d", "D", "_", false}, {"f", "F", "-", false}, {"g", "G", "+", false},
    {"h", "H", "=", false}, {"j", "J", "|", false}, {"k", "K", "{", false},
    {"l", "L", "}", false}, {"Save", "Save", "Save", true},
    {"c/E", "c/E", "c/E", true}, {"z", "Z", "\\", false}, {"x", "X", "[", false},
    {"c", "C", "]", false}, {"v", "V", ":", false}, {"b", "B", ";", false},
    {"n", "N", "\"", false}, {"m", "M", "'", false}, {",", ",", ",", false},
    {".", ".", ".", false}, {"?", "?", "?", false},
    {"Esc", "Esc", "Esc", true}, {"Clr", "Clr", "Clr", true}, {"Sym", "Sym", "Sym", true},
    {" ", " ", " ", false}, {"/", "/ ", "/", false}, {"<", "<", "<", true},
    {">", ">", ">", true},
};
// Index of each row's first key. The first four rows have 11 keys and the last has 7; keyRect
// depends on these starts matching the order of KEYS.
constexpr int ROW_START[5] = {0, 11, 22, 33, 44};
constexpr int ROW_Y[5] = {55, 91, 127, 163, 199};
constexpr int KEY_H = 31;
constexpr int SYMBOL_KEYS = 44;  // 2048..2091
constexpr int SPACE_INDEX = 47;
constexpr int SLASH_INDEX = 48;

// OnKey reads these labels to decide what a key does, so a label changed only on the button would
// show one thing and type another. Go through setLabel.
char g_labels[FULLKBD_KEY_COUNT][8];  // the label each key shows now
WmHWin g_keys[FULLKBD_KEY_COUNT];      // the key buttons
bool g_chineseLabel = false;          // the c/E key reads C/e

struct Rect {
    int x, y, w, h;
};

// The 320x240 and 800x480 builds place the keys on an even grid; the space key spans the
// columns 3 to 7 of the last row, whose other keys keep their columns.
struct GridLayout {
    int frameY, frameW, frameH;
    int keysY, keysW, keysH;
    int pinyinX, pinyinY, pinyinW;
    int rowY[5], keyH;
    int keyX0, keyPitch, keyW;
    int spaceX, spaceW;
    int candX0, candPitch, candW, candH;
    int strip;  // the white candidate strip at the key window's top
};

// Landscape, then portrait. The small landscape key window and the pinyin lines are held to
// the display.
const GridLayout SMALL_GRID[2] = {
    {0, 320, 240, 32, 320, 208, 7, 32, 313, {53, 84, 115, 146, 177}, 28, 7, 28, 25, 91, 137, 7,
     33, 30, 30, 50},
    {40, 240, 240, 72, 240, 210, 7, 72, 233, {53, 84, 115, 146, 177}, 28, 3, 21, 18, 66, 102, 7,
     23, 20, 30, 50}};
const GridLayout LARGE_GRID[2] = {
    {0, 800, 480, 80, 800, 400, 12, 80, 580, {70, 135, 200, 265, 330}, 60, 12, 71, 66, 225, 350,
     12, 65, 60, 40, 60},
    {160, 480, 480, 240, 480, 400, 12, 240, 468, {70, 135, 200, 265, 330}, 60, 12, 42, 37, 138,
     205, 12, 35, 30, 40, 60}};

// The layout for the small or the large build, or nullptr for the 480x272 panel, whose positions
// are written out in keyRect and FullKeyboard_Open. Callers must handle the nullptr.
const GridLayout *gridLayout()
{
    const int o = Sim_Portrait() ? 1 : 0;
    if (g_simConfig.layouts320)
        return &SMALL_GRID[o];
    if (g_simConfig.keyboards800)
        return &LARGE_GRID[o];
    return nullptr;
}

// Finds the row by walking back from the last one until its start is not above the index: 25 is
// below 44 and 33 but not below 22, so it is row 2, key 3.
Rect keyRect(int index, bool portrait)
{
    int row = 4;
    while (row > 0 && index < ROW_START[row])
        --row;
    const int k = index - ROW_START[row];
    if (const GridLayout *g = gridLayout()) {
        if (row == 4 && k == 3)
            return Rect{g->spaceX, g->rowY[row], g->spaceW, g->keyH};
        // The space key takes up columns 3 to 7, so the keys after it move on by four. On the
        // small landscape grid '/' (key 4) gets column 8 and x = 7 + 28 * 8 = 231, just past the
        // space key's end at 227.
        const int column = row == 4 && k > 3 ? k + 4 : k;
        return Rect{g->keyX0 + g->keyPitch * column, g->rowY[row], g->keyW, g->keyH};
    }
    if (row == 4) {
        static const int landX[7] = {12, 54, 96, 138, 348, 390, 432};
        static const int portX[7] = {5, 35, 58, 81, 196, 219, 242};
        if (!portrait)
            return Rect{landX[k], ROW_Y[row], k == 3 ? 205 : 37, KEY_H};
        const int w = k == 3 ? 112 : (k == 0 || k == 6 ? 27 : 20);
        return Rect{portX[k], ROW_Y[row], w, KEY_H};
    }
    if (!portrait)
        return Rect{12 + 42 * k, ROW_Y[row], 37, KEY_H};
    // In portrait the first and last keys of a row are 27 wide and the others 20. Key 10 starts at
    // 35 + 23 * 9 = 242 and ends inside the 272-pixel panel.
    const int x = k == 0 ? 5 : 35 + 23 * (k - 1);
    return Rect{x, ROW_Y[row], k == 0 || k == 10 ? 27 : 20, KEY_H};
}

// The key's label with Caps on. The table holds the landscape labels; the portrait table is the
// same but for the '/' key, whose upper label has no trailing space there.
const char *upperLabel(int index)
{
    return index == SLASH_INDEX && Sim_Portrait() ? KEYS[index].lower : KEYS[index].upper;
}

WmHWin key(int index)
{
    return g_keys[index];
}

// Holds at most 7 characters. strncpy fills the rest with zeros, so nothing of a longer old label
// remains and the last byte stays the terminator.
void setLabel(int index, const char *text)
{
    std::strncpy(g_labels[index], text, sizeof g_labels[index] - 1);
    Button_SetText(key(index), g_labels[index]);
}

// Rewrites all 51 labels from the table, which also undoes the symbol set.
void showCaseLabels()
{
    for (int i = 0; i < FULLKBD_KEY_COUNT; ++i)
        setLabel(i, FullKeyboard.caps ? upperLabel(i) : KEYS[i].lower);
    if (g_chineseLabel)
        setLabel(33, "C/e");
}

// Handles are zeroed as they go, so a second call finds nothing to delete. ShowCandidates counts
// on that when it clears the old page first.
void FullKeyboard_DeleteCandidates()
{
    for (WmHWin &h : FullKeyboard.candidateButtons) {
        if (h)
            Wm_DeleteWindow(h);
        h = 0;
    }
}

// Drops the pinyin input as a whole: the letters, the candidate pointer, the paging and the
// buttons belong together, since the paging offsets mean nothing without the candidate string they
// index. The entry's text is not touched.
void FullKeyboard_ClearPinyin()
{
    FullKeyboard.letterCount = 0;
    std::memset(FullKeyboard.letters, 0, sizeof FullKeyboard.letters);
    FullKeyboard.paging = PinyinPaging{};
    FullKeyboard.caps = 0;
    FullKeyboard.candidates = nullptr;
    Text_SetText(FullKeyboard_PinyinLine, "");
    Wm_HideWindow(FullKeyboard_PinyinLine);
    FullKeyboard_DeleteCandidates();
}

// Shows one page of n characters, then "<" and ">" where a neighbouring page exists.
// disposeCandidate decodes clicks from this same slot order, so the two must change together.
void FullKeyboard_ShowCandidates(int n)
{
    FullKeyboard_DeleteCandidates();
    const bool portrait = Sim_Portrait();
    const PinyinPaging &p = FullKeyboard.paging;
    // The paging position already stands behind the page being shown. With position 14 and n = 7
    // the page starts at character 7, which is byte 14 because each GB2312 character takes two
    // bytes.
    const int first = p.position - n;
    int slot = 0;
    const GridLayout *g = gridLayout();
    auto place = [&](const char *label, const GuiFont *font) {
        int x = portrait ? 12 + 25 * slot : 12 + 42 * slot;
        int w = portrait ? 20 : 37, h = 30;
        if (g) {
            x = g->candX0 + g->candPitch * slot;
            w = g->candW;
            h = g->candH;
        }
        const WmHWin b = Button_Create(x, 20, w, h, FullKeyboard_Keys,
                                       FULLKBD_ID_FIRST_CANDIDATE + slot, WM_CF_SHOW);
        Button_SetText(b, label);
        Button_SetBkColor(b, BUTTON_CI_UNPRESSED, 0xFFFFFF);
        Button_SetFont(b, font);
        FullKeyboard.candidateButtons[slot++] = b;
    };
    for (int i = 0; i < n && slot < 10; ++i) {
        const char hz[3] = {FullKeyboard.candidates[2 * (first + i)],
                            FullKeyboard.candidates[2 * (first + i) + 1], 0};
        place(hz, portrait ? &HzFont_16 : &HzFont_24);
    }
    if (p.previous && slot < 10)
        place("<", &GuiFont_Prop32);
    if (p.next && slot < 10)
        place(">", &GuiFont_Prop32);
}

// Shows the letters typed so far even when the dictionary has nothing for them; in that case only
// the old candidate buttons go away.
void lookUp()
{
    Text_SetText(FullKeyboard_PinyinLine, FullKeyboard.letters);
    Wm_ShowWindow(FullKeyboard_PinyinLine);
    const char *c = Pinyin_Lookup(FullKeyboard.letters, FullKeyboard.letterCount);
    if (!c || !*c) {
        FullKeyboard.candidates = nullptr;
        FullKeyboard_DeleteCandidates();
        return;
    }
    FullKeyboard.candidates = c;
    // The candidate pointer is set before this line because ShowCandidates reads it.
    // Pinyin_FirstPage runs first, as an argument, so the paging is ready when the buttons are
    // made. The string's length is halved to count characters.
    FullKeyboard_ShowCandidates(Pinyin_FirstPage(FullKeyboard.paging, int(std::strlen(c) / 2)));
}

// Pinyin letters not yet resolved into a character: the 320x240 build discards them, the
// others type them as they are.
void commitLetters()
{
    if (!g_simConfig.layouts320)
        MultiEdit_AddText(FullKeyboard_Entry, FullKeyboard.letters);
    FullKeyboard_ClearPinyin();
}

// Removes the windows only: no text is saved and no closing step runs, which is left to the
// callers. KbdTarget also survives, so Save can go on using the item it read.
void destroy()
{
    const WmHWin windows[] = {FullKeyboard_Keys, FullKeyboard_PinyinLine, FullKeyboard_Entry,
                              FullKeyboard_Frame};
    // The handles are copied and cleared before the first deletion, so code that runs during the
    // deletions finds no open keyboard.
    FullKeyboard_Keys = FullKeyboard_PinyinLine = FullKeyboard_Entry = FullKeyboard_Frame = 0;
    for (WmHWin &k : g_keys)
        k = 0;
    for (WmHWin w : windows)
        if (w)
            Wm_DeleteWindow(w);
    // The candidate buttons are children of the key window and go with it; their handles only need
    // forgetting.
    for (WmHWin &h : FullKeyboard.candidateButtons)
        h = 0;
    KbdHandle = 0;
}

// Copies the text out before destroy deletes the entry it is read from, cuts it to the item's
// length, stores it in the record and then has it written. A target outside the item table closes
// the keyboard without storing or writing anything.
void FullKeyboard_Save()
{
    const int item = KbdTarget;
    char text[MULTIEDIT_MAX_LENGTH + 1];
    std::strncpy(text, MultiEdit_GetText(FullKeyboard_Entry), MULTIEDIT_MAX_LENGTH);
    text[MULTIEDIT_MAX_LENGTH] = 0;
    // The item's text length in bytes, read as signed; a negative setting counts as 0 and leaves
    // an empty text.
    int m = item < ITEM_TABLE_MAX ? int16_t(Item_Attr[item].u16(184)) : 0;
    if (m < 0)
        m = 0;
    if (int(std::strlen(text)) > m)
        text[m > MULTIEDIT_MAX_LENGTH ? MULTIEDIT_MAX_LENGTH : m] = 0;
    destroy();
    if (item < ITEM_TABLE_MAX) {
        // The area cleared is rounded up to an even count and held to 256. With m = 5, "abcdefg"
        // becomes "abcde", six bytes are cleared and five copied, so the sixth is 0 and no old
        // character is left behind a shorter text.
        int n = m % 2 ? m + 1 : m;
        if (n > 256)
            n = 256;
        uint8_t *buffer = Item_Attr[item].data + ITEM_KBD_TEXT;
        std::memset(buffer, 0, size_t(n));
        const int typed = int(std::strlen(text));
        std::memcpy(buffer, text, size_t(typed < n ? typed : n));
    }
    // The same flags as in Keyboard_ClosingSteps, but with the item's write placed before
    // SysWindow_Leave and CommError_HoldOff left as it is.
    system_parameter.openWindowKind = 0;
    UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
    if (g_screenHooks.commErrorPending && g_screenHooks.commErrorPending())
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    // AsciiEntry_Write gets nothing but the item index, so the text has to be in the record by
    // now.
    if (item < ITEM_TABLE_MAX)
        AsciiEntry_Write(item);
    SysWindow_Leave();
}

// The typed text is dropped and the item's record stays as it was.
void FullKeyboard_Cancel()
{
    destroy();
    Keyboard_ClosingSteps();
}

// The candidate pages before and after the one shown; nothing without such a page.
void FullKeyboard_PrevPage()
{
    if (const int n = Pinyin_PreviousPage(FullKeyboard.paging))
        FullKeyboard_ShowCandidates(n);
}

void FullKeyboard_NextPage()
{
    if (const int n = Pinyin_NextPage(FullKeyboard.paging))
        FullKeyboard_ShowCandidates(n);
}

// Slots below p.shown are characters. The next one is "<" if there is an earlier page and
// otherwise ">", and the one after that can only be ">".
void disposeCandidate(int id)
{
    const int slot = id - FULLKBD_ID_FIRST_CANDIDATE;
    PinyinPaging &p = FullKeyboard.paging;
    Debug_Printf("Dispose_HZ %d,showhz %d,s_Hzoff %d\r\n", slot, p.shown, p.position);
    if (slot < p.shown) {
        // With position 14, 7 shown and slot 2 this is character 14 - 7 + 2 = 9, bytes 18 and 19
        // of the candidate string. It must be copied before ClearPinyin drops the pointer.
        const int at = p.position - p.shown + slot;
        const char hz[3] = {FullKeyboard.candidates[2 * at], FullKeyboard.candidates[2 * at + 1],
                            0};
        Debug_Printf("HZ KeyBuffer %s\r\n", hz);
        MultiEdit_AddText(FullKeyboard_Entry, hz);
        FullKeyboard_ClearPinyin();
        return;
    }
    if (slot == p.shown) {
        if (p.previous)
            FullKeyboard_PrevPage();
        else
            FullKeyboard_NextPage();
    } else if (slot == p.shown + 1) {
        FullKeyboard_NextPage();
    }
}

bool is(const char *label, const char *name)
{
    return std::strcmp(label, name) == 0;
}

// Handles a key in Chinese mode, where many keys have two meanings: with letters pending they work
// on the pinyin input, without them on the entry. Enter and space commit pending letters, Clr
// drops them, and "<" and ">" turn candidate pages instead of moving the cursor. Digits and
// punctuation join the letters like any other typing key.
void FullKeyboard_PinyinKey(int index, const char *label, char c)
{
    FullKeyboardState &s = FullKeyboard;
    const bool letters = s.letterCount > 0;
    if (is(label, "Ent") || (index == SPACE_INDEX && letters)) {
        if (letters)
            commitLetters();
        else
            MultiEdit_AddText(FullKeyboard_Entry, "\n");
        return;
    }
    if (index == SPACE_INDEX) {
        MultiEdit_AddText(FullKeyboard_Entry, " ");
        return;
    }
    if (is(label, "Clr")) {
        if (letters)
            FullKeyboard_ClearPinyin();
        else
            MultiEdit_SetText(FullKeyboard_Entry, "");
        return;
    }
    if (is(label, "Esc")) {
        FullKeyboard_Cancel();
        return;
    }
    if (is(label, ">") || is(label, "<")) {
        const bool right = is(label, ">");
        if (!letters) {
            if (right)
                MultiEdit_CursorRight(FullKeyboard_Entry);
            else
                MultiEdit_CursorLeft(FullKeyboard_Entry);
        } else if (right) {
            FullKeyboard_NextPage();
        } else {
            FullKeyboard_PrevPage();
        }
        return;
    }
    if (is(label, "Save")) {
        FullKeyboard_Save();
        return;
    }
    // Back with no letters pending deletes from the entry and must return here, because the code
    // below takes letterCount down by one without checking it for zero.
    if (!letters) {
        Debug_Printf("s_Offset is clr\r\n");
        if (is(label, "Back")) {
            MultiEdit_Backspace(FullKeyboard_Entry);
            return;
        }
    }
    Text_SetBkColor(FullKeyboard_PinyinLine, 0xFFFFFF);
    if (is(label, "Back")) {
        Debug_Printf("s_Offset is set\r\n");
        s.letters[--s.letterCount] = 0;
        // Removing the last letter hides the pinyin line instead of looking up an empty string.
        if (s.letterCount == 0) {
            FullKeyboard_ClearPinyin();
            return;
        }
    } else if (KEYS[index].function) {
        return;
    } else if (s.letterCount < FULLKBD_MAX_LETTERS) {
        // Letters beyond the buffer's room are not taken.
        s.letters[s.letterCount++] = c;
        s.letters[s.letterCount] = 0;
    }
    lookUp();
}

// Ignored in Chinese mode and while symbols show, so letters reach the pinyin lookup in lower case
// and the symbol labels are not overwritten.
void FullKeyboard_ToggleCaps()
{
    FullKeyboardState &s = FullKeyboard;
    if (s.english && !s.symbols) {
        s.caps = s.caps ? 0 : 1;
        showCaseLabels();
    }
}

// Relabels the first four rows only, so the last row's keys stay the same. Caps is left alone:
// switching symbols off brings back upper case if it was on before.
void FullKeyboard_ToggleSymbols()
{
    FullKeyboardState &s = FullKeyboard;
    if (!s.english)
        return;
    s.symbols = s.symbols ? 0 : 1;
    if (s.symbols)
        for (int i = 0; i < SYMBOL_KEYS; ++i)
            setLabel(i, KEYS[i].symbol);
    else
        showCaseLabels();
}

// Refused while Caps or symbols are on, so Chinese mode starts with the plain lower-case labels.
// Index 33 is the c/E key itself.
void FullKeyboard_ToggleChinese()
{
    FullKeyboardState &s = FullKeyboard;
    if (s.caps || s.symbols)
        return;
    if (s.english) {
        s.english = 0;
        g_chineseLabel = true;
        setLabel(33, "C/e");
    } else {
        s.english = 1;
        g_chineseLabel = false;
        setLabel(33, "c/E");
        // Letters still pending must not survive the switch, since English mode has no key that
        // would resolve them.
        commitLetters();
    }
}

// Candidate ids lie above the key ids and are taken out first; other ids outside the 51 keys are
// ignored. The three mode keys come before the split into Chinese and English because they work,
// or are refused, in either mode.
void FullKeyboard_OnKey(int id)
{
    if (id >= FULLKBD_ID_FIRST_CANDIDATE) {
        disposeCandidate(id);
        return;
    }
    const int index = id - FULLKBD_ID_FIRST_KEY;
    if (index < 0 || index >= FULLKBD_KEY_COUNT)
        return;
    FullKeyboardState &s = FullKeyboard;
    const char *label = g_labels[index];
    if (is(label, "Caps")) {
        FullKeyboard_ToggleCaps();
        return;
    }
    if (is(label, "Sym")) {
        FullKeyboard_ToggleSymbols();
        return;
    }
    if (is(label, "c/E") || is(label, "C/e")) {
        FullKeyboard_ToggleChinese();
        return;
    }
    // Used by the pinyin path only; English typing takes the character from the label shown.
    const char c = (s.caps ? upperLabel(index) : KEYS[index].lower)[0];
    if (!s.english) {
        FullKeyboard_PinyinKey(index, label, c);
        return;
    }
    if (is(label, "Ent"))
        MultiEdit_AddText(FullKeyboard_Entry, "\n");
    else if (is(label, "Clr"))
        MultiEdit_SetText(FullKeyboard_Entry, "");
    else if (is(label, "Back"))
        MultiEdit_Backspace(FullKeyboard_Entry);
    else if (is(label, "Save"))
        FullKeyboard_Save();
    else if (is(label, ">"))
        MultiEdit_CursorRight(FullKeyboard_Entry);
    else if (is(label, "<"))
        MultiEdit_CursorLeft(FullKeyboard_Entry);
    else if (is(label, "Esc"))
        FullKeyboard_Cancel();
    else if (!KEYS[index].function) {
        // The shown label already reflects Caps and the symbol set: key 13 types 'e', 'E' or '#'.
        // Taking only the first character also drops the trailing blank of the "/ " label.
        const char typed[2] = {label[0], 0};
        MultiEdit_AddText(FullKeyboard_Entry, typed);
    }
}

void FullKeyboard_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_PAINT: {
        const WmHWin previous = Wm_SelectWindow(msg->hWin);
        const GuiRect r = Wm_GetWindowRect(msg->hWin);
        const bool cyan = KbdColourCyan == 1 || Com1_Settings.plcType == 18;
        Gui_SetBkColor(cyan ? 0xFFFF00 : 0xAAAAAA);
        const GridLayout *g = gridLayout();
        // The candidates start at y 20, so the strip is 20 plus their height: 50 for the 30-pixel
        // buttons and 60 for the large build's 40-pixel ones.
        const int strip = g ? g->strip : 50;
        Gui_ClearRect(r.x0, r.y0 + strip, r.x1, r.y1);
        Gui_SetBkColor(0xFFFFFF);
        Gui_ClearRect(r.x0, r.y0, r.x1, r.y0 + strip - 1);
        Wm_SelectWindow(previous);
        // The window may be painted for a part of it only: its keys are painted again after it.
        for (WmHWin k : g_keys)
            Wm_InvalidateWindow(k);
        for (WmHWin c : FullKeyboard.candidateButtons)
            Wm_InvalidateWindow(c);
        break;
    }
    case WM_NOTIFY_PARENT:
        // Keys act when they are pressed; releases are ignored.
        if (msg->data == WM_NOTIFICATION_CLICKED)
            FullKeyboard_OnKey(Wm_GetId(msg->hWinSrc));
        break;
    case WM_DELETE: break;
    default: Wm_DefaultProc(msg); break;
    }
}

}  // namespace

// The pointer leads into the live label table, so the text behind it changes when Caps, Sym or c/E
// relabels the keys.
const char *FullKeyboard_KeyLabel(int id)
{
    const int index = id - FULLKBD_ID_FIRST_KEY;
    return index >= 0 && index < FULLKBD_KEY_COUNT ? g_labels[index] : nullptr;
}

WmHWin FullKeyboard_Open()
{
    // A keyboard still open is replaced without being saved and without closing steps.
    if (FullKeyboard_Frame)
        destroy();
    FullKeyboard = FullKeyboardState{};
    FullKeyboard.english = 1;
    g_chineseLabel = false;
    const bool portrait = Sim_Portrait();
    const GridLayout *g = gridLayout();
    const int panelW = portrait ? 272 : 480;
    const int frameY = g ? g->frameY : (portrait ? 109 : 0);
    const int frameW = g ? g->frameW : panelW;
    const int frameH = g ? g->frameH : 272;
    const bool large = g_simConfig.keyboards800;
    // The entry and the function keys take the small fonts in portrait; the small panels' pinyin
    // line has its 16-pixel font in both orientations.
    const bool pinyinSmall = portrait || g_simConfig.layouts320;
    Gui_Lock();
    const WmHWin desktop = Wm_GetDesktopWindow();
    // The frame, the key window and the pinyin line are separate children of the desktop, so
    // destroy has to delete each of them. The entry fills the frame, but the key window covers all
    // except its top rows, 32 on the small and medium panels and 80 on the large one.
    FullKeyboard_Frame = Framewin_Create("", 0, frameY, frameW, frameH, desktop,
                                         WM_CF_SHOW | WM_CF_STAYONTOP, 0);
    FullKeyboard_Entry = MultiEdit_Create(0, 0, frameW, frameH,
                                          Framewin_GetClientWindow(FullKeyboard_Frame), 0,
                                          WM_CF_SHOW);
    MultiEdit_SetFont(FullKeyboard_Entry, portrait ? &HzFont_16 : &HzFont_24);
    FullKeyboard_Keys = Wm_CreateWindowAsChild(0, g ? g->keysY : (portrait ? 141 : 32),
                                               g ? g->keysW : panelW, g ? g->keysH : 240, desktop,
                                               WM_CF_SHOW | WM_CF_STAYONTOP, FullKeyboard_WndProc);
    for (int i = 0; i < FULLKBD_KEY_COUNT; ++i) {
        const Rect r = keyRect(i, portrait);
        const WmHWin b = Button_Create(r.x, r.y, r.w, r.h, FullKeyboard_Keys,
                                       FULLKBD_ID_FIRST_KEY + i, WM_CF_SHOW);
        g_keys[i] = b;
        Keyboard_StyleKey(b);
        if (large) {
            // White keys with black text, black with white text while pressed.
            Button_SetBkColor(b, BUTTON_CI_UNPRESSED, 0xFFFFFF);
            Button_SetTextColor(b, BUTTON_CI_UNPRESSED, 0x000000);
            Button_SetFont(b, KEYS[i].function && i != 49 && i != 50 ? &GuiFont_Prop32
                                                                     : &GuiFont_Prop48);
        } else if (KEYS[i].function && i != 49 && i != 50) {
            // The cursor keys, 49 and 50, count as function keys but keep the larger font that
            // Keyboard_StyleKey has just set, as the typing keys do.
            Button_SetFont(b, portrait ? &GuiFont_Prop15 : &GuiFont_Prop20);
        }
        std::strncpy(g_labels[i], KEYS[i].lower, sizeof g_labels[i] - 1);
        Button_SetText(b, g_labels[i]);
    }
    // The pinyin line lies over the key window's white strip, 480 wide in both orientations;
    // what lies beyond the display is clipped by the kit.
    FullKeyboard_PinyinLine = Text_Create(g ? g->pinyinX : 12, g ? g->pinyinY : (portrait ? 141 : 32),
                                          g ? g->pinyinW : 480, 20, desktop,
                                          FULLKBD_ID_PINYIN_LINE, WM_CF_STAYONTOP, "",
                                          TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER);
    // The line was created without WM_CF_SHOW; lookUp shows it with the first letter and
    // FullKeyboard_ClearPinyin hides it again.
    Text_SetFont(FullKeyboard_PinyinLine, pinyinSmall ? &HzFont_16 : &HzFont_24);
    Gui_Unlock();
    KbdHandle = uint16_t(FullKeyboard_Frame);
    return FullKeyboard_Frame;
}

void FullKeyboard_Delete()
{
    if (FullKeyboard_Frame)
        destroy();
}

// Forgets the handles without deleting a window, so it fits only when the windows are already
// gone; with a keyboard open they would stay on the screen with nothing left to close them.
void FullKeyboard_Reset()
{
    for (WmHWin &k : g_keys)
        k = 0;
    FullKeyboard = FullKeyboardState{};
    FullKeyboard_Frame = FullKeyboard_Keys = FullKeyboard_Entry = FullKeyboard_PinyinLine = 0;
    g_chineseLabel = false;
}
