#ifndef XYTRENDGENDLG_H
#define XYTRENDGENDLG_H

#include <QColor>
#include <QVector>
#include <QWidget>

#include "channelpara.h"
#include "plcaddr.h"

namespace Ui {
class XYTrendGenDlg;
}
class QLineEdit;
class QPushButton;
class QTrendAttr;
class XYtrend;

// The channel tab of the X-Y curve and trend graph dialogs: the channel pens, the data type,
// the trigger, read and clear addresses, sampling, fill colours and, for a trend, the drawing
// direction. It keeps its own copy of the values; the host copies them into the item it builds
// after saveData() passed.
class XYTrendGenDlg : public QWidget
{
    Q_OBJECT

public:
    explicit XYTrendGenDlg(QWidget *parent = nullptr);
    ~XYTrendGenDlg() override;

    // Fills the page from the trend, or with a new item's values when it is null.
    void initData(QTrendAttr *item);
    // Fills the page from the X-Y curve, or with a new curve's values; the direction box is
    // hidden (an X-Y curve has no direction) and the channel's range is shown as its checked text.
    void initData(XYtrend *item);
    // Checks the three addresses (the warning shown, the trigger edit focused) and takes the
    // widgets' values; false when an address was refused, the values then as they were.
    bool saveData();
    void fillChannelList(int count);

    int m_nChannelNum = 1;
    int m_nDataType = 0;
    QVector<ChannelPara> m_channels;
    PlcAddr m_triggerAddr;
    PlcAddr m_readAddr;
    PlcAddr m_clearAddr;
    bool m_bLeftToRight = true;
    int m_nPeriod = 1;
    int m_nPointNum = 60;
    bool m_bDrawPoint = true;
    bool m_bDrawLine = true;
    QColor m_backColor;
    QColor m_frameColor;
    QColor m_bottomColor;

public slots:
    void setDataType(int index);
    void on_CB_lineStyle_currentIndexChanged(int index);
    void on_LE_Max_editingFinished();
    void on_LE_Min_editingFinished();
    void on_CB_CurrentValue_activated(int index);
    void on_PB_showColor_clicked();
    void on_PB_BackGroundColor_clicked();
    void on_PB_FrameColor_clicked();
    void on_PB_BottomColor_clicked();
    void on_spinCount_valueChanged(int count);
    void on_BTN_Clear_clicked();
    void on_BTN_Read_clicked();
    void on_BTN_Trigger_clicked();
    void OnSetBackColor(const QColor &colour);
    void OnSetFrameColor(const QColor &colour);
    void OnSetBottomColor(const QColor &colour);
    void OnSetShowColor(const QColor &colour);

private:
    void setDefaults();
    // Shows the members in the widgets; `checkedText` shows channel 1's range as the checks see it.
    void showMembers(bool checkedText);
    ChannelPara *shownChannel();
    void showChannel(int index, bool checkedText = false);
    void pickAddress(PlcAddr &record, QLineEdit *edit, int kind);
    void pickColour(QPushButton *button, void (XYTrendGenDlg::*setter)(const QColor &));

    Ui::XYTrendGenDlg *ui;
};

#endif
