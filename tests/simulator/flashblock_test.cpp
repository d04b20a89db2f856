/*
 * Checks the simulator's flash reads from the block number down to the bytes in the caller's
 * buffer. A block number resolves to a kind, and for file blocks to a file and a start offset; the
 * read tests then put files in a work folder and look at which bytes a read changed. Their shared
 * fixture fills the buffer with 0xAA, so a byte still holding it was not written. The last test
 * covers the debug text output, which it captures through a sink.
 */
#include "compiledwriter.h"
#include "debugprintf.h"
#include "flashblock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct MapCase {
    uint16_t block;
    FlashBlockKind kind;
    const char *file;
    uint32_t offset;
};

TEST(FlashBlockMap, MapsEveryBlockToItsFile)
{
    // The rows are single points, and a block inside a wide range can differ from its neighbours:
    // 929 has no target between 927 and 930. Block 974 starts 131072 bytes into the file of 973,
    // while 975, 976 and 979 all start at 0 of theirs. 65535 is the highest number a uint16_t
    // holds.
    const MapCase cases[] = {
        {0, FlashBlockKind::None, nullptr, 0},
        {479, FlashBlockKind::None, nullptr, 0},
        {480, FlashBlockKind::File, "compile/ControlPixel.dat", 0},
        {950, FlashBlockKind::File, "compile/ControlPixel.dat", 0},
        {972, FlashBlockKind::File, "compile/ControlPixel.dat", 0},
        {861, FlashBlockKind::File, "compile/SimListMessage.dat", 0},
        {865, FlashBlockKind::File, "compile/ControlPara.dat", 0},
        {894, FlashBlockKind::ZeroFill, nullptr, 0},
        {917, FlashBlockKind::ZeroFill, nullptr, 0},
        {924, FlashBlockKind::ZeroFill, nullptr, 0},
        {905, FlashBlockKind::ZeroData, nullptr, 0},
        {908, FlashBlockKind::ZeroData, nullptr, 0},
        {964, FlashBlockKind::ZeroData, nullptr, 0},
        {929, FlashBlockKind::None, nullptr, 0},
        {926, FlashBlockKind::File, "compile/AlarmMuti.dat", 0},
        {927, FlashBlockKind::File, "compile/SheetPara.dat", 0},
        {930, FlashBlockKind::File, "compile/SimMessage.dat", 0},
        {933, FlashBlockKind::File, "compile/AlarmPara.dat", 0},
        {938, FlashBlockKind::File, "compile/LogoPixel.dat", 0},
        {946, FlashBlockKind::File, "compile/Curve.dat", 0},
        {949, FlashBlockKind::File, "compile/SysPara.dat", 0},
        {958, FlashBlockKind::File, "compile/Collect.dat", 0},
        {961, FlashBlockKind::File, "compile/Recipe.dat", 0},
        {973, FlashBlockKind::File, "compile/AddrPara.dat", 0},
        {974, FlashBlockKind::File, "compile/AddrPara.dat", 131072},
        {975, FlashBlockKind::File, "compile/PicLenPara.dat", 0},
        {976, FlashBlockKind::File, "compile/PicLenPara.dat", 0},
        {979, FlashBlockKind::File, "compile/PicLenPara.dat", 0},
        {980, FlashBlockKind::File, "Firmware/HZ.bin", 0},
        {1200, FlashBlockKind::File, "Firmware/HZ.bin", 0},
        {65535, FlashBlockKind::File, "Firmware/HZ.bin", 0},
    };
    for (const MapCase &c : cases) {
        SCOPED_TRACE(c.block);
        const FlashBlockTarget t = FlashBlockMap(c.block);
        EXPECT_EQ(t.kind, c.kind);
        // Rows without a file leave the returned file pointer unchecked; only kind and offset
        // count there.
        if (c.file) {
            ASSERT_NE(t.file, nullptr);
            EXPECT_STREQ(t.file, c.file);
        }
        EXPECT_EQ(t.fileOffset, c.offset);
    }
}

class FlashReadTest : public ::testing::Test {
protected:
    SimWorkDir dir;
    // Longer than any read below, so the byte just past the expected end can be checked too.
    // GoogleTest builds a new fixture for each test, which restores the 0xAA.
    Bytes buffer = Bytes(200000, 0xAA);
};

TEST_F(FlashReadTest, MissingFileAndLowBlocksLeaveTheBufferAlone)
{
    // Block 930 maps to a file that was not written here; 100 and 929 map to nothing.
    Flash_ReadBlock(930, buffer.data(), 1000);
    Flash_ReadBlock(100, buffer.data(), 1000);
    Flash_ReadBlock(929, buffer.data(), 1000);
    EXPECT_EQ(buffer[0], 0xAA);
    EXPECT_EQ(buffer[999], 0xAA);
}

TEST_F(FlashReadTest, MacroBlocksZeroTheirWholeAreaWhateverTheLength)
{
    // The length of 100 does not limit the clearing: 65536 bytes become zero, so a caller's buffer
    // must hold that many.
    Flash_ReadBlock(917, buffer.data(), 100);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[65535], 0);
    EXPECT_EQ(buffer[65536], 0xAA);
}

TEST_F(FlashReadTest, PanelAreasWithoutFileReadAsNoStoredData)
{
    // Block 905 lies among blocks served from this file. The 0x55 content shows that the zeros
    // come from the block's kind and not from a missing file.
    dir.write("compile/ControlPixel.dat", Bytes(100000, 0x55));
    Flash_ReadBlock(905, buffer.data(), 75778);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[75777], 0);
    EXPECT_EQ(buffer[75778], 0xAA);
}

TEST_F(FlashReadTest, ShortFileFillsOnlyWhatItHas)
{
    Bytes sys(4990);
    for (size_t i = 0; i < sys.size(); ++i)
        sys[i] = uint8_t(i);
    dir.write("compile/SysPara.dat", sys);
    Flash_ReadBlock(949, buffer.data(), 8192);
    EXPECT_EQ(buffer[0], 0);
    // 4989 modulo 256 is 125, which cannot be mistaken for the 0xAA fill.
    EXPECT_EQ(buffer[4989], uint8_t(4989));
    EXPECT_EQ(buffer[4990], 0xAA);
}

TEST_F(FlashReadTest, SecondAddressBlockStartsOneBlockIntoTheFile)
{
    Bytes addr(150000, 0);
    addr[140000] = 0x12;
    addr[140011] = 0x34;
    dir.write("compile/AddrPara.dat", addr);
    // 8928, the place of file byte 140000 counted from the block's start. Reading 12 more bytes
    // ends just after file byte 140011, well before the file does, so the length alone stops the
    // read.
    const uint32_t tail = 140000 - 131072;
    Flash_ReadBlock(974, buffer.data(), tail + 12);
    EXPECT_EQ(buffer[tail], 0x12);
    EXPECT_EQ(buffer[tail + 11], 0x34);
    EXPECT_EQ(buffer[tail + 12], 0xAA);
}

TEST_F(FlashReadTest, ReadsAtAnOffsetAndTakesTheFileAsItIsNow)
{
    Bytes pic(5000);
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = uint8_t(i * 7);
    dir.write("compile/PicLenPara.dat", pic);
    uint8_t out[16];
    // The file ends at 5000, so 10 of the 16 bytes asked for are left from 4990.
    EXPECT_EQ(Flash_ReadBlockAt(976, 4990, out, 16), 10u);
    EXPECT_EQ(out[0], uint8_t(4990 * 7));
    EXPECT_EQ(Flash_ReadBlockAt(976, 6000, out, 16), 0u);

    // Every read goes to the disk: a file written anew, or removed, between two reads is read
    // as it is at the second.
    dir.write("compile/PicLenPara.dat", Bytes(8, 0x3C));
    EXPECT_EQ(Flash_ReadBlockAt(975, 0, out, 16), 8u);
    EXPECT_EQ(out[0], 0x3C);
    Bytes sys(100, 0x11);
    dir.write("compile/SysPara.dat", sys);
    Flash_ReadBlock(949, buffer.data(), 8192);
    EXPECT_EQ(buffer[99], 0x11);
    // The same size as before, so only the content can show that the second read went to the disk.
    dir.write("compile/SysPara.dat", Bytes(100, 0x22));
    Flash_ReadBlock(949, buffer.data(), 8192);
    EXPECT_EQ(buffer[99], 0x22);
    dir.remove("compile/PicLenPara.dat");
    EXPECT_EQ(Flash_ReadBlockAt(975, 0, out, 4), 0u);
    // Reading by file name tells a missing file, -1, from one with nothing at that offset; reading
    // by block gives 0 for both.
    EXPECT_EQ(Flash_ReadFileAt("compile/PicLenPara.dat", 0, out, 4), -1);
}

// At namespace scope because the sink lambda captures nothing and so cannot reach a local. The
// string keeps its own copy of the text.
std::string g_printed;

// The files are found under the current folder however long its path is: a folder nested
// deeper than a path buffer holds still reads its compiled files.
TEST_F(FlashReadTest, AWorkingFolderOfAnyPathLengthReadsItsFiles)
{
    // An open descriptor leads back later without needing a path.
    const int back = open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(back, 0);
    const std::string level(200, 'd');
    size_t depth = dir.path().size();
    // Each level adds 201 characters. Entering them one at a time keeps every path passed to the
    // system short, though the full path grows beyond 5000.
    while (depth <= 5000) {
        ASSERT_EQ(mkdir(level.c_str(), 0700), 0);
        ASSERT_EQ(chdir(level.c_str()), 0);
        depth += level.size() + 1;
    }
    ASSERT_EQ(mkdir("compile", 0700), 0);
    const uint8_t bytes[] = {7, 8, 9};
    FILE *f = std::fopen("compile/SimMessage.dat", "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes, 1, sizeof bytes, f), sizeof bytes);
    // Closing flushes the three bytes to the file before the reads below.
    std::fclose(f);

    Flash_ReadBlock(930, buffer.data(), 1000);
    std::array<uint8_t, 3> got{};
    const int64_t n = Flash_ReadFileAt("compile/SimMessage.dat", 1, got.data(), 2);
    ASSERT_EQ(fchdir(back), 0);
    close(back);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(buffer[2], 9);
    EXPECT_EQ(buffer[3], 0xAA);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(got[0], 8);
}

TEST(DebugPrintf, FormatsItsArgumentsAndCutsTheTextAt999Characters)
{
    Debug_SetSink([](const char *text) { g_printed = text; });
    Debug_Printf("init end %d\r\n", 1);
    EXPECT_EQ(g_printed, "init end 1\r\n");
    const std::string longText(1200, 'x');
    // The 1200 letters already exceed the limit, so the 7 after them is lost as well.
    Debug_Printf("%s%d", longText.c_str(), 7);
    EXPECT_EQ(g_printed, std::string(999, 'x'));
    // The sink stays set between calls, so it is taken out before other tests run.
    Debug_SetSink(nullptr);
}

}  // namespace
