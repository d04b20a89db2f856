#ifndef FONTSUBSTITUTION_H
#define FONTSUBSTITUTION_H

#include <QString>

// Items and dialogs name Windows font families ("宋体", "微软雅黑", "simsun" ...) and keep those
// names as data. At start-up the editor maps each of them to an installed CJK font, so that
// texts draw with Chinese glyphs and the same metrics on every machine. Returns the family
// chosen, empty when no CJK font is installed (the names then fall back to Qt's default).
QString installFontSubstitutions();

#endif
