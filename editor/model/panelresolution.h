#ifndef PANELRESOLUTION_H
#define PANELRESOLUTION_H

#include <QString>

class ModelSetup;

// The resolution the status bar shows for the project's panel: the model's own pixel text,
// width first as the catalogue gives it, whichever way the project is turned (a vertical
// 800*480 panel still reads 800*480; its pages are 480 wide).
QString shownResolution(const ModelSetup &model);

#endif
