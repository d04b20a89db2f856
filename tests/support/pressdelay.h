// The drawing scene takes the moves that follow a left press for a shaking hand until its press
// delay has run out. A drag in a test waits for the delay's timer to stop: a fixed wait of about
// the delay can end, on a busy machine, before the timer's event was handled, and the drag's
// moves are then swallowed.
#ifndef PRESSDELAY_H
#define PRESSDELAY_H

#include <QGraphicsScene>
#include <QTest>
#include <QTimer>

inline bool waitOutPressDelay(QGraphicsScene *scene)
{
    const QList<QTimer *> timers = scene->findChildren<QTimer *>(Qt::FindDirectChildrenOnly);
    return QTest::qWaitFor(
        [&] {
            for (const QTimer *timer : timers)
                if (timer->isActive())
                    return false;
            return true;
        },
        30000);
}

#endif
