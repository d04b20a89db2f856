// The code widget's own right-button menu: its entries by the editor's state, one menu per
// right click, and the find entry that only asks the window to search.

#include <gtest/gtest.h>

#include "qsciscintillaex.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// "text" for an enabled entry, "(text)" for a disabled one, "-" for a separator.
QStringList entries(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->isEnabled() ? a->text() : '(' + a->text() + ')');
    return out;
}

QList<QMenu *> visibleMenus()
{
    QList<QMenu *> menus;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
            menus << m;
    return menus;
}

struct MenuCase {
    const char *label;
    bool readOnly;
    const char *text;
    bool select;
    bool edited; // one undoable edit made
    const char *clipboard; // nullptr: the clipboard is empty
    QStringList expected;
};

TEST(QsciScintillaExTest, MenuEntriesFollowTheEditorState)
{
    const QString find = QStringLiteral("查找");
    const MenuCase cases[] = {
        {"read-only", true, "abc", false, false, "clip", {"(复制)", "-", "全选", "-", find}},
        {"read-only selection", true, "abc", true, false, "clip", {"复制", "-", "全选", "-", find}},
        {"empty", false, "", false, false, "clip",
         {"(撤销)", "(恢复)", "-", "(剪切)", "(复制)", "粘贴", "(删除)", "-", "(全选)", "-", find}},
        {"empty, nothing to paste", false, "", false, false, nullptr,
         {"(撤销)", "(恢复)", "-", "(剪切)", "(复制)", "(粘贴)", "(删除)", "-", "(全选)", "-", find}},
        {"selection", false, "abc", true, false, "clip",
         {"(撤销)", "(恢复)", "-", "剪切", "复制", "粘贴", "删除", "-", "全选", "-", find}},
        {"undo available", false, "abc", false, true, "clip",
         {"撤销", "(恢复)", "-", "(剪切)", "(复制)", "粘贴", "(删除)", "-", "全选", "-", find}},
    };
    // Nothing listens for the find entry here: it is offered all the same.
    for (const MenuCase &c : cases) {
        if (c.clipboard)
            QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        else
            QApplication::clipboard()->clear();
        QsciScintillaEx editor;
        editor.setText(QString::fromUtf8(c.text));
        if (c.edited)
            editor.insert(QStringLiteral("x"));
        else
            editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        if (c.select)
            editor.selectAll();
        editor.setReadOnly(c.readOnly);
        std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
        EXPECT_EQ(entries(menu.get()), c.expected) << c.label;
        EXPECT_EQ(menu->parent(), &editor);
    }
}

// The delete entry takes the selection out without cutting it: the clipboard keeps its text and
// the deletion is one step that undo takes back.
TEST(QsciScintillaExTest, TheDeleteEntryRemovesTheSelectionAndLeavesTheClipboard)
{
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    QsciScintillaEx editor;
    editor.setText(QStringLiteral("int a;"));
    editor.setSelection(0, 0, 0, 4);
    std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
    QAction *deleteEntry = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("删除"))
            deleteEntry = a;
    ASSERT_NE(deleteEntry, nullptr);
    deleteEntry->trigger();
    EXPECT_EQ(editor.text(), QStringLiteral("a;"));
    EXPECT_FALSE(editor.hasSelectedText());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
    editor.undo();
    EXPECT_EQ(editor.text(), QStringLiteral("int a;"));
}

TEST(QsciScintillaExTest, OneRightClickShowsOneMenuAndFindOnlyEmits)
{
    QsciScintillaEx editor;
    QSignalSpy spy(&editor, &QsciScintillaEx::findAction);
    editor.setText(QStringLiteral("int a;"));
    editor.setSelection(0, 0, 0, 3);
    editor.resize(300, 200);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));

    // A left press shows nothing.
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_TRUE(visibleMenus().isEmpty());

    for (int round = 0; round < 2; ++round) {
        editor.setSelection(0, 0, 0, 3);
        const QPoint at(60, 10);
        QTest::mousePress(editor.viewport(), Qt::RightButton, {}, at);
        // The platform follows the press with a context-menu request; it must add no menu.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, editor.viewport()->mapToGlobal(at));
        QApplication::sendEvent(editor.viewport(), &request);
        QTest::mouseRelease(editor.viewport(), Qt::RightButton, {}, at);
        const QList<QMenu *> menus = visibleMenus();
        ASSERT_EQ(menus.size(), 1) << round;
        QMenu *menu = menus.first();
        QAction *findEntry = menu->actions().last();
        ASSERT_EQ(findEntry->text(), QStringLiteral("查找"));
        QPointer<QMenu> guard(menu);
        findEntry->trigger();
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull()) << "a closed menu is freed";
    }
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(editor.text(), QStringLiteral("int a;"));
    EXPECT_TRUE(visibleMenus().isEmpty());
}

} // namespace
