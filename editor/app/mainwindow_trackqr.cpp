// The movement track and QR code commands: the dialog on a new item, whose result is placed
// next, and on a placed item, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "movetrackdlg.h"
#include "movetrackitem.h"
#include "qrcodedlg.h"
#include "qrcodeitem.h"
#include "tvndrawtool.h"

void MainWindow::createMoveTrack()
{
    if (g_drawingBusy || compiling)
        return;
    auto *dialog = new moveTrackDlg(nullptr, this);
    // The dialog runs before its item is read.
    const int answer = runDialog(dialog);
    keepAsPending(answer, dialog->m_pItem);
    dialog->deleteLater();
}

void MainWindow::createQRcode()
{
    if (g_drawingBusy || compiling)
        return;
    auto *dialog = new QRcodeDlg(nullptr, this);
    // The dialog runs before its item is read.
    const int answer = runDialog(dialog);
    keepAsPending(answer, dialog->m_pItem);
    dialog->deleteLater();
}

void MainWindow::editMoveTrack(QGraphicsItem *item)
{
    auto *track = dynamic_cast<moveTrackItem *>(item);
    if (!track)
        return;
    auto *dialog = new moveTrackDlg(track, this);
    if (runDialog(dialog) == QDialog::Accepted && dialog->m_pItem)
        replaceItem(item, dialog->m_pItem);
    dialog->deleteLater();
}

void MainWindow::editQRcode(QGraphicsItem *item)
{
    auto *code = dynamic_cast<QRcodeItem *>(item);
    if (!code)
        return;
    auto *dialog = new QRcodeDlg(code, this);
    if (runDialog(dialog) == QDialog::Accepted && dialog->m_pItem)
        replaceItem(item, dialog->m_pItem);
    dialog->deleteLater();
}
