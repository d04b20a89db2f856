#include "datatranspropertydialog.h"
#include "ui_datatranspropertydialog.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <QPushButton>

#include "language.h"
#include "projectaddresses.h"
#include "projectsysdata.h"
#include "settingsaddress.h"

namespace {
constexpr int kBitAddress = 0;
constexpr int kWordAddress = 1;
constexpr int kMaxLength = 64;
} // namespace

DataTransPropertyDialog::DataTransPropertyDialog(QWidget *parent, DataTransProperty *entry)
    : QDialog(parent), ui(new Ui_DataTransPropertyDialog), m_entry(entry)
{
    ui->setupUi(this);
    setFixedSize(size());

    auto *triggerType = new QButtonGroup(this);
    triggerType->setObjectName(QStringLiteral("nTriggerType"));
    triggerType->addButton(ui->bTimeInterval, 0);
    triggerType->addButton(ui->bAddrTrigger, 1);

    // A stored value the widgets lack shows as no choice, or clamped to the range, and is
    // stored as shown.
    ui->nDataType->setCurrentIndex(m_entry->nDataType);
    ui->nDataLen->setValue(m_entry->nDataLen);
    if (QAbstractButton *button = triggerType->button(m_entry->nTriggerType))
        button->setChecked(true);
    ui->nTimeInterval->setValue(m_entry->nTimeInterval);
    ui->sTriggerAddr->setText(m_entry->sTriggerAddr.sText);
    ui->sSrcAddr->setText(m_entry->sSrcAddr.sText);
    ui->sDestAddr->setText(m_entry->sDestAddr.sText);

    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(pickText("确定", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(pickText("取消", "Cancel"));

    m_triggerAddr = m_entry->sTriggerAddr;
    m_srcAddr = m_entry->sSrcAddr;
    m_destAddr = m_entry->sDestAddr;

    ui->fTimeInterval->setVisible(ui->bTimeInterval->isChecked());
    connect(ui->bTimeInterval, &QAbstractButton::toggled, ui->fTimeInterval, &QWidget::setVisible);
    ui->fAddrTrigger->setVisible(ui->bAddrTrigger->isChecked());
    connect(ui->bAddrTrigger, &QAbstractButton::toggled, ui->fAddrTrigger, &QWidget::setVisible);
    // Made after the entry was shown, so that showing a stored type keeps its addresses.
    connect(ui->nDataType, &QComboBox::currentIndexChanged, this, &DataTransPropertyDialog::on_nDataType_clicked);
}

DataTransPropertyDialog::~DataTransPropertyDialog()
{
    delete ui;
}

int DataTransPropertyDialog::dataAddressKind() const
{
    return ui->nDataType->currentIndex() == 0 ? kBitAddress : kWordAddress;
}

void DataTransPropertyDialog::on_nDataType_clicked(int index)
{
    // Addresses of the other kind would be refused on OK: both start again at the default.
    const PlcAddr reset = g_projectAddresses ? g_projectAddresses->getDefaultAddr(index == 0) : PlcAddr();
    m_srcAddr = reset;
    m_destAddr = reset;
    ui->sSrcAddr->setText(m_srcAddr.sText);
    ui->sDestAddr->setText(m_destAddr.sText);
}

void DataTransPropertyDialog::on_pushButton_addrBegin_clicked()
{
    enterSettingsAddress(this, &m_triggerAddr, ui->sTriggerAddr, kBitAddress);
}

void DataTransPropertyDialog::on_pushButton_addrBegin_2_clicked()
{
    enterSettingsAddress(this, &m_srcAddr, ui->sSrcAddr, dataAddressKind());
}

void DataTransPropertyDialog::on_pushButton_addrBegin_3_clicked()
{
    enterSettingsAddress(this, &m_destAddr, ui->sDestAddr, dataAddressKind());
}

void DataTransPropertyDialog::accept()
{
    const int kind = dataAddressKind();
    if (ui->bAddrTrigger->isChecked()
        && !checkSettingsAddress(this, m_triggerAddr, pickText("触发地址：", "Trigger address: "), ui->sTriggerAddr,
                                 kBitAddress))
        return;
    if (!checkSettingsAddress(this, m_srcAddr, pickText("源地址：", "Source address: "), ui->sSrcAddr, kind))
        return;
    if (!checkSettingsAddress(this, m_destAddr, pickText("目标地址：", "Target address: "), ui->sDestAddr, kind))
        return;
    const int length = ui->nDataLen->text().toInt();
    if (length < 1 || length > kMaxLength) {
        showSettingsWarning(this, pickText("长度要在1-64之间", "The length should be between 1-64"));
        ui->nDataLen->setFocus();
        return;
    }
    m_entry->nDataType = ui->nDataType->currentIndex();
    m_entry->nDataLen = ui->nDataLen->value();
    const auto *triggerType = findChild<QButtonGroup *>(QStringLiteral("nTriggerType"));
    if (triggerType)
        m_entry->nTriggerType = triggerType->checkedId();
    m_entry->nTimeInterval = ui->nTimeInterval->value();
    m_entry->sTriggerAddr = m_triggerAddr;
    m_entry->sSrcAddr = m_srcAddr;
    m_entry->sDestAddr = m_destAddr;
    QDialog::accept();
}
