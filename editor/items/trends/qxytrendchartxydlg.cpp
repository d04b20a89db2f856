/*
 * Carries the axis settings of a ChartXYPara into the page's widgets and back again. The
 * constructor binds the axis groups and gives the range fields their validator; after that
 * initData fills the widgets from its own copy of the record, and saveData writes what they hold
 * into the caller's record. Ranges travel as text, while digit and decimal counts come back from
 * spin boxes.
 */
#include "qxytrendchartxydlg.h"
#include "dialogcombos.h"

#include <QRegularExpressionValidator>

#include "chartrangepatterns.h"
#include "ui_qxytrendchartxydlg.h"

QXYTrendChartXYDlg::QXYTrendChartXYDlg(QWidget *parent) : ChartAxesPage(parent), ui(new Ui::QXYTrendChartXYDlg)
{
    ui->setupUi(this);
    bindAxisWidgets({ui->groupBox_3}, {ui->groupBox_4});
    ui->groupBox_3->hide();
    // One validator, owned by the page, serves all the fields that rangeEdits() returns.
    m_pValidator = new QRegularExpressionValidator(
        QRegularExpression(QRegularExpression::anchoredPattern(ChartRangePatterns::general())), this);
    for (QLineEdit *edit : rangeEdits())
        edit->setValidator(m_pValidator);
}

QXYTrendChartXYDlg::~QXYTrendChartXYDlg()
{
    // Frees the struct of pointers; the widgets it points to are children of the page and go with
    // it.
    delete ui;
}

void QXYTrendChartXYDlg::initData(ChartXYPara p)
{
    ui->groupBox_3->hide();
    showAxis(m_y, p.bShowTicksY, p.bShowGridY, p.AxisColorY, p.GridColorY, p.nMajorY, p.nSubY, p.bShowMarksY,
             p.nFontSizeY, p.nTotalDigitsY, p.nFractionalY);
    ui->Y_Min->setText(trimmedNumber(p.dMinY));
    ui->Y_Max->setText(trimmedNumber(p.dMaxY));
    showAxis(m_x, p.bShowTicksX, p.bShowGridX, p.AxisColorX, p.GridColorX, p.nMajorX, p.nSubX, p.bShowMarksX,
             p.nFontSizeX, p.nTotalDigitsX, p.nFractionalX);
    ui->X_Min->setText(QString::number(p.dMinX, 'g', 6));
    ui->X_Max->setText(QString::number(p.dMaxX, 'g', 6));
    applyVisibility();
}

void QXYTrendChartXYDlg::saveData(ChartXYPara &p)
{
    storeHead(m_y, p.bShowTicksY, p.bShowGridY, p.AxisColorY, p.GridColorY, p.nMajorY, p.nSubY, p.bShowMarksY,
              p.nFontSizeY);
    // storeHead ends at the font size, so the two digit counts are read here.
    p.nTotalDigitsY = short(ui->Y_TotalDigits->value());
    p.nFractionalY = short(ui->Y_Fractional->value());
    p.dMinY = ui->Y_Min->text().toDouble();
    p.dMaxY = ui->Y_Max->text().toDouble();
    storeHead(m_x, p.bShowTicksX, p.bShowGridX, p.AxisColorX, p.GridColorX, p.nMajorX, p.nSubX, p.bShowMarksX,
              p.nFontSizeX);
    p.nTotalDigitsX = short(ui->X_TotalDigits->value());
    p.nFractionalX = short(ui->X_Fractional->value());
    p.dMinX = ui->X_Min->text().toDouble();
    p.dMaxX = ui->X_Max->text().toDouble();
}

void QXYTrendChartXYDlg::hideXRange()
{
    hideXRangeRows();
}
