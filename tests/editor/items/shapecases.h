// One item of every shape the streams store, and the places in a stored record where the
// counts of its lists stand, so that a test can damage each count in the record as written.
#ifndef SHAPECASES_H
#define SHAPECASES_H

#include <QByteArray>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QImage>
#include <QPixmap>
#include <functional>
#include <vector>

#include "../../support/streambytes.h"
#include "itemdatakey.h"
#include "qarcbasicitem.h"
#include "qarcitem.h"
#include "qelipsebasicitem.h"
#include "qelipseitem.h"
#include "qfoldlinebasicitem.h"
#include "qfoldlineitem.h"
#include "qfreelinebasicitem.h"
#include "qlinebasicitem.h"
#include "qlinecirclebasicitem.h"
#include "qlinecircleitem.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qpolygonbasicitem.h"
#include "qpolygonitem.h"
#include "qrectbasicitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "qroundedrectbasic.h"
#include "qsimpletextitem.h"
#include "tvndatastream.h"

namespace shapecases {

struct ShapeCase {
    const char *name;
    std::function<QGraphicsItem *()> make;
};

inline QPainterPath polyline()
{
    QPainterPath p(QPointF(1234.5, 678.25));
    p.lineTo(1300, 700);
    p.lineTo(1310, 650);
    return p;
}

inline QPainterPath curve()
{
    QPainterPath p(QPointF(10, 10));
    p.cubicTo(20, 0, 40, 0, 50, 10);
    p.cubicTo(60, 20, 80, 20, 90, 10);
    return p;
}

inline QPolygonF polygon()
{
    return QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(20, 30), QPointF(5, 25)});
}

inline QPixmap picture()
{
    QImage img(6, 4, QImage::Format_RGB32);
    img.fill(QColor(20, 120, 220));
    return QPixmap::fromImage(img);
}

// Every shape with a list in its stored form; each carries an id list.
inline std::vector<ShapeCase> everyShape()
{
    std::vector<ShapeCase> cases = {
        {"rectangle", [] { return static_cast<QGraphicsItem *>(new QRectItem(QRectF(0, 0, 40, 30), nullptr)); }},
        {"ellipse", [] { return static_cast<QGraphicsItem *>(new QElipseItem(QRectF(0, 0, 40, 30))); }},
        {"line", [] { return static_cast<QGraphicsItem *>(new QLineItem(polyline())); }},
        {"text", [] { return static_cast<QGraphicsItem *>(new QSimpleTextItem(QRectF(0, 0, 60, 20), "Temp")); }},
        {"picture", [] { return static_cast<QGraphicsItem *>(new QPixmapItem(picture(), QSize(12, 8))); }},
        {"polygon", [] { return static_cast<QGraphicsItem *>(new QPolygonItem(polygon())); }},
        {"polyline", [] { return static_cast<QGraphicsItem *>(new QFoldLineItem(polyline(), nullptr)); }},
        {"freehand line", [] { return static_cast<QGraphicsItem *>(new QFreeLineItem(polyline(), nullptr)); }},
        {"curve line", [] { return static_cast<QGraphicsItem *>(new QLineCircleItem(curve(), nullptr)); }},
        {"rounded rectangle", [] { return static_cast<QGraphicsItem *>(new QRoundedRect()); }},
        {"arc", [] { return static_cast<QGraphicsItem *>(new QArcItem()); }},
        {"basic rectangle",
         [] { return static_cast<QGraphicsItem *>(new QRectBasicItem(QRectF(0, 0, 40, 30), nullptr)); }},
        {"basic ellipse", [] { return static_cast<QGraphicsItem *>(new QElipseBasicItem(QRectF(0, 0, 40, 30))); }},
        {"basic line", [] { return static_cast<QGraphicsItem *>(new QLineBasicItem(polyline(), nullptr)); }},
        {"basic polygon", [] { return static_cast<QGraphicsItem *>(new QPolygonBasicItem(polygon())); }},
        {"basic polyline", [] { return static_cast<QGraphicsItem *>(new QFoldLineBasicItem(polyline(), nullptr)); }},
        {"basic freehand line",
         [] { return static_cast<QGraphicsItem *>(new QFreeLineBasicItem(polyline(), nullptr)); }},
        {"basic curve line", [] { return static_cast<QGraphicsItem *>(new QLineCircleBasicItem(curve(), nullptr)); }},
        {"basic rounded rectangle", [] { return static_cast<QGraphicsItem *>(new QRoundedRectBasic()); }},
        {"basic arc", [] { return static_cast<QGraphicsItem *>(new QArcBasicItem()); }},
    };
    for (ShapeCase &c : cases) {
        auto make = c.make;
        c.make = [make] {
            QGraphicsItem *item = make();
            item->setData(ItemIdListKey, QStringList({"ids-marker", "second"}));
            return item;
        };
    }
    return cases;
}

template <class T>
QByteArray storedForm(const T &value)
{
    return streamBytes(value);
}

// A list's count in a stored record: where it stands, and for a path where its sub-path start
// stands (-1 for other lists).
struct CountSite {
    const char *what;
    int count;
    int pathStart = -1;
};

// Every place in `record` (the bytes of a record holding `item`) where one of the item's lists
// is stored: its path or polygon and each copy of its id list.
inline std::vector<CountSite> countSites(const QByteArray &record, QGraphicsItem *item)
{
    std::vector<CountSite> sites;
    auto findAll = [&](const QByteArray &form, const char *what, int startAt) {
        for (int at = record.indexOf(form); at >= 0; at = record.indexOf(form, at + 1))
            sites.push_back({what, at, startAt >= 0 ? at + startAt : -1});
    };
    if (auto *p = dynamic_cast<QGraphicsPathItem *>(item))
        findAll(storedForm(p->path()), "path", 4 + 20 * p->path().elementCount());
    if (auto *p = dynamic_cast<QGraphicsPolygonItem *>(item))
        findAll(storedForm(p->polygon()), "polygon", -1);
    findAll(storedForm(item->data(ItemIdListKey).toStringList()), "id list", -1);
    return sites;
}

inline QByteArray withInt(QByteArray bytes, int at, quint32 value)
{
    QByteArray v;
    TvnDataStream out(&v, QIODevice::WriteOnly);
    out << value;
    bytes.replace(at, 4, v);
    return bytes;
}

// The damaged counts every list is tried with.
inline std::vector<quint32> damagedCounts()
{
    return {0x7fffffffu, 0x02000000u, 0xffffffffu, 0x80000000u};
}

// What the lists and the shapes in them are made to do after a read: a bounding rectangle and
// the shape, which walk every element of a path.
inline void touch(QGraphicsItem *item)
{
    item->sceneBoundingRect();
    item->shape();
    for (QGraphicsItem *child : item->childItems())
        touch(child);
}

} // namespace shapecases

#endif
