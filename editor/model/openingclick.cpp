#include "openingclick.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMouseEvent>

OpeningClickFilter::OpeningClickFilter(QDialog *dialog) : m_dialog(dialog), m_pointer(QCursor::pos())
{
    m_opened.start();
    qApp->installEventFilter(this);
}

OpeningClickFilter::~OpeningClickFilter()
{
    qApp->removeEventFilter(this);
}

bool OpeningClickFilter::inDialog(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && m_dialog && (widget == m_dialog || m_dialog->isAncestorOf(widget));
}

bool OpeningClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    if (!inDialog(watched))
        return QObject::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const bool sameClick = m_opened.elapsed() < QApplication::doubleClickInterval()
            && (mouse->globalPosition().toPoint() - m_pointer).manhattanLength() <= QApplication::startDragDistance();
        if (sameClick)
            return true;
        m_pressedInside |= mouse->button();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (!(m_pressedInside & mouse->button()))
            return true;
        m_pressedInside &= ~mouse->button();
        return false;
    default:
        // A drag of a button held since before the dialog opened.
        return (mouse->buttons() & ~m_pressedInside) != Qt::NoButton;
    }
}

int execDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    OpeningClickFilter filter(dialog);
    return dialog->exec();
}
