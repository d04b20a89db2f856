// A main window with a status bar, a state box and the form's menu entries, and a scene that
// is active, for the scene's keyboard, status, menu, layout and grid tests.
#ifndef KEYSFIXTURE_H
#define KEYSFIXTURE_H

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include "../scene/fakemainwindow.h"
#include "itemdatakey.h"
#include "language.h"
#include "qrectitem.h"
#include "tvndrawtool.h"

// Plays the main window for the scene. Overrides that stand for an action append a word to log,
// which a test compares afterwards; plain public members such as compiling and geometryFocused are
// set by a test to steer what the scene is told.
class KeysMainWindow : public FakeMainWindow
{
public:
    KeysMainWindow()
    {
        // Owned by main and found again by object name, so action() depends on setObjectName(),
        // not on the text. The menus below work the same way.
        for (const char *name : {"action_cut", "action_copy", "action_copym", "action_paste", "action_delete",
                                 "action_checkall", "action_grid", "action_stateon", "action_state0"}) {
            auto *action = new QAction(QString::fromLatin1(name), &main);
            action->setObjectName(QString::fromLatin1(name));
        }
        for (const char *name : {"menu_thing", "menu_subalign", "menu_sublayout", "menu_subgroup",
                                 "menu_subpictureratio"}) {
            auto *menu = new QMenu(QString::fromLatin1(name), &main);
            menu->setObjectName(QString::fromLatin1(name));
        }
    }

    bool isCompiling() const override { return compiling; }
    QWidget *mainWidget() override { return &main; }
    void OnSetZoomEnlarge() override { log << "zoomIn"; }
    void OnSetZoomSmall() override { log << "zoomOut"; }
    void SlotItemDBClick(QGraphicsItem *item) override
    {
        log << "SlotItemDBClick";
        clicked = item;
    }
    void newscreen_property() override { log << "screenProperty"; }
    void newswindow_property() override { log << "windowProperty"; }
    void tree_UserKeyboardproperty() override { log << "keyboardProperty"; }
    bool isGeometryEditFocused() const override { return geometryFocused; }
    // Hands out pointers to this object's own members, so they are valid only as long as the
    // window lives.
    StatusFields statusFields() override
    {
        StatusFields f;
        f.itemName = &name;
        f.left = &left;
        f.top = &top;
        f.width = &width;
        f.height = &height;
        f.itemCount = &count;
        f.stateCombo = &combo;
        return f;
    }
    // An empty list is passed on as null, so a test that fills in no scenes runs as if there were
    // no list. Otherwise the caller gets the live list, not a copy.
    QVector<TvnDrawScene *> *scenes() override { return sceneList.isEmpty() ? nullptr : &sceneList; }
    int currentScene() const override { return current; }

    // findChild() returns null for a name the constructor did not create.
    QAction *action(const char *n) { return main.findChild<QAction *>(QString::fromLatin1(n)); }
    QMenu *menu(const char *n) { return main.findChild<QMenu *>(QString::fromLatin1(n)); }

    QWidget main;
    // These widgets get no parent here, so main does not delete them; the heap-made actions and
    // menus go with main.
    QLabel name;
    QLineEdit left, top, width, height, count;
    QComboBox combo;
    QVector<TvnDrawScene *> sceneList;
    int current = 0;
    bool compiling = false;
    bool geometryFocused = false;
    QGraphicsItem *clicked = nullptr;
};

// An 800 x 480 page in the editor's 1920 x 1080 view, active so that the handlers run.
class KeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both are globals that outlive a test, so they are set here and put back to 0 in
        // TearDown().
        g_currentShapeId = 0;
        g_bEnglish = 1;
        scene.setPageRect(0, 0, 800, 480);
        view.setScene(&scene);
        // Larger than the page, so that tests can tell the two limits apart: nudges right and down
        // stop at this rectangle, keyboard resizes at the page edge.
        view.setSceneRect(0, 0, 1920, 1080);
        fake.scene = &scene;
        fake.view = &view;
        // The view is not shown here, so the scene is activated by an event sent by hand. The
        // ASSERT stops a test whose keys would otherwise go to an inactive scene.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
        ASSERT_TRUE(scene.isActive());
    }
    void TearDown() override
    {
        g_currentShapeId = 0;
        g_bEnglish = 0;
    }

    // A rectangle shape without pen, so that its bounds are exactly the rectangle.
    QRectItem *box(double x, double y, double w, double h, bool movable = true)
    {
        // The rectangle starts at (0, 0) and the place comes from setPos(), so pos() equals the
        // top-left corner in the scene.
        auto *item = new QRectItem(QRectF(0, 0, w, h), nullptr);
        QPen none(Qt::NoPen);
        none.setWidthF(0);
        item->setPen(none);
        item->setPos(x, y);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, movable);
        scene.addItemEx(item, -1.0);
        return item;
    }

    bool key(QEvent::Type type, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent event(type, k, mods);
        // A new QKeyEvent counts as accepted, so without ignore() an untouched event would look
        // handled. sendEvent() delivers synchronously, so the flag can be read right after it.
        event.ignore();
        QCoreApplication::sendEvent(&scene, &event);
        return event.isAccepted();
    }
    bool press(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { return key(QEvent::KeyPress, k, mods); }
    void release(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { key(QEvent::KeyRelease, k, mods); }

    // Members are destroyed in reverse order, view, scene, then fake, so the window and its undo
    // stack are there as long as the scene is.
    KeysMainWindow fake;
    TvnDrawScene scene;
    QGraphicsView view;
};

#endif
