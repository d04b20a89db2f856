/*
 * Tests how ItemModifier changes the parts of a group through keys such as "mText.FontSize" or
 * "mCell.mBack.BackColor". Each test builds a group on the stack, adds parts under names with the
 * helpers, sends a key and a value, and reads the part back through its getters. The first piece
 * of a key names a direct child, a third piece reaches one level deeper, and the last names the
 * property. What is left unchanged matters as much as what changes: the type of the part decides
 * which properties it takes, and a key that does not fit is ignored without a report.
 */
#include <gtest/gtest.h>

#include <QPixmap>
#include <QVariant>

#include "figuretest.h"
#include "itemmodifier.h"
#include "qelipseitem.h"
#include "qfoldlineitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qroundedrectbasic.h"
#include "qsimpletextitem.h"
#include "tvndatastream.h"

#include <functional>

using namespace FigureTest;

namespace {

// Puts the part into the group under the name that ItemModifier looks for. The group becomes its
// parent, so the part is destroyed with the group and callers must not delete it. Parts are walked
// in the order they were added, which the tests with repeated names depend on.
template <class T>
T *addNamed(QItemGroup *group, T *part, const QString &name)
{
    part->setData(ItemNameKey, name);
    group->addToGroup(part);
    return part;
}

// A white 50 x 50 rectangle; tests compare against that white to show that a rectangle was left
// alone.
QRectItem *rect(QItemGroup *group, const QString &name)
{
    return addNamed(group, new QRectItem(QRectF(0, 0, 50, 50), nullptr), name);
}

// A label reading "old", so that a changed text can be told from an untouched one.
QSimpleTextItem *text(QItemGroup *group, const QString &name)
{
    return addNamed(group, new QSimpleTextItem(QRectF(0, 0, 50, 20), QStringLiteral("old")), name);
}

} // namespace

TEST(ChildProperty, ColourTextsReadAsOpaqueColours)
{
    EXPECT_EQ(ItemModifier::stringToColor(QStringLiteral("0+128+255")), QColor(0, 128, 255, 255));
    // A fourth number is not taken as alpha: the colour stays opaque.
    EXPECT_EQ(ItemModifier::stringToColor(QStringLiteral("255+0+0+77")), QColor(255, 0, 0, 255));
    // Fewer than three numbers give black, not a colour with the missing part set to 0, which
    // would be (0, 128, 0).
    EXPECT_EQ(ItemModifier::stringToColor(QStringLiteral("0+128")), QColor(0, 0, 0, 255));
    // Empty pieces between plus signs are skipped, so 10, 20 and 30 are still the first three.
    EXPECT_EQ(ItemModifier::stringToColor(QStringLiteral("++10++20+30")), QColor(10, 20, 30, 255));
    // A piece that is no number counts as 0, and one above 255 is cut to 255.
    EXPECT_EQ(ItemModifier::stringToColor(QStringLiteral("x+5+300")), QColor(0, 5, 255, 255));
    EXPECT_EQ(ItemModifier::stringToColor(QString()), QColor(0, 0, 0, 255));
}

TEST(ChildProperty, TextPropertiesMatchExactNamesInTwoSpellings)
{
    QItemGroup group;
    QSimpleTextItem *label = text(&group, QStringLiteral("mText"));
    ItemModifier modifier(&group);

    modifier.setChildProperty(QStringLiteral("mText.FontSize"), 24);
    EXPECT_EQ(label->getFontSize(), 24);
    // Three near misses: a child name in the wrong case, then two spellings of the property that
    // are neither FontSize nor fontsize. The value 30 differs from 24, so a match would show.
    modifier.setChildProperty(QStringLiteral("mtext.FontSize"), 30);
    modifier.setChildProperty(QStringLiteral("mText.FONTSIZE"), 30);
    modifier.setChildProperty(QStringLiteral("mText.Fontsize"), 30);
    EXPECT_EQ(label->getFontSize(), 24);
    modifier.setChildProperty(QStringLiteral("mText.fontsize"), 18);
    EXPECT_EQ(label->getFontSize(), 18);

    modifier.setChildProperty(QStringLiteral("mText.bFitSize"), true);
    EXPECT_TRUE(label->getFitSize());
    modifier.setChildProperty(QStringLiteral("mText.BFitSize"), false);
    EXPECT_FALSE(label->getFitSize());
    // The second spelling of this property is bFitSize, not the all lower case form, so the false
    // set just before must stay.
    modifier.setChildProperty(QStringLiteral("mText.bfitsize"), true);
    EXPECT_FALSE(label->getFitSize());

    // Empty pieces are dropped before the pieces are counted, so this key is the same as
    // mText.Text.
    modifier.setChildProperty(QStringLiteral(".mText..Text."), QStringLiteral("new"));
    EXPECT_EQ(label->getText(), QStringLiteral("new"));
    modifier.setChildProperty(QStringLiteral("mText.FontColor"), QStringLiteral("1+2+3"));
    EXPECT_EQ(label->getFontColor(), QColor(1, 2, 3));
    modifier.setChildProperty(QStringLiteral("mText.Visible"), false);
    EXPECT_FALSE(label->isVisible());
}

TEST(ChildProperty, KeysOfOtherLengthsChangeNothing)
{
    QItemGroup group;
    QSimpleTextItem *label = text(&group, QStringLiteral("mText"));
    ItemModifier modifier(&group);
    // A key needs two or three pieces. One piece names no property, and four are refused even
    // though the first and last would fit the label.
    modifier.setChildProperty(QStringLiteral("mText"), QStringLiteral("x"));
    modifier.setChildProperty(QStringLiteral("mText.a.b.Text"), QStringLiteral("x"));
    EXPECT_EQ(label->getText(), QStringLiteral("old"));
}

TEST(ChildProperty, FirstMatchingChildOfATypeThatTakesPropertiesEndsTheWalk)
{
    QItemGroup group;
    QPixmap picture(4, 4);
    // Added first under the shared name, so the walk meets it before the two rectangles.
    addNamed(&group, new QPixmapItem(picture, QSize(4, 4)), QStringLiteral("mRect"));
    QRectItem *first = rect(&group, QStringLiteral("mRect"));
    QRectItem *second = rect(&group, QStringLiteral("mRect"));
    ItemModifier modifier(&group);

    // The picture is passed over; only the first rectangle changes.
    modifier.setChildProperty(QStringLiteral("mRect.BackColor"), QStringLiteral("0+128+255"));
    EXPECT_EQ(first->getBackColor(), QColor(0, 128, 255));
    EXPECT_EQ(second->getBackColor(), QColor(255, 255, 255));

    // An ellipse takes no alpha, yet as the first match it ends the walk.
    QItemGroup other;
    QElipseItem *ellipse = addNamed(&other, new QElipseItem(QRectF(0, 0, 10, 10)), QStringLiteral("mBackRect"));
    QRectItem *behind = rect(&other, QStringLiteral("mBackRect"));
    // The rectangle behind would take Alpha, so its unchanged 255 shows that the walk stopped at
    // the ellipse. Matching depends on name and type, not on whether the property was applied.
    ItemModifier(&other).setChildProperty(QStringLiteral("mBackRect.Alpha"), 10);
    EXPECT_EQ(ellipse->getAlpha(), 255);
    EXPECT_EQ(behind->getAlpha(), 255);
}

TEST(ChildProperty, GeometryTakesWholeUnits)
{
    QItemGroup group;
    QRectItem *box = rect(&group, QStringLiteral("mRect"));
    ItemModifier modifier(&group);
    modifier.setChildProperty(QStringLiteral("mRect.Height"), 37);
    EXPECT_EQ(box->getHeight(), 37.0);
    modifier.setChildProperty(QStringLiteral("mRect.Height"), QStringLiteral("12.5"));
    // The value is read as an integer, and the text "12.5" is not one, so it gives 0 and not 12.
    EXPECT_EQ(box->getHeight(), 0.0);
    modifier.setChildProperty(QStringLiteral("mRect.Left"), 10);
    // Left moves the left edge and keeps the right one: from x 0, width 50, to x 10, width 40. The
    // height is still 0 from the step before.
    EXPECT_EQ(box->rect(), QRectF(10, 0, 40, 0));

    QElipseItem *ellipse = addNamed(&group, new QElipseItem(QRectF(0, 0, 40, 40)), QStringLiteral("mPie"));
    modifier.setChildProperty(QStringLiteral("mPie.SpanAngle"), 90);
    modifier.setChildProperty(QStringLiteral("mPie.Top"), 10);
    EXPECT_EQ(ellipse->getSpanAngle(), 90);
    // Top works the same way: the bottom stays at 40, so moving the top to 10 leaves a height of
    // 30.
    EXPECT_EQ(ellipse->rect(), QRectF(0, 10, 40, 30));
}

TEST(ChildProperty, LinesAndPolygonsTakeTheirOwnProperties)
{
    QItemGroup group;
    QPainterPath path;
    path.lineTo(10, 0);
    QLineItem *line = addNamed(&group, new QLineItem(path, nullptr), QStringLiteral("HLine1"));
    QPolygonItem *polygon =
        addNamed(&group, new QPolygonItem(QPolygonF({QPointF(0, 0), QPointF(5, 5), QPointF(0, 5)})), QStringLiteral("mPoly"));
    ItemModifier modifier(&group);
    modifier.setChildProperty(QStringLiteral("HLine1.LineType"), 3);
    // A line does not take BackColor; sending it must not disturb the line type set just before.
    modifier.setChildProperty(QStringLiteral("HLine1.BackColor"), QStringLiteral("1+1+1"));
    EXPECT_EQ(line->getLineType(), 3);
    // The number also has to reach the pen: type 3 is drawn dotted.
    EXPECT_EQ(line->pen().style(), Qt::DotLine);
    modifier.setChildProperty(QStringLiteral("mPoly.BackColor"), QStringLiteral("9+8+7"));
    modifier.setChildProperty(QStringLiteral("mPoly.LineType"), 0);
    EXPECT_EQ(polygon->getBackColor(), QColor(9, 8, 7));
    // A polygon takes its fill colour but no line type, so the value stays 1 although 0 was sent.
    EXPECT_EQ(polygon->getLineType(), 1);
}

TEST(ChildProperty, RoundedRectanglesTakePropertiesOnlyAsDirectChildren)
{
    QItemGroup group;
    // QRoundedRectBasic derives from QRoundedRect, so a plain cast to the base would accept both.
    // The two share a name, with the derived one first, to show that the modifier tells them
    // apart.
    auto *basic = addNamed(&group, new QRoundedRectBasic(), QStringLiteral("mKey"));
    auto *plain = addNamed(&group, new QRoundedRect(), QStringLiteral("mKey"));
    ItemModifier modifier(&group);
    // The Basic twin is passed over; the plain one takes the property.
    modifier.setChildProperty(QStringLiteral("mKey.BackColor"), QStringLiteral("7+7+7"));
    EXPECT_EQ(plain->getBackColor(), QColor(7, 7, 7));
    EXPECT_NE(basic->getBackColor(), QColor(7, 7, 7));
    modifier.setChildProperty(QStringLiteral("mKey.Width"), 60);
    EXPECT_EQ(plain->getWidth(), 60.0);

    auto *cell = addNamed(&group, new QItemGroup(), QStringLiteral("mCell"));
    auto *inner = addNamed(cell, new QRoundedRect(), QStringLiteral("mBack"));
    modifier.setChildProperty(QStringLiteral("mCell.mBack.BackColor"), QStringLiteral("7+7+7"));
    // A three-part key does find rectangles inside a named group, but a rounded rectangle at that
    // depth keeps its colour.
    EXPECT_NE(inner->getBackColor(), QColor(7, 7, 7));
}

TEST(ChildProperty, ThreePartKeysReachPartsOfEveryNamedChild)
{
    QItemGroup group;
    QList<QRectItem *> targets;
    for (int k = 0; k < 2; ++k) {
        // Both groups share one name. Unlike a two-part key, a three-part key goes on to each
        // child of that name.
        auto *unit = addNamed(&group, new QItemGroup(), QStringLiteral("mCell"));
        rect(unit, QStringLiteral("other"));
        targets << rect(unit, QStringLiteral("mBack"));
        rect(unit, QStringLiteral("mBack")); // only the first of the name in each child
    }
    // One call has to colour two rectangles, the first mBack in each of the two groups.
    ItemModifier(&group).setChildProperty(QStringLiteral("mCell.mBack.BackColor"), QStringLiteral("10+20+30"));
    for (int k = 0; k < 2; ++k) {
        // The parts are in the order they were added: other, the mBack that is coloured, and the
        // second mBack that stays white.
        const QList<QGraphicsItem *> parts = group.childItems().at(k)->childItems();
        EXPECT_EQ(static_cast<QRectItem *>(parts.at(0))->getBackColor(), QColor(255, 255, 255));
        EXPECT_EQ(targets.at(k)->getBackColor(), QColor(10, 20, 30));
        EXPECT_EQ(static_cast<QRectItem *>(parts.at(2))->getBackColor(), QColor(255, 255, 255));
    }
}

TEST(ChildrenStyle, ShapesInsideTheUnitSwitchTogether)
{
    QItemGroup group;
    QRectItem *frame = rect(&group, QStringLiteral("mFramRect"));
    // Pattern 3 differs from the style 1 used below, so any change to the frame would show.
    frame->setPattern(3);
    ItemModifier(&group).setChildrenStyle(1); // no "mUnit": nothing
    EXPECT_EQ(frame->getPattern(), 3);

    auto *unit = addNamed(&group, new QItemGroup(), QStringLiteral("mUnit"));
    QRectItem *box = rect(unit, QStringLiteral("a"));
    QElipseItem *ellipse = addNamed(unit, new QElipseItem(QRectF(0, 0, 5, 5)), QStringLiteral("b"));
    QPainterPath path;
    path.lineTo(10, 0);
    QLineItem *line = addNamed(unit, new QLineItem(path, nullptr), QStringLiteral("c"));
    QFoldLineItem *fold = addNamed(unit, new QFoldLineItem(path, nullptr), QStringLiteral("d"));
    QFreeLineItem *free = addNamed(unit, new QFreeLineItem(path, nullptr), QStringLiteral("e"));
    // Held through its base type. Here the derived kind does switch, although setChildProperty
    // passes it over.
    QRoundedRect *key = addNamed(unit, new QRoundedRectBasic(), QStringLiteral("f"));
    // The shapes start from 0, so a 1 afterwards can only come from the call.
    key->setPattern(0);
    box->setPattern(0);
    ellipse->setPattern(0);
    line->setLineType(0);
    fold->setLineType(0);
    free->setLineType(0);

    ItemModifier(&group).setChildrenStyle(1);
    EXPECT_EQ(box->getPattern(), 1);
    EXPECT_EQ(ellipse->getPattern(), 1);
    EXPECT_EQ(line->getLineType(), 1);
    EXPECT_EQ(fold->getLineType(), 1);
    // The free line is the exception inside the unit and keeps its type.
    EXPECT_EQ(free->getLineType(), 0);
    EXPECT_EQ(key->getPattern(), 1);
    // The frame is a sibling of the unit, not a part of it, so it is left alone.
    EXPECT_EQ(frame->getPattern(), 3);
}

// Every text row of the property table, under both of its spellings.
TEST(ChildProperty, EveryTextRowReachesItsSetterUnderBothSpellings)
{
    // One property: its two accepted spellings, a value to send, and a check that the label took
    // it. The value must differ from what a fresh label holds, or the check would pass without the
    // setter being called and the upper case test below would fail.
    struct Row {
        const char *first;
        const char *second;
        QVariant value;
        std::function<bool(const QSimpleTextItem *)> took;
    };
    const std::vector<Row> rows = {
        {"Pattern", "pattern", 1, [](const QSimpleTextItem *t) { return t->getPattern() == 1; }},
        {"Alpha", "alpha", 100, [](const QSimpleTextItem *t) { return t->getAlpha() == 100; }},
        {"Visible", "visible", false, [](const QSimpleTextItem *t) { return !t->isVisible(); }},
        {"Text", "text", QStringLiteral("new"), [](const QSimpleTextItem *t) { return t->getText() == "new"; }},
        {"Font", "font", QStringLiteral("Courier"),
         [](const QSimpleTextItem *t) { return t->getFontFamily() == "Courier"; }},
        {"FontSize", "fontsize", 31, [](const QSimpleTextItem *t) { return t->getFontSize() == 31; }},
        {"FontColor", "fontcolor", QStringLiteral("4+5+6"),
         [](const QSimpleTextItem *t) { return t->getFontColor() == QColor(4, 5, 6); }},
        {"FontBold", "fontbold", true, [](const QSimpleTextItem *t) { return t->isBold(); }},
        {"FontItalic", "fontitalic", true, [](const QSimpleTextItem *t) { return t->isItalic(); }},
        {"UnderLine", "underline", true, [](const QSimpleTextItem *t) { return t->isUnderline(); }},
        {"WordInterval", "wordinterval", 3, [](const QSimpleTextItem *t) { return t->getWordInterval() == 3; }},
        {"LineInterval", "lineinterval", 2, [](const QSimpleTextItem *t) { return t->getLineInterval() == 2; }},
        {"Alignment", "alignment", 9,
         [](const QSimpleTextItem *t) {
             // Alignment keeps the number itself and also derives the Qt flags for drawing, so
             // both are checked: 9 means bottom right.
             return t->getAlignment() == 9 && t->getDrawAlignment() == int(Qt::AlignRight | Qt::AlignBottom);
         }},
        {"BFitSize", "bFitSize", true, [](const QSimpleTextItem *t) { return t->getFitSize(); }},
    };
    for (const Row &row : rows) {
        for (const char *spelling : {row.first, row.second}) {
            SCOPED_TRACE(spelling);
            // A new group for each spelling; on a shared label the value left by the first
            // spelling would let the second pass unproved.
            QItemGroup group;
            QSimpleTextItem *label = text(&group, QStringLiteral("mText"));
            ItemModifier(&group).setChildProperty(QStringLiteral("mText.") + QLatin1String(spelling), row.value);
            EXPECT_TRUE(row.took(label));
        }
        SCOPED_TRACE(QByteArray(row.first).toUpper().constData());
        QItemGroup group;
        QSimpleTextItem *label = text(&group, QStringLiteral("mText"));
        // Each name has lower case letters in both spellings, so its upper case form, such as
        // FONTSIZE, equals neither.
        ItemModifier(&group).setChildProperty(QStringLiteral("mText.") + QString::fromLatin1(row.first).toUpper(),
                                              row.value);
        EXPECT_FALSE(row.took(label)) << "a third spelling matches nothing";
    }
}

// A property its type does not list leaves the child exactly as it was: its stored form is
// the same byte for byte.
TEST(ChildProperty, PropertiesATypeDoesNotListChangeNothing)
{
    // Streams a shape into a byte array, so that a before and after comparison covers its whole
    // stored form and not just the few values that have getters.
    auto bytesOf = [](auto *shape) {
        QByteArray bytes;
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << shape;
        return bytes;
    };
    QItemGroup group;
    QSimpleTextItem *label = text(&group, QStringLiteral("t"));
    QElipseItem *ellipse = addNamed(&group, new QElipseItem(QRectF(0, 0, 10, 10)), QStringLiteral("e"));
    QPainterPath path;
    path.lineTo(10, 0);
    QLineItem *line = addNamed(&group, new QLineItem(path, nullptr), QStringLiteral("l"));
    QPolygonItem *polygon =
        addNamed(&group, new QPolygonItem(QPolygonF({QPointF(0, 0), QPointF(5, 5), QPointF(0, 5)})), QStringLiteral("p"));
    QRectItem *box = rect(&group, QStringLiteral("r"));
    // The bytes must be taken before the first property is sent, as they are the reference for the
    // comparisons below.
    const QByteArray textBefore = bytesOf(label), ellipseBefore = bytesOf(ellipse), lineBefore = bytesOf(line),
                     polygonBefore = bytesOf(polygon), boxBefore = bytesOf(box);

    ItemModifier modifier(&group);
    // The value "9+9+9" is a valid colour and reads as 0 where a whole number is wanted, so it
    // would leave a trace under either reading if the label took one of these.
    for (const char *property : {"BackColor", "FrontColor", "LineColor", "Height", "Width", "Left", "Top", "LineType",
                                 "SpanAngle", "StartAngle"})
        modifier.setChildProperty(QStringLiteral("t.") + QLatin1String(property), QStringLiteral("9+9+9"));
    for (const char *property : {"Alpha", "Visible", "Text", "FontSize", "Alignment"})
        modifier.setChildProperty(QStringLiteral("e.") + QLatin1String(property), 0);
    for (const char *property : {"BackColor", "Pattern", "Alpha", "Width", "Text"})
        modifier.setChildProperty(QStringLiteral("l.") + QLatin1String(property), 0);
    for (const char *property : {"Pattern", "LineColor", "LineType", "Alpha", "Visible", "Height"})
        modifier.setChildProperty(QStringLiteral("p.") + QLatin1String(property), 0);
    // Zero would hide the rectangle if Visible were taken, though the same property does work on a
    // label.
    for (const char *property : {"Visible", "Text", "SpanAngle", "FontSize"})
        modifier.setChildProperty(QStringLiteral("r.") + QLatin1String(property), 0);

    EXPECT_EQ(bytesOf(label), textBefore);
    EXPECT_EQ(bytesOf(ellipse), ellipseBefore);
    EXPECT_EQ(bytesOf(line), lineBefore);
    EXPECT_EQ(bytesOf(polygon), polygonBefore);
    EXPECT_EQ(bytesOf(box), boxBefore);
    // Visibility is asked of the items directly, so this check does not depend on the stored form
    // containing it.
    for (QGraphicsItem *part : group.childItems())
        EXPECT_TRUE(part->isVisible());
}
