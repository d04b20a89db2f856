// The message display dialog and its state page, offscreen on a main window with a project:
// the defaults, the address check, the editing rules of the page, the preview and Cancel.
#include <gtest/gtest.h>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "functions/functionsfixture.h"
#include "movetrack/dialogharness.h"
#include "msgdisplaydlg.h"
#include "msgdisplayfixture.h"
#include "msgstatepage.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "ui_msgstatepage.h"

namespace {

// Drives the message display dialog through the widgets and slots of its state page, with a main
// window whose project has the given number of languages. Edits go from a widget into the page's
// m_states, which holds one text record per language in each state, and show up in the table and
// the preview group. OK makes the outcome available through dialog.result(), which stays null
// after Cancel or a refused address. The preview and finished items are inspected through their
// child parts, found by name; a name that is not there gives null.
QGraphicsItem *part(QGraphicsItem *item, const char *name)
{
    for (QGraphicsItem *c : item->childItems())
        if (c->data(ItemNameKey).toString() == QLatin1String(name))
            return c;
    return nullptr;
}

QString shownText(QGraphicsItem *group)
{
    auto *text = static_cast<QSimpleTextItem *>(part(group, "mText"));
    return text ? text->getText() : QStringLiteral("<none>");
}

} // namespace

TEST(MessageDialog, ANewDisplayStartsFromTheDefaults)
{
    auto window = projectWindow(2);
    // A null item asks for a new display; the tests that edit one pass it here.
    qMessageShow dialog(nullptr, window.get());
    EXPECT_EQ(dialog.size(), QSize(850, 629));
    Ui::qMessageShowOne *ui = dialog.page()->form();
    EXPECT_EQ(ui->spinBox_total->value(), 2);
    EXPECT_EQ(ui->comboBox_dataType->currentIndex(), 0);
    EXPECT_EQ(ui->lineEdit_addr->text(), QStringLiteral("LW0"));
    EXPECT_EQ(ui->comboBox_move->currentIndex(), 0);
    // The dialog is not shown in this test, so isVisible() would be false for the whole form;
    // isHidden() tells whether the widget itself was hidden.
    EXPECT_TRUE(ui->spinBox->isHidden());
    EXPECT_TRUE(ui->label_9->isHidden());
    EXPECT_TRUE(ui->pushButton_waixing->isHidden());
    EXPECT_EQ(ui->font->currentText(), QStringLiteral("宋体"));
    EXPECT_EQ(ui->fontSize->currentText(), QStringLiteral("16"));
    EXPECT_EQ(ui->comboBox_style->currentIndex(), 1);
    EXPECT_EQ(ui->pushButton_frameColor->styleSheet(), QStringLiteral("background:#e0e0e0"));
    EXPECT_EQ(ui->pushButton_fontColor->styleSheet(), QStringLiteral("background:#000000"));
    ASSERT_EQ(ui->tableWidget->rowCount(), 2);
    EXPECT_EQ(ui->tableWidget->item(1, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(shownText(dialog.previewGroup()), QStringLiteral("0"));

    dialog.on_accept_clicked();
    ASSERT_NE(dialog.result(), nullptr);
    QMessageShowAttr *made = dialog.result();
    // The dialog's own result() returns the item and hides QDialog's, so the accept code needs the
    // qualified call.
    EXPECT_EQ(dialog.QDialog::result(), QDialog::Accepted);
    EXPECT_EQ(made->m_nStateCount, 2);
    EXPECT_FALSE(made->m_b32Bit);
    EXPECT_EQ(made->m_monitorAddr.sText, QStringLiteral("LW0"));
    EXPECT_EQ(made->m_nMoveMode, 0);
    // The speed is stored even though the mode is 0 and its row is hidden.
    EXPECT_EQ(made->m_nMoveSpeed, 5);
    ASSERT_EQ(made->m_states.size(), 2);
    for (int s = 0; s < 2; ++s) {
        // One text for each of the project's two languages, both starting as the state's number.
        EXPECT_EQ(made->m_states.at(s).texts.size(), 2);
        EXPECT_TRUE(made->m_states.at(s).spareTexts.isEmpty());
        for (const MessageText &t : made->m_states.at(s).texts)
            EXPECT_EQ(t.sText, QString::number(s));
    }
    EXPECT_EQ(shownText(made), QStringLiteral("0"));
}

// The refusal is headed by the field's Chinese name in either interface language.
TEST(MessageDialog, AnEmptyMonitorAddressKeepsTheDialogOpen)
{
    auto window = projectWindow(1);
    for (bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish);
        // Declared before the dialog, so the translation is in place while the dialog is built and
        // is removed after the dialog is gone.
        std::optional<EnglishInterface> english;
        if (inEnglish) {
            english.emplace();
            ASSERT_TRUE(english->loaded());
        }
        qMessageShow dialog(nullptr, window.get());
        // Without being shown the dialog could not count as visible after the refusal.
        dialog.show();
        QLineEdit *edit = dialog.page()->form()->lineEdit_addr;
        edit->clear();
        // The watcher has to exist before OK is pressed, since the message appears while that call
        // is still running.
        MessageWatcher watcher;
        dialog.on_accept_clicked();
        EXPECT_EQ(watcher.texts.size(), 1);
        // value(0) gives an empty string when no message came, so the check fails without reading
        // past the list.
        EXPECT_TRUE(watcher.texts.value(0).startsWith(QStringLiteral("监视地址")))
            << watcher.texts.value(0).toStdString();
        EXPECT_EQ(dialog.result(), nullptr);
        EXPECT_TRUE(dialog.isVisible());
        // This asks the dialog for its own focus child, which does not depend on the window being
        // active.
        EXPECT_EQ(dialog.focusWidget(), edit);
    }
}

TEST(MessageDialog, StylesApplyToTheLanguageInEveryStateAndTextsToOneState)
{
    auto window = projectWindow(2);
    qMessageShow dialog(nullptr, window.get());
    qMessageShowOne *page = dialog.page();
    Ui::qMessageShowOne *ui = page->form();
    ui->spinBox_total->setValue(3);
    // From here on the edits concern the second language; the records at index 0 must keep their
    // defaults.
    ui->lanCombox->setCurrentIndex(1);
    ui->fontSize->setCurrentIndex(3); // 48
    page->set_pushButton_fontColor(QColor(0, 128, 0));
    ui->tableWidget->setCurrentCell(2, 1);
    // Setting the current cell in code does not emit cellClicked, so the slot is called directly
    // to make state 2 the edited one.
    page->on_tableWidget_cellClicked(2, 1);
    ui->plainTextEdit->setPlainText(QStringLiteral("压力低"));
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(page->m_states.at(s).texts.at(1).nFontSize, 48);
        EXPECT_EQ(page->m_states.at(s).texts.at(1).fontColor, QColor(0, 128, 0));
        EXPECT_EQ(page->m_states.at(s).texts.at(0).nFontSize, 16);
        EXPECT_EQ(page->m_states.at(s).texts.at(0).fontColor, QColor(0, 0, 0));
        // The typed text reaches state 2 alone, while the size and colour above reached all three
        // states of this language.
        EXPECT_EQ(page->m_states.at(s).texts.at(1).sText, s == 2 ? QStringLiteral("压力低") : QString::number(s));
        EXPECT_EQ(page->m_states.at(s).texts.at(0).sText, QString::number(s));
    }
    EXPECT_EQ(ui->tableWidget->item(2, 1)->text(), QStringLiteral("压力低"));
    // The preview follows the edited state and language.
    EXPECT_EQ(shownText(dialog.previewGroup()), QStringLiteral("压力低"));
    auto *text = static_cast<QSimpleTextItem *>(part(dialog.previewGroup(), "mText"));
    EXPECT_EQ(text->getFontColor(), QColor(0, 128, 0));

    // Pattern 0 empties both rectangles; the frame is filled again by any other pattern.
    ui->comboBox_style->setCurrentIndex(0);
    // The parts are fetched once and read again after the next pattern change, so the preview has
    // to update them in place rather than rebuild them.
    auto *frame = static_cast<QRectItem *>(part(dialog.previewGroup(), "mFramRect"));
    auto *back = static_cast<QRectItem *>(part(dialog.previewGroup(), "mBackRect"));
    EXPECT_EQ(frame->getPattern(), 0);
    EXPECT_EQ(back->getPattern(), 0);
    ui->comboBox_style->setCurrentIndex(1);
    EXPECT_EQ(frame->getPattern(), 1);
    EXPECT_EQ(back->getPattern(), 1);

    ui->comboBox_move->setCurrentIndex(1);
    EXPECT_FALSE(ui->spinBox->isHidden());
    // The row appears with the default speed, which was there while it was hidden.
    EXPECT_EQ(ui->spinBox->value(), 5);
    ui->comboBox_move->setCurrentIndex(0);
    EXPECT_TRUE(ui->spinBox->isHidden());
    ui->comboBox_dataType->setCurrentIndex(1);
    EXPECT_TRUE(page->m_b32Bit);
}

TEST(MessageDialog, LoweringAndRaisingTheStateCount)
{
    auto window = projectWindow(2);
    qMessageShow dialog(nullptr, window.get());
    qMessageShowOne *page = dialog.page();
    Ui::qMessageShowOne *ui = page->form();
    ui->spinBox_total->setValue(5);
    // Makes the last state the current one, so that lowering the count removes the very state
    // being edited.
    page->on_tableWidget_cellClicked(4, 1);
    ui->plainTextEdit->setPlainText(QStringLiteral("gone"));
    // Written straight into the record, past the widgets, to give the first state's first language
    // a size that can be recognised later.
    page->m_states[0].texts[0].nFontSize = 24;
    ui->spinBox_total->setValue(3);
    ASSERT_EQ(page->m_states.size(), 3);
    EXPECT_EQ(ui->tableWidget->rowCount(), 3);
    // The state shown was dropped: the last remaining one takes its place.
    EXPECT_EQ(page->m_nCurState, 2);
    ASSERT_NE(page->currentRecord(), nullptr);
    // The editor has to move along with the current state: "gone" belonged to state 4, and state 2
    // still has its default text.
    EXPECT_EQ(ui->plainTextEdit->toPlainText(), QStringLiteral("2"));
    ui->spinBox_total->setValue(5);
    ASSERT_EQ(page->m_states.size(), 5);
    // States added again start afresh: their text is their own number, not the "gone" typed
    // earlier. The size 24 was set in state 0's first language alone, so both languages of a new
    // state take their size from there.
    for (int s : {3, 4}) {
        for (const MessageText &t : page->m_states.at(s).texts) {
            EXPECT_EQ(t.sText, QString::number(s));
            EXPECT_EQ(t.nFontSize, 24);
        }
        EXPECT_EQ(ui->tableWidget->item(s, 1)->text(), QString::number(s));
    }
    dialog.on_accept_clicked();
    ASSERT_NE(dialog.result(), nullptr);
    EXPECT_EQ(dialog.result()->m_nStateCount, 5);
}

TEST(MessageDialog, CancelLeavesTheEditedItemAsItWas)
{
    auto window = projectWindow(2);
    std::unique_ptr<QMessageShowAttr> item(makeMessage(3, 2));
    item->m_nCurState = 1;
    // The stored bytes are compared, so a change to anything that gets saved would show.
    const QByteArray before = storedForm(*item);
    {
        qMessageShow dialog(item.get(), window.get());
        Ui::qMessageShowOne *ui = dialog.page()->form();
        EXPECT_EQ(ui->tableWidget->item(1, 1)->text(), QStringLiteral("S1L0"));
        // Count, text and size are edited so that Cancel has something of each kind to throw away.
        ui->spinBox_total->setValue(1);
        ui->plainTextEdit->setPlainText(QStringLiteral("changed"));
        ui->fontSize->setCurrentIndex(6);
        dialog.on_cancel_clicked();
        EXPECT_EQ(dialog.result(), nullptr);
    }
    // Compared after the dialog has been destroyed, so its destructor must not write to the item
    // either.
    EXPECT_EQ(storedForm(*item), before);

    // OK on an item saved with three languages in a two-language project drops the third.
    std::unique_ptr<QMessageShowAttr> wide(makeMessage(2, 3));
    qMessageShow dialog(wide.get(), window.get());
    dialog.on_accept_clicked();
    ASSERT_NE(dialog.result(), nullptr);
    for (const MessageState &s : dialog.result()->m_states)
        EXPECT_EQ(s.texts.size(), 2);
    // Dropping the third language must leave the records of the first two in their places.
    EXPECT_EQ(dialog.result()->m_states.at(1).texts.at(1).sText, QStringLiteral("S1L1"));
}

// A project read from an older file shows, on a row click, the state's own frame, fore and
// back colours and pattern; a current one shows the language's record.
TEST(MessageDialog, ARowOfAnOlderFileShowsTheStatesOwnLook)
{
    auto window = projectWindow(1);
    std::unique_ptr<QMessageShowAttr> item(makeMessage(2, 1));
    // The state and its text record get different colours and patterns, so the widgets reveal
    // which of them was read.
    item->m_states[1].frameColor = QColor(10, 20, 30);
    item->m_states[1].nStyle = 4;
    item->m_states[1].texts[0].frameColor = QColor(40, 50, 60);
    item->m_states[1].texts[0].nStyle = 2;
    for (int opened : {111, 114}) {
        SCOPED_TRACE(opened);
        // Set before the dialog is built, so the value holds for its construction as well as for
        // the row click.
        window->m_nOpenedFileVersion = opened;
        qMessageShow dialog(item.get(), window.get());
        Ui::qMessageShowOne *ui = dialog.page()->form();
        dialog.page()->on_tableWidget_cellClicked(1, 1);
        // The colours 10, 20, 30 are #0a141e in hexadecimal, the state's own; 40, 50, 60 are
        // #28323c, the text record's.
        EXPECT_EQ(ui->pushButton_frameColor->styleSheet(),
                  QStringLiteral("background:%1").arg(opened == 111 ? QStringLiteral("#0a141e") : QStringLiteral("#28323c")));
        EXPECT_EQ(ui->comboBox_style->currentIndex(), opened == 111 ? 4 : 2);
        EXPECT_EQ(ui->plainTextEdit->toPlainText(), QStringLiteral("S1L0"));
    }
}

// A font or size that the selectors do not list shows them with no entry chosen, the lists as
// they were; the record keeps its font and size through a language change, a row click and OK.
TEST(MessageDialog, AFontOrSizeTheListsLackSelectsNothingAndIsKept)
{
    auto window = projectWindow(2);
    std::unique_ptr<QMessageShowAttr> item(makeMessage(2, 2));
    // Language 0 gets the unlisted values and language 1 keeps listed ones, so switching between
    // them has to clear a selection and set it again.
    for (MessageState &s : item->m_states) {
        s.texts[0].nFontSize = 20;
        s.texts[0].sFont = QStringLiteral("Arial");
    }
    qMessageShow dialog(item.get(), window.get());
    Ui::qMessageShowOne *ui = dialog.page()->form();
    // The entry counts show that the unknown size and font were not added to the lists.
    const auto noChoice = [ui] {
        EXPECT_EQ(ui->fontSize->currentIndex(), -1);
        EXPECT_EQ(ui->fontSize->count(), 7);
        EXPECT_EQ(ui->font->currentIndex(), -1);
        EXPECT_EQ(ui->font->count(), 1);
    };
    noChoice();
    ui->lanCombox->setCurrentIndex(1);
    EXPECT_EQ(ui->fontSize->currentText(), QStringLiteral("16"));
    EXPECT_EQ(ui->font->currentText(), QStringLiteral("宋体"));
    ui->lanCombox->setCurrentIndex(0);
    noChoice();
    dialog.page()->on_tableWidget_cellClicked(1, 1);
    noChoice();
    // Both selectors stand at -1 here, and OK must not write that empty choice back over the
    // stored values.
    dialog.on_accept_clicked();
    ASSERT_NE(dialog.result(), nullptr);
    for (const MessageState &s : dialog.result()->m_states) {
        EXPECT_EQ(s.texts.at(0).nFontSize, 20);
        EXPECT_EQ(s.texts.at(0).sFont, QStringLiteral("Arial"));
        EXPECT_EQ(s.texts.at(1).nFontSize, 16);
    }
}

TEST(MessageDialog, EnglishTexts)
{
    auto window = projectWindow(1);
    // Created before the dialog, whose texts are checked as they stand after construction.
    EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    qMessageShow dialog(nullptr, window.get());
    Ui::qMessageShowOne *ui = dialog.page()->form();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("MessageDisplay"));
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("PermissionSet"));
    EXPECT_EQ(ui->label_7->text(), QStringLiteral("Total state number:"));
    EXPECT_EQ(ui->label_5->text(), QStringLiteral("Pattern:"));
    EXPECT_EQ(ui->comboBox_dataType->itemText(1), QStringLiteral("32-Bit Unsigned Int"));
    EXPECT_EQ(ui->comboBox_move->itemText(1), QStringLiteral("Move left"));
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("accept"))->text(), QStringLiteral("Ok"));
    // The item's name and the text of its address entry are translated too, so they are read while
    // the English interface is still in place.
    std::unique_ptr<QMessageShowAttr> item(makeMessage(1, 1));
    EXPECT_EQ(item->getItemName(), QStringLiteral("Message display"));
    EXPECT_EQ(item->addrList().first().text, QStringLiteral("Msg-display--monitor addr"));
}
