#ifndef DATAGROUPGENDLG_H
#define DATAGROUPGENDLG_H

#include <QColor>
#include <QVector>
#include <QWidget>

#include "channelpara.h"
#include "plcaddr.h"

namespace Ui {
class DataGroupGenDlg;
}
class QLineEdit;
class QPushButton;
class QTrendDataGroupAttr;

// The channel tab of the data group dialog: the channel pens, the data type, the trigger, read
// and sample addresses, the sampling mode and the fill colours. It keeps its own copy of the
// values; the host copies them into the item it builds after saveData() passed.
class DataGroupGenDlg : public QWidget
{
    Q_OBJECT

public:
    explicit DataGroupGenDlg(QWidget *parent = nullptr);
    ~DataGroupGenDlg() override;

    // Fills the page from the item, or with a new item's values when it is null.
    void initData(QTrendDataGroupAttr *item);
    // Checks the three addresses (the warning shown, the edit focused) and takes the widgets'
    // values; false when an address was refused.
    bool saveData();
    void fillChannelCombo(int count);

    int m_nChannelCount = 1;
    int m_nDataType = 0;
    QVector<ChannelPara> m_vecChannels;
    PlcAddr m_TriggerAddr;
    PlcAddr m_ReadAddr;
    PlcAddr m_SampleAddr;
    bool m_bLeftToRight = true;
    int m_nSampleMode = 0;
    int m_nSampleCount = 100;
    bool m_bDrawPoint = true;
    bool m_bDrawLine = true;
    QColor m_BackColor;
    QColor m_FrameColor;
    QColor m_BottomColor;

signals:
    void updateDataType(int type);

public slots:
    void on_comboBox_dataType_currentIndexChanged(int index);
    void on_m_SampleAddr_EntryBtn_clicked();
    void on_comboBox_Sample_currentIndexChanged(int index);
    void on_CB_lineStyle_currentIndexChanged(int index);
    void on_LE_Max_editingFinished();
    void on_LE_Min_editingFinished();
    void on_CB_CurrentValue_activated(int index);
    void on_PB_showColor_clicked();
    void on_PB_BackGroundColor_clicked();
    void on_PB_FrameColor_clicked();
    void on_PB_BottomColor_clicked();
    void on_spinCount_valueChanged(int count);
    void on_BTN_Read_clicked();
    void on_BTN_Trigger_clicked();
    void OnSetBackColor(const QColor &colour);
    void OnSetFrameColor(const QColor &colour);
    void OnSetBottomColor(const QColor &colour);
    void OnSetShowColor(const QColor &colour);

private:
    // The channel the current-channel list shows, null when it names none.
    ChannelPara *shownChannel();
    void showChannel(int index);
    void pickAddress(PlcAddr &record, QLineEdit *edit, int kind);
    void pickColour(QPushButton *button, void (DataGroupGenDlg::*setter)(const QColor &));

    Ui::DataGroupGenDlg *ui;
};

#endif
