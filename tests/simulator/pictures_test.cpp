#include "compiledwriter.h"
#include "flashblock.h"
#include "pictures.h"
#include "projectload.h"
#include "simtestgui.h"
#include "syspara.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const uint32_t kWhite = LCD_Expand565(0xFFFF);
const uint32_t kBlack = 0;

constexpr uint16_t RED565 = 0xF800;
constexpr uint16_t GREEN565 = 0x07E0;
constexpr uint16_t BLUE565 = 0x001F;

// A picture whose pixels all differ, so that a shifted or mirrored decode shows.
Bytes gradient(int w, int h)
{
    Bytes b(size_t(w) * h * 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t v = uint16_t((x * 31 / w) << 11 | (y * 63 / h) << 5 | ((x + y) & 31));
            b[2 * (size_t(y) * w + x)] = uint8_t(v);
            b[2 * (size_t(y) * w + x) + 1] = uint8_t(v >> 8);
        }
    return b;
}

TEST(PictureDecoding, LzoRoundTripAndDamagedStreams)
{
    const Bytes raw = gradient(120, 80);
    const Bytes packed = lzoCompress(raw);
    Bytes out(raw.size());
    EXPECT_EQ(Picture_Decompress(packed.data(), uint32_t(packed.size()), out.data(),
                                 uint32_t(out.size())),
              int64_t(raw.size()));
    EXPECT_EQ(out, raw);
    // Too small a destination, a cut stream and junk are refused without writing past it.
    Bytes small(raw.size() / 2 + 16, 0x5A);
    EXPECT_EQ(Picture_Decompress(packed.data(), uint32_t(packed.size()), small.data(),
                                 uint32_t(small.size() - 16)),
              -1);
    EXPECT_EQ(small.back(), 0x5A);
    EXPECT_EQ(Picture_Decompress(packed.data(), uint32_t(packed.size() / 2), out.data(),
                                 uint32_t(out.size())),
              -1);
    const Bytes junk(1000, 0xFF);
    EXPECT_EQ(Picture_Decompress(junk.data(), uint32_t(junk.size()), out.data(),
                                 uint32_t(out.size())),
              -1);
}

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSimGui(480, 272, true);
        std::memset(&system_parameter, 0, sizeof system_parameter);
    }

    // Three sheets with backgrounds of their own colour and sizes, compressed.
    void writeSheets()
    {
        Bytes table;
        const uint16_t colours[3] = {RED565, GREEN565, BLUE565};
        const int sizes[3][2] = {{480, 272}, {100, 60}, {480, 272}};
        for (int s = 0; s < 3; ++s) {
            const Bytes e = sheetEntry(uint8_t(s == 1), 0, uint8_t(s), "S", uint16_t(sizes[s][0]),
                                       uint16_t(sizes[s][1]));
            table.insert(table.end(), e.begin(), e.end());
            const Bytes packed = lzoCompress(solidPicture(sizes[s][0], sizes[s][1], colours[s]));
            dir.append("compile/SheetPixel.dat", packed);
            lengths.sheetLen[s] = uint32_t(packed.size());
        }
        dir.write("compile/SheetPara.dat", table);
        system_parameter.screenCount = 3;
    }

    void load()
    {
        dir.write("compile/PicLenPara.dat", lengths.bytes());
        Read_Message();
    }

    SimWorkDir dir;
    PicLenWriter lengths{3};
};

TEST_F(PicturesTest, BackgroundsAreFoundByTheLengthsOfEarlierSheets)
{
    writeSheets();
    load();
    Sheet_DrawBackground(2, 0);
    EXPECT_EQ(LCD_Reduce(framePixel(0, 0)), BLUE565);
    EXPECT_EQ(LCD_Reduce(framePixel(479, 271)), BLUE565);
    Sheet_DrawBackground(1, 1);
    EXPECT_EQ(LCD_Reduce(framePixel(99, 59)), GREEN565);
    EXPECT_EQ(LCD_Reduce(framePixel(100, 60)), BLUE565);
    Sheet_DrawBackground(0, 0);
    EXPECT_EQ(LCD_Reduce(framePixel(240, 136)), RED565);
    // An index past the table draws nothing.
    Sheet_DrawBackground(3, 0);
    Sheet_DrawBackground(-1, 0);
    EXPECT_EQ(LCD_Reduce(framePixel(240, 136)), RED565);
}

TEST_F(PicturesTest, MissingBackgroundFileDrawsNothing)
{
    writeSheets();
    load();
    dir.remove("compile/SheetPixel.dat");
    Gui_SetBkColor(GUI_WHITE);
    Gui_Clear();
    EXPECT_FALSE(SheetPixel_Read(0));
    Sheet_DrawBackground(0, 0);
    EXPECT_EQ(framePixel(10, 10), kWhite);
}

TEST_F(PicturesTest, ItemPicturesDecodeOncePerOpenedSheet)
{
    writeSheets();
    // Sheet 0 has no item pictures; sheet 1 two, sheet 2 one: all in one file, sheet after sheet.
    const Bytes a = gradient(20, 10), b = solidPicture(8, 4, GREEN565), c = gradient(30, 3);
    const Bytes pa = lzoCompress(a), pb = lzoCompress(b), pc = lzoCompress(c);
    Bytes file = pa;
    file.insert(file.end(), pb.begin(), pb.end());
    file.insert(file.end(), pc.begin(), pc.end());
    dir.write("compile/ControlPixel.dat", file);
    lengths.widgetTotal[1] = uint32_t(pa.size() + pb.size());
    lengths.widgetCount[1] = 2;
    lengths.single[1][0] = uint32_t(pa.size());
    lengths.single[1][1] = uint32_t(pb.size());
    lengths.widgetTotal[2] = uint32_t(pc.size());
    lengths.widgetCount[2] = 1;
    lengths.single[2][0] = uint32_t(pc.size());
    load();

    EXPECT_EQ(Picture_ReloadFlag, 1);
    const uint8_t *base = ControlPixel_LoadScreen(1);
    EXPECT_EQ(Picture_ReloadFlag, 0);
    ASSERT_EQ(ControlPixel_AreaUsed(), a.size() + b.size());
    EXPECT_EQ(std::memcmp(base, a.data(), a.size()), 0);
    EXPECT_EQ(std::memcmp(base + a.size(), b.data(), b.size()), 0);

    // Without a newly opened sheet the same sheet is not read again, even when the file is gone.
    dir.remove("compile/ControlPixel.dat");
    EXPECT_EQ(ControlPixel_LoadScreen(1), base);
    EXPECT_EQ(std::memcmp(base, a.data(), a.size()), 0);

    dir.write("compile/ControlPixel.dat", file);
    Picture_SheetOpened = 1;
    Sheet_DrawBackground(2, 0);
    EXPECT_EQ(Picture_ReloadFlag, 1);
    // The area stays where it is: buttons of the screen keep pointers into it.
    EXPECT_EQ(ControlPixel_LoadScreen(2), base);
    ASSERT_EQ(ControlPixel_AreaUsed(), c.size());
    EXPECT_EQ(std::memcmp(base, c.data(), c.size()), 0);

    // Another sheet's items never draw from the pictures of the sheet loaded last: its own are
    // loaded, with or without the mark of a newly opened sheet.
    EXPECT_EQ(Picture_ReloadFlag, 0);
    EXPECT_EQ(ControlPixel_LoadScreen(1), base);
    ASSERT_EQ(ControlPixel_AreaUsed(), a.size() + b.size());
    EXPECT_EQ(std::memcmp(base, a.data(), a.size()), 0);
    EXPECT_EQ(std::memcmp(base + a.size(), b.data(), b.size()), 0);

    // A sheet without pictures leaves the area as it was and clears the flag.
    Picture_ReloadFlag = 1;
    ControlPixel_LoadScreen(0);
    EXPECT_EQ(Picture_ReloadFlag, 0);
    EXPECT_EQ(ControlPixel_AreaUsed(), a.size() + b.size());
}

TEST_F(PicturesTest, DamagedItemPicturesStopAtTheFirstBadOne)
{
    writeSheets();
    const Bytes a = gradient(16, 16);
    const Bytes pa = lzoCompress(a);
    Bytes file = pa;
    const Bytes junk(64, 0xFF);
    file.insert(file.end(), junk.begin(), junk.end());
    file.insert(file.end(), pa.begin(), pa.end());
    dir.write("compile/ControlPixel.dat", file);
    lengths.widgetTotal[0] = 0xFFFFFFFFu;  // claims more than the file and the buffer hold
    lengths.widgetCount[0] = 5000;
    lengths.single[0][0] = uint32_t(pa.size());
    lengths.single[0][1] = uint32_t(junk.size());
    lengths.single[0][2] = uint32_t(pa.size());
    lengths.single[0][3] = 0xFFFFFFF0u;
    load();
    ControlPixel_LoadScreen(0);
    EXPECT_EQ(ControlPixel_AreaUsed(), a.size());
}

TEST_F(PicturesTest, LogoFillsTheScreen)
{
    dir.write("compile/LogoPixel.dat", lzoCompress(gradient(480, 272)));
    LogoPixel_Load();
    Logo_Draw();
    const Bytes g = gradient(480, 272);
    for (const auto &xy : {std::pair<int, int>{0, 0}, {479, 0}, {123, 200}, {479, 271}}) {
        const size_t i = 2 * (size_t(xy.second) * 480 + xy.first);
        EXPECT_EQ(LCD_Reduce(framePixel(xy.first, xy.second)), uint16_t(g[i] | g[i + 1] << 8));
    }
}

TEST(RawPictures, UncompressedBuildsReadRawBackgroundsAndPerSheetFiles)
{
    startSimGui(320, 240, false);
    SimWorkDir dir;
    std::memset(&system_parameter, 0, sizeof system_parameter);
    Bytes table;
    const uint32_t itemLengths[3] = {40, 0, 24};
    for (int s = 0; s < 3; ++s) {
        const Bytes e = sheetEntry(0, 0, uint8_t(s), "R", 320, 240, itemLengths[s]);
        table.insert(table.end(), e.begin(), e.end());
        dir.append("compile/SheetPixel.dat", solidPicture(320, 240, s == 2 ? BLUE565 : RED565));
    }
    dir.write("compile/SheetPara.dat", table);
    dir.write("compile/ControlPixel0.dat", Bytes(40, 0x11));
    dir.write("compile/ControlPixel2.dat", Bytes(24, 0x22));
    system_parameter.screenCount = 3;
    Read_Message();
    EXPECT_EQ(ControlPixel_SheetsLoaded(), 3);
    EXPECT_EQ(ControlPixel_AreaUsed(), 64u);
    EXPECT_EQ(ControlPixel_LoadScreen(2)[0], 0x22);
    EXPECT_EQ(ControlPixel_LoadScreen(0)[39], 0x11);
    Sheet_DrawBackground(2, 0);
    EXPECT_EQ(LCD_Reduce(framePixel(319, 239)), BLUE565);

    // A missing file ends the step without recording it.
    dir.remove("compile/ControlPixel2.dat");
    Read_Message();
    EXPECT_EQ(ControlPixel_SheetsLoaded(), 0);
}

}  // namespace
