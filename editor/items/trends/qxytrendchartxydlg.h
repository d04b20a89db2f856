#ifndef QXYTRENDCHARTXYDLG_H
#define QXYTRENDCHARTXYDLG_H

#include "chartaxespage.h"

namespace Ui {
class QXYTrendChartXYDlg;
}
class QRegularExpressionValidator;

// The display tab of the trend graph and X-Y curve dialogs: both axes of a ChartXYPara. It
// shows the record it is handed and writes into the one it is handed; it checks nothing.
class QXYTrendChartXYDlg : public ChartAxesPage
{
    Q_OBJECT

public:
    explicit QXYTrendChartXYDlg(QWidget *parent = nullptr);
    ~QXYTrendChartXYDlg() override;

    void initData(ChartXYPara para);
    // The fields the page shows; the time and limit fields keep what the record holds.
    void saveData(ChartXYPara &para);
    // Hides the X minimum, maximum, total digits and decimals rows for good.
    void hideXRange();

private:
    Ui::QXYTrendChartXYDlg *ui;
    QRegularExpressionValidator *m_pValidator = nullptr;
};

#endif
