#ifndef ITEMKINDREGISTRY_H
#define ITEMKINDREGISTRY_H

#include <QDataStream>
#include <QGraphicsItem>
#include <QList>

#include <initializer_list>

#include "itemcloner.h"

class QItemGroup;

// One table from the number an item is stored under to what makes, reads, writes and copies
// it. The base stands below the shapes and the item families, so it cannot name their
// classes: each family registers its own kinds where the class is defined (a
// ShapeKindRegistration or CompositeKindRegistration beside it), and every reader of a group's
// children, the cloner, the shape writer, the scene's records and the clipboard ask here.
class ItemKindRegistry
{
public:
    // A drawn shape (a primitive, path or filled-path shape, the text or the picture, or one
    // of their Basic twins), by its graphics type number.
    struct ShapeKind {
        // A new shape filled from its stream.
        QGraphicsItem *(*read)(QDataStream &in);
        // The type number and the shape's stream; false, and nothing written, for an item
        // that is not of the class.
        bool (*write)(QDataStream &out, QGraphicsItem *item);
        // The shape's own copy; null for an item that is not of the class.
        QGraphicsItem *(*clone)(QGraphicsItem *item);
        // A Basic twin: the shape library leaves these out, and the shape cloner too.
        bool basicTwin;
    };
    static void addShape(int type, const ShapeKind &kind);
    // The shape registered for the type number, or null.
    static const ShapeKind *shape(int type);

    // A composite item by the kind number it is stored under.
    using CompositeMaker = QItemGroup *(*)();
    static void addComposite(int kind, CompositeMaker make);
    // A new, empty composite item of the kind, or null for a kind no class answers to.
    static QItemGroup *makeComposite(int kind);
    // Every kind number a composite class answers to, in ascending order.
    static QList<int> compositeKinds();
};

// Registers the shape class T under its type number: read, written and copied through the
// class's own stream operators and its ItemCloner::clone.
template <class T>
struct ShapeKindRegistration {
    explicit ShapeKindRegistration(int type, bool basicTwin = false)
    {
        ItemKindRegistry::ShapeKind kind;
        kind.read = [](QDataStream &in) -> QGraphicsItem * {
            auto *item = new T();
            in >> item;
            return item;
        };
        kind.write = [](QDataStream &out, QGraphicsItem *item) {
            auto *typed = dynamic_cast<T *>(item);
            if (!typed)
                return false;
            out << qint32(item->type()) << typed;
            return true;
        };
        kind.clone = [](QGraphicsItem *item) -> QGraphicsItem * {
            auto *typed = dynamic_cast<T *>(item);
            return typed ? ItemCloner::clone(typed) : nullptr;
        };
        kind.basicTwin = basicTwin;
        ItemKindRegistry::addShape(type, kind);
    }
};

// Registers the composite class T under each of the kind numbers it is read from.
template <class T>
struct CompositeKindRegistration {
    explicit CompositeKindRegistration(std::initializer_list<int> kinds)
    {
        for (int kind : kinds)
            ItemKindRegistry::addComposite(kind, []() -> QItemGroup * { return new T(); });
    }
};

#endif
