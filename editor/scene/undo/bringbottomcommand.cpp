#include "bringbottomcommand.h"

#include "tvndrawscene.h"

bringBottomCommand::bringBottomCommand(TvnDrawScene *scene) : ZOrderRecord(scene)
{
}

bringBottomCommand::~bringBottomCommand() = default;

void bringBottomCommand::redo()
{
    restack(ZToBottom);
}

void bringBottomCommand::undo()
{
    restoreZValues();
}
