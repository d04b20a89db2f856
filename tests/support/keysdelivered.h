// For tests on their own X server: waits until every key sent so far through the server has
// reached the application. The server delivers in order, so once a marker key (F12, which the
// tests leave to nothing) arrives, all that came before it has.
#ifndef KEYSDELIVERED_H
#define KEYSDELIVERED_H

#include "ownxserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

// Notes the marker key's release anywhere in the application.
class MarkerKeySeen : public QObject
{
public:
    explicit MarkerKeySeen(bool *seen) : m_seen(seen) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12)
            *m_seen = true;
        return false;
    }

private:
    bool *m_seen;
};

inline bool keysDelivered()
{
    bool seen = false;
    MarkerKeySeen filter(&seen);
    QCoreApplication::instance()->installEventFilter(&filter);
    const bool sent = OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("F12")});
    const bool arrived = sent && QTest::qWaitFor([&seen] { return seen; }, 60000);
    QCoreApplication::instance()->removeEventFilter(&filter);
    QCoreApplication::processEvents();
    return arrived;
}

// Waits until keys sent through the server reach `target` itself. When a message box closes,
// the application can already see its dialog active and the field focused while the server
// still sends the next key to the closing box, which loses it: the marker key is sent again
// until one arrives at the field, and what is typed after it follows it there.
inline bool keysReach(QObject *target, int timeoutMs = 60000)
{
    bool seen = false;
    MarkerKeySeen filter(&seen);
    target->installEventFilter(&filter);
    QDeadlineTimer deadline(timeoutMs);
    while (!seen && !deadline.hasExpired()) {
        if (!OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("F12")}))
            break;
        (void)QTest::qWaitFor([&seen] { return seen; }, 1000);
    }
    target->removeEventFilter(&filter);
    QCoreApplication::processEvents();
    return seen;
}

// Waits until keys sent through the server reach the application at all. A window the window
// manager has only just made active can still lose the first key pressed while a busy manager
// finishes taking it over, so the marker key is sent again until one arrives.
inline bool keysArrive(int timeoutMs = 60000)
{
    return keysReach(QCoreApplication::instance(), timeoutMs);
}

// Shows the widget as its own window and waits until the window manager has made it the active
// one, so that real keys reach it.
inline bool shownActive(QWidget *w)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w, 60000))
        return false;
    w->activateWindow();
    return QTest::qWaitFor([w] { return w->isActiveWindow(); }, 60000);
}

#endif
