// The screen's address table read from "compile/AddrPara.dat", and the item kinds that draw
// themselves: needles, polygons, QR codes, the movement track's knob and the flow block.
#include "addrtable.h"
#include "charts.h"
#include "compiledwriter.h"
#include "flashblock.h"
#include "history.h"
#include "itemrecord.h"
#include "lcd.h"
#include "projectload.h"
#include "shapes.h"
#include "simtestgui.h"
#include "syspara.h"
#include "wm.h"

#include <gtest/gtest.h>

#include <qrencode.h>

#include <cstring>

namespace {

Bytes addrEntry(uint8_t area, uint8_t link, uint8_t kind, uint16_t count, uint32_t address)
{
    Bytes e(ADDR_ENTRY_SIZE, 0);
    e[0] = area;
    e[1] = link;
    e[2] = kind;
    e[3] = 1;
    putU16(e, 4, count);
    putU32(e, 8, address);
    return e;
}

TEST(AddrTable, ScreenWhoseEntriesStartPastTwoBlocksOfTheFile)
{
    SimWorkDir dir;
    // 200 screens; screens 0..89 have 255 entries each, so screen 90 starts at byte
    // 200 + 12 x 22950 = 275600, past 262144.
    Bytes file(ADDR_PARA_HEAD, 0);
    for (int s = 0; s < 90; ++s)
        file[size_t(s)] = 255;
    file[90] = 3;
    file[91] = 250;  // more than the table holds: clamped
    for (int s = 0; s < 90; ++s)
        for (int e = 0; e < 255; ++e) {
            const Bytes b = addrEntry('D', 1, 0, 1, uint32_t(s * 1000 + e));
            file.insert(file.end(), b.begin(), b.end());
        }
    for (int e = 0; e < 3; ++e) {
        const Bytes b = addrEntry('M', 2, 0, 16, uint32_t(777000 + e));
        file.insert(file.end(), b.begin(), b.end());
    }
    for (int e = 0; e < 250; ++e) {
        const Bytes b = addrEntry('D', 1, 0, 4, uint32_t(888000 + e));
        file.insert(file.end(), b.begin(), b.end());
    }
    dir.write("compile/AddrPara.dat", file);
    // The picture-length file that the third block names holds something else entirely.
    dir.write("compile/PicLenPara.dat", Bytes(400000, 0xEE));
    std::memset(PlcControl_Records, 0, sizeof PlcControl_Records);

    AddrTable_LoadScreen(90);
    ASSERT_EQ(AddrPara_Count, 3);
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(AddrPara_Table[e].area, 'M');
        EXPECT_EQ(AddrPara_Table[e].link, 2);
        EXPECT_EQ(AddrPara_Table[e].count, 16);
        EXPECT_EQ(AddrPara_Table[e].address, uint32_t(777000 + e));
    }
    AddrTable_LoadScreen(91);
    ASSERT_EQ(AddrPara_Count, ADDR_TABLE_SIZE);
    EXPECT_EQ(AddrPara_Table[ADDR_TABLE_SIZE - 1].address, uint32_t(888000 + ADDR_TABLE_SIZE - 1));
    AddrTable_LoadScreen(1);
    ASSERT_EQ(AddrPara_Count, ADDR_TABLE_SIZE);
    EXPECT_EQ(AddrPara_Table[0].address, 1000u);
}

TEST(AddrTable, PlcControlInputsAndTheBitAlarmReadTwice)
{
    SimWorkDir dir;
    Bytes file(ADDR_PARA_HEAD, 0);
    file[0] = 4;
    for (int e = 0; e < 4; ++e) {
        const Bytes b = addrEntry('D', 1, e == 3 ? ADDR_KIND_BIT_ALARMS : 0, 1, uint32_t(e));
        file.insert(file.end(), b.begin(), b.end());
    }
    dir.write("compile/AddrPara.dat", file);
    std::memset(PlcControl_Records, 0, sizeof PlcControl_Records);
    PlcControl_Records[2].enabled = 1;
    ItemAddr *a = reinterpret_cast<ItemAddr *>(PlcControl_Records[2].addr);
    a->link = 2;
    a->area = 'W';
    a->station = 3;
    a->address = 55;
    PlcControl_Records[4].enabled = 1;  // internal memory: the panel does not poll it
    AddrTable_LoadScreen(0);
    ASSERT_EQ(AddrPara_Count, 6);
    // The bit-alarm entry at 3 of 5 lies in the second half: a copy goes in at 2.
    EXPECT_EQ(AddrPara_Table[2].kind, ADDR_KIND_BIT_ALARMS);
    EXPECT_EQ(AddrPara_Table[4].kind, ADDR_KIND_BIT_ALARMS);
    EXPECT_EQ(AddrPara_Table[5].kind, ADDR_KIND_PLC_CONTROL);
    EXPECT_EQ(AddrPara_Table[5].address, 55u);
    EXPECT_EQ(AddrPara_Table[5].station, 3);
    std::memset(PlcControl_Records, 0, sizeof PlcControl_Records);
}

TEST(AddrTable, AlarmSourcesAreReadByTheirSourceKindAndPlcType)
{
    SimWorkDir dir;
    dir.write("compile/AddrPara.dat", Bytes(ADDR_PARA_HEAD, 0));
    std::memset(PlcControl_Records, 0, sizeof PlcControl_Records);
    Curve_Count = 0;
    const LinkSettings savedCom1 = Com1_Settings;
    struct Case {
        uint8_t kind, plcType, subtype;
        char area;
        uint32_t start;
        uint16_t alarms;
        uint32_t wantStart;
        uint16_t wantCount;
    } cases[] = {
        {0, 1, 0, 'K', 21, 40, 16, 3},   // 16 bits a unit for K on Modbus COM1
        {0, 1, 0, 'M', 21, 40, 16, 6},   // 8 bits a unit otherwise
        {0, 2, 0, 'M', 21, 40, 16, 5},   // Siemens subtype 0: without the extra unit
        {0, 4, 2, 'M', 16, 32, 16, 6},   // five units made even
        {1, 2, 0, 'D', 5, 20, 5, 3},     // Siemens D: bytes of eight alarms
        {1, 2, 0, 'R', 7, 40, 4, 2},     // Siemens R from a multiple of four
        {1, 1, 0, 'D', 5, 40, 5, 4},
        {2, 1, 0, 'D', 5, 40, 5, 2},
        {2, 2, 0, 'D', 5, 40, 5, 1},
    };
    for (const Case &c : cases) {
        std::memset(Alarm_Digital, 0, 64);
        std::memset(Alarm_Condition, 0, 64);
        Alarm_Digital[0] = 1;
        Alarm_Digital[3] = c.kind;
        Alarm_Digital[4] = uint8_t(c.alarms);
        Alarm_Digital[8] = 1;
        Alarm_Digital[9] = uint8_t(c.area);
        std::memcpy(Alarm_Digital + 16, &c.start, 4);
        Com1_Settings.plcType = c.plcType;
        Com1_Settings.plcSubtype = c.subtype;
        AddrTable_LoadScreen(0);
        ASSERT_GE(AddrPara_Count, 1);
        EXPECT_EQ(AddrPara_Table[0].kind, ADDR_KIND_BIT_ALARMS);
        EXPECT_EQ(AddrPara_Table[0].address, c.wantStart) << int(c.kind) << " " << c.area;
        EXPECT_EQ(AddrPara_Table[0].count, c.wantCount) << int(c.kind) << " " << c.area;
    }
    // Condition alarms: a word for each 16-bit alarm, two for the others.
    std::memset(Alarm_Digital, 0, 64);
    Alarm_Condition[0] = 1;
    Alarm_Condition[1] = 3;
    Alarm_Condition[8] = 1;
    Alarm_Condition[9] = 'R';
    const uint32_t start = 13;
    std::memcpy(Alarm_Condition + 16, &start, 4);
    Alarm_Condition[44 + 21] = 0;
    Alarm_Condition[44 + 276 + 21] = 1;
    Alarm_Condition[44 + 552 + 21] = 6;
    Com1_Settings.plcType = 2;
    AddrTable_LoadScreen(0);
    ASSERT_EQ(AddrPara_Count, 1);
    EXPECT_EQ(AddrPara_Table[0].kind, ADDR_KIND_WORD_ALARMS);
    EXPECT_EQ(AddrPara_Table[0].count, 5);
    EXPECT_EQ(AddrPara_Table[0].address, 12u);
    std::memset(Alarm_Condition, 0, 64);
    Com1_Settings = savedCom1;
}

TEST(AddrTable, CurvesOnALinkAreReadByPointsAndDataType)
{
    SimWorkDir dir;
    dir.write("compile/AddrPara.dat", Bytes(ADDR_PARA_HEAD, 0));
    std::memset(PlcControl_Records, 0, sizeof PlcControl_Records);
    std::memset(Curve_Index, 0, sizeof Curve_Index);
    struct Curve {
        uint8_t type, points, kind, link;
        uint16_t words;
    } curves[] = {{0, 3, KIND_XY_TREND, 1, 6}, {6, 3, KIND_XY_TREND, 2, 12},
                  {2, 5, KIND_TREND, 1, 5}, {3, 5, KIND_TREND, 0, 0}};
    for (int c = 0; c < 4; ++c) {
        Curve_Index[c][1] = curves[c].type;
        Curve_Index[c][2] = curves[c].points;
        Curve_Index[c][6] = curves[c].kind;
        Curve_Index[c][16] = curves[c].link;
        Curve_Index[c][17] = 'D';
        Curve_Index[c][24] = uint8_t(40 + c);
    }
    Curve_Count = 4;
    AddrTable_LoadScreen(0);
    ASSERT_EQ(AddrPara_Count, 3);  // the internal curve is not polled
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(AddrPara_Table[c].kind, ADDR_KIND_CURVES);
        EXPECT_EQ(AddrPara_Table[c].count, curves[c].words) << "curve " << c;
        EXPECT_EQ(AddrPara_Table[c].address, uint32_t(40 + c));
        EXPECT_EQ(AddrPara_Table[c].link, curves[c].link);
    }
    Curve_Count = 0;
}

// A collection sampled on a PLC bit has the bit's group read with the screen; the group is 16
// bits for K and H when the first link's PLC type is 1, whatever link the bit is on.
TEST(AddrTable, HistoryTriggerBitOnALinkIsReadWithItsGroup)
{
    SimWorkDir dir;
    dir.write("compile/AddrPara.dat", Bytes(ADDR_PARA_HEAD, 0));
    std::memset(PlcControl_Records, 0, sizeof PlcControl_Records);
    Curve_Count = 0;
    const LinkSettings savedCom1 = Com1_Settings;
    g_addrTableHooks.appendSectionReads = History_AppendTriggerRead;
    struct Case {
        uint8_t inUse, mode, link, area, plcType;
        int expected;  // first address of the entry, -1: no entry
    } cases[] = {{1, 1, 1, 'K', 1, 16}, {1, 1, 2, 'H', 1, 16}, {1, 1, 1, 'M', 1, 24},
                 {1, 1, 1, 'K', 3, 24}, {1, 1, 0, 'B', 1, -1},  {1, 0, 1, 'K', 1, -1},
                 {0, 1, 1, 'K', 1, -1}};
    for (const Case &c : cases) {
        std::memset(Collect_Settings, 0, 80);
        Collect_Settings[3] = c.mode;
        Collect_Settings[6] = c.inUse;
        Collect_Settings[32] = c.link;
        Collect_Settings[33] = c.area;
        Collect_Settings[34] = 3;
        Collect_Settings[40] = 27;
        Com1_Settings.plcType = c.plcType;
        AddrTable_LoadScreen(0);
        if (c.expected < 0) {
            EXPECT_EQ(AddrPara_Count, 0) << int(c.link) << c.area;
            continue;
        }
        ASSERT_EQ(AddrPara_Count, 1) << int(c.link) << c.area;
        EXPECT_EQ(AddrPara_Table[0].kind, 0);
        EXPECT_EQ(AddrPara_Table[0].link, c.link);
        EXPECT_EQ(AddrPara_Table[0].area, c.area);
        EXPECT_EQ(AddrPara_Table[0].station, 3);
        EXPECT_EQ(AddrPara_Table[0].count, 1);
        EXPECT_EQ(AddrPara_Table[0].address, uint32_t(c.expected)) << int(c.plcType) << c.area;
    }
    std::memset(Collect_Settings, 0, 80);
    g_addrTableHooks.appendSectionReads = nullptr;
    Com1_Settings = savedCom1;
}

class Shapes : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSimGui(480, 272, true);
        Gui_SetClipRect(nullptr);
        Gui_SetBkColor(0xFFFFFF);
        Gui_Clear();
        Wm_Init();
        Wm_SelectWindow(Wm_GetDesktopWindow());
    }
    static bool dark(int x, int y) { return LCD_Reduce(framePixel(x, y)) == 0; }
};

TEST_F(Shapes, NeedleRefusesPointsOffThePanelStylesAboveFiveAndAZeroLength)
{
    EXPECT_EQ(MeterNeedle_Draw(481, 10, 100, 100, 0, 0, 0), -1);
    EXPECT_EQ(MeterNeedle_Draw(10, 273, 100, 100, 0, 0, 0), -1);
    EXPECT_EQ(MeterNeedle_Draw(480, 272, 100, 100, 0, 6, 0), -2);
    EXPECT_EQ(MeterNeedle_Draw(100, 100, 100, 100, 0, 2, 0), -3);
    EXPECT_EQ(MeterNeedle_Draw(150, 100, 100, 100, 0, 5, 0), 0);
    EXPECT_FALSE(dark(125, 100));  // style 5 draws nothing
}

TEST_F(Shapes, MeterHandsItsNeedleTheTipOnAWholePixel)
{
    // Thick needles (style 1) whose computed tip falls between pixels.
    struct Case {
        const char *what;
        uint32_t shape;
        double length, centreX;
        int x, y;
        bool dark;
    } cases[] = {
        // From the bottom at the minimum: the tip (100, 100.5) is the centre's own pixel, so
        // the needle has no length and only the plain line's one pixel shows.
        {"tip inside the centre's pixel", 2, 0.5, 100, 101, 100, false},
        {"tip inside the centre's pixel", 2, 0.5, 100, 100, 101, false},
        // A half dial at the minimum: the tip (-0.5, 100) is x = 0 on the panel, and the
        // thick needle's brush marks the line above the plain one.
        {"tip half a pixel left of the panel", 0, 10.5, 10, 5, 99, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Gui_SetBkColor(0xFFFFFF);
        Gui_Clear();
        std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_CHART;
        a.setU32(160, 2);  // meter
        a.setU32(184, 1);  // thick needle
        a.setU32(188, c.shape);
        a.setF64(192, 0.0);
        a.setF64(200, 100.0);
        a.setF64(208, c.length);
        a.setF64(216, c.centreX);
        a.setF64(224, 100.0);
        a.setF64(244, 0.0);
        Meter_Draw(0);
        EXPECT_EQ(dark(c.x, c.y), c.dark) << c.x << "," << c.y;
    }
}

TEST_F(Shapes, KiteSidePointsAndFill)
{
    int ax, ay, bx, by;
    Needle_KitePoints(100, 20, 100, 100, &ax, &ay, &bx, &by);
    EXPECT_EQ(ay, 76);
    EXPECT_EQ(by, 76);
    EXPECT_EQ(std::min(ax, bx), 94);
    EXPECT_EQ(std::max(ax, bx), 106);
    ASSERT_EQ(MeterNeedle_Draw(100, 20, 100, 100, 0, 2, 0), 0);
    EXPECT_TRUE(dark(100, 76));
    EXPECT_TRUE(dark(98, 70));
    EXPECT_FALSE(dark(108, 76));
    EXPECT_FALSE(dark(100, 15));
}

TEST_F(Shapes, FlatPolygonDrawsNothingThickLineHasItsBrush)
{
    const PolygonPoint flat[4] = {{10, 50}, {60, 50}, {80, 50}, {20, 50}};
    Polygon_Fill4(flat);
    for (int x = 0; x < 100; ++x)
        ASSERT_FALSE(dark(x, 50));
    Gui_SetColor(0);
    Line_DrawPlusBrush(200, 200, 210, 200);
    EXPECT_TRUE(dark(199, 200));
    EXPECT_TRUE(dark(211, 200));
    EXPECT_TRUE(dark(205, 199));
    EXPECT_TRUE(dark(205, 201));
    EXPECT_FALSE(dark(205, 202));
}

TEST_F(Shapes, ArrowHeadOfAFortyFivePixelNeedleIsTenPixelsLong)
{
    ASSERT_EQ(MeterNeedle_Draw(145, 100, 100, 100, 0, 4, 0), 0);
    // The head runs from the tip (145) back to 145 - 45 / 4.5 = 135, wide at its base.
    EXPECT_TRUE(dark(136, 101));
    EXPECT_FALSE(dark(136, 104));
    EXPECT_FALSE(dark(146, 100));
    EXPECT_TRUE(dark(120, 100));  // the shaft
}

TEST_F(Shapes, QrModulesFitTheItemWithALightBorder)
{
    // Whole pixels a module, four light modules on every side inside the item.
    struct Case {
        int n, w, h, side, module, x0, y0;
    } cases[] = {{25, 100, 80, 50, 2, 25, 15}, {25, 66, 66, 50, 2, 8, 8}, {25, 99, 99, 75, 3, 12, 12},
                 {45, 100, 100, 45, 1, 27, 27}, {25, 30, 30, 25, 1, 2, 2}};
    for (const Case &c : cases) {
        const QrGeometry g = Qr_Geometry(c.n, c.w, c.h);
        EXPECT_EQ(g.side, c.side) << c.n << " in " << c.w << " x " << c.h;
        EXPECT_EQ(g.module, c.module) << c.n << " in " << c.w << " x " << c.h;
        EXPECT_EQ(g.x0, c.x0) << c.n << " in " << c.w << " x " << c.h;
        EXPECT_EQ(g.y0, c.y0) << c.n << " in " << c.w << " x " << c.h;
    }

    char out[QR_TEXT_BUFFER];
    ASSERT_TRUE(Qr_EncodedText("www.example.org", out, sizeof out));
    EXPECT_STREQ(out, "http://www.example.org");
    ASSERT_TRUE(Qr_EncodedText("Www.example.org", out, sizeof out));
    EXPECT_STREQ(out, "Www.example.org");
    std::string longText = "www." + std::string(108, 'a');  // 112 characters: still fits
    EXPECT_TRUE(Qr_EncodedText(longText.c_str(), out, sizeof out));
    EXPECT_EQ(std::strlen(out), 119u);
    longText += "b";
    EXPECT_FALSE(Qr_EncodedText(longText.c_str(), out, sizeof out));
}

TEST_F(Shapes, QrItemDrawsTheEncodersModules)
{
    std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_QR_CODE;
    a.setU16(ITEM_W, 100);
    a.setU16(ITEM_H, 80);
    std::strcpy(reinterpret_cast<char *>(a.data + ITEM_CHAR_READ_VALUE), "PANEL");
    QrItem_Draw(0);
    QRcode *code = QRcode_encodeData(5, reinterpret_cast<const unsigned char *>("PANEL"), 2,
                                     QR_ECLEVEL_M);
    ASSERT_NE(code, nullptr);
    ASSERT_EQ(code->width, 25);
    const QrGeometry g = Qr_Geometry(25, 100, 80);
    ASSERT_EQ(g.module, 2);
    for (int r = 0; r < 25; ++r)
        for (int k = 0; k < 25; ++k) {
            // Every pixel of a module is its own colour: a dark module takes nothing of its
            // right and lower neighbours.
            const bool want = code->data[r * 25 + k] & 1;
            const int x = g.x0 + k * g.module, y = g.y0 + r * g.module;
            for (int dy = 0; dy < g.module; ++dy)
                for (int dx = 0; dx < g.module; ++dx)
                    ASSERT_EQ(dark(x + dx, y + dy), want) << r << "," << k;
        }
    // The border of four modules around the code is light.
    for (int y = g.y0 - 4 * g.module; y < g.y0 + g.side + 4 * g.module; ++y)
        for (int x = g.x0 - 4 * g.module; x < g.x0 + g.side + 4 * g.module; ++x)
            if (x < g.x0 || y < g.y0 || x >= g.x0 + g.side || y >= g.y0 + g.side) {
                ASSERT_FALSE(dark(x, y)) << x << "," << y;
            }
    QRcode_free(code);
    EXPECT_FALSE(dark(5, 40));  // the quiet area left of the code is white
}

TEST_F(Shapes, MovementTrackKnobOffset)
{
    std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_MOVE_TRACK;
    a.setU16(ITEM_X, 50);
    a.setU16(ITEM_Y, 100);
    a.setU16(ITEM_W, 20);
    a.setU16(ITEM_H, 20);
    a.setU32(160, 80);   // travel
    a.setU16(164, 3);    // right: length used 80 + 20 = 100
    a.setU32(172, 100);  // lower
    a.setU32(176, 200);  // upper
    a.setF64(192, 150);
    EXPECT_EQ(MoveTrack_Offset(0), 50);
    a.setF64(192, 250);
    EXPECT_EQ(MoveTrack_Offset(0), 150);  // beyond the end: not held to the range
}

// A message group of `count` messages a language in group 1 of the message area.
void messageGroup(int count)
{
    std::memset(SimMessage_Area, 0, 4096);
    SimMessage_Area[2] = 104;  // group 0: one record
    SimMessage_Area[4] = uint8_t(104 * count);
    for (int i = 0; i < count; ++i) {
        uint8_t *r = SimMessage_Area + 512 + 104 + 104 * i;
        r[4] = uint8_t('A' + i);
        r[5] = 'x';
    }
    uint8_t *r = SimMessage_Area + 512 + 104 + 104 * 4;
    std::memcpy(r + 4, "\xD6\xD0\xCE\xC4", 4);  // two double characters at message 4
}

ItemAttr &messageItem(uint16_t movement, uint32_t font)
{
    std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_MESSAGE;
    a.setU16(ITEM_W, 100);
    a.setU16(ITEM_H, 20);
    a.u8(161) = 1;
    a.setU16(162, 5);
    a.setU16(164, movement);
    a.setU16(166, 1);
    a.setU32(184, 100);
    a.setU32(188, 20);
    a.setU32(228, font);
    return a;
}

TEST_F(Shapes, MessageNumberIsClampedToTheGroup)
{
    messageGroup(5);
    ItemAttr &a = messageItem(0, 16);
    EXPECT_EQ(MessageDisplay_RecordOffset(0, 0), 512 + 104);
    a.setF64(204, 9);
    MessageDisplay_Draw(0);
    EXPECT_EQ(a.u16(170), 4);
    a.setF64(204, -3);
    MessageDisplay_Draw(0);
    EXPECT_EQ(a.u16(170), 0);
    a.setF64(204, 2);
    MessageDisplay_Draw(0);
    EXPECT_EQ(a.u16(170), 2);
}

TEST_F(Shapes, LeftMovingTextEntersByHalfAFontOrAFullOneForDoubleCharacters)
{
    messageGroup(5);
    ItemAttr &a = messageItem(1, 16);
    a.setF64(204, 1);
    for (int step = 1; step <= 3; ++step) {
        MessageDisplay_Draw(0);  // a speed of 1: one step every pass
        EXPECT_EQ(int16_t(a.u16(172)), 8 * step);
    }
    ItemAttr &b = messageItem(1, 16);
    b.setF64(204, 4);
    MessageDisplay_Draw(0);
    EXPECT_EQ(int16_t(b.u16(172)), 16);
    // A font height of 0 for the language is read as 16, not divided by.
    ItemAttr &c = messageItem(1, 0);
    c.setF64(204, 1);
    MessageDisplay_Draw(0);
    EXPECT_EQ(int16_t(c.u16(172)), 8);
    // A speed of 3 steps on every third pass.
    ItemAttr &d = messageItem(1, 16);
    d.setU16(166, 3);
    d.setF64(204, 1);
    MessageDisplay_Draw(0);
    MessageDisplay_Draw(0);
    EXPECT_EQ(int16_t(d.u16(172)), 0);
    MessageDisplay_Draw(0);
    EXPECT_EQ(int16_t(d.u16(172)), 8);
}

}  // namespace
