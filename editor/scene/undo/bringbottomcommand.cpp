/*
 * Leaves restacking and restoring to ZOrderRecord, using what the constructor captured.
 */
#include "bringbottomcommand.h"

#include "tvndrawscene.h"
#include "zorderrecord.h"

// Build this before anything is restacked, since the old z values are read from the scene here.
bringBottomCommand::bringBottomCommand(TvnDrawScene *scene)
    : m_scene(scene), m_item(ZOrderRecord::selectedItem(scene)), m_oldZValues(ZOrderRecord::topZValues(scene))
{
}

bringBottomCommand::~bringBottomCommand() = default;

void bringBottomCommand::redo()
{
    ZOrderRecord::restack(m_scene, m_item, ZToBottom);
}

void bringBottomCommand::undo()
{
    ZOrderRecord::restoreZValues(m_scene, m_item, m_oldZValues);
}
