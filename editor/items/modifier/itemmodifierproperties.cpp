// Properties and styles of the named child parts of a composite item.

#include "itemmodifier.h"

#include <QGraphicsItem>
#include <QVariant>

#include "colortext.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qelipseitem.h"
#include "qfoldlineitem.h"
#include "qlineitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "qsimpletextitem.h"

namespace {

// A property is accepted under exactly two spellings.
bool named(const QString &property, const char *first, const char *second)
{
    return property == QLatin1String(first) || property == QLatin1String(second);
}

QString childName(const QGraphicsItem *item)
{
    // An item without a name gives an empty string, which matches no part of a key, because
    // splitting the key drops empty parts.
    return item->data(ItemNameKey).toString();
}

QColor colorValue(const QVariant &value)
{
    return ItemModifier::stringToColor(value.toString());
}

qreal lengthValue(const QVariant &value)
{
    // Lengths pass through int, so they are whole units, and a value that cannot be converted
    // becomes 0 instead of being refused.
    return qreal(value.toInt());
}

// Runs f on the item as a Shape, when it is one.
template <class Shape, class F>
void withShape(QGraphicsItem *item, F f)
{
    // When the cast fails, f does not run and the item stays as it is.
    if (auto *shape = dynamic_cast<Shape *>(item))
        f(shape);
}

} // namespace

QColor ItemModifier::stringToColor(const QString &text)
{
    // The leading colons choose the free function; without them the name would resolve to this
    // method and it would call itself forever.
    return ::stringToColor(text);
}

void ItemModifier::setChildProperty(const ChildPropertyKey &key, const QVariant &value)
{
    // Two parts address a child, three a part inside a child, and any other count is ignored.
    // Empty parts are dropped, so "a..BackColor" reads as the two-part key "a.BackColor". A name
    // that itself contains a dot cannot be addressed.
    const QStringList parts = key.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() != 2 && parts.size() != 3)
        return;
    const QList<QGraphicsItem *> children = m_item->childItems();

    if (parts.size() == 2) {
        const QString &property = parts.at(1);
        // A child with the right name but a type that takes no properties does not stop the
        // search. If a group and a later rectangle have the same name, the rectangle gets the
        // value.
        for (QGraphicsItem *child : children) {
            if (childName(child) != parts.at(0))
                continue;
            // The first named child of a type that takes properties ends the walk, whether or
            // not its type knows this property.
            if (setPartProperty(child, property, value, true))
                return;
        }
        return;
    }

    const QString &property = parts.at(2);
    // Unlike the two-part form, this one goes on to every child with the name.
    for (QGraphicsItem *child : children) {
        if (childName(child) != parts.at(0))
            continue;
        const QList<QGraphicsItem *> inner = child->childItems();
        for (QGraphicsItem *part : inner) {
            if (childName(part) != parts.at(1))
                continue;
            // The result is not used: the first part with the name ends the inner walk even when
            // its type refuses the property.
            setPartProperty(part, property, value, false);
            break;
        }
    }
}

bool ItemModifier::setPartProperty(QGraphicsItem *part, const QString &property, const QVariant &value,
                                   bool roundedRects)
{
    // The static casts rely on the type number standing for exactly one class. The Basic twins are
    // not listed and are refused here, though setChildrenStyle accepts them. True says only that
    // the type takes properties; an unknown property name is then dropped silently.
    switch (part->type()) {
    case RectItemType: setRectProperty(static_cast<QRectItem *>(part), property, value); return true;
    case ElipseItemType: setElipseProperty(static_cast<QElipseItem *>(part), property, value); return true;
    case LineItemType: setLineProperty(static_cast<QLineItem *>(part), property, value); return true;
    case SimpleTextItemType: setTextProperty(static_cast<QSimpleTextItem *>(part), property, value); return true;
    case PolygonItemType: setPolygonProperty(static_cast<QPolygonItem *>(part), property, value); return true;
    case RoundedRectType:
        // Only the two-part key sets this flag, so a rounded rectangle inside a named child cannot
        // be changed through a three-part key.
        if (!roundedRects)
            return false;
        setRoundedRectProperty(static_cast<QRoundedRect *>(part), property, value);
        return true;
    default: return false;
    }
}

namespace {

// The rows that the rectangle, the rounded rectangle and the ellipse share; false when the
// property is none of them.
template <class Shape>
bool setFilledShapeProperty(Shape *child, const QString &property, const QVariant &value)
{
    // A template, because the three shapes are reached through their own setters; a Shape must
    // offer all seven. The result tells the caller whether to go on to the rows of its own type,
    // and it is true even when the value did not convert. "Height" with the text "25" sets 25,
    // with the text "tall" it sets 0.
    if (named(property, "BackColor", "backcolor"))
        child->setBackColor(colorValue(value));
    else if (named(property, "FrontColor", "frontcolor"))
        child->setFrontColor(colorValue(value));
    else if (named(property, "LineColor", "linecolor"))
        child->setLineColor(colorValue(value));
    else if (named(property, "Height", "height"))
        child->setHeight(lengthValue(value));
    else if (named(property, "Width", "width"))
        child->setWidth(lengthValue(value));
    else if (named(property, "Pattern", "pattern"))
        child->setPattern(value.toInt());
    else if (named(property, "LineType", "linetype"))
        child->setLineType(value.toInt());
    else
        return false;
    return true;
}

// The top-left corner that the rectangle and the ellipse take; false when the property is
// neither.
template <class Shape>
bool setCornerProperty(Shape *child, const QString &property, const QVariant &value)
{
    // Kept apart from the shared rows because the rounded rectangle does not take these two
    // properties.
    if (named(property, "Left", "left"))
        child->setLeft(lengthValue(value));
    else if (named(property, "Top", "top"))
        child->setTop(lengthValue(value));
    else
        return false;
    return true;
}

} // namespace

void ItemModifier::setRectProperty(QRectItem *child, const QString &property, const QVariant &value)
{
    // The corner rows are tried only when the shared rows did not know the property, so at most
    // one setter runs for each call.
    if (setFilledShapeProperty(child, property, value) || setCornerProperty(child, property, value))
        return;
    if (named(property, "Alpha", "alpha"))
        child->setAlpha(value.toInt());
}

void ItemModifier::setRoundedRectProperty(QRoundedRect *child, const QString &property, const QVariant &value)
{
    // Alpha is looked at only after the shared rows refuse the property. "Left" and "Top" fall
    // through here without effect.
    if (!setFilledShapeProperty(child, property, value) && named(property, "Alpha", "alpha"))
        child->setAlpha(value.toInt());
}

void ItemModifier::setElipseProperty(QElipseItem *child, const QString &property, const QVariant &value)
{
    if (setFilledShapeProperty(child, property, value) || setCornerProperty(child, property, value))
        return;
    // Angles are handed on as whole numbers without conversion, so the value must already be in
    // the unit that the setter takes.
    if (named(property, "SpanAngle", "spanangle"))
        child->setSpanAngle(value.toInt());
    else if (named(property, "StartAngle", "startangle"))
        child->setStartAngle(value.toInt());
}

void ItemModifier::setLineProperty(QLineItem *child, const QString &property, const QVariant &value)
{
    // A line has no size or corner here: "Width" or "Left" changes nothing, yet setPartProperty
    // still reports the line as handled. For "Visible", the texts "0" and "false" and an empty
    // text count as false, any other text as true.
    if (named(property, "LineColor", "linecolor"))
        child->setLineColor(colorValue(value));
    else if (named(property, "LineType", "linetype"))
        child->setLineType(value.toInt());
    else if (named(property, "Visible", "visible"))
        child->setVisible(value.toBool());
}

void ItemModifier::setTextProperty(QSimpleTextItem *child, const QString &property, const QVariant &value)
{
    // The second spelling is the first in lower case for all rows but the last, where "bFitSize"
    // is accepted and "bfitsize" is not. Flags given as text follow the rule of QVariant: empty,
    // "0" and "false" are false.
    if (named(property, "Pattern", "pattern"))
        child->setPattern(value.toInt());
    else if (named(property, "Alpha", "alpha"))
        child->setAlpha(value.toInt());
    else if (named(property, "Visible", "visible"))
        child->setVisible(value.toBool());
    else if (named(property, "Text", "text"))
        child->setText(value.toString());
    else if (named(property, "Font", "font"))
        child->setFontFamily(value.toString());
    else if (named(property, "FontSize", "fontsize"))
        child->setFontSize(value.toInt());
    else if (named(property, "FontColor", "fontcolor"))
        child->setFontColor(colorValue(value));
    else if (named(property, "FontBold", "fontbold"))
        child->setFontBold(value.toBool());
    else if (named(property, "FontItalic", "fontitalic"))
        child->setFontItalic(value.toBool());
    else if (named(property, "UnderLine", "underline"))
        child->setUnderline(value.toBool());
    else if (named(property, "WordInterval", "wordinterval"))
        child->setWordInterval(value.toInt());
    else if (named(property, "LineInterval", "lineinterval"))
        child->setLineInterval(value.toInt());
    else if (named(property, "Alignment", "alignment"))
        child->setAlignment(value.toInt());
    else if (named(property, "BFitSize", "bFitSize"))
        child->setFitSize(value.toBool());
}

void ItemModifier::setPolygonProperty(QPolygonItem *child, const QString &property, const QVariant &value)
{
    // The back colour is the only polygon property that a key can reach; its pattern is changed
    // through setChildrenStyle.
    if (named(property, "BackColor", "backcolor"))
        child->setBackColor(colorValue(value));
}

void ItemModifier::setChildrenStyle(int style)
{
    QGraphicsItem *unit = nullptr;
    const QList<QGraphicsItem *> children = m_item->childItems();
    // The first child with this name is used and later ones are ignored. Without one the call does
    // nothing.
    for (QGraphicsItem *child : children) {
        if (childName(child) == QLatin1String("mUnit")) {
            unit = child;
            break;
        }
    }
    if (!unit)
        return;
    // Only the direct children of the unit are styled; shapes inside a nested group keep their
    // look.
    const QList<QGraphicsItem *> shapes = unit->childItems();
    for (QGraphicsItem *shape : shapes) {
        // The same number goes to both kinds of setter: style 3 becomes pattern 3 on a rectangle
        // and line type 3 on a line. The types come with their Basic twins, and withShape checks
        // the class before the setter is called.
        switch (shape->type()) {
        case RectItemType:
        case RectBasicItemType: withShape<QRectItem>(shape, [style](QRectItem *r) { r->setPattern(style); }); break;
        case ElipseItemType:
        case ElipseBasicItemType: withShape<QElipseItem>(shape, [style](QElipseItem *e) { e->setPattern(style); }); break;
        case SimpleTextItemType:
            withShape<QSimpleTextItem>(shape, [style](QSimpleTextItem *t) { t->setPattern(style); });
            break;
        case PolygonItemType:
        case PolygonBasicItemType:
            withShape<QPolygonItem>(shape, [style](QPolygonItem *p) { p->setPattern(style); });
            break;
        case RoundedRectType:
        case RoundedRectBasicType:
            withShape<QRoundedRect>(shape, [style](QRoundedRect *r) { r->setPattern(style); });
            break;
        case LineItemType:
        case LineBasicItemType: withShape<QLineItem>(shape, [style](QLineItem *l) { l->setLineType(style); }); break;
        case FoldLineItemType:
        case FoldLineBasicItemType:
            withShape<QFoldLineItem>(shape, [style](QFoldLineItem *f) { f->setLineType(style); });
            break;
        // Free lines, curve lines, arcs and pictures end up here and keep their style.
        default:
            break;
        }
    }
}
