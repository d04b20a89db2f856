#include "zorderrecord.h"

#include <QGraphicsItem>

#include "tvndrawscene.h"
#include "undoframe.h"

ZOrderRecord::ZOrderRecord(TvnDrawScene *scene)
    : m_scene(scene), m_item(scene ? scene->singleSelectedItem() : nullptr)
{
    if (!scene)
        return;
    const QList<QGraphicsItem *> top = scene->TopItems();
    for (QGraphicsItem *item : top)
        m_oldZValues.insert(item, item->zValue());
}

void ZOrderRecord::restack(int move) const
{
    if (!m_item || !m_scene) {
        UndoFrame::markModified();
        return;
    }
    m_scene->changeZOrder(m_item, move);
    UndoFrame::closingSteps(m_scene);
}

void ZOrderRecord::restoreZValues() const
{
    if (!m_item || !m_scene) {
        UndoFrame::markModified();
        return;
    }
    const QList<QGraphicsItem *> top = m_scene->TopItems();
    for (QGraphicsItem *item : top) {
        auto it = m_oldZValues.constFind(item);
        if (it != m_oldZValues.constEnd())
            item->setZValue(it.value());
    }
    UndoFrame::closingSteps(m_scene);
}
