#include "tablefieldreturn.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

TableFieldReturn::TableFieldReturn(QTableWidget *table, const QList<QWidget *> &fields, std::function<void()> begin)
    : QObject(table), m_table(table), m_fields(fields), m_begin(std::move(begin))
{
    table->installEventFilter(this);
    for (QWidget *field : std::as_const(m_fields))
        field->installEventFilter(this);
    // The double click comes after its second press has given the table the focus, so the
    // edit begins at once and keeps it. Begun any later, it would come after keys the window
    // system delivered meanwhile: typed straight after the double click, they would be lost to
    // the table or replaced by the edit's fresh selection.
    connect(table, &QTableWidget::cellDoubleClicked, this, &TableFieldReturn::beginEdit);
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
