// For the tests that send real keys through an X server of their own (ownxserver.h): waiting
// until the keys sent so far have reached the application.
#ifndef XKEYSDELIVERED_H
#define XKEYSDELIVERED_H

#include "ownxserver.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QTest>

// The server delivers in order, so once the marker key (F12, which the tests' widgets do not
// take) reaches the application, every key sent before it has. False when it never arrives.
inline bool xKeysDelivered()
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

#endif
