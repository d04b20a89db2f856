#include "tablemovedcommand.h"

#include <QGraphicsItem>

#include "itemmodifier.h"
#include "itemtypeid.h"
#include "qsimpletextitem.h"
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
        QGraphicsItem *child = children.at(i);
        const QRectF &rect = rects.at(i);
        if (child->boundingRect().size() != rect.size()) {
            if (child->type() == SimpleTextItemType) {
                // The modifier gives a text whole numbers only, which would cut a cell of a
                // third of a row to a whole pixel: the text gets its recorded size itself.
                auto *text = static_cast<QSimpleTextItem *>(child);
                text->setRect(QRectF(text->boundingRect().topLeft(), rect.size()));
            } else {
                ItemModifier modifier(child);
                modifier.setWidth(rect.width());
                modifier.setHeight(rect.height());
            }
        }
        // A part already of its size is left alone, so that cells the drag never touched
        // keep theirs exactly.
        child->setPos(rect.topLeft());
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
