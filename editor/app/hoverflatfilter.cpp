/*
 * Installs itself as an event filter on a button and switches the button's flat property on Enter
 * and Leave.
 */
#include "hoverflatfilter.h"

#include <QEvent>
#include <QPushButton>

HoverFlatFilter::HoverFlatFilter(QPushButton *button, QObject *parent)
    : QObject(parent)
    , m_button(button)
{
    m_button->setFlat(true);
    m_button->installEventFilter(this);
}

bool HoverFlatFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button) {
        if (event->type() == QEvent::Enter)
            m_button->setFlat(false);
        else if (event->type() == QEvent::Leave)
            m_button->setFlat(true);
    }
    // The event still goes on to the button, so its own hover handling runs too.
    return QObject::eventFilter(watched, event);
}
