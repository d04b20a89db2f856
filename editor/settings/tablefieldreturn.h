#ifndef TABLEFIELDRETURN_H
#define TABLEFIELDRETURN_H

#include <QList>
#include <QObject>

#include <functional>

class QKeyEvent;
class QTableWidget;
class QWidget;

// Return in a settings dialog whose table is edited through the fields beside it. Pressed in
// one of the fields it ends that field's edit: what the field wrote into the table stays and
// the table takes the focus back. Pressed on the table, or a cell double-clicked, it starts an
// edit of the current cell: `begin` runs, by default the first field takes the focus with its
// text selected. Neither reaches the dialog's default button, which would close the dialog
// half way through an edit; the dialog closes only by its buttons. A text typed on the table
// starts the edit too, and its first key goes into the field that took the focus.
class TableFieldReturn : public QObject
{
public:
    // Lives as long as the table, its parent.
    TableFieldReturn(QTableWidget *table, const QList<QWidget *> &fields, std::function<void()> begin = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool startsTyping(const QKeyEvent *press);
    void beginEdit();

    QTableWidget *m_table;
    QList<QWidget *> m_fields;
    std::function<void()> m_begin;
};

#endif
