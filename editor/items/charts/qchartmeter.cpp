/*
 * Edits a meter's address, data type, direction and range and keeps a preview figure in step with
 * them. m_meterPara is the working copy behind the figure: init fills it, and the edit slots
 * change a field and call drawMeter, which builds a new figure and swaps it in through
 * showPreview. The slots ignore input until init has raised m_bInit. save checks the address
 * first, then takes what is edited here from the widgets, and the angles and scale settings from
 * m_meterPara.
 */
#include "qchartmeter.h"

#include <QGraphicsScene>

#include "dialogcombos.h"
#include "chartdataranges.h"
#include "chartitem.h"
#include "itemdatakey.h"
#include "pageaddressedit.h"
#include "ui_qchartmeter.h"

using namespace ChartDataRanges;

QChartMeter::QChartMeter(QWidget *parent) : QWidget(parent), ui(new Ui::QChartMeter)
{
    ui->setupUi(this);
    // The page owns the scene as its child and the scene owns the preview figure, so the
    // destructor frees only the form.
    m_pScene = new QGraphicsScene(this);
    ui->m_MeterButton_2->setEnabled(false);
    ui->m_MeterButton_2->setChecked(true);
    ui->Monitor_Address->setText(QStringLiteral("LW0"));
    // Connected by hand because the slot's name does not match the widget's, so the connection by
    // name in setupUi passes it over.
    connect(ui->Transp_checkBox, &QCheckBox::clicked, this, &QChartMeter::on_m_TransparentCKBox_clicked);
}

QChartMeter::~QChartMeter()
{
    delete ui;
}

ChartItem *QChartMeter::buildMeter(const MeterPara &para, int fontSize)
{
    // Transparency comes from the page's own flag and is not part of `para`; m_bTransparent must
    // be set before a figure is built.
    return MeterFigure::buildMeter(para, fontSize, m_bTransparent);
}

void QChartMeter::buildPointer(QItemGroup *group, const MeterPara &para)
{
    MeterFigure::buildPointer(group, para);
}

void QChartMeter::buildScale(QItemGroup *group, const MeterPara &para, int fontSize, bool show)
{
    MeterFigure::buildScale(group, para, fontSize, show);
}

void QChartMeter::showPreview(ChartItem *item)
{
    // removeItem hands the old figure back to the page, which therefore deletes it. A pointer to
    // the previous m_pMeterItem is invalid after each call.
    if (m_pMeterItem) {
        m_pScene->removeItem(m_pMeterItem);
        delete m_pMeterItem;
    }
    // Every rebuild makes a new item, so the name has to be put on it again. `item` must not be
    // null; the scene owns it from here on.
    item->setData(ItemNameKey, m_meterPara.sName);
    m_pScene->addItem(item);
    m_pMeterItem = item;
}

void QChartMeter::init(ChartItem *item)
{
    MeterPara &p = m_meterPara;
    if (item) {
        const ChartMeterPara &m = item->m_meterPara;
        p.sName = item->data(ItemNameKey).toString();
        // The record stores the direction as 8 or 7, the combo box and the figure use 0 or 1: 8
        // becomes 0 and any other value 1. save maps 0 back to 8 and 1 to 7.
        p.nDirection = m.nDirection == 8 ? 0 : 1;
        // The figure has no separate switch for sub-ticks; a count of 0 leaves them out.
        p.nSubScale = m.bShowSubScale ? m.nSubScale : 0;
        p.bShowScaleValue = m.bShowScaleValue;
        p.nShape = m.nShape;
        p.nPointerType = m.nPointerType;
        p.nMainScale = m.nMainScale;
        p.dMax = m.dMax;
        p.dMin = m.dMin;
        p.nCircleStart = m.nCircleStart;
        p.nCircleSpan = m.nCircleSpan;
        p.nScaleStart = m.nScaleStart;
        p.nScaleSpan = m.nScaleSpan;
        p.sPointerColor = m.sPointerColor;
        p.sBackColor = m.sBackColor;
        p.sScaleColor = m.sScaleColor;
        m_nFontSize = m.nFontSize;
        // The check on save rebuilds the address from its text onto this record: starting from
        // the stored one keeps what the text does not carry (the station the address dialog
        // gives an internal address), so that an unchanged OK writes the same address back.
        m_MonitorAddr = m.addrMonitor;
        ui->Monitor_Address->setText(m.addrMonitor.sText);
        ui->datatype_comboBox->setCurrentIndex(m.nDataType);
        m_bTransparent = m.nTransparent != 0;
        ui->Transp_checkBox->setChecked(m_bTransparent);
        ui->min_spinBox->setText(m.sMin);
        ui->max_spinBox->setText(m.sMax);
        ui->direction_comboBox_2->setCurrentIndex(m.nDirection == 8 ? 0 : 1);
        showPreview(buildMeter(p, m_nFontSize));
    } else {
        ui->min_spinBox->setText(QStringLiteral("0"));
        ui->max_spinBox->setText(QStringLiteral("100"));
        ui->Transp_checkBox->setChecked(false);
        p = MeterFigure::newMeterPara();
        // The colour page's label size is the one a new meter is stored with; the figure is
        // built at the same size.
        m_nFontSize = 12;
        showPreview(buildMeter(p, m_nFontSize));
        ui->direction_comboBox_2->setCurrentIndex(0);
        ui->datatype_comboBox->setCurrentIndex(2);
    }
    m_bInit = true;
    // The slots returned early while the controls were being filled, so they are called here once
    // the flag is up: the first fits the range edits to the data type and emits setRange, the
    // second takes over the direction and redraws.
    on_datatype_comboBox_currentIndexChanged(ui->datatype_comboBox->currentIndex());
    on_direction_comboBox_2_currentIndexChanged(ui->direction_comboBox_2->currentIndex());
}

bool QChartMeter::save(ChartMeterPara *r)
{
    // The check updates m_MonitorAddr from the edit, so the address may be copied only after it. A
    // null record or a failed check returns before anything is written.
    if (!r || !checkPageAddressEdit(m_MonitorAddr, tr("写入地址"), ui->Monitor_Address, 1, this))
        return false;
    r->addrMonitor = m_MonitorAddr;
    r->sMonitorAddr = ui->Monitor_Address->text();
    r->nDataType = qint16(ui->datatype_comboBox->currentIndex());
    r->sMin = ui->min_spinBox->text();
    r->sMax = ui->max_spinBox->text();
    r->dMin = number(r->sMin);
    // This and the label switch have no widget on this page; they go back as m_meterPara holds
    // them, as do the four angles below.
    r->nMainScale = qint16(m_meterPara.nMainScale);
    r->bShowScaleValue = m_meterPara.bShowScaleValue;
    r->dMax = number(r->sMax);
    r->nDirection = ui->direction_comboBox_2->currentIndex() == 0 ? 8 : 7;
    r->nTransparent = ui->Transp_checkBox->isChecked() ? 1 : 0;
    r->nCircleStart = qint16(m_meterPara.nCircleStart);
    r->nCircleSpan = qint16(m_meterPara.nCircleSpan);
    r->nScaleStart = qint16(m_meterPara.nScaleStart);
    r->nScaleSpan = qint16(m_meterPara.nScaleSpan);
    return true;
}

void QChartMeter::drawMeter()
{
    showPreview(buildMeter(m_meterPara, m_nFontSize));
}

void QChartMeter::applyDataRange(double top, double bottom)
{
    installValidators(this, ui->datatype_comboBox->currentIndex(), {ui->min_spinBox, ui->max_spinBox});
    // The edits are refilled from m_meterPara and not from their own text, then fitted to the new
    // limits. The validators for the new type are in place before that.
    ui->min_spinBox->setText(text(m_meterPara.dMin, 6));
    ui->max_spinBox->setText(text(m_meterPara.dMax, 6));
    // Range takes the bottom first, while this method and setRange take the top first; swapping
    // them would turn the limits round.
    const Range r{bottom, top};
    clamp(ui->max_spinBox, r, top);
    clamp(ui->min_spinBox, r, bottom);
}

void QChartMeter::checkMeterButton()
{
    // Checked and disabled together, the button marks the meter as the current kind and cannot be
    // clicked.
    ui->m_MeterButton_2->setEnabled(false);
    ui->m_MeterButton_2->setChecked(true);
}

void QChartMeter::on_datatype_comboBox_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    const Range r = of(index);
    applyDataRange(r.top, r.bottom);
    emit setRange(r.top, r.bottom, 1);
}

void QChartMeter::on_Monitor_Address_EntryBtn_clicked()
{
    enterAddress(this, m_MonitorAddr, ui->Monitor_Address);
}

void QChartMeter::on_direction_comboBox_2_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    m_meterPara.nDirection = index;
    drawMeter();
}

void QChartMeter::on_max_spinBox_editingFinished()
{
    if (!m_bInit)
        return;
    // editingFinished comes on Enter or when the edit loses focus, so a half-typed number does not
    // rebuild the figure.
    m_meterPara.dMax = number(ui->max_spinBox->text());
    drawMeter();
}

void QChartMeter::on_min_spinBox_editingFinished()
{
    if (!m_bInit)
        return;
    m_meterPara.dMin = number(ui->min_spinBox->text());
    drawMeter();
}

void QChartMeter::on_m_TransparentCKBox_clicked(bool checked)
{
    if (!m_bInit)
        return;
    m_bTransparent = checked;
    drawMeter();
}

void QChartMeter::on_m_CommonButton_2_clicked()
{
    // The page only passes the wish on; changing to another kind is up to the receiver of the
    // signal.
    emit commonclick();
}

void QChartMeter::on_m_DonutBtn_clicked()
{
    emit donutclick();
}


void QChartMeter::on_direction_comboBox_currentIndexChanged(int index)
{
    on_direction_comboBox_2_currentIndexChanged(index);
}

void QChartMeter::on_m_checkBox_showFrame_clicked(bool)
{
    if (m_bInit)
        drawMeter();
}

void QChartMeter::on_m_TransparentspBox_valueChanged(int)
{
    if (m_bInit)
        drawMeter();
}

void QChartMeter::on_comboBox_currentIndexChanged(int) {}
void QChartMeter::on_symbol_checkBox_clicked() {}
