/*
 * Moves a meter's look settings between its record and the controls, and tells listeners when the
 * user changes one. User edits reach the slots, which refresh a button or a copied member where
 * there is one and end in a signal; the redraw happens in whoever listens. m_bInit gates those
 * signals: init clears it while filling the controls, so loading a record raises none. save and
 * the scale getters read the widgets, not the copied members, so the widgets hold the settings
 * that count.
 */
#include "qchartmecolor.h"

#include "dialogcombos.h"
#include "chartdataranges.h"
#include "chartitem.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "ui_qchartmecolor.h"

using namespace ChartDataRanges;

QChartMeColor::QChartMeColor(QWidget *parent) : QWidget(parent), ui(new Ui::QChartMeColor)
{
    // setupUi also connects the slots named on_<widget>_<signal>, so renaming a widget or a slot
    // breaks the link without a build error.
    ui->setupUi(this);
    m_sScaleColor = colorText(QColor(255, 0, 0));
}

QChartMeColor::~QChartMeColor()
{
    delete ui;
}

void QChartMeColor::init(ChartItem *item)
{
    // setValue and setCurrentIndex fire change signals while the controls are filled; with the
    // flag down their slots announce nothing. It goes up again only after the last control is set.
    m_bInit = false;
    if (item) {
        const ChartMeterPara &m = item->m_meterPara;
        m_sName = item->data(ItemNameKey).toString();
        setButtonColor(ui->m_showcolorbtn, ItemModifier::stringToColor(m.sPointerColor));
        setButtonColor(ui->m_backcolorbtn, ItemModifier::stringToColor(m.sBackColor));
        m_sBackColor = m.sBackColor;
        m_sPointerColor = m.sPointerColor;
        ui->m_PointTypecbBox->setCurrentIndex(m.nPointerType);
        m_nPointerType = m.nPointerType;
        ui->m_load_shape->setCurrentIndex(m.nShape);
        // The shape slot returns before storing its index while m_bInit is false, so the member
        // has to be set here.
        m_nShape = m.nShape;
        ui->m_ShowScalevalueCkBox->setChecked(m.bShowScaleValue);
        ui->m_mainScaleSpBox->setValue(m.nMainScale);
        ui->m_subScaleSpinBox->setValue(m.nSubScale);
        setButtonColor(ui->m_ScaleColorBtn, ItemModifier::stringToColor(m.sScaleColor));
        m_sScaleColor = m.sScaleColor;
        ui->m_SubSgroupBox->setChecked(m.bShowSubScale);
        ui->m_FontSizeSpBox->setValue(m.nFontSize);
        m_nFontSize = m.nFontSize;
    } else {
        m_sName = QStringLiteral("001");
        m_sPointerColor = colorText(QColor(255, 0, 0));
        m_sBackColor = colorText(QColor(0, 255, 255));
        setButtonColor(ui->m_showcolorbtn, QColor(255, 0, 0));
        setButtonColor(ui->m_backcolorbtn, QColor(0, 255, 255));
        ui->m_mainScaleSpBox->setValue(4);
        ui->m_subScaleSpinBox->setValue(2);
        ui->m_load_shape->setCurrentIndex(1);
        ui->m_PointTypecbBox->setCurrentIndex(1);
        m_nShape = 1;
        m_nPointerType = 1;
        // The constructor puts the same red into m_sScaleColor.
        setButtonColor(ui->m_ScaleColorBtn, QColor(255, 0, 0));
        ui->m_FontSizeSpBox->setValue(12);
        m_nFontSize = 12;
    }
    m_bInit = true;
}

bool QChartMeColor::save(ChartMeterPara *r)
{
    if (!r)
        return false;
    r->sPointerColor = colorText(buttonColor(ui->m_showcolorbtn));
    r->sBackColor = colorText(buttonColor(ui->m_backcolorbtn));
    r->nPointerType = ui->m_PointTypecbBox->currentIndex();
    // QChartMeter::save writes this field and nMainScale too; when both pages fill one record, the
    // later call decides.
    r->bShowScaleValue = ui->m_ShowScalevalueCkBox->isChecked();
    r->nMainScale = qint16(ui->m_mainScaleSpBox->value());
    // The count is stored even when its group is off: with 2 in the box and the group unchecked,
    // the record gets nSubScale 2 and bShowSubScale false, so the 2 is still there when the group
    // is switched on later.
    r->nSubScale = qint16(ui->m_subScaleSpinBox->value());
    r->sScaleColor = getScaleColor();
    r->bShowSubScale = ui->m_SubSgroupBox->isChecked();
    r->nShape = ui->m_load_shape->currentIndex();
    r->nFontSize = qint16(ui->m_FontSizeSpBox->value());
    return true;
}

bool QChartMeColor::isShowScale() const
{
    return ui->m_ShowScalevalueCkBox->isChecked();
}

int QChartMeColor::getMainScale() const
{
    return ui->m_mainScaleSpBox->value();
}

int QChartMeColor::getSubScale() const
{
    // 0 stands for a switched-off group, the same form QChartMeter::init gives the figure's
    // nSubScale.
    return ui->m_SubSgroupBox->isChecked() ? ui->m_subScaleSpinBox->value() : 0;
}

QString QChartMeColor::getScaleColor() const
{
    return colorText(buttonColor(ui->m_ScaleColorBtn));
}

void QChartMeColor::changed()
{
    if (m_bInit)
        emit scalechange();
}

void QChartMeColor::setshowcolorbtnColor(const QColor &color)
{
    // Member and button change in every case; only the signal waits for m_bInit.
    m_sPointerColor = colorText(color);
    setButtonColor(ui->m_showcolorbtn, color);
    if (m_bInit)
        emit SetMeterPointColor();
}

void QChartMeColor::setbackcolorbtnColor(const QColor &color)
{
    m_sBackColor = colorText(color);
    setButtonColor(ui->m_backcolorbtn, color);
    if (m_bInit)
        emit SetMeterBackColor();
}

void QChartMeColor::setScalebtnColor(const QColor &color)
{
    m_sScaleColor = colorText(color);
    setButtonColor(ui->m_ScaleColorBtn, color);
    changed();
}

void QChartMeColor::on_m_mainScaleSpBox_valueChanged(int)
{
    changed();
}

void QChartMeColor::on_m_subScaleSpinBox_valueChanged(int)
{
    changed();
}

// clicked comes from the user and not from setChecked, so init does not trigger this slot.
void QChartMeColor::on_m_SubSgroupBox_clicked(bool)
{
    changed();
}

void QChartMeColor::on_m_ShowScalevalueCkBox_clicked(bool)
{
    changed();
}

void QChartMeColor::on_m_FontSizeSpBox_valueChanged(int value)
{
    m_nFontSize = value;
    changed();
}

void QChartMeColor::on_m_PointTypecbBox_currentIndexChanged(int index)
{
    m_nPointerType = index;
    changed();
}

void QChartMeColor::on_m_load_shape_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    m_nShape = index;
    emit reDrawMeter();
    // Both setters get the colour their button already shows, so no setting changes; the calls
    // serve to emit the dial and pointer colour signals after the redraw.
    setbackcolorbtnColor(buttonColor(ui->m_backcolorbtn));
    setshowcolorbtnColor(buttonColor(ui->m_showcolorbtn));
}

void QChartMeColor::on_m_showcolorbtn_clicked()
{
    QColor c;
    // When chooseColor returns false, c is ignored and button, member and preview stay as they
    // were.
    if (chooseColor(ui->m_showcolorbtn, &c))
        setshowcolorbtnColor(c);
}

void QChartMeColor::on_m_backcolorbtn_clicked()
{
    QColor c;
    if (chooseColor(ui->m_backcolorbtn, &c))
        setbackcolorbtnColor(c);
}

void QChartMeColor::on_m_ScaleColorBtn_clicked()
{
    QColor c;
    if (chooseColor(ui->m_ScaleColorBtn, &c))
        setScalebtnColor(c);
}


void QChartMeColor::onGetShowValue(bool &show)
{
    // The answer goes back through the reference, so the asker has it after its emit only over a
    // direct connection.
    show = ui->m_ShowScalevalueCkBox->isChecked();
}

void QChartMeColor::onGetPointType(int &type)
{
    type = ui->m_PointTypecbBox->currentIndex();
}

void QChartMeColor::setAlarmShowBtnColor(const QColor &) {}
void QChartMeColor::setAlarmShapeBtnColor(const QColor &) {}
void QChartMeColor::on_m_alarmckBox_clicked() {}
void QChartMeColor::on_m_AlarmcbBox_currentIndexChanged(int) {}
void QChartMeColor::on_m_Alarmshowcolorbtn_clicked() {}
void QChartMeColor::on_m_Alarmshapecolorbtn_clicked() {}
void QChartMeColor::on_m_AddressMin_EntryBtn_clicked() {}
void QChartMeColor::on_m_AddressMax_EntryBtn_clicked() {}
