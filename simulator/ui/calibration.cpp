#include "calibration.h"

#include "debugprintf.h"
#include "guifonts.h"
#include "linkstate.h"
#include "messagewindow.h"
#include "os.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "sysregisters.h"
#include "tasktable.h"
#include "workertasks.h"

#include <cstdio>

CalibrationPoints Calibration_Recorded{};
CalibrationCross CalibrationCrosses[5]{};
CalibrationBox CalibrationHitBoxes[5]{};
TouchRawReading TouchRaw{};
uint32_t Calibration_Index = 0;
uint8_t Calibration_Timeout = 0;
int32_t Calibration_LastResult = -1;
WmHWin Calibration_Handle = 0;

namespace {

constexpr int UI_REQ_CALIBRATION = 0;
constexpr INT16U RESULT_TICKS = 600;
constexpr uint8_t TIMEOUT_END = 6;
int32_t g_lastSecond = -1;  // the clock's second the time-out last saw

struct PanelDefaults {
    int width;
    bool portrait;
    CalibrationCross crosses[5];
    int32_t coefficients[6];
};

const PanelDefaults DEFAULTS[] = {
    {480, false, {{40, 40}, {440, 40}, {220, 116}, {40, 232}, {440, 232}},
     {-16283, -174, 32588472, -1, 10437, -1568170}},
    {480, true, {{40, 40}, {232, 40}, {116, 220}, {40, 440}, {232, 440}},
     {-27, -10202, 18950850, -16841, 88, 31531174}},
    {800, false, {{80, 80}, {720, 80}, {360, 200}, {80, 400}, {720, 400}},
     {-26900, 250, 53715276, 110, 17475, -2515459}},
    {800, true, {{80, 80}, {400, 80}, {200, 360}, {80, 720}, {400, 720}},
     {-16, -17827, 32771670, -27420, -117, 53015336}},
    {320, false, {{40, 40}, {280, 40}, {140, 100}, {40, 200}, {280, 200}},
     {-40, 11311, -780613, 8772, 336, -1472348}},
    {320, true, {{40, 40}, {200, 40}, {100, 140}, {40, 280}, {200, 280}},
     {8595, 7, -732609, -114, -11263, 21465250}},
};

bool wide()
{
    return g_simConfig.width >= 800;
}

int halfBox()
{
    return wide() ? 80 : 40;
}

void drawCross(int x, int y, int n)
{
    const int arm = wide() ? 40 : 20;
    Gui_SetColor(0x0000FF);
    Gui_DrawHLine(y, x - arm, x + arm);
    Gui_DrawVLine(x, y - arm, y + arm);
    Gui_DrawRect(x - 5, y - 5, x + 5, y + 5);
    const char digit[2] = {char('0' + n), 0};
    Gui_DispStringAt(digit, x - (wide() ? 68 : 28), y - 12);
}

int displayWidth()
{
    return Sim_Portrait() ? g_simConfig.height : g_simConfig.width;
}

// Writes one line of the calibration at (x, y) in the 24-pixel font when it fits there. The
// small and the turned panels are narrower than the line: there it is centred, and a line wider
// than the display is written in the largest smaller font that holds it, so that no word is cut.
void dispFittingString(const char *text, int x, int y)
{
    static const GuiFont *const FONTS[] = {&GuiFont_Prop24, &GuiFont_Prop20, &GuiFont_Prop16};
    const int width = displayWidth();
    for (const GuiFont *f : FONTS) {
        Gui_SetFont(f);
        const int w = Gui_GetStringDistX(text);
        if (x + w <= width) {
            Gui_DispStringAt(text, x, y);
            return;
        }
        if (w <= width || f == FONTS[2]) {
            Gui_DispStringAt(text, w < width ? (width - w) / 2 : 0, y);
            return;
        }
    }
}

void Calibration_DrawCross()
{
    Gui_Lock();
    const WmHWin previous = Wm_SelectWindow(Calibration_Handle);
    const GuiRect r = Wm_GetWindowRect(Calibration_Handle);
    Gui_SetBkColor(0xFFFFFF);
    Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
    const GuiFont *font = Gui_SetFont(&GuiFont_Prop24);
    const int mode = Gui_SetTextMode(GUI_TM_TRANS);
    Gui_SetColor(0x000000);
    const bool portrait = Sim_Portrait();
    dispFittingString("Please Touch Cross Center",
                      wide() ? (portrait ? 100 : 280) : (portrait ? 40 : 100), 0);
    Gui_SetFont(&GuiFont_Prop24);
    // A touch counts in the box around a cross as it is drawn; touched crosses are drawn no more.
    const int half = halfBox();
    for (CalibrationBox &b : CalibrationHitBoxes)
        b.width = b.height = uint16_t(2 * half);
    for (uint32_t j = Calibration_Index; j < 5; ++j) {
        CalibrationHitBoxes[j].x0 = uint16_t(CalibrationCrosses[j].x - half);
        CalibrationHitBoxes[j].y0 = uint16_t(CalibrationCrosses[j].y - half);
        drawCross(CalibrationCrosses[j].x, CalibrationCrosses[j].y, int(j) + 1);
    }
    Gui_SetTextMode(mode);
    Gui_SetFont(font);
    Wm_SelectWindow(previous);
    Gui_Unlock();
}

void closeRun()
{
    const WmHWin h = Calibration_Handle;
    Calibration_Handle = 0;
    if (h)
        Wm_DeleteWindow(h);
    Screen_Change(Cur_Sheet);
}

void Calibration_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_DELETE: UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1; break;
    case WM_PAINT: Calibration_DrawCross(); break;
    case WM_TOUCH:
        Calibration_Timeout = 1;
        g_lastSecond = PanelClock.second;
        // A press counts; its release at the same place must not count for the next cross.
        if (!msg->data || !Calibration_HitTest(msg->x, msg->y))
            break;
        Calibration_StorePoint();
        if (++Calibration_Index >= 5) {
            Calibration_Timeout = 0;
            Calibration_Finish();
            closeRun();
            break;
        }
        Wm_InvalidateWindow(msg->hWin);
        Debug_Printf("pMsg->Data.v:%d\n", 15);
        break;
    case WM_NOTIFY_PARENT: Debug_Printf("pMsg->Data.v:%d\n", msg->data); break;
    default: Wm_DefaultProc(msg); break;
    }
}

// Single-precision running sums, the products of two readings formed as 32-bit integers.
struct Sums {
    float n = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
};

}  // namespace

void Calibration_SetDefaults()
{
    const int width = g_simConfig.width;
    const bool portrait = Sim_Portrait();
    const PanelDefaults *d = &DEFAULTS[0];
    for (const PanelDefaults &p : DEFAULTS)
        if (p.width == width && p.portrait == portrait)
            d = &p;
    for (int i = 0; i < 5; ++i)
        CalibrationCrosses[i] = d->crosses[i];
    const int32_t *c = d->coefficients;
    system_parameter.calibration = CalibrationData{c[0], c[1], c[2], c[3], c[4], c[5], 65536};
}

WmHWin Calibration_Start()
{
    // The wide panels' start writes the opening's line once more itself and takes a message on
    // show down before the crosses cover the display.
    if (wide())
        Debug_Printf("Calibrate_Setting\r\n");
    Idle_ScreenUp = 1;  // the communication-error notice waits while the crosses are up
    if (wide())
        MessageWindow_Close();
    const bool portrait = Sim_Portrait();
    const int w = portrait ? g_simConfig.height : g_simConfig.width;
    const int h = portrait ? g_simConfig.width : g_simConfig.height;
    Gui_Lock();
    Calibration_Handle = Wm_CreateWindowAsChild(0, 0, w, h, Wm_GetDesktopWindow(),
                                                WM_CF_SHOW | WM_CF_STAYONTOP, Calibration_WndProc);
    Wm_SelectWindow(Calibration_Handle);
    Gui_Unlock();
    Calibration_Index = 0;
    return Calibration_Handle;
}

bool Calibration_HitTest(int x, int y)
{
    if (Calibration_Index >= 5)
        return false;
    const CalibrationBox &b = CalibrationHitBoxes[Calibration_Index];
    return x >= b.x0 && x <= b.x0 + b.width && y >= b.y0 && y <= b.y0 + b.height;
}

void Calibration_StorePoint()
{
    const uint32_t i = Calibration_Index;
    if (i >= 5)
        return;
    Calibration_Recorded.x[i] = TouchRaw.x;
    Calibration_Recorded.y[i] = TouchRaw.y;
    Calibration_Recorded.xfb[i] = CalibrationCrosses[i].x;
    Calibration_Recorded.yfb[i] = CalibrationCrosses[i].y;
}

int Calibration_Solve()
{
    const CalibrationPoints &p = Calibration_Recorded;
    Sums s;
    for (int i = 0; i < 5; ++i) {
        s.n += 1.0f;
        s.x += float(p.x[i]);
        s.y += float(p.y[i]);
        s.xx += float(int32_t(uint32_t(p.x[i]) * uint32_t(p.x[i])));
        s.yy += float(int32_t(uint32_t(p.y[i]) * uint32_t(p.y[i])));
        s.xy += float(int32_t(uint32_t(p.x[i]) * uint32_t(p.y[i])));
    }
    const double P = double(s.xx) * s.yy - double(s.xy) * s.xy;
    const double Q = double(s.xy) * s.x - double(s.xx) * s.y;
    const double R = double(s.xy) * s.y - double(s.yy) * s.x;
    const float det = float(R * s.x + P * s.n + s.y * Q);
    if (det > -0.1f && det < 0.1f) {
        Debug_Printf("Determinant is too small!\n");
        return 1;
    }
    // One row of the solution: the panel coordinate v of each cross against the readings.
    auto solve = [&](const int32_t *v, int32_t out[3]) {
        float t = 0, tx = 0, ty = 0;
        for (int i = 0; i < 5; ++i) {
            t += float(v[i]);
            tx += float(int32_t(uint32_t(v[i]) * uint32_t(p.x[i])));
            ty += float(int32_t(uint32_t(v[i]) * uint32_t(p.y[i])));
        }
        const double T = t, Tx = tx, Ty = ty;
        const float num[3] = {
            float((Tx * s.yy - Ty * s.xy) * s.n + T * R + (Ty * s.x - Tx * s.y) * s.y),
            float(s.n * (Ty * s.xx - s.xy * Tx) + (Tx * s.y - Ty * s.x) * s.x + Q * T),
            float(s.x * (Ty * s.xy - Tx * s.yy) + T * P + s.y * (s.xy * Tx - Ty * s.xx))};
        for (int k = 0; k < 3; ++k) {
            const double q = double(num[k]) / det * 65536.0;
            out[k] = q >= 2147483647.0 ? INT32_MAX : (q <= -2147483648.0 ? INT32_MIN : int32_t(q));
        }
    };
    int32_t abc[3], def[3];
    solve(p.xfb, abc);
    Debug_Printf("%10d %10d %10d\n", abc[0], abc[1], abc[2]);
    solve(p.yfb, def);
    system_parameter.calibration =
        CalibrationData{abc[0], abc[1], abc[2], def[0], def[1], def[2], 65536};
    Debug_Printf("%10d %10d %10d%10d\n", def[0], def[1], def[2], 65536);
    return 0;
}

void Calibration_Finish()
{
    Calibration_LastResult = Calibration_Solve();
    Calibration_Store();
    Calibration_Load();
    Gui_Lock();
    const WmHWin previous = Wm_SelectWindow(Calibration_Handle);
    const GuiRect r = Wm_GetWindowRect(Calibration_Handle);
    Gui_SetBkColor(0xFFFFFF);
    Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
    const GuiFont *font = Gui_SetFont(&GuiFont_Prop24);
    Gui_SetColor(0x000000);
    const int y = wide() ? 228 : (g_simConfig.width <= 320 ? 108 : 124);
    // Every run that reached the fifth cross ends with the one closing text the panel has. The
    // simulator's touches arrive in panel pixels already and its controller gives no raw
    // readings, so its fit never solves and the default coefficients stay in force, which is
    // what a touch in panel pixels needs: the run has done all it can.
    dispFittingString("Calibration_Success", 100, y);
    Gui_SetFont(font);
    Wm_SelectWindow(previous);
    Gui_Unlock();
    // The wait is outside the GUI lock, so that the other tasks can draw meanwhile.
    OSTimeDly(RESULT_TICKS);
    Idle_ScreenUp = 0;
    CommError_Pending = 0;
}

void Calibration_OpenRequested()
{
    if (!UiRequestFlags[UI_REQ_CALIBRATION])
        return;
    Debug_Printf("Calibrate_Setting\r\n");
    Calibration_Timeout = 1;
    g_lastSecond = PanelClock.second;
    Calibration_SetDefaults();
    Calibration_Start();
    UiRequestFlags[UI_REQ_CALIBRATION] = 0;
}

void Calibration_TimeoutStep()
{
    if (Calibration_Timeout == 0 || !Calibration_Handle)
        return;
    const int32_t second = PanelClock.second;
    if (second == g_lastSecond)
        return;
    g_lastSecond = second;
    if (++Calibration_Timeout >= TIMEOUT_END) {
        // As after a finished run: a failure held back meanwhile is reported with the next one.
        Calibration_Timeout = 0;
        Idle_ScreenUp = 0;
        CommError_Pending = 0;
        closeRun();
    }
}

void Calibration_Reset()
{
    Calibration_Recorded = CalibrationPoints{};
    TouchRaw = TouchRawReading{};
    Calibration_Index = 0;
    Calibration_Timeout = 0;
    Calibration_LastResult = -1;
    Calibration_Handle = 0;
    g_lastSecond = -1;
}
