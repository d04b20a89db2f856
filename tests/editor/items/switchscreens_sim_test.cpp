// Screen switches placed and compiled by the editor, run by the simulator's kernel and touched
// as the window thread touches: a switch to the screen already shown builds it again, one to the
// open pop-up leaves it as it is, and a protected switch goes where its record points once the
// password is right.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "dialog.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "numkeyboards.h"
#include "screens.h"
#include "syspara.h"
#include "systemtargets.h"
#include "userlevels.h"

#include "dropdown/compiledrun.h"

#include "switchfake.h"
#include "switchitem.h"
#include "switchplacing.h"

extern int Item_Count;

namespace {

constexpr int kAgainX = 300, kAgainY = 150;  // to "Main", on "Main"
constexpr int kOpenX = 300, kOpenY = 20;     // opens "Popup", on "Main"
constexpr int kInPopupX = 0, kInPopupY = 0;   // opens "Popup", on "Popup"
constexpr int kCloseX = 150, kCloseY = 150;   // closes a window, on "Main"
constexpr int kCloseInPopupX = 100;           // closes a window, on "Popup" beside the other
constexpr int kGuardedX = 20, kGuardedY = 150; // "back", naming "Trend", behind a password

SwitchItem *placeScreenSwitch(TvnDrawScene *screen, int id, const QPointF &at, int operation,
                              const QString &target)
{
    SwitchItem *s = placePlainSwitch(screen, id, at, QStringLiteral("GO"), QStringLiteral("GO"));
    ScreenOperation op;
    op.nOperType = operation;
    op.sScreenName = target;
    s->setScreenOperation(op);
    return s;
}

class ScreenSwitchRun : public CompiledRun
{
protected:
    void place(CompileFixture &f) override
    {
        // The fixture's stand-in items write no record of their own: without them the records
        // of each screen are the ones it counts.
        for (LookItem *look : {f.numeric, f.alarm, f.dropdown})
            delete look;
        f.numeric = f.alarm = f.dropdown = nullptr;
        placeScreenSwitch(f.screenA, 10, QPointF(kAgainX, kAgainY), 0, QStringLiteral("Main"));
        placeScreenSwitch(f.screenA, 11, QPointF(kOpenX, kOpenY), 2, QStringLiteral("Popup"));
        placeScreenSwitch(f.popup, 12, QPointF(kInPopupX, kInPopupY), 2, QStringLiteral("Popup"));
        placeScreenSwitch(f.screenA, 13, QPointF(kCloseX, kCloseY), 3, QString());
        placeScreenSwitch(f.popup, 14, QPointF(kCloseInPopupX, 0), 3, QString());

        // Back to the previous screen, but the screen list still names "Trend"; touching it
        // needs level 4 and asks for the password, after which it sets level 2 and its notify
        // bit.
        SwitchItem *guarded = placeScreenSwitch(f.screenA, 15, QPointF(kGuardedX, kGuardedY), 1,
                                                QStringLiteral("Trend"));
        ScreenOperation op = guarded->m_screenOperation;
        op.bLoginIfLevelLow = true;
        op.bChangeLevel = true;
        op.nNewLevel = 2;
        guarded->setScreenOperation(op);
        ItemSecurity security;
        security.touchEnabled = true;
        security.touchMode = ByLevel;
        security.touchLevel = 3;
        security.notifyEnabled = true;
        security.notifyState = 1;
        security.notifyAddr = internalAddr(QStringLiteral("LB"), 50);
        guarded->setSecurity(security);
    }

    // Presses a button of the decimal keyboard where the window thread would touch it.
    void press(int id)
    {
        const WmHWin button = Dialog_GetItem(PasswordKeyboard_Handle, id);
        ASSERT_NE(button, 0) << id;
        const GuiRect r = Wm_GetWindowRect(button);
        tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    }

    // A pixel of the frame buffer overwritten as a stray drawing would leave it: only a repaint
    // of what lies there brings the screen's own colour back.
    static void scribble(int x, int y) { LCD_FrameBuffer()[x + y * LCD_GetSide()] = 0x00FFFFFF; }
    static uint16_t colour(const QColor &c)
    {
        return uint16_t(((c.red() >> 3) << 11) | ((c.green() >> 2) << 5) | (c.blue() >> 3));
    }
};

} // namespace

TEST_F(ScreenSwitchRun, ASwitchToTheScreenShownBuildsItAgain)
{
    ASSERT_TRUE(OS_TickStep(600));
    ASSERT_EQ(Cur_Sheet, 0);
    const uint16_t screen = colour(CompileFixture::kScreenColour);
    ASSERT_EQ(pixel(450, 250), screen);
    scribble(450, 250);
    ASSERT_NE(pixel(450, 250), screen);

    tap(kAgainX + 5, kAgainY + 5);
    ASSERT_TRUE(OS_TickStep(700));
    EXPECT_EQ(Cur_Sheet, 0);
    EXPECT_EQ(system_parameter.Window_Flag, 0);
    EXPECT_EQ(pixel(450, 250), screen);
}

// A request for the window already open as the pop-up is dropped: the pop-up stays as it is,
// not drawn again.
TEST_F(ScreenSwitchRun, ASwitchToTheOpenPopupLeavesItAsItIs)
{
    ASSERT_TRUE(OS_TickStep(600));
    tap(kOpenX + 5, kOpenY + 5);
    ASSERT_TRUE(OS_TickStep(700));
    ASSERT_EQ(system_parameter.Window_Flag, 1);
    const int px = system_parameter.Window_X, py = system_parameter.Window_Y;
    // A pixel of the pop-up's other switch, which the pop-up would draw again if it opened anew.
    const int wx = px + kCloseInPopupX + 90, wy = py + 90;
    const uint16_t window = pixel(wx, wy);
    scribble(wx, wy);
    ASSERT_NE(pixel(wx, wy), window);

    tap(px + kInPopupX + 5, py + kInPopupY + 5);
    ASSERT_TRUE(OS_TickStep(1500));
    EXPECT_EQ(system_parameter.Window_Flag, 1);
    EXPECT_EQ(system_parameter.Window_X, px);
    EXPECT_EQ(system_parameter.Window_Y, py);
    EXPECT_NE(pixel(wx, wy), window);
}

TEST_F(ScreenSwitchRun, ACloseWindowSwitchClosesTheOpenPopupOnly)
{
    ASSERT_TRUE(OS_TickStep(600));
    // With no pop-up open there is nothing to close, and the screen is left as it is.
    scribble(450, 250);
    tap(kCloseX + 5, kCloseY + 5);
    ASSERT_TRUE(OS_TickStep(700));
    EXPECT_EQ(system_parameter.Window_Flag, 0);
    EXPECT_NE(pixel(450, 250), colour(CompileFixture::kScreenColour));

    tap(kOpenX + 5, kOpenY + 5);
    ASSERT_TRUE(OS_TickStep(700));
    ASSERT_EQ(system_parameter.Window_Flag, 1);
    const int px = system_parameter.Window_X, py = system_parameter.Window_Y;
    tap(px + kCloseInPopupX + 5, py + 5);
    ASSERT_TRUE(OS_TickStep(1500));
    EXPECT_EQ(system_parameter.Window_Flag, 0);
    EXPECT_EQ(Cur_Sheet, 0);
    EXPECT_EQ(pixel(px + 150, py + 50), colour(CompileFixture::kScreenColour));
}

// The password keyboard's path follows the switch record's screen, not its operation: the
// "back" switch goes to "Trend" once a password of a high enough level is entered.
TEST_F(ScreenSwitchRun, AProtectedSwitchGoesToTheScreenItsRecordNames)
{
    ASSERT_TRUE(OS_TickStep(600));
    ASSERT_EQ(Cur_Sheet, 0);
    system_parameter.userPasswords[4] = 5555;  // level 5
    ASSERT_EQ(system_parameter.userLevel, 1);
    tap(kGuardedX + 5, kGuardedY + 5);
    ASSERT_TRUE(OS_TickStep(300));
    ASSERT_NE(PasswordKeyboard_Handle, 0);
    EXPECT_EQ(KbdTarget, KBD_TARGET_ITEM_PASSWORD);
    static const int digitIds[10] = {2353, 2354, 2355, 2356, 2357, 2348, 2349, 2350, 2351, 2352};
    for (int i = 0; i < 4; ++i)
        press(digitIds[5]);
    press(2364);  // Enter
    ASSERT_TRUE(OS_TickStep(1500));
    EXPECT_EQ(Cur_Sheet, 1);
    EXPECT_EQ(Pre_Sheet, 0);
    EXPECT_EQ(system_parameter.userLevel, 2);
    EXPECT_EQ(LocalBit[50], 1);
}
