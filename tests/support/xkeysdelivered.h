// For tests on their own X server (ownxserver.h): waits until every key sent so far through the
// server has reached the application. The server delivers in order, so once a marker key (F12,
// which the tests' windows do not take) has arrived, all that came before it has.
#ifndef XKEYSDELIVERED_H
#define XKEYSDELIVERED_H

#include "ownxserver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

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
    qApp->installEventFilter(&filter);
    const bool sent = OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("F12")});
    const bool arrived = sent && QTest::qWaitFor([&seen] { return seen; }, 60000);
    qApp->removeEventFilter(&filter);
    QCoreApplication::processEvents();
    return arrived;
}

#endif
