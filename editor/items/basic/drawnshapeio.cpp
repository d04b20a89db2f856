/*
 * Turns a runtime type number into a concrete shape class, so that a shape can be written, read or
 * copied by its own stream operators and Clone. One switch lists the types, and the public
 * functions pass it a generic lambda that is compiled for each listed class. write puts the type
 * number in front of the shape's fields; read expects its caller to have taken that number off the
 * stream already.
 */
#include "drawnshapeio.h"

#include <QDataStream>

#include "qarcbasicitem.h"
#include "qelipsebasicitem.h"
#include "qfoldlinebasicitem.h"
#include "qfreelinebasicitem.h"
#include "qlinebasicitem.h"
#include "qlinecirclebasicitem.h"
#include "qpolygonbasicitem.h"
#include "qrectbasicitem.h"
#include "qroundedrectbasic.h"

namespace {

// Carries a class into a generic lambda as an argument without constructing an object of it.
template <class T>
struct Tag {
    using type = T;
};

// Calls f with the tag of the class of the type number; false for a type of no class here.
template <class F>
bool withClass(int type, F &&f)
{
    // A class listed here needs a default constructor, both stream operators and Clone, because
    // the lambdas below are instantiated for it.
    switch (type) {
    case PolygonItemType: f(Tag<QPolygonItem>()); return true;
    case FoldLineItemType: f(Tag<QFoldLineItem>()); return true;
    case FreeLineItemType: f(Tag<QFreeLineItem>()); return true;
    case LineCircleItemType: f(Tag<QLineCircleItem>()); return true;
    case RoundedRectType: f(Tag<QRoundedRect>()); return true;
    case ArcItemType: f(Tag<QArcItem>()); return true;
    case RectBasicItemType: f(Tag<QRectBasicItem>()); return true;
    case ElipseBasicItemType: f(Tag<QElipseBasicItem>()); return true;
    case LineBasicItemType: f(Tag<QLineBasicItem>()); return true;
    case PolygonBasicItemType: f(Tag<QPolygonBasicItem>()); return true;
    case FoldLineBasicItemType: f(Tag<QFoldLineBasicItem>()); return true;
    case FreeLineBasicItemType: f(Tag<QFreeLineBasicItem>()); return true;
    case LineCircleBasicItemType: f(Tag<QLineCircleBasicItem>()); return true;
    case RoundedRectBasicType: f(Tag<QRoundedRectBasic>()); return true;
    case ArcBasicItemType: f(Tag<QArcBasicItem>()); return true;
    default: return false;
    }
}

} // namespace

bool DrawnShapeIO::handles(int type)
{
    return withClass(type, [](auto) {});
}

bool DrawnShapeIO::write(QDataStream &out, QGraphicsItem *item)
{
    bool written = false;
    if (item) {
        withClass(item->type(), [&](auto tag) {
            using T = typename decltype(tag)::type;
            // The cast must agree with the type number before anything is written, so a mismatch
            // leaves the stream untouched and returns false.
            if (auto *typed = dynamic_cast<T *>(item)) {
                out << qint32(item->type()) << typed;
                written = true;
            }
        });
    }
    return written;
}

QGraphicsItem *DrawnShapeIO::read(QDataStream &in, int type)
{
    QGraphicsItem *made = nullptr;
    withClass(type, [&](auto tag) {
        using T = typename decltype(tag)::type;
        auto *item = new T();
        in >> item;
        // The shape is handed to the caller even when the stream has failed; in.status() tells the
        // difference.
        made = item;
    });
    return made;
}

QGraphicsItem *DrawnShapeIO::clone(QGraphicsItem *item)
{
    QGraphicsItem *made = nullptr;
    if (item) {
        withClass(item->type(), [&](auto tag) {
            using T = typename decltype(tag)::type;
            if (auto *typed = dynamic_cast<T *>(item))
                made = typed->Clone();
        });
    }
    return made;
}
