/*
 * Pins down the record layout that the host and the driver libraries share, then the byte helpers
 * the drivers build on, then the libraries themselves. The layout tests compare the C and C++
 * views of the structs and read raw bytes at fixed offsets, so moving a field fails here. The
 * helper tests need no driver. The library tests load real drivers through DriverHost, fill the
 * shared request record and call the driver, then look at what it changed in the record and its
 * buffers.
 */
#include "checksums.h"
#include "driverdispatch.h"
#include "driverhost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

// The definitions are compiled as C, so without C linkage here the names would be mangled and the
// link would fail.
extern "C" size_t contractSizeFromC(void);
extern "C" size_t contractOffsetFromC(int field);

TEST(DriverContract, CAndCxxAgreeOnTheLayout)
{
    EXPECT_EQ(contractSizeFromC(), sizeof(PlcRequest));
    // The literal offsets are the contract itself: comparing only C with C++ would still pass if a
    // field moved in both. Selector 3 falls to the default case, the start of batchData.
    EXPECT_EQ(contractOffsetFromC(0), 416u);
    EXPECT_EQ(contractOffsetFromC(1), 1136u);
    EXPECT_EQ(contractOffsetFromC(2), 1210u);
    EXPECT_EQ(contractOffsetFromC(3), 9u);
}

TEST(DriverContract, FieldsLandOnTheirBytes)
{
    // Write through the struct, read the raw little-endian bytes at the agreed offsets.
    PlcRequest r;
    std::memset(&r, 0, sizeof r);
    r.address = 0x01020304;
    // Element 2 of a two-byte array that starts at byte 14 lies at 14 + 2 * 2 = 18, low byte
    // first.
    r.frameLength[2] = 0xA1B2;
    r.replyLength[0] = 0x0302;
    // The last of 100 counts, at 916 + 99 * 2, so a change in the array's length or element size
    // shows up as well.
    r.replyDataCount[99] = 0x0605;
    r.bitValue = 1.0;
    const auto *b = reinterpret_cast<const uint8_t *>(&r);
    EXPECT_EQ(b[4], 0x04);
    EXPECT_EQ(b[7], 0x01);
    EXPECT_EQ(b[18], 0xB2);
    EXPECT_EQ(b[19], 0xA1);
    EXPECT_EQ(b[516], 0x02);
    EXPECT_EQ(b[517], 0x03);
    EXPECT_EQ(b[916 + 198], 0x05);
    EXPECT_EQ(b[1143], 0x3F); // high byte of 1.0 as a little-endian double
    EXPECT_EQ(b[1142], 0xF0);

    BatchRequest batch;
    // Clears the nine bytes before batchData and a little of the data; the rest of the record
    // stays uninitialised and must not be read here.
    std::memset(&batch, 0, 16);
    // Unlike the request record, the batch header holds its numbers high byte first: 01 02 is
    // 0x0102, and 00 01 86 A0 is 100000.
    batch.batchCount[0] = 0x01;
    batch.batchCount[1] = 0x02;
    batch.batchAddress[0] = 0x00;
    batch.batchAddress[1] = 0x01;
    batch.batchAddress[2] = 0x86;
    batch.batchAddress[3] = 0xA0;
    EXPECT_EQ(tvnBatchCount(&batch), 0x0102);
    EXPECT_EQ(tvnBatchAddress(&batch), 100000u);
}

TEST(DriverHelpers, ModbusCrc16)
{
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(modbusCrc16(check, sizeof check), 0x4B37);
    // With no bytes to process the result is the CRC's starting value, and the null pointer is not
    // read.
    EXPECT_EQ(modbusCrc16(nullptr, 0), 0xFFFF);
    // Read of 10 holding registers from 0 at station 1: the textbook frame ends C5 CD.
    uint8_t frame[8] = {0x01, 0x03, 0x00, 0x00, 0x00, 0x0A};
    // The CRC goes in right after the six bytes it covers, low byte first, so C5 CD on the line is
    // the value 0xCDC5.
    putModbusCrc(frame, 6);
    EXPECT_EQ(frame[6], 0xC5);
    EXPECT_EQ(frame[7], 0xCD);
}

TEST(DriverHelpers, HexAndSum)
{
    uint8_t out[2];
    putHexByte(out, 0x3A);
    EXPECT_EQ(out[0], '3');
    EXPECT_EQ(out[1], 'A');
    EXPECT_EQ(parseHexByte(out), 0x3A);
    // Lower-case digits are accepted when parsing, although putHexByte writes upper case.
    const uint8_t lower[] = {'f', 'e'};
    EXPECT_EQ(parseHexByte(lower), 0xFE);
    const uint8_t bad[] = {'G', '0'};
    EXPECT_EQ(parseHexByte(bad), -1);
    // The colon follows '9' in ASCII, so this catches a digit range that is one too wide.
    EXPECT_EQ(hexValue(':'), -1);
    // Only the low four bits choose the digit, so callers need not mask the value first.
    EXPECT_EQ(hexDigit(0x1F), 'F');
    const uint8_t bytes[] = {0xFF, 0x02, 0x30};
    // The sum is kept to eight bits: 0xFF + 0x02 + 0x30 is 0x131, which leaves 0x31.
    EXPECT_EQ(byteSum(bytes, 3), 0x31);
}

TEST(DriverHelpers, UnpackMovesForwardInPlace)
{
    uint8_t buf[8] = {9, 9, 9, 0x12, 0x34, 0x56, 0x78, 0xAA};
    // Source bytes 3 to 6 overlap destination bytes 0 to 3. Byte 3 is both the first one read and
    // the last one written, so the words have to be moved from the front.
    moveWordsSwappedToStart(buf, 3, 4);
    EXPECT_EQ(buf[0], 0x34);
    EXPECT_EQ(buf[1], 0x12);
    EXPECT_EQ(buf[2], 0x78);
    EXPECT_EQ(buf[3], 0x56);
    uint8_t copy[6] = {1, 2, 3, 4, 5, 6};
    moveToStart(copy, 2, 4);
    EXPECT_EQ(std::memcmp(copy, "\x03\x04\x05\x06", 4), 0);
}

// Each driver library exports DllFun and nothing else.
TEST(DriverLibraries, ExportOnlyDllFun)
{
    std::stringstream names(TVN_DRIVER_NAMES);
    std::string name;
    int checked = 0;
    while (std::getline(names, name, ',')) {
        if (name.empty())
            continue;
        const std::string path = driverPath(name);
        // Error output is merged in, so a message from nm lands among the symbols and shows up in
        // the checks below.
        const std::string command = "nm -D --defined-only '" + path + "' 2>&1";
        FILE *pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char line[512];
        std::vector<std::string> symbols;
        while (std::fgets(line, sizeof line, pipe)) {
            std::string s(line);
            while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
                s.pop_back();
            // nm prints the address, type and name separated by spaces, so the name is what
            // follows the last space.
            const size_t space = s.rfind(' ');
            symbols.push_back(space == std::string::npos ? s : s.substr(space + 1));
        }
        EXPECT_EQ(::pclose(pipe), 0) << path;
        ASSERT_EQ(symbols.size(), 1u) << path;
        EXPECT_EQ(symbols[0], "DllFun") << path;

        DriverHost host(path);
        EXPECT_TRUE(host.loaded()) << host.loadError();
        ++checked;
    }
    // An empty name list would otherwise pass without testing a single library.
    EXPECT_GE(checked, 1);
}

// Operations without a meaning in the Modbus drivers leave the record as it was, and a check
// without a sent frame fails without touching the buffer.
TEST(DriverLibraries, UnservedOperationsChangeNothing)
{
    for (const std::string name : {"Tessmar", "Sorvik"}) {
        DriverHost host(driverPath(name));
        ASSERT_TRUE(host.loaded()) << host.loadError();
        for (uint8_t op : {uint8_t(7), uint8_t(8), uint8_t(9), uint8_t(14), uint8_t(200)}) {
            host.prepare('D', 1, 100, 1, op);
            // A known fill makes a write at the start of the send buffer visible even when the
            // record itself is unchanged.
            std::memset(host.sendBuffer(), 0x5A, TVN_SEND_BUFFER_SIZE);
            PlcRequest before = host.request();
            host.call();
            EXPECT_EQ(std::memcmp(&before, &host.request(), sizeof before), 0)
                << name << " operation " << int(op);
            EXPECT_EQ(host.sendBuffer()[0], 0x5A);
        }
        host.request().frameIndex = 0;
        // Preset to the passing value, so the failure expected below is not just a leftover zero.
        host.request().replyOk = 1;
        std::memset(host.replyBuffer(), 0x11, 16);
        EXPECT_FALSE(host.check({}));
        EXPECT_EQ(host.replyBuffer()[0], 0x11) << name;
    }
}

// The reply check of a Modbus or computer-link driver takes the length it expects of the reply,
// not the host's count of bytes received; the programming-port check compares the two itself.
TEST(DriverLibraries, TheReplyCheckTakesTheExpectedLengthNotTheReceivedCount)
{
    // STX and the head, the data characters, ETX and the sum of everything after STX.
    auto sumFramed = [](Bytes r, const char *data) {
        r.insert(r.end(), data, data + std::strlen(data));
        r.push_back(0x03);
        uint8_t sum[2];
        // The sum leaves out STX but takes in ETX. For the Pellinore reply it is 0x1BA, cut to
        // 0xBA and sent as the characters 'B' and 'A'.
        putHexByte(sum, byteSum(r.data() + 1, uint16_t(r.size() - 1)));
        r.insert(r.end(), sum, sum + 2);
        return r;
    };
    struct Case
    {
        const char *driver;
        Bytes reply;
        bool good;
        Bytes data;
    };
    // The same word ends up in different byte order: Tessmar swaps the two bytes, Sorvik keeps
    // them as received, and Pellinore decodes the hex text and swaps. Quillon's frame is well
    // formed and fails only because the received count is 0.
    const Case cases[] = {
        {"Tessmar", withModbusCrc(hexBytes("01 03 02 12 34")), true, {0x34, 0x12}},
        {"Sorvik", withModbusCrc(hexBytes("01 03 02 12 34")), true, {0x12, 0x34}},
        {"Pellinore", sumFramed({0x02, '0', '1', 'F', 'F'}, "1234"), true, {0x34, 0x12}},
        {"Quillon", sumFramed({0x02}, "3412"), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.driver);
        DriverHost host(driverPath(c.driver));
        ASSERT_TRUE(host.loaded()) << host.loadError();
        host.prepare('D', 1, 100, 1, REQ_READ);
        host.build();
        PlcRequest &r = host.request();
        // Slot 0 of replyLength holds the number of frames, so the reply to the first frame is
        // described in slot 1, and frameIndex 1 selects it.
        ASSERT_EQ(r.replyLength[1], c.reply.size());
        r.frameIndex = 1;
        std::memcpy(host.replyBuffer(), c.reply.data(), c.reply.size());
        r.receivedLength = 0; // whatever the host counted, the check reads the expected length
        r.operation = REQ_CHECK_REPLY;
        host.call();
        EXPECT_EQ(r.replyOk, c.good ? 1 : 0);
        if (c.good) {
            EXPECT_EQ(Bytes(host.replyBuffer(), host.replyBuffer() + c.data.size()), c.data);
        }
    }
}
