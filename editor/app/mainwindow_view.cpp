// The view and window commands: zoom, drag modes, the visibility toggles of the docks, toolbars
// and status bar, the state shortcuts, repainting, quitting and the emptying of tree branches.
#include "mainwindow.h"

#include "mydockwidget.h"
#include "mygraphicsview.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTransform>
#include <QTreeWidgetItem>
#include <QWheelEvent>

namespace {

// Zoom is counted in whole percent. From 100 the steps land exactly on both limits: three steps
// down give 25, eight steps up give 300.
constexpr int kZoomStep = 25;
constexpr int kZoomMin = 25;
constexpr int kZoomMax = 300;

} // namespace

// Builds the scale afresh from zoom_percent instead of multiplying the present one, so repeated
// zooming adds up no rounding error. At 125 percent f is 1.25. A rotation or shear in the old
// transform would be dropped, as the shift alone is carried over.
void MainWindow::rescaleView()
{
    // The callers have changed zoom_percent by now, so without a view the number is kept and takes
    // effect at a later rescale.
    if (!m_sceneView)
        return;
    const qreal f = zoom_percent / 100.0;
    const QTransform old = m_sceneView->transform();
    m_sceneView->resetTransform();
    // The shift goes in before the scale: the other way round, dx and dy would be multiplied by f
    // and the picture would drift with the zoom.
    m_sceneView->translate(old.dx(), old.dy());
    m_sceneView->scale(f, f);
}

// Steps first and tests afterwards. At 300 the sum is 325, so the value goes back to 300 and the
// view is left alone.
void MainWindow::OnSetZoomEnlarge()
{
    zoom_percent += kZoomStep;
    if (zoom_percent <= kZoomMax)
        rescaleView();
    else
        zoom_percent = kZoomMax;
}

void MainWindow::OnSetZoomSmall()
{
    // At 50 this gives 25, which is still shown. At 25 it gives 0, which the test turns away, so a
    // zero scale never reaches the view from here.
    zoom_percent -= kZoomStep;
    if (zoom_percent >= kZoomMin)
        rescaleView();
    else
        zoom_percent = kZoomMin;
}

// Goes back to 100 percent, a scale of 1; the size of the window or the scene plays no part.
void MainWindow::OnSetZoomFit()
{
    zoom_percent = 100;
    rescaleView();
}

// A drag on empty ground draws a selection frame in this mode, while the hand mode below scrolls
// the view.
void MainWindow::OnSetDagViewModelArrow()
{
    if (m_sceneView)
        m_sceneView->setDragMode(QGraphicsView::RubberBandDrag);
}

void MainWindow::OnSetDagViewModel()
{
    if (m_sceneView)
        m_sceneView->setDragMode(QGraphicsView::ScrollHandDrag);
}

// A checkable action has changed its check before it reports the trigger, so these six slots read
// the new state and pass it on.
void MainWindow::on_action_36_triggered() { ui->standardToolBar->setVisible(ui->action_36->isChecked()); }
void MainWindow::on_action_37_triggered() { ui->mapToolBar->setVisible(ui->action_37->isChecked()); }
void MainWindow::on_action_40_triggered() { ui->statusBar->setVisible(ui->action_40->isChecked()); }
void MainWindow::on_action_41_triggered() { m_pOutputDock->setVisible(ui->action_41->isChecked()); }
void MainWindow::on_action_42_triggered() { project_dock->setVisible(ui->action_42->isChecked()); }
void MainWindow::on_action_tool_triggered() { toolboxDock->setVisible(ui->action_tool->isChecked()); }

// Turns round what the dock itself shows, without looking at a check mark as
// on_action_41_triggered does.
void MainWindow::on_action_information_output_triggered()
{
    m_pOutputDock->setVisible(!m_pOutputDock->isVisible());
}

void MainWindow::on_action_project_manager_triggered()
{
    project_dock->setVisible(!project_dock->isVisible());
}

// Takes the check off the action of a dock that was closed: 1 is the project dock, 2 the output, 3
// the toolbox, and other numbers are ignored. setChecked does not emit triggered, so the
// visibility slots above do not run again.
void MainWindow::dockWidgetClose(int dockId)
{
    switch (dockId) {
    case 1: ui->action_42->setChecked(false); break;
    case 2: ui->action_41->setChecked(false); break;
    case 3: ui->action_tool->setChecked(false); break;
    default: break;
    }
}

// Index 0 of the state combo stands for OFF and index 1 for ON; the order of its entries must stay
// so.
void MainWindow::SetOFFState()
{
    if (m_stateCombo)
        m_stateCombo->setCurrentIndex(0);
}

void MainWindow::SetONState()
{
    if (m_stateCombo)
        m_stateCombo->setCurrentIndex(1);
}

void MainWindow::PreviewWindow()
{
    // Asks for a repaint and returns; the painting comes later from the event loop.
    update();
}

void MainWindow::on_action_quit_triggered()
{
    // Quitting takes the way of the window's close event, which can still refuse it.
    close();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Control with the wheel belongs to the scene (its zoom), not to the scroll bar. The view
    // is asked for its scroll bar only for such a wheel: other events also come while a view
    // is being destroyed, and a closing project lets go of its view first.
    if (event->type() == QEvent::Wheel && static_cast<QWheelEvent *>(event)->modifiers() == Qt::ControlModifier
        && m_sceneView && watched == m_sceneView->verticalScrollBar())
        return true;
    // Returning true above ends the event before the scroll bar sees it. The modifiers must equal
    // Control exactly, so Control with Shift still arrives here and scrolls.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::clearTree()
{
    // The entries are only taken off the tree: the project reset deletes them through the
    // tables that keep them.
    for (QTreeWidgetItem *branch : {startScreenBranch, linksBranch, screensBranch, recipeBranch, dataCollectBranch}) {
        // takeChildren gives the entries away without deleting them, so pointers to them held
        // elsewhere stay valid after the list is dropped.
        if (branch)
            (void)branch->takeChildren();
    }
}

void MainWindow::newProjectFinished() {}

void MainWindow::treeItemLDclick0(QTreeWidgetItem *, int) {}
void MainWindow::SlotItemClicked0(QTreeWidgetItem *, int) {}
void MainWindow::tree_newuserkeyboard() {}
void MainWindow::tree_deleteuserKeyboard() {}
void MainWindow::tree_UserKeyboardproperty() {}
void MainWindow::tree_deleteLink() {}
void MainWindow::AddHisDataMenu() {}
void MainWindow::tree_addhisdatalogger() {}
void MainWindow::tree_rename() {}
void MainWindow::tree_openhisdata() {}
void MainWindow::tree_deletehisdata() {}
void MainWindow::digitAlarm_open() {}
void MainWindow::digitAlarm_delete() {}
void MainWindow::tree_recipe() {}
void MainWindow::tree_openrecipe() {}
void MainWindow::tree_deleterecipe() {}
void MainWindow::StartComDownload() {}
void MainWindow::downFinished() {}
void MainWindow::createschedulerdlg() {}
void MainWindow::createdatedisplaydlg() {}
void MainWindow::createweekdisplaydlg() {}
void MainWindow::createTimedlg() {}
void MainWindow::createPieChartdlg() {}
void MainWindow::createdyncricledlg() {}
void MainWindow::createdynrentdlg() {}
void MainWindow::CreateKeyboardASCII() {}
void MainWindow::OnCreateMessageBoard() {}
void MainWindow::OnCreateComboBoxDlg() {}
void MainWindow::OnCreateSliderDlg() {}
void MainWindow::OnCreateAnimaDlg() {}
void MainWindow::createRollKeybtndlg() {}
void MainWindow::createrecipetable() {}
void MainWindow::ONRecipeChoice() {}
void MainWindow::modifyScheduledlg(QGraphicsItem *) {}
void MainWindow::modifyPieChartdlg(QGraphicsItem *) {}
void MainWindow::listChange(int) {}
void MainWindow::updatePreviewWindow() {}
void MainWindow::on_action_38_triggered() {}
void MainWindow::on_action_39_triggered() {}
