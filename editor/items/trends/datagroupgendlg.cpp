/*
 * Edits the general settings of a trend data group: channels, data type, trigger, read and sample
 * addresses, sampling and colours. initData copies an item, or defaults, into the page's own
 * members and then into the widgets, and saveData checks the addresses and gathers the widgets
 * back into those members; the item itself is not written here. Channel settings take another
 * path: their slots write straight into m_vecChannels, at the entry chosen in CB_CurrentValue, so
 * saveData does not collect them. Filling the widgets can fire the same slots as the user's edits,
 * which is why the members are loaded first.
 */
#include "datagroupgendlg.h"

#include <QPushButton>
#include <QSpinBox>

#include "dialogcombos.h"
#include "addresschecks.h"
#include "addressinputdialog.h"
#include "chartaxespage.h"
#include "colorbutton.h"
#include "mainwindowservices.h"
#include "qtrenddatagroupattr.h"
#include "ui_datagroupgendlg.h"

DataGroupGenDlg::DataGroupGenDlg(QWidget *parent) : QWidget(parent), ui(new Ui::DataGroupGenDlg)
{
    ui->setupUi(this);
}

DataGroupGenDlg::~DataGroupGenDlg()
{
    delete ui;
}

// A null item starts a new group with one channel, 100 samples and sample mode 0. The channel list
// and m_nChannelCount have to agree, so both are set to one.
void DataGroupGenDlg::initData(QTrendDataGroupAttr *item)
{
    if (item) {
        m_nChannelCount = item->m_nChannelCount;
        m_nDataType = item->m_nDataType;
        m_TriggerAddr = item->m_TriggerAddr;
        m_ReadAddr = item->m_ReadAddr;
        m_SampleAddr = item->m_SampleAddr;
        m_nSampleCount = item->m_nSampleCount;
        m_bDrawPoint = item->m_bDrawPoint;
        m_bDrawLine = item->m_bDrawLine;
        m_vecChannels = item->m_vecChannels;
        m_BackColor = item->m_BackColor;
        m_FrameColor = item->m_FrameColor;
        m_BottomColor = item->m_BottomColor;
        m_bLeftToRight = item->m_bLeftToRight;
        m_nSampleMode = item->m_nSampleMode;
    } else {
        m_nChannelCount = 1;
        m_nDataType = 0;
        m_TriggerAddr.setDefault(false);
        m_ReadAddr.setDefault(true);
        m_SampleAddr.setDefault(true);
        m_nSampleCount = 100;
        m_bDrawPoint = true;
        m_bDrawLine = true;
        m_vecChannels = {ChannelPara()};
        m_BackColor = QColor(240, 240, 240);
        m_FrameColor = QColor(0, 0, 255);
        m_BottomColor = QColor(0, 0, 255);
        m_bLeftToRight = true;
        m_nSampleMode = 0;
    }
    // The button to select is checked rather than the other unchecked, since exclusive radio
    // buttons clear one another only when one is turned on.
    if (m_bLeftToRight)
        ui->RB_LeftToRight->setChecked(true);
    else
        ui->Rb_RightToLeft->setChecked(true);
    // The enabled states are set directly because setCurrentIndex sends no signal when the index
    // is already the right one, and on_comboBox_Sample_currentIndexChanged would then not run.
    if (m_nSampleMode == 0) {
        ui->m_SampleAddrLineEdit->setEnabled(false);
        ui->m_SampleAddr_EntryBtn->setEnabled(false);
        ui->m_SampleNum_SpinBox->setEnabled(true);
        ui->comboBox_Sample->setCurrentIndex(0);
    } else {
        ui->m_SampleAddrLineEdit->setEnabled(true);
        ui->m_SampleAddr_EntryBtn->setEnabled(true);
        ui->comboBox_Sample->setCurrentIndex(1);
    }
    // A changed value runs on_spinCount_valueChanged, which resizes m_vecChannels to the count and
    // rebuilds the channel list. The stored channels must already be loaded: with three channels
    // and a count of 3 the resize keeps them all.
    ui->spinCount->setValue(m_nChannelCount);
    // A change of index emits updateDataType, so a receiver has to be connected before initData to
    // hear of the loaded type.
    ui->comboBox_dataType->setCurrentIndex(m_nDataType);
    ui->LE_TriggerAddr->setText(m_TriggerAddr.sText);
    ui->LE_ReadAddr->setText(m_ReadAddr.sText);
    ui->m_SampleAddrLineEdit->setText(m_SampleAddr.sText);
    ui->m_SampleNum_SpinBox->setValue(m_nSampleCount);
    ui->CK_IfLine->setChecked(m_bDrawLine);
    ui->CK_IfPoint->setChecked(m_bDrawPoint);
    ui->groupBox_Postion->hide();
    ChartAxesPage::showColour(ui->PB_BackGroundColor, m_BackColor);
    ChartAxesPage::showColour(ui->PB_BottomColor, m_BottomColor);
    ChartAxesPage::showColour(ui->PB_FrameColor, m_FrameColor);
    // Called explicitly because an equal channel count sends no signal and would leave the
    // previous channel's values on show.
    if (!m_vecChannels.isEmpty())
        showChannel(0);
    // showChannel still fills both range edits, but while they are hidden the user cannot change a
    // channel's dMax and dMin.
    ui->LE_Max->hide();
    ui->LE_Min->hide();
    ui->label_lineStyle_2->hide();
    ui->label_lineStyle_3->hide();
}

// Null when no entry is selected or the list is shorter than the combo. The pointer goes into
// m_vecChannels, so use it at once: a resize or append can invalidate it.
ChannelPara *DataGroupGenDlg::shownChannel()
{
    const int index = ui->CB_CurrentValue->currentIndex();
    return index >= 0 && index < m_vecChannels.size() ? &m_vecChannels[index] : nullptr;
}

void DataGroupGenDlg::showChannel(int index)
{
    if (index < 0)
        return;
    // Missing entries are added with default values, so index 2 on a list of one channel appends
    // two.
    while (m_vecChannels.size() <= index)
        m_vecChannels.append(ChannelPara());
    // A copy, because setting the line style below can run a slot that writes to m_vecChannels
    // while the values are still being read.
    const ChannelPara c = m_vecChannels.at(index);
    ui->LE_Max->setText(QString::number(c.dMax, 'g', 6));
    ui->LE_Min->setText(QString::number(c.dMin, 'g', 6));
    // Styles count from 1 and combo entries from 0, so style 1 selects entry 0;
    // on_CB_lineStyle_currentIndexChanged adds the 1 back.
    ui->CB_lineStyle->setCurrentIndex(c.nLineStyle - 1);
    ChartAxesPage::showColour(ui->PB_showColor, c.color);
}

// Entries read "1" to the count while their indexes start at 0, so entry "3" stands for
// m_vecChannels[2]. A count of 0 leaves nothing selected.
void DataGroupGenDlg::fillChannelCombo(int count)
{
    ui->CB_CurrentValue->clear();
    for (int i = 1; i <= count; ++i)
        ui->CB_CurrentValue->addItem(QString::number(i));
    ui->CB_CurrentValue->setCurrentIndex(count > 0 ? 0 : -1);
}

void DataGroupGenDlg::on_spinCount_valueChanged(int count)
{
    // Shrinking discards the settings of the channels cut off: going from 4 to 2 and back to 4
    // brings channels 3 and 4 back with defaults.
    m_vecChannels.resize(count < 0 ? 0 : count);
    fillChannelCombo(count);
    // Filling the combo from code does not emit activated, so the first channel has to be shown
    // here; index -1 of an empty combo is ignored.
    showChannel(ui->CB_CurrentValue->currentIndex());
}

void DataGroupGenDlg::on_CB_CurrentValue_activated(int index)
{
    showChannel(index);
}

void DataGroupGenDlg::on_CB_lineStyle_currentIndexChanged(int index)
{
    if (ChannelPara *c = shownChannel())
        c->nLineStyle = index + 1;
}

// Text that is no number converts to 0.
void DataGroupGenDlg::on_LE_Max_editingFinished()
{
    if (ChannelPara *c = shownChannel())
        c->dMax = ui->LE_Max->text().toDouble();
}

void DataGroupGenDlg::on_LE_Min_editingFinished()
{
    if (ChannelPara *c = shownChannel())
        c->dMin = ui->LE_Min->text().toDouble();
}

void DataGroupGenDlg::on_comboBox_dataType_currentIndexChanged(int index)
{
    emit updateDataType(index);
}

void DataGroupGenDlg::on_comboBox_Sample_currentIndexChanged(int index)
{
    m_nSampleMode = index;
    const bool byAddress = index != 0;
    ui->m_SampleAddrLineEdit->setEnabled(byAddress);
    ui->m_SampleAddr_EntryBtn->setEnabled(byAddress);
    // The sample count is not disabled in address mode; this only makes sure it can be edited when
    // the mode returns to 0.
    if (!byAddress)
        ui->m_SampleNum_SpinBox->setEnabled(true);
}

// --- Addresses -------------------------------------------------------------------------------

void DataGroupGenDlg::pickAddress(PlcAddr &record, QLineEdit *edit, int kind)
{
    // The dialog works on the page's own record, and the edit is refreshed from its sText after an
    // accept. The kind has to match the one saveData passes for the same address: 0 for the
    // trigger, 1 for read and sample.
    AddressInputDialog dialog(&record, edit->text(), kind, this);
    if (dialog.exec() == QDialog::Accepted)
        edit->setText(record.sText);
}

void DataGroupGenDlg::on_BTN_Trigger_clicked()
{
    pickAddress(m_TriggerAddr, ui->LE_TriggerAddr, 0);
}

void DataGroupGenDlg::on_BTN_Read_clicked()
{
    pickAddress(m_ReadAddr, ui->LE_ReadAddr, 1);
}

void DataGroupGenDlg::on_m_SampleAddr_EntryBtn_clicked()
{
    pickAddress(m_SampleAddr, ui->m_SampleAddrLineEdit, 1);
}

// Returns false at the first address that fails its check. The checks are spread between the
// assignments, so a failure can leave some members new and others old, and a caller should use
// them only after true.
bool DataGroupGenDlg::saveData()
{
    // Without main window services the checks run on a default context.
    const AddressCheckContext context = g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
    if (!checkAddressEdit(context, m_TriggerAddr, tr("触发地址"), ui->LE_TriggerAddr, 0, this))
        return false;
    if (!checkAddressEdit(context, m_ReadAddr, tr("读取地址"), ui->LE_ReadAddr, 1, this))
        return false;
    m_nChannelCount = ui->spinCount->value();
    m_nDataType = ui->comboBox_dataType->currentIndex();
    m_bDrawPoint = ui->CK_IfPoint->isChecked();
    m_bDrawLine = ui->CK_IfLine->isChecked();
    m_BackColor = ChartAxesPage::shownColour(ui->PB_BackGroundColor);
    m_FrameColor = ChartAxesPage::shownColour(ui->PB_FrameColor);
    m_BottomColor = ChartAxesPage::shownColour(ui->PB_BottomColor);
    m_bLeftToRight = ui->RB_LeftToRight->isChecked();
    m_nSampleMode = ui->comboBox_Sample->currentIndex();
    if (m_nSampleMode == 0)
        m_nSampleCount = ui->m_SampleNum_SpinBox->value();
    // Checked in both modes, even in mode 0 where its edit is disabled. The sample count is stored
    // before this check in mode 0 and after it otherwise, so a failure in address mode keeps the
    // old count.
    if (!checkAddressEdit(context, m_SampleAddr, tr("采样地址"), ui->m_SampleAddrLineEdit, 1, this))
        return false;
    if (m_nSampleMode != 0)
        m_nSampleCount = ui->m_SampleNum_SpinBox->value();
    return true;
}

// --- Colours ---------------------------------------------------------------------------------

void DataGroupGenDlg::pickColour(QPushButton *button, void (DataGroupGenDlg::*setter)(const QColor &))
{
    // The dialog opens on the button's present colour, and the setter runs only if the user
    // accepts.
    QColor chosen;
    if (ColorButton::chooseColor(ChartAxesPage::shownColour(button), &chosen))
        (this->*setter)(chosen);
}

void DataGroupGenDlg::on_PB_showColor_clicked()
{
    pickColour(ui->PB_showColor, &DataGroupGenDlg::OnSetShowColor);
}

void DataGroupGenDlg::on_PB_BackGroundColor_clicked()
{
    pickColour(ui->PB_BackGroundColor, &DataGroupGenDlg::OnSetBackColor);
}

void DataGroupGenDlg::on_PB_FrameColor_clicked()
{
    pickColour(ui->PB_FrameColor, &DataGroupGenDlg::OnSetFrameColor);
}

void DataGroupGenDlg::on_PB_BottomColor_clicked()
{
    pickColour(ui->PB_BottomColor, &DataGroupGenDlg::OnSetBottomColor);
}

// Like the frame and bottom setters, this changes the button alone; m_BackColor follows when
// saveData reads the button.
void DataGroupGenDlg::OnSetBackColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->PB_BackGroundColor, colour);
}

void DataGroupGenDlg::OnSetFrameColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->PB_FrameColor, colour);
}

void DataGroupGenDlg::OnSetBottomColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->PB_BottomColor, colour);
}

void DataGroupGenDlg::OnSetShowColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->PB_showColor, colour);
    // Unlike the group's colours, a channel's is stored at once, because the one button is reused
    // for each channel and showChannel repaints it on a switch.
    if (ChannelPara *c = shownChannel())
        c->color = colour;
}
