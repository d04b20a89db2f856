#ifndef QCHARTCOMMON_H
#define QCHARTCOMMON_H

#include <QWidget>

#include "chartrecords.h"

class ChartItem;
namespace Ui {
class QChartCommon;
}

// The first page of a bar graph: the monitor word and its data type, the shown range, the
// source range (two constants or two word addresses) and the bipolar bar.
class QChartCommon : public QWidget
{
    Q_OBJECT

public:
    explicit QChartCommon(QWidget *parent = nullptr);
    ~QChartCommon() override;

    void init(ChartItem *item);
    bool save(ChartCommonPara &record);
    void applyDataRange(double top, double bottom);
    void checkCommonButton();

    Ui::QChartCommon *ui;
    PlcAddr m_MonitorAddr;
    PlcAddr m_MinAddr;
    PlcAddr m_MaxAddr;
    bool m_bInit = false;

signals:
    void meterclick();
    void donutclick();
    void setRange(double top, double bottom, int flag);
    void reDrawBar();

public slots:
    void onGetdataRange(double &minimum, double &maximum);

private slots:
    void on_Date_type_currentIndexChanged(int index);
    void on_min_numEdit_textChanged(const QString &text);
    void on_max_numEdit_textChanged(const QString &text);
    void on_range_Combox_currentIndexChanged(int index);
    void on_twopoles_checkBox_clicked(bool checked);
    void on_Monitor_Address_EntryBtn_clicked();
    void on_m_minAddress_EntryBtn_clicked();
    void on_m_maxAddress_EntryBtn_clicked();
    void on_m_MeterButton_2_clicked();
    void on_m_DonutBtn_clicked();

private:
    void shownRangeChanged();
};

#endif
