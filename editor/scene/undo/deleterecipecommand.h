#ifndef DELETERECIPECOMMAND_H
#define DELETERECIPECOMMAND_H

#include <QUndoCommand>

#include "projectsysdata.h"

// The recipe group was deleted from the project. The main window deletes it first and pushes
// the command with ignoreRedo set, so the push only marks the project modified. Undo brings
// back the very group that was deleted (the command keeps a copy of it) at its old place in
// the list and in the recipes branch; redo deletes it again.
class DeleteRecipeCommand : public QUndoCommand
{
public:
    DeleteRecipeCommand(int recipeIndex, bool ignoreRedo, const RecipeInfo &deleted);
    ~DeleteRecipeCommand() override;

    void undo() override;
    void redo() override;

    int m_recipeIndex;
    bool m_ignoreRedo;
    RecipeInfo m_deleted;
};

#endif
