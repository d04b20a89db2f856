#ifndef ARCTURNCOMMAND_H
#define ARCTURNCOMMAND_H

#include <QUndoCommand>

class QArcItem;
class EditedScene;

// A radius of an arc was turned with its handle. Built after the turn: the arc's present start
// and span angles are its new state; undo and redo set the angles, not the rectangle.
class ArcTurnCommand : public QUndoCommand
{
public:
    ArcTurnCommand(EditedScene *scene, QArcItem *arc, double oldStart, double oldSpan);
    ~ArcTurnCommand() override;

    void undo() override;
    void redo() override;

    EditedScene *m_scene;
    QArcItem *m_arc;
    double m_oldStart;
    double m_oldSpan;
    double m_newStart = 0;
    double m_newSpan = 0;

private:
    void apply(double start, double span);
};

#endif
