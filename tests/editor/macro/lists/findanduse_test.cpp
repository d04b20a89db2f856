// Finding where a macro runs, the macro use table and the macro name form.

#include "datadisplayfixture.h"
#include "listsfixture.h"
#include "macrodlg.h"
#include "ui_macrodlg.h"
#include "marcofinddlg.h"
#include "marcousedisplay.h"
#include "ui_marcousedisplay.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

namespace {

// Builds a project with one macro use of each kind and compares what two reports say about it: the
// lines the find command leaves in the window's output table, and the rows of the use table, whole
// and narrowed to one screen. buildUses writes into the window openWindow made last, so a test
// that changes the language opens the window first and fills it afterwards. The other tests take
// the use table of a project without uses, and the macro name form, which needs no project data.
class FindAndUse : public ListsFixture
{
protected:
    // One use of each kind: a numeric input display on S1 running Md, a global Mc, an
    // initialisation Md, a screen macro of S1 (Mc) and a window macro of W1 (Md).
    void buildUses()
    {
        // addScene numbers a scene by the length of the list before it, so S1 gets "0", S2 "1" and
        // W1 "2". S2 carries no use, which lets a test expect an empty table for it.
        TvnDrawScene *s1 = addScene(0, QStringLiteral("S1"));
        addScene(0, QStringLiteral("S2"));
        TvnDrawScene *w1 = addScene(1, QStringLiteral("W1"));
        DataDisplayItem *display = makeDisplay(0);
        display->m_numeric.bAllowInput = true;
        display->m_numeric.bUseMacro = true;
        display->m_numeric.sMacroName = QStringLiteral("Md");
        s1->addItem(display);
        GlobalMacroInfo g;
        g.sMacroName = QStringLiteral("Mc");
        window->m_pSysParameter->globalMacros = {g};
        window->m_pSysParameter->initMacros = {InitMacroInfo{QStringLiteral("Md"), QString()}};
        ScreenMacroInfo m;
        m.sMacroName = QStringLiteral("Mc");
        s1->m_macros = {m};
        // The list took a copy of m, so renaming it here for W1 leaves the entry of S1 at Mc.
        m.sMacroName = QStringLiteral("Md");
        w1->m_macros = {m};
    }
    static QStringList rows(const QTableWidget *table)
    {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts << tableRow(table, r).join(QLatin1Char('|'));
        return texts;
    }
};

} // namespace

TEST_F(FindAndUse, FindListsEveryUseForTheAnyEntryAndExactNamesOtherwise)
{
    struct FindCase
    {
        int english;
        int choice; // the entry of the dialog chosen
        QStringList lines;
    };
    // The choice is an index into Any, Mc, Mu, Md. Any gives three lines: the display, the global
    // and the initialisation macro. Entry 3, Md, leaves out the global Mc and gives two; entry 2,
    // Mu, is used nowhere and gives the message alone.
    const FindCase cases[] = {
        {0, 0, {u("画面0数值显示器"), u("第1个全局宏"), u("第1个初始化宏"), u("3 个结果被找到.")}},
        {1, 0, {u("画面0数值显示器"), u("第1个全局宏"), u("第1个初始化宏"), u("3 is finding.")}},
        {0, 3, {u("画面0数值显示器"), u("第1个初始化宏"), u("2 个结果被找到.")}},
        {0, 2, {u("没有找到对应的脚本 !")}},
    };
    for (const FindCase &c : cases) {
        SCOPED_TRACE(c.choice);
        openWindow(c.english);
        buildUses();
        QStringList offered;
        // Runs in place of the dialog's modal loop, so the entries are read before the choice is
        // made and OK is clicked.
        play = [&](QDialog *d) {
            auto *combo = child<QComboBox>(d, "comboBox_lib");
            offered = comboTexts(combo);
            combo->setCurrentIndex(c.choice);
            click(d, "m_Ok");
            return d->result();
        };
        window->findChild<QAction *>(QStringLiteral("action_macro_find"))->trigger();
        // Mu is offered although it is uncompiled; Fl is missing because its record is no macro.
        EXPECT_EQ(offered, QStringList({c.english ? "Arbitrarily" : u("任意"), "Mc", "Mu", "Md"}))
            << "function libraries are not offered";
        QStringList lines;
        for (int r = 1; r < window->m_outputTable->rowCount(); ++r)
            lines << window->m_outputTable->item(r, 0)->text();
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(FindAndUse, TheUseTableShowsAllUsesOrThoseOfOneScreen)
{
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        openWindow(english);
        // The catalogue has to be installed before the table is constructed, and being declared
        // first it also outlives it.
        EnglishForms forms(english);
        buildUses();
        MarcoUseDisplay table(window.get());
        EXPECT_EQ(table.size(), QSize(711, 357));
        EXPECT_EQ(table.windowTitle(), english ? u("A Macro Instruction Using List") : u("宏指令使用一览表"));
        QTableWidget *t = table.ui->m_table;
        QStringList headers;
        for (int c = 0; c < 3; ++c)
            headers << t->horizontalHeaderItem(c)->text();
        EXPECT_EQ(headers, english ? QStringList({"Screen Name", "Controls the name", "ScriptName"})
                                   : QStringList({u("画面名称"), u("控件名称"), u("脚本名称")}));
        // For a display the first two columns are screen and control; for screen and window macros
        // they are the kind and then the scene's name.
        const QStringList all = english
            ? QStringList({"S1|Value Display|Md", "Project Manager|GlobalMacro|Mc", "Project Manager|InitMacro|Md",
                           "ScreenMacro|S1|Mc", "WindowMacro|W1|Md"})
            : QStringList({u("S1|数值显示|Md"), u("工程管理器|全局宏|Mc"), u("工程管理器|初始化宏|Md"),
                           u("画面宏|S1|Mc"), u("窗口宏|W1|Md")});
        EXPECT_EQ(rows(t), all);
        EXPECT_TRUE(table.ui->m_sheetcmb->isHidden());
        EXPECT_EQ(comboTexts(table.ui->m_sheetcmb), QStringList({"S1", "S2", "W1"}));
        EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);

        // With S1 chosen only the display's row is left; the screen macro of S1 is not among the
        // rows.
        table.ui->m_radio2->click();
        EXPECT_FALSE(table.ui->m_sheetcmb->isHidden());
        EXPECT_EQ(rows(t), QStringList({all.first()}));
        table.ui->m_sheetcmb->setCurrentIndex(1);
        EXPECT_TRUE(rows(t).isEmpty());
        EXPECT_EQ(t->columnCount(), 3);
        // The table has no rows at this point, so the signal names a cell that does not exist.
        emit t->cellDoubleClicked(0, 0); // leads nowhere
        table.ui->m_radio1->click();
        EXPECT_TRUE(table.ui->m_sheetcmb->isHidden());
        EXPECT_EQ(rows(t), all);
    }
}

TEST_F(FindAndUse, AProjectWithoutMacroUsesShowsTheHeadersAlone)
{
    MarcoUseDisplay table(window.get());
    EXPECT_EQ(table.ui->m_table->rowCount(), 0);
    EXPECT_EQ(table.ui->m_table->horizontalHeaderItem(2)->text(), u("脚本名称"));
}

TEST_F(FindAndUse, TheMacroNameFormInBothLanguagesClosesOnEscape)
{
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        // g_bEnglish stays 0 in this loop, so the texts differ by the installed catalogue alone.
        EnglishForms forms(english);
        MacroDlg dialog;
        EXPECT_EQ(dialog.objectName(), QStringLiteral("MacroDlg"));
        EXPECT_EQ(dialog.size(), QSize(658, 432));
        EXPECT_EQ(dialog.windowTitle(), english ? u("Macro") : u("Dialog"));
        EXPECT_EQ(dialog.ui->label->text(), english ? u("Macro Name:") : u("宏指令名称："));
        EXPECT_EQ(dialog.ui->label_2->text(), QStringLiteral("TextLabel"));
        EXPECT_TRUE(dialog.findChildren<QPushButton *>().isEmpty());
        dialog.show();
        // The key must not be sent before the window is up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}
