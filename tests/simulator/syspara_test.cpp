/*
 * Checks how the compiled settings file is unpacked into the global settings, written back to the
 * flash buffer, and how the touch calibration is kept in the retentive block. Each test writes an
 * image with SysParaWriter into its own work folder, loads it and compares the globals. These
 * outlive a test, so the fixture clears the buffers, calibration and hooks first, and several
 * tests fill or clear a buffer again before the step they check.
 */
#include "compiledwriter.h"
#include "flashblock.h"
#include "memoryareas.h"
#include "startup.h"
#include "syspara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

class SysParaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(g_flashScratch, 0, sizeof g_flashScratch);
        // Also removes the calibration markers, without which Calibration_Load leaves the
        // coefficients alone.
        std::memset(g_retentiveSettings, 0, sizeof g_retentiveSettings);
        // Without the defaults hook a load keeps the coefficients it found: none of a test before.
        system_parameter.calibration = CalibrationData{};
        g_startupHooks = StartupHooks{};
    }
    SimWorkDir dir;
};

TEST_F(SysParaTest, UnpacksTheEditorsLayout)
{
    SysParaWriter w;
    w.orientation(1).startScreen(3).screenCount(5).logo(true, 4);
    w.link(0, 4, 2, 40, 10, 300).link(1, 1, 4, 20, 30, 0).language(1, 2);
    w.devices(0, {1, 2, 5}, 0).devices(1, {7}, 1);
    w.image[95] = 1;
    w.image[96] = 1;
    // Fills the 40 bytes of the first control record with a nonzero pattern, so the zeros expected
    // in it below can only come from the load.
    std::fill(w.image.begin() + 744, w.image.begin() + 784, uint8_t(0x3F));
    dir.write("compile/SysPara.dat", w.image);

    EXPECT_EQ(SysPara_Load(), 1);
    EXPECT_EQ(system_parameter.startScreen, 3);
    EXPECT_EQ(system_parameter.screenCount, 5);
    EXPECT_EQ(system_parameter.logoFlag, 1);
    EXPECT_EQ(system_parameter.loadtime, 4);
    EXPECT_EQ(system_parameter.Window_CloseButtonHeight, 10);
    EXPECT_EQ(Com1_Settings.plcType, 4);
    EXPECT_EQ(Com1_Settings.plcSubtype, 2);
    EXPECT_EQ(Com1_Settings.blockLength, 40);
    EXPECT_EQ(Com1_Settings.timeout, 300u);
    EXPECT_EQ(Com2_Settings.plcSubtype, 4);
    EXPECT_EQ(Com2_Settings.timeout, 0u);
    EXPECT_EQ(SysPara_CurrentLanguage(), 1);
    EXPECT_EQ(SysPara_LanguageCount(), 2);
    // The station lists stand where the editor writes its port device tables.
    EXPECT_EQ(Com1_Stations.count, 3);
    // The high byte is the link, 1 for COM1 and 2 for COM2, and the low byte the station: station
    // 5 on COM1 gives 0x105, station 7 on COM2 gives 0x207.
    EXPECT_EQ(Com1_Stations.stations[2], 0x105);
    EXPECT_EQ(Com2_Stations.count, 1);
    EXPECT_EQ(Com2_Stations.stations[0], 0x207);
    EXPECT_EQ(Com2_Stations.portNumber, 1);
    // The result is the index in COM1's list {1, 2, 5}, or -1 for a station that is not there.
    EXPECT_EQ(Station_Find(5), 2);
    EXPECT_EQ(Station_Find(3), -1);
    // Run-time fields start cleared.
    EXPECT_EQ(PlcClock_Settings.readPending, 0);
    EXPECT_EQ(PlcClock_Settings.writePending, 0);
    EXPECT_EQ(PlcControl_Records[0].enabled, 0x3F);
    double d = 1;
    std::memcpy(&d, reinterpret_cast<const uint8_t *>(&PlcControl_Records[0]) + 16, sizeof d);
    EXPECT_EQ(d, 0.0);
    std::memcpy(&d, reinterpret_cast<const uint8_t *>(&PlcControl_Records[0]) + 32, sizeof d);
    EXPECT_EQ(d, 0.0);
    // Byte 24 lies between the two cleared doubles, at 16 to 23 and 32 to 39, and keeps the file's
    // value.
    EXPECT_EQ(reinterpret_cast<const uint8_t *>(&PlcControl_Records[0])[24], 0x3F);
}

TEST_F(SysParaTest, LanguageCountAboveTenFallsBackToOneLanguage)
{
    // The last accepted count, the first one refused, and one far above.
    const uint16_t counts[] = {10, 11, 200};
    for (uint16_t count : counts) {
        SCOPED_TRACE(count);
        SysParaWriter w;
        w.language(7, count);
        dir.write("compile/SysPara.dat", w.image);
        SysPara_Load();
        // The count is in the high half and the current language in the low half: 10 with language
        // 7 gives 0x000A0007. A refused count also drops the language, leaving count 1 and
        // language 0.
        EXPECT_EQ(SysPara_Language, count > 10 ? 0x10000u : (uint32_t(count) << 16 | 7));
    }
}

TEST_F(SysParaTest, BlankSerialFormatAsksForTheSecondImageAndKeepsAUsableOne)
{
    // All zeros and all ones both count as blank; the load must still take the screen count and
    // PLC type from such an image.
    for (uint8_t fill : {uint8_t(0x00), uint8_t(0xFF)}) {
        SCOPED_TRACE(int(fill));
        SysParaWriter w;
        w.serialFormat(0, fill, fill, fill, fill).screenCount(2).link(0, 1, 0, 20, 12);
        dir.write("compile/SysPara.dat", w.image);
        EXPECT_TRUE(SysPara_ComBlockBlank(w.image.data()));
        SysPara_Load();
        EXPECT_EQ(system_parameter.screenCount, 2);
        EXPECT_EQ(Com1_Settings.plcType, 1);
    }
    EXPECT_FALSE(SysPara_ComBlockBlank(SysParaWriter().image.data()));
}

TEST_F(SysParaTest, MissingOrTruncatedFileGivesZeroSettings)
{
    // No file has been written yet, so this is the missing-file case.
    SysPara_Load();
    EXPECT_EQ(system_parameter.screenCount, 0);
    SysParaWriter w;
    w.screenCount(9);
    w.image.resize(17);  // cut before the screen count
    dir.write("compile/SysPara.dat", w.image);
    // Stale bytes left in the buffer would show up as a screen count of 0x77 instead of 0.
    std::memset(g_flashScratch, 0x77, 8192);
    SysPara_Load();
    EXPECT_EQ(system_parameter.screenCount, 0);  // not the buffer's earlier bytes
    EXPECT_EQ(system_parameter.orientation, 0);
}

TEST_F(SysParaTest, SaveRebuildsTheImageInTheFlashBuffer)
{
    SysParaWriter w;
    w.image[1200] = 0x5A;  // reserved bytes go out as they came in
    dir.write("compile/SysPara.dat", w.image);
    SysPara_Load();
    system_parameter.backlight = 80;
    Com1_Settings.period = 50;
    // Clears what the load may have left, so the bytes checked below are those SysPara_Save wrote.
    std::memset(g_flashScratch, 0, 8192);
    SysPara_Save();
    EXPECT_EQ(g_flashScratch[22], 80);
    // The period is byte 7 of COM1's link block, which starts at 2124.
    EXPECT_EQ(g_flashScratch[2124 + 7], 50);
    EXPECT_EQ(g_flashScratch[1200], 0x5A);
    EXPECT_EQ(g_flashScratch[0], 1);
}

TEST_F(SysParaTest, CalibrationBigEndianCoefficientsAndMarker)
{
    SysParaWriter w;
    dir.write("compile/SysPara.dat", w.image);
    SysPara_Load();
    uint8_t *block = g_retentiveSettings + CALIBRATION_BLOCK_OFFSET;
    const uint8_t bytes[4] = {0, 0, 1, 2};
    // The first set has seven 4-byte coefficients from byte 1, so its marker follows at 1 + 28 =
    // 29. The bytes 0, 0, 1, 2 read as 1 * 256 + 2 = 258.
    std::memcpy(block + 1, bytes, 4);
    Calibration_Load();
    EXPECT_EQ(system_parameter.calibration.a, 0);  // no marker: defaults stay
    std::memcpy(block + 29, "tvn", 3);
    Calibration_Load();
    EXPECT_EQ(system_parameter.calibration.a, 258);

    // Orientation 1 selects the second set, 40 bytes further on: coefficients from 41, marker at
    // 69.
    system_parameter.orientation = 1;
    system_parameter.calibration = CalibrationData{1, -2, 3, 4, 5, 6, 65536};
    Calibration_Store();
    EXPECT_EQ(std::memcmp(block + 69, "tvn", 3), 0);
    // b is the second coefficient, at bytes 45 to 48, so 41 + 7 is its lowest byte.
    EXPECT_EQ(block[41 + 7], 0xFE);  // -2, most significant byte first
    // The store also leaves the whole retentive block in the flash buffer.
    EXPECT_EQ(std::memcmp(g_flashScratch, g_retentiveSettings, RETENTIVE_SETTINGS_SIZE), 0);
    // Zeroed so that the values checked next must come from the stored block.
    system_parameter.calibration = CalibrationData{};
    Calibration_Load();
    EXPECT_EQ(system_parameter.calibration.b, -2);
    EXPECT_EQ(system_parameter.calibration.divider, 65536);
    EXPECT_EQ(system_parameter.calibration.a, 1);
    // The landscape set kept its own values.
    system_parameter.orientation = 0;
    Calibration_Load();
    EXPECT_EQ(system_parameter.calibration.a, 258);
}

}  // namespace
