/*
 * Undo and redo share apply, which sets both angles and then brings handles, selection and view up
 * to date.
 */
#include "arcturncommand.h"

#include "qarcitem.h"
#include "editedscene.h"
#include "undoframe.h"

ArcTurnCommand::ArcTurnCommand(EditedScene *scene, QArcItem *arc, double oldStart, double oldSpan)
    : m_scene(scene), m_arc(arc), m_oldStart(oldStart), m_oldSpan(oldSpan)
{
    // Without an arc both new angles keep their default of 0, and apply sets none.
    if (arc) {
        m_newStart = arc->getStartAngle();
        m_newSpan = arc->getSpanAngle();
    }
}

ArcTurnCommand::~ArcTurnCommand() = default;

void ArcTurnCommand::apply(double start, double span)
{
    if (m_arc) {
        m_arc->setStartAngle(start);
        m_arc->setSpanAngle(span);
    }
    // These steps follow the setters so that they work on the turned arc.
    UndoFrame::refreshHandles(m_scene);
    UndoFrame::selectItem(m_arc);
    UndoFrame::repaint(m_scene);
    UndoFrame::closingSteps(m_scene);
}

void ArcTurnCommand::undo()
{
    apply(m_oldStart, m_oldSpan);
}

void ArcTurnCommand::redo()
{
    apply(m_newStart, m_newSpan);
}
