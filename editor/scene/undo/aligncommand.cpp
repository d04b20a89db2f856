#include "aligncommand.h"

#include <QGraphicsItem>

#include "itemgeometry.h"
#include "editedscene.h"
#include "tvndrawtool.h"
#include "undoframe.h"

AlignCommand::AlignCommand(EditedScene *scene, const QList<QGraphicsItem *> &items, const QList<QSizeF> &oldSizes,
                           const QList<QPointF> &oldTopLefts)
    : m_items(items), m_oldTopLefts(oldTopLefts), m_oldSizes(oldSizes), m_scene(scene)
{
    for (QGraphicsItem *item : items) {
        m_newTopLefts.append(item->sceneBoundingRect().topLeft());
        m_newSizes.append(item->boundingRect().size());
    }
}

AlignCommand::~AlignCommand() = default;

void AlignCommand::apply(const QList<QSizeF> &sizes, const QList<QPointF> &topLefts)
{
    bool changed = false;
    const int n = qMin(m_items.size(), qMin(sizes.size(), topLefts.size()));
    for (int i = 0; i < n; ++i) {
        QGraphicsItem *item = m_items.at(i);
        ItemGeometry::refreshPictureChildren(item);
        const QRectF r = item->sceneBoundingRect();
        // Corners are in place within 1e-12 on each axis, sizes within a relative 1e-12.
        if (!TvnDrawTool::samePoint(r.topLeft(), topLefts.at(i)) || r.size() != sizes.at(i)) {
            ItemGeometry::apply(item, sizes.at(i), topLefts.at(i));
            changed = true;
        }
    }
    if (changed && m_scene) {
        UndoFrame::refreshHandles(m_scene);
        UndoFrame::repaint(m_scene);
    }
    // Equal sizing changes the project like any other edit, so it is marked on both ways.
    UndoFrame::closingSteps(m_scene);
}

void AlignCommand::undo()
{
    apply(m_oldSizes, m_oldTopLefts);
}

void AlignCommand::redo()
{
    apply(m_newSizes, m_newTopLefts);
}
