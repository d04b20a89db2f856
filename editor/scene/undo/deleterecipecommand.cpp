/*
 * Keeps the recipe list and the entries of the recipe branch in step by using one index for both.
 * m_deleted carries the group from a redo to the next undo.
 */
#include "deleterecipecommand.h"

#include <QTreeWidgetItem>

#include "mainwindowservices.h"
#include "undoframe.h"

DeleteRecipeCommand::DeleteRecipeCommand(int recipeIndex, bool ignoreRedo, const RecipeInfo &deleted)
    : m_recipeIndex(recipeIndex), m_ignoreRedo(ignoreRedo), m_deleted(deleted)
{
}

DeleteRecipeCommand::~DeleteRecipeCommand() = default;

void DeleteRecipeCommand::redo()
{
    // The flag covers one redo only: the push uses it up, and a redo after an undo really deletes.
    if (m_ignoreRedo) {
        m_ignoreRedo = false;
        UndoFrame::markModified();
        return;
    }
    ProjectSysData *data = g_mainServices ? g_mainServices->projectData() : nullptr;
    QTreeWidgetItem *branch = g_mainServices ? g_mainServices->recipeBranch() : nullptr;
    // The index must fit both the branch and the list, or neither is touched and nothing is marked
    // modified.
    if (!data || !branch || m_recipeIndex < 0 || m_recipeIndex >= branch->childCount()
        || m_recipeIndex >= data->recipes.size())
        return;
    // Copied afresh before the removal, so a later undo restores the group as it stood at this
    // redo.
    m_deleted = data->recipes.at(m_recipeIndex);
    // takeChild only detaches the entry, so it has to be deleted here.
    delete branch->takeChild(m_recipeIndex);
    data->recipes.remove(m_recipeIndex);
    UndoFrame::markModified();
}

void DeleteRecipeCommand::undo()
{
    ProjectSysData *data = g_mainServices ? g_mainServices->projectData() : nullptr;
    QTreeWidgetItem *branch = g_mainServices ? g_mainServices->recipeBranch() : nullptr;
    // A project holds one recipe group at a time.
    if (!data || !branch || !data->recipes.isEmpty())
        return;
    // The list is empty at this point, so an index of 2 is bounded to 0.
    const int at = qBound(0, m_recipeIndex, int(data->recipes.size()));
    data->recipes.insert(at, m_deleted);
    auto *entry = new QTreeWidgetItem(QStringList(m_deleted.sRecipeName), 0);
    entry->setIcon(0, branch->icon(0));
    branch->insertChild(qMin(at, branch->childCount()), entry);
    UndoFrame::markModified();
}
