/*
 * Removes pasted items from their scene and returns them, passing ownership to the command while
 * they are out. The destructor relies on the out flag to free just those.
 */
#include "pastecommand.h"

#include "commanditems.h"
#include "tvndrawscene.h"
#include "undoframe.h"

pasteCommand::pasteCommand(TvnDrawScene *scene, const QList<QGraphicsItem *> &items, bool ignoreRedo)
    : m_items(items), m_scene(scene), m_ignoreRedo(ignoreRedo)
{
}

pasteCommand::~pasteCommand()
{
    if (m_itemsOut)
        CommandItems::disposeAll(m_items);
}

void pasteCommand::redo()
{
    if (m_ignoreRedo) {
        m_ignoreRedo = false;
        UndoFrame::markModified();
        return;
    }
    if (m_scene) {
        // Cleared first, so an older selection does not mix with the items coming back.
        m_scene->clearSelection();
        for (QGraphicsItem *item : std::as_const(m_items))
            CommandItems::putBack(m_scene, item, -1.0);
        UndoFrame::repaint(m_scene);
    }
    m_itemsOut = false;
    UndoFrame::closingSteps(m_scene);
}

void pasteCommand::undo()
{
    CommandItems::takeOut(m_scene, m_items);
    // Ownership passes to the command only if there was a scene to take the items from.
    m_itemsOut = m_scene != nullptr;
    UndoFrame::closingSteps(m_scene);
}
