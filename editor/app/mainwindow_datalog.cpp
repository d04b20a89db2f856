// The project's data-log group from the project tree and the Add menu, and the double clicks
// on the data transfer and file protection entries.
#include "mainwindow.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTreeWidgetItem>

#include "actionrow.h"
#include "datatransdialog.h"
#include "fileprotectiondialog.h"
#include "hisdatalogpropertydialog.h"
#include "language.h"
#include "mytreewidget.h"
#include "projectsysdata.h"
#include "settingsaddress.h"

namespace {

const char kDataLogIcon[] = ":/tree/images/tree/hisdata.ico";

} // namespace

void MainWindow::handleCreateHisdatalog()
{
    if (!project_open || !project_data)
        return;
    if (!project_data->dataLogs.isEmpty()) {
        showSettingsWarning(this, pickText("已经达到最大数据采集数量，请删除后再新建。",
                                           "Date collection has full,please delete and build"));
        return;
    }
    DataLogGroup group;
    HisdatalogData first;
    first.sAddrName = QStringLiteral("data_") + QString::number(0);
    group.channels.append(first);
    HisdatalogPropertyDialog dialog(this, &group, -1);
    if (runDialog(&dialog) == QDialog::Accepted) {
        project_data->dataLogs.append(group);
        if (tree_data_logs) {
            auto *entry = new QTreeWidgetItem(tree_data_logs);
            entry->setText(0, group.sHisdatalogName);
            entry->setIcon(0, QIcon(QString::fromLatin1(kDataLogIcon)));
        }
    }
    setModified();
}

void MainWindow::handleOpenHisdatalog(int index)
{
    index = actionRowOrIndex(sender(), index);
    if (index < 0 || !project_data || index >= project_data->dataLogs.size())
        return;
    DataLogGroup &group = project_data->dataLogs[index];
    HisdatalogPropertyDialog dialog(this, &group, index);
    if (runDialog(&dialog) != QDialog::Accepted)
        return;
    if (tree_data_logs && index < tree_data_logs->childCount())
        tree_data_logs->child(index)->setText(0, group.sHisdatalogName);
    // The dialog edited the project's own group: closing without saving must ask, whichever
    // way the dialog was opened.
    setModified();
}

void MainWindow::handleOpenHisdatalog()
{
    handleOpenHisdatalog(-1);
}

void MainWindow::handleDeleteHisdatalog(int index)
{
    index = actionRowOrIndex(sender(), index);
    if (index < 0 || !project_data || !tree_data_logs || index >= tree_data_logs->childCount())
        return;
    delete tree_data_logs->takeChild(index);
    if (index < project_data->dataLogs.size())
        project_data->dataLogs.remove(index);
    // Nothing else records the deletion: closing the project must ask to save it.
    setModified();
}

void MainWindow::handleDeleteHisdatalog()
{
    handleDeleteHisdatalog(-1);
}

void MainWindow::fillDataLogItemMenu(QMenu *menu, int row)
{
    fillTreeMenu(menu, row < 0 ? DataLogMenu : DataLogItemMenu);
    if (row < 0)
        return;
    for (QAction *action : menu->actions())
        action->setData(row);
}

void MainWindow::showDataLogMenu(int row)
{
    QMenu menu;
    fillDataLogItemMenu(&menu, row);
    menu.exec(QCursor::pos());
}

bool MainWindow::openDataLogEntry(QTreeWidgetItem *entry)
{
    if (!entry || !project_data)
        return false;
    if (tree_data_logs && entry->parent() == tree_data_logs) {
        handleOpenHisdatalog(tree_data_logs->indexOfChild(entry));
    } else if (entry == tree_data_transfer) {
        DataTransDialog dialog(this, &project_data->dataTrans);
        runDialog(&dialog);
    } else if (entry == tree_file_protect) {
        FileProtectionDialog dialog(this, &project_data->fileProtect);
        runDialog(&dialog);
    } else {
        return false;
    }
    setModified();
    return true;
}
