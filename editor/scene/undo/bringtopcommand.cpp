#include "bringtopcommand.h"

#include "tvndrawscene.h"

bringtopCommand::bringtopCommand(TvnDrawScene *scene) : m_record(scene)
{
}

bringtopCommand::~bringtopCommand() = default;

void bringtopCommand::redo()
{
    m_record.redo(ZToTop);
}

void bringtopCommand::undo()
{
    m_record.undo();
}
