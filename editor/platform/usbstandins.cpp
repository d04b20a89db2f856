/*
 * Forwards two sets of USB calls with C linkage, each to a portway::BulkDevice of its own, so
 * connecting or closing one family leaves the other's device alone. Results of the read, write and
 * state calls are passed back unchanged.
 */
#include "usbstandins.h"

#include "portway.h"

namespace {

portway::BulkDevice &altDevice()
{
    // Constructed on the first call, not at program start, and then shared by all functions of
    // this family.
    static portway::BulkDevice device;
    return device;
}

portway::BulkDevice &ulkDevice()
{
    static portway::BulkDevice device;
    return device;
}

} // namespace

extern "C" {

void VeyUsb_init() { altDevice().init(); }
void VeyUsb_connect() { altDevice().connect(); }
void VeyUsb_disconnect() { altDevice().disconnect(); }
int VeyUsb_isconnected() { return altDevice().isConnected(); }
int VeyUsb_readRaw(char *buf, int len) { return altDevice().readRaw(buf, len); }
int VeyUsb_writeRaw(char *buf, int len) { return altDevice().writeRaw(buf, len); }
// Nothing to discard at this level: writeRaw hands its bytes straight on and keeps none here.
void VeyUsb_clear_outbuffer() {}

void UlkUsb_init() { ulkDevice().init(); }
void UlkUsb_connect() { ulkDevice().connect(); }
void UlkUsb_disconnect() { ulkDevice().disconnect(); }
int UlkUsb_isconnected() { return ulkDevice().isConnected(); }
int UlkUsb_readRaw(char *buf, int len) { return ulkDevice().readRaw(buf, len); }
int UlkUsb_writeRaw(char *buf, int len) { return ulkDevice().writeRaw(buf, len); }
void UlkUsb_clear_outbuffer() {}

} // extern "C"
