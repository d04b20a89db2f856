/*
 * Shows and checks the axis settings of a data group. The data type selects a pattern that serves
 * twice: as a validator while the user types, and again in checkData() when the page is saved.
 * saveData() stores the axis heads, runs that check and then converts the range texts to numbers,
 * so a data type has to be set before the check can judge by its pattern. The limit source is
 * forced back to constants wherever it changes.
 */
#include "qdatagroupchartxydlg.h"
#include "dialogcombos.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "chartrangepatterns.h"
#include "language.h"
#include "ui_qdatagroupchartxydlg.h"

QDataGroupChartXYDlg::QDataGroupChartXYDlg(QWidget *parent) : ChartAxesPage(parent), ui(new Ui::QDataGroupChartXYDlg)
{
    ui->setupUi(this);
    bindAxisWidgets({ui->label_19, ui->X_Font_Size}, {ui->groupBox_4});
}

QDataGroupChartXYDlg::~QDataGroupChartXYDlg()
{
    delete ui;
}

void QDataGroupChartXYDlg::initData(ChartXYPara p)
{
    showAxis(m_y, p.bShowTicksY, p.bShowGridY, p.AxisColorY, p.GridColorY, p.nMajorY, p.nSubY, p.bShowMarksY,
             p.nFontSizeY, p.nTotalDigitsY, p.nFractionalY);
    // The range is always a pair of constants, whatever the record says.
    ui->m_LimitSourcecbBox->setCurrentIndex(0);
    // setCurrentIndex() emits no signal when the index is already 0, so the slot is called
    // directly to put the constant fields on view and hide the address ones.
    on_m_LimitSourcecbBox_currentIndexChanged(0);
    ui->Y_Min->setText(trimmedNumber(p.dMinY));
    ui->Y_Max->setText(trimmedNumber(p.dMaxY));
    showAxis(m_x, p.bShowTicksX, p.bShowGridX, p.AxisColorX, p.GridColorX, p.nMajorX, p.nSubX, p.bShowMarksX,
             p.nFontSizeX, p.nTotalDigitsX, p.nFractionalX);
    applyVisibility();
}

void QDataGroupChartXYDlg::setDataType(int type)
{
    const QString pattern = ChartRangePatterns::forDataType(type);
    // A type without a pattern leaves the earlier pattern and validator untouched, so both stay in
    // step.
    if (pattern.isNull())
        return;
    m_pRangePattern = std::make_unique<QRegularExpression>(pattern);
    delete m_pValidator;
    // The validator gets the anchored form, which has to match the whole text; the stored pattern
    // stays as it came, for rangePattern() to return.
    m_pValidator = new QRegularExpressionValidator(
        QRegularExpression(QRegularExpression::anchoredPattern(pattern)), this);
    for (QLineEdit *edit : rangeEdits())
        edit->setValidator(m_pValidator);
}

QString QDataGroupChartXYDlg::rangePattern() const
{
    return m_pRangePattern ? m_pRangePattern->pattern() : QString();
}

void QDataGroupChartXYDlg::on_m_LimitSourcecbBox_currentIndexChanged(int index)
{
    if (index == 1) {
        // Moving the index back emits the change signal again, so this slot runs a second time
        // with 0, and that nested call shows and hides the fields. The outer call has nothing left
        // to do.
        ui->m_LimitSourcecbBox->setCurrentIndex(0);
        return;
    }
    ui->Y_Max_lineEdit->hide();
    ui->m_MaxLimitAddress_EntryBtn->hide();
    ui->Y_Min->show();
    ui->Y_Max->show();
}

void QDataGroupChartXYDlg::on_m_MaxLimitAddress_EntryBtn_clicked()
{
    AddressInputDialog dialog(&m_MaxLimitAddress, ui->Y_Max_lineEdit->text(), 1, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->Y_Max_lineEdit->setText(m_MaxLimitAddress.sText);
}

void QDataGroupChartXYDlg::hideXRange()
{
    hideXRangeRows();
}

bool QDataGroupChartXYDlg::checkData()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), QString(), QMessageBox::NoButton, this);
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    const QString yMin = ui->Y_Min->text(), yMax = ui->Y_Max->text();
    const QString xMin = ui->X_Min->text(), xMax = ui->X_Max->text();
    // Shows the message, brings the field into view with its text selected, and returns false so
    // that each check can return its result directly.
    auto fails = [&](QLineEdit *edit, const char *chinese, const char *english) {
        box.setText(pickText(chinese, english));
        box.exec();
        // OK may have been pressed on another tab of the dialog: a field on a tab not on view
        // takes no focus, so its tab comes to view first.
        showTabsOf(edit);
        edit->setFocus();
        edit->selectAll();
        return false;
    };
    const QString pattern = rangePattern();
    auto valid = [&pattern](const QString &text) { return ChartRangePatterns::accepts(pattern, text); };
    if (!valid(yMin))
        return fails(ui->Y_Min, "显示界面Y轴最小值为无效值", "DisplaySet Y axis Min is invalid");
    if (!valid(yMax))
        return fails(ui->Y_Max, "显示界面Y轴最大值为无效值", "DisplaySet Y axis Max is invalid");
    // Equal limits pass: 5 and 5 are accepted, while 10 and 5 put the focus on the minimum.
    if (yMin.toDouble() > yMax.toDouble())
        return fails(ui->Y_Min, "显示界面Y轴最小值大于最大值", "DisplaySet Y axis Min is greater than Max");
    if (!valid(xMin))
        return fails(ui->X_Min, "显示界面X轴最小值为无效值", "DisplaySet X axis Min is invalid");
    if (!valid(xMax))
        return fails(ui->X_Max, "显示界面X轴最大值为无效值", "DisplaySet X axis Max is invalid");
    if (xMin.toDouble() > xMax.toDouble())
        return fails(ui->X_Min, "显示界面X轴最小值大于最大值", "DisplaySet X axis Min is greater than Max");
    return true;
}

bool QDataGroupChartXYDlg::saveData(ChartXYPara &p)
{
    // The Y head and limit source are written before the check, so the record is partly changed
    // when this returns false. The caller must not use it then; the data group dialog passes a
    // member of an item it discards.
    storeHead(m_y, p.bShowTicksY, p.bShowGridY, p.AxisColorY, p.GridColorY, p.nMajorY, p.nSubY, p.bShowMarksY,
              p.nFontSizeY);
    p.nLimitSource = short(ui->m_LimitSourcecbBox->currentIndex());
    if (!checkData())
        return false;
    p.dMinY = ui->Y_Min->text().toDouble();
    p.dMaxY = ui->Y_Max->text().toDouble();
    p.nTotalDigitsY = short(ui->Y_TotalDigits->value());
    p.nFractionalY = short(ui->Y_Fractional->value());
    storeHead(m_x, p.bShowTicksX, p.bShowGridX, p.AxisColorX, p.GridColorX, p.nMajorX, p.nSubX, p.bShowMarksX,
              p.nFontSizeX);
    p.dMinX = ui->X_Min->text().toDouble();
    p.dMaxX = ui->X_Max->text().toDouble();
    p.nTotalDigitsX = short(ui->X_TotalDigits->value());
    p.nFractionalX = short(ui->X_Fractional->value());
    return true;
}
