// A two-language project with a static text and a scale, compiled by the real main window and
// compile thread and read by the simulator's own loaders: the static text arrives as one
// picture per language with its kind-28 record, the scale painted into the screen background.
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
#include "compiledwriter.h"
#include "functionsfixture.h"
#include "itemdatakey.h"
#include "qrectitem.h"
#include "qscale.h"
#include "qsimpletextitem.h"
#include "statictextitem.h"

extern int Item_Count;

namespace {

const QColor kLanguage0 = QColor(0, 0, 248);
const QColor kLanguage1 = QColor(0, 248, 0);

StaticTextLanRecord look(const QString &text, const QColor &back)
{
    StaticTextLanRecord r;
    r.sText = text;
    r.nTextSize = 12;
    r.sFontColor = QStringLiteral("#ffffff");
    r.nAlignment = 5;
    r.nPattern = 1; // solid
    r.nAlpha = 255;
    r.sBackColor = back.name();
    r.sFrontColor = back.name();
    return r;
}

StaticTextItem *placeText(TvnDrawScene *screen, const QPointF &at)
{
    StaticTextItem *item = makeStaticText(QStringLiteral("TEXT"), QStringLiteral("mFramRect"), QSizeF(60, 30));
    StaticTextPara p;
    p.vLanguages = {look(QStringLiteral("A"), kLanguage0), look(QStringLiteral("B"), kLanguage1)};
    p.nLanCount = 2;
    item->setPara(p);
    item->changeLanguage(1);
    screen->addItemEx(item, 10);
    item->setPos(at);
    return item;
}

quint16 pictureCorner(int item, int language)
{
    const ItemAttr &a = Item_Attr[item];
    const uint32_t one = 2u * a.u16(ITEM_W) * a.u16(ITEM_H);
    const uint8_t *p = Item_PictureAddress(item, language, one);
    if (!p)
        return 0xdead;
    const int at = 2 * (2 * a.u16(ITEM_W) + 2); // pixel (2, 2)
    return quint16(p[at] | (p[at + 1] << 8));
}

uint32_t framePixel(int x, int y)
{
    return LCD_FrameBuffer()[x + y * LCD_GetSide()];
}

} // namespace

TEST(StaticTextAndScaleInTheSimulator, EachLanguageHasItsPictureAndTheScaleIsInTheBackground)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_pSysParameter->model.languageCount = 2;
    f.window->m_pSysParameter->model.languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    f.window->m_pSysParameter->model.currentLanguage = 1;
    StaticTextItem *text = placeText(f.screenA, QPointF(300, 150));

    // A scale as its dialog draws it by default: right-hand ticks in black.
    {
        qScale dialog(nullptr, f.window.get());
        ASSERT_TRUE(dialog.on_accept_clicked());
        auto *scale = static_cast<QGraphicsItem *>(dialog.m_pScaleItem->Clone());
        f.screenA->addItemEx(scale, 11);
        scale->setPos(100, 150);
    }

    ASSERT_TRUE(f.window->StartCompileThread()) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    // After the compile the item shows the project's current language again.
    EXPECT_EQ(text->getCurLanguage(), 1);

    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    LCD_SetSide(g_simConfig.side);
    Gui_Init(LCD_Driver(), g_simConfig.side, g_simConfig.side);
    SysPara_Load();
    Read_Message();
    ASSERT_EQ(Sheet_ItemCount[0], 2); // the numeric display and the static text; the scale has none
    Item_Count = Sheet_ItemCount[0];
    int index = -1;
    for (int j = 0; j < Item_Count; ++j) {
        Item_LoadRecord(j, ItemSource, 0);
        if (Item_Attr[j].konglx() == KIND_STATIC_TEXT)
            index = j;
    }
    ASSERT_GE(index, 0);
    const ItemAttr &a = Item_Attr[index];
    EXPECT_EQ(a.u16(4), 300);
    EXPECT_EQ(a.u16(6), 150);
    EXPECT_EQ(a.u16(162), 2);
    EXPECT_EQ(a.u32(16), 2u * 2 * a.u16(ITEM_W) * a.u16(ITEM_H));

    // The panel shows the picture of its current language: language 0 first, then 1.
    g_itemPictureBase = ControlPixel_LoadScreen(0);
    ASSERT_NE(g_itemPictureBase, nullptr);
    EXPECT_EQ(SysPara_LanguageCount(), 2);
    SysPara_Language = (SysPara_Language & 0xFFFF0000u) | 0u;
    EXPECT_EQ(pictureCorner(index, Item_Language()), rgb565(kLanguage0));
    SysPara_Language = (SysPara_Language & 0xFFFF0000u) | 1u;
    EXPECT_EQ(pictureCorner(index, Item_Language()), rgb565(kLanguage1));

    // The scale's main line (x 50 of its box) and its first main tick (y 0, x 50..75) are in
    // the screen's background; left of the line is the screen's colour.
    ASSERT_TRUE(SheetPixel_Read(0));
    Sheet_DrawBackground(0, 0);
    const quint16 black = rgb565(Qt::black);
    auto darkAround = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (LCD_Reduce(framePixel(x + dx, y + dy)) == black)
                    return true;
        return false;
    };
    EXPECT_TRUE(darkAround(150, 200));
    EXPECT_TRUE(darkAround(165, 150));
    EXPECT_EQ(LCD_Reduce(framePixel(130, 200)), rgb565(CompileFixture::kScreenColour));
}
