// A switch as the simulator tests place it: the default switch with a plain grey picture and a
// text for each of its two states, on a screen at a given place.
#ifndef SWITCHPLACING_H
#define SWITCHPLACING_H

#include "switchitem.h"
#include "tvndrawscene.h"

inline SwitchItem *placePlainSwitch(TvnDrawScene *screen, int id, const QPointF &at,
                                    const QString &offText, const QString &onText)
{
    auto *s = new SwitchItem;
    s->initDefault();
    SwitchStateText off, on;
    off.sText = offText;
    on.sText = onText;
    SwitchStatePicture plain;
    plain.nPicType = 3;
    plain.nAlpha = 255;
    plain.backColor = QColor(90, 90, 90);
    s->setExterior(false, {{off}, {on}}, {plain, plain});
    screen->addItemEx(s, id);
    s->setPos(at);
    return s;
}

// The switch toggles the bit at the address on each touch and shows it as its lamp.
inline void makeToggleLamp(SwitchItem *s, const PlcAddr &bit)
{
    BitOperation toggle;
    toggle.address = bit;
    toggle.nOperateType = 3;
    s->setBitOperation(toggle);
    MonitorSetting lamp;
    lamp.nKind = 1;
    lamp.bFollowOperation = true;
    lamp.address = toggle.address;
    lamp.nStateCount = 2;
    s->setMonitor(lamp);
}

#endif
