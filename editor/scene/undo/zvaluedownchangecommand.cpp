#include "zvaluedownchangecommand.h"

#include "tvndrawscene.h"

zValueDownChangeCommand::zValueDownChangeCommand(TvnDrawScene *scene) : ZOrderRecord(scene)
{
}

zValueDownChangeCommand::~zValueDownChangeCommand() = default;

void zValueDownChangeCommand::redo()
{
    restack(ZOneDown);
}

void zValueDownChangeCommand::undo()
{
    restoreZValues();
}
