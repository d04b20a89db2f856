// The project's recipe group from the project tree and the Add menu.
#include "mainwindow.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTreeWidgetItem>
#include <QUndoStack>

#include "actionrow.h"
#include "deleterecipecommand.h"
#include "language.h"
#include "mytreewidget.h"
#include "projectsysdata.h"
#include "recipepropertydialog.h"
#include "settingsaddress.h"

namespace {

const char kRecipeIcon[] = ":/tree/images/tree/recipe.ico";

} // namespace

void MainWindow::handleCreateRecipe()
{
    if (!m_bProjectOpen || !m_pProjectSysData)
        return;
    if (!m_pProjectSysData->recipes.isEmpty()) {
        showSettingsWarning(this, pickText("已经达到最大配方数量，请删除后再新建。",
                                           "Has reached its maximum number formula, please delete after another"));
        return;
    }
    RecipeInfo recipe;
    RecipePropertyDialog dialog(this, &recipe, -1);
    if (runDialog(&dialog) == QDialog::Accepted) {
        m_pProjectSysData->recipes.append(recipe);
        if (recipeBranch) {
            auto *entry = new QTreeWidgetItem(recipeBranch);
            entry->setText(0, recipe.sRecipeName);
            entry->setIcon(0, QIcon(QString::fromLatin1(kRecipeIcon)));
        }
        m_lastRecipe = recipe;
    }
    setModified();
}

void MainWindow::handleOpenRecipe(int index)
{
    index = actionRowOrIndex(sender(), index);
    if (index < 0 || !m_pProjectSysData || index >= m_pProjectSysData->recipes.size())
        return;
    RecipeInfo &recipe = m_pProjectSysData->recipes[index];
    RecipePropertyDialog dialog(this, &recipe, index);
    if (runDialog(&dialog) != QDialog::Accepted)
        return;
    if (recipeBranch && index < recipeBranch->childCount())
        recipeBranch->child(index)->setText(0, recipe.sRecipeName);
    // The dialog edited the project's own record: closing without saving must ask, whichever
    // way the dialog was opened.
    setModified();
}

void MainWindow::handleOpenRecipe()
{
    handleOpenRecipe(-1);
}

void MainWindow::handleDeleteRecipe(int index)
{
    index = actionRowOrIndex(sender(), index);
    if (index < 0 || !m_pProjectSysData || !recipeBranch || index >= recipeBranch->childCount()
        || index >= m_pProjectSysData->recipes.size())
        return;
    const RecipeInfo deleted = m_pProjectSysData->recipes.at(index);
    delete recipeBranch->takeChild(index);
    m_pProjectSysData->recipes.remove(index);
    // Undo brings back this very group; the push only marks the project modified.
    if (m_pUndoStack)
        m_pUndoStack->push(new DeleteRecipeCommand(index, true, deleted));
    else
        setModified();
}

void MainWindow::handleDeleteRecipe()
{
    handleDeleteRecipe(-1);
}

void MainWindow::fillRecipeMenu(QMenu *menu, QTreeWidgetItem *entry)
{
    if (!entry || !recipeBranch)
        return;
    if (entry == recipeBranch) {
        connect(menu->addAction(pickText("新建配方", "New Recipe")), &QAction::triggered, this,
                &MainWindow::handleCreateRecipe);
        return;
    }
    if (entry->parent() != recipeBranch)
        return;
    const int row = recipeBranch->indexOfChild(entry);
    QAction *open = menu->addAction(pickText("打开", "Open"));
    open->setData(row);
    connect(open, SIGNAL(triggered()), this, SLOT(handleOpenRecipe()));
    QAction *remove = menu->addAction(pickText("删除", "Delete"));
    remove->setData(row);
    connect(remove, SIGNAL(triggered()), this, SLOT(handleDeleteRecipe()));
}

bool MainWindow::showRecipeMenu(QTreeWidgetItem *entry)
{
    if (!entry || !recipeBranch || (entry != recipeBranch && entry->parent() != recipeBranch))
        return false;
    QMenu menu;
    fillRecipeMenu(&menu, entry);
    menu.exec(QCursor::pos());
    return true;
}

bool MainWindow::openRecipeEntry(QTreeWidgetItem *entry)
{
    if (!entry || !recipeBranch || entry->parent() != recipeBranch)
        return false;
    handleOpenRecipe(recipeBranch->indexOfChild(entry));
    setModified();
    return true;
}
