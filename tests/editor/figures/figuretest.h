#ifndef FIGURETEST_H
#define FIGURETEST_H

#include <QGraphicsItem>
#include <QStringList>

#include "itemdatakey.h"
#include "qsimpletextitem.h"

// Reading composite items back by the names of their parts.
namespace FigureTest {

inline QString nameOf(const QGraphicsItem *item)
{
    return item->data(ItemNameKey).toString();
}

inline QStringList childNames(const QGraphicsItem *item)
{
    QStringList names;
    for (const QGraphicsItem *child : item->childItems())
        names << nameOf(child);
    return names;
}

// The names that start with `stem`, in child order.
inline QStringList namesWith(const QGraphicsItem *item, const QString &stem)
{
    QStringList names;
    for (const QString &name : childNames(item))
        if (name.startsWith(stem))
            names << name;
    return names;
}

template <class T = QGraphicsItem>
T *child(const QGraphicsItem *item, const QString &name)
{
    for (QGraphicsItem *c : item->childItems())
        if (nameOf(c) == name)
            return dynamic_cast<T *>(c);
    return nullptr;
}

// The texts of the text parts whose names start with `stem`, in child order.
inline QStringList textsWith(const QGraphicsItem *item, const QString &stem)
{
    QStringList texts;
    for (const QString &name : namesWith(item, stem))
        texts << child<QSimpleTextItem>(item, name)->getText();
    return texts;
}

} // namespace FigureTest

#endif
