/*
 * Builds and runs the letter keyboard dialog for text items. TextKeyboard_OpenForItem picks the
 * starting key set and the keyboard, AsciiKeyboard_Open empties the shared KbdText and creates the
 * window from the panel's layout, and the window procedure feeds key presses into KbdText. Enter
 * checks the length, closes the window, copies the text into the item's record and starts the
 * write. system_parameter.openWindowKind doubles as the current key set, so it must hold one
 * before the labels are set. g_frame marks the live window, and the closing steps run for that one
 * only.
 */
#include "textkeyboard.h"

#include "button.h"
#include "dialog.h"
#include "fullkeyboard.h"
#include "guifonts.h"
#include "hzfont.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "numkeyboards.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "textwidget.h"
#include "workertasks.h"
#include "writequeue.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

WmHWin AsciiKeyboard_Handle = 0;

namespace {

constexpr int LETTER_COUNT = 26;
constexpr int ENTRY_MAX = 100;

// The labels of the 26 letter keys in key order, one row per key set.
constexpr char UPPER[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr char LOWER[] = "qwertyuiopasdfghjklzxcvbnm";
constexpr char SYMBOLS[] = "1234567890!@#$%-&*:;.()/[]";

// AsciiKeyboard_Open gives label f the id TEXTKBD_ID_ALT + f, so both arrays keep the order of
// those ids.
const char *const ENGLISH_FUNCTIONS[5] = {"ALT", "Clr", "Back", "Esc", "Enter"};
const char *const CHINESE_FUNCTIONS[5] = {"\xC7\xD0\xBB\xBB", "\xC7\xE5\xC1\xE3",
                                          "\xBA\xF3\xCD\xCB", "\xC8\xA1\xCF\xFB",
                                          "\xC8\xB7\xC8\xCF"};
constexpr char ZH_MIN[] = "\xD7\xEE\xD0\xA1\xD6\xB5:";
constexpr char ZH_MAX[] = "\xD7\xEE\xB4\xF3\xD6\xB5:";

// Places for one panel size and orientation. Key k of a row sits at rowX + pitch * k, so a pitch
// below keyW would make keys overlap. In LANDSCAPE the first row ends at 10 + 46 * 9 + 40 = 464,
// inside the 480 wide frame.
struct Layout {
    int x, y, w, h;
    int textX, textY, textW, textH;
    int entryX, entryY, entryW, entryH;
    int keyW, keyH, pitch;
    int rowX[3], rowY[3];
    int fnW, fnY, fnX[5];
    int spaceX, spaceW, underscoreX, underscoreW;  // the 320x240 panels' two extra keys (w 0: none)
};

const Layout LANDSCAPE{0, 0, 480, 272, 10, 10, 455, 30, 8, 45, 458, 30, 40, 40, 46,
                       {10, 30, 76}, {80, 125, 170}, 86, 215, {10, 102, 194, 286, 378},
                       0, 0, 0, 0};
const Layout PORTRAIT{0, 150, 272, 180, 5, 10, 255, 25, 5, 37, 255, 25, 23, 23, 26,
                      {5, 16, 42}, {65, 91, 117}, 49, 143, {5, 57, 109, 161, 213}, 0, 0, 0, 0};
// The third row leaves room on both sides: the space key ends at 5 + 39 = 44, before the row's 47,
// and the last letter ends at 47 + 29 * 6 + 26 = 247, before the underscore's 250.
const Layout LANDSCAPE_320{10, 10, 303, 225, 5, 5, 285, 20, 3, 30, 287, 30, 26, 34, 29,
                           {5, 18, 47}, {65, 104, 143}, 55, 182, {5, 63, 121, 179, 237},
                           5, 39, 250, 39};
const Layout PORTRAIT_320{4, 45, 232, 230, 5, 5, 215, 20, 3, 30, 217, 30, 19, 34, 22,
                          {5, 14, 36}, {65, 104, 143}, 41, 182, {5, 49, 93, 137, 181},
                          5, 28, 190, 28};
const Layout LANDSCAPE_800{65, 60, 670, 365, 10, 10, 645, 35, 8, 50, 649, 40, 60, 60, 65,
                           {10, 40, 105}, {95, 160, 225}, 125, 290, {10, 140, 270, 400, 530},
                           0, 0, 0, 0};
const Layout PORTRAIT_800{5, 255, 470, 310, 10, 5, 445, 30, 8, 40, 448, 35, 40, 50, 45,
                          {10, 30, 75}, {80, 135, 190}, 85, 245, {10, 100, 190, 280, 370},
                          0, 0, 0, 0};

enum class Panel { Small, Medium, Large };

Panel panel()
{
    if (g_simConfig.width <= 320)
        return Panel::Small;
    return g_simConfig.width >= 800 ? Panel::Large : Panel::Medium;
}

const Layout &layout()
{
    const bool portrait = Sim_Portrait();
    switch (panel()) {
    case Panel::Small: return portrait ? PORTRAIT_320 : LANDSCAPE_320;
    case Panel::Large: return portrait ? PORTRAIT_800 : LANDSCAPE_800;
    default: return portrait ? PORTRAIT : LANDSCAPE;
    }
}

// Index of each row's first key in the label strings: the second row starts at 10, 'A' in upper
// case and '!' in the symbols. The lengths must add up to LETTER_COUNT.
constexpr int ROW_START[3] = {0, 10, 19};
constexpr int ROW_LENGTH[3] = {10, 9, 7};

WmHWin g_frame = 0;

bool chinese()
{
    return KbdLanguageChinese == 1;
}

const char *labelsOfSet(uint8_t set)
{
    switch (set) {
    case TEXTKBD_LOWER: return LOWER;
    case TEXTKBD_SYMBOLS: return SYMBOLS;
    // Also covers kinds that are no key set, such as 0.
    default: return UPPER;
    }
}

void AsciiKeyboard_ShowText(bool rejected)
{
    if (!g_frame)
        return;
    // KbdText may fill all KBD_TEXT_SIZE bytes with no terminator, so a copy one byte longer goes
    // to the entry line.
    char shown[KBD_TEXT_SIZE + 1];
    std::memset(shown, 0, sizeof shown);
    const int n = KbdTextLen < 0 ? 0 : (KbdTextLen > KBD_TEXT_SIZE ? KBD_TEXT_SIZE : KbdTextLen);
    std::memcpy(shown, KbdText, size_t(n));
    const WmHWin entry = Dialog_GetItem(g_frame, KBD_ID_ENTRY_LINE);
    Edit_SetText(entry, shown);
    Edit_SetBkColor(entry, rejected ? KBD_ENTRY_REJECTED : KBD_ENTRY_ACCEPTED);
}

void AsciiKeyboard_SetKeyLabels()
{
    const char *labels = labelsOfSet(system_parameter.openWindowKind);
    for (int i = 0; i < LETTER_COUNT; ++i) {
        const char label[2] = {labels[i], 0};
        Button_SetText(Dialog_GetItem(g_frame, TEXTKBD_ID_FIRST_LETTER + i), label);
    }
    for (int id : {TEXTKBD_ID_SPACE, TEXTKBD_ID_UNDERSCORE}) {
        const WmHWin key = Dialog_GetItem(g_frame, id);
        if (!key)
            continue;
        if (system_parameter.openWindowKind == TEXTKBD_SYMBOLS)
            Wm_ShowWindow(key);
        else
            Wm_HideWindow(key);
    }
}

void closeWindow()
{
    const WmHWin frame = g_frame;
    Gui_Lock();
    Dialog_End(frame);
    Gui_Unlock();
}

void AsciiKeyboard_Enter()
{
    // Typing is not held to KbdMax; this keyboard applies the limits only here, and a failed check
    // keeps the window and the text for correction.
    if (KbdTextLen > KbdMax || KbdTextLen < KbdMin) {
        AsciiKeyboard_ShowText(true);
        return;
    }
    // Kept before the close, as the closing steps run inside it. The text, its length and KbdMax
    // are still read afterwards, so those steps must leave them alone.
    const int item = KbdTarget;
    closeWindow();  // its deletion runs the closing steps
    if (item < 0 || item >= ITEM_TABLE_MAX)
        return;
    // The whole field is zeroed before the copy, so no older characters remain behind a short
    // text: with KbdMax 7 and "ABC" typed, n becomes 8, three bytes are text and five are 0. At
    // most 256 bytes are written.
    int n = KbdMax > 0.0 ? int(KbdMax) : 0;
    if (n % 2)
        ++n;
    if (n > 256)
        n = 256;
    uint8_t *buffer = Item_Attr[item].data + ITEM_KBD_TEXT;
    std::memset(buffer, 0, size_t(n));
    const int typed = KbdTextLen < n ? KbdTextLen : n;
    std::memcpy(buffer, KbdText, size_t(typed > 0 ? typed : 0));
    // A kind still at 5 would let CommError_SystemStep ask for the text keyboard again once a link
    // recovers.
    system_parameter.openWindowKind = 0;
    UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
    if (g_screenHooks.commErrorPending && g_screenHooks.commErrorPending())
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    AsciiEntry_Write(item);
}

void AsciiKeyboard_Back()
{
    // With nothing typed only the display is refreshed, which also clears the rejected colour.
    if (KbdTextLen > 0)
        KbdText[--KbdTextLen] = 0;
    AsciiKeyboard_ShowText(false);
}

// Every way the keyboard goes (Esc, Enter, closed from outside) runs the closing steps once,
// here.
void AsciiKeyboard_OnClose(WmHWin client)
{
    // A frame that AsciiKeyboard_Open is replacing no longer matches, because g_frame is zeroed
    // first. Clearing it here keeps the steps to one run per window.
    if (g_frame && Dialog_FromClient(client) == g_frame) {
        g_frame = 0;
        AsciiKeyboard_Handle = 0;
        KbdHandle = 0;
        Keyboard_ClosingSteps();
    }
}

void pressed(int id)
{
    switch (id) {
    case TEXTKBD_ID_ALT: {
        uint8_t &set = system_parameter.openWindowKind;
        // The kinds go 5, 12, 6 and back to 5; any other value also goes to 5.
        set = set == TEXTKBD_UPPER ? TEXTKBD_LOWER
                                   : (set == TEXTKBD_LOWER ? TEXTKBD_SYMBOLS : TEXTKBD_UPPER);
        AsciiKeyboard_SetKeyLabels();
        return;
    }
    case TEXTKBD_ID_CLEAR:
        KbdTextLen = 0;
        std::memset(KbdText, 0, sizeof KbdText);
        break;
    case TEXTKBD_ID_BACK: AsciiKeyboard_Back(); return;
    default:
        // Esc and Enter give 0 and do nothing on the press; the window procedure acts on their
        // release.
        if (const char c = AsciiKeyboard_KeyChar(id)) {
            if (KbdTextLen < KBD_TEXT_SIZE)
                KbdText[KbdTextLen++] = c;
            break;
        }
        return;
    }
    AsciiKeyboard_ShowText(false);
}

void AsciiKeyboard_Init(WmHWin client)
{
    const WmHWin frame = Dialog_FromClient(client);
    // Set here already, because AsciiKeyboard_SetKeyLabels below finds its keys through g_frame
    // and AsciiKeyboard_Open assigns it only after the creation returns.
    g_frame = frame;
    const Panel size = panel();
    // The small panels' text line and Chinese function keys are small in both orientations,
    // the 800x480 panels' large in both; the others' follow the orientation.
    const bool portrait = size == Panel::Small || (size == Panel::Medium && Sim_Portrait());
    Dialog_SetClientColor(frame, KBD_CLIENT_GREY);
    AsciiKeyboard_SetKeyLabels();
    // Relies on the letter, function and extra key ids running on without a gap, 2348 to 2380.
    for (int id = TEXTKBD_ID_FIRST_LETTER; id <= TEXTKBD_ID_UNDERSCORE; ++id) {
        const WmHWin key = Dialog_GetItem(frame, id);
        if (!key)
            continue;
        Keyboard_StyleKey(key);
        if (size == Panel::Large) {
            Keyboard_StyleWhiteKey(key);
            Button_SetFont(key, &GuiFont_Prop48);
        }
        // Comes after the large-panel font, so that it wins for the five function keys; the
        // letters keep theirs.
        if (chinese() && id >= TEXTKBD_ID_ALT && id <= TEXTKBD_ID_ENTER)
            Button_SetFont(key, portrait ? &HzFont_16 : &HzFont_24);
    }
    const WmHWin entry = Dialog_GetItem(frame, KBD_ID_ENTRY_LINE);
    Edit_SetMaxLength(entry, ENTRY_MAX);
    Edit_SetTextAlign(entry, TEXT_ALIGN_RIGHT | TEXT_ALIGN_VCENTER);
    Edit_SetFont(entry, size == Panel::Large ? &GuiFont_Prop40 : &GuiFont_Prop24);
    Edit_SetBkColor(entry, GUI_WHITE);
    char text[KBD_TEXT_SIZE + 1] = {0};
    std::memcpy(text, KbdText, size_t(KbdTextLen > 0 ? KbdTextLen : 0));
    Edit_SetText(entry, text);
    const WmHWin line = Dialog_GetItem(frame, KBD_ID_TEXT_LINE);
    Text_SetTextColor(line, 0x0000FF);
    Text_SetBkColor(line, GUI_WHITE);
    char limits[128];
    // The limits are floating-point, hence %.0f: 0 and 8 read as MINLEN:0 and MAXLEN:8.
    std::snprintf(limits, sizeof limits, "%s%.0f        %s%.0f", chinese() ? ZH_MIN : "MINLEN:",
                  KbdMin, chinese() ? ZH_MAX : "MAXLEN:", KbdMax);
    // The font is picked with the finished text, so the limits must be formatted first.
    Text_SetFont(line, Keyboard_TextLineFont(line, chinese() ? (portrait ? &HzFont_16 : &HzFont_24)
                                                             : (portrait ? &GuiFont_Prop16 : &GuiFont_Prop24),
                                             limits));
    Text_SetText(line, limits);
    // Must stay behind the grey set at the start of this method, which it overrides.
    if (KbdColourCyan == 1 || Com1_Settings.plcType == 18)
        Dialog_SetClientColor(frame, KBD_CLIENT_CYAN);
}

void AsciiKeyboard_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_INIT_DIALOG: AsciiKeyboard_Init(msg->hWin); break;
    case WM_NOTIFY_PARENT: {
        const int id = Wm_GetId(msg->hWinSrc);
        if (msg->data == WM_NOTIFICATION_CLICKED)
            pressed(id);
        else if (msg->data == WM_NOTIFICATION_RELEASED && id == TEXTKBD_ID_ESC)
            closeWindow();
        else if (msg->data == WM_NOTIFICATION_RELEASED && id == TEXTKBD_ID_ENTER)
            AsciiKeyboard_Enter();
        break;
    }
    case WM_DELETE: AsciiKeyboard_OnClose(msg->hWin); break;
    case WM_PAINT: break;
    default: Wm_DefaultProc(msg); break;
    }
}

}  // namespace

char AsciiKeyboard_KeyChar(int id)
{
    const int i = id - TEXTKBD_ID_FIRST_LETTER;
    const bool symbols = system_parameter.openWindowKind == TEXTKBD_SYMBOLS;
    // These two type only in the symbol set, and only where the layout has the keys.
    if (id == TEXTKBD_ID_SPACE || id == TEXTKBD_ID_UNDERSCORE)
        return symbols && layout().spaceW ? (id == TEXTKBD_ID_SPACE ? ' ' : '_') : 0;
    if (i < 0 || i >= LETTER_COUNT)
        return 0;
    // Id 2358 is index 10 and types A, a or ! depending on the set.
    return labelsOfSet(system_parameter.openWindowKind)[i];
}

WmHWin AsciiKeyboard_Open()
{
    // Emptied before the creation, because AsciiKeyboard_Init shows KbdText.
    KbdTextLen = 0;
    std::memset(KbdText, 0, sizeof KbdText);
    const bool portrait = Sim_Portrait();
    const Layout &l = layout();
    const char *const *functions = chinese() ? CHINESE_FUNCTIONS : ENGLISH_FUNCTIONS;
    // Room for the fullest case, 36 widgets: the frame, two lines, 26 letters, five function keys
    // and two extras. A further widget needs the size raised, as nothing checks n against it.
    DialogWidget table[3 + LETTER_COUNT + 5 + 2];
    int n = 0;
    table[n++] = DialogWidget{DIALOG_FRAMEWIN, "", 0, l.x, l.y, l.w, l.h, 0};
    table[n++] = DialogWidget{DIALOG_TEXT, "", KBD_ID_TEXT_LINE, l.textX, l.textY, l.textW,
                              l.textH, TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER};
    table[n++] = DialogWidget{DIALOG_EDIT, "", KBD_ID_ENTRY_LINE, l.entryX, l.entryY, l.entryW,
                              l.entryH, ENTRY_MAX};
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < ROW_LENGTH[row]; ++k)
            table[n++] = DialogWidget{DIALOG_BUTTON, "",
                                      TEXTKBD_ID_FIRST_LETTER + ROW_START[row] + k,
                                      l.rowX[row] + l.pitch * k, l.rowY[row], l.keyW, l.keyH, 0};
    for (int f = 0; f < 5; ++f) {
        const char *label = functions[f];
        if (f == 4 && portrait && !chinese())
            label = "Ent";
        if (f == 3 && chinese() && panel() == Panel::Large && !portrait)
            label = "\xCD\xCB\xB3\xF6";
        table[n++] = DialogWidget{DIALOG_BUTTON, label, TEXTKBD_ID_ALT + f, l.fnX[f], l.fnY,
                                  l.fnW, l.keyH, 0};
    }
    if (l.spaceW) {
        table[n++] = DialogWidget{DIALOG_BUTTON, " ", TEXTKBD_ID_SPACE, l.spaceX, l.rowY[2],
                                  l.spaceW, l.keyH, 0};
        table[n++] = DialogWidget{DIALOG_BUTTON, "_", TEXTKBD_ID_UNDERSCORE, l.underscoreX,
                                  l.rowY[2], l.underscoreW, l.keyH, 0};
    }
    if (g_frame) {
        // A second opening replaces the first without a second closing.
        const WmHWin old = g_frame;
        g_frame = 0;
        Dialog_End(old);
    }
    Gui_Lock();
    const WmHWin frame = Dialog_CreateIndirect(table, n, AsciiKeyboard_WndProc, 0);
    Gui_Unlock();
    g_frame = frame;
    AsciiKeyboard_Handle = frame;
    KbdHandle = uint16_t(frame);
    return frame;
}

WmHWin TextKeyboard_OpenForItem()
{
    // Set before opening, since the labels and the typed characters both read the key set from it.
    system_parameter.openWindowKind = TEXTKBD_UPPER;
    const int item = KbdTarget;
    if (item < ITEM_TABLE_MAX && Item_Attr[item].u16(186) == 1)
        return FullKeyboard_Open();
    return AsciiKeyboard_Open();
}

void TextKeyboard_Reset()
{
    FullKeyboard_Reset();
    // Forgets the handle without ending the dialog, so the closing steps do not run from here.
    g_frame = 0;
    AsciiKeyboard_Handle = 0;
}
