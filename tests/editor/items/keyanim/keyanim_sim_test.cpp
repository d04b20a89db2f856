// A screen holding a keyboard with its picture and an animation beside the fixture's numeric
// display, compiled by the real main window and compile thread and read by the simulator's own
// loaders: the two items add no record, and they are painted into the screen's background.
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

#include <QDir>
#include <QFileInfo>

#include "compilefilenames.h"

#include "../../compiler/compilefixture.h"
#include "compiledbackground.h"
#include "compiledwriter.h"
#include "itemreread.h"
#include "keyanimfixture.h"

namespace {

const QColor kKeyBack(200, 200, 0);
const QColor kKeyPicture(0, 0, 255);
const QColor kAnimation(0, 200, 0);

} // namespace

TEST(KeyAnimInTheSimulator, TheyAddNoRecordAndAreInTheBackground)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    const QString picture = QDir(QString::fromStdString(dir.path())).filePath(QStringLiteral("key.png"));
    ASSERT_TRUE(writePicture(picture, kKeyPicture, QSize(40, 10)));
    KeyBoardItem *key = makeKeyboard(kKeyBack, picture);
    key->changeItem(0, 0);
    f.screenA->addItemEx(key, 10);
    key->setPos(20, 150);
    // As a reopened project holds it: the control addresses are the default ones.
    std::unique_ptr<AnimationItem> drawn(makeAnimation(3, 3, kAnimation));
    AnimationItem *anim = rereadItem<AnimationItem>(KIND_ANIMATION, savedItem(*drawn)).release();
    ASSERT_NE(anim, nullptr);
    f.screenA->addItemEx(anim, 11);
    anim->setPos(300, 100);

    ASSERT_TRUE(compileAndLoad(f));
    // The fixture's numeric display is the screen's only indexed item, and it writes no record
    // of its own: the item records hold nothing at all.
    EXPECT_EQ(Sheet_ItemCount[0], 1);
    EXPECT_EQ(compiledRecordBytes(dir.path()), 0);

    ASSERT_TRUE(drawFirstBackground());
    // The keyboard's back rectangle beside its picture, the picture over its text, the
    // animation's main group, and the screen beside them.
    EXPECT_EQ(LCD_Reduce(framePixel(26, 156)), rgb565(kKeyBack));
    EXPECT_EQ(LCD_Reduce(framePixel(70, 170)), rgb565(kKeyPicture));
    EXPECT_EQ(LCD_Reduce(framePixel(322, 122)), rgb565(kAnimation));
    EXPECT_EQ(LCD_Reduce(framePixel(470, 260)), rgb565(CompileFixture::kScreenColour));
}
