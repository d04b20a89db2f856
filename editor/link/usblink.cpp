#include "usblink.h"

#include "portway.h"
#include "usbstandins.h"

#include <array>
#include <cstddef>

namespace {

const UsbLibrary kPortway = {Usb_init, Usb_connect, Usb_isconnected, Usb_disconnect,
                             Usb_readRaw, Usb_writeRaw, Usb_clear_outbuffer};
const UsbLibrary kAltUsb = {VeyUsb_init, VeyUsb_connect, VeyUsb_isconnected, VeyUsb_disconnect,
                            VeyUsb_readRaw, VeyUsb_writeRaw, VeyUsb_clear_outbuffer};
const UsbLibrary kUlkUsb = {UlkUsb_init, UlkUsb_connect, UlkUsb_isconnected, UlkUsb_disconnect,
                            UlkUsb_readRaw, UlkUsb_writeRaw, UlkUsb_clear_outbuffer};

std::array<const UsbLibrary *, 3> g_libraries = {&kPortway, &kAltUsb, &kUlkUsb};
const std::array<const UsbLibrary *, 3> kOwn = {&kPortway, &kAltUsb, &kUlkUsb};

} // namespace

const UsbLibrary *usbLibrary(int kind)
{
    if (kind < 0 || kind >= int(g_libraries.size()))
        return nullptr;
    return g_libraries[std::size_t(kind)];
}

void setUsbLibrary(int kind, const UsbLibrary *library)
{
    if (kind < 0 || kind >= int(g_libraries.size()))
        return;
    g_libraries[std::size_t(kind)] = library ? library : kOwn[std::size_t(kind)];
}
