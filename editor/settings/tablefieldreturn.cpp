#include "tablefieldreturn.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

TableFieldReturn::TableFieldReturn(QTableWidget *table, const QList<QWidget *> &fields, std::function<void()> begin)
    : QObject(table), m_table(table), m_fields(fields), m_begin(std::move(begin))
{
    table->installEventFilter(this);
    for (QWidget *field : std::as_const(m_fields))
        field->installEventFilter(this);
    // The second press of a double click leaves the focus on the table: the edit begins once
    // the click is over.
    connect(table, &QTableWidget::cellDoubleClicked, this,
            [this] { QTimer::singleShot(0, this, &TableFieldReturn::beginEdit); });
}

void TableFieldReturn::beginEdit()
{
    if (m_begin) {
        m_begin();
        return;
    }
    if (m_fields.isEmpty() || !m_fields.first()->isEnabled())
        return;
    m_fields.first()->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(m_fields.first()))
        edit->selectAll();
}

bool TableFieldReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    if (watched == m_table) {
        beginEdit();
        return true;
    }
    m_table->setFocus();
    return true;
}
