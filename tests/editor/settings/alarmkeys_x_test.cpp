// The alarm zone and PLC control dialogs as a person uses them on a real window system: an X
// server of the test's own with a window manager, every click and key a real input event sent
// through the server (xdotool). Escape on the alarm dialogs' prompts undoes the choice without
// asking again, a zone with rows opens with its first message ready to be typed over, Return
// presses OK and Escape cancels, the alarm tables take no edits of their own, and the PLC
// control rows follow their boxes toggled from the keyboard.
#include "../../support/realinput.h"

#include "bitalarmdialog.h"
#include "condalarmdialog.h"
#include "linkdialogtest.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "plccontroldialog.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "ui_bitalarmdialog.h"
#include "ui_condalarmdialog.h"
#include "ui_plccontroldialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <memory>

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_ALARMKEYS_ON_X";

TEST(AlarmDialogsOnX, RealClicksAndKeysOnTheDialogs)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("AlarmDialogsRealInput.*"));
}

// A main window over a working folder of the test's own, with two project languages and two
// screens, in the Chinese interface.
class AlarmDialogsRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(workInFolder(m_dir, &m_previous));
        window = std::make_unique<MainWindow>();
        window->m_pSysParameter = new SysParameter;
        window->m_pSysParameter->links = {LinkInfo(0, QStringLiteral("COM1"))};
        window->m_pSysParameter->model.languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        // A panel model whose internal memory holds the zones' read addresses, checked at OK.
        window->m_pSysParameter->model.modelName = QStringLiteral("Test7");
        ModelParam model;
        model.addrRange = 65535;
        window->m_modelParamMap.insert(QStringLiteral("Test7"), model);
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(m_previous);
    }

    // Three bit alarms from LB0 with the messages "m0" to "m2" in the first language.
    static BitAlarmZone threeAlarms()
    {
        BitAlarmZone z;
        z.nReadLen = 3;
        z.nLanCount = 2;
        z.sJumpScreens = z.sBackScreens = QVector<QString>(3, QStringLiteral("未使用"));
        z.messages.clear();
        for (int r = 0; r < 3; ++r)
            z.messages << BitAlarmMessage{true, QStringLiteral("m%1").arg(r)} << BitAlarmMessage{true, QString()};
        return z;
    }

    // Picks the item of a combo box through its opened list, as a user does with the keys.
    static bool pickWithKeys(QComboBox *box, int steps, const char *direction)
    {
        if (!clickOn(box) || !QTest::qWaitFor([box] { return box->view()->isVisible(); }, 60000))
            return false;
        for (int i = 0; i < steps; ++i)
            if (!key(direction))
                return false;
        return key("Return");
    }

    // Two condition alarm words from LW100 with the messages "w<word>k<level>" in the first
    // language.
    static CondAlarmZone twoWords()
    {
        CondAlarmZone z;
        z.sReadAddr.setDefault(true);
        z.sReadAddr.sText = QStringLiteral("LW100");
        z.sReadAddr.sNumber = QStringLiteral("100");
        z.nReadLen = 2;
        z.nLanCount = 2;
        for (int w = 0; w < 2; ++w)
            for (int l = 0; l < 2; ++l) {
                WordAlarmLimits limits;
                for (int k = 0; k < 4; ++k)
                    limits.limit[k].sMessage = l ? QString() : QStringLiteral("w%1k%2").arg(w).arg(k);
                z.limits << limits;
            }
        return z;
    }

    static bool clickCell(QTableWidget *table, int row, int c, int clicks = 1)
    {
        const QPoint centre = table->visualItemRect(table->item(row, c)).center();
        return at(table->viewport()->mapToGlobal(centre),
                  {QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks), QStringLiteral("1")});
    }

    // Whether an editor is open in a cell of the table: it is a shown child of the viewport.
    static bool editorOpen(QTableWidget *table)
    {
        const QList<QWidget *> children = table->viewport()->findChildren<QWidget *>();
        return std::any_of(children.begin(), children.end(), [](QWidget *w) { return w->isVisible(); });
    }

    // Double-clicks the message cell of row 2, asks that no editor opened in it, then types on the
    // table itself.
    static void doubleClickAndTypeOnTheTable(QTableWidget *table, int messageColumn)
    {
        ASSERT_TRUE(clickCell(table, 2, messageColumn, 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return table->currentRow() == 2; }, 60000));
        ASSERT_TRUE(keysDelivered());
        EXPECT_FALSE(editorOpen(table));
        table->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == table; }, 60000));
        ASSERT_TRUE(typeText(QStringLiteral("zz")));
        ASSERT_TRUE(keysDelivered());
    }

    static void returnAccepts(QDialog *d)
    {
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }, 60000));
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }

    static void escapeCancels(QDialog *d)
    {
        ASSERT_TRUE(key("Escape"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }, 60000));
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }

    static QStringList column(QTableWidget *table, int c)
    {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("-"));
        return texts;
    }

    QTemporaryDir m_dir;
    QString m_previous;
    std::unique_ptr<MainWindow> window;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, AlarmDialogsRealInput, name)

// A zone with rows opens with the first row current and its message selected in the message
// field, so that what is typed at once replaces that message in the language shown.
REAL_INPUT_TEST(TheFirstMessageIsFocusedAndTypedOver)
{
    BitAlarmZone z = threeAlarms();
    BitAlarmDialog d(window.get(), &z);
    ASSERT_TRUE(showActive(&d));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d.ui->sMessage; }, 60000));
    EXPECT_EQ(d.ui->sMessage->selectedText(), QStringLiteral("m0"));
    EXPECT_EQ(d.ui->sMessageType->text(), QStringLiteral("0"));
    ASSERT_TRUE(typeText(QStringLiteral("pump")));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(column(d.ui->BitAlarmTable, 2), (QStringList{"pump", "m1", "m2"}));
    escapeCancels(&d);
    EXPECT_EQ(z.messages[0].sMessage, QStringLiteral("m0"));
}

// Escape on the prompt of a type change puts the type back with no second prompt and leaves
// the read address and the rows as they were; Escape on the prompt of a smaller zone puts the
// count back and loses no row. Both prompts are titled "提示" with "确定" and "取消".
REAL_INPUT_TEST(EscapeOnThePromptsUndoesTheChoiceWithoutAskingAgain)
{
    BitAlarmZone z = threeAlarms();
    BitAlarmDialog d(window.get(), &z);
    ASSERT_TRUE(showActive(&d));

    QStringList seen;
    QTimer watch, watchAgain;
    const auto note = [&](QMessageBox *box) {
        seen << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') + buttonTexts(box);
    };
    answerNextBox(watch, note, "Escape");
    ASSERT_TRUE(pickWithKeys(d.ui->nAlarmType, 1, "Down"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty() && !QApplication::activeModalWidget(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow(); }, 60000));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(seen, QStringList{QStringLiteral("提示|是否更改当前报警类型|确定|取消")});
    EXPECT_EQ(d.ui->nAlarmType->currentIndex(), 0);
    EXPECT_EQ(d.ui->sReadAddr->text(), QStringLiteral("LB0"));
    EXPECT_EQ(column(d.ui->BitAlarmTable, 0), (QStringList{"LB0", "LB1", "LB2"}));

    answerNextBox(watchAgain, note, "Escape");
    ASSERT_TRUE(pickWithKeys(d.ui->nReadLen, 2, "Up"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2 && !QApplication::activeModalWidget(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow(); }, 60000));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(seen.value(1), QStringLiteral("提示|减小报警区大小将会导致丢失一些报警定义|确定|取消"));
    EXPECT_EQ(d.ui->nReadLen->currentIndex(), 3);
    EXPECT_EQ(column(d.ui->BitAlarmTable, 2), (QStringList{"m0", "m1", "m2"}));
    EXPECT_TRUE(d.isVisible());
}

// A row clicked hands its message to the message field with its text selected; the message
// typed there and Return press OK, the dialog's default button: the dialog closes accepted and
// the zone holds the message.
REAL_INPUT_TEST(ReturnInTheBitAlarmMessagePressesOk)
{
    BitAlarmZone z = threeAlarms();
    BitAlarmDialog d(window.get(), &z);
    ASSERT_TRUE(showActive(&d));
    ASSERT_TRUE(clickCell(d.ui->BitAlarmTable, 1, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.ui->sMessageType->text() == QStringLiteral("1"); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d.ui->sMessage; }, 60000));
    ASSERT_TRUE(typeText(QStringLiteral("pump")));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(column(d.ui->BitAlarmTable, 2), (QStringList{"m0", "pump", "m2"}));
    returnAccepts(&d);
    ASSERT_EQ(z.messages.size(), 6);
    EXPECT_EQ(z.messages[1 * 2].sMessage, QStringLiteral("pump"));
    EXPECT_EQ(z.messages[2 * 2].sMessage, QStringLiteral("m2"));
}

// A double-clicked row opens no editor in its cell, and keys typed on the table change no
// message; Escape then cancels and the zone keeps its messages.
REAL_INPUT_TEST(TheBitAlarmTableTakesNoEditsAndEscapeCancels)
{
    BitAlarmZone z = threeAlarms();
    BitAlarmDialog d(window.get(), &z);
    ASSERT_TRUE(showActive(&d));
    QTableWidget *table = d.ui->BitAlarmTable;
    doubleClickAndTypeOnTheTable(table, 2);
    EXPECT_EQ(column(table, 2), (QStringList{"m0", "m1", "m2"}));
    EXPECT_EQ(d.ui->sMessage->text(), QStringLiteral("m2"));
    escapeCancels(&d);
    EXPECT_EQ(z.messages[2 * 2].sMessage, QStringLiteral("m2"));
}

// In the condition alarm dialog a limit typed into a clicked row and Return press OK: the limit
// reaches every language of that level and the dialog closes accepted.
REAL_INPUT_TEST(ReturnInTheConditionLimitPressesOk)
{
    CondAlarmZone z = twoWords();
    CondAlarmDialog d(window.get(), &z);
    ASSERT_TRUE(showActive(&d));
    QTableWidget *table = d.ui->CondAlarmTable;
    ASSERT_TRUE(clickCell(table, 5, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->currentRow() == 5; }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d.ui->sMessage; }, 60000));
    ASSERT_TRUE(clickOn(d.ui->sLimit));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d.ui->sLimit; }, 60000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("12")));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(d.ui->sLimit->text(), QStringLiteral("12"));
    returnAccepts(&d);
    ASSERT_EQ(z.limits.size(), 4);
    EXPECT_EQ(z.limits[1 * 2].limit[1].sLimit, QStringLiteral("12"));
    EXPECT_EQ(z.limits[1 * 2 + 1].limit[1].sLimit, QStringLiteral("12"));
    EXPECT_EQ(z.limits[1 * 2].limit[0].sLimit, QStringLiteral("0"));
}

// The condition alarm table opens no editor on a double click, and keys typed on it change no
// message; Escape cancels and the zone keeps its messages.
REAL_INPUT_TEST(TheConditionTableTakesNoEditsAndEscapeCancels)
{
    CondAlarmZone z = twoWords();
    CondAlarmDialog d(window.get(), &z);
    ASSERT_TRUE(showActive(&d));
    QTableWidget *table = d.ui->CondAlarmTable;
    doubleClickAndTypeOnTheTable(table, 1);
    EXPECT_EQ(column(table, 1),
              (QStringList{"w0k0", "w0k1", "w0k2", "w0k3", "w1k0", "w1k1", "w1k2", "w1k3"}));
    escapeCancels(&d);
    EXPECT_EQ(z.limits[0].limit[2].sMessage, QStringLiteral("w0k2"));
}

// Space on a focused function box switches its row on and off as a click does; Return from a
// switched-on row holding a bit address is refused with the row's label, and the edit has the
// focus again with its text selected.
REAL_INPUT_TEST(KeyboardTogglesAPlcControlRowAndReturnChecksIt)
{
    PlcControlSetting control;
    PLCControlDialog d(window.get(), &control);
    ASSERT_TRUE(showActive(&d));
    QCheckBox *box = d.ui->bCtlRecipeWrite;
    QLineEdit *edit = d.ui->lineEdit_sWriteRecipeAddr;
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 60000));
    ASSERT_TRUE(key("space"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(d.ui->pushButton_addrBegin_3->isEnabled());
    EXPECT_FALSE(d.ui->lineEdit_sSwitchSceneAddr->isEnabled());

    ASSERT_TRUE(clickOn(edit));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 60000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("LB0")));
    ASSERT_TRUE(keysDelivered());
    QString text;
    QTimer watch;
    answerNextBox(watch, [&](QMessageBox *shown) { text = shown->text() + QLatin1Char('|') + buttonTexts(shown); });
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty() && !QApplication::activeModalWidget(); }, 60000));
    EXPECT_EQ(text, QStringLiteral("控制写入配方：寄存器类型与地址要求不匹配！|确定"));
    EXPECT_TRUE(d.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 60000));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("LB0"));
    EXPECT_FALSE(control.bCtlRecipeWrite);

    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 60000));
    ASSERT_TRUE(key("space"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), QStringLiteral("LB0"));
}

} // namespace
