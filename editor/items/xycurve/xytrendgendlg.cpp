/*
 * Holds a working copy of a curve's channel settings and edits it for two kinds of source, an
 * XYtrend or a QTrendAttr. Each initData sets the defaults, overlays the source's values and lets
 * showMembers fill the widgets. Pens and the data type are written back to the members while the
 * user edits, whereas addresses, numbers, flags and the other colours wait for saveData. The owner
 * must therefore call saveData, and see it succeed, before reading the members.
 */
#include "xytrendgendlg.h"

#include "dialogcombos.h"
#include "addresschecks.h"
#include "addressinputdialog.h"
#include "chartaxespage.h"
#include "colorbutton.h"
#include "curvevaluecheck.h"
#include "mainwindowservices.h"
#include "trendchartattr.h"
#include "ui_xytrendgendlg.h"
#include "xytrend.h"

XYTrendGenDlg::XYTrendGenDlg(QWidget *parent) : QWidget(parent), ui(new Ui::XYTrendGenDlg)
{
    ui->setupUi(this);
    // Connected by hand because the name does not follow the on_<widget>_<signal> pattern that
    // setupUi connects by itself. Coming after setupUi, it does not react to the combo box being
    // filled there.
    connect(ui->comboBox_dataType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &XYTrendGenDlg::setDataType);
}

XYTrendGenDlg::~XYTrendGenDlg()
{
    delete ui;
}

void XYTrendGenDlg::setDefaults()
{
    // The same values as the member initialisers of XYtrend, so a page opened without an item
    // shows what a new curve holds; change both together. The one pen matches the count of 1.
    m_nChannelNum = 1;
    m_nDataType = 0;
    m_triggerAddr.setDefault(false);
    m_readAddr.setDefault(true);
    m_clearAddr.setDefault(false);
    m_nPeriod = 1;
    m_nPointNum = 60;
    m_bDrawPoint = true;
    m_bDrawLine = true;
    m_backColor = QColor(240, 240, 240);
    m_frameColor = QColor(192, 192, 192);
    m_bottomColor = QColor(255, 255, 0);
    m_channels = {ChannelPara()};
}

void XYTrendGenDlg::initData(QTrendAttr *item)
{
    // Defaults go first, so a null item simply leaves them in place.
    setDefaults();
    m_bLeftToRight = true;
    if (item) {
        m_nChannelNum = item->nChannelCount;
        m_nDataType = item->nDataType;
        m_triggerAddr = item->addrTrigger;
        m_readAddr = item->addrRead;
        m_clearAddr = item->addrClear;
        m_nPeriod = item->nTime;
        m_nPointNum = item->nLength;
        m_bDrawPoint = item->bIfPoint;
        m_bDrawLine = item->bIfLine;
        m_backColor = item->backGroundColor;
        m_frameColor = item->frameColor;
        m_bottomColor = item->bottomColor;
        m_bLeftToRight = item->bLeftToRight;
        m_channels = item->m_channels;
    }
    // One button of the pair is checked explicitly in either case, so the choice does not hang on
    // the form's initial state.
    if (m_bLeftToRight)
        ui->RB_LeftToRight->setChecked(true);
    else
        ui->Rb_RightToLeft->setChecked(true);
    // False shows the limits in the short general number format instead of the text the value
    // check uses.
    showMembers(false);
}

void XYTrendGenDlg::initData(XYtrend *item)
{
    // The running direction belongs to the trend; an XYtrend has no such setting to load.
    ui->groupBox_Postion->hide();
    setDefaults();
    if (item) {
        m_nChannelNum = item->m_nChannelNum;
        m_nDataType = item->m_nDataType;
        m_triggerAddr = item->m_triggerAddr;
        m_readAddr = item->m_readAddr;
        m_clearAddr = item->m_clearAddr;
        m_nPeriod = item->m_nPeriod;
        m_nPointNum = item->m_nPointNum;
        m_bDrawPoint = item->m_bDrawPoint;
        m_bDrawLine = item->m_bDrawLine;
        m_backColor = item->m_backColor;
        m_frameColor = item->m_frameColor;
        m_bottomColor = item->m_bottomColor;
        m_channels = item->m_channels;
    }
    showMembers(true);
}

void XYTrendGenDlg::showMembers(bool checkedText)
{
    // A changed count resizes the pens to it, keeping the first ones.
    ui->spinCount->setValue(m_nChannelNum);
    // setValue raises its signal just when the number changes, so the list is filled here for the
    // unchanged case too. The box's own value is used because the box limits it to its range.
    fillChannelList(ui->spinCount->value());
    selectListedIndex(ui->comboBox_dataType, m_nDataType);
    ui->LE_TriggerAddr->setText(m_triggerAddr.sText);
    ui->LE_ReadAddr->setText(m_readAddr.sText);
    ui->LE_ClearAddr->setText(m_clearAddr.sText);
    ui->spinLength->setValue(m_nPointNum);
    ui->spinTime->setValue(m_nPeriod);
    ui->CK_IfLine->setChecked(m_bDrawLine);
    ui->CK_IfPoint->setChecked(m_bDrawPoint);
    ChartAxesPage::showColour(ui->PB_BackGroundColor, m_backColor);
    ChartAxesPage::showColour(ui->PB_FrameColor, m_frameColor);
    ChartAxesPage::showColour(ui->PB_BottomColor, m_bottomColor);
    if (!m_channels.isEmpty())
        showChannel(0, checkedText);
}

ChannelPara *XYTrendGenDlg::shownChannel()
{
    // Null when the list is empty (index -1) or has no pen at that place. The pointer is good
    // until m_channels is next resized, so use it at once.
    const int index = ui->CB_CurrentValue->currentIndex();
    return index >= 0 && index < m_channels.size() ? &m_channels[index] : nullptr;
}

void XYTrendGenDlg::showChannel(int index, bool checkedText)
{
    if (index < 0)
        return;
    // A stored count can exceed the stored pens; the missing ones are added with defaults.
    while (m_channels.size() <= index)
        m_channels.append(ChannelPara());
    // A copy, so that slots set off by the widgets below cannot alter the values being shown.
    const ChannelPara c = m_channels.at(index);
    auto text = [checkedText](double v) {
        // 1234567 appears as "1234567" in the checked form and as "1.23457e+06" in the general
        // one.
        return checkedText ? CurveValueCheck::valueText(v) : QString::number(v, 'g', 6);
    };
    // setText does not raise editingFinished, so showing a pen does not write a rounded text back
    // into it.
    ui->LE_Max->setText(text(c.dMax));
    ui->LE_Min->setText(text(c.dMin));
    // Styles count from 1 and the list from 0, so style 1 is entry 0. The change signal writes the
    // style back to the pen selected in CB_CurrentValue, which must already be the one at `index`.
    ui->CB_lineStyle->setCurrentIndex(c.nLineStyle - 1);
    ChartAxesPage::showColour(ui->PB_showColor, c.color);
}

void XYTrendGenDlg::fillChannelList(int count)
{
    ui->CB_CurrentValue->clear();
    for (int i = 1; i <= count; ++i)
        ui->CB_CurrentValue->addItem(QString::number(i));
    // Setting the index in code does not raise activated, so the caller has to call showChannel
    // itself.
    ui->CB_CurrentValue->setCurrentIndex(count > 0 ? 0 : -1);
}

void XYTrendGenDlg::on_spinCount_valueChanged(int count)
{
    // Shrinking drops the last pens for good: going from 4 to 2 and back to 4 gives two default
    // pens at the end.
    m_channels.resize(count < 0 ? 0 : count);
    fillChannelList(count);
    showChannel(ui->CB_CurrentValue->currentIndex());
}

void XYTrendGenDlg::on_CB_CurrentValue_activated(int index)
{
    showChannel(index);
}

void XYTrendGenDlg::on_CB_lineStyle_currentIndexChanged(int index)
{
    if (ChannelPara *c = shownChannel())
        c->nLineStyle = index + 1;
}

void XYTrendGenDlg::on_LE_Max_editingFinished()
{
    // Stored on leaving the field, to the pen selected at that moment; text that is no number
    // reads as 0.
    if (ChannelPara *c = shownChannel())
        c->dMax = ui->LE_Max->text().toDouble();
}

void XYTrendGenDlg::on_LE_Min_editingFinished()
{
    if (ChannelPara *c = shownChannel())
        c->dMin = ui->LE_Min->text().toDouble();
}

void XYTrendGenDlg::setDataType(int index)
{
    m_nDataType = index;
}

// --- Addresses -------------------------------------------------------------------------------

void XYTrendGenDlg::pickAddress(PlcAddr &record, QLineEdit *edit, int kind)
{
    // Starts from the text in the field, which may be newer than the record if the user has typed
    // there.
    AddressInputDialog dialog(&record, edit->text(), kind, this);
    if (dialog.exec() == QDialog::Accepted)
        edit->setText(record.sText);
}

void XYTrendGenDlg::on_BTN_Trigger_clicked()
{
    pickAddress(m_triggerAddr, ui->LE_TriggerAddr, 0);
}

void XYTrendGenDlg::on_BTN_Read_clicked()
{
    pickAddress(m_readAddr, ui->LE_ReadAddr, 1);
}

void XYTrendGenDlg::on_BTN_Clear_clicked()
{
    pickAddress(m_clearAddr, ui->LE_ClearAddr, 0);
}

bool XYTrendGenDlg::saveData()
{
    const AddressCheckContext context = g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
    // Checked on copies: a refused address leaves every member as it was.
    PlcAddr trigger = m_triggerAddr, read = m_readAddr, clear = m_clearAddr;
    // The && chain stops at the first refused address, so the later ones are not checked in that
    // round. The 0 and 1 are the address kinds, bit and word, as with the pick buttons.
    const bool ok = checkAddressEdit(context, trigger, tr("触发地址"), ui->LE_TriggerAddr, 0, this)
                    && checkAddressEdit(context, read, tr("读取地址"), ui->LE_ReadAddr, 1, this)
                    && checkAddressEdit(context, clear, tr("清除地址"), ui->LE_ClearAddr, 0, this);
    if (!ok) {
        ui->LE_TriggerAddr->setFocus();
        return false;
    }
    // All three are taken over together, after the last one has passed.
    m_triggerAddr = trigger;
    m_readAddr = read;
    m_clearAddr = clear;
    // The pens are absent from this list because their edit slots have already stored them in
    // m_channels.
    m_nChannelNum = ui->spinCount->value();
    m_nDataType = ui->comboBox_dataType->currentIndex();
    m_nPeriod = ui->spinTime->value();
    m_nPointNum = ui->spinLength->value();
    m_bDrawPoint = ui->CK_IfPoint->isChecked();
    m_bDrawLine = ui->CK_IfLine->isChecked();
    m_backColor = ChartAxesPage::shownColour(ui->PB_BackGroundColor);
    m_frameColor = ChartAxesPage::shownColour(ui->PB_FrameColor);
    m_bottomColor = ChartAxesPage::shownColour(ui->PB_BottomColor);
    m_bLeftToRight = ui->RB_LeftToRight->isChecked();
    return true;
}

// --- Colours ---------------------------------------------------------------------------------

void XYTrendGenDlg::pickColour(QPushButton *button, void (XYTrendGenDlg::*setter)(const QColor &))
{
    QColor chosen;
    // A cancelled choice leaves both button and pen as they are. The picker opens on the colour
    // the button shows, which is the current one even before saveData.
    if (ColorButton::chooseColor(ChartAxesPage::shownColour(button), &chosen))
        (this->*setter)(chosen);
}

void XYTrendGenDlg::on_PB_showColor_clicked()
{
    pickColour(ui->PB_showColor, &XYTrendGenDlg::OnSetShowColor);
}

void XYTrendGenDlg::on_PB_BackGroundColor_clicked()
{
    pickColour(ui->PB_BackGroundColor, &XYTrendGenDlg::OnSetBackColor);
}

void XYTrendGenDlg::on_PB_FrameColor_clicked()
{
    pickColour(ui->PB_FrameColor, &XYTrendGenDlg::OnSetFrameColor);
}

void XYTrendGenDlg::on_PB_BottomColor_clicked()
{
    pickColour(ui->PB_BottomColor, &XYTrendGenDlg::OnSetBottomColor);
}

void XYTrendGenDlg::OnSetBackColor(const QColor &colour)
{
    // The button itself keeps the new colour until saveData reads it back; the frame and bottom
    // colours work the same way.
    ChartAxesPage::showColour(ui->PB_BackGroundColor, colour);
}

void XYTrendGenDlg::OnSetFrameColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->PB_FrameColor, colour);
}

void XYTrendGenDlg::OnSetBottomColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->PB_BottomColor, colour);
}

void XYTrendGenDlg::OnSetShowColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->PB_showColor, colour);
    // One button serves all channels, so the colour must go into the pen at once or the next
    // channel shown would replace it. Going through rgb() drops any transparency.
    if (ChannelPara *c = shownChannel())
        c->color = QColor(colour.rgb());
}
