// The history trend commands: the dialog on a new history trend, whose result waits to be
// placed, and on a placed one, whose result takes its place as one undo step. A history trend
// shows what a data-log group logs, so neither opens without one.
#include "mainwindow.h"

#include <QMessageBox>

#include "itemdialogrun.h"
#include "language.h"
#include "projectsysdata.h"
#include "qhistrendattr.h"
#include "qhistrenddisplaydlg.h"

namespace {

QGraphicsItem *hisTrendResult(QHisTrendDisplayDlg *dialog)
{
    return dialog->m_pItem;
}

bool hasDataLog(const MainWindow *window)
{
    return window->project_data && !window->project_data->dataLogs.isEmpty();
}

} // namespace

void MainWindow::createHisTrenddlg()
{
    if (g_drawingBusy || compiling)
        return;
    if (!hasDataLog(this)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                        pickText("尚未建立数据采集！", "Data collection has not been established!"),
                        QMessageBox::NoButton, this);
        box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
        runDialog(&box);
        return;
    }
    createByDialog<QHisTrendDisplayDlg>(this, hisTrendResult);
}

void MainWindow::on_btn_HisTrend_clicked()
{
    createHisTrenddlg();
}

void MainWindow::editHisTrend(QGraphicsItem *item)
{
    auto *trend = dynamic_cast<QHistrendAttr *>(item);
    if (!trend)
        return;
    if (!hasDataLog(this)) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Pelrin HMI"),
                        pickText("没有建立数据采集", "Haven't set up the data collection"), QMessageBox::Ok, this);
        runDialog(&box);
        return;
    }
    modifyByDialog<QHisTrendDisplayDlg>(this, trend, hisTrendResult);
}
