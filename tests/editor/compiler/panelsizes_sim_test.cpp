// Projects of every panel size the suite ships, compiled by the real main window and compile
// thread and run by the simulator program of that size: its window opened first, as the program
// opens it, then start-up and the kernel's own tasks on the manual tick. Items placed near the
// four edges of the screen show where the editor placed them, in the frame buffer and in the
// window.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "kernelrun.h"
#include "lcd.h"
#include "memoryareas.h"
#include "simwindow.h"
#include <SDL.h>

#include "compilefixture.h"
#include "datadisplayfixture.h"
#include "functionsfixture.h"
#include "pictureitemsupport.h"
#include "statictextitem.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct PanelCase {
    int width, height;
    bool compressed;  // the panel models with USB transfer keep their pictures compressed
    bool portrait = false;
};

std::string caseName(const testing::TestParamInfo<PanelCase> &info)
{
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height)
           + (info.param.compressed ? "" : "_raw") + (info.param.portrait ? "_portrait" : "");
}

const QColor kRectColour(16, 16, 200);
const QColor kPictureColour(0, 200, 0);
const QColor kNumericColour(240, 200, 0);
const QColor kTextColour(0, 0, 248);

// An item's rectangle on the screen and the colour it shows at its edges.
struct Box {
    const char *what;
    QRect rect;
    QColor colour;
};

using PixelAt = std::function<uint16_t(int x, int y)>;

// Just inside each corner the item's colour, just outside each edge the screen's.
void expectBox(const Box &box, const PixelAt &pixel, const char *where)
{
    SCOPED_TRACE(std::string(box.what) + " in the " + where);
    const QRect &r = box.rect;
    const uint16_t inside = rgb565(box.colour), outside = rgb565(CompileFixture::kScreenColour);
    const int cx = r.x() + r.width() / 2, cy = r.y() + r.height() / 2;
    for (const QPoint &p : {QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.top() + 1),
                            QPoint(r.left() + 1, r.bottom() - 1), QPoint(r.right() - 1, r.bottom() - 1)})
        EXPECT_EQ(pixel(p.x(), p.y()), inside) << p.x() << "," << p.y();
    for (const QPoint &p : {QPoint(r.left() - 2, cy), QPoint(r.right() + 2, cy), QPoint(cx, r.top() - 2),
                            QPoint(cx, r.bottom() + 2)})
        EXPECT_EQ(pixel(p.x(), p.y()), outside) << p.x() << "," << p.y();
}

class PanelSizeRun : public KernelRunTest, public testing::WithParamInterface<PanelCase>
{
protected:
    const SimBuildConfig &buildConfig() const override
    {
        return *SimConfig_Find(false, GetParam().width, GetParam().height, !GetParam().compressed);
    }

    // The screen's width and height: the panel's, exchanged when it is turned.
    static int screenWidth() { return GetParam().portrait ? GetParam().height : GetParam().width; }
    static int screenHeight() { return GetParam().portrait ? GetParam().width : GetParam().height; }

    void writeProject() override
    {
        const int w = screenWidth(), h = screenHeight();
        Memory_ClearAreas();
        fixture = std::make_unique<CompileFixture>(GetParam().compressed ? 1 : 0, QString::fromStdString(dir.path()),
                                                   QSize(w, h));
        CompileFixture &f = *fixture;
        f.window->m_pSysParameter->model.orientation = GetParam().portrait ? 2 : 1;
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        // The fixture's stand-in display writes no record of its own.
        f.screenA->removeItem(f.numeric);
        delete f.numeric;
        f.numeric = nullptr;
        // Its second screen's items stay inside the smallest panel.
        f.dropdown->setPos(-200, -100);

        boxes.push_back({"the fixture's rectangle", QRect(10, 10, 100, 50), CompileFixture::kShapeColour});

        const QRect rect(w - 60, h - 45, 50, 35);
        auto *shape = new QRectItem(QRectF(0, 0, rect.width(), rect.height()), nullptr);
        shape->setBrush(kRectColour);
        shape->setPen(Qt::NoPen);
        shape->setPos(rect.topLeft());
        f.screenA->addItemEx(shape, 3);
        boxes.push_back({"a rectangle", rect, kRectColour});

        const QRect picture(w - 75, 15, 60, 40);
        const QString file = writePng(pictures.path(), QStringLiteral("green.png"), kPictureColour, picture.size());
        ImageItem *image = makeImage({fileState(file, 0)}, QRectF(QPointF(0, 0), picture.size()));
        f.screenA->addItemEx(image, 4);
        image->setPos(picture.topLeft());
        boxes.push_back({"a picture display", picture, kPictureColour});

        const QRect numeric(15, h - 45, 90, 30);
        DataDisplayItem *display = makeFilledNumeric(numeric.size(), kNumericColour, QStringLiteral("LW"), 10);
        f.screenA->addItemEx(display, 5);
        display->setPos(numeric.topLeft());
        boxes.push_back({"a numeric display", numeric, kNumericColour});

        // Right of x 480 on the widest panel.
        const QRect text(w - 160, h / 2 - 15, 80, 30);
        StaticTextItem *label = makeStaticText(QStringLiteral("T"), QStringLiteral("mFramRect"), text.size());
        StaticTextLanRecord look;
        look.sText = QStringLiteral("T");
        look.nTextSize = 12;
        look.sFontColor = QStringLiteral("#ffffff");
        look.nAlignment = 5;
        look.nPattern = 1;
        look.nAlpha = 255;
        look.sBackColor = look.sFrontColor = kTextColour.name();
        StaticTextPara p;
        p.vLanguages = {look};
        p.nLanCount = 1;
        label->setPara(p);
        label->changeLanguage(0);
        f.screenA->addItemEx(label, 6);
        label->setPos(text.topLeft());
        boxes.push_back({"a static text", text, kTextColour});

        ASSERT_TRUE(f.window->StartCompileThread()) << output();
        ASSERT_TRUE(f.waitForCompile());
        ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success..."))) << output();
        dir.markProject();
        dir.linkFont();
    }

    // The program takes the orientation from the system parameters and opens its window before
    // the GUI thread sets the frame buffer up.
    void beforeStart() override
    {
        Sim_SetPortrait(Sim_IsPortrait(g_startupHooks.sysParaLoad()));
        ASSERT_EQ(Sim_Portrait(), GetParam().portrait);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_TRUE(Window_Open(&view)) << SDL_GetError();
        ASSERT_NE(view.texture, nullptr);
    }

    void TearDown() override
    {
        KernelRunTest::TearDown();
        Window_Close(&view);
        SDL_Quit();
    }

    std::string output() const { return fixture->outputLines().join(QLatin1Char('\n')).toStdString(); }

    // What the window shows after its loop has run once.
    std::vector<uint32_t> shownPixels()
    {
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&close);
        Window_RunLoop(view);
        const SimWindowGeometry &g = view.geometry;
        std::vector<uint32_t> shown(size_t(g.clientWidth) * size_t(g.clientHeight));
        EXPECT_EQ(SDL_RenderReadPixels(view.renderer, nullptr, SDL_PIXELFORMAT_XRGB8888, shown.data(),
                                       g.clientWidth * 4),
                  0)
            << SDL_GetError();
        return shown;
    }

    QTemporaryDir pictures;
    std::unique_ptr<CompileFixture> fixture;
    std::vector<Box> boxes;
    SimWindowView view{};
};

TEST_P(PanelSizeRun, ItemsNearTheEdgesShowWhereTheEditorPlacedThem)
{
    const int w = screenWidth(), h = screenHeight();
    ASSERT_TRUE(OS_TickStep(400));
    ASSERT_EQ(view.geometry.clientWidth, w);
    ASSERT_EQ(view.geometry.clientHeight, h);
    ASSERT_EQ(LCD_GetSide(), GetParam().width);

    for (const Box &box : boxes)
        expectBox(box, [](int x, int y) { return pixel(x, y); }, "frame buffer");

    const std::vector<uint32_t> shown = shownPixels();
    ASSERT_EQ(shown.size(), size_t(w) * size_t(h));
    const auto shownAt = [&](int x, int y) { return LCD_Reduce(shown[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF); };
    for (const Box &box : boxes)
        expectBox(box, shownAt, "window");
    // The window shows the frame buffer's top-left corner pixel for pixel.
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((shown[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF) != LCD_FrameBuffer()[x + y * LCD_GetSide()])
                ++differing;
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelSizeRun,
                         testing::Values(PanelCase{320, 240, false}, PanelCase{320, 240, true},
                                         PanelCase{480, 272, false}, PanelCase{480, 272, true},
                                         PanelCase{800, 480, false}, PanelCase{800, 480, true},
                                         PanelCase{320, 240, true, true}, PanelCase{480, 272, true, true},
                                         PanelCase{800, 480, false, true}),
                         caseName);

} // namespace
