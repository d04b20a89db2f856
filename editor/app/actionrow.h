#ifndef ACTIONROW_H
#define ACTIONROW_H

#include <QAction>
#include <QObject>

// The index a tree command works on: its argument, or for a negative one the row that the
// sending menu action carries; −1 when neither names one (another sender, no row).
inline int actionRowOrIndex(QObject *sender, int index)
{
    if (index >= 0)
        return index;
    const auto *action = qobject_cast<QAction *>(sender);
    bool ok = false;
    const int row = action ? action->data().toInt(&ok) : -1;
    return ok && row >= 0 ? row : -1;
}

#endif
