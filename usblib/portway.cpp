/*
 * Opens the first matching panel through a replaceable table of libusb calls and moves raw bytes
 * over its bulk endpoints. The exported C functions pass their calls to one shared device object,
 * whose null handle means not connected. Connect must come before reads and writes.
 */
#define PORTWAY_BUILD
#include "portway.h"

#include <usb.h>

#include <cstdio>

namespace portway {

namespace {

// Filled by position, so the order must follow the fields of LibusbCalls; claim and release share
// a signature, and swapping them would still compile.
const LibusbCalls kLibusb = {
    usb_init, usb_find_busses, usb_find_devices, usb_get_busses, usb_open, usb_claim_interface,
    usb_release_interface, usb_close, usb_bulk_read, usb_bulk_write, usb_strerror,
};

const LibusbCalls *g_calls = &kLibusb;

// The first device with the panel's ids, in bus order and then device order; only that one
// is ever tried.
usb_dev_handle *findUsbDevice(const LibusbCalls &usb)
{
    for (usb_bus *bus = usb.get_busses(); bus; bus = bus->next) {
        for (struct usb_device *dev = bus->devices; dev; dev = dev->next) {
            if (dev->descriptor.idVendor == BulkDevice::kVendorId
                && dev->descriptor.idProduct == BulkDevice::kProductId)
                return usb.open(dev);
        }
    }
    return nullptr;
}

BulkDevice &programDevice()
{
    static BulkDevice device;
    return device;
}

} // namespace

void setLibusbCalls(const LibusbCalls *calls)
{
    // A handle goes to whichever table is set at the time of the call, so change tables only while
    // no device is open.
    g_calls = calls ? calls : &kLibusb;
}

const LibusbCalls &libusbCalls()
{
    return *g_calls;
}

// Returns nothing: the outcome goes to standard output, and callers learn it from isConnected.
void BulkDevice::connect()
{
    const LibusbCalls &usb = *g_calls;
    m_handle = nullptr;
    usb.init();
    usb.find_busses();
    usb.find_devices();
    m_handle = findUsbDevice(usb);
    if (!m_handle) {
        std::printf("error opening device: \n%s\n", usb.strerror());
        return;
    }
    std::printf("success: device %04X:%04X opened\n", kVendorId, kProductId);
    if (usb.claim_interface(m_handle, kInterface) < 0) {
        std::printf("error claiming interface #%d:\n%s\n", kInterface, usb.strerror());
        // Without the interface the handle is given up, so isConnected reports 0 and later
        // transfers return -1.
        usb.close(m_handle);
        m_handle = nullptr;
        return;
    }
    std::printf("success: claim_interface #%d\n", kInterface);
}

void BulkDevice::disconnect()
{
    if (!m_handle)
        return;
    g_calls->release_interface(m_handle, kInterface);
    g_calls->close(m_handle);
    m_handle = nullptr;
}

int BulkDevice::readRaw(char *buf, int len)
{
    if (!m_handle)
        return -1;
    const int got = g_calls->bulk_read(m_handle, kEndpointIn, buf, len, kReadTimeoutMs);
    // Every libusb error becomes -2, which keeps -1 for a missing device.
    return got < 0 ? -2 : got;
}

int BulkDevice::writeRaw(char *buf, int len)
{
    if (!m_handle)
        return -1;
    int sent = 0;
    int idle = 0;
    while (sent < len) {
        // A write may take only part: with len 100 and 64 taken, the next call sends 36 bytes from
        // buf + 64.
        const int n = g_calls->bulk_write(m_handle, kEndpointOut, buf + sent, len - sent, kWriteTimeoutMs);
        if (n < 0)
            return 0;
        // A device that keeps taking nothing would hold the caller here for ever.
        if (n == 0) {
            // The ninth empty write in a row fails; any progress starts the count again.
            if (++idle > kMaxIdleWrites)
                return 0;
            continue;
        }
        idle = 0;
        sent += n;
    }
    return 1;
}

} // namespace portway

extern "C" {

void Usb_init()
{
    portway::programDevice().init();
}

void Usb_connect()
{
    portway::programDevice().connect();
}

void Usb_disconnect()
{
    portway::programDevice().disconnect();
}

int Usb_isconnected()
{
    return portway::programDevice().isConnected();
}

int Usb_readRaw(char *buf, int len)
{
    return portway::programDevice().readRaw(buf, len);
}

int Usb_writeRaw(char *buf, int len)
{
    return portway::programDevice().writeRaw(buf, len);
}

// Does nothing, as writes go straight to libusb and no output is buffered here.
void Usb_clear_outbuffer()
{
}

} // extern "C"
