#ifndef MODELDESC_H
#define MODELDESC_H

#include <QString>

// A panel model's description for people, read from the model catalogue's description files.
// Each field is filled from the XML element of the same name. A plain value record.
class ModelDesc
{
public:
    double Inch = 0;   // screen diagonal in inches
    QString Pixels;    // "width*height" of the horizontal panel
    qint32 Colors = 0;
    QString Memory;
    QString Flash;
    QString Voltage;
    bool COM1 = false;
    bool COM2 = false;
    bool COM3 = false;
    bool CAN1 = false;
    bool CAN2 = false;
    bool USB = false;
    bool Ethernet = false;

    QString pixels() const { return Pixels; }
    QString memory() const { return Memory; }
    QString voltage() const { return Voltage; }

    // The texts shown for the model and copied into a project's system parameters; the same
    // in both interface languages.
    QString inchText() const;     // "7.0 inch"
    QString lcdText() const;      // "65536 Colors 7 TFT LCD"
    QString flashText() const;    // "128M(nandFlash)"
    QString comText() const;      // "COM1/COM2"
    QString canText() const;      // "CAN1/CAN2"
    QString usbText() const;      // "USB device"
    QString ethernetText() const; // "Ethernet"
};

// The first text, "/" and the second; just the other one when either is empty.
QString joinNonEmpty(const QString &first, const QString &second);

#endif
