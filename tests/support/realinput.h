// Real input for the item dialogs' tests on an X server of their own (OwnXServer): clicks and
// keys sent through the server with xdotool, and the waits that make them land where meant
// (the wait for keys, keysDelivered, is the shared one).
#ifndef REALINPUT_H
#define REALINPUT_H

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "keysdelivered.h"
#include "ownxserver.h"

namespace RealInput {

// The pointer first comes in from beside the point, so that a window shown under a resting
// pointer sees it move in before the press.
inline bool at(const QPoint &global, const QStringList &then)
{
    return OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(global.x() + 7),
                                QString::number(global.y() + 7)})
        && OwnXServer::xdotool(
               QStringList{QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())}
               + then);
}

inline bool clickAt(QWidget *w, const QPoint &local)
{
    return at(w->mapToGlobal(local), {QStringLiteral("click"), QStringLiteral("1")});
}

inline bool clickOn(QWidget *w)
{
    return clickAt(w, w->rect().center());
}

inline bool key(const char *name)
{
    return OwnXServer::xdotool({QStringLiteral("key"), QLatin1String(name)});
}

inline bool typeText(const QString &text)
{
    return OwnXServer::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

// Shows the window, waits until the window system has made it active and until the window
// manager has stopped moving it, so that clicks aim at where it has come to rest.
inline bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 60000))
        return false;
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 60000))
        return false;
    QPoint last = window->mapToGlobal(QPoint());
    for (int same = 0, round = 0; same < 3 && round < 200; ++round) {
        QTest::qWait(50);
        const QPoint now = window->mapToGlobal(QPoint());
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return true;
}

// Waits for the next message box to become the active window, hands it to `note` and closes it
// with a real key, Return unless another is named. A box the window manager has only just made
// active can still lose a key while a busy manager finishes taking it over, and a lost answer
// left the box's own loop, and the test with it, waiting for ever: the answer goes once keys
// reach the box, and a box not made active, or still open, a minute later is closed here as a
// failure.
inline void answerNextBox(QTimer &watch, const std::function<void(QMessageBox *)> &note,
                          const char *answerKey = "Return")
{
    watch.setInterval(20);
    QDeadlineTimer shown(QDeadlineTimer::Forever);
    QObject::connect(&watch, &QTimer::timeout, [&watch, note, answerKey, shown]() mutable {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (!box->isActiveWindow()) {
            if (shown.isForever())
                shown.setRemainingTime(60000);
            else if (shown.hasExpired()) {
                watch.stop();
                ADD_FAILURE() << "the message box never became the active window";
                box->reject();
            }
            return;
        }
        watch.stop();
        note(box);
        const QPointer<QMessageBox> open(box);
        if (keysArrive() && open)
            key(answerKey);
        if (!QTest::qWaitFor([&open] { return !open || !open->isVisible(); }, 60000)) {
            ADD_FAILURE() << "the message box did not close on " << answerKey;
            open->reject();
        }
    });
    watch.start();
}

// The texts of a message box's buttons, joined by "|".
inline QString buttonTexts(const QMessageBox *box)
{
    QStringList buttons;
    for (QAbstractButton *b : box->buttons())
        buttons << b->text();
    return buttons.join(QLatin1Char('|'));
}

// What a message box showed: its title, text and button texts ("|"-joined).
struct ShownBox {
    QString title, text, buttons;
};

// answerNextBox that keeps what the box showed in `shown`.
inline void noteNextBox(QTimer &watch, ShownBox &shown, const char *answerKey = "Return")
{
    answerNextBox(
        watch,
        [&shown](QMessageBox *box) {
            shown.title = box->windowTitle();
            shown.text = box->text();
            shown.buttons = buttonTexts(box);
        },
        answerKey);
}

} // namespace RealInput

#endif
