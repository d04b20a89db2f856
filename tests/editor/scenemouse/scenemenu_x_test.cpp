// The screen of a project made by the New command, as a person meets it on a real window system:
// an X server of the test's own with a window manager, every click, wheel turn and key a real
// input event sent through the server. The right button's menu on the page, the placing of a
// waiting item that the menu's click ends, Control with the wheel and the arrow keys' undo steps.
#include "../../support/keysdelivered.h"
#include "../../support/realinput.h"
#include "newprojectscreen.h"
#include "language.h"
#include "mainwindow.h"
#include "mygraphicsview.h"
#include "qrectitem.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_SCENEMENU_ON_X";

TEST(SceneMenuOnX, RealClicksWheelAndKeysOnANewProjectsScreen)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("SceneMenuRealInput.*"));
}

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// What the menu that the scene showed held, read while it was open.
struct Entry
{
    QAction *action; // compared only with the main window's own, which outlive the menu
    bool separator;
    QString text;
    bool enabled;
    QString menuTitle;
};

struct MenuSeen
{
    bool shown = false;
    QList<Entry> entries;
    QWidget *parent = nullptr;
    QPoint at;        // where the menu opened
    QPoint cursor;    // the pointer when it opened
    QString stateTitle;
    QList<QAction *> stateEntries;
    bool stateHasParent = true;
    bool anyActive = false;
    bool copymEnabled = false;
};

class SceneMenuRealInput : public NewProjectScreenOnX
{
public:
    // A real right click at the scene point; the menu it opens is read, then `answer` acts on it
    // with real input while it is open. Returns once the menu has closed (at once when none
    // opened).
    MenuSeen rightClickAt(const QPointF &scenePos, const std::function<void(QMenu *)> &answer)
    {
        MenuSeen seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || seen.shown || !menu->isVisible())
                return;
            seen.shown = true;
            for (QAction *entry : menu->actions())
                seen.entries.append(Entry{entry, entry->isSeparator(), entry->text(), entry->isEnabled(),
                                          entry->menu() ? entry->menu()->title() : QString()});
            seen.parent = menu->parentWidget();
            seen.at = menu->pos();
            seen.cursor = QCursor::pos();
            seen.anyActive = menu->activeAction() != nullptr;
            if (QAction *copym = window->findChild<QAction *>(QStringLiteral("action_copym")))
                seen.copymEnabled = copym->isEnabled();
            for (QAction *entry : menu->actions())
                if (QMenu *sub = entry->menu(); sub && !window->findChildren<QMenu *>().contains(sub)) {
                    seen.stateTitle = sub->title();
                    seen.stateEntries = sub->actions();
                    seen.stateHasParent = sub->parent() != nullptr;
                }
            watch.stop();
            answer(menu);
        });
        watch.start(10);
        EXPECT_TRUE(at(onScreen(scenePos), {QStringLiteral("click"), QStringLiteral("3")}));
        EXPECT_TRUE(inputDelivered());
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 60000));
        watch.stop();
        return seen;
    }
    // Clicks the entry of the open menu with the real pointer.
    static void clickEntry(QMenu *menu, QAction *entry)
    {
        const QRect r = menu->actionGeometry(entry);
        EXPECT_TRUE(at(menu->mapToGlobal(r.center()), {QStringLiteral("click"), QStringLiteral("1")}));
    }
    static void escape(QMenu *) { EXPECT_TRUE(key("Escape")); }

    QAction *action(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }
    QAction *subMenu(const char *name) const
    {
        QMenu *menu = window->findChild<QMenu *>(QLatin1String(name));
        return menu ? menu->menuAction() : nullptr;
    }
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, SceneMenuRealInput, name)

// On the empty page the menu holds, from the top, the property entry and the main window's
// editing entries between their separators, the state menu last; it opens where the pointer is
// with no entry chosen, and its property entry opens the screen's property dialog.
REAL_INPUT_TEST(TheRightButtonOnThePageOpensTheScreensMenu)
{
    QStringList opened;
    window->dialog_runner = [&opened](QDialog *dialog) {
        opened << QString::fromLatin1(dialog->metaObject()->className());
        return int(QDialog::Rejected);
    };
    const MenuSeen seen =
        rightClickAt(QPointF(300, 200), [](QMenu *menu) { clickEntry(menu, menu->actions().value(0)); });
    ASSERT_TRUE(seen.shown);
    ASSERT_EQ(seen.entries.size(), 22);
    EXPECT_EQ(seen.entries.at(0).text, u("属性"));
    EXPECT_TRUE(seen.entries.at(0).enabled);
    const QList<QAction *> own = {nullptr,
                                  subMenu("menu_thing"),
                                  nullptr,
                                  action("action_cut"),
                                  action("action_copy"),
                                  action("action_copym"),
                                  action("action_paste"),
                                  action("action_delete"),
                                  action("action_checkall"),
                                  nullptr,
                                  subMenu("menu_subalign"),
                                  subMenu("menu_sublayout"),
                                  nullptr,
                                  subMenu("menu_subgroup"),
                                  nullptr,
                                  subMenu("menu_subpictureratio"),
                                  nullptr,
                                  action("action_grid"),
                                  nullptr};
    for (int i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(i + 2);
        if (own.at(i))
            EXPECT_EQ(seen.entries.at(i + 1).action, own.at(i));
        else
            EXPECT_TRUE(seen.entries.at(i + 1).separator);
    }
    EXPECT_EQ(seen.stateTitle, u("模拟状态"));
    EXPECT_EQ(seen.entries.at(20).menuTitle, u("模拟状态"));
    EXPECT_EQ(seen.stateEntries, (QList<QAction *>{action("action_stateon"), action("action_state0")}));
    EXPECT_FALSE(seen.stateHasParent);
    EXPECT_TRUE(seen.entries.at(21).separator);
    EXPECT_EQ(seen.parent, window.get());
    EXPECT_EQ(seen.at, seen.cursor);
    EXPECT_FALSE(seen.anyActive);
    EXPECT_FALSE(seen.copymEnabled) << "nothing selected";
    EXPECT_EQ(opened, QStringList{QStringLiteral("QTreeCtrlNewScreenDlg")});
    window->dialog_runner = nullptr;
}

// The right button selects the item under it: on an item alone the multiple copy is offered and
// the property entry opens that item's dialog; on one of two selected items both stay selected,
// the entry is there but opens nothing, and the multiple copy is off.
REAL_INPUT_TEST(TheRightButtonOnItemsSelectsThemAndAimsThePropertyEntry)
{
    QRectItem *first = rectAt(QRectF(100, 100, 60, 40));
    QRectItem *second = rectAt(QRectF(250, 100, 60, 40));
    QStringList opened;
    window->dialog_runner = [&opened](QDialog *dialog) {
        opened << QString::fromLatin1(dialog->metaObject()->className());
        return int(QDialog::Rejected);
    };
    auto chooseProperty = [](QMenu *menu) { clickEntry(menu, menu->actions().value(0)); };

    MenuSeen seen = rightClickAt(QPointF(130, 120), chooseProperty);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(scene()->selectedItems(), QList<QGraphicsItem *>{first});
    EXPECT_TRUE(seen.copymEnabled);
    EXPECT_EQ(opened.size(), 1) << "the rectangle's dialog";

    // Both selected (a Shift click adds the second), the right button on one of them.
    opened.clear();
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("keydown"), QStringLiteral("shift")}));
    ASSERT_TRUE(at(onScreen(QPointF(280, 120)), {QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("keyup"), QStringLiteral("shift")}));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(inputDelivered());
    ASSERT_TRUE(first->isSelected() && second->isSelected());
    seen = rightClickAt(QPointF(280, 120), chooseProperty);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(first->isSelected() && second->isSelected()) << "the selection is not cleared first";
    EXPECT_FALSE(seen.copymEnabled);
    EXPECT_EQ(seen.entries.value(0).text, u("属性"));
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    window->dialog_runner = nullptr;
}

// An item set up by its command waits for a left click on the page: a right click there places
// nothing, opens the menu and ends the placing, so the left click after it places nothing
// either and the selection tool is back.
REAL_INPUT_TEST(ARightClickOnThePageEndsThePlacingOfAWaitingItem)
{
    QGraphicsItem *waiting = flowBlockWaiting();
    ASSERT_NE(waiting, nullptr);
    ASSERT_EQ(g_currentShapeId, 32);
    const int steps = window->m_pUndoStack->count();

    const MenuSeen seen = rightClickAt(QPointF(300, 200), &SceneMenuRealInput::escape);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(waiting->scene(), nullptr);
    EXPECT_EQ(window->m_pendingItem, waiting) << "the item stays unplaced";
    EXPECT_EQ(g_currentShapeId, 0) << "the right click left the placing on";

    ASSERT_TRUE(at(onScreen(QPointF(200, 150)), {QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(inputDelivered());
    EXPECT_EQ(waiting->scene(), nullptr) << "the left click after the right one placed the item";
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(window->m_pUndoStack->count(), steps);
}

// The wheel zooms the view one step per notch only with Control alone held; with Shift as well,
// or alone, it zooms nothing.
REAL_INPUT_TEST(ControlAndTheWheelZoomTheScreen)
{
    ASSERT_EQ(window->zoom_percent, 100);
    auto wheel = [this](const char *modifiers, const char *button) {
        const QPoint p = onScreen(QPointF(300, 200));
        QStringList args{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
        if (*modifiers)
            args << QStringLiteral("keydown") << QLatin1String(modifiers);
        args << QStringLiteral("click") << QLatin1String(button);
        if (*modifiers)
            args << QStringLiteral("keyup") << QLatin1String(modifiers);
        EXPECT_TRUE(OwnXServer::xdotool(args));
        EXPECT_TRUE(keysDelivered());
        EXPECT_TRUE(inputDelivered());
    };
    wheel("ctrl", "4");
    const int enlarged = window->zoom_percent;
    EXPECT_GT(enlarged, 100);
    wheel("ctrl+shift", "4");
    wheel("", "5");
    EXPECT_EQ(window->zoom_percent, enlarged);
    wheel("ctrl", "5");
    EXPECT_EQ(window->zoom_percent, 100);
}

// An arrow key moves the selection and its release makes that one undo step, which puts the
// item back; a letter key makes none.
REAL_INPUT_TEST(AnArrowKeysReleaseIsOneUndoStep)
{
    QRectItem *item = rectAt(QRectF(100, 100, 60, 40));
    const QPointF before = item->pos();
    ASSERT_TRUE(at(onScreen(QPointF(130, 120)), {QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(inputDelivered());
    ASSERT_EQ(scene()->selectedItems(), QList<QGraphicsItem *>{item});
    const int steps = window->m_pUndoStack->count();

    ASSERT_TRUE(key("Right"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_NE(item->pos(), before);
    EXPECT_EQ(window->m_pUndoStack->count(), steps + 1);
    ASSERT_TRUE(key("b"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(window->m_pUndoStack->count(), steps + 1);
    window->m_pUndoStack->undo();
    EXPECT_EQ(item->pos(), before);
}

} // namespace
