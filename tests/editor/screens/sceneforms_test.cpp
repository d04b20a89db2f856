// The forms of the screen, window, copy, password and about dialogs: every control stands where
// its form's table puts it, and each dialog has the size its form gives it.
#include "aboutdlg.h"
#include "qcopyscreendlg.h"
#include "qcopywindowdlg.h"
#include "qfilepassworddlg.h"
#include "qnewwindowdlg.h"
#include "qtreectrlnewscreendlg.h"

#include <QLabel>
#include <QRect>

#include <gtest/gtest.h>

namespace {

// One row of the table. The object name alone is not enough to find a control, since all six
// dialogs have one called label.
struct Place
{
    QDialog *dialog;
    const char *object;
    // A widget's geometry is relative to its parent, so a control inside a group box is measured
    // from the corner of that box and not from the corner of the dialog.
    QRect rect;
};

} // namespace

// The window dialog's given-position choice is the one control placed otherwise: at its given
// 140 pixels it cuts "Specified Coordinates", so it is wider and the close-button choice beside
// it stands further right by as much.
TEST(SceneForms, EveryControlStandsWhereItsFormPutsIt)
{
    // The dialogs have no parent and are never shown, so what is measured is the layout they have
    // once constructed, before a window system could change it.
    QTreeCtrlNewScreenDlg screen(nullptr);
    QNewWindowDlg window(nullptr);
    QCopyScreenDlg copyScreen(nullptr);
    QCopyWindowDlg copyWindow(nullptr);
    QFilePassWordDlg prompt(QString(), nullptr);
    AboutDlg about(nullptr);
    // The rows hold pointers to the dialogs above, which must outlive the table. For the widened
    // choice the numbers work out so: radioButton_pos is 156 wide, 16 more than 140, and
    // radioButton_close therefore starts at 318 instead of 302. As 160 + 156 = 316, two pixels
    // stay free between them. Widening one control again means moving its neighbour in the same
    // way.
    const Place places[] = {
        {&screen, "label", {20, 10, 81, 30}},
        {&screen, "newscreen_name_lineedit", {80, 10, 191, 30}},
        {&screen, "label_2", {370, 10, 51, 30}},
        {&screen, "spinBox", {428, 10, 161, 30}},
        {&screen, "groupBox", {10, 50, 581, 161}},
        {&screen, "newscreen_silence_radiobutton", {20, 24, 70, 16}},
        {&screen, "label_bk", {90, 20, 73, 23}},
        {&screen, "newscreen_pushButton_bk", {169, 20, 181, 23}},
        {&screen, "label_frontcolor", {91, 50, 73, 23}},
        {&screen, "newscreen_pushButton_frontcolor", {170, 50, 181, 23}},
        {&screen, "label_style", {90, 80, 73, 21}},
        {&screen, "newscreen_style_combobox", {169, 81, 181, 20}},
        {&screen, "newscreen_picture_radiobutton", {16, 118, 70, 21}},
        {&screen, "newscreen_picture_lineedit", {86, 118, 271, 21}},
        {&screen, "newscreen_picture_pushButton", {370, 120, 21, 16}},
        {&screen, "graphicsView", {410, 10, 151, 131}},
        {&screen, "tableWidget", {10, 220, 581, 251}},
        {&screen, "pushButton_new", {10, 510, 75, 31}},
        {&screen, "pushButton_del", {90, 510, 75, 31}},
        {&screen, "pushButton_ch", {170, 510, 75, 31}},
        {&screen, "pushButton_sure", {340, 510, 81, 31}},
        {&screen, "pushButton_cancel", {430, 510, 81, 31}},
        {&screen, "pushButton_help", {520, 510, 71, 31}},

        {&window, "label", {10, 10, 41, 30}},
        {&window, "lineEdit_name", {60, 10, 131, 30}},
        {&window, "label_4", {240, 10, 41, 30}},
        {&window, "spinBox", {290, 10, 111, 30}},
        {&window, "groupBox_2", {10, 40, 591, 101}},
        {&window, "newscreen_silence_radiobutton", {18, 28, 65, 22}},
        {&window, "newscreen_picture_radiobutton", {18, 70, 65, 22}},
        {&window, "newscreen_picture_lineedit", {90, 70, 291, 22}},
        {&window, "newscreen_picture_pushButton", {400, 70, 21, 20}},
        {&window, "layoutWidget", {90, 20, 491, 38}},
        {&window, "groupBox_size", {10, 150, 431, 61}},
        {&window, "label_2", {20, 20, 71, 30}},
        {&window, "spinBox_w", {100, 20, 101, 30}},
        {&window, "label_3", {240, 20, 71, 30}},
        {&window, "spinBox_h", {320, 20, 101, 30}},
        {&window, "groupBox_pos", {10, 220, 431, 91}},
        {&window, "radioButton_center", {15, 23, 140, 16}},
        {&window, "radioButton_pos", {160, 23, 156, 16}},
        {&window, "radioButton_close", {318, 23, 100, 16}},
        {&window, "label_x", {15, 50, 80, 30}},
        {&window, "spinBox_x", {100, 50, 91, 30}},
        {&window, "label_y", {225, 50, 80, 30}},
        {&window, "spinBox_y", {310, 50, 91, 30}},
        {&window, "graphicsView", {450, 160, 151, 151}},
        {&window, "tableWidget", {10, 330, 591, 211}},
        {&window, "pushButton_new", {10, 560, 61, 31}},
        {&window, "pushButton_del", {110, 560, 71, 31}},
        {&window, "pushButton_ch", {210, 560, 71, 31}},
        {&window, "pushButton_ok", {380, 560, 61, 31}},
        {&window, "pushButton_cancel", {460, 560, 61, 31}},
        {&window, "helpbtn", {540, 560, 61, 31}},

        {&copyScreen, "label", {6, 11, 70, 21}},
        {&copyScreen, "lineEdit", {80, 10, 181, 20}},
        {&copyScreen, "pushButton_ok", {110, 40, 75, 23}},
        {&copyScreen, "pushButton_cancle", {190, 40, 75, 23}},
        {&copyWindow, "label", {7, 10, 80, 21}},
        {&copyWindow, "pushButton_ok", {107, 40, 75, 23}},
        {&copyWindow, "lineEdit", {90, 10, 170, 20}},
        {&copyWindow, "pushButton_cancle", {187, 40, 75, 23}},

        {&prompt, "labelfileprotection", {78, 15, 201, 21}},
        // The prompt wraps its words between the picture and the entry, from below the first
        // line to above the buttons: on one line the English one runs under the entry.
        {&prompt, "label_2", {78, 36, 91, 33}},
        {&prompt, "label", {10, 10, 61, 61}},
        {&prompt, "FilePassWordEntry", {170, 40, 113, 20}},
        {&prompt, "OKBtn", {133, 70, 75, 23}},
        {&prompt, "CancelBtn", {210, 70, 75, 23}},

        {&about, "label", {20, 10, 321, 30}},
        {&about, "label_2", {20, 50, 291, 30}},
        {&about, "time_label", {350, 50, 111, 30}},
        {&about, "OKBtn", {390, 10, 75, 30}},
        {&about, "textEdit", {20, 140, 381, 51}},
    };
    for (const Place &p : places) {
        // A failure is reported with the dialog's class and the object name, because the loop's
        // checks are the same lines for every row.
        SCOPED_TRACE(std::string(p.dialog->metaObject()->className()) + "." + p.object);
        // findChild searches all levels, so controls nested in group boxes are found by name as
        // well. The rows mix labels, buttons, spin boxes and views, and QWidget is the type they
        // share that has a geometry.
        const QWidget *widget = p.dialog->findChild<QWidget *>(QLatin1String(p.object));
        // A missing control ends the whole test, since its geometry cannot be read. A misplaced
        // one is only noted, and the remaining rows are still checked.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), p.rect);
    }
    // The dialogs' own sizes are listed apart from the controls, because only width and height are
    // fixed by the form; where a dialog stands on the screen is not checked.
    const std::pair<QDialog *, QSize> sizes[] = {{&screen, {611, 561}}, {&window, {631, 620}},
                                                 {&copyScreen, {273, 72}}, {&copyWindow, {268, 69}},
                                                 {&prompt, {288, 100}}, {&about, {489, 209}}};
    for (const auto &[dialog, size] : sizes)
        EXPECT_EQ(dialog->size(), size) << dialog->metaObject()->className();
    // Wrapping is what makes the narrow place work. The first line ends at 15 + 21 = 36, where
    // label_2 begins; label_2 ends at 36 + 33 = 69, just above the buttons at 70, and at 78 + 91 =
    // 169, just before the entry at 170.
    EXPECT_TRUE(prompt.findChild<QLabel *>(QStringLiteral("label_2"))->wordWrap());
}
