/*
 * Works out item ids and label numbers from plain lists, keeping no state between calls.
 */
#include "itemids.h"

#include "itemdatakey.h"
#include "tvndrawitembase.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QSet>
#include <QStringList>
#include <QVariant>

void collectItemIds(const QList<QGraphicsItem *> &items, QList<int> &ids)
{
    for (QGraphicsItem *item : items) {
        if (const TvnDrawItemBase *base = dynamic_cast<TvnDrawItemBase *>(item))
            ids.append(base->m_itemId);
    }
}

bool reserveInList(QList<int> &ids, int id)
{
    if (!ids.contains(id)) {
        ids.append(id);
        return true;
    }
    return id == -1;
}

QString freeLabelNumber(const QString &prefix, const QList<QGraphicsItem *> &items)
{
    QSet<int> used;
    for (QGraphicsItem *item : items) {
        const QStringList ids = item->data(ItemIdListKey).toStringList();
        if (ids.size() < 20 || !ids.at(19).startsWith(prefix))
            continue;
        // With the prefix "TX", "TX0003" marks 3 as used; a rest that is not a number converts to
        // 0 and marks 0.
        used.insert(ids.at(19).mid(prefix.size()).toInt());
    }
    int k = 0;
    // With 0, 1 and 3 used, k stops at 2; gaps are filled before the numbering grows.
    while (used.contains(k))
        ++k;
    QString text = QString::number(k);
    while (text.size() < 4)
        text.prepend(QCoreApplication::translate("mw", "0"));
    return text;
}
