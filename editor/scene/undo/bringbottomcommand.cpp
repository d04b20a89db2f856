#include "bringbottomcommand.h"

#include "tvndrawscene.h"

bringBottomCommand::bringBottomCommand(TvnDrawScene *scene) : m_record(scene)
{
}

bringBottomCommand::~bringBottomCommand() = default;

void bringBottomCommand::redo()
{
    m_record.redo(ZToBottom);
}

void bringBottomCommand::undo()
{
    m_record.undo();
}
