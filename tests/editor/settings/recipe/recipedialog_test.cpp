// The recipe dialog on a record: what it shows, the table editing across its pages, and what
// OK stores or refuses.
#include "recipefixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Opens the recipe dialog on a record, works its widgets as a user would and checks what is shown
// and what reaches the record. The first page holds the size, type and addresses, the second the
// table with a name field and a value field that edit it. Edits stay in the dialog until pressOk()
// succeeds; a refused OK or a cancel has to leave the group's entries alone. Most tests start from
// namedGroup(), whose recipes Red, Green and Blue hold 1 and 2, 3 and 4, 5 and 6. rows() gives one
// string per element, with the recipes separated by bars.
class RecipeDialogTest : public RecipeFixture
{
};

TEST_F(RecipeDialogTest, ANewGroupOpensWithItsDefaults)
{
    open();
    EXPECT_EQ(ui()->nRecipeLen->value(), 4);
    EXPECT_EQ(ui()->nRecipeTotalNum->value(), 1);
    EXPECT_EQ(ui()->nDataType->currentText(), QStringLiteral("16位正整数"));
    EXPECT_FALSE(ui()->bWRecipeToPlc->isChecked());
    // The box is ticked but disabled, because it has no effect until reading from the PLC is
    // turned on.
    EXPECT_TRUE(ui()->bRaddrSameWaddr->isChecked());
    EXPECT_FALSE(ui()->bRaddrSameWaddr->isEnabled());
    EXPECT_FALSE(ui()->sWRecipeAddr->isEnabled());
    EXPECT_TRUE(ui()->pushButton_addrBegin->isEnabled());
    // One recipe of four 16-bit elements takes four registers, RW1 to RW4. The current recipe's
    // range below has the same length, and its number register RWI0 lies just before it.
    EXPECT_EQ(ui()->sRecMemAddrRange->text(), QStringLiteral("RW1 - RW4"));
    EXPECT_EQ(ui()->sCurrRecAddrRange->text(), QStringLiteral("RWI1 - RWI4"));
    EXPECT_EQ(ui()->sRecipeRegNum->text(), QStringLiteral("RWI0"));
    EXPECT_EQ(headers(), QStringList{QStringLiteral("RECIPE1")});
    EXPECT_EQ(rows(), QStringList(4, QStringLiteral("0")));
    // Row headers count from one like the register range, so row index 3 is labelled RWI:4.
    EXPECT_EQ(table()->verticalHeaderItem(3)->text(), QStringLiteral("RWI:4"));
    EXPECT_EQ(dialog->size(), QSize(572, 658));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
}

TEST_F(RecipeDialogTest, TheReadAddressMirrorsTheWriteAddressWhileTheSameAddressIsChosen)
{
    open();
    ui()->bWRecipeToPlc->setChecked(true);
    ui()->bRRecipeFromPlc->setChecked(true);
    // Setting the write address is enough to change the read edit, which is locked while it
    // mirrors.
    ui()->sWRecipeAddr->setText(QStringLiteral("LW12"));
    EXPECT_EQ(ui()->sRRecipeAddr->text(), QStringLiteral("LW12"));
    EXPECT_FALSE(ui()->sRRecipeAddr->isEnabled());
    EXPECT_FALSE(ui()->pushButton_addrBegin_2->isEnabled());
    // Ending the mirroring unlocks the read edit and its button but does not clear the text: LW12
    // stays as a starting point, and the later LW20 no longer reaches it.
    ui()->bRaddrSameWaddr->setChecked(false);
    EXPECT_TRUE(ui()->sRRecipeAddr->isEnabled());
    EXPECT_TRUE(ui()->pushButton_addrBegin_2->isEnabled());
    ui()->sWRecipeAddr->setText(QStringLiteral("LW20"));
    EXPECT_EQ(ui()->sRRecipeAddr->text(), QStringLiteral("LW12"));
}

TEST_F(RecipeDialogTest, NamesAndValuesAreEditedThroughTheFieldsAndKeptAcrossPages)
{
    namedGroup();
    open();
    ui()->tabWidget->setCurrentIndex(1);
    // Showing the page makes cell (0, 0) current; the fields show a cell only once it is pressed.
    EXPECT_EQ(table()->currentRow(), 0);
    EXPECT_EQ(table()->currentColumn(), 0);
    EXPECT_EQ(ui()->sRowHeadName->text(), QString());
    EXPECT_EQ(ui()->sRecipeData->text(), QString());
    // Row 1, column 2 is the second element of the third recipe: the name field shows the column's
    // name Blue, the value field the cell's 6. The value is selected, so typing replaces it
    // instead of adding to it.
    press(1, 2);
    EXPECT_EQ(ui()->sRowHeadName->text(), QStringLiteral("Blue"));
    EXPECT_EQ(ui()->sRecipeData->text(), QStringLiteral("6"));
    EXPECT_EQ(ui()->sRecipeData->selectedText(), QStringLiteral("6"));
    typeValue(QStringLiteral("60"));
    typeName(QStringLiteral("Navy"));
    // Clearing the value field empties the cell; it does not put a 0 there. The second row
    // therefore ends in "2|4|".
    typeValue(QString());
    // Back and forth: cell (0, 0) is current again, and the fields keep what they showed
    // without writing it anywhere.
    ui()->tabWidget->setCurrentIndex(0);
    ui()->tabWidget->setCurrentIndex(1);
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Navy")}));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|3|5"), QStringLiteral("2|4|")}));
    EXPECT_EQ(table()->currentRow(), 0);
    EXPECT_EQ(table()->currentColumn(), 0);
    // The fields still show the cell that was pressed, while the table's current cell is Red's
    // first one. If turning the page wrote the fields back, Red would now be called Navy.
    EXPECT_EQ(ui()->sRowHeadName->text(), QStringLiteral("Navy"));
    EXPECT_EQ(ui()->sRecipeData->text(), QString());
    // What is typed goes to the current cell (0, 0), not to the cell the fields last showed. The 9
    // replaces Red's first value.
    typeValue(QStringLiteral("9"));
    EXPECT_EQ(table()->item(0, 0)->text(), QStringLiteral("9"));
}

TEST_F(RecipeDialogTest, ReshapingOnTheFirstPageKeepsWhatFitsAndBringsBackWhatWasCut)
{
    namedGroup();
    open();
    // The second page is shown once before the size changes, so the group has already been
    // displayed in full when it is cut. The case without such a visit is tested further down with
    // OK.
    ui()->tabWidget->setCurrentIndex(1);
    ui()->tabWidget->setCurrentIndex(0);
    // The count goes from three to one and then to four. Green and Blue are cut by the first step
    // and must come back with the second, so the dialog may not discard their data on shrinking.
    commitSpin(ui()->nRecipeTotalNum, 1);
    commitSpin(ui()->nRecipeTotalNum, 4);
    commitSpin(ui()->nRecipeLen, 3);
    // On the first page the reshaped table shows default names; the entered ones return when the
    // second page is opened.
    EXPECT_EQ(headers().first(), QStringLiteral("RECIPE1"));
    ui()->tabWidget->setCurrentIndex(1);
    // Recipes beyond the entered ones get a default name counted from one, so the fourth is
    // RECIPE4. Its cells, and those of the added third element, start at 0.
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue"),
                                      QStringLiteral("RECIPE4")}));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|3|5|0"), QStringLiteral("2|4|6|0"), QStringLiteral("0|0|0|0")}));
    // Recipe numbers in the copy fields count from zero, so four recipes give a highest target of
    // 3. The limit has to follow each change of the count.
    EXPECT_EQ(ui()->nTargetId->maximum(), 3);
}

TEST_F(RecipeDialogTest, CopyPutsOneRecipesValuesIntoAnother)
{
    namedGroup();
    open();
    ui()->tabWidget->setCurrentIndex(1);
    // Source 0 is Red and target 2 is Blue, so Blue's 5 and 6 become 1 and 2. The copy takes the
    // values alone and leaves the target its name.
    ui()->nSourceId->setValue(0);
    ui()->nTargetId->setValue(2);
    ui()->CopyButton->click();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|3|1"), QStringLiteral("2|4|2")}));
    EXPECT_EQ(headers().at(2), QStringLiteral("Blue"));
    // Source and target are now the same recipe. Copying it onto itself must leave the values
    // alone.
    ui()->nSourceId->setValue(2);
    ui()->CopyButton->click();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|3|1"), QStringLiteral("2|4|2")}));
}

TEST_F(RecipeDialogTest, OkStoresEveryEntryInTheRecordAlone)
{
    namedGroup();
    // The number of languages matches the record's lanCount of 2, so the stored language is still
    // valid when the dialog opens.
    window->m_pSysParameter->model.languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    record.lanCount = 2;
    record.curLan = 0;
    open(-1);
    // The blanks at both ends must survive: the description is stored as typed, without trimming.
    ui()->sDescription->setText(QStringLiteral(" spaced "));
    ui()->lanCombox->setCurrentIndex(1);
    ui()->bWRecipeToPlc->setChecked(true);
    ui()->sWRecipeAddr->setText(QStringLiteral("LW100"));
    ui()->tabWidget->setCurrentIndex(1);
    // Row 0, column 1 is Green's first element. In the record, which is kept by recipe, it is the
    // first entry of row 1, and so {3, 4} becomes {30, 4}.
    press(0, 1);
    typeValue(QStringLiteral("30"));
    ASSERT_TRUE(pressOk()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(record.sDescription, QStringLiteral(" spaced "));
    EXPECT_EQ(record.curLan, 1);
    EXPECT_EQ(record.lanCount, 2);
    EXPECT_EQ(record.sWRecipeAddr.sText, QStringLiteral("LW100"));
    EXPECT_EQ(record.sRecipeRows.at(1), (QStringList{QStringLiteral("30"), QStringLiteral("4")}));
    EXPECT_EQ(record.sRecipeNames.at(2), QStringLiteral("Blue"));
    // Three recipes of two elements need six registers, and the range is stored along with the
    // entries.
    EXPECT_EQ(record.sRecMemAddrRange, QStringLiteral("RW1 - RW6"));
    // The window's copy of a group is the create command's to take, not the dialog's.
    EXPECT_TRUE(window->m_lastRecipe == RecipeInfo());
}

TEST_F(RecipeDialogTest, ALanguageCountThatChangedOpensOnTheFirstLanguage)
{
    window->m_pSysParameter->model.languageNames = {QStringLiteral("中文"), QStringLiteral("English"),
                                              QStringLiteral("Deutsch")};
    // A name is set because OK refuses a group without one, and this test ends with an accepted
    // OK.
    record.sRecipeName = QStringLiteral("R");
    record.lanCount = 2;
    record.curLan = 1;
    open();
    EXPECT_EQ(ui()->lanCombox->count(), 3);
    EXPECT_EQ(ui()->lanCombox->currentIndex(), 0);
    // The stale language is dropped on opening, so a cancel leaves the first one too.
    EXPECT_EQ(record.curLan, 0);
    // The dialog object is still there after reject(), so OK can be pressed on it below. The
    // cancel by itself must not bring back language 1.
    dialog->reject();
    EXPECT_EQ(record.curLan, 0);
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(record.curLan, 0);
    // The new count of three is checked after OK, together with the language that was reset on
    // opening.
    EXPECT_EQ(record.lanCount, 3);
}

TEST_F(RecipeDialogTest, AReshapeOnTheFirstPageThenOkKeepsTheNames)
{
    namedGroup();
    open();
    // The second page is not opened in this test. OK has to take the names from the entered data
    // and not from the first page's table, which may show default names after a reshape.
    commitSpin(ui()->nRecipeTotalNum, 2);
    ui()->nDataType->setCurrentIndex(1);
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(record.sRecipeNames, (QStringList{QStringLiteral("Red"), QStringLiteral("Green")}));
    // The rows are by recipe: Red's 1 and 2, Green's 3 and 4. Blue is gone from the record because
    // OK stores the reduced count.
    EXPECT_EQ(record.sRecipeRows, (QVector<QStringList>{{QStringLiteral("1"), QStringLiteral("2")},
                                                        {QStringLiteral("3"), QStringLiteral("4")}}));
    EXPECT_EQ(record.nDataType, 1);
}

// Each refused OK names its reason and leaves the record as it was, also after Cancel.
TEST_F(RecipeDialogTest, ARefusedOkThenCancelLeavesTheRecord)
{
    RecipeInfo other;
    other.sRecipeName = QStringLiteral("Taken");
    // Each case breaks one thing through the widgets. A null message means that just the beginning
    // of the notice is compared, since it depends on the address check.
    const struct {
        const char *what;
        std::function<void(RecipeDialogTest *)> change;
        const char *message;
    } cases[] = {
        {"empty name", [](RecipeDialogTest *t) { t->ui()->sRecipeName->clear(); }, "配方名称不能为空。"},
        {"bad value",
         [](RecipeDialogTest *t) {
             // The value 0.5 is no 16-bit integer. The notice counts from one, so row 1 and column
             // 2 are reported as row 2, column 3.
             t->ui()->tabWidget->setCurrentIndex(1);
             t->press(1, 2);
             t->typeValue(QStringLiteral("0.5"));
         },
         "表格数据非法，2行，3列。"},
        {"name of another group",
         [](RecipeDialogTest *t) {
             // The table name is changed as well, although the refusal is about the group name. It
             // shows that a refused OK does not store the valid part of the edits.
             t->ui()->tabWidget->setCurrentIndex(1);
             t->press(0, 0);
             t->typeName(QStringLiteral("Changed"));
             t->ui()->sRecipeName->setText(QStringLiteral("Taken"));
         },
         "配方‘Taken’已经存在。"},
        {"bad write address",
         [](RecipeDialogTest *t) {
             // Opening the page makes cell (0, 0) current, so the 77 reaches it without a press.
             // Like the name change above, it must not arrive in the record.
             t->ui()->tabWidget->setCurrentIndex(1);
             t->typeValue(QStringLiteral("77"));
             t->ui()->bWRecipeToPlc->setChecked(true);
             t->ui()->sWRecipeAddr->setText(QStringLiteral("QQ1"));
         },
         nullptr},
        {"bad read address",
         [](RecipeDialogTest *t) {
             t->ui()->bRRecipeFromPlc->setChecked(true);
             // With the same-address box ticked the read edit would be locked to the write
             // address, so the box has to go off before a separate bad address can be entered.
             t->ui()->bRaddrSameWaddr->setChecked(false);
             t->ui()->sRRecipeAddr->setText(QStringLiteral("LW"));
         },
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        record = RecipeInfo();
        namedGroup();
        // The project's list holds this group at index 0, the index passed to open(), and the
        // group Taken after it. The name check needs both to tell a clash from the group's own
        // entry.
        window->m_pProjectSysData->recipes = {record, other};
        const RecipeInfo before = record;
        open(0);
        c.change(this);
        messages.clear();
        // Starting from true makes the test fail if the press never runs, instead of passing by
        // default.
        bool accepted = true;
        // The address check shows its refusal itself.
        const QStringList shown = answerBoxes([&] { accepted = pressOk(); }) + messages;
        EXPECT_FALSE(accepted);
        ASSERT_EQ(shown.size(), 1);
        // Where no message is given, the fifth letter of the case's name picks the expected
        // beginning: w in "bad write address", r in "bad read address". Renaming these cases
        // changes what is checked.
        if (c.message)
            EXPECT_EQ(shown.first(), QString::fromUtf8(c.message));
        else
            EXPECT_TRUE(shown.first().startsWith(c.what[4] == 'w' ? QStringLiteral("写入地址：")
                                                                 : QStringLiteral("读取地址：")))
                << shown.first().toStdString();
        dialog->reject();
        // The whole record is compared after the cancel, so a partly stored field would be noticed
        // even if the notice was right.
        EXPECT_TRUE(record == before);
    }
}

TEST_F(RecipeDialogTest, AGroupKeepsItsOwnNameAndNamesDifferInCase)
{
    namedGroup();
    RecipeInfo other;
    other.sRecipeName = QStringLiteral("mix");
    // OK must pass over two near clashes: the group's own entry at index 0, which has the same
    // name, and the other group mix, since names are compared with regard to case.
    window->m_pProjectSysData->recipes = {record, other};
    open(0);
    EXPECT_TRUE(pressOk()) << messages.join(QLatin1Char('\n')).toStdString();
}

// One text of the form: the object name by which the widget is found, and what it must show in
// each language.
struct FormText {
    const char *object;
    const char *chinese;
    const char *english;
};

// The form in both languages: labels, check boxes, buttons, group titles, page titles.
TEST_F(RecipeDialogTest, TheFormReadsInBothLanguages)
{
    // The texts are compared exactly, including the blank at the end of "Copy Recipe Data " and
    // label_11, which reads the same in both languages.
    const FormText texts[] = {
        {"label", "名称：", "Name:"},
        {"label_2", "描述：", "Description:"},
        {"label_3", "配方长度：", "RecipeLen"},
        {"label_4", "配方总数：", "RecipeTotal"},
        {"label_5", "数据类型：", "DataType:"},
        {"bWRecipeToPlc", "写配方到PLC", "Write Recipe to PLC"},
        {"label_6", "写入地址：", "Write Address:"},
        {"bRRecipeFromPlc", "从PLC读取配方", "Read Recipe from PLC"},
        {"bRaddrSameWaddr", "读取地址与写入地址相同", "Read Address Identical to Write Address"},
        {"label_7", "读取地址：", "ReadAddress:"},
        {"groupBox", "配方记忆体", "Recipe Memory"},
        {"label_8", "地址范围：", "AddressRange"},
        {"groupBox_2", "当前配方", "Current Recipe"},
        {"label_9", "地址范围：", "AddressRange"},
        {"label_10", "配方编号寄存器：", "Recipe Number Register:"},
        {"ExportButton", "导出配方", "Export Recipe"},
        {"ImportButton", "导入配方", "Import Recipe"},
        {"label_11", "名 称：", "名 称："},
        {"label_12", "数 据：", "Data:"},
        {"CopyButton", "配方数据复制", "Copy Recipe Data "},
        {"label_13", "源配方编号：", "Source recipe number:"},
        {"label_14", "目标配方编号：", "Target recipe number:"},
        {"lanLabel", "语 言：", "Language:"},
        {"tab", "一般", "General"},
        {"tabRecipeDataTable", "数据项", "DataItem"},
        {"RecipePropertyDialog", "配方", "Recipe"},
        {"buttonBox", "确定", "OK"},
    };
    // The order counts as much as the wording, because the record stores the type as its index in
    // this list: 0 for 16-bit unsigned up to 4 for the 32-bit float.
    const char *const types[2][5] = {{"16位正整数", "32位正整数", "16位整数", "32位整数", "32位浮点数"},
                                     {"16-Bit Unsigned Int", "32-Bit Unsigned Int", "16-Bit Signed Int",
                                      "32-Bit Signed Int", "32-Bit Float"}};
    // Chinese has to come first, since useEnglish() is not undone inside the loop. The dialog is
    // opened again in each turn, after the language has been set.
    for (int english = 0; english < 2; ++english) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        if (english)
            useEnglish();
        open();
        for (const FormText &t : texts) {
            const QString expected = QString::fromUtf8(english ? t.english : t.chinese);
            // findChild() looks among the children and would not find the dialog itself, so its
            // row is handled apart.
            QObject *o = QString::fromLatin1(t.object) == QLatin1String("RecipePropertyDialog")
                ? static_cast<QObject *>(dialog.get())
                : dialog->findChild<QObject *>(QLatin1String(t.object));
            ASSERT_NE(o, nullptr) << t.object;
            QString shown;
            // The kind of widget decides where its text is kept. Check boxes and push buttons
            // share the button branch, and the dialog gives its window title. What remains are the
            // pages, whose titles belong to the tab widget and are found through the page's index.
            if (auto *label = qobject_cast<QLabel *>(o))
                shown = label->text();
            else if (auto *box = qobject_cast<QDialogButtonBox *>(o))
                shown = box->button(QDialogButtonBox::Ok)->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(o))
                shown = button->text();
            else if (auto *group = qobject_cast<QGroupBox *>(o))
                shown = group->title();
            else if (o == dialog.get())
                shown = dialog->windowTitle();
            else
                shown = ui()->tabWidget->tabText(ui()->tabWidget->indexOf(qobject_cast<QWidget *>(o)));
            EXPECT_EQ(shown, expected) << t.object;
        }
        QStringList items;
        for (const char *item : types[english])
            items << QString::fromUtf8(item);
        EXPECT_EQ(comboItems(ui()->nDataType), items);
        EXPECT_TRUE(ui()->sRecMemAddrRange->isReadOnly());
        EXPECT_TRUE(ui()->sCurrRecAddrRange->isReadOnly());
        EXPECT_TRUE(ui()->sRecipeRegNum->isReadOnly());
        EXPECT_EQ(table()->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Without keyboard tracking a spin box reports a typed number when the entry is finished.
        // With it, typing 12 would first reshape the table to 1.
        EXPECT_FALSE(ui()->nRecipeLen->keyboardTracking());
        EXPECT_FALSE(ui()->nRecipeTotalNum->keyboardTracking());
        EXPECT_TRUE(ui()->pushButton_addrBegin->isFlat());
        EXPECT_TRUE(ui()->pushButton_addrBegin->text().isEmpty());
        EXPECT_FALSE(ui()->pushButton_addrBegin_2->icon().isNull());
    }
}

} // namespace

namespace {

// The address buttons: the write button works while its edit is off and copies the address
// into the read edit when the same address is chosen; a cancelled read button puts the working
// address back over a hand-typed text.
TEST_F(RecipeDialogTest, TheAddressButtonsShowTheWorkingAddresses)
{
    open();
    // Reading is turned on and writing left off, so the write edit is locked while its button
    // still works.
    ui()->bRRecipeFromPlc->setChecked(true);
    ASSERT_FALSE(ui()->sWRecipeAddr->isEnabled());
    ASSERT_TRUE(ui()->pushButton_addrBegin->isEnabled());
    // The address dialog's own entry and its input button, as a user picks an address.
    window->dialog_runner = [this](QDialog *d) {
        if (qobject_cast<QMessageBox *>(d))
            return int(QMessageBox::Ok);
        if (!accept)
            return int(QDialog::Rejected);
        d->findChild<QLineEdit *>(QStringLiteral("addressinputdialog_address_lineedit"))->setText(QStringLiteral("7"));
        d->findChild<QPushButton *>(QStringLiteral("pushbtnintput"))->click();
        return d->result();
    };
    // Boxes raised during the pick are collected, so a complaint about the address would appear
    // here with its text.
    const QStringList shown = answerBoxes([this] { ui()->pushButton_addrBegin->click(); });
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->m_nAddrKind, 1);
    EXPECT_EQ(ui()->sWRecipeAddr->text(), QStringLiteral("LW7"));
    // The same-address box is still ticked, so the picked address is copied into the read edit as
    // well.
    EXPECT_EQ(ui()->sRRecipeAddr->text(), QStringLiteral("LW7"));
    ui()->bRaddrSameWaddr->setChecked(false);
    // The text is no address and is just typed into the edit. The cancel replaces it with the read
    // side's working address, which is LW0: the LW7 shown before was a mirrored text and had not
    // become that address.
    ui()->sRRecipeAddr->setText(QStringLiteral("typed"));
    accept = false;
    ui()->pushButton_addrBegin_2->click();
    EXPECT_EQ(ui()->sRRecipeAddr->text(), QStringLiteral("LW0"));
}

} // namespace

// A user double-clicks a cell, types and presses Return: the value reaches the cell through the
// value field and Return presses OK, the dialog's default button, which stores it.
TEST_F(RecipeDialogTest, ReturnAfterTypingIntoADoubleClickedCellPressesOk)
{
    open();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    // Keyboard focus belongs to the active window, so the test waits until the dialog is active
    // before it relies on focusWidget().
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // The new record has no name, and OK would refuse it, so Return at the end would leave the
    // dialog open.
    ui()->sRecipeName->setText(QStringLiteral("Mix"));
    ui()->tabWidget->setCurrentIndex(1);
    const QPoint cell = table()->visualRect(table()->model()->index(1, 0)).center();
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell);
    // Events still queued by the double-click are handled before the focus is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), ui()->sRecipeData);
    // The 16-bit unsigned type refuses the sixth digit.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100000"));
    // The cell is checked before Return, which shows that it follows the value field with each
    // key. The 0 that was there is replaced, not extended.
    EXPECT_EQ(table()->item(1, 0)->text(), QStringLiteral("10000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Reading with value() gives an empty string if the row or entry is absent, so the check fails
    // without a crash.
    EXPECT_EQ(record.sRecipeRows.value(0).value(1), QStringLiteral("10000"));
}

// The table's cells are not edited in place: digits typed on the table change no cell and no
// recipe name, the arrows move its current cell, and Return on it presses OK.
TEST_F(RecipeDialogTest, KeysTypedOnTheTableEditNoCellAndReturnPressesOk)
{
    namedGroup();
    open();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    ui()->tabWidget->setCurrentIndex(1);
    const QStringList values = rows();
    // The focus is put on the table explicitly, so the keys below go to the table itself and not
    // to the value field.
    table()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), table());
    QTest::keyClicks(table(), QStringLiteral("78"));
    EXPECT_EQ(rows(), values);
    EXPECT_EQ(headers(), QStringList({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")}));
    EXPECT_EQ(QApplication::focusWidget(), table());
    // The current cell moves from row 0 to row 1 and the focus stays on the table. The Return that
    // follows is therefore pressed on the table, not in a field.
    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_EQ(table()->currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), table());
    QTest::keyClick(table(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Red is stored with 1 and 2 as it was opened, so the typed 7 and 8 did not reach the record
    // either.
    EXPECT_EQ(record.sRecipeRows.value(0), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}
