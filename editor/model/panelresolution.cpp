#include "panelresolution.h"

#include "sysparameter.h"

QString shownResolution(const ModelSetup &model)
{
    if (model.panelWidth <= 0 || model.panelHeight <= 0)
        return model.pixelText;
    return QStringLiteral("%1*%2").arg(model.panelWidth).arg(model.panelHeight);
}
