#include "tablefieldreturn.h"

#include <QApplication>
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

bool TableFieldReturn::startsTyping(const QKeyEvent *press)
{
    if (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = press->text();
    return !text.isEmpty() && text.at(0).isPrint();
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
    auto *press = static_cast<QKeyEvent *>(event);
    const int key = press->key();
    if (watched == m_table && startsTyping(press)) {
        // Typing on the table edits its current cell: the edit begins and the key goes into
        // the field, in place of its selected text.
        beginEdit();
        QWidget *field = QApplication::focusWidget();
        if (!field || !m_fields.contains(field))
            return QObject::eventFilter(watched, event);
        QCoreApplication::sendEvent(field, event);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    if (watched == m_table) {
        beginEdit();
        return true;
    }
    m_table->setFocus();
    return true;
}
