#include "itemkindregistry.h"

#include <QHash>

#include <algorithm>

namespace {

// Made on first use: the registrations run while the library's statics are built, in an
// order no file can count on.
QHash<int, ItemKindRegistry::ShapeKind> &shapes()
{
    static QHash<int, ItemKindRegistry::ShapeKind> table;
    return table;
}

QHash<int, ItemKindRegistry::CompositeMaker> &composites()
{
    static QHash<int, ItemKindRegistry::CompositeMaker> table;
    return table;
}

} // namespace

void ItemKindRegistry::addShape(int type, const ShapeKind &kind)
{
    shapes().insert(type, kind);
}

const ItemKindRegistry::ShapeKind *ItemKindRegistry::shape(int type)
{
    const auto it = shapes().constFind(type);
    return it == shapes().cend() ? nullptr : &it.value();
}

void ItemKindRegistry::addComposite(int kind, CompositeMaker make)
{
    composites().insert(kind, make);
}

QItemGroup *ItemKindRegistry::makeComposite(int kind)
{
    const CompositeMaker make = composites().value(kind, nullptr);
    return make ? make() : nullptr;
}

QList<int> ItemKindRegistry::compositeKinds()
{
    QList<int> kinds = composites().keys();
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}
