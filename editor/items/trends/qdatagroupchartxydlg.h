#ifndef QDATAGROUPCHARTXYDLG_H
#define QDATAGROUPCHARTXYDLG_H

#include <memory>

#include "chartaxespage.h"
#include "plcaddr.h"

namespace Ui {
class QDataGroupChartXYDlg;
}
class QRegularExpression;
class QRegularExpressionValidator;

// The display tab of the data group dialog: both axes, with the Y value range checked against
// the data type the channel tab has chosen. The range stays a pair of constants.
class QDataGroupChartXYDlg : public ChartAxesPage
{
    Q_OBJECT

public:
    explicit QDataGroupChartXYDlg(QWidget *parent = nullptr);
    ~QDataGroupChartXYDlg() override;

    void initData(ChartXYPara para);
    // Checks the range fields (the message shown, the field focused) and writes the page into
    // the record; false when a check failed.
    bool saveData(ChartXYPara &para);
    bool checkData();
    void hideXRange();
    // The pattern now in force, null before the first data type.
    QString rangePattern() const;

    PlcAddr m_MaxLimitAddress;

public slots:
    // Installs the pattern of a data type 0 to 6; another type keeps the present one.
    void setDataType(int type);
    void on_m_MaxLimitAddress_EntryBtn_clicked();
    void on_m_LimitSourcecbBox_currentIndexChanged(int index);

private:
    Ui::QDataGroupChartXYDlg *ui;
    QRegularExpressionValidator *m_pValidator = nullptr;
    // The pattern of the current data type, which the validator and checkData judge by.
    std::unique_ptr<QRegularExpression> m_pRangePattern;
};

#endif
