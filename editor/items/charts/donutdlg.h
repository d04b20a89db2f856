#ifndef DONUTDLG_H
#define DONUTDLG_H

#include <QDialog>

#include "chartrecords.h"
#include "qelipseitem.h"

class ChartItem;
class ItemModifier;
class QGraphicsScene;
namespace Ui {
class DonutDlg;
}

// The ring of a ring chart's preview: an ellipse part named "mDonut" that draws a circle of
// the page's radius about the centre of its 60 x 60 frame. Copies of it are plain ellipses.
class DonutShape : public QElipseItem
{
public:
    explicit DonutShape(int radius) : QElipseItem(QRectF(0, 0, 60, 60)), m_nRadius(radius) {}
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int radius() const { return m_nRadius; }

private:
    int m_nRadius;
};

// The page of a ring chart: monitor word and data type, shown range, ring or arc with its line,
// radius and angles, colour and alpha, with the ring's preview rebuilt on every change.
class DonutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DonutDlg(QWidget *parent = nullptr);
    ~DonutDlg() override;

    void initData(ChartItem *item);
    bool saveData(ChartDonutPara &record);
    void selectDonutKind();
    ChartItem *previewItem() const { return m_pPreview; }

    Ui::DonutDlg *ui;
    bool m_bInit = false;
    int m_nLineType = 1;
    int m_nLineWidth = 2;
    int m_nFillLineWidth = 2;
    int m_nRadius = 12;
    int m_nSpanAngle = 360 * 16; // sixteenths of a degree
    int m_nStartAngle = 0;
    int m_nAlpha = 255;
    int m_nDonutExtra = 1;
    bool m_bDrawRing = true;
    QColor m_lineColor;
    QColor m_frontColor;
    QColor m_backColor;
    PlcAddr m_monitorAddr;
    QString m_sName;
    QGraphicsScene *m_pScene = nullptr;
    ChartItem *m_pPreview = nullptr;
    ItemModifier *m_pModifier = nullptr;

signals:
    void commonclick();
    void meterclick();

public slots:
    void SetLineColor(const QColor &color);

private slots:
    void on_Date_type_currentIndexChanged(int index);
    void on_Monitor_Address_EntryBtn_clicked();
    void on_m_MeterButton_2_clicked();
    void on_m_CommonButton_2_clicked();
    void on_m_Alpha_valueChanged(int value);
    void on_radiusStarAngle_textChanged(const QString &text);
    void on_drawArcRadio_clicked(bool checked);
    void on_drawCirclecRadio_clicked(bool checked);
    void on_radiusEdit_textChanged(const QString &text);
    void on_LineType_currentIndexChanged(int index);
    void on_LineWidth_currentIndexChanged(int index);
    void on_radiusAngle_textChanged(const QString &text);
    void on_LineColorBtn_clicked();

private:
    void setDefaults();
    void redraw();
    ChartItem *buildPreview(double z);
    void showPreview(ChartItem *item);
};

#endif
