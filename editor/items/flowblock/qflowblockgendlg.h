#ifndef QFLOWBLOCKGENDLG_H
#define QFLOWBLOCKGENDLG_H

#include <QColor>
#include <QWidget>

#include "flowblockitem.h"
#include "plcaddr.h"

class QButtonGroup;
class QPushButton;
class Ui_QFlowBlockGenDlg;

// The appearance page of the flow block dialog: trigger address, five colours, pattern,
// orientation, direction, block count, speed and border. The colours live in the buttons'
// style sheets; the host draws its preview from the widgets whenever DrawFlow comes.
class QFlowBlockGenDlg : public QWidget
{
    Q_OBJECT

public:
    explicit QFlowBlockGenDlg(QWidget *parent = nullptr);
    ~QFlowBlockGenDlg() override;

    // Fills the page from the item's flow data, or with the defaults of a new flow block.
    void initData(FlowBlockItem *item);
    // Writes the colours and the pattern, then checks the trigger address; false (focus on the
    // address edit, the other fields untouched) when it is refused.
    bool saveData(FlowBlockPara &record);
    // The colour a colour button shows.
    static QColor buttonColor(const QPushButton *button);
    // The page's present values as a flow record, the trigger address aside: what the host's
    // preview draws.
    FlowBlockPara shownValues() const;

    Ui_QFlowBlockGenDlg *ui;
    PlcAddr m_Addr;

signals:
    void DrawFlow();

public slots:
    void OnSetFlowFrontColor(const QColor &color);
    void OnSetFlowBackColor(const QColor &color);
    void OnSetPipeFrontColor(const QColor &color);
    void OnSetPipeBackColor(const QColor &color);
    void OnSetFramColor(const QColor &color);

private slots:
    void on_Monitor_Address_Btn_clicked();
    void on_m_flowfrontcolorbtn_clicked();
    void on_m_flowbackcolorbtn_clicked();
    void on_m_pipefrontcolorbtn_clicked();
    void on_m_pipebackcolorbtn_clicked();
    void on_m_framcolorbtn_clicked();
    void on_m_patterncmb_currentIndexChanged(int index);
    void on_m_countspinBox_valueChanged(int value);
    void on_m_noframcheck_clicked();
    void on_m_Hradio_clicked();
    void on_m_Vradio_clicked();

private:
    void fillDirections(int mode);
    void setOrientation(int mode, int pattern);
    void pickColor(QPushButton *button, void (QFlowBlockGenDlg::*apply)(const QColor &));
    void showColor(QPushButton *button, const QColor &color);

    QButtonGroup *m_pShowModeGroup;
    QButtonGroup *m_pSpeedGroup;
    bool m_bReady = false;
};

#endif
