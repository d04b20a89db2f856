/*
 * Passes on the model's stored pixel text without parsing or reordering it.
 */
#include "panelresolution.h"

#include "sysparameter.h"

QString shownResolution(const ModelSetup &model)
{
    return model.pixelText;
}
