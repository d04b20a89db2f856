#ifndef QCHARTCMCOLOR_H
#define QCHARTCMCOLOR_H

#include <QWidget>

#include "chartrecords.h"

class ChartItem;
class ItemModifier;
class QGraphicsScene;
namespace Ui {
class QChartCmColor;
}

// The look page of a bar graph: bar, background and pattern colours, the fill pattern and the
// direction, with the bar graph's preview (a background "mFramRect" and a half bar
// "mShowRect") rebuilt on every change; the dialog takes the preview as the chart.
class QChartCmColor : public QWidget
{
    Q_OBJECT

public:
    explicit QChartCmColor(QWidget *parent = nullptr);
    ~QChartCmColor() override;

    // Takes a non-null item over: it becomes the preview and is replaced by the first rebuild.
    void init(ChartItem *item);
    bool save(ChartCommonPara &record);
    void buildBar();
    void buildShowRect(ChartItem *item, const QRectF &rect);
    void drawBar(int directionIndex);

    Ui::QChartCmColor *ui;
    QGraphicsScene *m_pScene = nullptr;
    ChartItem *m_pBarItem = nullptr;
    ItemModifier *m_pModifier = nullptr;
    ChartRingPara m_ringPara;
    bool m_bCreated = false;
    bool m_bInit = false;

signals:
    // Questions to the common page, which the dialog connects; this page asks none of them.
    void onGetDirection(int &);
    void onGetroleCheck(bool, bool &, int &);
    void onGetdataRange(double &, double &);
    void onGetShowValue(bool &);
    void onGetPointType(int &);
    void onGetStartAngle(short &, short &);
    void onGetCircleAlpha(short &);
    void onGetShowFrame(bool &);
    void onSetPoint(bool);

public slots:
    void reDrawBar();
    void setshowcolorbtnColor(const QColor &color);
    void setbackgroudbtnColor(const QColor &color);
    void setshapecolorbtnColor(const QColor &color);
    void setdataRange(double, double, int) {}
    // The centre circle of the ring record, then a new preview.
    void drawCenterCircle(bool on, int size);
    // The bar graph has no frame, alarm or pointer settings: these change nothing.
    void setshowframebtnColor(const QColor &);
    void setAlarmShowBtnColor(const QColor &);
    void setAlarmShapeBtnColor(const QColor &);
    void enablePointType(bool);

private slots:
    void on_m_showcolorbtn_clicked();
    void on_m_backgroudcolorbtn_clicked();
    void on_m_shapecolorbtn_clicked();
    void on_m_patterncmbox_currentIndexChanged(int index);
    void on_direct_Combobox_currentIndexChanged(int index);
    // This form has none of these widgets; they change nothing.
    void on_m_framecolorbtn_clicked();
    void on_m_Alarmshowcolorbtn_clicked();
    void on_m_Alarmshapecolorbtn_clicked();
    void on_m_AlarmckBox_clicked();
    void on_m_AddressMin_EntryBtn_clicked();
    void on_m_AddressMax_EntryBtn_clicked();
    void on_m_AlarmcbBox_currentIndexChanged(int);
};

#endif
