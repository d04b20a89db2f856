// QR codes compiled by the real main window and compile thread, read by the simulator's own
// loader and drawn by the panel, then read back from the panel's pixels by a standard decoder:
// every code at every size that holds its text at two pixels a module scans, on a dark screen
// that lends it no light border of its own; a code of any size compiles as placed.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "gui.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "projectload.h"
#include "shapes.h"
#include "simtestgui.h"
#include "syspara.h"
#include "wm.h"
#include <qrencode.h>
#include <zbar.h>

#include "../compiler/compilefixture.h"
#include "compiledwriter.h"
#include "itemmodifier.h"
#include "qrcodeitem.h"
#include "switchfake.h"
#include <QRect>

#include <string>
#include <vector>

extern int Item_Count;

namespace {

struct QrCase {
    int length;             // the dialog's character length
    std::string link;       // the description
    std::string words;      // the text in the monitor words; the description shows when empty
};

// The longest texts the panel can meet for each length, the description's up to its field.
std::vector<QrCase> cases()
{
    auto filler = [](int n, char c) { return std::string(size_t(n), c); };
    return {
        {25, "PANEL", "www." + filler(22, 'a')},        // 26 bytes with the scheme: version 3
        {24, "PANEL", filler(26, 'B')},                 // version 2
        {1, "", ""},                                    // the words' two bytes are empty
        {40, "", "WWW." + filler(38, 'c')},             // version 4
        {60, "", filler(62, 'D')},                      // version 4, full
        {80, "", "www." + filler(78, 'e')},             // version 5
        {99, "", "www." + filler(96, 'f')},             // 107 bytes: version 7
        {99, "", filler(100, 'G')},                     // version 6
        {0, filler(255, 'H'), ""},                      // the longest description: version 12
        {4, "www." + filler(100, 'i'), ""},             // a description with the scheme
    };
}

// The smallest side at which the panel's code for the case's text has two pixels a module and a
// light border of four modules: the encoder's version (from 2) for the text the panel encodes,
// the words' text or else the description (or the panel's 10-byte text for neither), with
// "http://" put before a "www." address.
int scanSide(const QrCase &c)
{
    std::string text = !c.words.empty() ? c.words : !c.link.empty() ? c.link : std::string(10, '\xB0');
    if (text.rfind("www.", 0) == 0 || text.rfind("WWW.", 0) == 0)
        text = "http://" + text;
    QRcode *code = QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char *>(text.data()), 2,
                                     QR_ECLEVEL_M);
    const int version = code ? code->version : 40;
    QRcode_free(code);
    return 2 * (17 + 4 * version + 2 * 4);
}

QRcodeItem *placeCode(TvnDrawScene *screen, const QrCase &c, int index, int side)
{
    auto *qr = new QRcodeItem;
    qr->initDefaultLook();
    QRcodePara q;
    q.sWriteAddr = QStringLiteral("LW%1").arg(100 * index);
    q.writeAddr = internalAddr(QStringLiteral("LW"), 100 * index);
    q.nLength = c.length;
    q.sLink = QString::fromStdString(c.link);
    q.picture.nPicType = 1;
    q.picture.sPicPath = QRcodeItem::markPath();
    qr->setQRcodePara(q);
    screen->addItemEx(qr, 20 + index);
    qr->setPos(2 * index, 2 * index);
    ItemModifier(qr).setWidth(side);
    ItemModifier(qr).setHeight(side);
    return qr;
}

// What a decoder reads from the panel's top-left w x h pixels; empty when it finds no QR code.
std::string decodePanel(int w, int h)
{
    std::vector<unsigned char> grey(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = framePixel(x, y);
            grey[size_t(y) * size_t(w) + size_t(x)] =
                static_cast<unsigned char>(((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3);
        }
    zbar::zbar_image_scanner_t *scanner = zbar::zbar_image_scanner_create();
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::zbar_image_t *image = zbar::zbar_image_create();
    zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image, unsigned(w), unsigned(h));
    zbar::zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
    std::string text;
    if (zbar::zbar_scan_image(scanner, image) > 0)
        text = zbar::zbar_symbol_get_data(zbar::zbar_image_first_symbol(image));
    zbar::zbar_image_destroy(image);
    zbar::zbar_image_scanner_destroy(scanner);
    return text;
}

// The item drawn by the panel at (x, y) in a window of its own, on a black screen.
void drawOnDarkScreen(int item, int x, int y, int w, int h)
{
    ItemAttr &a = Item_Attr[item];
    a.setU16(ITEM_W, uint16_t(w));
    a.setU16(ITEM_H, uint16_t(h));
    Wm_Init();
    Wm_SelectWindow(Wm_GetDesktopWindow());
    Gui_SetClipRect(nullptr);
    Gui_SetBkColor(0x000000);
    Gui_Clear();
    const WmHWin window = Wm_CreateWindowAsChild(x, y, w, h, Wm_GetDesktopWindow(), WM_CF_SHOW, nullptr);
    Wm_SelectWindow(window);
    QrItem_Draw(item);
    Wm_SelectWindow(Wm_GetDesktopWindow());
    Wm_DeleteWindow(window);
}

void compileScreen(CompileFixture &f)
{
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
}

} // namespace

TEST(QrCodesOnThePanel, EveryCodeAtEverySizeThatHoldsItsTextIsReadBackFromThePanelsPixels)
{
    const std::vector<QrCase> all = cases();
    std::vector<int> sides;
    SimWorkDir dir;
    {
        CompileFixture f(1, QString::fromStdString(dir.path()));
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        for (size_t i = 0; i < all.size(); ++i) {
            sides.push_back(scanSide(all[i]));
            placeCode(f.screenA, all[i], int(i), sides.back());
        }
        compileScreen(f);
        ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
            << f.outputLines().join(QLatin1Char('\n')).toStdString();
    }

    startSimGui(CompileFixture::kWidth, CompileFixture::kHeight, true);
    SysPara_Load();
    Read_Message();
    Memory_ClearAreas();
    Item_Count = Sheet_ItemCount[0];
    // Each case's code, found by its monitor words.
    std::vector<int> codes(all.size(), -1);
    for (int j = 0; j < Item_Count; ++j) {
        Item_LoadRecord(j, ItemSource, 0);
        Item_Attr[j].u8(ITEM_VISIBLE) = 1;
        const uint32_t words = Item_Attr[j].addr(164)->address;
        if (Item_Attr[j].konglx() == KIND_QR_CODE && words % 100 == 0 && words / 100 < all.size())
            codes[words / 100] = j;
    }
    for (size_t i = 0; i < all.size(); ++i)
        ASSERT_GE(codes[i], 0) << "case " << i;

    for (size_t i = 0; i < all.size(); ++i) {
        const QrCase &c = all[i];
        const int item = codes[i];
        ASSERT_EQ(Item_Attr[item].u16(ITEM_W), sides[i]) << "case " << i;
        for (size_t k = 0; k < c.words.size(); k += 2)
            LocalWord[100 * i + k / 2] = uint16_t(uint8_t(c.words[k]) |
                                                  (k + 1 < c.words.size() ? uint8_t(c.words[k + 1]) << 8 : 0));
        // The text step takes the words, or the description when they hold none.
        Wm_Init();
        Item_Draw(item, item + 1, 0);
        const std::string read = reinterpret_cast<const char *>(Item_Attr[item].data + ITEM_CHAR_READ_VALUE);
        const std::string shown = !c.words.empty() ? c.words : (c.link.empty() ? std::string() : c.link);
        if (!shown.empty()) {
            ASSERT_EQ(read, shown) << "case " << i;
        }
        std::string expected = read;
        if (read.rfind("www.", 0) == 0 || read.rfind("WWW.", 0) == 0)
            expected = "http://" + read;

        // Every square from the smallest that holds the text through the next two module sizes,
        // then long and tall items up to the panel's height.
        const int n = sides[i] / 2 - 8;
        std::vector<std::pair<int, int>> sizes;
        for (int s = sides[i]; s <= std::min(sides[i] + 2 * (n + 8) + 1, CompileFixture::kHeight - 4); ++s)
            sizes.emplace_back(s, s);
        sizes.emplace_back(sides[i], CompileFixture::kHeight - 4);
        sizes.emplace_back(CompileFixture::kHeight - 4, sides[i]);
        sizes.emplace_back(CompileFixture::kHeight - 4, CompileFixture::kHeight - 4);
        for (const auto &[w, h] : sizes) {
            drawOnDarkScreen(item, 2, 2, w, h);
            if (!c.words.empty() || !c.link.empty())
                ASSERT_EQ(decodePanel(CompileFixture::kWidth, CompileFixture::kHeight), expected)
                    << "case " << i << " at " << w << " x " << h;
            else
                ASSERT_FALSE(decodePanel(CompileFixture::kWidth, CompileFixture::kHeight).empty())
                    << "case " << i << " at " << w << " x " << h;
        }
    }
}

// The size is the user's: a code too small to scan compiles as one that scans, with the same
// lines and nothing more.
TEST(QrCodesOnThePanel, ACodeTooSmallToScanCompilesAsPlaced)
{
    QStringList linesAt[2];
    const int sides[2] = {100, 40};
    for (int k = 0; k < 2; ++k) {
        SimWorkDir dir;
        CompileFixture f(1, QString::fromStdString(dir.path()));
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        placeCode(f.screenA, QrCase{25, "PANEL", ""}, 0, sides[k]);
        compileScreen(f);
        linesAt[k] = f.outputLines();
    }
    const std::string big = linesAt[0].join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linesAt[0].contains(pickText("编译成功...", "Compile Success..."))) << big;
    EXPECT_EQ(linesAt[1], linesAt[0]) << linesAt[1].join(QLatin1Char('\n')).toStdString() << "\n--\n" << big;
}
