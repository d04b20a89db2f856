// The USB transfer library over a stand-in for libusb's busses and transfers, and on its "no
// device" path with the real libusb.
#include <gtest/gtest.h>

#include <usb.h>

#include <QtGlobal>

#include <cstring>
#include <vector>

#include "portway.h"
#include "usbstandins.h"

namespace {

// A bus of devices whose opens, claims and transfers are scripted and logged.
struct FakeBus {
    // The address of this member also serves as the handle of an opened device, see handle().
    usb_bus bus{};
    struct usb_device devices[3]{};
    // Place in devices of the last one an open was asked for, written even when that open then
    // fails; -1 as long as none was tried.
    int openedIndex = -1;
    bool openFails = false;
    bool claimFails = false;
    int releases = 0;
    int closes = 0;
    std::vector<int> writeResults; // consumed one per bulk write; then everything is taken
    std::vector<std::pair<int, int>> writes; // offset from the first byte, length asked
    int readResult = 0;
    // Start of the caller's buffer. A test sets it before it writes, because write() logs
    // positions as distances from it.
    const char *first = nullptr;

    static FakeBus *current;
    // Chains the given ids into the bus's device list in the order written; devices has room for
    // three. The call table goes in last, when current and the list are ready to be used by it.
    FakeBus(std::initializer_list<std::pair<int, int>> ids)
    {
        current = this;
        int i = 0;
        struct usb_device *prev = nullptr;
        for (auto [vendor, product] : ids) {
            devices[i].descriptor.idVendor = quint16(vendor);
            devices[i].descriptor.idProduct = quint16(product);
            if (prev)
                prev->next = &devices[i];
            else
                bus.devices = &devices[i];
            prev = &devices[i];
            ++i;
        }
        portway::setLibusbCalls(&kCalls);
    }
    // Passing null takes the fake table out again. The tests disconnect what they opened while the
    // bus still lives, since release() and close() count through current.
    ~FakeBus()
    {
        portway::setLibusbCalls(nullptr);
        current = nullptr;
    }

    // The fakes never look behind this pointer; all that counts is that it is not null.
    static usb_dev_handle *handle() { return reinterpret_cast<usb_dev_handle *>(&current->bus); }
    static void init() {}
    static int nothing() { return 0; }
    static usb_bus *busses() { return &current->bus; }
    static usb_dev_handle *open(struct usb_device *d)
    {
        current->openedIndex = int(d - current->devices);
        return current->openFails ? nullptr : handle();
    }
    static int claim(usb_dev_handle *, int) { return current->claimFails ? -1 : 0; }
    static int release(usb_dev_handle *, int) { return ++current->releases, 0; }
    static int close(usb_dev_handle *) { return ++current->closes, 0; }
    static int read(usb_dev_handle *, int ep, char *, int, int timeout)
    {
        EXPECT_EQ(ep, 0x81);
        EXPECT_EQ(timeout, 3000);
        return current->readResult;
    }
    static int write(usb_dev_handle *, int ep, const char *bytes, int size, int timeout)
    {
        EXPECT_EQ(ep, 0x02);
        EXPECT_EQ(timeout, 5000);
        // Logged before the result is chosen, so a write that fails or takes nothing is in the
        // list too.
        current->writes.push_back({int(bytes - current->first), size});
        if (current->writeResults.empty())
            return size;
        const int r = current->writeResults.front();
        current->writeResults.erase(current->writeResults.begin());
        return r;
    }
    static char *error() { return const_cast<char *>("no such device"); }
    // The entries are matched to the table's members by position; nothing() fills two of them.
    inline static const portway::LibusbCalls kCalls = {init, nothing, nothing, busses, open, claim,
                                                       release, close, read, write, error};
};
FakeBus *FakeBus::current = nullptr;

constexpr int kPanel = 0x7367;
constexpr int kProduct = 0x616C;

} // namespace

TEST(Portway, ConnectOpensTheFirstPanelInBusOrderOnly)
{
    FakeBus bus({{0x1234, 0x0001}, {kPanel, kProduct}, {kPanel, kProduct}});
    bus.openFails = true;
    // The library's device outlives a single test, so one left over from before is dropped first.
    Usb_disconnect();
    Usb_init();
    Usb_connect();
    EXPECT_EQ(bus.openedIndex, 1);
    EXPECT_EQ(Usb_isconnected(), 0); // the second match is never tried

    bus.openFails = false;
    Usb_connect();
    EXPECT_EQ(bus.openedIndex, 1);
    EXPECT_EQ(Usb_isconnected(), 1);
    Usb_disconnect();
    EXPECT_EQ(Usb_isconnected(), 0);
    EXPECT_EQ(bus.releases, 1);
    Usb_disconnect(); // a second one does nothing
    EXPECT_EQ(bus.releases, 1);
}

TEST(Portway, AClaimThatFailsLeavesNothingOpen)
{
    FakeBus bus({{kPanel, kProduct}});
    bus.claimFails = true;
    Usb_init();
    Usb_connect();
    EXPECT_EQ(Usb_isconnected(), 0);
    // The open had succeeded, so its handle has to be given back once the claim fails.
    EXPECT_EQ(bus.closes, 1);
    Usb_disconnect();
    EXPECT_EQ(bus.releases, 0);
    char b[4] = {};
    EXPECT_EQ(Usb_writeRaw(b, 4), -1);
    // Without a device even an empty write is refused with -1; with one connected the same call
    // gives 1.
    EXPECT_EQ(Usb_writeRaw(b, 0), -1);
    EXPECT_EQ(Usb_readRaw(b, 4), -1);
}

// With results {3, 7} the first call asks for 10 bytes at 0 and gets rid of 3, the second asks for
// the remaining 7 at 3, and the write reports 1. With {4, -110} the second call, 6 bytes at 4,
// fails and the write reports 0. The row of 20 zeros has to be longer than the number of calls
// expected, or the fake would run out of script, take everything and turn the stall into a
// success.
TEST(Portway, WritesGoOnFromTheFirstUnsentByteAndEndOnAnErrorOrAStall)
{
    struct Case {
        std::vector<int> results;
        int expected;
        std::vector<std::pair<int, int>> calls;
    } cases[] = {
        {{}, 1, {{0, 10}}},
        {{3, 7}, 1, {{0, 10}, {3, 7}}},
        {{4, -110}, 0, {{0, 10}, {4, 6}}},
        // A device that keeps taking nothing is given up on.
        {std::vector<int>(20, 0), 0, std::vector<std::pair<int, int>>(portway::BulkDevice::kMaxIdleWrites + 1, {0, 10})},
    };
    for (const Case &c : cases) {
        FakeBus bus({{kPanel, kProduct}});
        Usb_init();
        Usb_connect();
        ASSERT_EQ(Usb_isconnected(), 1);
        char bytes[10] = {};
        bus.first = bytes;
        bus.writeResults = c.results;
        EXPECT_EQ(Usb_writeRaw(bytes, 10), c.expected);
        EXPECT_EQ(bus.writes, c.calls);
        bus.writes.clear();
        EXPECT_EQ(Usb_writeRaw(bytes, 0), 1);
        EXPECT_TRUE(bus.writes.empty());
        Usb_disconnect();
    }
}

TEST(Portway, ReadsReturnWhatOnePacketHeld)
{
    FakeBus bus({{kPanel, kProduct}});
    Usb_init();
    Usb_connect();
    char b[32];
    bus.readResult = 4;
    EXPECT_EQ(Usb_readRaw(b, 32), 4);
    // A failed transfer comes back as -2, which keeps it apart from the -1 of a missing device.
    bus.readResult = -110;
    EXPECT_EQ(Usb_readRaw(b, 32), -2);
    Usb_disconnect();
}

TEST(Portway, TheOtherFamiliesKeepDevicesOfTheirOwn)
{
    FakeBus bus({{kPanel, kProduct}});
    Usb_init();
    Usb_connect();
    EXPECT_EQ(Usb_isconnected(), 1);
    EXPECT_EQ(VeyUsb_isconnected(), 0);
    EXPECT_EQ(UlkUsb_isconnected(), 0);
    // Both families open the same fake device here; what is tested is that each keeps its own
    // connected state.
    UlkUsb_connect();
    EXPECT_EQ(UlkUsb_isconnected(), 1);
    Usb_disconnect();
    EXPECT_EQ(UlkUsb_isconnected(), 1);
    UlkUsb_disconnect();
}

// Holds on a machine that has no such panel plugged in.
TEST(Portway, WithTheRealLibusbAndNoPanelNothingConnects)
{
    portway::setLibusbCalls(nullptr);
    Usb_disconnect();
    Usb_init();
    Usb_connect();
    EXPECT_EQ(Usb_isconnected(), 0);
    char b[4] = {};
    EXPECT_EQ(Usb_readRaw(b, 4), -1);
    EXPECT_EQ(Usb_writeRaw(b, 4), -1);
    Usb_clear_outbuffer();
    EXPECT_EQ(Usb_isconnected(), 0);
}
