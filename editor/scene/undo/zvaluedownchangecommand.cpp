#include "zvaluedownchangecommand.h"

#include "tvndrawscene.h"

zValueDownChangeCommand::zValueDownChangeCommand(TvnDrawScene *scene) : m_record(scene)
{
}

zValueDownChangeCommand::~zValueDownChangeCommand() = default;

void zValueDownChangeCommand::redo()
{
    m_record.redo(ZOneDown);
}

void zValueDownChangeCommand::undo()
{
    m_record.undo();
}
