#include "zvalueupchangecommand.h"

#include "tvndrawscene.h"

zValueUpChangeCommand::zValueUpChangeCommand(TvnDrawScene *scene) : ZOrderRecord(scene)
{
}

zValueUpChangeCommand::~zValueUpChangeCommand() = default;

void zValueUpChangeCommand::redo()
{
    restack(ZOneUp);
}

void zValueUpChangeCommand::undo()
{
    restoreZValues();
}
