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
    // Connected by the dialog; the page never emits them.
    void directionchange();
    void setCommonShapeType();
    void drawCenterCircle(bool on, int size);
    void enablePointType(bool on);

public slots:
    void onGetdataRange(double &minimum, double &maximum);
    // The bar graph colour page's other questions: this page has no answer, so the arguments
    // stay as the asker set them.
    void onGetDirection(int &);
    void onGetroleCheck(bool, bool &, int &);
    void onGetPointType(int &);
    void onGetStartAngle(short &, short &);
    void onGetCircleAlpha(short &);
    void onGetShowFrame(bool &);
    void onSetPoint(bool);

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
    // Its button is disabled; the others name widgets this form does not have. None does anything.
    void on_m_CommonButton_2_clicked();
    void on_comboBox_currentIndexChanged(int);
    void on_symbol_checkBox_clicked();
    void on_type_Combobox_currentIndexChanged(int);
    void on_direct_Combobox_currentIndexChanged(int);
    void on_filling_Checkbox_clicked(bool);
    void on_radiu_Spinbox_valueChanged(int);
    void on_hole_Checkbox_clicked(bool);
    void on_start_Checkbox_clicked(bool);
    void on_m_StartAngleSpBox_valueChanged(int);
    void on_m_SpanAngleSpBox_valueChanged(int);
    void on_m_TransparentspBox_valueChanged(int);
    void on_m_checkBox_showFrame_clicked(bool);

private:
    void shownRangeChanged();
};

#endif
