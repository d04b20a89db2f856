// The macro lists' dialogs and the macro code widget as a person meets them on a real window
// system: an X server of the test's own with a window manager, every key and click a real input
// event sent through the server (xdotool). Offscreen, neither the first focus a shown dialog
// takes nor the context-menu event a real right press brings along is there.
#include "../../../support/ownxserver.h"
#include "../../../support/keysdelivered.h"
#include "globalscriptdlg.h"
#include "initscriptdlg.h"
#include "listsfixture.h"
#include "newglobalscriptdlg.h"
#include "newinitscriptdlg.h"
#include "marcofinddlg.h"
#include "qsciscintillaex.h"
#include "scriptfun.h"
#include "ui_globalscriptdlg.h"
#include "ui_initscriptdlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

const char *const kOnXFlag = "TVN_MACRO_LISTS_ON_X";

TEST(MacroListsOnX, RealKeysAndClicksOnTheMacroListDialogs)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("MacroListsRealInput.*"));
}

class MacroListsRealInput : public ListsFixture
{
protected:
    static bool xdotool(const QStringList &args) { return OwnXServer::xdotool(args); }

    // Sends the key, or the click, and waits until it and all input before it has arrived.
    static bool key(const char *name)
    {
        return xdotool({QStringLiteral("key"), QLatin1String(name)}) && keysDelivered();
    }
    static bool clickAt(const QPoint &p, int button)
    {
        return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                        QStringLiteral("click"), QString::number(button)})
            && keysDelivered();
    }

    // While work runs, every menu that pops up is recorded ("-" for a separator) and closed;
    // a menu that stays open (one popped up without a loop of its own) is taken once the input
    // has all been delivered.
    QList<QStringList> menusDuring(const std::function<void()> &work)
    {
        QList<QStringList> menus;
        auto take = [&menus] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *menu = qobject_cast<QMenu *>(w);
                if (!menu || !menu->isVisible())
                    continue;
                QStringList texts;
                for (QAction *a : menu->actions())
                    texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
                menus << texts;
                menu->close();
            }
        };
        QTimer watcher;
        watcher.setInterval(10);
        QObject::connect(&watcher, &QTimer::timeout, take);
        watcher.start();
        work();
        watcher.stop();
        take();
        return menus;
    }

};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, MacroListsRealInput, name)

// The global and initialisation entry dialogs open with the focus on the macro choice; Return
// there runs Write Macro, the default button (the name dialog titled as Write Macro titles it),
// and leaves the entry dialog open with the list as it was; Escape closes it without an entry.
REAL_INPUT_TEST(EntryDialogsFocusTheMacroChoiceReturnWritesAMacroEscapeCancels)
{
    struct KeyCase
    {
        bool global;
        const char *writeTitle;
    };
    const KeyCase cases[] = {{true, "添加宏指令"}, {false, "添加宏"}};
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.global ? "global" : "init");
        std::unique_ptr<QDialog> dialog;
        if (c.global)
            dialog = std::make_unique<newGlobalScriptDlg>(1, -1, nullptr);
        else
            dialog = std::make_unique<newInitScriptDlg>(1, -1, nullptr);
        QStringList titles;
        play = [&titles](QDialog *d) {
            titles << d->windowTitle();
            return int(QDialog::Rejected);
        };
        ASSERT_TRUE(shownActive(dialog.get()));
        auto *combo = child<QComboBox>(dialog.get(), "libcmb");
        EXPECT_EQ(QApplication::focusWidget(), combo) << "the first focus";

        ASSERT_TRUE(key("Return"));
        EXPECT_EQ(titles, QStringList({u(c.writeTitle)})) << "Return ran Write Macro";
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(window->m_pSysParameter->globalMacros.isEmpty());
        EXPECT_TRUE(window->m_pSysParameter->initMacros.isEmpty());

        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog->isActiveWindow(); }, 60000));
        ASSERT_TRUE(key("Escape"));
        EXPECT_FALSE(dialog->isVisible()) << "Escape closed the dialog";
        EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
        EXPECT_TRUE(window->m_pSysParameter->globalMacros.isEmpty());
        EXPECT_TRUE(window->m_pSysParameter->initMacros.isEmpty());
    }
}

// A real right click on a manager's row opens its menu, once; a left click opens none.
REAL_INPUT_TEST(ARealRightClickOnAManagersRowOpensItsMenuALeftClickNone)
{
    window->m_pSysParameter->globalMacros = {GlobalMacroInfo{}};
    window->m_pSysParameter->globalMacros[0].sMacroName = QStringLiteral("Mc");
    window->m_pSysParameter->initMacros = {InitMacroInfo{QStringLiteral("Mc"), QString()}};
    struct MenuCase
    {
        bool global;
        QStringList entries;
    };
    const MenuCase cases[] = {
        {true, {u("新建"), u("编辑"), "-", u("删除"), "-", u("打开宏指令编辑器")}},
        {false, {u("新建"), u("编辑"), "-", u("删除")}},
    };
    for (const MenuCase &c : cases) {
        SCOPED_TRACE(c.global ? "global" : "init");
        std::unique_ptr<QDialog> manager;
        QTableWidget *table = nullptr;
        if (c.global) {
            auto *m = new globalScriptDlg(nullptr);
            table = m->ui->table;
            manager.reset(m);
        } else {
            auto *m = new initScriptDlg(nullptr);
            table = m->ui->table;
            manager.reset(m);
        }
        ASSERT_TRUE(shownActive(manager.get()));
        const QPoint cell = table->viewport()->mapToGlobal(table->visualItemRect(table->item(0, 0)).center());
        EXPECT_EQ(menusDuring([&] { ASSERT_TRUE(clickAt(cell, 1)); }), QList<QStringList>()) << "left click";
        EXPECT_EQ(menusDuring([&] { ASSERT_TRUE(clickAt(cell, 3)); }), QList<QStringList>({c.entries}))
            << "right click";
        EXPECT_EQ(c.global ? window->m_pSysParameter->globalMacros.size() : window->m_pSysParameter->initMacros.size(), 1);
    }
}

// A real right click on the macro code shows the widget's own menu alone (the press and the
// context-menu event the window system sends with it make one menu, not two), and Find in it
// only asks for the search.
REAL_INPUT_TEST(ARealRightClickOnTheMacroCodeShowsOneMenu)
{
    QsciScintillaEx editor;
    editor.resize(500, 300);
    editor.setText(QStringLiteral("int a;"));
    int finds = 0;
    QObject::connect(&editor, &QsciScintillaEx::findAction, [&finds] { ++finds; });
    ASSERT_TRUE(shownActive(&editor));
    const QPoint inside = editor.viewport()->mapToGlobal(editor.viewport()->rect().center());
    const QList<QStringList> menus = menusDuring([&] { ASSERT_TRUE(clickAt(inside, 3)); });
    ASSERT_EQ(menus.size(), 1) << "one menu";
    EXPECT_EQ(menus.first(), QStringList({u("撤销"), u("恢复"), "-", u("剪切"), u("复制"), u("粘贴"), u("删除"), "-",
                                          u("全选"), "-", u("查找")}));
    EXPECT_EQ(finds, 0);
    EXPECT_EQ(editor.text(), QStringLiteral("int a;"));
}

// The screen macro dialog opens with the focus on the run mode. Its form names no default
// button, only the address button auto-default: Return stores nothing while that button is
// hidden (unconditional mode), and once the address trigger is chosen it runs the address
// entry; Escape closes the dialog without an entry. The find dialog opens on the macro choice
// and Return runs Find, which reports the any entry.
REAL_INPUT_TEST(TheScreenMacroAndFindDialogsTakeReturnAndEscapeAsTheirFormsGive)
{
    QVector<ScreenMacroInfo> list;
    scriptFun dialog(1, -1, false, &list, nullptr);
    QStringList run;
    play = [&run](QDialog *d) {
        run << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(shownActive(&dialog));
    auto *type = child<QComboBox>(&dialog, "comboBox_type");
    EXPECT_EQ(QApplication::focusWidget(), type) << "the first focus";
    ASSERT_TRUE(key("Return"));
    EXPECT_EQ(run, QStringList());
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_TRUE(key("Down"));
    ASSERT_EQ(type->currentIndex(), 1);
    EXPECT_TRUE(child<QLineEdit>(&dialog, "lineEdit_addr")->isVisible());
    ASSERT_TRUE(key("Return"));
    EXPECT_EQ(run, QStringList({QStringLiteral("AddressInputDialog")}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(list.isEmpty());
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, 60000));
    ASSERT_TRUE(key("Escape"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    EXPECT_TRUE(list.isEmpty());

    MarcoFindDlg find(nullptr);
    ASSERT_TRUE(shownActive(&find));
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(&find, "comboBox_lib")) << "the first focus";
    ASSERT_TRUE(key("Return"));
    EXPECT_FALSE(find.isVisible());
    EXPECT_EQ(find.result(), int(QDialog::Accepted));
    EXPECT_EQ(find.m_strMacroName, u("任意"));
}

} // namespace
