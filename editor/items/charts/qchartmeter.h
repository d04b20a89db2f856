#ifndef QCHARTMETER_H
#define QCHARTMETER_H

#include <QWidget>

#include "chartrecords.h"
#include "meterfigure.h"

class ChartItem;
class QItemGroup;
class QGraphicsScene;
namespace Ui {
class QChartMeter;
}

// The first page of a meter: data type, monitor word, direction, range and a transparent
// dial, with the meter's preview figure rebuilt on every change.
class QChartMeter : public QWidget
{
    Q_OBJECT

public:
    explicit QChartMeter(QWidget *parent = nullptr);
    ~QChartMeter() override;

    void init(ChartItem *item);
    bool save(ChartMeterPara *record);
    void drawMeter();
    void applyDataRange(double top, double bottom);
    void checkMeterButton();
    // The meter figure of the page's settings; the caller owns it.
    ChartItem *buildMeter(const MeterPara &para, int fontSize);
    // The pointer, and the ticks with their labels, added to the figure's inner group.
    void buildPointer(QItemGroup *group, const MeterPara &para);
    void buildScale(QItemGroup *group, const MeterPara &para, int fontSize, bool show);

    Ui::QChartMeter *ui;
    PlcAddr m_MonitorAddr;
    QGraphicsScene *m_pScene = nullptr;
    ChartItem *m_pMeterItem = nullptr;
    MeterPara m_meterPara;
    qint16 m_nFontSize = 12;
    bool m_bTransparent = false;
    bool m_bInit = false;

signals:
    void commonclick();
    void donutclick();
    void setRange(double top, double bottom, int flag);
    // Connected to the meter colour page by the dialog; the page never emits them.
    void onGetShowValue(bool &);
    void onGetPointType(int &);

private slots:
    void on_datatype_comboBox_currentIndexChanged(int index);
    void on_Monitor_Address_EntryBtn_clicked();
    void on_direction_comboBox_2_currentIndexChanged(int index);
    void on_max_spinBox_editingFinished();
    void on_min_spinBox_editingFinished();
    void on_m_TransparentCKBox_clicked(bool checked);
    void on_m_CommonButton_2_clicked();
    void on_m_DonutBtn_clicked();
    // This form has none of these widgets, so nothing reaches them.
    void on_direction_comboBox_currentIndexChanged(int index);
    void on_m_checkBox_showFrame_clicked(bool);
    void on_m_TransparentspBox_valueChanged(int);
    void on_comboBox_currentIndexChanged(int);
    void on_symbol_checkBox_clicked();

private:
    void showPreview(ChartItem *item);
};

#endif
