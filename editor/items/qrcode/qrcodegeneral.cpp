#include "qrcodegeneral.h"
#include "addresschecks.h"
#include "ui_qrcodegeneral.h"

#include <QMessageBox>

#include "addressinputdialog.h"
#include "gb2312codec.h"
#include "language.h"
#include "pageaddressedit.h"
#include "projectaddresses.h"
#include "qrcodeitem.h"
#include "userfolders.h"

QRcodeGeneral::QRcodeGeneral(QWidget *parent) : QWidget(parent), ui(new Ui_QRcodeGeneral)
{
    ui->setupUi(this);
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
    const QString link = ui->lineEdit_link->text().simplified();
    // The panel reads the description up to the first zero byte of its 256-byte field.
    if (Gb2312Codec::fromUnicode(link).size() > QRcodeItem::kMaxLinkBytes) {
        QMessageBox::warning(this, pickText("提示", "Prompt"),
                             pickText("描述太长：编码后不能超过 255 字节。",
                                      "The description is too long: it may take at most 255 bytes when encoded."));
        ui->lineEdit_link->setFocus(Qt::OtherFocusReason);
        return false;
    }
    p.picture = m_picture;
    p.sLink = link;
    p.sWriteAddr = ui->lineEdit_writeAddr->text();
    p.nLength = ui->spinBox_Length->value();
    if (!checkPageAddressEdit(m_writeAddr, writeAddressLabel(), ui->lineEdit_writeAddr, 1, this))
        return false;
    p.writeAddr = m_writeAddr;
    return true;
}
