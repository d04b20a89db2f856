/*
 * The constructor records the selection and the z values before the first redo changes them; redo
 * and undo only pass that record to the ZOrderRecord functions.
 */
#include "zvaluedownchangecommand.h"

#include "tvndrawscene.h"
#include "zorderrecord.h"

zValueDownChangeCommand::zValueDownChangeCommand(TvnDrawScene *scene)
    : m_scene(scene), m_item(ZOrderRecord::selectedItem(scene)), m_oldZValues(ZOrderRecord::topZValues(scene))
{
}

zValueDownChangeCommand::~zValueDownChangeCommand() = default;

void zValueDownChangeCommand::redo()
{
    ZOrderRecord::restack(m_scene, m_item, ZOneDown);
}

void zValueDownChangeCommand::undo()
{
    ZOrderRecord::restoreZValues(m_scene, m_item, m_oldZValues);
}
