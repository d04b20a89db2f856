#ifndef QHISTRENDDISPLAYXYDLG_H
#define QHISTRENDDISPLAYXYDLG_H

#include <QWidget>

namespace Ui {
class QHisTrendDisplayXYDlg;
}
class QDoubleValidator;
class QHistrendAttr;
class QPushButton;
class QWidget;

// The axis tab of the history trend dialog: the time axis (ticks, grid lines, colours,
// divisions, the time texts and the span shown) and the value axis (ticks, grid lines, colours,
// divisions, range and scale texts) of the item's axis record. The widgets are the page's only
// state between initData and saveData.
class QHisTrendDisplayXYDlg : public QWidget
{
    Q_OBJECT

public:
    explicit QHisTrendDisplayXYDlg(QWidget *parent = nullptr);
    ~QHisTrendDisplayXYDlg() override;

    void initData(QHistrendAttr *item);
    // False, after the warning and with the minimum focused, when the value axis is inverted.
    bool checkData();
    void saveData(QHistrendAttr *item);

public slots:
    void on_groupBox_X_DisplayTime_clicked(bool checked);
    void on_groupBox_Y_DisplayMarks_clicked(bool checked);
    void on_Y_Grid_Color_clicked();
    void on_Y_Axis_Color_clicked();
    void on_X_Grid_Color_clicked();
    void on_X_Axis_Color_clicked();
    void on_Y_Show_X_Axis_clicked(bool checked);
    void on_Y_Show_Ticks_clicked(bool checked);
    void on_X_Show_Y_Axis_clicked(bool checked);
    void on_X_Show_Ticks_clicked(bool checked);
    void setXAxisColor(const QColor &colour);
    void setXGridColor(const QColor &colour);
    void setYAxisColor(const QColor &colour);
    void setYGridColor(const QColor &colour);

private:
    void pickColour(QPushButton *button, void (QHisTrendDisplayXYDlg::*setter)(const QColor &));

    QDoubleValidator *m_pValidator = nullptr;
    Ui::QHisTrendDisplayXYDlg *ui;
};

#endif
