// The history trend commands: the dialog on a new history trend, whose result waits to be
// placed, and on a placed one, whose result takes its place as one undo step. A history trend
// shows what a data-log group logs, so neither opens without one.
#include "mainwindow.h"

#include <QMessageBox>

#include "datalogcheck.h"
#include "itemdialogrun.h"
#include "language.h"
#include "mainwindowbinding.h"
#include "qhistrendattr.h"
#include "qhistrenddisplaydlg.h"

namespace {

// A new history trend is refused with a warning of its own.
bool dataLogReadyForNewTrend(MainWindow *window)
{
    if (hasDataLog(window->m_pProjectSysData))
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                    pickText("尚未建立数据采集！", "Data collection has not been established!"),
                    QMessageBox::NoButton, window);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    window->runDialog(&box);
    return false;
}

} // namespace

void MainWindow::createHisTrenddlg()
{
    createByDialog<QHisTrendDisplayDlg>(this, &QHisTrendDisplayDlg::m_pItem, dataLogReadyForNewTrend);
}

void MainWindow::on_btn_HisTrend_clicked()
{
    createHisTrenddlg();
}

void MainWindow::editHisTrendDisplay(QGraphicsItem *item)
{
    auto *trend = dynamic_cast<QHistrendAttr *>(item);
    if (!trend || !dataLogReady(m_pProjectSysData, *services_binding))
        return;
    modifyByDialog<QHisTrendDisplayDlg>(this, trend, &QHisTrendDisplayDlg::m_pItem);
}
