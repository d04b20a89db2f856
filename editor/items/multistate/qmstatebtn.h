#ifndef QMSTATEBTN_H
#define QMSTATEBTN_H

#include <QVector>
#include <QWidget>

#include "plcaddr.h"
#include "switchrecords.h"

class Ui_QMStateBtn;

// The operation page of a multi-state switch: how a touch steps the word (keyboard entry,
// increment or decrement with or without wrap, hold), the monitor and write words, their data
// type and the number of states, which the panel model bounds.
class QMStateBtn : public QWidget
{
    Q_OBJECT

public:
    explicit QMStateBtn(QWidget *parent = nullptr);
    ~QMStateBtn() override;

    void init(const MStateBtnPara &record);
    // Checks both addresses and fills m_info; false (the faulty edit has the focus) otherwise.
    bool save();

    // Valid after a successful save.
    MStateBtnPara m_info;
    QVector<double> stateValues() const { return m_values; }

signals:
    void StatusCountChanged(int count);

public slots:
    void on_SP_TotalNO_valueChanged(int count);
    void on_CB_DataType_currentIndexChanged(int index);
    void on_CK_ASSame_clicked(bool on);
    void on_PB_MonitorAddr_clicked();
    void on_PB_WriteAddr_clicked();

private:
    // A 16-bit type chosen for a double-word register of an S7-200 device becomes 32-bit.
    static int doubleWordType(const PlcAddr &addr, int dataType);
    void showDataType(int dataType);

    Ui_QMStateBtn *ui;
    PlcAddr m_monitorAddr;
    PlcAddr m_writeAddr;
    QVector<double> m_values;
};

#endif
