#ifndef BRINGTOPCOMMAND_H
#define BRINGTOPCOMMAND_H

#include <QUndoCommand>

#include "zorderrecord.h"

// Moves the one selected item to the top of the scene's stack, renumbering the top items n .. 1; undo
// restores the z values recorded when the command was made. Without exactly one selected item
// both only mark the project modified.
class bringtopCommand : public QUndoCommand, public ZOrderRecord
{
public:
    explicit bringtopCommand(TvnDrawScene *scene);
    ~bringtopCommand() override;

    void undo() override;
    void redo() override;
};

#endif
