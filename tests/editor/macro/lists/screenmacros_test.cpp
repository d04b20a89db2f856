// The macro tables of the screen and window dialogs with the macro dialog: entries of a scene
// being created wait in the dialog's pending list, entries of the current scene go into its own
// list at once; triggered entries count their address as in use.

#include "listsfixture.h"
#include "qnewwindowdlg.h"
#include "qtreectrlnewscreendlg.h"
#include "scriptfun.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

// What the macro dialog is given: a run mode, a trigger address and a period.
struct Entry
{
    int type;
    const char *addr;
    int freq;
};

class ScreenMacros : public ListsFixture
{
protected:
    void SetUp() override
    {
        ListsFixture::SetUp();
        current = addScene(0, QStringLiteral("Main"));
        ScreenMacroInfo kept;
        kept.sMacroName = QStringLiteral("Md");
        kept.nType = 1;
        kept.bCtrl = true;
        kept.ctrlAddr.sText = QStringLiteral("LB9");
        kept.ctrlAddr.sNumber = QStringLiteral("9");
        current->m_macros = {kept};
        window->m_nCurScene = 0;
    }

    // The macro dialog plays the entry and presses OK; its parent is recorded.
    void answerWith(const Entry &e)
    {
        play = [this, e](QDialog *d) {
            auto *dialog = qobject_cast<scriptFun *>(d);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return int(QDialog::Rejected);
            parents << d->parentWidget();
            child<QComboBox>(d, "comboBox_type")->setCurrentIndex(e.type);
            child<QLineEdit>(d, "lineEdit_addr")->setText(QString::fromUtf8(e.addr));
            child<QSpinBox>(d, "spinBox_freq")->setValue(e.freq);
            click(d, "pushButton_sure");
            return d->result();
        };
    }

    static QStringList rows(QDialog *dialog)
    {
        QStringList texts;
        auto *table = child<QTableWidget>(dialog, "tableWidget");
        for (int r = 0; r < table->rowCount(); ++r)
            texts << tableRow(table, r).join(QLatin1Char('|'));
        return texts;
    }

    TvnDrawScene *current = nullptr;
    QList<QWidget *> parents;
};

} // namespace

TEST_F(ScreenMacros, NewEntriesWaitInThePendingListWhileTheSceneIsCreated)
{
    QTreeCtrlNewScreenDlg screen(window.get());
    QNewWindowDlg windowDialog(window.get());
    struct Host
    {
        QDialog *dialog;
        QVector<ScreenMacroInfo> *pending;
        std::function<void()> initNew;
        QWidget *changeParent;
    };
    const Host hosts[] = {
        {&screen, &screen.m_macroList, [&] { screen.InitScreenDlg(); }, &screen},
        {&windowDialog, &windowDialog.m_macroList, [&] { windowDialog.InitWindowDlg(); }, nullptr},
    };
    for (const Host &h : hosts) {
        SCOPED_TRACE(h.dialog->metaObject()->className());
        h.initNew();
        EXPECT_TRUE(child<QPushButton>(h.dialog, "pushButton_new")->isEnabled());
        EXPECT_TRUE(child<QPushButton>(h.dialog, "pushButton_ch")->isEnabled());
        parents.clear();
        answerWith({1, "LB5", 3});
        click(h.dialog, "pushButton_new");
        answerWith({0, "LB6", 4});
        click(h.dialog, "pushButton_new");
        ASSERT_EQ(h.pending->size(), 2);
        EXPECT_EQ(h.pending->at(0).ctrlAddr.sText, QStringLiteral("LB5"));
        EXPECT_TRUE(h.pending->at(0).bCtrl);
        EXPECT_FALSE(h.pending->at(1).bCtrl);
        EXPECT_EQ(h.pending->at(1).ctrlAddr.sText, QStringLiteral("LB0"));
        EXPECT_EQ(rows(h.dialog), QStringList({u("Mc|300|0|地址触发|LB5"), u("Mc|400|0|无条件执行|")}));
        EXPECT_EQ(current->m_macros.size(), 1) << "the current scene keeps its list";

        // Changing the triggered pending entry to unconditional drops its address; the entry
        // keeps its own in-use flag, so the pending list still shows the (reset) address.
        child<QTableWidget>(h.dialog, "tableWidget")->setCurrentCell(0, 0);
        answerWith({0, "LB7", 3});
        click(h.dialog, "pushButton_ch");
        EXPECT_EQ(h.pending->at(0).nType, 0);
        EXPECT_EQ(h.pending->at(0).ctrlAddr.sText, QStringLiteral("LB0"));
        EXPECT_TRUE(h.pending->at(0).bCtrl);
        EXPECT_EQ(rows(h.dialog).first(), u("Mc|300|0|无条件执行|LB0"));
        ASSERT_EQ(parents.size(), 3);
        EXPECT_EQ(parents[0], h.dialog);
        EXPECT_EQ(parents[2], h.changeParent);
        EXPECT_EQ(current->m_macros.size(), 1);
    }
}

TEST_F(ScreenMacros, EntriesOfTheCurrentSceneReachItAtOnceAndShowTheirTrigger)
{
    QTreeCtrlNewScreenDlg screen(window.get());
    screen.InitScreenPropertyDlg();
    EXPECT_EQ(rows(&screen), QStringList({u("Md|1000|0|地址触发|LB9")}));
    answerWith({1, "LB5", 2});
    click(&screen, "pushButton_new");
    child<QTableWidget>(&screen, "tableWidget")->setCurrentCell(0, 0);
    answerWith({0, "", 10});
    emit child<QTableWidget>(&screen, "tableWidget")->cellDoubleClicked(0, 1);
    EXPECT_EQ(rows(&screen), QStringList({u("Md|1000|0|无条件执行|"), u("Mc|200|0|地址触发|LB5")}));
    EXPECT_TRUE(screen.m_macroList.isEmpty());
    ASSERT_EQ(current->m_macros.size(), 2);
    EXPECT_EQ(current->m_macros[0].ctrlAddr.sText, QStringLiteral("LB0"));
    EXPECT_EQ(current->m_macros[1].ctrlAddr.sText, QStringLiteral("LB5"));

    // The address-use report lists the address of every entry whose address counts as in use:
    // the changed entry keeps its flag and now holds the default address in place of the
    // dropped trigger, and the new entry its trigger.
    window->m_addrUseGroups.clear();
    window->collectAddrUses();
    QStringList used;
    for (const AddrUseGroup &group : std::as_const(window->m_addrUseGroups))
        for (const AddrUse &use : group.uses)
            if (use.text.startsWith(QStringLiteral("Main")))
                used << use.addr->sText;
    EXPECT_EQ(used, QStringList({"LB0", "LB5"}));
}

// An added entry gets its row and nothing else: the table's current row stays as it was, so
// with none, Delete afterwards deletes nothing, in either mode and either dialog.
TEST_F(ScreenMacros, AddLeavesTheCurrentRowSoDeleteWithoutOneDoesNothing)
{
    QTreeCtrlNewScreenDlg screen(window.get());
    QNewWindowDlg windowDialog(window.get());
    struct Case
    {
        QDialog *dialog;
        std::function<void()> init;
        std::function<int()> listSize;
    };
    const Case cases[] = {
        {&screen, [&] { screen.InitScreenDlg(); }, [&] { return int(screen.m_macroList.size()); }},
        {&windowDialog, [&] { windowDialog.InitWindowDlg(); }, [&] { return int(windowDialog.m_macroList.size()); }},
        {&screen, [&] { screen.InitScreenPropertyDlg(); }, [&] { return int(current->m_macros.size()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog->metaObject()->className());
        c.init();
        auto *table = child<QTableWidget>(c.dialog, "tableWidget");
        const int before = table->rowCount();
        ASSERT_EQ(table->currentRow(), -1);
        answerWith({0, "", 3});
        click(c.dialog, "pushButton_new");
        ASSERT_EQ(table->rowCount(), before + 1);
        EXPECT_EQ(table->currentRow(), -1);
        click(c.dialog, "pushButton_del");
        EXPECT_EQ(table->rowCount(), before + 1);
        EXPECT_EQ(c.listSize(), before + 1);
    }
}

TEST_F(ScreenMacros, CancelledMacroDialogsLeaveTheTables)
{
    QNewWindowDlg windowDialog(window.get());
    windowDialog.InitWindowDlg();
    play = [](QDialog *d) {
        click(d, "pushButton_cancel");
        return d->result();
    };
    click(&windowDialog, "pushButton_new");
    EXPECT_TRUE(windowDialog.m_macroList.isEmpty());
    EXPECT_EQ(child<QTableWidget>(&windowDialog, "tableWidget")->rowCount(), 0);
    const int run = dialogsRun;
    click(&windowDialog, "pushButton_ch"); // no current row
    EXPECT_EQ(dialogsRun, run);
}
