// The global and initialisation macro managers: their tables, New, Change and Delete on the
// project's lists, the right-button menus, lists longer than the panel runs, and the commands
// and tree entries that open them.

#include "globalscriptdlg.h"
#include "ui_globalscriptdlg.h"
#include "initscriptdlg.h"
#include "ui_initscriptdlg.h"
#include "listsfixture.h"
#include "newglobalscriptdlg.h"
#include "newinitscriptdlg.h"
#include "projectversion.h"
#include "tvndatastream.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTest>

namespace {

// Drives the global and the initialisation macro manager through their own widgets and, after each
// step, compares the manager's table with the project's list behind it. The tests fill the lists
// first and open the manager afterwards, because the rows are expected right after construction. A
// dialog that a manager opens goes through the window's runner to play, so play has to be set
// before the click that opens it. openManager and a flag for the kind let one test body cover both
// managers.
GlobalMacroInfo globalEntry(const QString &name, int rate, int count)
{
    GlobalMacroInfo g;
    // The trigger fields keep their defaults; the table test expects such an entry to read No,
    // with an empty type and address.
    g.sMacroName = name;
    g.nRate = rate;
    g.nScriptCount = count;
    return g;
}

// Adds to the fixture what both managers need: filled lists, the names in list and table for
// comparing, and a mouse press that can meet a menu.
class Managers : public ListsFixture
{
protected:
    // Lists of n entries named "G1", "G2", ... and "I1", "I2", ...
    void fill(int globals, int inits)
    {
        // Both lists are emptied first, so fill(64, 0) leaves no initialisation macro behind.
        window->m_pSysParameter->globalMacros.clear();
        window->m_pSysParameter->initMacros.clear();
        // The rate is the entry's number, which gives the records different contents: G128 has
        // rate 128, and the file test looks for that value after reading back.
        for (int i = 1; i <= globals; ++i)
            window->m_pSysParameter->globalMacros << globalEntry(QStringLiteral("G%1").arg(i), i, 0);
        for (int i = 1; i <= inits; ++i)
            window->m_pSysParameter->initMacros << InitMacroInfo{QStringLiteral("I%1").arg(i), QString()};
    }
    QStringList globalNames() const
    {
        QStringList names;
        // as_const keeps the loop from detaching the shared list.
        for (const GlobalMacroInfo &g : std::as_const(window->m_pSysParameter->globalMacros))
            names << g.sMacroName;
        return names;
    }
    QStringList initNames() const
    {
        QStringList names;
        for (const InitMacroInfo &i : std::as_const(window->m_pSysParameter->initMacros))
            names << i.sMacroName;
        return names;
    }
    // The global or the initialisation macro manager over the project's list, and its table.
    std::unique_ptr<QDialog> openManager(bool global, QTableWidget *&table)
    {
        // The table is handed out by reference because the two dialog classes are used here only
        // as QDialog, which has no table. It belongs to the dialog and is valid only as long as
        // the returned pointer holds that dialog.
        if (global) {
            auto *m = new globalScriptDlg(window.get());
            table = m->ui->table;
            return std::unique_ptr<QDialog>(m);
        }
        auto *m = new initScriptDlg(window.get());
        table = m->ui->table;
        return std::unique_ptr<QDialog>(m);
    }
    static QStringList column0(const QTableWidget *table)
    {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts << table->item(r, 0)->text();
        return texts;
    }

    // Presses a mouse button over a cell (or the table's empty area) through the window
    // system, as a user's press arrives, and returns the texts of the menu that opened ("-"
    // for a separator), closing it with the entry `choose` when one is named.
    QStringList pressOn(QDialog *dialog, QTableWidget *table, QPoint at, Qt::MouseButton button,
                        const QString &choose = QString())
    {
        QStringList seen;
        QTimer closer;
        closer.setInterval(5);
        // A menu may run its own event loop inside the press, which then does not return until the
        // menu closes. The timer still fires within that loop, so it can read the menu and close
        // it.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction *chosen = nullptr;
            for (QAction *a : menu->actions()) {
                // Texts are added for each menu met, so a second menu would lengthen the list and
                // fail the comparison.
                seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
                if (!choose.isEmpty() && a->text() == choose)
                    chosen = a;
            }
            // Triggered only after the loop, so that the texts are complete before the entry's
            // work changes anything.
            if (chosen)
                chosen->trigger();
            menu->close();
        });
        closer.start();
        // A dialog has no window handle until it has been shown, so callers show it and wait for
        // its exposure before pressing.
        QWindow *handle = dialog->windowHandle();
        // Cell positions are relative to the table's viewport, while the event sent to the window
        // needs them relative to the dialog.
        const QPoint inWindow = table->viewport()->mapTo(dialog, at);
        QTest::mousePress(handle, button, {}, inWindow);
        QTest::mouseRelease(handle, button, {}, inWindow);
        // Gives the 5 ms timer several turns, for a menu that opened without a loop of its own;
        // without any menu the list stays empty.
        QTest::qWait(30);
        return seen;
    }
};

} // namespace

TEST_F(Managers, GlobalTableShowsTheRecordsInBothLanguages)
{
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        openWindow(english);
        EnglishForms forms(english);
        // The frequency column shows the rate times 100: rate 2 is expected as "200" and rate 5 as
        // "500".
        GlobalMacroInfo word = globalEntry(QStringLiteral("Md"), 2, 3);
        word.bCtrl = true;
        word.nCtrlType = 1;
        word.ctrlAddr.sText = QStringLiteral("LB8");
        // A copy that differs in the control type alone, so row 2 shows what the type does: 1
        // reads as word address, 0 as bit address.
        GlobalMacroInfo bit = word;
        bit.nCtrlType = 0;
        window->m_pSysParameter->globalMacros = {globalEntry(QStringLiteral("Mc"), 5, 0), word, bit};
        globalScriptDlg manager(window.get());
        EXPECT_EQ(manager.size(), QSize(662, 461));
        EXPECT_EQ(manager.windowTitle(), english ? u("GlobalMacro Manager") : u("全局宏管理器"));
        QStringList headers;
        for (int c = 0; c < manager.ui->table->columnCount(); ++c)
            headers << manager.ui->table->horizontalHeaderItem(c)->text();
        EXPECT_EQ(headers, english ? QStringList({"Macro Name", "Frequency", "Run Times", "Trigger", "Controlled Type",
                                                  "Address Trigger"})
                                   : QStringList({u("宏指令名称"), u("频率"), u("执行次数"), u("是否受控触发"),
                                                  u("受控类型"), u("受控地址")}));
        const QStringList buttons = {child<QPushButton>(&manager, "newadd")->text(),
                                     child<QPushButton>(&manager, "deletebtn")->text(),
                                     child<QPushButton>(&manager, "alterbtn")->text(),
                                     child<QPushButton>(&manager, "exsitbtn")->text(),
                                     child<QPushButton>(&manager, "helpbtn")->text()};
        EXPECT_EQ(buttons, english ? QStringList({"Add", "Delete", "change", "Ok", "Help"})
                                   : QStringList({u("新增"), u("删除"), u("修改"), u("确定"), u("帮助")}));
        // An entry without a trigger leaves the last two cells empty.
        EXPECT_EQ(tableRow(manager.ui->table, 0),
                  QStringList({"Mc", "500", "0", english ? "No" : u("否"), "", ""}));
        EXPECT_EQ(tableRow(manager.ui->table, 1),
                  QStringList({"Md", "200", "3", english ? "Yes" : u("是"), english ? "Word address" : u("字地址"), "LB8"}));
        EXPECT_EQ(tableRow(manager.ui->table, 2)[4], english ? u("Bit address") : u("位地址"));
        EXPECT_EQ(manager.ui->table->rowHeight(0), 20);
        EXPECT_EQ(manager.ui->table->editTriggers(), QAbstractItemView::NoEditTriggers);

        initScriptDlg init(window.get());
        EXPECT_EQ(init.windowTitle(), english ? u("Initialization Macro Manager") : u("初始化宏管理器"));
        // The button of the same object name reads Ok in the global manager and Exit in this one.
        EXPECT_EQ(child<QPushButton>(&init, "exsitbtn")->text(), english ? u("Exit") : u("退出"));
        EXPECT_TRUE(init.ui->table->horizontalHeader()->stretchLastSection());
    }
}

TEST_F(Managers, NewChangeAndDeleteActOnTheListsAtOnce)
{
    // Filled once for both passes, as each pass changes only the list of its own kind.
    fill(3, 3);
    struct Step
    {
        bool global;
    };
    for (const Step &s : {Step{true}, Step{false}}) {
        SCOPED_TRACE(s.global ? "global" : "init");
        QTableWidget *table = nullptr;
        std::unique_ptr<QDialog> manager = openManager(s.global, table);
        const QString first = s.global ? QStringLiteral("G1") : QStringLiteral("I1");
        const QString second = s.global ? QStringLiteral("G2") : QStringLiteral("I2");
        // Reads the project's list anew at each call, so every comparison sees the state after the
        // latest step.
        auto names = [&] { return s.global ? globalNames() : initNames(); };

        // Delete of row 2 of three: two rows left, row 1 current and selected.
        table->setCurrentCell(2, 0);
        click(manager.get(), "deletebtn");
        EXPECT_EQ(names(), QStringList({first, second}));
        EXPECT_EQ(column0(table), QStringList({first, second}));
        EXPECT_EQ(table->currentRow(), 1);
        EXPECT_TRUE(table->item(1, 0)->isSelected());

        // New: the entry dialog's OK appends, the manager adds its row.
        play = [](QDialog *d) {
            // OK is clicked without touching the choice, so the dialog's first entry, Mc, is what
            // gets appended.
            click(d, "Ok");
            return d->result();
        };
        click(manager.get(), "newadd");
        EXPECT_EQ(names(), QStringList({first, second, "Mc"}));
        EXPECT_EQ(column0(table), QStringList({first, second, "Mc"}));

        // Change by double click on the current row; Cancel there leaves everything.
        table->setCurrentCell(0, 0);
        play = [](QDialog *d) {
            click(d, "Cancel");
            return d->result();
        };
        // The signal is emitted directly, so no real mouse position is involved.
        emit table->cellDoubleClicked(0, 0);
        EXPECT_EQ(names().first(), first);
        play = [](QDialog *d) {
            // Index 1 is Md: the library holds Mc, Mu, Fl, Md in that order, and neither the
            // uncompiled Mu nor the function library Fl comes between the two here.
            child<QComboBox>(d, "libcmb")->setCurrentIndex(1);
            click(d, "Ok");
            return d->result();
        };
        // dialogsRun counts over the whole test, so only its difference tells whether a dialog
        // opened.
        const int run = dialogsRun;
        emit table->cellDoubleClicked(-1, 0);
        EXPECT_EQ(dialogsRun, run) << "a negative cell opens nothing";
        click(manager.get(), "alterbtn");
        EXPECT_EQ(names(), QStringList({"Md", second, "Mc"}));
        EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Md"));

        // Without a current row Change and Delete do nothing.
        table->setCurrentCell(-1, -1);
        // play would still accept a dialog here, but with no current row the list has to keep its
        // three entries.
        click(manager.get(), "alterbtn");
        click(manager.get(), "deletebtn");
        EXPECT_EQ(names().size(), 3);
    }
}

// Neither manager limits its list: New past what the panel runs (64 global, 16 initialisation
// macros) still opens the entry dialog, appends the entry and its row, and tells nothing; the
// settings compile is what names the entries the panel leaves out.
TEST_F(Managers, NewGoesOnPastWhatThePanelRuns)
{
    struct Past
    {
        bool global;
        int panelRuns;
    };
    // The numbers are the list lengths to start from, so the very first New already goes past what
    // the panel runs.
    const Past cases[] = {{true, 64}, {false, 16}};
    for (const Past &c : cases) {
        SCOPED_TRACE(c.panelRuns);
        play = [](QDialog *d) {
            child<QComboBox>(d, "libcmb")->setCurrentIndex(1);
            click(d, "Ok");
            return d->result();
        };
        // Only the list under test is filled; the other stays empty.
        fill(c.global ? c.panelRuns : 0, c.global ? 0 : c.panelRuns);
        QTableWidget *table = nullptr;
        std::unique_ptr<QDialog> manager = openManager(c.global, table);
        boxes.clear();
        const int run = dialogsRun;
        click(manager.get(), "newadd");
        // The second New starts from a list that is already too long, the first from one that is
        // exactly full.
        click(manager.get(), "newadd");
        EXPECT_EQ(dialogsRun, run + 2) << "the entry dialog opened both times";
        EXPECT_EQ(boxes, QStringList()) << "nothing refused";
        const QStringList names = c.global ? globalNames() : initNames();
        ASSERT_EQ(names.size(), c.panelRuns + 2);
        // For the global list, indexes 0 to 63 hold G1 to G64, the two new entries stand at 64 and
        // 65, and the table has 66 rows.
        EXPECT_EQ(names.mid(c.panelRuns), QStringList({"Md", "Md"}));
        EXPECT_EQ(table->rowCount(), c.panelRuns + 2);
        EXPECT_EQ(table->item(c.panelRuns + 1, 0)->text(), QStringLiteral("Md"));
    }
}

TEST_F(Managers, ListsAsLongAsTheFileKeepsAreListedSavedAndReopenedWhole)
{
    // The rows checked below show the two lengths: 128 global and 64 initialisation macros.
    fill(SysParameter::kMaxGlobalMacros, SysParameter::kMaxInitMacros);
    const QString path = m_dir.filePath(QStringLiteral("lists.bin"));
    // Writes the project's parameters to a file and puts a freshly read object in their place, so
    // what follows works on data that came from the file alone. A failed ASSERT leaves just the
    // lambda, before the swap, and the window keeps its old object.
    auto writeRead = [&] {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        TvnDataStream writer(&out);
        writer << *window->m_pSysParameter;
        // Closing flushes what is still buffered, so the reader finds the whole file.
        out.close();
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        TvnDataStream reader(&in);
        auto *read = new SysParameter;
        ASSERT_TRUE(readSysParameter(reader, *read, PROJECT_FILE_VERSION));
        // The window holds a plain pointer, so the old object is deleted by hand before the new
        // one takes its place.
        delete window->m_pSysParameter;
        window->m_pSysParameter = read;
    };
    writeRead();
    {
        // The managers live in a block of their own and are gone before the second writeRead
        // replaces the object they were opened on.
        globalScriptDlg global(window.get());
        initScriptDlg init(window.get());
        EXPECT_EQ(global.ui->table->rowCount(), 128);
        EXPECT_EQ(global.ui->table->item(127, 0)->text(), QStringLiteral("G128"));
        EXPECT_EQ(init.ui->table->rowCount(), 64);
        EXPECT_EQ(init.ui->table->item(63, 0)->text(), QStringLiteral("I64"));
        // A change of the last entry goes through and the list keeps its length.
        play = [](QDialog *d) {
            child<QComboBox>(d, "libcmb")->setCurrentIndex(0);
            click(d, "Ok");
            return d->result();
        };
        init.ui->table->setCurrentCell(63, 0);
        click(&init, "alterbtn");
        EXPECT_EQ(window->m_pSysParameter->initMacros.last().sMacroName, QStringLiteral("Mc"));
    }
    // The second round shows that the changed last entry is saved too, and that both lists keep
    // their full length.
    writeRead();
    EXPECT_EQ(window->m_pSysParameter->globalMacros.size(), 128);
    EXPECT_EQ(window->m_pSysParameter->initMacros.size(), 64);
    EXPECT_EQ(window->m_pSysParameter->initMacros.last().sMacroName, QStringLiteral("Mc"));
    EXPECT_EQ(window->m_pSysParameter->globalMacros.last().nRate, 128);
}

TEST_F(Managers, TheRightButtonOverAnItemOpensTheMenu)
{
    fill(2, 2);
    struct MenuCase
    {
        bool global;
        int english;
        QStringList entries;
    };
    // Delete is entry 3 in each menu, which the press below relies on. No EnglishForms is
    // installed here: with the flag set, the global menu is expected in English and the
    // initialisation menu in Chinese.
    const MenuCase cases[] = {
        {true, 0, {u("新建"), u("编辑"), "-", u("删除"), "-", u("打开宏指令编辑器")}},
        {true, 1, {"New", "Edit", "-", "Delete", "-", "Open MacroEdit"}},
        {false, 1, {u("新建"), u("编辑"), "-", u("删除")}},
    };
    for (const MenuCase &c : cases) {
        SCOPED_TRACE(c.entries.last().toStdString());
        openWindow(c.english);
        // openWindow made a new window with an empty project, so the lists have to be filled again
        // before the manager opens.
        fill(2, 2);
        QTableWidget *table = nullptr;
        std::unique_ptr<QDialog> manager = openManager(c.global, table);
        manager->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(manager.get()));
        const QPoint cell = table->visualItemRect(table->item(1, 0)).center();
        // Five pixels above the bottom of the viewport, well below the two rows at its top, where
        // no item lies.
        const QPoint empty(10, table->viewport()->height() - 5);
        EXPECT_TRUE(pressOn(manager.get(), table, cell, Qt::LeftButton).isEmpty());
        EXPECT_TRUE(pressOn(manager.get(), table, empty, Qt::RightButton).isEmpty());
        // The menu is first closed without a choice; both rows must still be there for the press
        // that deletes.
        EXPECT_EQ(pressOn(manager.get(), table, cell, Qt::RightButton), c.entries);
        // Its delete entry deletes the pressed row.
        EXPECT_EQ(pressOn(manager.get(), table, cell, Qt::RightButton, c.entries[3]), c.entries);
        EXPECT_EQ(table->rowCount(), 1);
        // The press was on row 1, so G2 or I2 is gone and the first entry remains.
        EXPECT_EQ(c.global ? globalNames() : initNames(), QStringList({c.global ? "G1" : "I1"}));
        manager->hide();
    }
}

TEST_F(Managers, CommandsAndTreeEntriesOpenTheManagersAndMarkTheProjectModified)
{
    QStringList opened;
    // Notes the class of each dialog and turns it down, so no opener changes a list.
    play = [&](QDialog *d) {
        opened << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    };
    struct Opener
    {
        const char *manager;
        std::function<void()> open;
    };
    // The two managers are each reached by a menu command and by a double click on their tree
    // entry, the use table by its command alone.
    const Opener openers[] = {
        {"globalScriptDlg", [&] { window->findChild<QAction *>(QStringLiteral("action_GlobalMacro"))->trigger(); }},
        {"initScriptDlg", [&] { window->findChild<QAction *>(QStringLiteral("action_InitMacro"))->trigger(); }},
        {"globalScriptDlg", [&] { window->treeItemLDclick(window->tree_global_macro, 0); }},
        {"initScriptDlg", [&] { window->treeItemLDclick(window->tree_init_macro, 0); }},
        {"MarcoUseDisplay", [&] { window->findChild<QAction *>(QStringLiteral("action_macro_admin"))->trigger(); }},
    };
    for (const Opener &o : openers) {
        SCOPED_TRACE(o.manager);
        opened.clear();
        // Set before each opener, so that a cleared flag can only come from the one just run.
        window->m_bSaved = true;
        o.open();
        EXPECT_EQ(opened, QStringList({QString::fromLatin1(o.manager)}));
        // Opening is enough to mark the project modified: play rejected the dialog, and still the
        // project no longer counts as saved.
        EXPECT_FALSE(window->m_bSaved);
    }
    for (const char *name : {"action_GlobalMacro", "action_InitMacro", "action_macro_admin"})
        EXPECT_FALSE(window->isWaitingAction(window->findChild<QAction *>(QLatin1String(name)))) << name;
}
