// A screen holding every drawn shape, each with a permission record that asks for conditions,
// beside the fixture's numeric display, compiled by the real main window and compile thread
// and read by the simulator's own loaders: the shapes add no record and no indexed item, and
// they are painted into the screen's background.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "compiledbackground.h"
#include "compiledwriter.h"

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

const QColor kRectFill(200, 200, 0);
const QColor kRoundedFill(0, 200, 0);

ItemSecurity guarded()
{
    ItemSecurity s;
    s.touchEnabled = s.showEnabled = true;
    s.touchMode = ByBitAndLevel;
    s.showMode = ByBit;
    s.showAddr.sText = QStringLiteral("LB8");
    return s;
}

QPainterPath zigzag()
{
    QPainterPath p;
    p.addPolygon(QPolygonF({{0, 0}, {30, 10}, {60, 0}}));
    return p;
}

} // namespace

TEST(BasicShapesInTheSimulator, TheyAddNoRecordAndAreInTheBackground)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));

    auto *rect = new QRectBasicItem(QRectF(0, 0, 80, 40), nullptr);
    rect->setBackColor(kRectFill);
    rect->setPattern(1);
    rect->setPos(20, 150);
    auto *rounded = new QRoundedRectBasic;
    rounded->setLineWidth(4);
    rounded->setLineType(0); // a transparent frame
    rounded->setRectKeepPen(QRectF(0, 0, 80, 60));
    rounded->setBackColor(kRoundedFill);
    rounded->setPos(300, 150);
    auto *arc = new QArcBasicItem;
    arc->setBackColor(Qt::blue);
    arc->setPos(300, 20);
    const QList<QGraphicsItem *> shapes = {
        rect, rounded, arc, new QElipseBasicItem(QRectF(120, 150, 40, 40)), new QLineBasicItem(zigzag(), nullptr),
        new QPolygonBasicItem(QPolygonF({{0, 0}, {20, 0}, {10, 20}})), new QFoldLineBasicItem(zigzag(), nullptr),
        new QFreeLineBasicItem(zigzag(), nullptr), new QLineCircleBasicItem(zigzag(), nullptr)};
    int z = 10;
    for (QGraphicsItem *shape : shapes) {
        if (auto *basic = dynamic_cast<QBasicGraphicsItem *>(shape))
            basic->setSecurity(guarded());
        f.screenA->addItemEx(shape, z++);
    }

    ASSERT_TRUE(compileAndLoad(f));
    // The fixture's numeric display is the screen's only indexed item, and it writes no
    // record of its own: the item records hold nothing at all.
    EXPECT_EQ(Sheet_ItemCount[0], 1);
    EXPECT_EQ(compiledRecordBytes(dir.path()), 0);

    ASSERT_TRUE(drawFirstBackground());
    EXPECT_EQ(LCD_Reduce(framePixel(60, 170)), rgb565(kRectFill));
    EXPECT_EQ(LCD_Reduce(framePixel(340, 180)), rgb565(kRoundedFill));
    EXPECT_EQ(LCD_Reduce(framePixel(470, 260)), rgb565(CompileFixture::kScreenColour));
}
