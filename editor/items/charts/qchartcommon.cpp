/*
 * Edits what a bar graph reads and the values it shows, and keeps the bounds within the data type.
 * init fills the widgets from a chart or with defaults while m_bInit is still false, so the type
 * and bound slots stay quiet; its last step runs the type slot, which sets validators, clamps the
 * four bounds and emits setRange. Later edits of the shown bounds emit reDrawBar. save checks the
 * address texts and copies the widgets to the record, or returns false.
 */
#include "qchartcommon.h"

#include <QRegularExpressionValidator>

#include "dialogcombos.h"
#include "chartdataranges.h"
#include "chartitem.h"
#include "pageaddressedit.h"
#include "ui_qchartcommon.h"

using namespace ChartDataRanges;

QChartCommon::QChartCommon(QWidget *parent) : QWidget(parent), ui(new Ui::QChartCommon)
{
    ui->setupUi(this);
    ui->m_CommonButton_2->setEnabled(false);
    ui->m_CommonButton_2->setChecked(true);
    // A new chart keeps these texts, as init(nullptr) does not touch the address fields.
    ui->Monitor_Address->setText(QStringLiteral("LW0"));
    ui->m_sMaxlineEdit->setText(QStringLiteral("LW0"));
    ui->m_sMinlineEdit->setText(QStringLiteral("LW0"));
}

QChartCommon::~QChartCommon()
{
    delete ui;
}

void QChartCommon::init(ChartItem *item)
{
    if (item) {
        const ChartCommonPara &c = item->m_commonPara;
        // Save parses the address texts onto this record, so it starts as the stored monitor
        // address: what a text does not carry (the station that the address dialog gives an
        // internal address) then survives an OK that changes nothing.
        m_MonitorAddr = c.addrMonitor;
        ui->Monitor_Address->setText(c.addrMonitor.sText);
        ui->Date_type->setCurrentIndex(c.nDataType);
        ui->range_Combox->setCurrentIndex(c.nRangeType);
        // Called by hand, since setCurrentIndex sends no signal when the row does not change, and
        // the enabled states must match either way.
        on_range_Combox_currentIndexChanged(c.nRangeType);
        if (c.nRangeType == 0) {
            ui->min_Spinbox->setText(c.sSourceMin);
            ui->max_Spinbox->setText(c.sSourceMax);
        } else {
            ui->min_Spinbox->setText(QStringLiteral("0"));
            ui->max_Spinbox->setText(QStringLiteral("100"));
            ui->m_sMinlineEdit->setText(c.addrSourceMin.sText);
            ui->m_sMaxlineEdit->setText(c.addrSourceMax.sText);
        }
        ui->min_numEdit->setText(text(c.dShowMin));
        ui->max_numEdit->setText(text(c.dShowMax));
        ui->twopoles_checkBox->setChecked(c.bBipolar);
        ui->twopoles_numEdit->setText(c.sMiddleValue);
        // setChecked does not emit clicked, so the slot that would enable this field does not run.
        ui->twopoles_numEdit->setEnabled(c.bBipolar);
    } else {
        on_range_Combox_currentIndexChanged(0);
        ui->min_Spinbox->setText(QStringLiteral("0"));
        ui->max_Spinbox->setText(QStringLiteral("100"));
        ui->max_numEdit->setText(QStringLiteral("100"));
        ui->min_numEdit->setText(QStringLiteral("0"));
        ui->Date_type->setCurrentIndex(2);
        ui->twopoles_checkBox->setChecked(false);
        ui->twopoles_numEdit->setEnabled(false);
    }
    ui->twopoles_numEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), this));
    ui->twopoles_numEdit->setToolTip(tr("有效字符:0-9"));
    ui->twopoles_numEdit->setMaxLength(21);
    // From here on the slots work. The type slot is then called by hand because a signal sent
    // earlier in this method was ignored.
    m_bInit = true;
    on_Date_type_currentIndexChanged(ui->Date_type->currentIndex());
}

void QChartCommon::applyDataRange(double top, double bottom)
{
    // Shown and source bounds must both fit the data type. The clamps may change min_numEdit and
    // max_numEdit, whose textChanged slots then ask for a new preview.
    installValidators(this, ui->Date_type->currentIndex(),
                      {ui->min_numEdit, ui->max_numEdit, ui->min_Spinbox, ui->max_Spinbox});
    const Range r{bottom, top};
    clamp(ui->max_Spinbox, r, top);
    clamp(ui->min_Spinbox, r, bottom);
    clamp(ui->max_numEdit, r, top);
    clamp(ui->min_numEdit, r, bottom);
}

void QChartCommon::checkCommonButton()
{
    ui->m_CommonButton_2->setEnabled(false);
    ui->m_CommonButton_2->setChecked(true);
}

// Returns false as soon as an address is refused. By then r may hold new addresses beside old
// values, so the caller must not use it until a later call succeeds.
bool QChartCommon::save(ChartCommonPara &r)
{
    if (!checkPageAddressEdit(m_MonitorAddr, tr("监控字地址"), ui->Monitor_Address, 1, this))
        return false;
    // Copied out at once, because the checks below parse into the same m_MonitorAddr.
    r.addrMonitor = m_MonitorAddr;
    const bool fromAddresses = ui->range_Combox->currentIndex() == 1;
    if (fromAddresses) {
        if (!checkPageAddressEdit(m_MonitorAddr, tr("最小值地址"), ui->m_sMinlineEdit, 1, this))
            return false;
        r.addrSourceMin = m_MonitorAddr;
        if (!checkPageAddressEdit(m_MonitorAddr, tr("最大值地址"), ui->m_sMaxlineEdit, 1, this))
            return false;
        r.addrSourceMax = m_MonitorAddr;
    }
    r.sMonitorAddr = ui->Monitor_Address->text();
    r.nDataType = qint16(ui->Date_type->currentIndex());
    r.nRangeType = qint16(ui->range_Combox->currentIndex());
    // The two texts hold addresses or constants according to nRangeType, so they must be read
    // together with it.
    r.sSourceMin = fromAddresses ? ui->m_sMinlineEdit->text() : ui->min_Spinbox->text();
    r.sSourceMax = fromAddresses ? ui->m_sMaxlineEdit->text() : ui->max_Spinbox->text();
    r.dShowMin = number(ui->min_numEdit->text());
    r.dShowMax = number(ui->max_numEdit->text());
    r.bBipolar = ui->twopoles_checkBox->isChecked();
    r.sMiddleValue = ui->twopoles_numEdit->text();
    r.dMiddleValue = number(r.sMiddleValue);
    return true;
}

void QChartCommon::onGetdataRange(double &minimum, double &maximum)
{
    minimum = number(ui->min_numEdit->text());
    maximum = number(ui->max_numEdit->text());
}

void QChartCommon::on_Date_type_currentIndexChanged(int index)
{
    // init sets the type before it fills the bounds; without this check the previous texts would
    // be clamped to the new type.
    if (!m_bInit)
        return;
    const Range r = of(index);
    applyDataRange(r.top, r.bottom);
    emit setRange(r.top, r.bottom, 1);
}

void QChartCommon::shownRangeChanged()
{
    if (!m_bInit)
        return;
    // The bounds can cross for a moment while a number is typed. With a minimum of 20, typing 100
    // as the maximum passes through 1 and 10, which draw nothing, and the preview is rebuilt at
    // 100.
    if (number(ui->min_numEdit->text()) <= number(ui->max_numEdit->text()))
        emit reDrawBar();
}

void QChartCommon::on_min_numEdit_textChanged(const QString &)
{
    shownRangeChanged();
}

void QChartCommon::on_max_numEdit_textChanged(const QString &)
{
    shownRangeChanged();
}

void QChartCommon::on_range_Combox_currentIndexChanged(int index)
{
    // No selection (-1) leaves the fields as they are.
    if (index != 0 && index != 1)
        return;
    const bool addresses = index == 1;
    ui->m_sMinlineEdit->setEnabled(addresses);
    ui->m_sMaxlineEdit->setEnabled(addresses);
    ui->m_maxAddress_EntryBtn->setEnabled(addresses);
    ui->m_minAddress_EntryBtn->setEnabled(addresses);
    ui->min_Spinbox->setEnabled(!addresses);
    ui->max_Spinbox->setEnabled(!addresses);
}

void QChartCommon::on_twopoles_checkBox_clicked(bool checked)
{
    ui->twopoles_numEdit->setEnabled(checked);
    // An empty middle value gets the middle of the shown range, cut to a whole number towards
    // zero: 0 to 100 gives 50, 0 to 25 gives 12.5 and so 12. A text already there is kept, and
    // unticking the box fills an empty field too.
    if (ui->twopoles_numEdit->text().isEmpty()) {
        const double m = (number(ui->max_numEdit->text()) + number(ui->min_numEdit->text())) * 0.5;
        ui->twopoles_numEdit->setText(text(double(qint32(m))));
    }
}

void QChartCommon::on_Monitor_Address_EntryBtn_clicked()
{
    enterAddress(this, m_MonitorAddr, ui->Monitor_Address);
}

void QChartCommon::on_m_minAddress_EntryBtn_clicked()
{
    enterAddress(this, m_MinAddr, ui->m_sMinlineEdit);
}

void QChartCommon::on_m_maxAddress_EntryBtn_clicked()
{
    enterAddress(this, m_MaxAddr, ui->m_sMaxlineEdit);
}

void QChartCommon::on_m_MeterButton_2_clicked()
{
    // The dialog answers by swapping its tabs. This page is not destroyed, so its entries are
    // still there when the user comes back.
    emit meterclick();
}

void QChartCommon::on_m_DonutBtn_clicked()
{
    emit donutclick();
}


void QChartCommon::onGetDirection(int &) {}
void QChartCommon::onGetroleCheck(bool, bool &, int &) {}
void QChartCommon::onGetPointType(int &) {}
void QChartCommon::onGetStartAngle(short &, short &) {}
void QChartCommon::onGetCircleAlpha(short &) {}
void QChartCommon::onGetShowFrame(bool &) {}
void QChartCommon::onSetPoint(bool) {}
void QChartCommon::on_m_CommonButton_2_clicked() {}
void QChartCommon::on_comboBox_currentIndexChanged(int) {}
void QChartCommon::on_symbol_checkBox_clicked() {}
void QChartCommon::on_type_Combobox_currentIndexChanged(int) {}
void QChartCommon::on_direct_Combobox_currentIndexChanged(int) {}
void QChartCommon::on_filling_Checkbox_clicked(bool) {}
void QChartCommon::on_radiu_Spinbox_valueChanged(int) {}
void QChartCommon::on_hole_Checkbox_clicked(bool) {}
void QChartCommon::on_start_Checkbox_clicked(bool) {}
void QChartCommon::on_m_StartAngleSpBox_valueChanged(int) {}
void QChartCommon::on_m_SpanAngleSpBox_valueChanged(int) {}
void QChartCommon::on_m_TransparentspBox_valueChanged(int) {}
void QChartCommon::on_m_checkBox_showFrame_clicked(bool) {}
