#ifndef ITEMIDS_H
#define ITEMIDS_H

#include <QList>
#include <QString>

class QGraphicsItem;

// The rules behind the main window's item id and label services, on plain lists of items.

// Appends the id of every item that has a drawable part, in list order; items without one are
// passed over.
void collectItemIds(const QList<QGraphicsItem *> &items, QList<int> &ids);

// Records id in the list when it is not there yet (true). An id already listed is refused
// (false), except -1, the id of items that take no part in numbering, which is always granted
// and listed once.
bool reserveInList(QList<int> &ids, int id);

// The smallest non-negative number that no item label (entry 19 of the item's id list) uses
// after prefix, written with at least four digits.
QString freeLabelNumber(const QString &prefix, const QList<QGraphicsItem *> &items);

#endif
