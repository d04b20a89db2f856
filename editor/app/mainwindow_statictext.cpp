// The static text and scale commands: their dialogs on a new item, whose result waits to be
// placed, and on a placed one, whose result replaces it as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "mygraphicsview.h"
#include "qscale.h"
#include "statictextitem.h"
#include "statictexts.h"

void MainWindow::onDrawText()
{
    if (g_drawingBusy || m_bCompiling)
        return;
    createByDialog<StaticTexts>(this, &StaticTexts::previewItem);
    // Whatever the answer, the drawing view is active again afterwards.
    if (m_sceneView)
        m_sceneView->activateWindow();
}

void MainWindow::OnCreateScales()
{
    createByDialog<qScale>(this, &qScale::m_pScaleItem);
}

void MainWindow::modifystatictextdlg(QGraphicsItem *item)
{
    modifyByDialog<StaticTexts>(this, item, &StaticTexts::previewItem);
}

void MainWindow::modifyScalesdlg(QGraphicsItem *item)
{
    modifyByDialog<qScale>(this, item, &qScale::m_pScaleItem);
}
