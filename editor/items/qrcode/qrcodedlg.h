#ifndef QRCODEDLG_H
#define QRCODEDLG_H

#include <QDialog>

#include <memory>

#include "itemsecurity.h"
#include "openeditem.h"
#include "qrcoderecords.h"

class QGraphicsScene;
class QRcodeGeneral;
class QRcodeItem;
class SecurityWidget;
class Ui_QRcodeDlg;

// The property dialog of the QR code. It edits an item of its own, shown in its preview: a new
// QR code, or a copy of the edited one; the opener takes a copy of it after OK.
class QRcodeDlg : public QDialog
{
    Q_OBJECT

public:
    QRcodeDlg(QRcodeItem *item, QWidget *parent = nullptr);
    ~QRcodeDlg() override;

    void init(QRcodeItem *item);

    // The dialog's item; it lives in the preview scene and goes with the dialog. An OK that
    // changed nothing gives the edited item's own copy instead (below).
    QRcodeItem *m_pItem = nullptr;
    QRcodeGeneral *m_pGeneral = nullptr;
    SecurityWidget *m_pSecurity = nullptr;

private slots:
    void on_pushButton_Ok_clicked();
    void on_pushButton_Cancel_clicked();
    void on_pushButton_Help_clicked();

private:
    Ui_QRcodeDlg *ui;
    QGraphicsScene *m_pScene = nullptr;
    QRcodePara m_para;
    // The edited item as its record holds it, never shown at the preview's size, with its
    // settings: the preview is drawn 100 by 100, and an OK that changed no setting hands this
    // copy over, so the window's copy keeps the item's shapes where they stood.
    OpenedItem m_opened;
    QRcodePara m_openedPara;
    ItemSecurity m_openedSecurity;
};

#endif
