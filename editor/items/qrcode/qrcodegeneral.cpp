/*
 * Moves a QR code's settings between its record and the widgets of the general page. For an edited
 * item init fills the widgets and setItem then ties the page to the item and redraws its picture;
 * for a new one the constructor's defaults stay and setItem only chooses the mark. The picture has
 * no widget here, so it travels in m_picture until save writes it back.
 */
#include "qrcodegeneral.h"
#include "addresschecks.h"
#include "ui_qrcodegeneral.h"

#include "addressinputdialog.h"
#include "pageaddressedit.h"
#include "projectaddresses.h"
#include "qrcodeitem.h"
#include "userfolders.h"

QRcodeGeneral::QRcodeGeneral(QWidget *parent) : QWidget(parent), ui(new Ui_QRcodeGeneral)
{
    ui->setupUi(this);
    // Without a project address service the page still starts with a usable text, LW0.
    ui->lineEdit_writeAddr->setText(g_projectAddresses ? g_projectAddresses->getDefaultAddrText(1) : QStringLiteral("LW0"));
    ui->lineEdit_link->clear();
    ui->spinBox_Length->setValue(25);
}

QRcodeGeneral::~QRcodeGeneral()
{
    delete ui;
}

void QRcodeGeneral::init(QRcodeItem *item)
{
    const QRcodePara &p = item->qrPara();
    m_picture = p.picture;
    ui->lineEdit_writeAddr->setText(p.writeAddr.sText);
    ui->lineEdit_link->setText(p.sLink);
    // The spin box holds 0 to 99: a longer length from a file shows, and is saved, as 99.
    ui->spinBox_Length->setValue(p.nLength);
}

void QRcodeGeneral::setItem(QRcodeItem *item, bool isNew)
{
    m_pItem = item;
    if (isNew) {
        m_picture.nPicType = 1;
        m_picture.sPicPath = QRcodeItem::markPath();
        return;
    }
    m_picture = item->qrPara().picture;
    showPicture();
}

void QRcodeGeneral::showPicture()
{
    if (g_userFolders)
        g_userFolders->setLastPicturePath(m_picture.sPicPath);
    applyPicture();
    update();
}

void QRcodeGeneral::applyPicture()
{
    // Only the drawn picture changes here; the item's record gets m_picture through save.
    if (m_pItem)
        m_pItem->setPicture(m_picture.sPicPath, m_picture.nPicType, 255, QColor(0, 0, 0, 255));
}

void QRcodeGeneral::on_btn_writeAddr_clicked()
{
    AddressInputDialog dialog(&m_writeAddr, ui->lineEdit_writeAddr->text(), 1, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->lineEdit_writeAddr->setText(m_writeAddr.sText);
}

bool QRcodeGeneral::save(QRcodePara &p)
{
    // The text is stored with its outer blanks dropped and inner runs reduced to one, so "  Pump
    // 3 " becomes "Pump 3".
    p.picture = m_picture;
    // Stored as typed, however long: the compile cuts what the panel's field cannot hold and
    // says so.
    p.sLink = ui->lineEdit_link->text().simplified();
    p.sWriteAddr = ui->lineEdit_writeAddr->text();
    p.nLength = ui->spinBox_Length->value();
    // The check comes last, so on false p already holds the new picture, texts and length but
    // still its old writeAddr.
    if (!checkPageAddressEdit(m_writeAddr, writeAddressLabel(), ui->lineEdit_writeAddr, 1, this))
        return false;
    p.writeAddr = m_writeAddr;
    return true;
}
