// The macro search command: the dialog's choice and the rows it writes into the output pane.

#include <gtest/gtest.h>

#include "language.h"
#include "mainwindow.h"
#include "marcofinddlg.h"
#include "mydockwidget.h"
#include "sysparameter.h"
#include "ui_mainwindow.h"
#include "ui_marcofinddlg.h"
#include "../screens/windowinfolder.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

// Triggers the main window's macro search with a scripted dialog and compares the rows that appear
// in the output pane. SetUp fills a small project and enables the menus, find() answers the dialog
// and keeps the entries it offered, and rows() reads the pane back as text. The entry index passed
// to find() refers to the dialog's list, where 0 stands for any macro and the project's macros
// follow without the function library.
MacroLib lib(const char *name, bool macro)
{
    MacroLib l;
    l.libName = QString::fromUtf8(name);
    l.isMacro = macro;
    return l;
}

// The window works in a folder of its own; the project has two macros and a function library,
// two global macro entries and one start-up macro entry.
class MacroFind : public WindowInFolder
{
protected:
    // The base class runs first because it provides the window, and the project is reset before it
    // is filled. The menus are arranged last, once a project counts as open: triggering a disabled
    // action would do nothing.
    void SetUp() override
    {
        WindowInFolder::SetUp();
        w->resetProject();
        w->m_macroLibs = {lib("pump", true), lib("helpers", false), lib("valve", true)};
        GlobalMacroInfo g1, g2;
        g1.sMacroName = QStringLiteral("valve");
        g2.sMacroName = QStringLiteral("pump");
        w->m_pSysParameter->globalMacros = {g1, g2};
        InitMacroInfo i1;
        i1.sMacroName = QStringLiteral("pump");
        w->m_pSysParameter->initMacros = {i1};
        w->m_bNoProject = false;
        w->arrangeMenus();
    }

    // Runs the command, choosing entry `choice` of the dialog, or cancelling with -1.
    void find(int choice)
    {
        // Stands in for showing the dialog. It refers to `choice` by reference, so it is meant to
        // run only while find() does; each call installs a new one.
        w->dialog_runner = [&](QDialog *d) {
            auto *dialog = qobject_cast<MarcoFindDlg *>(d);
            offered.clear();
            for (int i = 0; dialog && i < dialog->ui->comboBox_lib->count(); ++i)
                offered.append(dialog->ui->comboBox_lib->itemText(i));
            if (!dialog || choice < 0) {
                dialog->ui->pushButton_cancel->click();
                return int(QDialog::Rejected);
            }
            dialog->ui->comboBox_lib->setCurrentIndex(choice);
            dialog->ui->m_Ok->click();
            return dialog->result();
        };
        w->ui->action_macro_find->trigger();
    }

    // A row without an item becomes an empty string, so the list keeps one entry per row.
    QStringList rows() const
    {
        QStringList texts;
        for (int r = 0; r < w->m_outputTable->rowCount(); ++r)
            texts.append(w->m_outputTable->item(r, 0) ? w->m_outputTable->item(r, 0)->text() : QString());
        return texts;
    }

    QStringList offered;
};

TEST_F(MacroFind, ListsTheGlobalAndStartMacrosThatRunTheChosenMacro)
{
    ASSERT_TRUE(w->ui->action_macro_find->isEnabled());
    find(1);
    EXPECT_EQ(offered, (QStringList{QString::fromUtf8("任意"), "pump", "valve"}));
    // The numbers are positions in the project's lists: pump is second among the global macros,
    // after valve, and first among the start-up macros.
    EXPECT_EQ(rows(), (QStringList{QString::fromUtf8("正在查找宏指令:pump(库名)..."), QString::fromUtf8("第2个全局宏"),
                                   QString::fromUtf8("第1个初始化宏"), QString::fromUtf8("2 个结果被找到.")}));
    EXPECT_EQ(w->m_outputTable->currentRow(), 3);
    EXPECT_EQ(w->m_outputTable->rowHeight(3), 20);

    find(0);
    // Five rows and not nine: the second search replaces the four rows of the first.
    EXPECT_EQ(rows().size(), 5); // the heading, three uses, the count
    EXPECT_EQ(rows().last(), QString::fromUtf8("3 个结果被找到."));
}

TEST_F(MacroFind, AMacroUsedNowhereAndTheEnglishAnyEntry)
{
    w->m_pSysParameter->globalMacros.clear();
    w->m_pSysParameter->initMacros.clear();
    // Entry 2 is valve. With no use found, a single message takes the place of the count row.
    find(2);
    EXPECT_EQ(rows(), (QStringList{QString::fromUtf8("正在查找宏指令:valve(库名)..."),
                                   QString::fromUtf8("没有找到对应的脚本 !")}));
    g_bEnglish = 1;
    find(0);
    EXPECT_EQ(offered.first(), QStringLiteral("Arbitrarily"));
    EXPECT_EQ(rows(), (QStringList{"Are looking for macro instruction:Arbitrarily( library)...",
                                   "Could not find the corresponding script"}));
}

TEST_F(MacroFind, CancelLeavesThePaneAndTheSearchOpensAClosedPane)
{
    w->MessageOut(QStringLiteral("earlier row"), MSG_INFO);
    // The pane and its menu check mark are two separate states, so both are set to closed here and
    // both are checked after each search.
    w->m_pOutputDock->hide();
    w->ui->action_41->setChecked(false);
    find(-1);
    EXPECT_EQ(rows(), QStringList{"earlier row"});
    EXPECT_TRUE(w->m_pOutputDock->isHidden());
    EXPECT_FALSE(w->ui->action_41->isChecked());

    find(1);
    EXPECT_FALSE(w->m_pOutputDock->isHidden());
    EXPECT_TRUE(w->ui->action_41->isChecked());
    EXPECT_FALSE(rows().contains("earlier row"));
    EXPECT_TRUE(w->m_outputRowRefs.isEmpty()); // no row leads anywhere
}

} // namespace
