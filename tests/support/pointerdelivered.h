// For tests on their own X server: waits until every pointer event sent so far through the
// server has been delivered. The server delivers in order, so once a move to a mark point
// reaches the application, all that came before it has. The mark lies near the top left corner
// of the widget, a little further right on each call (`marks` counts them) so that every mark
// is a move of its own.
#ifndef POINTERDELIVERED_H
#define POINTERDELIVERED_H

#include "ownxserver.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>

// Notes a pointer move to one global point anywhere in the application.
class PointerMoveSeen : public QObject
{
public:
    PointerMoveSeen(const QPoint &global, bool *seen) : m_global(global), m_seen(seen) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove
            && static_cast<QMouseEvent *>(event)->globalPosition().toPoint() == m_global)
            *m_seen = true;
        return false;
    }

private:
    QPoint m_global;
    bool *m_seen;
};

inline bool pointerDelivered(QWidget *on, int &marks)
{
    const QPoint mark = on->mapToGlobal(QPoint(3 + (++marks % 5), 3));
    bool seen = false;
    PointerMoveSeen filter(mark, &seen);
    QCoreApplication::instance()->installEventFilter(&filter);
    const bool sent = OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(mark.x()),
                                           QString::number(mark.y())});
    const bool arrived = sent && QTest::qWaitFor([&seen] { return seen; }, 60000);
    QCoreApplication::instance()->removeEventFilter(&filter);
    return arrived;
}

#endif
