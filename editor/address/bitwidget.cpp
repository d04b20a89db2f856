/*
 * Edits the bit address and the operation of a switch through two working copies. init() fills the
 * controls, m_addr and m_info; the address dialog and the check in save() work on m_addr, and only
 * a successful save() moves the result into m_info.
 */
#include "bitwidget.h"
#include "addresschecks.h"

#include "addressinputdialog.h"
#include "pageaddressedit.h"
#include "ui_bitwidget.h"

BitWidget::BitWidget(QWidget *parent) : QWidget(parent), ui(new Ui_BitWidget)
{
    ui->setupUi(this);
    ui->edit_operatingAddr->setText(PlcAddr().sText);
}

BitWidget::~BitWidget()
{
    delete ui;
}

void BitWidget::init(const BitSwitchInfo &info)
{
    ui->edit_operatingAddr->setText(info.address.sText);
    ui->comboBox_operateType->setCurrentIndex(info.operation);
    m_addr = info.address;
    m_info = info;
}

bool BitWidget::save()
{
    // The field's label is the page's own Chinese text in either language.
    if (!checkPageAddressEdit(m_addr, QString::fromUtf8("写入地址"), ui->edit_operatingAddr, 0, this))
        return false;
    // A bit operation covers one address, so the length is 1 whatever the record held. The item
    // flags and value in m_info stay as init() took them.
    m_addr.nLength = 1;
    m_info.address = m_addr;
    m_info.operation = ui->comboBox_operateType->currentIndex();
    return true;
}

QString BitWidget::addressText() const
{
    return ui->edit_operatingAddr->text();
}

void BitWidget::on_edit_operatingAddr_textChanged(const QString &text)
{
    emit AddrChanged(text);
}

void BitWidget::on_btn_bitAddr_clicked()
{
    AddressInputDialog dialog(&m_addr, ui->edit_operatingAddr->text(), 0, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->edit_operatingAddr->setText(m_addr.sText);
}

// Every operation edits the same fields.
void BitWidget::on_comboBox_operateType_currentIndexChanged(int)
{
}
