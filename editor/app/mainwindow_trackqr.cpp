// The movement track and QR code commands: the dialog on a new item, whose result is placed
// next, and on a placed item, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "movetrackdlg.h"
#include "movetrackitem.h"
#include "qrcodedlg.h"
#include "qrcodeitem.h"

void MainWindow::createMoveTrack()
{
    createByDialog<moveTrackDlg>(this, &moveTrackDlg::m_pItem, nullptr, OnCancel::KeepMode);
}

void MainWindow::createQRcode()
{
    createByDialog<QRcodeDlg>(this, &QRcodeDlg::m_pItem, nullptr, OnCancel::KeepMode);
}

void MainWindow::modifyMoveTrackdlg(QGraphicsItem *item)
{
    if (auto *track = dynamic_cast<moveTrackItem *>(item))
        modifyByDialog<moveTrackDlg>(this, track, &moveTrackDlg::m_pItem);
}

void MainWindow::modifyQRcodedlg(QGraphicsItem *item)
{
    if (auto *code = dynamic_cast<QRcodeItem *>(item))
        modifyByDialog<QRcodeDlg>(this, code, &QRcodeDlg::m_pItem);
}
