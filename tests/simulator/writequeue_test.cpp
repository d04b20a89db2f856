// Writes from items to internal memory and to the links' write queues: momentary bits and their
// resets, word order by PLC type, the scaling of entered numbers, texts, full queues, and the
// kernel's one-task-at-a-time rule that keeps the shared write value and the queue append safe.
#include "debugprintf.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "memoryareas.h"
#include "os.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "touchactions.h"
#include "writequeue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

namespace {

void setAddr(ItemAttr &a, int at, uint8_t link, uint8_t area, uint32_t address, uint8_t station = 1)
{
    ItemAddr *p = a.addr(at);
    *p = ItemAddr{};
    p->link = link;
    p->area = area;
    p->station = station;
    p->address = address;
}

class WriteQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
        std::memset(Item_Attr, 0, sizeof(ItemAttr) * 8);
        for (int i = 0; i < 8; ++i)
            Item_Attr[i].u8(ITEM_VISIBLE) = 1;
        Item_Count = 8;
        WriteQueue_Reset();
        Touch_Reset();
        Memory_ClearAreas();
        Com1_Settings = LinkSettings{};
        Com2_Settings = LinkSettings{};
        Kbd_Reset();
    }

    // A bit switch of operation op writing M100 on COM1 (area 'M').
    ItemAttr &bitSwitch(int item, uint32_t op, uint8_t link = 1)
    {
        ItemAttr &a = Item_Attr[item];
        a.u8(ITEM_KONGLX) = KIND_SWITCH;
        a.setU16(162, 0);
        a.setU32(176, op);
        setAddr(a, 180, link, link ? 'M' : 'B', 100 + uint32_t(item));
        return a;
    }

    static const WriteQueueEntry &entry(const WriteQueue &q, int i) { return q.entries[i]; }
};

TEST_F(WriteQueueTest, MomentaryBitIsResetAtReleaseAndOnceMoreAHundredCyclesLater)
{
    bitSwitch(0, 2);
    Item_OnPress(0);
    ASSERT_EQ(Com1_WriteQueue.count, 1);
    EXPECT_EQ(entry(Com1_WriteQueue, 0).bitValue, 1.0);
    EXPECT_EQ(entry(Com1_WriteQueue, 0).address, 100u);
    EXPECT_EQ(entry(Com1_WriteQueue, 0).count, 1);

    Item_OnRelease(0);  // LB3979 is 0: the reset is queued at once
    ASSERT_EQ(Com1_WriteQueue.count, 2);
    EXPECT_EQ(entry(Com1_WriteQueue, 1).bitValue, 0.0);
    EXPECT_EQ(entry(Com1_WriteQueue, 1).address, 100u);

    // The link calls the rewrite at the end of every read cycle: about 100 later, a second "0".
    for (int i = 0; i < 98; ++i)
        ReWrite_diandong();
    EXPECT_EQ(Com1_WriteQueue.count, 2);
    ReWrite_diandong();
    ASSERT_EQ(Com1_WriteQueue.count, 3);
    EXPECT_EQ(entry(Com1_WriteQueue, 2).address, 100u);
    EXPECT_EQ(entry(Com1_WriteQueue, 2).bitValue, 0.0);

    // The next momentary release resets the new bit and the old one once more.
    bitSwitch(1, 2);
    Item_OnPress(1);
    Item_OnRelease(1);
    ASSERT_EQ(Com1_WriteQueue.count, 6);
    EXPECT_EQ(entry(Com1_WriteQueue, 3).address, 101u);
    EXPECT_EQ(entry(Com1_WriteQueue, 3).bitValue, 1.0);
    EXPECT_EQ(entry(Com1_WriteQueue, 4).address, 100u);
    EXPECT_EQ(entry(Com1_WriteQueue, 5).address, 101u);
    EXPECT_EQ(entry(Com1_WriteQueue, 5).bitValue, 0.0);
}

TEST_F(WriteQueueTest, MomentaryResetWaitsForTheReadCycleWhenAskedTo)
{
    Memory_WriteBit(3979, 1);
    bitSwitch(0, 2);
    Item_OnPress(0);
    Item_OnRelease(0);
    EXPECT_EQ(Com1_WriteQueue.count, 1);  // only the "1"
    ReWrite_diandong();                   // the read cycle completes
    ASSERT_EQ(Com1_WriteQueue.count, 2);
    EXPECT_EQ(entry(Com1_WriteQueue, 1).bitValue, 0.0);
}

TEST_F(WriteQueueTest, BitOperationsOnInternalMemory)
{
    struct Case {
        uint32_t op;
        double shown;
        uint8_t bit;
    } cases[] = {{0, 0.0, 1}, {1, 1.0, 0}, {3, 1.0, 0}, {3, 0.0, 1}, {3, 0.5, 1}};
    for (const Case &c : cases) {
        ItemAttr &a = bitSwitch(0, c.op, 0);
        Memory_WriteBit(100, c.bit ? 0 : 1);
        a.addr(180)->value = c.shown;
        Item_OnPress(0);
        EXPECT_EQ(Memory_ReadBit(100), c.bit) << "operation " << c.op << " shown " << c.shown;
        EXPECT_EQ(double(a.addr(180)->value), double(c.bit));
    }
}

TEST_F(WriteQueueTest, Signed32OnSiemensSwapsTheWords)
{
    Com1_Settings.plcType = 2;
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_SWITCH;
    a.setU16(162, 1);
    a.setU32(180, 0);  // write the constant
    a.setU32(184, 3);  // 32-bit signed
    a.setF64(188, -2.0);
    setAddr(a, 212, 1, 'V', 10);
    Item_OnPress(0);
    ASSERT_EQ(Com1_WriteQueue.count, 1);
    const uint8_t *d = entry(Com1_WriteQueue, 0).data;
    EXPECT_EQ(d[0], 0xFF);
    EXPECT_EQ(d[1], 0xFF);
    EXPECT_EQ(d[2], 0xFE);
    EXPECT_EQ(d[3], 0xFF);
    EXPECT_EQ(entry(Com1_WriteQueue, 0).count, 2);
}

TEST_F(WriteQueueTest, BcdWordSwitchWritesTheCodeOfItsScaledValueOnce)
{
    // A 16-bit BCD word switch with one decimal place on internal memory: the entry 1.2 is 12
    // tenths, written as 0x0012; an increment from 9 by 1 stores 10 and writes 0x0010, and the
    // next one goes on from 10, not from the code 16.
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_SWITCH;
    a.setU16(162, 1);
    a.setU32(176, 1);  // one decimal place
    a.setU32(184, 4);  // 16-bit BCD
    setAddr(a, 212, 0, 'W', 20);
    a.setU32(180, 1);  // enter a value
    KbdValue = 1.2;
    Word_WriteInput(0);
    EXPECT_EQ(Memory_ReadWord('W', 20), 0x0012);

    a.setU32(180, 3);  // increment, clamped
    a.setF64(188, 1.0);
    a.setF64(196, 99.0);
    a.addr(212)->value = 9.0;
    Word_IncrementClamp(0);
    EXPECT_EQ(a.addr(212)->value, 10.0);
    EXPECT_EQ(Memory_ReadWord('W', 20), 0x0010);
    Word_IncrementClamp(0);
    EXPECT_EQ(a.addr(212)->value, 11.0);
    EXPECT_EQ(Memory_ReadWord('W', 20), 0x0011);
}

TEST_F(WriteQueueTest, NumericEntryScalingAndTypeLimits)
{
    struct Case {
        double entered;
        int decimals, type;
        bool scaling;
        double gain, offset;
        uint32_t written;
        int words;
    } cases[] = {
        {12.3, 1, 0, true, 2.0, 1.0, 61, 1},          // (123 - 1) / 2
        {12345, 0, 2, false, 1, 0, 0x9999, 1},        // 16-bit BCD above 9999
        {1234, 0, 2, false, 1, 0, 0x1234, 1},
        {-40000, 0, 0, false, 1, 0, 0xFFFF8000u, 1},  // held to -32768
        {70000, 0, 1, false, 1, 0, 65535, 1},
        {-5, 0, 5, false, 1, 0, 0xFFFFFFFBu, 2},
        {5000000000.0, 0, 6, false, 1, 0, 0xFFFFFFFFu, 2},
    };
    for (const Case &c : cases) {
        SetUp();
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_NUMERIC;
        a.setU16(186, uint16_t(c.decimals));
        a.setU16(188, uint16_t(c.type));
        a.u8(166) = c.scaling ? 1 : 0;
        a.setF64(212, c.gain);
        a.setF64(220, c.offset);
        setAddr(a, 440, 0, 'W', 20);
        KbdValue = c.entered;
        NumEntry_Write(0);
        const uint32_t got = Memory_ReadWord('W', 20) | (c.words == 2 ? uint32_t(Memory_ReadWord('W', 21)) << 16 : 0);
        const uint32_t want = c.words == 2 ? c.written : (c.written & 0xFFFF);
        EXPECT_EQ(got, want) << "entry " << c.entered << " type " << c.type;
        if (c.words == 1) {
            EXPECT_EQ(Memory_ReadWord('W', 21), 0) << "one word only for type " << c.type;
        }
    }
}

TEST_F(WriteQueueTest, TextOnModbusSwapsTheCharactersOfEachWord)
{
    Com1_Settings.plcType = 1;
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_ASCII;
    a.u8(165) = 1;
    setAddr(a, 268, 1, '4', 0);
    std::memcpy(a.data + ITEM_KBD_TEXT, "AB", 2);
    KbdMax = 2;
    AsciiEntry_Write(0);
    ASSERT_EQ(Com1_WriteQueue.count, 1);
    EXPECT_EQ(entry(Com1_WriteQueue, 0).count, 1);
    EXPECT_EQ(entry(Com1_WriteQueue, 0).data[0], 'B');
    EXPECT_EQ(entry(Com1_WriteQueue, 0).data[1], 'A');

    // In internal memory the characters go two a word, the first in the low byte; an odd
    // length keeps the high byte of the last word.
    SetUp();
    ItemAttr &b = Item_Attr[0];
    b.u8(ITEM_KONGLX) = KIND_ASCII;
    b.u8(165) = 1;
    setAddr(b, 268, 0, 'W', 30);
    Memory_WriteWord('W', 31, 0x7700);
    std::memcpy(b.data + ITEM_KBD_TEXT, "XYZ", 3);
    KbdMax = 3;
    AsciiEntry_Write(0);
    EXPECT_EQ(Memory_ReadWord('W', 30), uint16_t('X' | 'Y' << 8));
    EXPECT_EQ(Memory_ReadWord('W', 31), uint16_t('Z'));  // length made even: the zero follows
}

TEST_F(WriteQueueTest, FullQueueLosesTheWriteInternalMemoryNever)
{
    Com2_WriteQueue.count = WRITE_QUEUE_SIZE;
    ItemAttr &a = bitSwitch(0, 0, 2);
    Item_OnPress(0);
    EXPECT_EQ(Com2_WriteQueue.count, WRITE_QUEUE_SIZE);
    bitSwitch(0, 0, 0);
    (void)a;
    for (int i = 0; i < 3 * WRITE_QUEUE_SIZE; ++i) {
        Memory_WriteBit(100, 0);
        Item_OnPress(0);
        ASSERT_EQ(Memory_ReadBit(100), 1);
    }
}

std::string g_debugText;

TEST_F(WriteQueueTest, PasswordMaskedEntryNeverReachesTheDebugOutput)
{
    Debug_SetSink([](const char *t) { g_debugText += t; });
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_NUMERIC;
    setAddr(a, 440, 0, 'W', 20);
    for (const uint8_t mask : {0, 1}) {
        g_debugText.clear();
        a.u8(169) = mask;
        KbdValue = 4242;
        NumEntry_Write(0);
        EXPECT_EQ(Memory_ReadWord('W', 20), 4242);
        EXPECT_EQ(g_debugText.find("4242") == std::string::npos, mask == 1) << g_debugText;
    }
    Debug_SetSink(nullptr);
}

// Two kernel tasks write through the one shared write value and append to the COM1 queue
// without a lock, with kernel calls between their writes: the kernel lets one run at a time, so
// every entry carries its own address in its data.
void writer(void *arg)
{
    const uint32_t base = uint32_t(reinterpret_cast<intptr_t>(arg));
    ItemAddr a{};
    a.link = 1;
    a.area = 'D';
    a.count = 2;
    for (uint32_t k = 0; k < WRITE_QUEUE_SIZE / 2; ++k) {
        a.address = base + k;
        WriteValue_SetU32(base + k);
        Plc_QueueWrite(&a, PANEL_WRITE_ITEM, 0);
        OSTimeDly(1);
    }
    for (;;)
        OSTimeDly(60000);
}

TEST_F(WriteQueueTest, TasksShareTheWriteValueAndQueueOneAtATime)
{
    OS_SetManualTick(true);
    OSInit();
    ASSERT_EQ(OSTaskCreate(writer, reinterpret_cast<void *>(intptr_t(1000)), nullptr, 6), OS_ERR_NONE);
    ASSERT_EQ(OSTaskCreate(writer, reinterpret_cast<void *>(intptr_t(5000)), nullptr, 7), OS_ERR_NONE);
    std::thread kernel(OSStart);
    ASSERT_TRUE(OS_WaitIdle());
    for (int i = 0; i < WRITE_QUEUE_SIZE; ++i)
        OS_TickStep(1);
    EXPECT_TRUE(OS_Shutdown(3000));
    kernel.join();
    ASSERT_EQ(Com1_WriteQueue.count, WRITE_QUEUE_SIZE);
    int fromFirst = 0;
    for (int i = 0; i < WRITE_QUEUE_SIZE; ++i) {
        const WriteQueueEntry &e = Com1_WriteQueue.entries[i];
        uint32_t v;
        std::memcpy(&v, e.data, 4);
        EXPECT_EQ(v, e.address) << "entry " << i;
        fromFirst += e.address < 5000;
    }
    EXPECT_EQ(fromFirst, WRITE_QUEUE_SIZE / 2);
}

}  // namespace
