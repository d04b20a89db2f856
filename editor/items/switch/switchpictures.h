#ifndef SWITCHPICTURES_H
#define SWITCHPICTURES_H

#include <QtGlobal>

// The built-in button pictures are resources of the editor's library, which a program links
// statically: the first item that draws one registers them.
inline void initSwitchPictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(switch);
        return true;
    }();
    (void)done;
}

#endif // SWITCHPICTURES_H
