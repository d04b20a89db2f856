/*
 * Builds the panel's settings windows (parameter menu, screen saver, backlight, system setting,
 * time) from constant tables and runs them by messages. An opener turns a WindowDef into placed
 * widgets through place() and createWindow(), then SysWin_CreateDialog() fits them under the title
 * bar and creates the dialog. On WM_INIT_DIALOG the window's callback stores the handle, styles
 * the widgets and fills in their values; later notifications change shared state such as
 * system_parameter, PasswordEdit or TimeEdit_Values. Windows don't open each other directly: they
 * set an entry of UiRequestFlags and end themselves, except that the time window opens over the
 * system setting window. A handle is cleared before its dialog ends, which is how the WM_DELETE
 * handlers tell a window's own closing from a deletion from outside.
 */
#include "settingswindows.h"

#include "button.h"
#include "clocksync.h"
#include "debugprintf.h"
#include "dialog.h"
#include "framewin.h"
#include "funcbuttons.h"
#include "guifonts.h"
#include "hzfont.h"
#include "kbdstate.h"
#include "linkstate.h"
#include "memoryareas.h"
#include "screens.h"
#include "simconfig.h"
#include "slider.h"
#include "startup.h"
#include "syspara.h"
#include "sysregisters.h"
#include "systemtargets.h"
#include "tasktable.h"
#include "textwidget.h"
#include "userlevels.h"
#include "workertasks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

// Minutes the screen-saver window starts with. The menu copies them from system_parameter before
// it requests the window; APPLY reads the slider, not this value.
uint32_t ScreenSave_EditValue = 0;
// The handles are 0 while their window is closed. A non-zero handle at WM_DELETE means that the
// window didn't close itself.
WmHWin ParamMenu_Handle = 0;
WmHWin ScreenSave_Handle = 0;
WmHWin Backlight_Handle = 0;
WmHWin SysSetting_Handle = 0;
WmHWin TimeSetting_Handle = 0;
// The choices made in the system setting window. They reach system_parameter only on APPLY, so
// CANCEL needs to undo nothing.
SysSettingChoice SysSetting_Choice{};

namespace {

constexpr GuiColor VALUE_GREEN = 0x90EE90;
constexpr GuiColor TITLE_GREY = 0x808080;
// Index into UiRequestFlags, set when a field of the time window is clicked.
constexpr int UI_REQ_DECIMAL_KEYBOARD = 14;
// The two marks kept in PasswordEdit[3]: the window is open, or its value was applied.
// Backlight_Close restores the old backlight unless it finds the second one.
constexpr int BACKLIGHT_OPEN_MARK = 101;
constexpr int BACKLIGHT_APPLIED_MARK = 100;
constexpr uint32_t LW_CLOCK_YEAR = 3925;  // the year system register

// Position and size. GuiRect, by contrast, holds inclusive corners, hence the +1 where styleWindow
// takes a width from one.
struct Rect {
    int x, y, w, h;
};

// One widget of a window. A null Chinese text falls back to the English one; para goes unchanged
// into the dialog table and is the alignment for texts. Ids need to be unique within one window
// only: 2348 is a text in the system setting window and a button in the time window.
struct WidgetDef {
    DialogWidgetKind kind;
    const char *english;
    const char *chinese;
    int id;
    Rect at;  // in the landscape frame of the 480x272 panel
    int para;
};

// A window's geometry of its own: the frame, and the places of the widgets in its client area,
// one for each entry of the window's widget table in its order (width 0: not on this panel).
// Without widget places the 480x272 landscape places are taken in proportion to the frame.
struct Layout {
    Rect frame;
    // May be null in a portrait layout only. The 320x240 branch of place() reads this table
    // without a check, so each small layout needs one.
    const Rect *widgets;
};

// Bounds the arrays in place() and createWindow(); widgets beyond it would be dropped. The longest
// table, the time window's, has 18. Raise it before a table grows past 20.
constexpr int MAX_WIDGETS = 20;
constexpr int CAPTION_MARGIN = 2;  // the frame of a button, the inset of a text

// A window with its layouts for the different panels. The places in a Layout are matched to the
// widget table by index alone, so a widget inserted into the table needs an entry at the same
// position in each of the window's place tables.
struct WindowDef {
    const char *english;
    const char *chinese;
    Rect landscape;         // on the 480x272 panel, with the widget table's places
    Layout portrait;        // on the 272x480 panel
    Layout small;           // on the 320x240 panel, landscape
    Layout smallPortrait;   // turned; no frame (width 0): the landscape layout, fitted
    const WidgetDef *widgets;
    int count;
};

constexpr int CENTRED = TEXT_ALIGN_HCENTER | TEXT_ALIGN_VCENTER;
constexpr int LEFT = TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER;

const WidgetDef MENU_WIDGETS[] = {
    {DIALOG_BUTTON, "Password", "\xC3\xDC\xC2\xEB\xC9\xE8\xB6\xA8", MENU_ID_PASSWORD,
     {40, 46, 180, 60}, 0},
    {DIALOG_BUTTON, "Time Setting", "\xCA\xB1\xBC\xE4\xC9\xE8\xB6\xA8", MENU_ID_TIME,
     {260, 46, 180, 60}, 0},
    {DIALOG_BUTTON, "Screen Save", "\xC6\xC1\xC4\xBB\xB1\xA3\xBB\xA4", MENU_ID_SCREEN_SAVER,
     {40, 166, 180, 60}, 0},
    {DIALOG_BUTTON, "Cancel", " \xC8\xA1  \xCF\xFB ", MENU_ID_CANCEL, {260, 166, 180, 60}, 0},
};
// One under another: in the small frame and in the turned 480x272 panel's.
const Rect MENU_SMALL[] = {{40, 20, 240, 30}, {40, 60, 240, 30}, {40, 100, 240, 30},
                           {40, 140, 240, 30}};
// Centred in the 212-pixel frame: 11 + 190 + 11.
const Rect MENU_PORTRAIT[] = {{11, 20, 190, 30}, {11, 60, 190, 30}, {11, 100, 190, 30},
                              {11, 140, 190, 30}};
const WindowDef MENU{"Parameter Setting", "\xB2\xCE\xCA\xFD\xC9\xE8\xB6\xA8",
                     {0, 0, 480, 272},
                     {{30, 80, 212, 210}, MENU_PORTRAIT},
                     {{0, 10, 320, 210}, MENU_SMALL},
                     {},
                     MENU_WIDGETS, 4};

const WidgetDef SCREENSAVE_WIDGETS[] = {
    {DIALOG_TEXT, "Screen Save Time:", "\xC6\xC1\xB1\xA3\xCA\xB1\xBC\xE4:", 352,
     {20, 15, 240, 35}, LEFT},
    {DIALOG_EDIT, "", "", SYSWIN_ID_VALUE, {80, 65, 150, 35}, 8},
    {DIALOG_TEXT, "Minute", "\xB7\xD6", 353, {230, 65, 150, 35}, LEFT},
    {DIALOG_TEXT, "0", "0", 354, {20, 115, 100, 35}, LEFT},
    {DIALOG_TEXT, "0", "0", 355, {360, 115, 100, 35}, TEXT_ALIGN_RIGHT | TEXT_ALIGN_VCENTER},
    {DIALOG_SLIDER, "", "", SYSWIN_ID_SLIDER, {20, 165, 440, 35}, 0},
    {DIALOG_BUTTON, "APPLY", "\xC8\xB7\xB6\xA8", SCREENSAVE_ID_APPLY, {40, 215, 100, 40}, 0},
    {DIALOG_BUTTON, "CANCEL", "\xC8\xA1\xCF\xFB", SCREENSAVE_ID_CANCEL, {340, 215, 100, 40}, 0},
};
// The small panels' screen-saver and backlight windows share their places.
const Rect SLIDER_WINDOW_SMALL[] = {{16, 3, 180, 20},  {80, 30, 80, 30},   {160, 30, 80, 30},
                                    {20, 100, 100, 20}, {200, 100, 100, 20}, {20, 120, 280, 20},
                                    {40, 160, 80, 20},  {200, 160, 80, 20}};
// The turned panel's frame is too narrow for the landscape places in proportion: the caption
// and the slider take the frame's width, the keys stand side by side under them.
const Rect SCREENSAVE_PORTRAIT[] = {{8, 8, 196, 30},   {20, 45, 100, 30},  {125, 45, 80, 30},
                                    {8, 85, 60, 20},   {144, 85, 60, 20},  {8, 110, 196, 25},
                                    {15, 150, 85, 30}, {112, 150, 85, 30}};
const WindowDef SCREENSAVE{"Screen Save Setting", "\xC6\xC1\xB1\xA3\xC9\xE8\xB6\xA8",
                           {0, 0, 480, 272},
                           {{30, 80, 212, 210}, SCREENSAVE_PORTRAIT},
                           {{0, 10, 320, 210}, SLIDER_WINDOW_SMALL},
                           {},
                           SCREENSAVE_WIDGETS, 8};

// English texts only; the widgets are placed in the 320x210 frame.
const WidgetDef BACKLIGHT_WIDGETS[] = {
    {DIALOG_TEXT, "Backlight Percent:", nullptr, 352, {16, 3, 180, 30}, LEFT},
    {DIALOG_EDIT, "", nullptr, SYSWIN_ID_VALUE, {80, 30, 80, 30}, 8},
    {DIALOG_TEXT, "%", nullptr, 353, {160, 30, 80, 30}, LEFT},
    {DIALOG_TEXT, "0", nullptr, 354, {20, 100, 100, 20}, LEFT},
    {DIALOG_TEXT, "0", nullptr, 355, {200, 100, 100, 20}, TEXT_ALIGN_RIGHT | TEXT_ALIGN_VCENTER},
    {DIALOG_SLIDER, "", nullptr, SYSWIN_ID_SLIDER, {20, 120, 280, 20}, 0},
    {DIALOG_BUTTON, "APPLY", nullptr, BACKLIGHT_ID_APPLY, {20, 150, 120, 30}, 0},
    {DIALOG_BUTTON, "CANCEL", nullptr, BACKLIGHT_ID_CANCEL, {180, 150, 120, 30}, 0},
};
// Without places of its own the portrait layout narrows the landscape ones from 320 to 250 pixels:
// the slider at x 20, width 280 comes to x 15, width 218. On the small panels it uses the same
// places as the screen saver, so both widget tables must keep the same order: caption, edit, unit,
// the two range ends, slider, APPLY, CANCEL.
const WindowDef BACKLIGHT{"Backlight  Setting", nullptr, {80, 36, 320, 210},
                          {{11, 135, 250, 210}, nullptr},
                          {{0, 10, 320, 210}, SLIDER_WINDOW_SMALL},
                          {},
                          BACKLIGHT_WIDGETS, 8};

// The order matters to the small layouts: entries 0, 3 and 4 are the USB row, and the zero
// rectangles at those positions leave it out.
const WidgetDef SYSSET_WIDGETS[] = {
    {DIALOG_TEXT, "Usb Mode", "USB \xC4\xA3\xCA\xBD", 2348, {40, 12, 130, 30}, CENTRED},
    {DIALOG_TEXT, "Key Lan", "\xBC\xFC\xC5\xCC\xD3\xEF\xD1\xD4", 2349, {40, 54, 130, 30}, CENTRED},
    {DIALOG_TEXT, "Key Color", "\xBC\xFC\xC5\xCC\xB5\xD7\xC9\xAB", 2350, {40, 96, 130, 30},
     CENTRED},
    {DIALOG_BUTTON, "USB Device", "USB\xCF\xC2\xD4\xD8", SYSSET_ID_USB_DEVICE, {170, 12, 130, 30},
     0},
    {DIALOG_BUTTON, "USB Disk", "U\xC5\xCC\xCF\xC2\xD4\xD8", SYSSET_ID_USB_DISK,
     {310, 12, 130, 30}, 0},
    {DIALOG_BUTTON, "Chinese", "\xD6\xD0\xCE\xC4 ", SYSSET_ID_CHINESE, {170, 54, 130, 30}, 0},
    {DIALOG_BUTTON, "English", "\xD3\xA2\xCE\xC4", SYSSET_ID_ENGLISH, {310, 54, 130, 30}, 0},
    {DIALOG_BUTTON, "Default", "\xC4\xAC\xC8\xCF", SYSSET_ID_DEFAULT, {170, 96, 130, 30}, 0},
    {DIALOG_BUTTON, "Cyan", "\xC7\xE0\xB5\xD7", SYSSET_ID_CYAN, {310, 96, 130, 30}, 0},
    {DIALOG_BUTTON, "Calibrate", "\xB4\xA5\xC3\xFE\xD0\xA3\xD5\xFD", SYSSET_ID_CALIBRATE,
     {50, 138, 180, 30}, 0},
    {DIALOG_BUTTON, "Time Setting", "\xCA\xB1\xBC\xE4\xC9\xE8\xD6\xC3", SYSSET_ID_TIME,
     {260, 138, 180, 30}, 0},
    {DIALOG_BUTTON, "Apply", "\xC8\xB7\xC8\xCF", SYSSET_ID_APPLY, {60, 180, 130, 30}, 0},
    {DIALOG_BUTTON, "Cancel", "\xC8\xA1\xCF\xFB", SYSSET_ID_CANCEL, {300, 180, 130, 30}, 0},
    {DIALOG_TEXT, "", "", SYSSET_ID_VERSION, {0, 222, 480, 20}, CENTRED},
};
// The small panels have no USB-mode row (2348, 2358, 2359).
const Rect SYSSET_SMALL[] = {{0, 0, 0, 0},      {0, 0, 110, 60},    {0, 50, 110, 60},
                             {0, 0, 0, 0},      {0, 0, 0, 0},       {120, 10, 90, 40},
                             {220, 10, 90, 40}, {120, 60, 90, 40},  {220, 60, 90, 40},
                             {10, 110, 140, 30}, {160, 110, 140, 30}, {0, 150, 150, 30},
                             {160, 150, 150, 30}, {0, 190, 320, 20}};
const Rect SYSSET_SMALL_PORTRAIT[] = {{0, 0, 0, 0},     {10, 10, 70, 40},  {10, 60, 70, 40},
                                      {0, 0, 0, 0},     {0, 0, 0, 0},      {80, 10, 70, 40},
                                      {160, 10, 70, 40}, {80, 60, 70, 40},  {160, 60, 70, 40},
                                      {10, 110, 100, 30}, {120, 110, 100, 30}, {10, 150, 80, 30},
                                      {140, 150, 80, 30}, {0, 190, 240, 20}};
// The turned 480x272 panel has no places of its own, so a 130-pixel button at x 170 becomes 73
// pixels wide at x 96. That is why the USB device button has a shorter English text there.
const WindowDef SYSSET{"Sys Setting", "\xCF\xB5\xCD\xB3\xC9\xE8\xB6\xA8", {0, 0, 480, 272},
                       {{0, 100, 272, 272}, nullptr},
                       {{0, 0, 320, 240}, SYSSET_SMALL},
                       {{0, 30, 240, 240}, SYSSET_SMALL_PORTRAIT},
                       SYSSET_WIDGETS, 14};
// The USB device button's English text where the window is narrow.
constexpr const char *USB_DEVICE_PORTRAIT = "USB Dev";
// The small panels' Chinese Calibrate button, with its leading space.
constexpr const char *CALIBRATE_SMALL_ZH = " \xB4\xA5\xC3\xFE\xD0\xA3\xD5\xFD";

// The digits on the field buttons are replaced by the edit values as soon as the window is
// initialised. The seven field buttons have consecutive ids in the order of TIME_FIELDS, and both
// the display loop and the click handler count on that.
const WidgetDef TIME_WIDGETS[] = {
    {DIALOG_TEXT, "Date:", "\xC8\xD5\xC6\xDA:", 352, {20, 10, 120, 30}, LEFT},
    {DIALOG_TEXT, "Year", "\xC4\xEA", 353, {40, 40, 120, 30}, CENTRED},
    {DIALOG_TEXT, "Month", "\xD4\xC2", 354, {180, 40, 120, 30}, CENTRED},
    {DIALOG_TEXT, "Day", "\xC8\xD5", 355, {320, 40, 120, 30}, CENTRED},
    {DIALOG_BUTTON, "2000", "2000", 2348, {40, 70, 120, 30}, 0},
    {DIALOG_BUTTON, "1", "1", 2349, {180, 70, 120, 30}, 0},
    {DIALOG_BUTTON, "1", "1", 2350, {320, 70, 120, 30}, 0},
    {DIALOG_TEXT, "Time:", "\xCA\xB1\xBC\xE4:", 356, {20, 100, 120, 30}, LEFT},
    {DIALOG_TEXT, "Hour", "\xCA\xB1", 357, {40, 130, 120, 30}, CENTRED},
    {DIALOG_TEXT, "Minute", "\xB7\xD6", 358, {180, 130, 120, 30}, CENTRED},
    {DIALOG_TEXT, "Second", "\xC3\xEB", 359, {320, 130, 120, 30}, CENTRED},
    {DIALOG_BUTTON, "12", "12", 2351, {40, 160, 120, 30}, 0},
    {DIALOG_BUTTON, "0", "0", 2352, {180, 160, 120, 30}, 0},
    {DIALOG_BUTTON, "0", "0", 2353, {320, 160, 120, 30}, 0},
    {DIALOG_TEXT, "Day of the Week", "\xD0\xC7 \xC6\xDA", 360, {20, 195, 160, 30}, CENTRED},
    {DIALOG_BUTTON, "0", "0", 2354, {320, 195, 120, 30}, 0},
    {DIALOG_BUTTON, "APPLY", "\xC8\xB7\xB6\xA8", TIME_ID_APPLY, {40, 230, 120, 30}, 0},
    {DIALOG_BUTTON, "CANCEL", "\xC8\xA1\xCF\xFB", TIME_ID_CANCEL, {320, 230, 120, 30}, 0},
};
const Rect TIME_SMALL[] = {
    {16, 3, 80, 16},   {40, 20, 80, 16},   {120, 20, 80, 16},  {200, 20, 80, 16},
    {40, 40, 80, 20},  {120, 40, 80, 20},  {200, 40, 80, 20},  {16, 60, 80, 16},
    {40, 80, 80, 16},  {120, 80, 80, 16},  {200, 80, 80, 16},  {40, 100, 80, 20},
    {120, 100, 80, 20}, {200, 100, 80, 20}, {16, 130, 100, 16}, {140, 130, 80, 20},
    {40, 160, 80, 20}, {200, 160, 80, 20}};
// Three 60-pixel columns; the frames of the turned panels are 212 x 210.
const Rect TIME_PORTRAIT[] = {
    {16, 3, 60, 16},   {15, 20, 60, 16},   {75, 20, 60, 16},   {135, 20, 60, 16},
    {15, 40, 60, 20},  {75, 40, 60, 20},   {135, 40, 60, 20},  {16, 60, 60, 16},
    {15, 80, 60, 16},  {75, 80, 60, 16},   {135, 80, 60, 16},  {15, 100, 60, 20},
    {75, 100, 60, 20}, {135, 100, 60, 20}, {16, 130, 100, 16}, {120, 130, 70, 20},
    {25, 160, 80, 20}, {120, 160, 80, 20}};
// Both turned frames are 212 x 210, so one place table serves them without scaling; 14 + 212 + 14
// centres the frame on a 240-pixel width.
const WindowDef TIMESET{"Time Setting", "\xCA\xB1\xBC\xE4\xC9\xE8\xB6\xA8", {0, 0, 480, 272},
                        {{30, 80, 212, 210}, TIME_PORTRAIT},
                        {{0, 10, 320, 210}, TIME_SMALL},
                        {{14, 55, 212, 210}, TIME_PORTRAIT},
                        TIME_WIDGETS, 18};

// The fields of the time window: edit value, keyboard target and range.
struct TimeField {
    // Index into TimeEdit_Values.
    int edit;
    // Goes into KbdTarget, naming the value that the keyboard is to edit.
    int target;
    int min, max;
};
// Indexed by button id minus TIME_ID_FIRST_FIELD, so the entries must stay in the order of the
// field buttons.
const TimeField TIME_FIELDS[7] = {
    {TIME_EDIT_YEAR, 308, 2000, 2100}, {TIME_EDIT_MONTH, 309, 0, 12},
    {TIME_EDIT_DAY, 310, 0, 31},       {TIME_EDIT_HOUR, 311, 0, 23},
    {TIME_EDIT_MINUTE, 312, 0, 59},    {TIME_EDIT_SECOND, 313, 0, 59},
    // The day of the week has the minute's and the second's range; its numbering is the
    // clock's own, which the window does not check.
    {TIME_EDIT_WEEKDAY, 318, 0, 59},
};

int panelWidth()
{
    return Sim_ScreenWidth();
}

int panelHeight()
{
    return Sim_ScreenHeight();
}

// A rectangle of a layout drawn for a frame of `from`'s size, in proportion to `to`'s.
Rect scaled(const Rect &r, int fromW, int fromH, int toW, int toH)
{
    // Multiplies before dividing to keep precision; the division truncates, so 170 * 272 / 480
    // gives 96. Position and size are rounded separately, which can move a right or bottom edge by
    // a pixel. A width of 0 stays 0, so the mark for an absent widget survives the scaling. The
    // source size must not be 0.
    return Rect{r.x * toW / fromW, r.y * toH / fromH, r.w * toW / fromW, r.h * toH / fromH};
}

// The window's frame and its widgets' places on this panel, in its orientation. The 320x240
// panels have their own layouts; a window with one layout for both orientations is narrowed to
// the turned display. The 480x272 layouts serve the 800x480 panels in proportion.
struct Placement {
    Rect frame;
    // Same index as the window's widget table; entries past its count stay zero.
    Rect widgets[MAX_WIDGETS];
};

// Chooses the layout for the panel and orientation, then scales the widget places along with the
// frame. The result is in panel pixels for the frame and in client pixels for the widgets, before
// the title bar is allowed for.
Placement place(const WindowDef &def)
{
    Placement p{};
    const bool portrait = Sim_Portrait();
    const int count = def.count < MAX_WIDGETS ? def.count : MAX_WIDGETS;
    if (g_simConfig.layouts320) {
        // A zero-width frame marks a window without a turned layout of its own; it takes the
        // landscape one and narrows it below.
        const bool own = portrait && def.smallPortrait.frame.w > 0;
        const Layout &l = own ? def.smallPortrait : def.small;
        // The frame is cut to the panel. The menu's 320-pixel frame on a display turned to 240
        // becomes 240 wide, and its buttons at x 40, width 240 go to x 30, width 180.
        const int w = l.frame.w < panelWidth() ? l.frame.w : panelWidth();
        const int h = l.frame.h < panelHeight() ? l.frame.h : panelHeight();
        // A frame that would reach past the right or bottom edge is moved back until it ends
        // there.
        p.frame = Rect{l.frame.x + w <= panelWidth() ? l.frame.x : panelWidth() - w,
                       l.frame.y + h <= panelHeight() ? l.frame.y : panelHeight() - h, w, h};
        for (int i = 0; i < count; ++i)
            p.widgets[i] = scaled(l.widgets[i], l.frame.w, l.frame.h, w, h);
        return p;
    }
    // In landscape the places stand in the widget table itself, so this layout carries none.
    const Layout own = portrait ? def.portrait : Layout{def.landscape, nullptr};
    // The frame size that the places were drawn for. With places of its own the layout is its own
    // reference and the first scaling changes nothing; otherwise the places are converted from the
    // landscape frame.
    const Rect design = own.widgets ? own.frame : def.landscape;
    for (int i = 0; i < count; ++i)
        p.widgets[i] = scaled(own.widgets ? own.widgets[i] : def.widgets[i].at, design.w,
                              design.h, own.frame.w, own.frame.h);
    p.frame = own.frame;
    // The panel size for which the layouts were drawn. Other sizes get a second scaling: on
    // 800x480 the menu's button {40, 46, 180, 60} becomes {66, 81, 300, 105}.
    const int refW = portrait ? 272 : 480, refH = portrait ? 480 : 272;
    if (panelWidth() != refW || panelHeight() != refH) {
        p.frame = scaled(own.frame, refW, refH, panelWidth(), panelHeight());
        // The widgets are scaled by the ratio of the new frame to the old one, so own.frame has to
        // be the divisor: p.frame already holds the new size.
        for (int i = 0; i < count; ++i)
            p.widgets[i] = scaled(p.widgets[i], own.frame.w, own.frame.h, p.frame.w, p.frame.h);
    }
    return p;
}

// Turns the definition into the flat table that the dialog kit takes, frame first, and returns the
// handle, or 0 if the creation failed. The table lives on the stack for the duration of this call.
WmHWin createWindow(const WindowDef &def, bool chinese, WmCallback callback)
{
    const Placement p = place(def);
    const Rect &frame = p.frame;
    DialogWidget table[1 + MAX_WIDGETS];
    int n = 0;
    // A window without a Chinese title stays English throughout, whatever the language setting,
    // including the font of its title.
    const bool zh = chinese && def.chinese;
    // The last value is only a placeholder; SysWin_CreateDialog puts the title bar height there.
    table[n++] = DialogWidget{DIALOG_FRAMEWIN, zh ? def.chinese : def.english, 0, frame.x,
                              frame.y, frame.w, frame.h, 0};
    for (int i = 0; i < def.count && i < MAX_WIDGETS; ++i) {
        const WidgetDef &w = def.widgets[i];
        const Rect &r = p.widgets[i];
        // No place on this panel: the widget isn't created at all, so n can end up smaller than
        // def.count + 1.
        if (r.w <= 0 || r.h <= 0)
            continue;
        const char *text = zh && w.chinese ? w.chinese : w.english;
        if (!zh && w.id == SYSSET_ID_USB_DEVICE && &def == &SYSSET && Sim_Portrait())
            text = USB_DEVICE_PORTRAIT;
        if (zh && w.id == SYSSET_ID_CALIBRATE && &def == &SYSSET && g_simConfig.layouts320)
            text = CALIBRATE_SMALL_ZH;
        table[n++] = DialogWidget{w.kind, text, w.id, r.x, r.y, r.w, r.h, w.para};
    }
    return SysWin_CreateDialog(table, n, callback, zh);
}

// The shared look: blue client area, the fonts of the language, light green value fields, and
// in the cyan style cyan buttons (and a cyan client area unless the window keeps its blue).
void styleWindow(WmHWin frame, const WindowDef &def, bool chinese, bool cyanClient)
{
    // Must run before a window sets colours of its own, since it recolours texts and, in the cyan
    // style, the buttons.
    const bool cyan = SysWin_CyanStyle();
    Dialog_SetClientColor(frame, cyan && cyanClient ? SYSWIN_CYAN : SYSWIN_BLUE);
    // The large fonts need a landscape display at least 272 pixels high; turned and 240-pixel-high
    // panels get the 16-pixel ones.
    const bool large = panelHeight() >= 272 && !Sim_Portrait();
    const GuiFont *font = chinese && def.chinese ? (large ? &HzFont_24 : &HzFont_16)
                                                 : (large ? &GuiFont_Prop24 : &GuiFont_Prop16);
    for (int i = 0; i < def.count; ++i) {
        const WidgetDef &w = def.widgets[i];
        const WmHWin h = Dialog_GetItem(frame, w.id);
        // A caption wider than its widget in the window's font takes the largest smaller font
        // that holds it, so that no word is cut at the widget's edges.
        const GuiRect r = Wm_GetWindowRect(h);
        // The corners are inclusive, hence the +1. A widget 130 pixels wide leaves 126 for its
        // caption. The fit is made for the text present now; numbers set later by showNumber keep
        // the font chosen here.
        const int room = r.x1 - r.x0 + 1 - 2 * CAPTION_MARGIN;
        switch (w.kind) {
        case DIALOG_BUTTON:
            Button_SetFont(h, Font_FittingWidth(font, Button_GetText(h), room));
            if (cyan)
                Button_SetBkColor(h, BUTTON_CI_UNPRESSED, SYSWIN_CYAN);
            break;
        case DIALOG_TEXT:
            Text_SetFont(h, Font_FittingWidth(font, Text_GetText(h), room));
            Text_SetTextColor(h, SYSWIN_WHITE);
            break;
        case DIALOG_EDIT:
            Edit_SetFont(h, font);
            Edit_SetBkColor(h, VALUE_GREEN);
            Edit_SetTextAlign(h, TEXT_ALIGN_HCENTER | TEXT_ALIGN_VCENTER);
            break;
        default: break;
        }
    }
}

// The number in the widget, of the kind its table gives it.
void showNumber(WmHWin frame, DialogWidgetKind kind, int id, double value)
{
    // Without decimals even the largest 32-bit value takes 10 digits, and snprintf would cut
    // anything longer.
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", value);
    const WmHWin h = Dialog_GetItem(frame, id);
    switch (kind) {
    case DIALOG_EDIT: Edit_SetText(h, text); break;
    case DIALOG_TEXT: Text_SetText(h, text); break;
    // Any other kind is taken for a button, as the fields of the time window are.
    default: Button_SetText(h, text); break;
    }
}

// Back where the window was reached from: the menu, or the screen for the window's own page.
void returnFrom(uint8_t ownPage)
{
    // With any other page nothing is requested, because the window wasn't reached from the menu or
    // its own page.
    const uint8_t page = system_parameter.settingsPage;
    if (page == SETTINGS_PAGE_MENU)
        UiRequestFlags[UI_REQ_PARAM_MENU] = 1;
    else if (page == ownPage)
        UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
}

// Ends a window by its stored handle. The handle is cleared first, so the window's WM_DELETE
// handler sees 0 and doesn't run the closing a second time. With a handle already 0 it does
// nothing, which lets the close functions be called from WM_DELETE too.
void end(WmHWin &handle)
{
    const WmHWin frame = handle;
    handle = 0;
    if (frame)
        Dialog_End(frame);
}

// The id of the widget just released, or -1 for every other message. The callbacks pass the -1
// case on to Wm_DefaultProc, while a release of an id they don't handle is dropped.
int releasedId(const WmMessage *msg)
{
    return msg->msgId == WM_NOTIFY_PARENT && msg->data == WM_NOTIFICATION_RELEASED
               ? Wm_GetId(msg->hWinSrc)
               : -1;
}

// The menu.
void ParamMenu_Init(WmHWin frame)
{
    ParamMenu_Handle = frame;
    // The menu keeps its blue client area even in the cyan style; only its buttons turn cyan.
    styleWindow(frame, MENU, KbdLanguageChinese == 1, false);
}

void ParamMenu_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_INIT_DIALOG: ParamMenu_Init(Dialog_FromClient(msg->hWin)); return;
    case WM_DELETE:
        ParamMenu_Handle = 0;
        // Requested on every deletion of the menu, by its own buttons as well, unlike the other
        // windows, which check their handle first.
        UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
        return;
    case WM_PAINT: return;
    default: break;
    }
    switch (releasedId(msg)) {
    case MENU_ID_PASSWORD:
        PasswordSetting_Request();
        end(ParamMenu_Handle);
        break;
    case MENU_ID_TIME:
        // The values are loaded here and not when the window opens, because that window is also
        // reopened after a field was edited on the keyboard, and loading them again would lose the
        // edit.
        TimeSetting_FillFromClock();
        UiRequestFlags[UI_REQ_TIME_SETTING] = 1;
        end(ParamMenu_Handle);
        break;
    case MENU_ID_SCREEN_SAVER:
        // Must be set before the window opens, since its initialisation shows this value.
        ScreenSave_EditValue = system_parameter.screenSaverMinutes;
        UiRequestFlags[UI_REQ_SCREEN_SAVER] = 1;
        end(ParamMenu_Handle);
        break;
    case MENU_ID_CANCEL:
        end(ParamMenu_Handle);
        // Changes to the sheet that is already current, which brings the screen back in place of
        // the menu.
        Screen_Change(Cur_Sheet);
        break;
    case -1: Wm_DefaultProc(msg); break;
    default: break;
    }
}

WmHWin sliderOf(WmHWin frame)
{
    return Dialog_GetItem(frame, SYSWIN_ID_SLIDER);
}

bool sliderChanged(const WmMessage *msg)
{
    // Only the slider's own change counts; a change notification from another widget goes on to
    // the default handling.
    return msg->msgId == WM_NOTIFY_PARENT && msg->data == WM_NOTIFICATION_VALUE_CHANGED &&
           Wm_GetId(msg->hWinSrc) == SYSWIN_ID_SLIDER;
}

void ScreenSave_Init(WmHWin frame)
{
    ScreenSave_Handle = frame;
    styleWindow(frame, SCREENSAVE, KbdLanguageChinese == 1, true);
    // Held to the slider's range so that edit and slider agree: a stored 75 is shown as 60.
    const uint32_t v = ScreenSave_EditValue > 60 ? 60 : ScreenSave_EditValue;
    showNumber(frame, DIALOG_EDIT, SYSWIN_ID_VALUE, double(v));
    Slider_SetRange(sliderOf(frame), 0, 60);
    Slider_SetValue(sliderOf(frame), int(v));
    // Texts 354 and 355 are the labels at the two ends of the slider.
    showNumber(frame, DIALOG_TEXT, 354, 0);
    showNumber(frame, DIALOG_TEXT, 355, 60);
}

// Back where the window was reached from, and the window ends (it may be ending already).
void ScreenSave_Close()
{
    returnFrom(SETTINGS_PAGE_SCREEN_SAVER);
    end(ScreenSave_Handle);
}

void ScreenSave_Apply(WmHWin frame)
{
    // Read before the window is closed, as the slider goes with it. The range of 0 to 60 fits the
    // byte.
    system_parameter.screenSaverMinutes = uint8_t(Slider_GetValue(sliderOf(frame)));
    SysPara_Save();
    ScreenSave_Close();
}

void ScreenSave_WndProc(WmMessage *msg)
{
    const WmHWin frame = Dialog_FromClient(msg->hWin);
    switch (msg->msgId) {
    case WM_INIT_DIALOG: ScreenSave_Init(frame); return;
    case WM_DELETE:
        // Deleted by other means than its own keys, which have closed it already.
        if (ScreenSave_Handle) {
            // Cleared first so that end() inside ScreenSave_Close finds nothing to end: the window
            // is being deleted already, and only the request to go back is still wanted.
            ScreenSave_Handle = 0;
            ScreenSave_Close();
        }
        return;
    case WM_PAINT: return;
    default: break;
    }
    // Tested ahead of the releases: for this notification releasedId gives -1, and it would go to
    // the default handling.
    if (sliderChanged(msg)) {
        showNumber(frame, DIALOG_EDIT, SYSWIN_ID_VALUE, Slider_GetValue(sliderOf(frame)));
        return;
    }
    switch (releasedId(msg)) {
    case SCREENSAVE_ID_APPLY: ScreenSave_Apply(frame); break;
    case SCREENSAVE_ID_CANCEL: ScreenSave_Close(); break;
    case -1: Wm_DefaultProc(msg); break;
    default: break;
    }
}

void Backlight_Init(WmHWin frame)
{
    // PasswordEdit is shared working memory here: [0] is the value to show, [1] the backlight
    // found on opening, [3] the open or applied mark.
    Backlight_Handle = frame;
    styleWindow(frame, BACKLIGHT, false, true);
    // The edit shows the value as the opener gave it; the slider holds it to its range.
    showNumber(frame, DIALOG_EDIT, SYSWIN_ID_VALUE, double(PasswordEdit[0]));
    // With 150 in PasswordEdit[0] the edit shows 150 and the slider stands at 100.
    Slider_SetRange(sliderOf(frame), 0, 100);
    Slider_SetValue(sliderOf(frame), PasswordEdit[0] > 100 ? 100 : int(PasswordEdit[0]));
    showNumber(frame, DIALOG_TEXT, 354, 0);
    showNumber(frame, DIALOG_TEXT, 355, 100);
}

// Closed any way but by APPLY, the backlight the window found comes back; then back where the
// window was reached from, and the window ends (it may be ending already).
void Backlight_Close()
{
    // Moving the slider has already changed the parameter. Opened at 70 and dragged to 30, the
    // window puts 70 back on CANCEL or on a deletion from outside.
    if (PasswordEdit[3] != BACKLIGHT_APPLIED_MARK)
        system_parameter.backlight = uint8_t(PasswordEdit[1]);
    returnFrom(SETTINGS_PAGE_BACKLIGHT);
    end(Backlight_Handle);
}

void Backlight_Apply(WmHWin frame)
{
    // The mark must be set before Backlight_Close, which would otherwise overwrite the new value
    // with the old one.
    PasswordEdit[3] = BACKLIGHT_APPLIED_MARK;
    system_parameter.backlight = uint8_t(Slider_GetValue(sliderOf(frame)));
    SysPara_Save();
    Backlight_Close();
}

void Backlight_WndProc(WmMessage *msg)
{
    const WmHWin frame = Dialog_FromClient(msg->hWin);
    switch (msg->msgId) {
    case WM_INIT_DIALOG: Backlight_Init(frame); return;
    case WM_DELETE:
        // Deleted by other means than its own keys, which have closed it already.
        if (Backlight_Handle) {
            // As in the screen-saver window, a cleared handle keeps Backlight_Close from ending a
            // window that is already going; it still restores the backlight and requests the way
            // back.
            Backlight_Handle = 0;
            Backlight_Close();
        }
        return;
    case WM_PAINT: return;
    default: break;
    }
    if (sliderChanged(msg)) {
        const int v = Slider_GetValue(sliderOf(frame));
        showNumber(frame, DIALOG_EDIT, SYSWIN_ID_VALUE, v);
        // Takes effect in the parameter at once, so the user can judge the level while dragging,
        // but is saved only on APPLY.
        system_parameter.backlight = uint8_t(v);
        return;
    }
    switch (releasedId(msg)) {
    case BACKLIGHT_ID_APPLY: Backlight_Apply(frame); break;
    case BACKLIGHT_ID_CANCEL: Backlight_Close(); break;
    case -1: Wm_DefaultProc(msg); break;
    default: break;
    }
}

// Marks the chosen button of a pair blue and its partner white.
void choose(WmHWin frame, int chosen, int partner)
{
    // Sets the colours of the unpressed state only. Both buttons are set each time, so a pair
    // can't show two choices whatever was chosen before.
    Button_SetBkColor(Dialog_GetItem(frame, chosen), BUTTON_CI_UNPRESSED, SYSWIN_BLUE);
    Button_SetTextColor(Dialog_GetItem(frame, chosen), BUTTON_CI_UNPRESSED, SYSWIN_WHITE);
    Button_SetBkColor(Dialog_GetItem(frame, partner), BUTTON_CI_UNPRESSED, SYSWIN_WHITE);
    Button_SetTextColor(Dialog_GetItem(frame, partner), BUTTON_CI_UNPRESSED, 0x000000);
}

// The six choices: each marks its button chosen and its partner not, and takes its value.
void SysSetting_ShowUsbDevice(WmHWin frame)
{
    choose(frame, SYSSET_ID_USB_DEVICE, SYSSET_ID_USB_DISK);
    // 0 is the USB device mode and 1 the USB disk. The Show functions serve the initialisation as
    // well as the touches, so the choice record matches the buttons from the start.
    SysSetting_Choice.usbMode = 0;
}

void SysSetting_ShowUsbDisk(WmHWin frame)
{
    choose(frame, SYSSET_ID_USB_DISK, SYSSET_ID_USB_DEVICE);
    SysSetting_Choice.usbMode = 1;
}

void SysSetting_ShowChinese(WmHWin frame)
{
    choose(frame, SYSSET_ID_CHINESE, SYSSET_ID_ENGLISH);
    SysSetting_Choice.language = 1;
}

void SysSetting_ShowEnglish(WmHWin frame)
{
    choose(frame, SYSSET_ID_ENGLISH, SYSSET_ID_CHINESE);
    SysSetting_Choice.language = 0;
}

void SysSetting_ShowDefaultColour(WmHWin frame)
{
    choose(frame, SYSSET_ID_DEFAULT, SYSSET_ID_CYAN);
    SysSetting_Choice.keyColour = 0;
}

void SysSetting_ShowCyan(WmHWin frame)
{
    choose(frame, SYSSET_ID_CYAN, SYSSET_ID_DEFAULT);
    SysSetting_Choice.keyColour = 1;
}

void SysSetting_Init(WmHWin frame)
{
    SysSetting_Handle = frame;
    // This window follows the stored language in default_level, not KbdLanguageChinese as the
    // menu, screen-saver and time windows do.
    const bool zh = system_parameter.default_level == 1;
    styleWindow(frame, SYSSET, zh, true);
    Framewin_SetTitleColor(frame, TITLE_GREY);
    // Replaces the client colour that styleWindow chose: this window is cyan in either style.
    Dialog_SetClientColor(frame, SYSWIN_CYAN);
    // The action buttons are white in both styles. This has to follow styleWindow, which may have
    // made them cyan; the same holds for the three pairs marked below.
    for (int id : {SYSSET_ID_CALIBRATE, SYSSET_ID_TIME, SYSSET_ID_APPLY, SYSSET_ID_CANCEL})
        Button_SetBkColor(Dialog_GetItem(frame, id), BUTTON_CI_UNPRESSED, SYSWIN_WHITE);
    const WmHWin version = Dialog_GetItem(frame, SYSSET_ID_VERSION);
    Text_SetBkColor(version, SYSWIN_BLUE);
    Text_SetTextColor(version, SYSWIN_WHITE);
    Text_SetText(version, "Version:113-2019.06.11");
    // The row captions are black on the cyan area, where styleWindow had left them white.
    for (int id : {2348, 2349, 2350})
        Text_SetTextColor(Dialog_GetItem(frame, id), 0x000000);
    // Any value but 0 counts as the disk mode, and APPLY then writes back 1. Where the panel has
    // no USB row the choice still takes the stored mode here, so APPLY keeps it.
    if (system_parameter.usbMode == 0)
        SysSetting_ShowUsbDevice(frame);
    else
        SysSetting_ShowUsbDisk(frame);
    if (system_parameter.default_level == 1)
        SysSetting_ShowChinese(frame);
    else
        SysSetting_ShowEnglish(frame);
    // The key colour is kept in the parameter Window_CloseButtonHeight: 0 is the default colour,
    // anything else cyan.
    if (system_parameter.Window_CloseButtonHeight == 0)
        SysSetting_ShowDefaultColour(frame);
    else
        SysSetting_ShowCyan(frame);
    Debug_Printf("system_parameter.default_level %d\r\n", int(system_parameter.default_level));
    Debug_Printf("system_parameter.Window_CloseButtonHeight %d\r\n",
                 int(system_parameter.Window_CloseButtonHeight));
}

void SysSetting_WndProc(WmMessage *msg)
{
    const WmHWin frame = Dialog_FromClient(msg->hWin);
    switch (msg->msgId) {
    case WM_INIT_DIALOG: SysSetting_Init(frame); return;
    // A deletion only forgets the handle; the way back to the screen is taken by the CANCEL case,
    // not here.
    case WM_DELETE: SysSetting_Handle = 0; return;
    case WM_PAINT: return;
    default: break;
    }
    SysSettingChoice &c = SysSetting_Choice;
    switch (releasedId(msg)) {
    case SYSSET_ID_USB_DEVICE: SysSetting_ShowUsbDevice(frame); return;
    case SYSSET_ID_USB_DISK: SysSetting_ShowUsbDisk(frame); return;
    case SYSSET_ID_CHINESE: SysSetting_ShowChinese(frame); return;
    case SYSSET_ID_ENGLISH: SysSetting_ShowEnglish(frame); return;
    case SYSSET_ID_DEFAULT: SysSetting_ShowDefaultColour(frame); return;
    case SYSSET_ID_CYAN: SysSetting_ShowCyan(frame); return;
    case SYSSET_ID_APPLY:
        // The three choices are stored and saved together, and the window stays open; it is left
        // by CANCEL or Calibrate.
        system_parameter.usbMode = c.usbMode;
        system_parameter.default_level = c.language;
        system_parameter.Window_CloseButtonHeight = c.keyColour;
        SysPara_Save();
        return;
    case SYSSET_ID_CANCEL:
        end(SysSetting_Handle);
        Screen_Change(Cur_Sheet);
        // Lets the communication-error notice come up again, held back since SysSetting_Open, and
        // drops one that was pending meanwhile.
        Idle_ScreenUp = 0;
        CommError_Pending = 0;
        return;
    case SYSSET_ID_CALIBRATE:
        end(SysSetting_Handle);
        // Drops all outstanding requests so that calibration is the only one left. The flag has to
        // be set after the clearing.
        std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
        UiRequestFlags[UI_REQ_CALIBRATION] = 1;
        return;
    case SYSSET_ID_TIME:
        // The time window opens over this one, which stays open.
        TimeSetting_FillFromClock();
        // Makes the time window's closing request the screen's items; with the menu's page still
        // set, returnFrom would open the parameter menu instead.
        system_parameter.settingsPage = SETTINGS_PAGE_TIME;
        system_parameter.openWindowKind = 9;
        FuncButton_WindowTimer = 200;
        FuncButton_WindowTimerCount = 0;
        // Outstanding requests are dropped first, as for the calibration, leaving the time
        // window's alone.
        std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
        UiRequestFlags[UI_REQ_TIME_SETTING] = 1;
        return;
    case -1: Wm_DefaultProc(msg); return;
    default: return;
    }
}

// Runs once, on WM_INIT_DIALOG, and not on WM_PAINT. It shows TimeEdit_Values as they stand, so
// after a field was edited on the keyboard the recreated window shows the new value beside the
// untouched ones.
void TimeSetting_Paint(WmHWin frame)
{
    TimeSetting_Handle = frame;
    styleWindow(frame, TIMESET, KbdLanguageChinese == 1, true);
    Debug_Printf("InitDialog %d\n", int(Memory_ReadWord('W', LW_CLOCK_YEAR)));
    for (int i = 0; i < 7; ++i)
        showNumber(frame, DIALOG_BUTTON, TIME_ID_FIRST_FIELD + i,
                   double(TimeEdit_Values[TIME_FIELDS[i].edit]));
}

// Back where the window was reached from.
void TimeSetting_Close()
{
    // Only requests the way back and doesn't end the window, unlike the close functions of the
    // screen saver and the backlight; the callers end it first.
    returnFrom(SETTINGS_PAGE_TIME);
}

void TimeSetting_Apply()
{
    Debug_Printf("TimeSetting_Apply\n");
    end(TimeSetting_Handle);
    // Works from the edit values and not from the widgets, so it can follow the end of the window.
    // The record counts years from 2000, so 2024 becomes 24; the conversion to signed comes before
    // the subtraction, so that an earlier year turns negative and doesn't wrap round.
    ClockSet_Values = ClockSetRecord{int32_t(TimeEdit_Values[TIME_EDIT_YEAR]) - 2000,
                                     int32_t(TimeEdit_Values[TIME_EDIT_MONTH]),
                                     int32_t(TimeEdit_Values[TIME_EDIT_DAY]),
                                     int32_t(TimeEdit_Values[TIME_EDIT_HOUR]),
                                     int32_t(TimeEdit_Values[TIME_EDIT_MINUTE]),
                                     int32_t(TimeEdit_Values[TIME_EDIT_SECOND]),
                                     int32_t(TimeEdit_Values[TIME_EDIT_WEEKDAY])};
    Debug_Printf("TimeSetting_Apply %d\n", int(ClockSet_Values.year));
    TimeSetting_Close();
}

void TimeSetting_Cancel()
{
    end(TimeSetting_Handle);
    TimeSetting_Close();
}

void TimeSetting_WndProc(WmMessage *msg)
{
    const WmHWin frame = Dialog_FromClient(msg->hWin);
    switch (msg->msgId) {
    case WM_INIT_DIALOG: TimeSetting_Paint(frame); return;
    case WM_DELETE:
        // Deleted by other means than its own keys, which have closed it already; a field's
        // keyboard (the system window open) comes back to the window itself.
        if (TimeSetting_Handle) {
            // Cleared here because TimeSetting_Close leaves the handle alone.
            TimeSetting_Handle = 0;
            if (!g_sysWindowOpen)
                TimeSetting_Close();
        }
        return;
    case WM_PAINT: return;
    default: break;
    }
    // The fields react to the press, the APPLY and CANCEL buttons to the release. A press on a
    // button that is no field ends here without effect.
    if (msg->msgId == WM_NOTIFY_PARENT && msg->data == WM_NOTIFICATION_CLICKED) {
        const int field = Wm_GetId(msg->hWinSrc) - TIME_ID_FIRST_FIELD;
        if (field < 0 || field >= 7)
            return;
        // Hands the field to the keyboard: for the month, field 1, the target is 309 and the range
        // 0 to 12.
        KbdTarget = uint16_t(TIME_FIELDS[field].target);
        SysWindow_Enter();
        KbdMax = TIME_FIELDS[field].max;
        KbdMin = TIME_FIELDS[field].min;
        // Ended without TimeSetting_Close, so nothing asks for the menu or the screen while the
        // keyboard is up. The other fields keep their edits in TimeEdit_Values.
        end(TimeSetting_Handle);
        UiRequestFlags[UI_REQ_DECIMAL_KEYBOARD] = 1;
        return;
    }
    switch (releasedId(msg)) {
    case TIME_ID_APPLY: TimeSetting_Apply(); break;
    case TIME_ID_CANCEL: TimeSetting_Cancel(); break;
    case -1: Wm_DefaultProc(msg); break;
    default: break;
    }
}

}  // namespace

// Creates a dialog from a table whose first entry is the frame. The table is changed in place: the
// frame gets the title bar height, and widgets that would reach below the client area are
// squeezed. A caller that wants its original places must keep a copy.
WmHWin SysWin_CreateDialog(DialogWidget *table, int count, WmCallback callback, bool chinese)
{
    DialogWidget &frame = table[0];
    frame.para = g_simConfig.popupTitleHeight;
    const int clientH = frame.h - frame.para;
    // The lowest edge of any widget, measured in the client area.
    int bottom = 0;
    for (int i = 1; i < count; ++i)
        bottom = std::max(bottom, table[i].y + table[i].h);
    // Positions and heights shrink in the same ratio, so rows keep their order and spacing; x and
    // width stay. With a title bar of 30 the landscape time window has 242 pixels for a lowest
    // edge of 260, and its bottom buttons go from y 230, height 30 to y 214, height 27.
    if (bottom > clientH) {
        for (int i = 1; i < count; ++i) {
            table[i].y = table[i].y * clientH / bottom;
            table[i].h = table[i].h * clientH / bottom;
        }
    }
    // Held across creation and title font, so that another task using the same lock can't come in
    // between the two.
    Gui_Lock();
    const WmHWin h = Dialog_CreateIndirect(table, count, callback, 0);
    // The title stays in a 16-pixel font even where the widgets use the large ones. On a failed
    // creation there is nothing to style, and the 0 goes back to the caller.
    if (h)
        Framewin_SetFont(h, chinese ? &HzFont_16 : &GuiFont_Prop16);
    Gui_Unlock();
    return h;
}

bool SysWin_CyanStyle()
{
    // PLC type 18 has the cyan look whatever the key colour setting says.
    return KbdColourCyan == 1 || Com1_Settings.plcType == 18;
}

WmHWin ParamMenu_Open()
{
    // The window's initialisation stores the handle too; the assignment here also leaves 0 behind
    // when the creation failed.
    return ParamMenu_Handle = createWindow(MENU, KbdLanguageChinese == 1, ParamMenu_WndProc);
}

WmHWin ScreenSave_Open()
{
    return ScreenSave_Handle = createWindow(SCREENSAVE, KbdLanguageChinese == 1, ScreenSave_WndProc);
}

WmHWin Backlight_Open()
{
    // Remembers the level to restore before the slider can change it. PasswordEdit[0], the value
    // shown, must have been set by the caller.
    PasswordEdit[1] = system_parameter.backlight;
    // Replaces a mark left by an earlier APPLY, which would keep a later CANCEL from restoring the
    // backlight.
    PasswordEdit[3] = BACKLIGHT_OPEN_MARK;
    return Backlight_Handle = createWindow(BACKLIGHT, false, Backlight_WndProc);
}

WmHWin SysSetting_Open()
{
    Idle_ScreenUp = 1;  // the communication-error notice waits while the window is up
    return SysSetting_Handle =
               createWindow(SYSSET, system_parameter.default_level == 1, SysSetting_WndProc);
}

WmHWin TimeSetting_Open()
{
    return TimeSetting_Handle = createWindow(TIMESET, KbdLanguageChinese == 1, TimeSetting_WndProc);
}

// Copies the panel clock into the edit values. Call it before requesting the time window for a new
// edit, but not when the window returns from the keyboard.
void TimeSetting_FillFromClock()
{
    TimeEdit_Values[TIME_EDIT_SECOND] = uint32_t(PanelClock.second);
    TimeEdit_Values[TIME_EDIT_MINUTE] = uint32_t(PanelClock.minute);
    TimeEdit_Values[TIME_EDIT_HOUR] = uint32_t(PanelClock.hour);
    TimeEdit_Values[TIME_EDIT_WEEKDAY] = uint32_t(PanelClock.weekday);
    TimeEdit_Values[TIME_EDIT_DAY] = uint32_t(PanelClock.day);
    TimeEdit_Values[TIME_EDIT_MONTH] = uint32_t(PanelClock.month);
    // The full year, as the field shows it and as its range of 2000 to 2100 expects; the offset is
    // taken off only on APPLY.
    TimeEdit_Values[TIME_EDIT_YEAR] = uint32_t(PanelClock.year);
}

// Fields are numbered from 1 in the order of the time window. The year counts from 2000, as in
// ClockSet_Values: 2024 gives 24. An unknown field gives 0, which can't be told from a genuine 0
// such as midnight's hour.
int32_t Clock_GetField(int field)
{
    switch (field) {
    case 1: return PanelClock.year - 2000;
    case 2: return PanelClock.month;
    case 3: return PanelClock.day;
    case 4: return PanelClock.hour;
    case 5: return PanelClock.minute;
    case 6: return PanelClock.second;
    case 7: return PanelClock.weekday;
    default: return 0;
    }
}

// Forgets the handles without ending any window. If a screen-saver, backlight or time window is
// deleted afterwards, its handler finds 0 and requests no way back.
void SettingsWindows_Reset()
{
    ScreenSave_EditValue = 0;
    ParamMenu_Handle = ScreenSave_Handle = Backlight_Handle = SysSetting_Handle =
        TimeSetting_Handle = 0;
    SysSetting_Choice = SysSettingChoice{};
}
