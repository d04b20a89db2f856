/*
 * Moves a history trend's axis settings between the item's ChartXYPara and the page's widgets, and
 * shows only the widgets that the ticks and grid boxes call for. initData sets the widgets and
 * then runs the show and hide rules by hand, and saveData reads the same widgets back into the
 * item it is given. checkData has to come before saveData, which stores the range without
 * comparing its ends. The colour buttons hold the chosen colours in between.
 */
#include "qhistrenddisplayxydlg.h"

#include <QDoubleValidator>
#include <QLocale>
#include <QMessageBox>

#include "addresschecks.h"
#include "dialogcombos.h"
#include "chartaxespage.h"
#include "qhistrendattr.h"
#include "ui_qhistrenddisplayxydlg.h"

namespace {

void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *w : widgets)
        w->setVisible(shown);
}

// A size the list lacks selects no entry, and an OK then stores 0.
void selectFontSize(QComboBox *combo, short size)
{
    combo->setCurrentIndex(combo->findText(QString::number(size), Qt::MatchExactly));
}

// Reads the size from the entry's text, not its index, so entries can be added to the list without
// changing stored sizes.
short shownFontSize(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? short(0) : short(combo->currentText().toShort());
}

} // namespace

QHisTrendDisplayXYDlg::QHisTrendDisplayXYDlg(QWidget *parent) : QWidget(parent), ui(new Ui::QHisTrendDisplayXYDlg)
{
    ui->setupUi(this);
    m_pValidator = new QDoubleValidator(this);
    m_pValidator->setDecimals(4);
    m_pValidator->setLocale(QLocale::c());
    for (QLineEdit *edit : {ui->Y_Max, ui->Y_Min}) {
        edit->setValidator(m_pValidator);
        edit->setMaxLength(15);
    }
    // These selections serve a new item, for which initData sets nothing but the colours; an
    // existing item's sizes replace them.
    ui->X_Font->setCurrentIndex(1);
    ui->Y_FontSize->setCurrentIndex(1);
}

QHisTrendDisplayXYDlg::~QHisTrendDisplayXYDlg()
{
    // The validator is also a child of the page. Deleting it here takes it off the parent's list,
    // so the base destructor does not free it again.
    delete m_pValidator;
    m_pValidator = nullptr;
    delete ui;
}

void QHisTrendDisplayXYDlg::initData(QHistrendAttr *item)
{
    // A new item gets just the four colours here; the other widgets keep what the form and the
    // constructor gave them, and the show and hide rules are not run.
    if (!item) {
        setXAxisColor(QColor(0, 0, 0));
        setXGridColor(QColor(0, 128, 0));
        setYAxisColor(QColor(0, 0, 0));
        setYGridColor(QColor(0, 128, 0));
        return;
    }
    const ChartXYPara &p = item->m_chartXY;
    ui->Y_Show_Ticks->setChecked(p.bShowTicksY);
    ui->Y_Show_X_Axis->setChecked(p.bShowGridY);
    setYAxisColor(p.AxisColorY);
    setYGridColor(p.GridColorY);
    ui->Y_Major->setValue(p.nMajorY);
    ui->Y_Sub->setValue(p.nSubY);
    selectFontSize(ui->Y_FontSize, p.nFontSizeY);
    ui->Y_Min->setText(ChartAxesPage::trimmedNumber(p.dMinY));
    ui->Y_Max->setText(ChartAxesPage::trimmedNumber(p.dMaxY));
    ui->Y_Min->setCursorPosition(0);
    ui->Y_Max->setCursorPosition(0);
    ui->Y_TotalDigits->setValue(p.nTotalDigitsY);
    ui->Y_Fractional->setValue(p.nFractionalY);

    ui->X_Show_Ticks->setChecked(p.bShowTicksX);
    ui->X_Show_Y_Axis->setChecked(p.bShowGridX);
    setXAxisColor(p.AxisColorX);
    setXGridColor(p.GridColorX);
    ui->X_Major->setValue(p.nMajorX);
    ui->X_Sub->setValue(p.nSubX);
    selectFontSize(ui->X_Font, p.nFontSizeX);
    // The time format is stored as the entry's index, so the order of the X_Time entries is part
    // of the saved data.
    ui->X_Time->setCurrentIndex(p.nTimeFormat);
    ui->X_Hour->setValue(p.nHour);
    ui->X_Minute->setValue(p.nMinute);
    ui->X_Second->setValue(p.nSecond);

    // setChecked does not emit clicked, so the rules are run by hand. They wait until the four
    // boxes are set, because a ticks rule reads the grid box and a grid rule reads the ticks box.
    on_X_Show_Y_Axis_clicked(ui->X_Show_Y_Axis->isChecked());
    on_X_Show_Ticks_clicked(ui->X_Show_Ticks->isChecked());
    on_Y_Show_Ticks_clicked(ui->Y_Show_Ticks->isChecked());
    on_Y_Show_X_Axis_clicked(ui->Y_Show_X_Axis->isChecked());
    // The ticks rules have just set these two boxes to the ticks' state, so the stored flags go in
    // afterwards. With ticks on and marks off, the rule has shown the mark fields, and the extra
    // call below hides them again.
    ui->groupBox_Y_DisplayMarks->setChecked(p.bShowMarksY);
    ui->groupBox_X_DisplayTime->setChecked(p.bDisplayTime);
    if (!p.bShowMarksY)
        on_groupBox_Y_DisplayMarks_clicked(ui->groupBox_Y_DisplayMarks->isChecked());
    if (!p.bDisplayTime)
        on_groupBox_X_DisplayTime_clicked(ui->groupBox_X_DisplayTime->isChecked());
}

bool QHisTrendDisplayXYDlg::checkData()
{
    const double max = ui->Y_Max->text().toDouble();
    const double min = ui->Y_Min->text().toDouble();
    // Equal ends pass: 10 and 10 are accepted. An empty box reads as 0, so a minimum of 10 with an
    // empty maximum brings the warning.
    if (!(min > max))
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), tr("显示界面 Y轴最小值大于最大值！"),
                    QMessageBox::NoButton, this);
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.exec();
    // OK may have been pressed on another tab of the dialog: the page comes to view first, as
    // a field on a hidden tab takes no keys.
    showTabsOf(ui->Y_Min);
    ui->Y_Min->setFocus();
    ui->Y_Min->selectAll();
    return false;
}

void QHisTrendDisplayXYDlg::saveData(QHistrendAttr *item)
{
    if (!item)
        return;
    ChartXYPara &p = item->m_chartXY;
    p.bShowTicksX = ui->X_Show_Ticks->isChecked();
    p.bShowGridX = ui->X_Show_Y_Axis->isChecked();
    p.AxisColorX = ChartAxesPage::shownColour(ui->X_Axis_Color);
    p.GridColorX = ChartAxesPage::shownColour(ui->X_Grid_Color);
    // Spin box values are narrowed from int to short here and below, so the form's limits must
    // stay within 32767.
    p.nMajorX = short(ui->X_Major->value());
    p.nSubX = short(ui->X_Sub->value());
    p.bDisplayTime = ui->groupBox_X_DisplayTime->isChecked();
    p.nTimeFormat = short(ui->X_Time->currentIndex());
    p.nFontSizeX = shownFontSize(ui->X_Font);
    p.nHour = short(ui->X_Hour->value());
    p.nMinute = short(ui->X_Minute->value());
    p.nSecond = short(ui->X_Second->value());
    p.bShowTicksY = ui->Y_Show_Ticks->isChecked();
    p.bShowGridY = ui->Y_Show_X_Axis->isChecked();
    p.AxisColorY = ChartAxesPage::shownColour(ui->Y_Axis_Color);
    p.GridColorY = ChartAxesPage::shownColour(ui->Y_Grid_Color);
    p.nMajorY = short(ui->Y_Major->value());
    p.nSubY = short(ui->Y_Sub->value());
    p.dMaxY = ui->Y_Max->text().toDouble();
    p.dMinY = ui->Y_Min->text().toDouble();
    p.bShowMarksY = ui->groupBox_Y_DisplayMarks->isChecked();
    p.nFontSizeY = shownFontSize(ui->Y_FontSize);
    p.nTotalDigitsY = short(ui->Y_TotalDigits->value());
    p.nFractionalY = short(ui->Y_Fractional->value());
}

// --- Show and hide rules -------------------------------------------------------------------

void QHisTrendDisplayXYDlg::on_groupBox_X_DisplayTime_clicked(bool checked)
{
    // The ticks rule calls this too, not just a click, so the box's own check mark has to be set
    // along with its contents.
    ui->groupBox_X_DisplayTime->setChecked(checked);
    setShown({ui->label_5, ui->X_Time, ui->X_Font, ui->label_15, ui->groupBox_3}, checked);
}

void QHisTrendDisplayXYDlg::on_groupBox_Y_DisplayMarks_clicked(bool checked)
{
    ui->groupBox_Y_DisplayMarks->setChecked(checked);
    setShown({ui->Y_FontSize, ui->Y_Fractional, ui->Y_TotalDigits, ui->label_10, ui->label_13, ui->label_14}, checked);
}

void QHisTrendDisplayXYDlg::on_X_Show_Ticks_clicked(bool checked)
{
    // groupBox_5 stays while ticks or grid lines are on. Ticks off with the grid on hides just the
    // axis colour and the time box; with both off the whole box goes.
    const bool grid = ui->X_Show_Y_Axis->isChecked();
    if (checked) {
        ui->groupBox_5->show();
        setShown({ui->label, ui->X_Axis_Color}, true);
        ui->groupBox_X_DisplayTime->show();
    } else {
        if (grid)
            setShown({ui->label, ui->X_Axis_Color}, false);
        else
            ui->groupBox_5->hide();
        ui->groupBox_X_DisplayTime->hide();
    }
    // The time texts follow the ticks: switching the ticks on also checks the time box, even if it
    // was unchecked before.
    on_groupBox_X_DisplayTime_clicked(checked);
}

void QHisTrendDisplayXYDlg::on_X_Show_Y_Axis_clicked(bool checked)
{
    // With ticks on the surrounding box is needed anyway, so the grid decides about it only when
    // they are off.
    if (!ui->X_Show_Ticks->isChecked())
        ui->groupBox_5->setVisible(checked);
    setShown({ui->label_2, ui->X_Grid_Color}, checked);
}

void QHisTrendDisplayXYDlg::on_Y_Show_Ticks_clicked(bool checked)
{
    // With the grid on, groupBox_9 is in use already and is left alone; otherwise it comes and
    // goes with the ticks.
    const bool grid = ui->Y_Show_X_Axis->isChecked();
    if (checked) {
        if (!grid)
            ui->groupBox_9->show();
        setShown({ui->label_6, ui->Y_Axis_Color, ui->groupBox_Y_DisplayMarks}, true);
    } else {
        if (!grid)
            ui->groupBox_9->hide();
        setShown({ui->groupBox_Y_DisplayMarks, ui->label_6, ui->Y_Axis_Color}, false);
    }
    // As on the time axis, this checks or unchecks the scale texts together with the ticks.
    on_groupBox_Y_DisplayMarks_clicked(checked);
}

void QHisTrendDisplayXYDlg::on_Y_Show_X_Axis_clicked(bool checked)
{
    // Unchecking the grid with the ticks already off leaves nothing to set, so the whole box goes.
    if (!ui->Y_Show_Ticks->isChecked()) {
        if (checked)
            ui->groupBox_9->show();
        else
            setShown({ui->groupBox_9, ui->groupBox_Y_DisplayMarks}, false);
    }
    setShown({ui->label_7, ui->Y_Grid_Color}, checked);
}

// --- Colours -------------------------------------------------------------------------------

void QHisTrendDisplayXYDlg::pickColour(QPushButton *button, void (QHisTrendDisplayXYDlg::*setter)(const QColor &))
{
    QColor chosen;
    // The setter runs only when chooseColour returns true, so the four colour buttons share one
    // path for a dialog that ends without a choice.
    if (ChartAxesPage::chooseColour(button, &chosen))
        (this->*setter)(chosen);
}

void QHisTrendDisplayXYDlg::on_X_Axis_Color_clicked()
{
    pickColour(ui->X_Axis_Color, &QHisTrendDisplayXYDlg::setXAxisColor);
}

void QHisTrendDisplayXYDlg::on_X_Grid_Color_clicked()
{
    pickColour(ui->X_Grid_Color, &QHisTrendDisplayXYDlg::setXGridColor);
}

void QHisTrendDisplayXYDlg::on_Y_Axis_Color_clicked()
{
    pickColour(ui->Y_Axis_Color, &QHisTrendDisplayXYDlg::setYAxisColor);
}

void QHisTrendDisplayXYDlg::on_Y_Grid_Color_clicked()
{
    pickColour(ui->Y_Grid_Color, &QHisTrendDisplayXYDlg::setYGridColor);
}

// This setter and the three below change the button alone; the item gets the colour when saveData
// reads it back with shownColour.
void QHisTrendDisplayXYDlg::setXAxisColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->X_Axis_Color, colour);
}

void QHisTrendDisplayXYDlg::setXGridColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->X_Grid_Color, colour);
}

void QHisTrendDisplayXYDlg::setYAxisColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->Y_Axis_Color, colour);
}

void QHisTrendDisplayXYDlg::setYGridColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->Y_Grid_Color, colour);
}
