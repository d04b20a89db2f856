#include "tablemovedcommand.h"

#include <QGraphicsItem>

#include "itemmodifier.h"
#include "editedscene.h"
#include "undoframe.h"

tableMovedCommand::tableMovedCommand(EditedScene *scene, QGraphicsItem *item, const QList<QRectF> &newRects,
                                     const QList<QRectF> &oldRects)
    : m_scene(scene), m_item(item), m_newRects(newRects), m_oldRects(oldRects)
{
}

tableMovedCommand::~tableMovedCommand() = default;

void tableMovedCommand::apply(const QList<QRectF> &rects)
{
    if (!m_item)
        return;
    const QList<QGraphicsItem *> children = m_item->childItems();
    if (children.size() != rects.size())
        return;
    for (int i = 0; i < children.size(); ++i) {
        ItemModifier modifier(children.at(i));
        modifier.setWidth(rects.at(i).width());
        modifier.setHeight(rects.at(i).height());
        children.at(i)->setPos(rects.at(i).topLeft());
    }
    m_item->setSelected(true);
    UndoFrame::repaint(m_scene);
    UndoFrame::markModified();
}

void tableMovedCommand::undo()
{
    apply(m_oldRects);
}

void tableMovedCommand::redo()
{
    apply(m_newRects);
}
