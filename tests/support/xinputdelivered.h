// For the tests that send real input through their own X server (ownxserver.h): the wait until
// everything sent so far has reached the application.
#ifndef XINPUTDELIVERED_H
#define XINPUTDELIVERED_H

#include "ownxserver.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

// The server delivers in order, so once a marker key (F12, which no dialog under test takes)
// reaches the application, all input sent before it has. False when the key could not be
// sent or never arrived.
inline bool xInputDelivered()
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
