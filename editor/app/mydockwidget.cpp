/*
 * Emits the dock's number while its close event is being handled, then accepts the event, so
 * directly connected receivers run before it hides.
 */
#include "mydockwidget.h"

#include <QCloseEvent>

myDockWidget::myDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
}

myDockWidget::myDockWidget(QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
{
}

myDockWidget::~myDockWidget() = default;

void myDockWidget::closeEvent(QCloseEvent *event)
{
    emit dockWidgetClose(m_nDockId);
    event->accept();
}
