#ifndef PANELRESOLUTION_H
#define PANELRESOLUTION_H

#include <QString>

class ModelSetup;

// The resolution the status bar shows for the project's panel: "width*height" of the page in
// the chosen orientation, so that a turned 480*272 panel reads 272*480; the model's own text
// while the sizes are unset.
QString shownResolution(const ModelSetup &model);

#endif
