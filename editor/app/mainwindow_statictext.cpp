// The static text and scale commands: their dialogs on a new item, whose result waits to be
// placed, and on a placed one, whose result replaces it as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "mygraphicsview.h"
#include "qscale.h"
#include "statictextitem.h"
#include "statictexts.h"

namespace {

QGraphicsItem *textResult(StaticTexts *dialog)
{
    return dialog->previewItem();
}

QGraphicsItem *scaleResult(qScale *dialog)
{
    return dialog->m_pScaleItem;
}

} // namespace

void MainWindow::onDrawText()
{
    if (g_drawingBusy || compiling)
        return;
    createByDialog<StaticTexts>(this, textResult);
}

void MainWindow::OnCreateScales()
{
    createByDialog<qScale>(this, scaleResult);
}

void MainWindow::openStaticTextDialog(QGraphicsItem *item)
{
    modifyByDialog<StaticTexts>(this, item, textResult);
}

void MainWindow::openScaleDialog(QGraphicsItem *item)
{
    modifyByDialog<qScale>(this, item, scaleResult);
}
