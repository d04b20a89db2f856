// The PLC memory the offline simulator keeps: the writes the link engine builds land in it per
// link, area and element, read back as written, as a reply of the link's PLC type would carry
// them, and within its size; the online simulator keeps none.
#include "linkdriver.h"
#include "linkstate.h"
#include "offlineplc.h"
#include "simconfig.h"
#include "valueconv.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class OfflinePlcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
        OfflinePlc_Clear();
        saved1 = Com1_Settings;
        saved2 = Com2_Settings;
        Com1_Settings.plcType = 27;
        Com2_Settings.plcType = 27;
    }
    void TearDown() override
    {
        OfflinePlc_Clear();
        Com1_Settings = saved1;
        Com2_Settings = saved2;
        Link_Channel(1).request = PlcRequest{};
        Link_Channel(2).request = PlcRequest{};
    }

    // A write as Link_WriteQueueStep hands it to the driver.
    static void write(int link, uint8_t area, uint32_t address, uint16_t count, double bit,
                      const uint8_t *data = nullptr, int bytes = 0)
    {
        PlcRequest &r = Link_Channel(link).request;
        r = PlcRequest{};
        r.area = area;
        r.address = int32_t(address);
        r.count = count;
        r.bitValue = bit;
        if (data)
            std::memcpy(r.writeData, data, size_t(bytes));
        r.operation = REQ_WRITE;
        Link_CallDriver(Link_Channel(link));
    }

    LinkSettings saved1{}, saved2{};
};

TEST_F(OfflinePlcTest, TheLinkEnginesWritesAreKeptPerLinkAreaAndElement)
{
    write(1, 'Y', 5, 1, 1.0);
    EXPECT_EQ(OfflinePlc_ReadBit(1, 'Y', 5), 1);
    EXPECT_EQ(OfflinePlc_ReadBit(1, 'Y', 6), 0);
    EXPECT_EQ(OfflinePlc_ReadBit(1, 'M', 5), 0);  // another area
    EXPECT_EQ(OfflinePlc_ReadBit(2, 'Y', 5), 0);  // the other link's PLC
    write(1, 'Y', 5, 1, 0.0);
    EXPECT_EQ(OfflinePlc_ReadBit(1, 'Y', 5), 0);

    const uint8_t words[] = {0x34, 0x12, 0x78, 0x56, 0xFF, 0xFF};
    write(2, 'D', 100, 2, 0.0, words, sizeof words);
    EXPECT_EQ(OfflinePlc_ReadWord(2, 'D', 100), 0x1234);
    EXPECT_EQ(OfflinePlc_ReadWord(2, 'D', 101), 0x5678);
    EXPECT_EQ(OfflinePlc_ReadWord(2, 'D', 102), 0);  // only the words of the count
    EXPECT_EQ(OfflinePlc_ReadWord(1, 'D', 100), 0);

    // A read, or a link without a PLC type, keeps nothing.
    PlcRequest &r = Link_Channel(1).request;
    r = PlcRequest{};
    r.area = 'D';
    r.address = 7;
    r.count = 1;
    r.writeData[0] = 9;
    r.operation = REQ_READ;
    Link_CallDriver(Link_Channel(1));
    EXPECT_EQ(OfflinePlc_ReadWord(1, 'D', 7), 0);
    Com1_Settings.plcType = 0;
    write(1, 'D', 7, 1, 0.0, words, 2);
    EXPECT_EQ(OfflinePlc_ReadWord(1, 'D', 7), 0);

    // The online simulator's PLC answers for itself.
    SimConfig_Set(*SimConfig_Find(true, 480, 272, false));
    EXPECT_FALSE(OfflinePlc_Holds(1));
    EXPECT_FALSE(OfflinePlc_WriteWord(1, 'D', 8, 3));
    SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
    EXPECT_EQ(OfflinePlc_ReadWord(1, 'D', 8), 0);
    EXPECT_FALSE(OfflinePlc_Holds(0));  // the panel's own memory is not kept here
}

TEST_F(OfflinePlcTest, AFullMemoryKeepsWhatItHoldsAndRefusesFurtherElements)
{
    for (int i = 0; i < OFFLINE_PLC_ELEMENTS; ++i)
        ASSERT_TRUE(OfflinePlc_WriteWord(1, 'D', uint32_t(i), uint16_t(i + 1))) << i;
    EXPECT_FALSE(OfflinePlc_WriteWord(1, 'D', uint32_t(OFFLINE_PLC_ELEMENTS), 5));
    EXPECT_FALSE(OfflinePlc_WriteBit(2, 'M', 0, 1));
    EXPECT_EQ(OfflinePlc_ReadWord(1, 'D', uint32_t(OFFLINE_PLC_ELEMENTS)), 0);
    EXPECT_TRUE(OfflinePlc_WriteWord(1, 'D', 17, 99));  // an element it holds takes a new value
    EXPECT_EQ(OfflinePlc_ReadWord(1, 'D', 17), 99);
    for (int i = 0; i < OFFLINE_PLC_ELEMENTS; i += 997)
        EXPECT_EQ(OfflinePlc_ReadWord(1, 'D', uint32_t(i)), i == 17 ? 99 : i + 1) << i;
    OfflinePlc_Clear();
    EXPECT_EQ(OfflinePlc_ReadWord(1, 'D', 17), 0);
    EXPECT_TRUE(OfflinePlc_WriteBit(2, 'M', 0, 1));
}

TEST_F(OfflinePlcTest, WordsReadBackThroughTheLinksOwnByteOrder)
{
    struct Case {
        uint8_t type, subtype;
        bool highWordFirst;  // the panel writes 32-bit values of these types high word first
    };
    const Case cases[] = {{27, 0, false}, {3, 0, false}, {1, 2, false}, {1, 4, true}, {2, 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type) * 10 + c.subtype);
        Com1_Settings.plcType = c.type;
        Com1_Settings.plcSubtype = c.subtype;
        OfflinePlc_WriteWord(1, 'D', 40, 0x1234);
        OfflinePlc_WriteWord(1, 'D', 41, 0xABCD);
        uint8_t b[2];
        OfflinePlc_ReplyWord(1, 'D', 40, b);
        EXPECT_EQ(Com1_DecodeU16(b), 0x1234);
        uint16_t low, high;
        OfflinePlc_Read32Words(1, 'D', 40, &low, &high);
        EXPECT_EQ(low, c.highWordFirst ? 0xABCD : 0x1234);
        EXPECT_EQ(high, c.highWordFirst ? 0x1234 : 0xABCD);
    }
}

}  // namespace
