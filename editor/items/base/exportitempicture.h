#ifndef EXPORTITEMPICTURE_H
#define EXPORTITEMPICTURE_H

#include <QString>

class QItemGroup;

// Renders a copy of a composite item into a PNG file in the "resource" folder of the current
// working folder and returns the path the file has on the panel, or an empty string when no
// copy could be made or the file could not be written. The item itself is not changed.
QString exportItemPicture(QItemGroup *item);

#endif
