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
    if (!m_bProjectOpen || !m_pProjectSysData)
        return;
    // One group is the limit here: with a group already in the list, the command warns and stops
    // before any dialog opens.
    if (!m_pProjectSysData->dataLogs.isEmpty()) {
        showSettingsWarning(this, pickText("已经达到最大数据采集数量，请删除后再新建。",
                                           "Date collection has full,please delete and build"));
        return;
    }
    // The new group is a local that the dialog fills in, so cancelling leaves the project's list
    // as it was. It starts with one channel, addressed data_0, and the index -1 stands for a group
    // that has no place in the list yet.
    DataLogGroup group;
    HisdatalogData first;
    first.sAddrName = QStringLiteral("data_") + QString::number(0);
    group.channels.append(first);
    HisdatalogPropertyDialog dialog(this, &group, -1);
    if (runDialog(&dialog) == QDialog::Accepted) {
        m_pProjectSysData->dataLogs.append(group);
        // Group and tree entry are both appended at the end, which keeps an entry's row under the
        // branch equal to its group's index in dataLogs. Opening and deleting rely on that match.
        if (dataCollectBranch) {
            auto *entry = new QTreeWidgetItem(dataCollectBranch);
            entry->setText(0, group.sHisdatalogName);
            entry->setIcon(0, QIcon(QString::fromLatin1(kDataLogIcon)));
        }
    }
    setModified();
}

void MainWindow::handleOpenHisdatalog(int index)
{
    // The overload without arguments passes -1, so the row then has to come from the sender; a
    // result still negative ends the command at the next check.
    index = actionRowOrIndex(sender(), index);
    if (index < 0 || !m_pProjectSysData || index >= m_pProjectSysData->dataLogs.size())
        return;
    DataLogGroup &group = m_pProjectSysData->dataLogs[index];
    HisdatalogPropertyDialog dialog(this, &group, index);
    if (runDialog(&dialog) != QDialog::Accepted)
        return;
    if (dataCollectBranch && index < dataCollectBranch->childCount())
        dataCollectBranch->child(index)->setText(0, group.sHisdatalogName);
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
    if (index < 0 || !m_pProjectSysData || !dataCollectBranch || index >= dataCollectBranch->childCount())
        return;
    // takeChild hands the entry over to the caller, so it must be deleted here. Removing the same
    // index from both sides keeps them in step: after row 0 goes, the former row 1 and group 1 are
    // both at 0.
    delete dataCollectBranch->takeChild(index);
    if (index < m_pProjectSysData->dataLogs.size())
        m_pProjectSysData->dataLogs.remove(index);
    // Nothing else records the deletion: closing the project must ask to save it.
    setModified();
}

void MainWindow::handleDeleteHisdatalog()
{
    handleDeleteHisdatalog(-1);
}

void MainWindow::fillDataLogItemMenu(QMenu *menu, int row)
{
    // A negative row asks for the menu of the branch itself, whose actions carry no row.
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
    if (!entry || !m_pProjectSysData)
        return false;
    if (dataCollectBranch && entry->parent() == dataCollectBranch) {
        handleOpenHisdatalog(dataCollectBranch->indexOfChild(entry));
    } else if (entry == tree_data_transfer) {
        DataTransDialog dialog(this, &m_pProjectSysData->dataTrans);
        runDialog(&dialog);
    } else if (entry == tree_file_protect) {
        FileProtectionDialog dialog(this, &m_pProjectSysData->fileProtect);
        runDialog(&dialog);
    } else {
        return false;
    }
    setModified();
    return true;
}
