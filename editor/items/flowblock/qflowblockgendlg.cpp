/*
 * Edits the look and trigger address of a flow block, with the widgets themselves holding the
 * state: shownValues reads colours from button palettes, numbers from combo indexes and button
 * group ids. User changes end in DrawFlow, on which a host can read shownValues again. m_bReady is
 * false while the page fills itself, which keeps the change signals of the combo and spin box from
 * triggering draws of a half-filled page. m_Addr holds the trigger address beside its text, and
 * saveData copies everything into the caller's record.
 */
#include "qflowblockgendlg.h"
#include "ui_qflowblockgendlg.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "colorbutton.h"
#include "dialogcombos.h"
#include "dialoghost.h"
#include "itemmodifier.h"
#include "language.h"
#include "pageaddressedit.h"
#include "projectaddresses.h"

namespace {

// Gives the "r+g+b" form of the record, so pure red becomes "255+0+0"; the alpha value is dropped.
QString colorText(const QColor &c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

QFlowBlockGenDlg::QFlowBlockGenDlg(QWidget *parent) : QWidget(parent), ui(new Ui_QFlowBlockGenDlg)
{
    ui->setupUi(this);
    m_Addr.setDefault(false);
    // setupUi has already connected the on_..._... slots by name, so filling the pattern combo
    // below would emit DrawFlow without this.
    m_bReady = false;
    m_pShowModeGroup = new QButtonGroup(this);
    // The ids are the very numbers stored in nDisplayMode and, further down, nSpeed; checkedId()
    // is written to the record without translation, so changing an id changes the stored meaning.
    m_pShowModeGroup->addButton(ui->m_Hradio, 1);
    m_pShowModeGroup->addButton(ui->m_Vradio, 2);
    m_pSpeedGroup = new QButtonGroup(this);
    m_pSpeedGroup->addButton(ui->low, 3);
    m_pSpeedGroup->addButton(ui->middle, 4);
    m_pSpeedGroup->addButton(ui->high, 5);
    ui->Monitor_Address->setText(g_projectAddresses ? g_projectAddresses->getDefaultAddrText(0)
                                                    : QStringLiteral("LB0"));
    // The fill patterns are offered in a dialog over the main window only.
    if (g_dialogHost)
        initPatternCombo(ui->m_patterncmb);
    ui->Monitor_Address->setFocus();
    m_bReady = true;
}

// The groups are also children of the page, but deleting them here first takes them off its child
// list, so they are not freed twice.
QFlowBlockGenDlg::~QFlowBlockGenDlg()
{
    delete m_pShowModeGroup;
    delete m_pSpeedGroup;
    delete ui;
}

// Reads the Window role because showColor puts the colour there; the two must use the same role.
QColor QFlowBlockGenDlg::buttonColor(const QPushButton *button)
{
    return button->palette().color(QPalette::Current, QPalette::Window);
}

void QFlowBlockGenDlg::showColor(QPushButton *button, const QColor &color)
{
    button->setStyleSheet(QStringLiteral("background:%1").arg(color.name()));
    // The style sheet reaches the palette only when the button is polished; the colour is read
    // back from the palette also before that.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, color);
    button->setPalette(palette);
}

// The order of the entries is the stored value: index 0 is up or left, index 1 down or right.
// Refilling the emptied combo selects index 0, so an earlier choice of direction is lost.
void QFlowBlockGenDlg::fillDirections(int mode)
{
    ui->m_drectioncmb->clear();
    if (mode == 2)
        ui->m_drectioncmb->addItems({pickText("向上", "up"), pickText("向下", "down")});
    else
        ui->m_drectioncmb->addItems({pickText("向左", "turnLeft"), pickText("向右", "turnRight")});
}

// Setting the radio buttons and the check box from here is silent in any case, since their slots
// listen to clicked, which setChecked does not emit. The page emits no DrawFlow for the fill, so
// the caller draws afterwards.
void QFlowBlockGenDlg::initData(FlowBlockItem *item)
{
    m_bReady = false;
    if (!item) {
        ui->m_Hradio->setChecked(true);
        fillDirections(1);
        ui->m_countspinBox->setRange(1, 30);
        ui->m_countspinBox->setValue(3);
        // The same pattern index that a click on the horizontal button selects.
        ui->m_patterncmb->setCurrentIndex(5);
        ui->Monitor_Address->setFocus();
        ui->m_noframcheck->setChecked(true);
        showColor(ui->m_flowfrontcolorbtn, QColor(255, 255, 255));
        showColor(ui->m_flowbackcolorbtn, QColor(255, 0, 0));
        showColor(ui->m_pipefrontcolorbtn, QColor(255, 255, 255));
        showColor(ui->m_pipebackcolorbtn, QColor(255, 255, 255));
        showColor(ui->m_framcolorbtn, QColor(0, 0, 0));
    } else {
        const FlowBlockPara &p = item->m_para;
        showColor(ui->m_flowfrontcolorbtn, ItemModifier::stringToColor(p.sFlowFrontColor));
        showColor(ui->m_flowbackcolorbtn, ItemModifier::stringToColor(p.sFlowBackColor));
        showColor(ui->m_pipefrontcolorbtn, ItemModifier::stringToColor(p.sPipeFrontColor));
        showColor(ui->m_pipebackcolorbtn, ItemModifier::stringToColor(p.sPipeBackColor));
        showColor(ui->m_framcolorbtn, ItemModifier::stringToColor(p.sFramColor));
        ui->m_patterncmb->setCurrentIndex(p.nPattern);
        ui->Monitor_Address->setText(p.triggerAddr.sText);
        m_Addr = p.triggerAddr;
        // A mode or speed that names no button (no page writes one) shows as horizontal or
        // middle, and OK stores what shows.
        const int mode = p.nDisplayMode == 2 ? 2 : 1;
        m_pShowModeGroup->button(mode)->setChecked(true);
        ui->m_countspinBox->setValue(p.nCount);
        // Has to come before the direction index is set, because refilling the combo resets it to
        // 0.
        fillDirections(mode);
        ui->m_drectioncmb->setCurrentIndex(p.nDirection);
        ui->m_noframcheck->setChecked(p.bNoFram);
        // button() returns null for an unknown id; a default record with speed 0 therefore shows
        // as middle, id 4.
        QAbstractButton *speed = m_pSpeedGroup->button(p.nSpeed);
        (speed ? speed : m_pSpeedGroup->button(4))->setChecked(true);
    }
    m_bReady = true;
}

// Fields the page doesn't show, and the trigger address with its text, keep the defaults of a new
// record. sDirection is the combo's text and so depends on the editor language, while nDirection
// does not.
FlowBlockPara QFlowBlockGenDlg::shownValues() const
{
    FlowBlockPara p;
    p.sFlowFrontColor = colorText(buttonColor(ui->m_flowfrontcolorbtn));
    p.sFlowBackColor = colorText(buttonColor(ui->m_flowbackcolorbtn));
    p.sPipeFrontColor = colorText(buttonColor(ui->m_pipefrontcolorbtn));
    p.sPipeBackColor = colorText(buttonColor(ui->m_pipebackcolorbtn));
    p.sFramColor = colorText(buttonColor(ui->m_framcolorbtn));
    p.nPattern = qint16(ui->m_patterncmb->currentIndex());
    p.nDisplayMode = m_pShowModeGroup->checkedId();
    p.nDirection = ui->m_drectioncmb->currentIndex();
    p.sDirection = ui->m_drectioncmb->currentText();
    p.nCount = qint16(ui->m_countspinBox->value());
    p.bNoFram = ui->m_noframcheck->isChecked();
    p.nSpeed = m_pSpeedGroup->checkedId();
    return p;
}

// Copies field by field, because assigning the whole of shown would overwrite the reserved fields
// of the caller's record with defaults.
bool QFlowBlockGenDlg::saveData(FlowBlockPara &record)
{
    const FlowBlockPara shown = shownValues();
    record.sFlowFrontColor = shown.sFlowFrontColor;
    record.sFlowBackColor = shown.sFlowBackColor;
    record.sPipeFrontColor = shown.sPipeFrontColor;
    record.sPipeBackColor = shown.sPipeBackColor;
    record.sFramColor = shown.sFramColor;
    record.nPattern = shown.nPattern;
    // On refusal the record already has the new colours and pattern but still the old address and
    // remaining fields, so a caller should not use it after false.
    if (!checkPageAddressEdit(m_Addr, writeAddressLabel(), ui->Monitor_Address, 0, this))
        return false;
    record.triggerAddr = m_Addr;
    record.sTriggerAddr = ui->Monitor_Address->text();
    record.nDisplayMode = shown.nDisplayMode;
    record.nDirection = shown.nDirection;
    record.sDirection = shown.sDirection;
    record.nCount = shown.nCount;
    record.bNoFram = shown.bNoFram;
    record.nSpeed = shown.nSpeed;
    return true;
}

// Changing the orientation also resets the direction to its first entry and replaces the chosen
// pattern. As clicked comes even from a button that is already checked, clicking it again does the
// same.
void QFlowBlockGenDlg::setOrientation(int mode, int pattern)
{
    if (!m_bReady)
        return;
    fillDirections(mode);
    ui->m_patterncmb->setCurrentIndex(pattern);
    // Needed even though a changed pattern index has already emitted DrawFlow: when the index
    // stays the same, the combo sends no signal and the new orientation would not be drawn.
    emit DrawFlow();
}

void QFlowBlockGenDlg::on_m_Hradio_clicked()
{
    setOrientation(1, 5);
}

void QFlowBlockGenDlg::on_m_Vradio_clicked()
{
    setOrientation(2, 3);
}

// Offers the button's present colour as the start; when chooseColor returns false, nothing is
// applied and nothing is redrawn.
void QFlowBlockGenDlg::pickColor(QPushButton *button, void (QFlowBlockGenDlg::*apply)(const QColor &))
{
    QColor chosen;
    if (ColorButton::chooseColor(buttonColor(button), &chosen))
        (this->*apply)(chosen);
}

void QFlowBlockGenDlg::on_m_flowfrontcolorbtn_clicked()
{
    pickColor(ui->m_flowfrontcolorbtn, &QFlowBlockGenDlg::OnSetFlowFrontColor);
}

void QFlowBlockGenDlg::on_m_flowbackcolorbtn_clicked()
{
    pickColor(ui->m_flowbackcolorbtn, &QFlowBlockGenDlg::OnSetFlowBackColor);
}

void QFlowBlockGenDlg::on_m_pipefrontcolorbtn_clicked()
{
    pickColor(ui->m_pipefrontcolorbtn, &QFlowBlockGenDlg::OnSetPipeFrontColor);
}

void QFlowBlockGenDlg::on_m_pipebackcolorbtn_clicked()
{
    pickColor(ui->m_pipebackcolorbtn, &QFlowBlockGenDlg::OnSetPipeBackColor);
}

void QFlowBlockGenDlg::on_m_framcolorbtn_clicked()
{
    pickColor(ui->m_framcolorbtn, &QFlowBlockGenDlg::OnSetFramColor);
}

// The colour must be on the button before the signal goes out, since the host's slot runs within
// the emit and reads the button's palette. The other four setters keep the same order.
void QFlowBlockGenDlg::OnSetFlowFrontColor(const QColor &color)
{
    showColor(ui->m_flowfrontcolorbtn, color);
    emit DrawFlow();
}

void QFlowBlockGenDlg::OnSetFlowBackColor(const QColor &color)
{
    showColor(ui->m_flowbackcolorbtn, color);
    emit DrawFlow();
}

void QFlowBlockGenDlg::OnSetPipeFrontColor(const QColor &color)
{
    showColor(ui->m_pipefrontcolorbtn, color);
    emit DrawFlow();
}

void QFlowBlockGenDlg::OnSetPipeBackColor(const QColor &color)
{
    showColor(ui->m_pipebackcolorbtn, color);
    emit DrawFlow();
}

void QFlowBlockGenDlg::OnSetFramColor(const QColor &color)
{
    showColor(ui->m_framcolorbtn, color);
    emit DrawFlow();
}

void QFlowBlockGenDlg::on_Monitor_Address_Btn_clicked()
{
    // The dialog works on m_Addr itself; the edit takes over its text only when the dialog is
    // accepted.
    AddressInputDialog dialog(&m_Addr, ui->Monitor_Address->text(), 0, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->Monitor_Address->setText(m_Addr.sText);
    emit DrawFlow();
}

// valueChanged comes from setValue in initData as well as from the user, hence the check of
// m_bReady; the pattern slot needs it for the same reason.
void QFlowBlockGenDlg::on_m_countspinBox_valueChanged(int)
{
    if (m_bReady)
        emit DrawFlow();
}

void QFlowBlockGenDlg::on_m_patterncmb_currentIndexChanged(int)
{
    if (m_bReady)
        emit DrawFlow();
}

// clicked comes only from the user, not from setChecked, so no check of m_bReady is needed.
void QFlowBlockGenDlg::on_m_noframcheck_clicked()
{
    emit DrawFlow();
}
