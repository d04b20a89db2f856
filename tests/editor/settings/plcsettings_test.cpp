// The PLC control and panel status dialogs driven as a user would, in both languages.
#include "hmistatusdialog.h"
#include "plcdialogtest.h"
#include "plccontroldialog.h"
#include "projectsysdata.h"
#include "ui_hmistatusdialog.h"
#include "ui_plccontroldialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// Only sText is set and the other fields keep what a new PlcAddr starts with, so two addresses
// made here from one text can be compared as part of a whole record.
PlcAddr wordAddr(const QString &text)
{
    PlcAddr a;
    a.sText = text;
    return a;
}

using PlcSettingsTest = PlcDialogTest;

// Parameter 0 runs a test in Chinese and 1 in English; the lambda turns the number into the ending
// of the test's name, so a failure shows its language.
INSTANTIATE_TEST_SUITE_P(Languages, PlcSettingsTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

// One function row as both dialogs show it.
struct Row
{
    // The brace lists in rows() fill these members by position, so box, edit and button keep this
    // order. The pointers belong to the dialog's form and must not be used after the dialog is
    // gone.
    QCheckBox *box;
    QLineEdit *edit;
    QPushButton *button;
};

// The index of a row here is the index into the expected lists of the tests: 0 scene switch, 1
// recipe change, 2 recipe write, 3 user level. A row moved here has to move in those lists, and in
// the lists read back from the record, too.
QVector<Row> rows(PLCControlDialog &d)
{
    return {{d.ui->bCtlSceneSwitch, d.ui->lineEdit_sSwitchSceneAddr, d.ui->pushButton_addrBegin},
            {d.ui->bCtlRecipeChange, d.ui->lineEdit_sChangeRecipeAddr, d.ui->pushButton_addrBegin_2},
            {d.ui->bCtlRecipeWrite, d.ui->lineEdit_sWriteRecipeAddr, d.ui->pushButton_addrBegin_3},
            {d.ui->bCtlCurUserId, d.ui->lineEdit_sCtlUserIdAddr, d.ui->pushButton_addrBegin_4}};
}

// The overload for the status dialog has three rows, so a loop made for four must leave out index
// 3. Having the same name for both dialogs lets one template check either of them.
QVector<Row> rows(HMIStatusDialog &d)
{
    return {{d.ui->bCurSceneId, d.ui->lineEdit_screen, d.ui->pushButton_addrBegin},
            {d.ui->bCurRecipeId, d.ui->lineEdit_formula, d.ui->pushButton_addrBegin_2},
            {d.ui->bCurUserLevel, d.ui->lineEdit_userlevel, d.ui->pushButton_addrBegin_3}};
}

// Holds both dialogs to one rule: the edit and the button of a row are enabled exactly when its
// box is ticked, and the text does not depend on the tick. `ticks` and `texts` need an entry for
// each row, as they are indexed up to r.size() without a check.
template <typename Dialog>
void expectRowsFollowTheirTicks(Dialog &d, const QVector<bool> &ticks, const QStringList &texts)
{
    const QVector<Row> r = rows(d);
    for (int i = 0; i < r.size(); ++i) {
        // The same expectations run once per row; the index in the trace tells which row failed.
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].box->isChecked(), ticks[i]);
        EXPECT_EQ(r[i].edit->isEnabled(), ticks[i]);
        EXPECT_EQ(r[i].button->isEnabled(), ticks[i]);
        EXPECT_EQ(r[i].edit->text(), texts[i]);
    }
}

TEST_P(PlcSettingsTest, FormsCarryTheirObjectsTextsAndSizes)
{
    PlcControlSetting control;
    PLCControlDialog plc(window.get(), &control);
    // One size is expected for both languages, so a longer English text must not widen the form.
    EXPECT_EQ(plc.size(), QSize(399, 313));
    EXPECT_EQ(plc.windowTitle(), english() ? QStringLiteral("PLC Control") : QStringLiteral("PLC控制"));
    // In this dialog the group box repeats the window title; the status dialog below has a
    // separate text for its group box.
    EXPECT_EQ(plc.ui->groupBox->title(), plc.windowTitle());
    const QStringList plcTexts = english() ? QStringList{"Control Screen Switch", "Control Change into Recipe",
                                                         "Control Write into Recipe", "Control Current PermissionLevel"}
                                           : QStringList{"控制画面切换", "控制更改配方", "控制写入配方", "控制当前权限等级"};
    const QVector<Row> plcRows = rows(plc);
    for (int i = 0; i < plcRows.size(); ++i) {
        EXPECT_EQ(plcRows[i].box->text(), plcTexts[i]);
        // The button is flat and has no text, so the icon is what the user has to recognise it by.
        EXPECT_TRUE(plcRows[i].button->text().isEmpty());
        EXPECT_FALSE(plcRows[i].button->icon().isNull());
        EXPECT_TRUE(plcRows[i].button->isFlat());
        // The row's widgets stand on one line.
        EXPECT_EQ(plcRows[i].edit->y(), plcRows[i].box->y());
        EXPECT_EQ(plcRows[i].button->y(), plcRows[i].box->y());
    }
    EXPECT_EQ(plc.ui->buttonBox->button(QDialogButtonBox::Help)->text(), english() ? "Help" : "帮助");

    HmiStatusSetting status;
    HMIStatusDialog hmi(window.get(), &status);
    EXPECT_EQ(hmi.size(), QSize(401, 331));
    EXPECT_EQ(hmi.windowTitle(), english() ? QStringLiteral("HMI State") : QStringLiteral("HMI状态"));
    EXPECT_EQ(hmi.ui->groupBox->title(),
              english() ? QStringLiteral("HMI Information Write To PLC") : QStringLiteral("HMI信息写入PLC"));
    const QStringList hmiTexts = english() ? QStringList{"Screen Index", "Recipe Index", "User Level"}
                                           : QStringList{"当前画面序号", "当前配方序号", "当前用户等级"};
    const QVector<Row> hmiRows = rows(hmi);
    for (int i = 0; i < hmiRows.size(); ++i) {
        EXPECT_EQ(hmiRows[i].box->text(), hmiTexts[i]);
        EXPECT_EQ(hmiRows[i].edit->y(), hmiRows[i].box->y());
        EXPECT_EQ(hmiRows[i].button->y(), hmiRows[i].box->y());
    }
    // A dialog that already has an object name keeps it.
    QDialog named;
    named.setObjectName(QStringLiteral("mine"));
    // The bare form is set up on a plain QDialog, without the code of HMIStatusDialog. What is
    // checked below, an enabled and unticked first box, therefore comes from the form itself and
    // not from a record read by a constructor.
    Ui_HMIStatusDialog form;
    form.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("mine"));
    EXPECT_TRUE(form.bCurSceneId->isEnabled());
    EXPECT_FALSE(form.bCurSceneId->isChecked());
}

TEST_P(PlcSettingsTest, ANewProjectShowsEveryRowOffWithItsStoredAddress)
{
    PlcControlSetting control;
    // One address differs from the LW0 of the others, so a mix-up of rows would show LW7 in the
    // wrong place.
    control.sWriteRecipeAddr = wordAddr(QStringLiteral("LW7"));
    PLCControlDialog plc(window.get(), &control);
    expectRowsFollowTheirTicks(plc, {false, false, false, false}, {"LW0", "LW0", "LW7", "LW0"});
    // A click reaches the row's slot; the text stays.
    QTest::mouseClick(plc.ui->bCtlRecipeWrite, Qt::LeftButton, {}, QPoint(5, 5));
    expectRowsFollowTheirTicks(plc, {false, false, true, false}, {"LW0", "LW0", "LW7", "LW0"});
    // The second click takes the tick off again. Clicks go to (5, 5), close to the tick mark,
    // because QTest clicks the centre by default and the centre of a check box wider than its text
    // can lie outside the part that reacts.
    QTest::mouseClick(plc.ui->bCtlRecipeWrite, Qt::LeftButton, {}, QPoint(5, 5));
    expectRowsFollowTheirTicks(plc, {false, false, false, false}, {"LW0", "LW0", "LW7", "LW0"});
    // Both clicks changed widgets and not the record: it still equals a new one with LW7 as its
    // write address, since nothing is stored before OK.
    EXPECT_EQ(control, [] { PlcControlSetting c; c.sWriteRecipeAddr = wordAddr("LW7"); return c; }());
    // A state set from code is no click: the row's slot is not reached.
    plc.ui->bCtlSceneSwitch->setChecked(true);
    // In Qt, setChecked() emits toggled() but not clicked(). A slot moved to toggled() would
    // enable the edit here and fail this check.
    EXPECT_FALSE(plc.ui->lineEdit_sSwitchSceneAddr->isEnabled());
    EXPECT_FALSE(plc.ui->pushButton_addrBegin->isEnabled());

    HmiStatusSetting status;
    // A flag already set in the record must enable its row when the dialog is built, with no click
    // involved.
    status.bCurRecipeId = true;
    HMIStatusDialog hmi(window.get(), &status);
    expectRowsFollowTheirTicks(hmi, {false, true, false}, {"LW0", "LW0", "LW0"});
}

// Each function on or off with a valid word, a bit or an empty text: the refusal names the
// function, or OK writes the flags and every working address.
TEST_P(PlcSettingsTest, OkChecksTheTickedWordAddressesOnly)
{
    // A bit address such as LB0 has its message checked in full, the row's label followed by this
    // text; for an empty text just the label at the start is checked.
    const QString bitRefusal = english() ? QStringLiteral("Register type does not match address request!")
                                         : QStringLiteral("寄存器类型与地址要求不匹配！");
    // The labels in the warnings are worded differently from the check boxes, "Control screen
    // switching: " against "Control Screen Switch", so the lists of the form test cannot be reused
    // here.
    const QStringList plcLabels = english()
        ? QStringList{"Control screen switching: ", "Control change of recipe: ", "Control write recipe: ",
                      "Control the current user permission level: "}
        : QStringList{"控制画面切换：", "控制更改配方：", "控制写入配方：", "控制当前用户权限等级："};
    const QStringList hmiLabels = english() ? QStringList{"Screen address: ", "Recipe address: ", "User level: "}
                                            : QStringList{"画面地址：", "配方地址：", "用户等级："};
    enum Text { Valid, Bit, Empty };
    // Four rows, on or off, with three texts make 24 passes for the control dialog; the status
    // dialog has 18, as it lacks the fourth row. Each pass starts from new records and a new
    // dialog, so no result depends on an earlier one.
    for (int row = 0; row < 4; ++row)
        for (bool on : {false, true})
            for (Text text : {Valid, Bit, Empty}) {
                SCOPED_TRACE(QStringLiteral("row %1 on %2 text %3").arg(row).arg(on).arg(text).toStdString());
                const QString typed = text == Valid ? QStringLiteral("LW12") : text == Bit ? "LB0" : "";
                for (int dialogKind = 0; dialogKind < 2; ++dialogKind) {
                    // Row 3 would index past the end of the status dialog's rows and labels.
                    if (dialogKind == 1 && row == 3)
                        continue;
                    // The fixture appends the text of each box it answers, so the list is emptied
                    // for the count below to cover this pass alone.
                    warnings.clear();
                    PlcControlSetting control;
                    HmiStatusSetting status;
                    // The last row starts from LW3 and not LW0, which tells a stored address that
                    // was kept from one reset to the default.
                    control.sCtlUserIdAddr = wordAddr(QStringLiteral("LW3"));
                    status.sCurUserLevelAddr = wordAddr(QStringLiteral("LW3"));
                    // These copies are taken before the dialog gets the record's address; after a
                    // refusal the record must equal them, flags included.
                    const PlcControlSetting controlBefore = control;
                    const HmiStatusSetting statusBefore = status;
                    // rows() needs the concrete dialog type, so the rows are collected before the
                    // dialog goes into this pointer, which deletes it at the end of the pass.
                    std::unique_ptr<QDialog> dialog;
                    QVector<Row> r;
                    if (dialogKind == 0) {
                        auto *d = new PLCControlDialog(window.get(), &control);
                        r = rows(*d);
                        dialog.reset(d);
                    } else {
                        auto *d = new HMIStatusDialog(window.get(), &status);
                        r = rows(*d);
                        dialog.reset(d);
                    }
                    if (on)
                        QTest::mouseClick(r[row].box, Qt::LeftButton, {}, QPoint(5, 5));
                    // setText() also works on a disabled edit. That is how a bad text gets into a
                    // row that is off, to show that OK neither checks nor stores it.
                    r[row].edit->setText(typed);
                    // A refusal runs a message box inside this call. The fixture's timer fires in
                    // the event loop of that box and closes it, so accept() returns with the text
                    // already in `warnings`.
                    dialog->accept();
                    // Both conditions are needed: LB0 in a ticked row is refused, the same LB0 in
                    // an unticked row passes.
                    const bool refused = on && text != Valid;
                    if (refused) {
                        // This has to be an ASSERT because the next lines read warnings[0], which
                        // does not exist in an empty list.
                        ASSERT_EQ(warnings.size(), 1);
                        const QString label = dialogKind == 0 ? plcLabels[row] : hmiLabels[row];
                        EXPECT_TRUE(warnings[0].startsWith(label)) << warnings[0].toStdString();
                        if (text == Bit) {
                            EXPECT_EQ(warnings[0], label + bitRefusal);
                        }
                        // A QDialog that was never finished also reports Rejected, its starting
                        // result of 0. The line shows that the accept did not go through, not that
                        // the dialog was closed.
                        EXPECT_EQ(dialog->result(), QDialog::Rejected);
                        EXPECT_TRUE(control == controlBefore);
                        EXPECT_TRUE(status == statusBefore);
                        continue;
                    }
                    EXPECT_TRUE(warnings.isEmpty());
                    EXPECT_EQ(dialog->result(), QDialog::Accepted);
                    // What is written: the flag of the ticked row, the typed address when it was
                    // checked, the working (stored) address otherwise.
                    const QStringList expected = dialogKind == 0
                        ? QStringList{"LW0", "LW0", "LW0", "LW3"}
                        : QStringList{"LW0", "LW0", "LW3"};
                    // Read back in row order, so that one comparison serves both dialogs.
                    QStringList written;
                    QVector<bool> flags;
                    if (dialogKind == 0) {
                        written = QStringList{control.sSwitchSceneAddr.sText, control.sChangeRecipeAddr.sText,
                                              control.sWriteRecipeAddr.sText, control.sCtlUserIdAddr.sText};
                        flags = {control.bCtlSceneSwitch, control.bCtlRecipeChange, control.bCtlRecipeWrite,
                                 control.bCtlCurUserId};
                    } else {
                        written = QStringList{status.sCurSceneAddr.sText, status.sCurRecipeAddr.sText,
                                              status.sCurUserLevelAddr.sText};
                        flags = {status.bCurSceneId, status.bCurRecipeId, status.bCurUserLevel};
                    }
                    // With row 1 of the control dialog on and LW12 typed, this becomes LW0, LW12,
                    // LW0, LW3. With the row off it stays LW0, LW0, LW0, LW3, whatever was typed.
                    QStringList want = expected;
                    if (on)
                        want[row] = QStringLiteral("LW12");
                    EXPECT_EQ(written, want);
                    // With row 2 on, flags[2] must be true and the others false; with `on` false,
                    // no flag may be set.
                    for (int i = 0; i < flags.size(); ++i)
                        EXPECT_EQ(flags[i], on && i == row) << i;
                }
            }
}

TEST_P(PlcSettingsTest, TheFirstRefusalInRowOrderIsTheOnlyOneAndCancelKeepsTheRecord)
{
    PlcControlSetting control;
    PLCControlDialog plc(window.get(), &control);
    QTest::mouseClick(plc.ui->bCtlSceneSwitch, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(plc.ui->bCtlCurUserId, Qt::LeftButton, {}, QPoint(5, 5));
    // Rows 0 and 3 are both ticked and both hold a bit address, so either would be refused alone.
    // A single warning with the label of row 0 proves that the check stops at the first failure.
    plc.ui->lineEdit_sSwitchSceneAddr->setText(QStringLiteral("LB1"));
    plc.ui->lineEdit_sCtlUserIdAddr->setText(QStringLiteral("LB2"));
    plc.accept();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(pickText("控制画面切换：", "Control screen switching: ")));

    HmiStatusSetting status;
    HMIStatusDialog hmi(window.get(), &status);
    QTest::mouseClick(hmi.ui->bCurSceneId, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(hmi.ui->bCurRecipeId, Qt::LeftButton, {}, QPoint(5, 5));
    // Here the first row is valid and the second is not. The check passes LW5 before it stops, and
    // the record must still get neither LW5 nor a flag.
    hmi.ui->lineEdit_screen->setText(QStringLiteral("LW5"));
    hmi.ui->lineEdit_formula->setText(QStringLiteral("LB0"));
    // The warning of the control dialog is still in the list and would make the count 2.
    warnings.clear();
    hmi.accept();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(pickText("配方地址：", "Recipe address: ")));
    // The passed check already shows its normalised text; Cancel still keeps the record.
    EXPECT_EQ(hmi.ui->lineEdit_screen->text(), QStringLiteral("LW5"));
    hmi.reject();
    EXPECT_TRUE(status == HmiStatusSetting());
}

} // namespace

namespace {

// Every row's address button of both dialogs: a quit puts the working address back over a
// typed text, a picked address shows at once and is what OK stores, also for a row switched off
// afterwards; the window keeps the word kind. Help opens the dialog's topic and leaves it open.
TEST_P(PlcSettingsTest, TheAddressButtonsShowTheWorkingAddressAndHelpOpensTheTopic)
{
    // addressAnswer() keeps a pointer to this string and not a copy, so each press of an address
    // button reads its current value.
    QString number;
    window->dialog_runner = addressAnswer(&number);
    for (int dialogKind = 0; dialogKind < 2; ++dialogKind)
        for (int row = 0; row < (dialogKind == 0 ? 4 : 3); ++row) {
            SCOPED_TRACE(QStringLiteral("dialog %1 row %2").arg(dialogKind).arg(row).toStdString());
            PlcControlSetting control;
            HmiStatusSetting status;
            std::unique_ptr<QDialog> dialog;
            QVector<Row> r;
            // The button box is reached through the concrete form as well, so it is picked up
            // while the dialog's type is still known.
            QDialogButtonBox *buttons = nullptr;
            if (dialogKind == 0) {
                auto *d = new PLCControlDialog(window.get(), &control);
                r = rows(*d);
                buttons = d->ui->buttonBox;
                dialog.reset(d);
            } else {
                auto *d = new HMIStatusDialog(window.get(), &status);
                r = rows(*d);
                buttons = d->ui->buttonBox;
                dialog.reset(d);
            }
            // show() instead of exec() leaves control with the test, and the visibility check
            // after Help needs a dialog that is on view.
            dialog->show();
            QTest::mouseClick(r[row].box, Qt::LeftButton, {}, QPoint(5, 5));
            // click() does nothing on a disabled button, so the presses below would have no effect
            // if the row were still off.
            ASSERT_TRUE(r[row].button->isEnabled());
            r[row].edit->setText(QStringLiteral("LW99"));
            // Starts from 0 so that the 1 expected below must have been written by the address
            // button.
            window->m_nAddrKind = 0;
            // An empty number makes the runner quit the address dialog. LW99 was just typed and
            // never became the working address, so the edit returns to LW0.
            number.clear();
            r[row].button->click();
            EXPECT_EQ(r[row].edit->text(), QStringLiteral("LW0"));
            EXPECT_EQ(window->m_nAddrKind, 1);
            // Just the number is typed into the address dialog; the edit must show it with the
            // register name in front, LW7.
            number = QStringLiteral("7");
            r[row].button->click();
            EXPECT_EQ(r[row].edit->text(), QStringLiteral("LW7"));
            QTest::mouseClick(r[row].box, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_FALSE(r[row].edit->isEnabled());
            EXPECT_FALSE(r[row].button->isEnabled());

            // Comparing the whole list also demands that one press asks for exactly one topic.
            EXPECT_EQ(helpTopicsOf(buttons), QList<int>{dialogKind == 0 ? 125 : 124});
            EXPECT_TRUE(dialog->isVisible());

            dialog->accept();
            ASSERT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(window->m_nAddrKind, 1);
            QStringList written;
            if (dialogKind == 0)
                written = {control.sSwitchSceneAddr.sText, control.sChangeRecipeAddr.sText,
                           control.sWriteRecipeAddr.sText, control.sCtlUserIdAddr.sText};
            else
                written = {status.sCurSceneAddr.sText, status.sCurRecipeAddr.sText, status.sCurUserLevelAddr.sText};
            QStringList want(written.size(), QStringLiteral("LW0"));
            // A picked address is stored even though its row is off by now, unlike a text typed
            // into an unticked row, which OK drops. Picking for row 2 of the status dialog gives
            // LW0, LW0, LW7.
            want[row] = QStringLiteral("LW7");
            EXPECT_EQ(written, want);
            const bool anyOn = dialogKind == 0 ? control.bCtlSceneSwitch || control.bCtlRecipeChange
                                                     || control.bCtlRecipeWrite || control.bCtlCurUserId
                                               : status.bCurSceneId || status.bCurRecipeId || status.bCurUserLevel;
            // The second click took the tick off, so the address is stored without its flag.
            EXPECT_FALSE(anyOn);
        }
    // The runner points to the local `number`, which ends with this function, while the window
    // belongs to the fixture and lives longer.
    window->dialog_runner = nullptr;
}

} // namespace
