// For tests on their own X server: waits until every key sent so far through the server has
// reached the application. The server delivers in order, so once a marker key (F12, which the
// tests leave to nothing) arrives, all that came before it has.
#ifndef KEYSDELIVERED_H
#define KEYSDELIVERED_H

#include "ownxserver.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

inline bool keysDelivered()
{
    class KeySeen : public QObject
    {
    public:
        explicit KeySeen(bool *seen) : m_seen(seen) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12)
                *m_seen = true;
            return false;
        }

    private:
        bool *m_seen;
    };
    bool seen = false;
    KeySeen filter(&seen);
    QCoreApplication::instance()->installEventFilter(&filter);
    const bool sent = OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("F12")});
    const bool arrived = sent && QTest::qWaitFor([&seen] { return seen; }, 60000);
    QCoreApplication::instance()->removeEventFilter(&filter);
    QCoreApplication::processEvents();
    return arrived;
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
