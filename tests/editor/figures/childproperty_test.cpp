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

using namespace FigureTest;

namespace {

template <class T>
T *addNamed(QItemGroup *group, T *part, const QString &name)
{
    part->setData(ItemNameKey, name);
    group->addToGroup(part);
    return part;
}

QRectItem *rect(QItemGroup *group, const QString &name)
{
    return addNamed(group, new QRectItem(QRectF(0, 0, 50, 50), nullptr), name);
}

QSimpleTextItem *text(QItemGroup *group, const QString &name)
{
    return addNamed(group, new QSimpleTextItem(QRectF(0, 0, 50, 20), QStringLiteral("old")), name);
}

} // namespace

TEST(ChildProperty, ColourTextsReadAsOpaqueColours)
{
    EXPECT_EQ(ItemModifier::stringToColor(QStringLiteral("0+128+255")), QColor(0, 128, 255, 255));
    EXPECT_EQ(ItemModifier::stringToColor(QStringLiteral("255+0+0+77")), QColor(255, 0, 0, 255));
    EXPECT_EQ(ItemModifier::stringToColor(QStringLiteral("0+128")), QColor(0, 0, 0, 255));
    EXPECT_EQ(ItemModifier::stringToColor(QStringLiteral("++10++20+30")), QColor(10, 20, 30, 255));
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
    modifier.setChildProperty(QStringLiteral("mText.bfitsize"), true);
    EXPECT_FALSE(label->getFitSize());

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
    modifier.setChildProperty(QStringLiteral("mText"), QStringLiteral("x"));
    modifier.setChildProperty(QStringLiteral("mText.a.b.Text"), QStringLiteral("x"));
    EXPECT_EQ(label->getText(), QStringLiteral("old"));
}

TEST(ChildProperty, FirstMatchingChildOfATypeThatTakesPropertiesEndsTheWalk)
{
    QItemGroup group;
    QPixmap picture(4, 4);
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
    EXPECT_EQ(box->getHeight(), 0.0);
    modifier.setChildProperty(QStringLiteral("mRect.Left"), 10);
    EXPECT_EQ(box->rect(), QRectF(10, 0, 40, 0));

    QElipseItem *ellipse = addNamed(&group, new QElipseItem(QRectF(0, 0, 40, 40)), QStringLiteral("mPie"));
    modifier.setChildProperty(QStringLiteral("mPie.SpanAngle"), 90);
    modifier.setChildProperty(QStringLiteral("mPie.Top"), 10);
    EXPECT_EQ(ellipse->getSpanAngle(), 90);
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
    modifier.setChildProperty(QStringLiteral("HLine1.BackColor"), QStringLiteral("1+1+1"));
    EXPECT_EQ(line->getLineType(), 3);
    EXPECT_EQ(line->pen().style(), Qt::DotLine);
    modifier.setChildProperty(QStringLiteral("mPoly.BackColor"), QStringLiteral("9+8+7"));
    modifier.setChildProperty(QStringLiteral("mPoly.LineType"), 0);
    EXPECT_EQ(polygon->getBackColor(), QColor(9, 8, 7));
    EXPECT_EQ(polygon->getLineType(), 1);
}

TEST(ChildProperty, RoundedRectanglesTakePropertiesOnlyAsDirectChildren)
{
    QItemGroup group;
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
    EXPECT_NE(inner->getBackColor(), QColor(7, 7, 7));
}

TEST(ChildProperty, ThreePartKeysReachPartsOfEveryNamedChild)
{
    QItemGroup group;
    QList<QRectItem *> targets;
    for (int k = 0; k < 2; ++k) {
        auto *unit = addNamed(&group, new QItemGroup(), QStringLiteral("mCell"));
        rect(unit, QStringLiteral("other"));
        targets << rect(unit, QStringLiteral("mBack"));
        rect(unit, QStringLiteral("mBack")); // only the first of the name in each child
    }
    ItemModifier(&group).setChildProperty(QStringLiteral("mCell.mBack.BackColor"), QStringLiteral("10+20+30"));
    for (int k = 0; k < 2; ++k) {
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
    QRoundedRect *key = addNamed(unit, new QRoundedRectBasic(), QStringLiteral("f"));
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
    EXPECT_EQ(free->getLineType(), 0);
    EXPECT_EQ(key->getPattern(), 1);
    EXPECT_EQ(frame->getPattern(), 3);
}
