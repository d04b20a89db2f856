#include "bringtopcommand.h"

#include "tvndrawscene.h"

bringtopCommand::bringtopCommand(TvnDrawScene *scene) : ZOrderRecord(scene)
{
}

bringtopCommand::~bringtopCommand() = default;

void bringtopCommand::redo()
{
    restack(ZToTop);
}

void bringtopCommand::undo()
{
    restoreZValues();
}
