#ifndef QCHARTDLG_H
#define QCHARTDLG_H

#include <QDialog>

#include "chartrecords.h"

class ChartItem;
class DonutDlg;
class QChartCmColor;
class QChartCommon;
class QChartMeColor;
class QChartMeter;
class QGraphicsItem;
class SecurityWidget;
namespace Ui {
class QChartDlg;
}

// The property dialog of a chart. It shows the pages of the current kind (bar graph, meter or
// ring) and their preview; OK has the pages write their record, copies it into the kind's
// preview item and hands that item to the main window, which places or puts in a copy of it.
class QChartDlg : public QDialog
{
    Q_OBJECT

public:
    // `item` is the chart to edit, or null for a new chart; the dialog edits a copy.
    explicit QChartDlg(QGraphicsItem *item, QWidget *parent = nullptr);
    ~QChartDlg() override;

    // The result of an accepted dialog; it stays in its page's preview scene.
    ChartItem *item() const { return m_pItem; }
    void init(ChartItem *item);

    ChartItem *m_pItem = nullptr;
    ChartMeterPara m_meterRecord;
    ChartCommonPara m_commonRecord;
    ChartDonutPara m_donutRecord;
    QChartCommon *m_pCommonPage = nullptr;
    QChartCmColor *m_pBarPage = nullptr;
    DonutDlg *m_pDonutPage = nullptr;
    SecurityWidget *m_pSecurityPage = nullptr;
    QChartMeter *m_pMeterPage = nullptr;
    QChartMeColor *m_pMeterColorPage = nullptr;
    Ui::QChartDlg *ui;
    int m_nCurKind = 0;

public slots:
    void confyButton();
    void cancelButton();
    void loadHelp();
    void reload_common();
    void reload_tabwidget();
    void reload_Donut();
    void setMeterPointColor();
    void setMeterBackColor();
    void setMeterScaleColor();
    void reDrawMeter();
    // Declared for the common page; nothing triggers them and they do nothing.
    void setCommonScaleColor();
    void setCommonShapeType();
    void change_direction();

private:
    void showKind(int kind);
    void copyMeterColours();
};

#endif
