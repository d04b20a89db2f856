#include "polygonitemcommand.h"

#include <QGraphicsPolygonItem>

#include "itemtypeid.h"
#include "tvndrawscene.h"
#include "undoframe.h"

PolygonItemCommand::PolygonItemCommand(TvnDrawScene *scene, QGraphicsItem *item, const QPolygonF &oldPolygon,
                                       const QPolygonF &newPolygon)
    : m_scene(scene), m_item(item), m_oldPolygon(oldPolygon), m_newPolygon(newPolygon)
{
}

PolygonItemCommand::~PolygonItemCommand() = default;

void PolygonItemCommand::apply(const QPolygonF &polygon)
{
    if (m_item && (m_item->type() == PolygonItemType || m_item->type() == PolygonBasicItemType)) {
        // The stored polygon is the item's own: mapping it through the item's position again
        // would shift a moved polygon by that position at every step.
        if (auto *shape = dynamic_cast<QGraphicsPolygonItem *>(m_item))
            shape->setPolygon(polygon);
    }
    UndoFrame::refreshHandles(m_scene);
    UndoFrame::selectItem(m_item);
    UndoFrame::repaint(m_scene);
    UndoFrame::closingSteps(m_scene);
}

void PolygonItemCommand::undo()
{
    apply(m_oldPolygon);
}

void PolygonItemCommand::redo()
{
    apply(m_newPolygon);
}
