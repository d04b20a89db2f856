// The message display dialog as a person uses it on a real window system: an X server of the
// test's own with a window manager, every click and key a real input event sent through the
// server (xdotool). Return presses OK from the address field, Escape cancels, a failed address
// check hands the focus back to the field, and a clicked state row gives its whole text to the
// editor so that what is typed next replaces it.
#include "../../../support/realinput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "functions/functionsfixture.h"
#include "itemdatakey.h"
#include "msgdisplaydlg.h"
#include "msgstatepage.h"
#include "qsimpletextitem.h"
#include "ui_msgstatepage.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_MSGDISPLAY_ON_X";

TEST(MessageDialogOnX, RealClicksAndKeysOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("MessageDialogRealInput.*"));
}

class MessageDialogRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        window = projectWindow(2);
        dialog = std::make_unique<qMessageShow>(nullptr);
        ASSERT_TRUE(showActive(dialog.get()));
    }

    Ui::qMessageShowOne *ui() const { return dialog->page()->form(); }
    QLineEdit *addressEdit() const { return ui()->lineEdit_addr; }
    // Puts the focus into the address field with its text selected, as a click and a select-all do.
    bool intoAddressField()
    {
        if (!clickOn(addressEdit()))
            return false;
        if (!QTest::qWaitFor([this] { return QApplication::focusWidget() == addressEdit(); }, 60000))
            return false;
        return key("ctrl+a") && keysDelivered();
    }
    static QString shownText(QGraphicsItem *group)
    {
        for (QGraphicsItem *c : group->childItems())
            if (c->data(ItemNameKey).toString() == QLatin1String("mText"))
                return static_cast<QSimpleTextItem *>(c)->getText();
        return QStringLiteral("<none>");
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<qMessageShow> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, MessageDialogRealInput, name)

// A typed address and Return: OK builds the display on that address and the dialog closes
// accepted; the address button beside the field does not take the Return.
REAL_INPUT_TEST(ReturnInTheAddressFieldPressesOk)
{
    ASSERT_TRUE(intoAddressField());
    ASSERT_TRUE(typeText(QStringLiteral("LW12")));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->QDialog::result(), QDialog::Accepted);
    ASSERT_NE(dialog->result(), nullptr);
    EXPECT_EQ(dialog->result()->m_monitorAddr.sText, QStringLiteral("LW12"));
    EXPECT_EQ(dialog->result()->m_nStateCount, 2);
}

// Escape closes the dialog rejected, with no display made.
REAL_INPUT_TEST(EscapeCancels)
{
    ASSERT_TRUE(intoAddressField());
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->QDialog::result(), QDialog::Rejected);
    EXPECT_EQ(dialog->result(), nullptr);
}

// An emptied address and Return: the check's message, headed by the field's label, in a box
// titled "Pelrin HMI" with one OK; once it is answered the dialog is still open with the
// address field focused, and no display is made.
REAL_INPUT_TEST(AnEmptyAddressKeepsTheDialogOpenWithTheFieldFocused)
{
    ASSERT_TRUE(intoAddressField());
    ASSERT_TRUE(key("BackSpace"));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(addressEdit()->text().isEmpty());
    QString title, text, buttons;
    QTimer watch;
    answerNextBox(watch, [&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        buttons = buttonTexts(box);
    });
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !title.isEmpty() && !QApplication::activeModalWidget() && dialog->isActiveWindow(); }, 60000));
    EXPECT_EQ(title, QStringLiteral("Pelrin HMI"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("监视地址"))) << text.toStdString();
    EXPECT_EQ(buttons, QStringLiteral("确定"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == addressEdit(); }, 60000));
}

// A click on a state's row puts its text, wholly selected, into the focused text editor; what
// is typed replaces the text of that state in the shown language only, the row and the preview
// show it.
REAL_INPUT_TEST(AClickedRowsTextIsFocusedSelectedAndRetyped)
{
    QTableWidget *table = ui()->tableWidget;
    const QRect cell = table->visualRect(table->model()->index(1, 1));
    ASSERT_TRUE(clickAt(table->viewport(), cell.center()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == ui()->plainTextEdit; }, 60000));
    qMessageShowOne *page = dialog->page();
    EXPECT_EQ(page->m_nCurState, 1);
    EXPECT_EQ(ui()->plainTextEdit->textCursor().selectedText(), QStringLiteral("1"));

    ASSERT_TRUE(typeText(QStringLiteral("Alarm")));
    ASSERT_TRUE(keysDelivered());
    const int shown = page->m_nCurLan;
    EXPECT_EQ(page->m_states.at(1).texts.at(shown).sText, QStringLiteral("Alarm"));
    EXPECT_EQ(page->m_states.at(1).texts.at(1 - shown).sText, QStringLiteral("1"));
    EXPECT_EQ(page->m_states.at(0).texts.at(shown).sText, QStringLiteral("0"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("Alarm"));
    EXPECT_EQ(shownText(dialog->previewGroup()), QStringLiteral("Alarm"));
}

// The scroll mode chosen with the keyboard: a scrolling mode shows the speed row with the stored
// speed, no scrolling hides it again; OK stores the mode and speed chosen.
REAL_INPUT_TEST(TheScrollModeByKeyShowsAndHidesTheSpeedRow)
{
    QComboBox *mode = ui()->comboBox_move;
    mode->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([mode] { return QApplication::focusWidget() == mode; }, 60000));
    ASSERT_TRUE(key("Down"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(mode->currentIndex(), 1);
    EXPECT_EQ(dialog->page()->m_nMoveMode, 1);
    EXPECT_TRUE(ui()->spinBox->isVisible());
    EXPECT_TRUE(ui()->label_9->isVisible());
    EXPECT_EQ(ui()->spinBox->value(), 5);

    ASSERT_TRUE(clickOn(ui()->spinBox));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == ui()->spinBox; }, 60000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("8")));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(dialog->page()->m_nMoveSpeed, 8);

    mode->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([mode] { return QApplication::focusWidget() == mode; }, 60000));
    ASSERT_TRUE(key("Up"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(dialog->page()->m_nMoveMode, 0);
    EXPECT_FALSE(ui()->spinBox->isVisible());
    EXPECT_FALSE(ui()->label_9->isVisible());

    ASSERT_TRUE(key("Down"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(ui()->spinBox->value(), 8);
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    ASSERT_NE(dialog->result(), nullptr);
    EXPECT_EQ(dialog->result()->m_nMoveMode, 1);
    EXPECT_EQ(dialog->result()->m_nMoveSpeed, 8);
}

} // namespace
