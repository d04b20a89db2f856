// The variable table and the variable editor driven as a user would, in both languages.
#include "linkdialogtest.h"
#include "modelparam.h"
#include "newplcctrl.h"
#include "protocoldlg.h"
#include "plcaddr.h"
#include "qvardlg.h"
#include "qvarnewdlg.h"
#include "startup.h"
#include "ui_qvardlg.h"
#include "ui_qvarnewdlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTranslator>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The type code is also the index of the type in the editor's combo box, so 0 is the bit type, 1
// the 16-bit signed integer and 7 the 32-bit float. Fields not set here keep the record's
// defaults.
VarRecord variable(const QString &name, int type, const QString &address)
{
    VarRecord v;
    v.sName = name;
    v.nDataType = type;
    v.addr.sText = address;
    return v;
}

// Runs each test once per language, with dialogs answered by code instead of a user. A click in
// the table dialog hands the variable editor to window->dialog_runner, which calls play on it.
// Play fills the fields and clicks OK, and the editor's result goes back to the table dialog,
// which then changes its working list m_vars or leaves it alone. Message texts collect in warnings
// on the way, so a test can check both the outcome and what the user was told.
class VarDlgTest : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because everything below already uses window and english().
        LinkDialogTest::SetUp();
        // The English interface has its translation set installed, as the editor installs it.
        if (english()) {
            // A failed load is fatal here, and a fatal failure in SetUp keeps the test body from
            // running, so a missing resource does not show up as a row of wrong captions.
            ASSERT_TRUE(m_english.load(QStringLiteral(":/language/images/language/En.qm")));
            QCoreApplication::installTranslator(&m_english);
        }
        // A panel model whose internal memory reaches far enough for the addresses used here.
        window->m_pSysParameter->model.modelName = QStringLiteral("Test7");
        ModelParam model;
        model.addrRange = 65535;
        // The key has to equal the modelName set above, as that name is what ties the project to
        // this entry and its address range.
        window->m_modelParamMap.insert(QStringLiteral("Test7"), model);
        // Three records with different types, one of them a bit address, give every table column
        // distinct texts. Later tests count on this order: row 0 is "a", row 1 is "b", row 2 is
        // "c".
        window->m_pSysParameter->variables = {variable(QStringLiteral("a"), 1, QStringLiteral("LW1")),
                                        variable(QStringLiteral("b"), 0, QStringLiteral("LB2")),
                                        variable(QStringLiteral("c"), 7, QStringLiteral("LW3"))};
        // Stands in for running a dialog modally, so no nested event loop waits for a user. The
        // int() conversion below matters: every return of the lambda must have the same deduced
        // type as dialog->result().
        window->dialog_runner = [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                warnings << box->text();
                return int(QDialog::Rejected);
            }
            // An editor that arrives while play is empty, or whose OK was refused, has not been
            // accepted, so the result returned below makes the caller treat it as cancelled.
            auto *editor = qobject_cast<QVarNewdlg *>(dialog);
            if (editor && play)
                play(*editor);
            return dialog->result();
        };
        // A box the address check runs itself is answered too.
        QObject::connect(&m_boxes, &QTimer::timeout, [this] {
            // Such a box blocks in its own event loop and does not pass through dialog_runner. The
            // timer still fires inside that loop, finds the box as the active modal widget, notes
            // its text and ends it; without this the test would hang.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                warnings << box->text();
                box->done(0);
            }
        });
        m_boxes.start(10);
    }
    void TearDown() override
    {
        // Needs no language check: removing a translator that was not installed does nothing. It
        // happens before the base tear-down, in the reverse order of SetUp.
        QCoreApplication::removeTranslator(&m_english);
        LinkDialogTest::TearDown();
    }
    QTimer m_boxes;
    // A member, not a local of SetUp, because the application keeps just a pointer to an installed
    // translator and the object must live through the whole test.
    QTranslator m_english;

    // A cell without an item gives an empty string, so the list has one entry per row and a
    // comparison also checks the row count.
    QStringList column(const QVardlg &d, int c) const
    {
        QStringList texts;
        for (int r = 0; r < d.ui->tableWidget->rowCount(); ++r)
            texts << (d.ui->tableWidget->item(r, c) ? d.ui->tableWidget->item(r, c)->text() : QString());
        return texts;
    }

    // Fills the editor and presses its OK.
    void playEditor(const QString &name, int type, const QString &address)
    {
        // Captures by value because the editor opens later, on a button click, when the strings
        // passed to playEditor may be gone.
        play = [=](QVarNewdlg &e) {
            // Read before the fields are overwritten, since this is the one moment the editor
            // still shows the values it opened with.
            editorStart = {e.ui->m_varedit->text(), e.ui->combo_datatype->currentText(), e.ui->m_addredit->text()};
            e.ui->m_varedit->setText(name);
            e.ui->combo_datatype->setCurrentIndex(type);
            e.ui->m_addredit->setText(address);
            // The click runs the editor's own checks. Whether it was accepted is not looked at
            // here; the runner reads it from the dialog's result.
            QTest::mouseClick(e.ui->m_ok, Qt::LeftButton);
        };
    }

    // Stays set until a test replaces it, so every editor opened in between is played the same
    // way.
    std::function<void(QVarNewdlg &)> play;
    // Name, data type text and address as the editor first showed them, in that order.
    QStringList editorStart;
};

// The parameter selects the language, 1 for English and 0 for Chinese, and the lambda puts the
// language into the test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(Languages, VarDlgTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

TEST_P(VarDlgTest, TheTableListsTheProjectsVariables)
{
    QVardlg dialog(window.get());
    // The title is the same Chinese text in both languages, unlike the data types checked below.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("变量表设定"));
    EXPECT_EQ(column(dialog, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(dialog, 1), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(column(dialog, 2), (english() ? QStringList{"16-Bit Signed Int", "Bit", "32-Bit Float"}
                                            : QStringList{"16位整数", "位", "32位浮点数"}));
    EXPECT_EQ(column(dialog, 3), (QStringList{"LW1", "LB2", "LW3"}));
    EXPECT_TRUE(dialog.ui->tableWidget->verticalHeader()->isHidden());
    EXPECT_EQ(dialog.ui->tableWidget->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(224, 237, 254));
    // Connections are named by the wizard's connection entries, not by the link list.
    window->m_pSysParameter->legacyLinks.resize(2);
    window->m_pSysParameter->legacyLinks[0].name = QStringLiteral("连接1");
    window->m_pSysParameter->legacyLinks[1].name = QStringLiteral("连接2");
    // Number 0 is the internal memory and the entries count from 1, so 2 gives legacyLinks[1].
    // With two entries, 3 is past the end and gives an empty string.
    EXPECT_EQ(QVardlg::connectionText(0), QStringLiteral("内部存储区"));
    EXPECT_EQ(QVardlg::connectionText(2), QStringLiteral("连接2"));
    EXPECT_EQ(QVardlg::connectionText(3), QString());
}

TEST_P(VarDlgTest, ANewVariableIsAddedLastAndOkStoresTheList)
{
    QVardlg dialog(window.get());
    playEditor(QStringLiteral("speed"), 7, QStringLiteral("LW10"));
    QTest::mouseClick(dialog.ui->m_create_new, Qt::LeftButton);
    // A new variable starts without a name, as a bit, with an address that already suits the bit
    // type.
    EXPECT_EQ(editorStart, (QStringList{QString(), english() ? QStringLiteral("Bit") : QStringLiteral("位"),
                                        QStringLiteral("LB0")}));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('|')).toStdString();
    // Fatal, because the lines below index element 3.
    ASSERT_EQ(dialog.m_vars.size(), 4);
    EXPECT_EQ(dialog.m_vars[3].sName, QStringLiteral("speed"));
    EXPECT_EQ(dialog.m_vars[3].nDataType, 7);
    EXPECT_EQ(dialog.m_vars[3].addr.sText, QStringLiteral("LW10"));
    EXPECT_EQ(column(dialog, 0).last(), QStringLiteral("4"));
    // The dialog works on its own copy: the new record is in m_vars while the project still has
    // three. The click on pushButton, the OK button, is what writes the list back.
    EXPECT_EQ(window->m_pSysParameter->variables.size(), 3);
    QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(window->m_pSysParameter->variables, dialog.m_vars);
}

TEST_P(VarDlgTest, TheEditorRefusesRepeatedEmptyAndLongNames)
{
    const auto text = [&](const char *c, const char *e) { return english() ? QString::fromUtf8(e) : QString::fromUtf8(c); };
    struct Case { int row; QString name; QString warning; };
    // All cases edit row 0, whose stored name is "a". The last two sit on either side of the
    // limit: 128 characters pass and 129 are refused.
    const Case cases[] = {
        {0, QStringLiteral("a"), QString()},                  // its own name
        {0, QStringLiteral("b"), text("变量名重复", "Variable name repetition")},
        {0, QStringLiteral("B"), QString()},                  // letter case makes another name
        {0, QString(), text("变量名不能为空", "Variable name can not be null")},
        {0, QString(128, QLatin1Char('n')), QString()},
        {0, QString(129, QLatin1Char('n')), text("变量名长度不能大于128", "Variable name can not be more than 128")},
    };
    for (const Case &c : cases) {
        warnings.clear();
        // A new dialog per case starts from the project's list again. The table's OK is not
        // pressed here, so an accepted rename does not carry over to the next case.
        QVardlg dialog(window.get());
        const QVector<VarRecord> before = dialog.m_vars;
        // Type 3 takes a word address and LW20 is one, so the address check has nothing to object
        // to and the name alone decides the outcome.
        playEditor(c.name, 3, QStringLiteral("LW20"));
        // The change button works on the current row, so one has to be selected first.
        dialog.ui->tableWidget->setCurrentCell(c.row, 1);
        QTest::mouseClick(dialog.ui->m_modify, Qt::LeftButton);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(warnings.isEmpty()) << c.name.size();
            EXPECT_EQ(dialog.m_vars[c.row].sName, c.name);
            EXPECT_EQ(dialog.m_vars[c.row].nDataType, 3);
            EXPECT_EQ(column(dialog, 1)[c.row], c.name);
        } else {
            EXPECT_EQ(warnings, QStringList{c.warning}) << c.name.size();
            // Compares whole records, so a refused name must not let the new type or address
            // through either.
            EXPECT_EQ(dialog.m_vars, before);
        }
    }
}

// The data type decides the address kind the check asks for: a bit address for "位" only, a
// word address for every other type. A refused address shows the check's own message with the
// field name in front, adds nothing and leaves the editor open.
TEST_P(VarDlgTest, TheDataTypeDecidesTheAddressKind)
{
    struct Case { int type; QString address; bool taken; };
    // Each type is tried with both kinds of address. For example, type 0 with LW5 is refused and
    // the list stays at three, while type 8, the ASCII string, takes LW5 and the list grows to
    // four.
    const Case cases[] = {
        {0, QStringLiteral("LB5"), true},  {0, QStringLiteral("LW5"), false}, {1, QStringLiteral("LW5"), true},
        {1, QStringLiteral("LB5"), false}, {8, QStringLiteral("LW5"), true},  {8, QStringLiteral("LB5"), false},
    };
    for (const Case &c : cases) {
        warnings.clear();
        QVardlg dialog(window.get());
        bool stillOpen = false;
        // Written out instead of using playEditor because the state right after the click has to
        // be captured. It holds references to locals of this pass, which is fine as the editor is
        // opened and finished within the same pass.
        play = [&](QVarNewdlg &e) {
            e.ui->m_varedit->setText(QStringLiteral("v"));
            e.ui->combo_datatype->setCurrentIndex(c.type);
            e.ui->m_addredit->setText(c.address);
            QTest::mouseClick(e.ui->m_ok, Qt::LeftButton);
            // The editor is not run modally here, so its result, not its visibility, tells whether
            // OK was taken.
            stillOpen = e.result() != QDialog::Accepted;
        };
        QTest::mouseClick(dialog.ui->m_create_new, Qt::LeftButton);
        const std::string what = std::to_string(c.type) + " " + c.address.toStdString();
        EXPECT_EQ(dialog.m_vars.size(), c.taken ? 4 : 3) << what;
        EXPECT_EQ(stillOpen, !c.taken) << what;
        if (c.taken) {
            EXPECT_TRUE(warnings.isEmpty()) << what << warnings.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(dialog.m_vars.last().nDataType, c.type) << what;
            EXPECT_EQ(dialog.m_vars.last().addr.sText, c.address) << what;
        } else {
            // Exactly one message, whether it came through the runner or the timer, as both add to
            // warnings. Fatal because the next line reads the first entry.
            ASSERT_EQ(warnings.size(), 1) << what;
            EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8("控制地址"))) << warnings[0].toStdString();
        }
    }
}

TEST_P(VarDlgTest, DeletingRenumbersAndCancelKeepsTheProjectsList)
{
    const QVector<VarRecord> stored = window->m_pSysParameter->variables;
    QVardlg dialog(window.get());
    QTest::mouseClick(dialog.ui->m_delete, Qt::LeftButton); // no current row: nothing
    EXPECT_EQ(dialog.m_vars.size(), 3);
    dialog.ui->tableWidget->setCurrentCell(1, 0);
    QTest::mouseClick(dialog.ui->m_delete, Qt::LeftButton);
    // The numbers follow the row positions and are not kept with the records: with "b" gone, "c"
    // moves from 3 to 2.
    EXPECT_EQ(column(dialog, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(dialog, 1), (QStringList{"a", "c"}));
    QTest::mouseClick(dialog.ui->m_del_all, Qt::LeftButton);
    EXPECT_EQ(dialog.ui->tableWidget->rowCount(), 0);
    EXPECT_TRUE(dialog.m_vars.isEmpty());
    QTest::mouseClick(dialog.ui->pushButton_2, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Even with every record deleted in the dialog, Cancel leaves the project's list equal to the
    // copy taken at the start.
    EXPECT_EQ(window->m_pSysParameter->variables, stored);
}

} // namespace

// The links branch's menu entry opens the table; OK stores the working list and marks the
// project changed, Cancel leaves both alone.
// The variable editor is a fixed form: the group of rows over the two buttons, the data type in
// the grid's third row; every caption has its room in both languages.
TEST_P(VarDlgTest, TheVariableEditorIsAFixedFormWithRoomForItsCaptions)
{
    QVardlg table(window.get());
    VarRecord record;
    // The editor gets pointers to the record and the table, so both are declared before it and
    // destroyed after it.
    QVarNewdlg editor(-1, 0, &record, &table);
    editor.show();
    // The layout gives the widgets their final sizes when the window is shown; measured earlier,
    // the widths below would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const Ui_QVarNewdlg *f = editor.ui;
    EXPECT_EQ(editor.size(), QSize(263, 160));
    EXPECT_EQ(f->groupBox->geometry(), QRect(6, 4, 240, 121));
    EXPECT_EQ(f->m_ok->geometry(), QRect(100, 130, 75, 23));
    EXPECT_EQ(f->m_cancel->geometry(), QRect(180, 130, 75, 23));
    struct Cell {
        QWidget *widget;
        // The last number is the column span: the name and type fields cover two columns, while
        // the address field leaves the second one to its button.
        int row, column, columns;
    } const cells[] = {{f->label, 0, 0, 1},     {f->m_varedit, 0, 1, 2}, {f->label_3, 2, 0, 1},
                       {f->combo_datatype, 2, 1, 2}, {f->label_2, 3, 0, 1}, {f->m_addredit, 3, 1, 1},
                       {f->m_addrinput, 3, 2, 1}};
    for (const Cell &c : cells) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        const int index = f->gridLayout->indexOf(c.widget);
        // indexOf gives -1 for a widget outside this grid, which would make the position query
        // below meaningless.
        ASSERT_GE(index, 0);
        int row = -1, column = -1, rows = 0, columns = 0;
        f->gridLayout->getItemPosition(index, &row, &column, &rows, &columns);
        EXPECT_EQ(QList<int>({row, column, columns}), QList<int>({c.row, c.column, c.columns}));
    }
    for (QLabel *label : {f->label, f->label_3, f->label_2})
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    for (QPushButton *button : {f->m_ok, f->m_cancel})
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
            << button->text().toStdString();
    // Every entry is measured, not just the current one, since any of them can be selected. The
    // extra 20 pixels leave room beside the text.
    for (int i = 0; i < f->combo_datatype->count(); ++i)
        EXPECT_GE(f->combo_datatype->width(),
                  f->combo_datatype->fontMetrics().horizontalAdvance(f->combo_datatype->itemText(i)) + 20)
            << f->combo_datatype->itemText(i).toStdString();
}

TEST_P(VarDlgTest, TheLinksBranchOpensTheTable)
{
    const QVector<VarRecord> before = window->m_pSysParameter->variables;
    int opened = 0;
    bool confirm = false;
    // Replaces the fixture's runner, because here the dialog to be played is the table itself.
    // Both passes clear the list and differ only in the closing button.
    window->dialog_runner = [&](QDialog *dialog) {
        auto *table = qobject_cast<QVardlg *>(dialog);
        // An ASSERT cannot be used in a lambda that returns a value, so the check is non-fatal and
        // the null case returns by hand.
        EXPECT_NE(table, nullptr);
        if (!table)
            return int(QDialog::Rejected);
        ++opened;
        EXPECT_EQ(table->windowTitle(), QStringLiteral("变量表设定"));
        // Also holds on the second opening, which shows that the cancelled clearing did not reach
        // the project.
        EXPECT_EQ(table->ui->tableWidget->rowCount(), 3);
        QTest::mouseClick(table->ui->m_del_all, Qt::LeftButton);
        QTest::mouseClick(confirm ? table->ui->pushButton : table->ui->pushButton_2, Qt::LeftButton);
        return table->result();
    };
    QMenu menu;
    window->fillTreeMenu(&menu, MainWindow::LinkRootMenu);
    // The table's entry is the third in the menu. value() gives a null pointer when there are
    // fewer entries, so a shorter menu fails the next check instead of crashing.
    QAction *entry = menu.actions().value(2);
    ASSERT_NE(entry, nullptr);
    // Set by hand so that a change of the flag can be seen: it must survive Cancel and be cleared
    // by OK.
    window->m_bSaved = true;
    entry->trigger();
    EXPECT_EQ(window->m_pSysParameter->variables.size(), before.size());
    EXPECT_TRUE(window->m_bSaved);
    confirm = true;
    entry->trigger();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(window->m_pSysParameter->variables.isEmpty());
    EXPECT_FALSE(window->m_bSaved);
}

namespace {

// The English translation set of the editor, installed for one test.
class EnglishForms : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        ASSERT_TRUE(m_translator.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        LinkDialogTest::TearDown();
    }
    QTranslator m_translator;
};

// Gives the visible caption of a child found by its object name. An unknown name or another kind
// of widget is reported as a failure with that name and yields an empty string, so the remaining
// texts are still checked.
QString shown(QWidget &dialog, const char *name)
{
    QObject *o = dialog.findChild<QObject *>(QLatin1String(name));
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(o))
        return g->title();
    ADD_FAILURE() << name;
    return {};
}

} // namespace

// With the English set installed the forms of the link dialogs read in English; texts that are
// the same in both languages stay as they are.
TEST_P(EnglishForms, LinkFormsReadInTheInstalledLanguage)
{
    NewPLCCtrl link(1, window.get());
    ProtocolDlg device(ProtocolInfo(), -1, 1, window.get());
    QVardlg table(window.get());
    VarRecord record;
    QVarNewdlg editor(-1, 0, &record, &table);
    struct Text
    {
        QWidget *dialog;
        const char *name, *english;
    };
    // Some expected texts are not plain English: the caption for deleting all stays Chinese, and
    // one label ends in a full-width colon. That is why they are compared through fromUtf8.
    const Text texts[] = {
        {&link, "DefaultSet", "Restore Default Set"}, {&link, "groupBox", "Connection Properties"},
        {&link, "label_name", "Connection Name:"}, {&link, "label_check", "Check:"},
        {&link, "label_stopbit_2", "Communication mode:"}, {&link, "pushButton_sure", "Ok"},
        {&link, "pushButton_sure_2", "Help"}, {&link, "pushButton_cancel", "Cancel"},
        {&device, "label_manu", "Manufacturers:"}, {&device, "label_protocol", "Series:"},
        {&device, "groupBox", "Communication Settings"}, {&device, "label_5", "Max RW Length:"},
        {&device, "label_10", "Byte"}, {&device, "label_11", "Count"}, {&device, "label_12", "MinCycle:"},
        {&device, "btn_default", "Restore Defaults"}, {&device, "btn_accept", "Ok"},
        {&table, "m_create_new", "Add"}, {&table, "m_modify", "change"}, {&table, "m_del_all", "删除全部"},
        {&table, "pushButton_2", "Cancel"},
        {&editor, "label", "var name："}, {&editor, "m_cancel", "cancel"},
    };
    for (const Text &t : texts)
        EXPECT_EQ(shown(*t.dialog, t.name), QString::fromUtf8(t.english)) << t.name;
    // Header cells are table items, not child widgets, so shown() cannot find them and they are
    // read directly.
    EXPECT_EQ(table.ui->tableWidget->horizontalHeaderItem(1)->text(), QStringLiteral("VariableName"));
    EXPECT_EQ(table.ui->tableWidget->horizontalHeaderItem(3)->text(), QStringLiteral("ConnectAddr"));
    EXPECT_EQ(link.findChild<QLineEdit *>(QStringLiteral("edit_name"))->toolTip(),
              QStringLiteral("Link name cannot contain '#' number"));
}

namespace {

// A bare form on the dialog that carries it.
template <class Form> struct FormHost : QDialog
{
    // setupUi fetches the translated texts as it runs, so a host shows the language installed at
    // the moment it is created.
    FormHost() { form.setupUi(this); }
    Form form;
};

} // namespace

// The two variable forms by themselves, before any dialog code runs: their own window titles,
// the table's empty columns, the nine data types in code order with the bit type current, and
// the address button that shows only its icon; in Chinese and with the English set installed.
TEST_P(EnglishForms, TheVariableFormsCarryTheirTitlesTypesAndIcon)
{
    // The data types in code order, as the Part names them in each language.
    const QStringList chinese = QString::fromUtf8("位|16位整数|32位整数|16位正整数|32位正整数|16位BCD码|32位BCD码|"
                                                  "32位浮点数|ASCII字符串")
                                    .split(QLatin1Char('|'));
    // The position in the list is the type code, so entry 7 is "32-Bit Float".
    const QStringList english = QStringLiteral("Bit|16-Bit Signed Int|32-Bit Signed Int|16-Bit Unsigned Int|"
                                               "32-Bit Unsigned Int|16-Bit BCD|32-Bit BCD|32-Bit Float|ASCII String")
                                    .split(QLatin1Char('|'));
    // The window's own translation set stays out of the way: the forms read only this one.
    if (g_translator)
        QCoreApplication::removeTranslator(g_translator);
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Chinese");
        // SetUp has already installed the set, so it must come out before the Chinese pass. On the
        // English pass this removes nothing and the set goes in again.
        QCoreApplication::removeTranslator(&m_translator);
        if (inEnglish)
            QCoreApplication::installTranslator(&m_translator);
        // Created after the switch of language, and anew in each pass, so that no text from the
        // other language is left over.
        FormHost<Ui_QVardlg> table;
        FormHost<Ui_QVarNewdlg> editor;
        // Without a translation the title is the form's own "Dialog"; the Chinese title seen in
        // the other tests is not part of the form.
        EXPECT_EQ(table.windowTitle(), inEnglish ? QStringLiteral("Variable") : QStringLiteral("Dialog"));
        EXPECT_EQ(editor.windowTitle(), inEnglish ? QStringLiteral("NewVar") : QStringLiteral("Dialog"));
        EXPECT_EQ(table.form.tableWidget->columnCount(), 4);
        EXPECT_EQ(table.form.tableWidget->rowCount(), 0);
        QStringList listed;
        for (int i = 0; i < editor.form.combo_datatype->count(); ++i)
            listed << editor.form.combo_datatype->itemText(i);
        EXPECT_EQ(listed, inEnglish ? english : chinese);
        EXPECT_EQ(editor.form.combo_datatype->currentIndex(), 0);
        EXPECT_TRUE(editor.form.m_addrinput->text().isEmpty());
        EXPECT_FALSE(editor.form.m_addrinput->icon().isNull());
        EXPECT_TRUE(editor.form.m_addrinput->isFlat());
    }
    if (g_translator)
        QCoreApplication::installTranslator(g_translator);
}

// A single value, so english() holds in every test of this fixture.
INSTANTIATE_TEST_SUITE_P(English, EnglishForms, ::testing::Values(1));
