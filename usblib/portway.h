#ifndef PORTWAY_H
#define PORTWAY_H

#if defined(PORTWAY_BUILD)
#define PORTWAY_EXPORT __attribute__((visibility("default")))
#else
#define PORTWAY_EXPORT
#endif

// Raw bytes to and from one operator panel over USB (vendor 0x7367, product 0x616C,
// interface 0, bulk OUT 0x02, bulk IN 0x81). The library keeps one device for the whole
// program; the callers frame the bytes.
extern "C" {
PORTWAY_EXPORT void Usb_init();
PORTWAY_EXPORT void Usb_connect();
PORTWAY_EXPORT void Usb_disconnect();
PORTWAY_EXPORT int Usb_isconnected();
// Bytes received (0 .. len); -1 without a device, -2 when the read failed or timed out.
PORTWAY_EXPORT int Usb_readRaw(char *buf, int len);
// 1 when all bytes were sent; 0 when a write failed; -1 without a device.
PORTWAY_EXPORT int Usb_writeRaw(char *buf, int len);
PORTWAY_EXPORT void Usb_clear_outbuffer();
}

struct usb_dev_handle;
struct usb_device;
struct usb_bus;

namespace portway {

// The libusb calls the library makes, one pointer each, so that a test can stand in for the
// bus. The real table is libusb's own functions.
struct LibusbCalls {
    void (*init)();
    int (*find_busses)();
    int (*find_devices)();
    usb_bus *(*get_busses)();
    usb_dev_handle *(*open)(struct usb_device *dev);
    int (*claim_interface)(usb_dev_handle *dev, int interface);
    int (*release_interface)(usb_dev_handle *dev, int interface);
    int (*close)(usb_dev_handle *dev);
    int (*bulk_read)(usb_dev_handle *dev, int ep, char *bytes, int size, int timeout);
    int (*bulk_write)(usb_dev_handle *dev, int ep, const char *bytes, int size, int timeout);
    char *(*strerror)();
};

// One panel connection: the same seven operations with a device handle of its own. The
// exported functions use one object for the whole program; the editor's stand-ins for the
// other panel families use objects of their own.
class PORTWAY_EXPORT BulkDevice
{
public:
    static constexpr int kVendorId = 0x7367;
    static constexpr int kProductId = 0x616C;
    static constexpr int kInterface = 0;
    static constexpr int kEndpointOut = 0x02;
    static constexpr int kEndpointIn = 0x81;
    static constexpr int kWriteTimeoutMs = 5000;
    static constexpr int kReadTimeoutMs = 3000;
    // A write that libusb reports as done without moving a byte is asked again at most this
    // many times in a row before the write counts as failed.
    static constexpr int kMaxIdleWrites = 8;

    void init() { m_handle = nullptr; }
    void connect();
    void disconnect();
    int isConnected() const { return m_handle ? 1 : 0; }
    int readRaw(char *buf, int len);
    int writeRaw(char *buf, int len);

private:
    usb_dev_handle *m_handle = nullptr;
};

// The calls in use; null restores libusb's own.
PORTWAY_EXPORT void setLibusbCalls(const LibusbCalls *calls);
PORTWAY_EXPORT const LibusbCalls &libusbCalls();

} // namespace portway

#endif // PORTWAY_H
