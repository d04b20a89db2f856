/*
 * Selection and z values are captured at construction, ahead of the first redo, so every later
 * undo returns to that same state through the ZOrderRecord functions.
 */
#include "zvalueupchangecommand.h"

#include "tvndrawscene.h"
#include "zorderrecord.h"

zValueUpChangeCommand::zValueUpChangeCommand(TvnDrawScene *scene)
    : m_scene(scene), m_item(ZOrderRecord::selectedItem(scene)), m_oldZValues(ZOrderRecord::topZValues(scene))
{
}

zValueUpChangeCommand::~zValueUpChangeCommand() = default;

void zValueUpChangeCommand::redo()
{
    ZOrderRecord::restack(m_scene, m_item, ZOneUp);
}

void zValueUpChangeCommand::undo()
{
    ZOrderRecord::restoreZValues(m_scene, m_item, m_oldZValues);
}
