// Whether a disabled button looks disabled: drawn otherwise than the same button enabled.
#ifndef DISABLEDLOOK_H
#define DISABLEDLOOK_H

#include <QAbstractButton>
#include <QImage>

// The button is grabbed as it is and once enabled, then disabled again; true when the two
// pictures differ and the button is drawn as before afterwards.
inline bool looksDisabled(QAbstractButton *button)
{
    const QImage asIs = button->grab().toImage();
    button->setEnabled(true);
    const QImage enabled = button->grab().toImage();
    button->setEnabled(false);
    return asIs != enabled && button->grab().toImage() == asIs;
}

#endif
