// The project tree's settings entries and the alarm commands of the menu: each opens its own
// dialog over the main window, and the project counts as changed however the dialog closed.
#include "settingsfixture.h"

#include <QAction>
#include <QTreeWidgetItem>

#include <string>

namespace {

using SettingsEntries = SettingsFixture;

// Filled while the dialog is running, because the checks come after the call has returned and the
// dialog may be gone by then.
struct Opened
{
    std::string dialogClass;
    QWidget *parent = nullptr;
};

TEST_F(SettingsEntries, EachEntryOpensItsOwnDialogOverTheWindow)
{
    // The entry is a pointer to member, not an item: openWindow() replaces the window in each
    // round, so the item has to be looked up on the new one.
    struct Case { QTreeWidgetItem *MainWindow::*entry; const char *dialogClass; };
    const Case cases[] = {
        {&MainWindow::tree_sys_param, "SystemPropertyDialog"},
        {&MainWindow::tree_clock, "ClockPropertyDialog"},
        {&MainWindow::tree_languages, "Tvn_MulLanguageDlg"},
        {&MainWindow::tree_hmi_status, "HMIStatusDialog"},
        {&MainWindow::tree_plc_control, "PLCControlDialog"},
        {&MainWindow::tree_bit_alarms, "BitAlarmDialog"},
        {&MainWindow::tree_cond_alarms, "CondAlarmDialog"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialogClass);
        openWindow(0);
        QTreeWidgetItem *entry = window.get()->*c.entry;
        ASSERT_NE(entry, nullptr);
        // openEntry() resets m_bSaved itself but not this flag; cleared here, a true value
        // afterwards must come from opening the entry.
        window->m_bNeedCompile = false;
        Opened opened;
        openEntry(entry, [&](QDialog *d) {
            opened = {d->metaObject()->className(), d->parentWidget()};
        }, false);
        EXPECT_EQ(dialogsRun, 1);
        EXPECT_EQ(opened.dialogClass, c.dialogClass);
        EXPECT_EQ(opened.parent, window.get());
        // Closed with Cancel, and still the project counts as changed.
        EXPECT_FALSE(window->m_bSaved);
        EXPECT_TRUE(window->m_bNeedCompile);
        // openWindow() leaves the counter alone, so without this the second round would count 2.
        dialogsRun = 0;
    }
}

TEST_F(SettingsEntries, TheAlarmCommandsOpenTheZoneDialogsOnlyOverAnOpenProjectNotCompiling)
{
    // An empty dialogClass means that no dialog may open and the project must stay unchanged.
    struct Case { const char *action; const char *dialogClass; bool noProject; bool compiling; };
    const Case cases[] = {
        {"action_waring", "BitAlarmDialog", false, false},
        {"action_conalarm", "CondAlarmDialog", false, false},
        {"action_waring", "", true, false},
        {"action_conalarm", "", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.noProject ? " without a project" : "")
                     + (c.compiling ? " while compiling" : ""));
        openWindow(0);
        window->m_bNoProject = c.noProject;
        window->m_bCompiling = c.compiling;
        window->m_bSaved = true;
        Opened opened;
        // No tree entry is involved here, so what openEntry() would set for the runner is set by
        // hand.
        editor = [&](QDialog *d) {
            opened = {d->metaObject()->className(), d->parentWidget()};
        };
        accept = false;
        dialogsRun = 0;
        auto *action = window->findChild<QAction *>(QLatin1String(c.action));
        ASSERT_NE(action, nullptr);
        // trigger() does nothing on a disabled action. Enabling it makes the command's own code
        // decide, so the two refused cases do not pass merely because the action was greyed out.
        action->setEnabled(true);
        action->trigger();
        window->m_bCompiling = false;
        if (!*c.dialogClass) {
            EXPECT_EQ(dialogsRun, 0);
            EXPECT_TRUE(window->m_bSaved);
            continue;
        }
        EXPECT_EQ(dialogsRun, 1);
        EXPECT_EQ(opened.dialogClass, c.dialogClass);
        EXPECT_EQ(opened.parent, window.get());
        EXPECT_FALSE(window->m_bSaved);
    }
}

TEST_F(SettingsEntries, OtherEntriesOpenNoSettingsDialog)
{
    // The alarm branch and the start screen entry lead elsewhere or nowhere.
    for (QTreeWidgetItem *entry : {window->tree_alarms, window->startScreenBranch}) {
        ASSERT_NE(entry, nullptr);
        // openEntry() sets m_bSaved to true first, so finding it still true shows that the double
        // click did not touch the project.
        openEntry(entry, [](QDialog *) {}, false);
        EXPECT_EQ(dialogsRun, 0);
        EXPECT_TRUE(window->m_bSaved);
    }
}

} // namespace
