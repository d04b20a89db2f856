// For a test that sends real keys through its own X server (OwnXServer::xdotool): waits until
// every key sent so far has been delivered. The server delivers in order, so once a marker key
// (F12, which the tests' windows do not take) reaches the application, all that came before it
// has.
#ifndef XKEYDELIVERY_H
#define XKEYDELIVERY_H

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include "ownxserver.h"

inline bool keysDeliveredOnX()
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
