// A screen holding only carried items beside the fixture's numeric display, compiled by the
// real main window and compile thread and read by the simulator's own loaders: the carried
// items add no record, and they are painted into the screen's background.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "gui.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "pictures.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "syspara.h"

#include "../../compiler/compilefixture.h"
#include "compiledbackground.h"
#include "carriedfixture.h"
#include "compiledwriter.h"
#include "compilefilenames.h"

#include <QDir>
#include <QFileInfo>

extern int Item_Count;

namespace {

const QColor kBoard(200, 200, 0);
const QColor kRotary(0, 200, 0);
const QColor kSchedule(0, 0, 200);

} // namespace

TEST(CarriedItemsInTheSimulator, TheyAddNoRecordAndAreInTheBackground)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    qMessageBoradAttr *board = makeBoard(kBoard);
    f.screenA->addItemEx(board, 10);
    board->setPos(20, 150);
    rollGraphicItem *rotary = makeRotary(kRotary);
    f.screenA->addItemEx(rotary, 11);
    rotary->setPos(300, 20);
    QItemGroup *group = groupWithSchedule(makeSchedule(kSchedule));
    f.screenA->addItemEx(group, 12);
    group->setPos(300, 150);

    ASSERT_TRUE(compileAndLoad(f));
    // The fixture's numeric display is the screen's only indexed item, and it writes no
    // record of its own: the item records hold nothing at all.
    EXPECT_EQ(Sheet_ItemCount[0], 1);
    EXPECT_EQ(compiledRecordBytes(dir.path()), 0);

    ASSERT_TRUE(drawFirstBackground());
    // Inside each item's back rectangle, away from its texts and pictures.
    EXPECT_EQ(LCD_Reduce(framePixel(120, 210)), rgb565(kBoard));
    EXPECT_EQ(LCD_Reduce(framePixel(330, 75)), rgb565(kRotary));
    EXPECT_EQ(LCD_Reduce(framePixel(303, 153)), rgb565(kSchedule));
    EXPECT_EQ(LCD_Reduce(framePixel(470, 260)), rgb565(CompileFixture::kScreenColour));
}
