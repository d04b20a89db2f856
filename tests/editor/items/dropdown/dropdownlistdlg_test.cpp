// The drop-down list dialog on a new list and on a placed one, driven through its widgets.
#include <gtest/gtest.h>

#include <QGraphicsPathItem>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QValidator>

#include "dropdownfixture.h"
#include "dropdownlistdlg.h"
#include "itemdatakey.h"
#include "languageswitcher.h"
#include "macrolib.h"
#include "dialogsupport.h"
#include "mainwindow.h"
#include "modalcloser.h"
#include "modelparam.h"
#include "sysparameter.h"
#include "ui_dropdownlistdlg.h"

#include <QComboBox>

namespace {

void addMacro(MainWindow &window, const QString &name, bool compiled)
{
    MacroLib lib;
    lib.libName = name;
    lib.isMacro = true;
    lib.setCompiled(compiled);
    window.m_macroLibs.append(lib);
}

QStringList column(QTableWidget *t, int c)
{
    QStringList texts;
    for (int r = 0; r < t->rowCount(); ++r)
        texts << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return texts;
}

// Opens the cell's line editor as a click on the cell would.
QLineEdit *editCell(QTableWidget *t, int row, int col)
{
    t->setCurrentCell(row, col);
    return qobject_cast<QLineEdit *>(t->cellWidget(row, col));
}

// Shows the dialog on its page of rows, as a user who edits them sees it.
QTableWidget *showRows(DropDownListDlg &dialog)
{
    dialog.show();
    child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    return child<QTableWidget>(dialog, "tableWidget");
}

// The height of the arrow's middle point: 9 for an arrow pointing down, 2 pointing up.
double arrowTip(QGraphicsItem *arrow)
{
    auto *path = dynamic_cast<QGraphicsPathItem *>(arrow);
    EXPECT_TRUE(path);
    return path && path->path().elementCount() > 1 ? path->path().elementAt(1).y : -1;
}

} // namespace

TEST(DropDownListDialog, ANewListOpensWithTheDefaults)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    addMacro(*window, QStringLiteral("draft"), false);
    addMacro(*window, QStringLiteral("ready"), true);
    addMacro(*window, QStringLiteral("later"), true);
    DropDownListDlg dialog(nullptr, window.get());
    EXPECT_EQ(dialog.size(), QSize(660, 520));
    EXPECT_EQ(child<QTabWidget>(dialog, "tabWidget")->count(), 3);
    auto *table = child<QTableWidget>(dialog, "tableWidget");
    EXPECT_EQ(column(table, 0), (QStringList{"0", "1"}));
    EXPECT_EQ(column(table, 1), (QStringList{"0", "1"}));
    EXPECT_EQ(column(table, 2), (QStringList{"state_0", "state_1"}));
    EXPECT_EQ(child<QSpinBox>(dialog, "spinBox")->value(), 2);
    EXPECT_EQ(child<QComboBox>(dialog, "comboBox_dataType")->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_operatingAddr")->text(), QStringLiteral("LW0"));
    EXPECT_EQ(child<QSpinBox>(dialog, "fontSize_spinBox")->value(), 16);
    EXPECT_EQ(child<QComboBox>(dialog, "alignment_comboBox")->currentIndex(), 2);
    EXPECT_EQ(child<QComboBox>(dialog, "direction_comboBox")->currentIndex(), 0);
    auto *macro = child<QGroupBox>(dialog, "macro_groupBox");
    EXPECT_TRUE(macro->isEnabled());
    EXPECT_FALSE(macro->isChecked());
    auto *macros = child<QComboBox>(dialog, "comboBox_macroIndex");
    EXPECT_EQ(macros->count(), 2);
    EXPECT_EQ(macros->currentText(), QStringLiteral("ready"));
    // Write Macro is usable once the macro group is ticked.
    auto *writeMacro = child<QPushButton>(dialog, "btn_writeMacro");
    EXPECT_FALSE(writeMacro->isEnabled());
    macro->setChecked(true);
    EXPECT_TRUE(writeMacro->isEnabled());
    macro->setChecked(false);

    QTest::mouseClick(child<QPushButton>(dialog, "m_okBtn"), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.m_pItem);
    const DropDownListPara &p = dialog.m_pItem->para();
    EXPECT_EQ(p.nItemCount, 2);
    EXPECT_EQ(p.backColor, QColor(100, 100, 100));
    EXPECT_EQ(p.textColor, QColor(255, 255, 255));
    EXPECT_EQ(p.nReserved, 5);
    EXPECT_EQ(p.monitorAddr.sText, QStringLiteral("LW0"));
    EXPECT_FALSE(p.bUseMacro);
    EXPECT_EQ(p.sMacroName, QStringLiteral("ready"));
    ASSERT_EQ(p.styles.size(), 1);
    EXPECT_EQ(p.styles.first().nAlign, 2);
    EXPECT_EQ(p.styles.first().nFontSize, 16);
    // The look: outline, frame, button and the arrow pointing down.
    QGraphicsItem *arrow = nullptr;
    for (QGraphicsItem *c : dialog.m_pItem->childItems())
        if (c->data(ItemNameKey).toString() == QLatin1String("mLine"))
            arrow = c;
    ASSERT_TRUE(arrow);
    EXPECT_EQ(dialog.m_pItem->childItems().size(), 7);
    EXPECT_EQ(arrowTip(arrow), 9.0);
}

// Shrinking drops the last rows; growing again appends fresh rows, not the dropped ones.
TEST(DropDownListDialog, CountChangesRebuildTheRows)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    DropDownListDlg dialog(nullptr, window.get());
    auto *count = child<QSpinBox>(dialog, "spinBox");
    auto *table = child<QTableWidget>(dialog, "tableWidget");
    count->setValue(5);
    QLineEdit *editor = editCell(table, 3, 2);
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("edited"));
    emit editor->editingFinished();
    count->setValue(3);
    EXPECT_EQ(column(table, 2), (QStringList{"state_0", "state_1", "state_2"}));
    EXPECT_EQ(table->cellWidget(3, 2), nullptr);
    count->setValue(5);
    EXPECT_EQ(column(table, 1), (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(column(table, 2), (QStringList{"state_0", "state_1", "state_2", "state_3", "state_4"}));
    count->setValue(1);
    EXPECT_EQ(count->value(), 2);
    count->setValue(16);
    EXPECT_EQ(count->value(), 15);
    EXPECT_EQ(table->rowCount(), 15);
}

// The value editor follows the data type, also while it is open.
TEST(DropDownListDialog, TheValueEditorFollowsTheDataType)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    DropDownListDlg dialog(nullptr, window.get());
    auto *table = child<QTableWidget>(dialog, "tableWidget");
    auto *type = child<QComboBox>(dialog, "comboBox_dataType");
    struct Case {
        int type;
        const char *text;
        QValidator::State state;
    };
    const Case cases[] = {
        {0, "-1", QValidator::Invalid},      {0, "65535", QValidator::Acceptable}, {2, "-32767", QValidator::Acceptable},
        {2, "-32768", QValidator::Invalid},  {4, "9999", QValidator::Acceptable},  {5, "16777216", QValidator::Acceptable},
        {5, "99999999", QValidator::Invalid}, {6, "-12.5", QValidator::Acceptable}, {1, "-3", QValidator::Invalid},
        {0, "1.5", QValidator::Invalid},
    };
    QLineEdit *editor = editCell(table, 0, 1);
    ASSERT_TRUE(editor);
    for (const Case &c : cases) {
        type->setCurrentIndex(c.type);
        ASSERT_TRUE(editor->validator()) << c.type;
        QString text = QString::fromLatin1(c.text);
        int pos = 0;
        EXPECT_EQ(editor->validator()->validate(text, pos), c.state) << c.type << " " << c.text;
    }
    // The text editor takes any text.
    QLineEdit *textEditor = editCell(table, 1, 2);
    ASSERT_TRUE(textEditor);
    EXPECT_EQ(textEditor->validator(), nullptr);
    EXPECT_EQ(table->cellWidget(0, 1), nullptr);
}

// Values are judged as numbers against the data type's bounds: 70000 passes as 32-bit and is
// reported once the type is 16-bit, a text that is no number is refused, and a whole-number type
// refuses a fraction.
TEST(DropDownListDialog, OkJudgesEveryValue)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    struct Case {
        int type;
        const char *last;
        bool accepted;
    };
    const Case cases[] = {
        {1, "70000", true},  {0, "70000", false},  {1, "16777216", true}, {1, "16777217", false},
        {3, "3000000000", false}, {6, "1.5", true}, {0, "abc", false},    {2, "-32767", true},
        {2, "-32768", false}, {1, "4294967296", false}, {0, "1.5", false}, {6, "3000000000", false},
    };
    for (const Case &c : cases) {
        DropDownListDlg dialog(nullptr, window.get());
        child<QSpinBox>(dialog, "spinBox")->setValue(4);
        auto *table = child<QTableWidget>(dialog, "tableWidget");
        auto *type = child<QComboBox>(dialog, "comboBox_dataType");
        type->setCurrentIndex(1);
        QLineEdit *editor = editCell(table, 3, 1);
        ASSERT_TRUE(editor);
        // Set past the validator, as a pasted or stored value would come.
        editor->setValidator(nullptr);
        editor->setText(QString::fromLatin1(c.last));
        emit editor->editingFinished();
        table->setCurrentCell(0, 2);
        type->setCurrentIndex(c.type);
        ModalCloser closer;
        QTest::mouseClick(child<QPushButton>(dialog, "m_okBtn"), Qt::LeftButton);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.type << " " << c.last;
        if (!c.accepted) {
            ASSERT_EQ(closer.texts.size(), 1) << c.last;
            EXPECT_EQ(closer.texts.first(), QStringLiteral("状态值3超出范围"));
            EXPECT_EQ(closer.titles.first(), QStringLiteral("错误"));
        }
    }
}

// A value typed into its cell and followed directly by OK is taken.
TEST(DropDownListDialog, ACellEditFollowedDirectlyByOk)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    DropDownListDlg dialog(nullptr, window.get());
    QTableWidget *table = showRows(dialog);
    QLineEdit *value = editCell(table, 1, 1);
    ASSERT_TRUE(value);
    value->setFocus();
    QTest::keyClicks(value, QStringLiteral("42"));
    QLineEdit *text = editCell(table, 0, 2);
    ASSERT_TRUE(text);
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("Auto"));
    QTest::mouseClick(child<QPushButton>(dialog, "m_okBtn"), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const DropDownListPara &p = dialog.m_pItem->para();
    EXPECT_EQ(p.entries.at(1).sValue, QStringLiteral("142"));
    EXPECT_EQ(p.entries.at(0).texts.first(), QStringLiteral("state_0Auto"));
}

// A value or text cell emptied and left shows its previous text again, and the row keeps what
// the cell shows: OK takes the row as it stands, and the panel gets the value the user sees.
TEST(DropDownListDialog, AnEmptiedCellKeepsWhatItShows)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    DropDownListDlg dialog(nullptr, window.get());
    QTableWidget *table = showRows(dialog);
    struct Cell {
        int row;
        int col;
    };
    for (const Cell &c : {Cell{1, 1}, Cell{0, 2}}) {
        QLineEdit *editor = editCell(table, c.row, c.col);
        ASSERT_TRUE(editor);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        ASSERT_TRUE(editor->text().isEmpty());
        editCell(table, 1, 2);
    }
    EXPECT_EQ(column(table, 1), QStringList({QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(column(table, 2), QStringList({QStringLiteral("state_0"), QStringLiteral("state_1")}));
    ModalCloser closer;
    QTest::mouseClick(child<QPushButton>(dialog, "m_okBtn"), Qt::LeftButton);
    EXPECT_TRUE(closer.texts.isEmpty()) << closer.texts.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const DropDownListPara &p = dialog.m_pItem->para();
    EXPECT_EQ(p.entries.at(1).sValue, QStringLiteral("1"));
    EXPECT_EQ(p.entries.at(0).texts.first(), QStringLiteral("state_0"));
}

// A placed list that runs no macro and names one the library no longer offers: the box shows
// no choice and OK stores no name; a listed name it names is shown and kept.
TEST(DropDownListDialog, AnUnusedMacroNameTheLibraryLacksIsShownAsNoneAndStoredEmpty)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    addMacro(*window, QStringLiteral("other"), true);
    addMacro(*window, QStringLiteral("ready"), true);
    const struct {
        const char *stored;
        int shown;
        const char *kept;
    } cases[] = {{"gone", -1, ""}, {"ready", 1, "ready"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        DropDownListPara stored = listPara({QStringLiteral("10"), QStringLiteral("20")},
                                           {QStringLiteral("low"), QStringLiteral("high")});
        stored.bUseMacro = false;
        stored.sMacroName = QString::fromLatin1(c.stored);
        std::unique_ptr<DropDownListItem> item(makeList(stored));
        DropDownListDlg dialog(item.get(), window.get());
        dialog.show();
        auto *macros = child<QComboBox>(dialog, "comboBox_macroIndex");
        EXPECT_FALSE(child<QGroupBox>(dialog, "macro_groupBox")->isChecked());
        EXPECT_EQ(macros->currentIndex(), c.shown);
        EXPECT_EQ(macros->currentIndex() < 0 ? macros->placeholderText() : macros->currentText(),
                  QString::fromLatin1(c.kept));
        QTest::mouseClick(child<QPushButton>(dialog, "m_okBtn"), Qt::LeftButton);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.m_pItem->para().sMacroName, QString::fromLatin1(c.kept));
        EXPECT_FALSE(dialog.m_pItem->para().bUseMacro);
    }
}

// A placed list: its macro group is locked until a double click, a macro the library no
// longer offers is kept, and OK builds a new list with every setting.
TEST(DropDownListDialog, EditingAPlacedList)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    addMacro(*window, QStringLiteral("other"), true);
    DropDownListPara stored = listPara({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")},
                                       {QStringLiteral("low"), QStringLiteral("mid"), QStringLiteral("high")});
    stored.bUseMacro = true;
    stored.sMacroName = QStringLiteral("gone");
    stored.nDirection = 1;
    stored.nReserved = 9;
    stored.nDataType = 2;
    stored.monitorAddr = internalAddr(QStringLiteral("LW"), 77);
    std::unique_ptr<DropDownListItem> item(makeList(stored));
    DropDownListDlg dialog(item.get(), window.get());
    dialog.show();
    auto *macro = child<QGroupBox>(dialog, "macro_groupBox");
    EXPECT_FALSE(macro->isEnabled());
    EXPECT_TRUE(macro->isChecked());
    EXPECT_EQ(child<QComboBox>(dialog, "comboBox_macroIndex")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(dialog, "direction_comboBox")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(dialog, "comboBox_dataType")->currentIndex(), 2);
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_operatingAddr")->text(), QStringLiteral("LW77"));
    EXPECT_EQ(column(child<QTableWidget>(dialog, "tableWidget"), 2), (QStringList{"low", "mid", "high"}));

    // A double click elsewhere leaves the group locked; on the group it opens it.
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(5, 515));
    EXPECT_FALSE(macro->isEnabled());
    QTest::mouseDClick(macro, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_TRUE(macro->isEnabled());

    QTest::mouseClick(child<QPushButton>(dialog, "m_okBtn"), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const DropDownListPara &p = dialog.m_pItem->para();
    EXPECT_EQ(p.sMacroName, QStringLiteral("gone"));
    EXPECT_TRUE(p.bUseMacro);
    EXPECT_EQ(p.nReserved, 9);
    EXPECT_EQ(p.nDirection, 1);
    EXPECT_EQ(p.nItemCount, 3);
    EXPECT_EQ(p.monitorAddr.sText, QStringLiteral("LW77"));
    // The given list is untouched.
    EXPECT_EQ(item->para().entries.size(), 3);
    QGraphicsItem *arrow = nullptr;
    for (QGraphicsItem *c : dialog.m_pItem->childItems())
        if (c->data(ItemNameKey).toString() == QLatin1String("mLine"))
            arrow = c;
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrowTip(arrow), 2.0);
}

// A row an older file holds beyond what the dialog now lets be typed stays through OK, under the
// type it was read with; typed over, or under another type, it is judged as typed.
TEST(DropDownListDialog, AStoredRowBeyondTheTypedRangeIsKept)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    DropDownListPara stored = listPara({QStringLiteral("10"), QStringLiteral("100000000"), QStringLiteral("20")},
                                       {QStringLiteral("low"), QStringLiteral("big"), QStringLiteral("high")});
    stored.nDataType = 1;
    stored.monitorAddr = internalAddr(QStringLiteral("LW"), 8);
    std::unique_ptr<DropDownListItem> item(makeList(stored));
    {
        DropDownListDlg dialog(item.get(), window.get());
        ModalCloser closer;
        QTest::mouseClick(child<QPushButton>(dialog, "m_okBtn"), Qt::LeftButton);
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << closer.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialog.m_pItem->para().entries.at(1).sValue, QStringLiteral("100000000"));
    }
    struct Case {
        const char *what;
        int type;
        const char *row1; // null: the stored row
    };
    const Case refused[] = {
        {"typed over", 1, "100000001"},
        {"another type", 5, nullptr},
    };
    for (const Case &c : refused) {
        DropDownListDlg dialog(item.get(), window.get());
        auto *table = child<QTableWidget>(dialog, "tableWidget");
        if (c.row1) {
            QLineEdit *editor = editCell(table, 1, 1);
            ASSERT_TRUE(editor);
            editor->setValidator(nullptr);
            editor->setText(QString::fromLatin1(c.row1));
            emit editor->editingFinished();
            table->setCurrentCell(0, 2);
        }
        child<QComboBox>(dialog, "comboBox_dataType")->setCurrentIndex(c.type);
        ModalCloser closer;
        QTest::mouseClick(child<QPushButton>(dialog, "m_okBtn"), Qt::LeftButton);
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.what;
        ASSERT_EQ(closer.texts.size(), 1) << c.what;
        EXPECT_EQ(closer.texts.first(), QStringLiteral("状态值1超出范围")) << c.what;
    }
}

// A word address the checker refuses keeps the dialog open; the refusal begins with the field's
// name as the translation catalogue gives it in the interface language.
TEST(DropDownListDialog, AWrongAddressKeepsTheDialogOpen)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    const struct {
        bool english;
        const char *label;
    } cases[] = {{false, "字地址"}, {true, "Word address: "}};
    for (const auto &c : cases) {
        if (c.english)
            LanguageSwitcher().applyEnglish();
        DropDownListDlg dialog(nullptr, window.get());
        child<QLineEdit>(dialog, "edit_operatingAddr")->setText(QStringLiteral("XY@"));
        ModalCloser closer;
        QTest::mouseClick(child<QPushButton>(dialog, "m_okBtn"), Qt::LeftButton);
        LanguageSwitcher().applyChinese();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(closer.texts.size(), 1) << c.label;
        EXPECT_TRUE(closer.texts.first().startsWith(QString::fromUtf8(c.label))) << closer.texts.first().toStdString();
    }
}

// The form alone on a bare dialog: its defaults, and its texts in English where the catalogue
// has them.
TEST(DropDownListDialog, TheFormInBothLanguages)
{
    QDialog host;
    Ui_DropDownListDlg form;
    form.setupUi(&host);
    EXPECT_EQ(host.size(), QSize(660, 520));
    EXPECT_EQ(form.spinBox->value(), 2);
    EXPECT_EQ(form.fontSize_spinBox->value(), 8);
    EXPECT_EQ(form.alignment_comboBox->currentIndex(), 2);
    EXPECT_EQ(form.direction_comboBox->currentText(), QString::fromUtf8("向下"));
    EXPECT_EQ(form.comboBox_dataType->currentText(), QString::fromUtf8("16位正整数"));
    EXPECT_EQ(form.edit_operatingAddr->text(), QStringLiteral("LW0"));
    EXPECT_FALSE(form.macro_groupBox->isChecked());
    EXPECT_EQ(form.tableWidget->rowCount(), 0);
    EXPECT_EQ(form.tableWidget->columnCount(), 3);

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    QCoreApplication::installTranslator(&english);
    form.retranslateUi(&host);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(form.alignment_comboBox->itemText(0), QString::fromUtf8("左对齐"));
    EXPECT_EQ(form.alignment_comboBox->itemText(1), QStringLiteral("AlignRight"));
    EXPECT_EQ(form.alignment_comboBox->itemText(2), QStringLiteral("centered"));
    EXPECT_EQ(form.m_okBtn->text(), QString::fromUtf8("确定"));
    EXPECT_EQ(form.m_cancelBtn->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form.comboBox_dataType->itemText(6), QStringLiteral("32-Bit Float"));
    EXPECT_EQ(form.tabWidget->tabText(0), QString::fromUtf8("基本属性"));
    EXPECT_EQ(form.tableWidget->horizontalHeaderItem(1)->text(), QStringLiteral("Data"));
}
