#include "movetrackgeneral.h"
#include "dialogcombos.h"
#include "ui_movetrackgeneral.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpressionValidator>

#include "addressinputdialog.h"
#include "imagelibrarydialog.h"
#include "movetrackitem.h"
#include "pageaddressedit.h"
#include "projectaddresses.h"
#include "userfolders.h"

namespace {

QString defaultWordAddr()
{
    return g_projectAddresses ? g_projectAddresses->getDefaultAddrText(1) : QStringLiteral("LW0");
}

void pickAddress(PlcAddr &record, QLineEdit *edit, QWidget *page)
{
    AddressInputDialog dialog(&record, edit->text(), 1, page);
    if (dialog.exec() == QDialog::Accepted)
        edit->setText(record.sText);
}

} // namespace

moveTrackGeneral::moveTrackGeneral(QWidget *parent) : QWidget(parent), ui(new Ui_moveTrackGeneral)
{
    ui->setupUi(this);
    ui->writeAddr_lineEdit->setText(defaultWordAddr());
    ui->minAddr_lineEdit->setText(defaultWordAddr());
    ui->maxAddr_lineEdit->setText(defaultWordAddr());
    // Digits only; a text that is not yet a whole number may stay in the edit.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*[1-9][0-9]*$")), this);
    ui->min_lineEdit->setValidator(digits);
    ui->max_lineEdit->setValidator(digits);
}

moveTrackGeneral::~moveTrackGeneral()
{
    delete ui;
}

void moveTrackGeneral::init(moveTrackItem *item)
{
    const MoveTrackPara &p = item->trackPara();
    m_picture = p.picture;
    ui->moveDistance_spinBox->setValue(p.nMoveDistance);
    m_nDistance = p.nMoveDistance;
    ui->direction_comboBox->setCurrentIndex(p.nDirection);
    m_nDirection = p.nDirection;
    ui->range_Combox->setCurrentIndex(p.nRangeType);
    on_range_Combox_currentIndexChanged(p.nRangeType);
    if (p.nRangeType != 0) {
        ui->max_lineEdit->setText(QStringLiteral("100"));
        ui->min_lineEdit->setText(QStringLiteral("0"));
        ui->maxAddr_lineEdit->setText(p.maxAddr.sText);
        ui->minAddr_lineEdit->setText(p.minAddr.sText);
    } else {
        ui->max_lineEdit->setText(p.sMaxValue);
        ui->min_lineEdit->setText(p.sMinValue);
    }
    ui->writeAddr_lineEdit->setText(p.writeAddr.sText);
}

void moveTrackGeneral::setItem(moveTrackItem *item, bool isNew)
{
    m_pItem = item;
    if (!isNew) {
        m_picture = item->trackPara().picture;
        showPicture();
        return;
    }
    m_nDistance = 100;
    m_nDirection = 3;
    m_picture.nPicType = 1;
    m_picture.sPicPath = QString::fromLatin1(moveTrackItem::kGrayPicture);
    on_range_Combox_currentIndexChanged(0);
    ui->direction_comboBox->setCurrentIndex(3);
    ui->max_lineEdit->setText(QStringLiteral("100"));
    ui->min_lineEdit->setText(QStringLiteral("0"));
    ui->moveDistance_spinBox->setValue(100);
}

void moveTrackGeneral::showPicture()
{
    if (g_userFolders)
        g_userFolders->setLastPicturePath(m_picture.sPicPath);
    applyPicture();
    update();
}

void moveTrackGeneral::applyPicture()
{
    if (m_pItem)
        m_pItem->setPicture(m_picture.sPicPath, m_picture.nPicType, 255, QColor(0, 0, 0, 255));
}

void moveTrackGeneral::setPictureChoice(int kind, const QString &path)
{
    m_picture.nPicType = kind;
    m_picture.sPicPath = path;
    showPicture();
    if (g_userFolders)
        g_userFolders->setLastPicturePath(path);
}

bool moveTrackGeneral::takePictureFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    bool taken = false;
    if (!QPixmap(path).isNull()) {
        setPictureChoice(0, path);
        taken = true;
    }
    // A vector picture that also loads as a raster picture ends as a vector picture.
    if (QFileInfo(path).suffix().toUpper() == QLatin1String("TVG")) {
        setPictureChoice(1, path);
        taken = true;
    }
    return taken;
}

void moveTrackGeneral::on_btn_picture_clicked()
{
    const QString start = g_userFolders ? g_userFolders->lastPicturePath() : QString();
    takePictureFile(QFileDialog::getOpenFileName(this, tr("打开文件"), start,
                                                 tr("Images (*.png *.jpg *.jpeg *.bmp *.svg *.tvg)")));
}

void moveTrackGeneral::on_lib_btn_clicked()
{
    const QString path = ImageLibraryDialog::getImage(this, g_userFolders ? g_userFolders->lastPicturePath() : QString());
    if (!path.isEmpty())
        setPictureChoice(1, path);
}

void moveTrackGeneral::on_moveDistance_spinBox_valueChanged(int value)
{
    m_nDistance = value;
}

void moveTrackGeneral::on_direction_comboBox_currentIndexChanged(int index)
{
    m_nDirection = qint16(index);
}

void moveTrackGeneral::on_minAddr_btn_clicked()
{
    pickAddress(m_minAddr, ui->minAddr_lineEdit, this);
}

void moveTrackGeneral::on_maxAddr_btn_clicked()
{
    pickAddress(m_maxAddr, ui->maxAddr_lineEdit, this);
}

void moveTrackGeneral::on_write_btn_clicked()
{
    pickAddress(m_writeAddr, ui->writeAddr_lineEdit, this);
}

void moveTrackGeneral::on_range_Combox_currentIndexChanged(int index)
{
    const bool constants = index == 0;
    ui->max_lineEdit->setEnabled(constants);
    ui->min_lineEdit->setEnabled(constants);
    ui->maxAddr_lineEdit->setEnabled(!constants);
    ui->minAddr_lineEdit->setEnabled(!constants);
    ui->maxAddr_btn->setEnabled(!constants);
    ui->minAddr_btn->setEnabled(!constants);
}

bool moveTrackGeneral::save(MoveTrackPara &p)
{
    p.nMoveDistance = m_nDistance;
    p.nDirection = m_nDirection;
    p.picture = m_picture;
    p.sWriteAddr = ui->writeAddr_lineEdit->text();
    if (!checkPageAddressEdit(m_writeAddr, tr("写入地址"), ui->writeAddr_lineEdit, 1, this))
        return false;
    p.writeAddr = m_writeAddr;
    const int range = ui->range_Combox->currentIndex();
    if (range == 1) {
        if (!checkPageAddressEdit(m_minAddr, tr("最小值地址"), ui->minAddr_lineEdit, 1, this))
            return false;
        p.minAddr = m_minAddr;
        if (!checkPageAddressEdit(m_maxAddr, tr("最大值地址"), ui->maxAddr_lineEdit, 1, this))
            return false;
        p.maxAddr = m_maxAddr;
    }
    p.nRangeType = qint16(range);
    if (range == 0) {
        p.sMaxValue = ui->max_lineEdit->text();
        p.sMinValue = ui->min_lineEdit->text();
    } else {
        p.sMaxValue = ui->maxAddr_lineEdit->text();
        p.sMinValue = ui->minAddr_lineEdit->text();
    }
    return true;
}
