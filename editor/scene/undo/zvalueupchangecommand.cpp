#include "zvalueupchangecommand.h"

#include "tvndrawscene.h"

zValueUpChangeCommand::zValueUpChangeCommand(TvnDrawScene *scene) : m_record(scene)
{
}

zValueUpChangeCommand::~zValueUpChangeCommand() = default;

void zValueUpChangeCommand::redo()
{
    m_record.redo(ZOneUp);
}

void zValueUpChangeCommand::undo()
{
    m_record.undo();
}
