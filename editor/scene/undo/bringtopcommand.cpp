/*
 * Leaves restacking and restoring to ZOrderRecord, using what the constructor captured.
 */
#include "bringtopcommand.h"

#include "tvndrawscene.h"
#include "zorderrecord.h"

// Build this before anything is restacked, since the old z values are read from the scene here.
bringtopCommand::bringtopCommand(TvnDrawScene *scene)
    : m_scene(scene), m_item(ZOrderRecord::selectedItem(scene)), m_oldZValues(ZOrderRecord::topZValues(scene))
{
}

bringtopCommand::~bringtopCommand() = default;

void bringtopCommand::redo()
{
    ZOrderRecord::restack(m_scene, m_item, ZToTop);
}

void bringtopCommand::undo()
{
    ZOrderRecord::restoreZValues(m_scene, m_item, m_oldZValues);
}
