#ifndef USBSTANDINS_H
#define USBSTANDINS_H

// The USB libraries of the two other panel families, with the same seven functions as the
// editor's own transfer library. Each keeps a device of its own and reaches the panel through
// libusb the same way.
extern "C" {
void VeyUsb_init();
void VeyUsb_connect();
void VeyUsb_disconnect();
int VeyUsb_isconnected();
int VeyUsb_readRaw(char *buf, int len);
int VeyUsb_writeRaw(char *buf, int len);
void VeyUsb_clear_outbuffer();

void UlkUsb_init();
void UlkUsb_connect();
void UlkUsb_disconnect();
int UlkUsb_isconnected();
int UlkUsb_readRaw(char *buf, int len);
int UlkUsb_writeRaw(char *buf, int len);
void UlkUsb_clear_outbuffer();
}

#endif // USBSTANDINS_H
