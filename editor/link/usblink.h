#ifndef USBLINK_H
#define USBLINK_H

// The seven functions every USB library of the panel families offers; which one a transfer
// uses is its UsbKind (0 the editor's own transfer library, 1 and 2 the other two families).
struct UsbLibrary {
    void (*init)();
    void (*connect)();
    int (*isconnected)();
    void (*disconnect)();
    int (*readRaw)(char *buf, int len);
    int (*writeRaw)(char *buf, int len);
    void (*clear_outbuffer)();
};

// The library of a kind; null for a kind no library serves.
const UsbLibrary *usbLibrary(int kind);
// Puts another library in place of a kind's own (a test's panel); null gives it back.
void setUsbLibrary(int kind, const UsbLibrary *library);

#endif // USBLINK_H
