#ifndef QRCODEGENERAL_H
#define QRCODEGENERAL_H

#include <QWidget>

#include "qrcoderecords.h"

class QRcodeItem;
class Ui_QRcodeGeneral;

// The general page of the QR code dialog: the monitor address, the character length and the
// description. The picture is carried through unchanged: every QR code shows the QR mark.
class QRcodeGeneral : public QWidget
{
    Q_OBJECT

public:
    explicit QRcodeGeneral(QWidget *parent = nullptr);
    ~QRcodeGeneral() override;

    void init(QRcodeItem *item);
    void setItem(QRcodeItem *item, bool isNew);
    void showPicture();
    void applyPicture();
    // Fills the record from the page; false (the message shown, the field focused) when the
    // address does not pass its check or the description does not fit the panel's field.
    bool save(QRcodePara &para);

    Ui_QRcodeGeneral *ui;

private slots:
    void on_btn_writeAddr_clicked();

private:
    PictureBlock m_picture;
    PlcAddr m_writeAddr;
    QRcodeItem *m_pItem = nullptr;
};

#endif
