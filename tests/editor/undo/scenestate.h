// A scene written out as text: every top item (resize handles and lock marks left out), sorted
// by name, with its type, position, z, bounds, flags, tag, ids and own geometry, and its
// children the same way. Two states compare equal when the scene looks and stacks the same.
#ifndef SCENESTATE_H
#define SCENESTATE_H

#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QStringList>

#include <ostream>

#include "itemdatakey.h"
#include "itemtypeid.h"
#include "tvndrawscene.h"

// Readable failures: gtest would print a QString as its code units.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << "\n" << s.toStdString();
}

inline QString numberText(qreal v)
{
    return QString::number(qFuzzyIsNull(v) ? 0.0 : v, 'g', 10);
}

inline QString pointText(const QPointF &p)
{
    return "(" + numberText(p.x()) + "," + numberText(p.y()) + ")";
}

inline QString rectText(const QRectF &r)
{
    return "[" + numberText(r.x()) + "," + numberText(r.y()) + " " + numberText(r.width()) + "x" +
           numberText(r.height()) + "]";
}

// `rank` stands in for the z value of a top item when only the stacking order matters; with
// `partRanks` the parts of a composite show their place among their siblings the same way.
inline QString itemText(QGraphicsItem *item, const QString &indent, int rank = -1, bool partRanks = false)
{
    QString s = indent + item->data(ItemNameKey).toString() + " type=" + QString::number(item->type()) +
                " pos=" + pointText(item->pos()) +
                (rank < 0 ? " z=" + numberText(item->zValue()) : " rank=" + QString::number(rank)) +
                " bounds=" + rectText(item->sceneBoundingRect()) +
                " movable=" + QString::number(bool(item->flags() & QGraphicsItem::ItemIsMovable)) +
                " tag=" + item->data(ItemTagKey).toString() +
                " ids=" + item->data(ItemIdListKey).toStringList().join('|');
    if (auto *p = dynamic_cast<QGraphicsPathItem *>(item)) {
        s += " path=";
        for (int i = 0; i < p->path().elementCount(); ++i)
            s += pointText(p->path().elementAt(i));
    }
    if (auto *p = dynamic_cast<QGraphicsPolygonItem *>(item)) {
        s += " polygon=";
        for (const QPointF &pt : p->polygon())
            s += pointText(pt);
    }
    if (auto *r = dynamic_cast<QGraphicsRectItem *>(item))
        s += " rect=" + rectText(r->rect());
    s += "\n";
    QList<QGraphicsItem *> children = item->childItems();
    const QList<QGraphicsItem *> stacked = children; // lowest first
    std::sort(children.begin(), children.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
        return a->data(ItemNameKey).toString() < b->data(ItemNameKey).toString();
    });
    for (QGraphicsItem *child : children)
        s += itemText(child, indent + "  ", partRanks ? int(stacked.indexOf(child)) : -1, partRanks);
    return s;
}

// With ranks, top items show their place in the stacking order (0 topmost) instead of their
// z value: commands that put items back on top give them a new z each time. With partRanks the
// parts of composites do too.
inline QString sceneState(TvnDrawScene *scene, bool ranks = false, bool partRanks = false)
{
    QList<QGraphicsItem *> top = scene->TopItems();
    top.erase(std::remove_if(top.begin(), top.end(),
                             [](QGraphicsItem *i) {
                                 return i->type() == LineTackerRectType || i->type() == LineExType;
                             }),
              top.end());
    const QList<QGraphicsItem *> stacked = top;
    std::sort(top.begin(), top.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
        return a->data(ItemNameKey).toString() < b->data(ItemNameKey).toString();
    });
    QString s;
    for (QGraphicsItem *item : top)
        s += itemText(item, QString(), ranks ? int(stacked.indexOf(item)) : -1, partRanks);
    return s;
}

#endif
