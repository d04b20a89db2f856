// A scene shown in an active view, driven by mouse events sent to the view's port, with a main
// window that turns the scene's edit signals into undo commands as the editor's does.
#ifndef MOUSEFIXTURE_H
#define MOUSEFIXTURE_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "../../support/pressdelay.h"
#include "../scene/fakemainwindow.h"
#include "lineitemcommand.h"
#include "movescommand.h"
#include "polygonitemcommand.h"
#include "sizecommand.h"
#include "tvndrawscene.h"
#include "tvndrawselecttool.h"
#include "tvndrawtool.h"

// Turns scene points into mouse events and records what the scene makes of them. A test calls
// drag, click or the single steps below them. Each ends in send, which hands the viewport an
// event, and the edit signals the scene then emits reach the window's lambdas, which push a
// command and note the signal's name in sent. SetUp has to connect the scene before any of that
// can be seen. The drawing tools and g_currentShapeId outlive a test, so they are put back between
// tests.
class MouseMainWindow : public FakeMainWindow
{
public:
    void fitItemPictures(QGraphicsItem *) override { log << "fitItemPictures"; }
    void setMultiCopyEnabled(bool enabled) override { multiCopy = enabled; }
    void showStatusMessage(const QString &text) override { status = text; }
    void enableUngroupAction() override { log << "enableUngroupAction"; }
    StatusFields statusFields() override
    {
        // The struct carries pointers to this window's own widgets, so it must not be used after
        // the window is gone.
        StatusFields f;
        f.itemName = &itemName;
        f.stateCombo = &stateCombo;
        return f;
    }

    // The main window's slots of the four edit signals: one command each.
    void connectScene(TvnDrawScene *s)
    {
        QObject::connect(s, &TvnDrawScene::itemsMoved, s,
                         [this](TvnDrawScene *sc, QList<QGraphicsItem *> items, QList<QPointF> old) {
                             // The stack takes ownership and runs the command's redo inside push,
                             // so redo meets items that the drag has already moved.
                             stack.push(new MovesCommand(sc, items, old));
                             sent << "itemsMoved";
                         });
        QObject::connect(s, &TvnDrawScene::itemResize, s,
                         [this](TvnDrawScene *sc, QGraphicsItem *item, QSizeF size, QPointF topLeft) {
                             stack.push(new SizeCommand(sc, item, size, topLeft));
                             sent << "itemResize";
                         });
        QObject::connect(s, &TvnDrawScene::lineItemDrag, s,
                         [this](TvnDrawScene *sc, QGraphicsItem *item, QPainterPath a, QPainterPath b) {
                             stack.push(new LineItemCommand(sc, item, a, b));
                             sent << "lineItemDrag";
                         });
        QObject::connect(s, &TvnDrawScene::polygonDrag, s,
                         [this](TvnDrawScene *sc, QGraphicsItem *item, QPolygonF a, QPolygonF b) {
                             stack.push(new PolygonItemCommand(sc, item, a, b));
                             sent << "polygonDrag";
                         });
    }

    bool multiCopy = false;
    QString status;
    QLabel itemName;
    QComboBox stateCombo;
    QStringList sent;
};

class MouseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Shape id 0 is the selection tool, the one selectTool() looks up.
        g_currentShapeId = 0;
        scene.setPageRect(0, 0, 400, 300);
        view.setScene(&scene);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setFrameShape(QFrame::NoFrame);
        view.setDragMode(QGraphicsView::RubberBandDrag);
        // QApplication withholds a move with no button held from a widget without tracking, so
        // hover() would reach nothing.
        view.viewport()->setMouseTracking(true);
        view.resize(440, 340);
        view.show();
        QApplication::setActiveWindow(&view);
        // A failure here ends SetUp before the signals are connected; GoogleTest then skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        ASSERT_TRUE(scene.isActive());
        main.scene = &scene;
        main.view = &view;
        main.connectScene(&scene);
    }
    void TearDown() override
    {
        // A drag called with doRelease false leaves its tool in mid-drawing; this has to happen
        // while the scene still exists.
        for (TvnDrawTool *tool : TvnDrawTool::c_tools)
            tool->endDrawing(&scene);
        g_currentShapeId = 0;
    }

    QWidget *port() { return view.viewport(); }

    void send(QEvent::Type type, const QPointF &scenePos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods)
    {
        // Rounded to a whole pixel, so a fractional scene point may arrive slightly shifted.
        const QPoint local = view.mapFromScene(scenePos);
        QMouseEvent ev(type, QPointF(local), QPointF(port()->mapToGlobal(local)), button, buttons, mods);
        // Delivered synchronously: the scene has reacted by the time this returns.
        QApplication::sendEvent(port(), &ev);
    }
    void press(const QPointF &p, Qt::KeyboardModifiers mods = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, p, b, b, mods);
    }
    void moveHeld(const QPointF &p, Qt::KeyboardModifiers mods = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, b, mods);
    }
    void hover(const QPointF &p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, {}); }
    void release(const QPointF &p, Qt::KeyboardModifiers mods = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        // The released button is named as the cause but no longer counts as held, hence NoButton
        // for the state.
        send(QEvent::MouseButtonRelease, p, b, Qt::NoButton, mods);
    }
    // Press, wait out the press delay, move half-way and on to the end, release there.
    void drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers mods = {}, bool doRelease = true)
    {
        press(from, mods);
        // A failed wait leaves only drag(), with the button still down; the calling test carries
        // on.
        ASSERT_TRUE(waitOutPressDelay(&scene));
        // From (10,10) to (50,30) this stops at (30,20), so the scene sees two moves.
        moveHeld((from + to) / 2, mods);
        moveHeld(to, mods);
        if (doRelease)
            release(to, mods);
    }
    void click(const QPointF &p, Qt::KeyboardModifiers mods = {})
    {
        press(p, mods);
        release(p, mods);
    }
    // Selects exactly the item, as a click on it would.
    void selectOnly(QGraphicsItem *item)
    {
        scene.clearSelection();
        item->setSelected(true);
    }
    TvnDrawSelectTool *selectTool() { return static_cast<TvnDrawSelectTool *>(TvnDrawTool::findTool(0)); }

    // Members are destroyed in reverse order: the view goes first, and the window outlives the
    // scene whose signals call into it.
    MouseMainWindow main;
    TvnDrawScene scene;
    QGraphicsView view;
};

#endif
