#ifndef SCREENSWITCHINFO_H
#define SCREENSWITCHINFO_H

#include <QString>

// What a touch of a switch does to the screens and windows the panel shows.
struct ScreenSwitchInfo
{
    int operation = 0;   // 0 jump to a screen, 1 back, 2 open a window, 3 close a window
    int itemValue = 0;   // the switch item's own; the page hands it out as 0
    QString screenName;
    int screenIndex = 0; // position of the named screen or window in the scene list
    bool loginIfLevelLow = false;
    bool changeUserLevel = false;
    int newUserLevel = 0; // 1 .. 8
};

#endif
