#ifndef QCHARTMECOLOR_H
#define QCHARTMECOLOR_H

#include <QWidget>

#include "chartrecords.h"

class ChartItem;
namespace Ui {
class QChartMeColor;
}

// The look page of a meter: pointer, dial and scale colours, pointer type, shape, scale
// divisions and label size. It draws nothing; each change is announced, and the dialog has the
// meter page redraw.
class QChartMeColor : public QWidget
{
    Q_OBJECT

public:
    explicit QChartMeColor(QWidget *parent = nullptr);
    ~QChartMeColor() override;

    void init(ChartItem *item);
    bool save(ChartMeterPara *record);
    QString getName() const { return m_sName; }
    bool isShowScale() const;
    int getMainScale() const;
    int getSubScale() const;
    QString getScaleColor() const;

    Ui::QChartMeColor *ui;
    QString m_sPointerColor;
    QString m_sBackColor;
    int m_nShape = 0;
    bool m_bInit = false;
    int m_nPointerType = 0;
    int m_nFontSize = 12;
    QString m_sScaleColor;
    QString m_sName;

signals:
    void scalechange();
    void SetMeterBackColor();
    void SetMeterPointColor();
    void reDrawMeter();

public slots:
    void setshowcolorbtnColor(const QColor &color);
    void setbackcolorbtnColor(const QColor &color);
    void setScalebtnColor(const QColor &color);
    void setdataRange(double, double, int) {}
    // The meter page's questions: whether the scale labels show, and the pointer type.
    void onGetShowValue(bool &show);
    void onGetPointType(int &type);
    // A meter has no alarm settings: these change nothing.
    void setAlarmShowBtnColor(const QColor &);
    void setAlarmShapeBtnColor(const QColor &);

private slots:
    void on_m_mainScaleSpBox_valueChanged(int value);
    void on_m_subScaleSpinBox_valueChanged(int value);
    void on_m_SubSgroupBox_clicked(bool checked);
    void on_m_ShowScalevalueCkBox_clicked(bool checked);
    void on_m_FontSizeSpBox_valueChanged(int value);
    void on_m_PointTypecbBox_currentIndexChanged(int index);
    void on_m_load_shape_currentIndexChanged(int index);
    void on_m_showcolorbtn_clicked();
    void on_m_backcolorbtn_clicked();
    void on_m_ScaleColorBtn_clicked();
    // This form has no alarm widgets; these change nothing.
    void on_m_alarmckBox_clicked();
    void on_m_AlarmcbBox_currentIndexChanged(int);
    void on_m_Alarmshowcolorbtn_clicked();
    void on_m_Alarmshapecolorbtn_clicked();
    void on_m_AddressMin_EntryBtn_clicked();
    void on_m_AddressMax_EntryBtn_clicked();

private:
    void changed();
};

#endif
