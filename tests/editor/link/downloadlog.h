// The lines of the download dialog's log, as the user reads them.
#ifndef DOWNLOADLOG_H
#define DOWNLOADLOG_H

#include <QStringList>
#include <QTableWidget>
#include <QWidget>

inline QStringList downloadLog(const QWidget *dialog)
{
    QStringList rows;
    const auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("m_table"));
    for (int r = 0; table && r < table->rowCount(); ++r)
        rows << (table->item(r, 0) ? table->item(r, 0)->text() : QString());
    return rows;
}

#endif
