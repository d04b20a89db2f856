#ifndef MONITORWIDGET_H
#define MONITORWIDGET_H

#include "monitorinfo.h"

#include <QWidget>

class QItemGroup;
class Ui_Monitorwidget;

// The indicator lamp page of the switch dialog. It tells the appearance page how many states
// to offer and fills m_info in save().
struct MonitorSetting;

// A switch's stored lamp record as the page edits it, and back.
MonitorInfo lampOf(const MonitorSetting &m);
MonitorSetting settingOf(const MonitorInfo &i);

class Monitorwidget : public QWidget
{
    Q_OBJECT

public:
    explicit Monitorwidget(QWidget *parent = nullptr);
    ~Monitorwidget() override;

    // Takes the lamp record of a switch or multi-function button into m_info, then shows
    // m_info; nothing for null.
    void init(QItemGroup *item);
    bool save();

    void showLamp();
    void hideLamp();
    void showWordMonitor();
    void hideWordMonitor();
    void setLampChecked(bool checked);
    void setLampAvailable(bool available);
    void setSameAddress(const QString &text);
    void setSameBitIndex(int index);
    void setSameDisabled(bool disabled);
    void setOperateType(int type);

    MonitorInfo m_info;

signals:
    void StatusCountChanged(int count);
    void signalBitLamp();
    void signalSetCheckSame(int);

public slots:
    void on_groupBox_clicked(bool checked);
    void on_group_bit_clicked(bool checked);

private slots:
    void on_group_word_clicked(bool checked);
    void on_comboBox_bitAddr_currentIndexChanged(int index);
    void on_combo_dataType_currentIndexChanged(int index);
    void on_spin_statusCount_valueChanged(int count);
    void on_check_sameBit_stateChanged(int state);
    void on_check_sameWord_stateChanged(int state);
    void on_btn_bitAddr_clicked();
    void on_btn_wordAddr_clicked();
    void on_btn_customValue_clicked();
    // The form has no condition selector, so this is never reached and the custom values
    // button stays disabled.
    void on_combo_condition_currentIndexChanged(int condition);

private:
    // The data type index the address's register holds on its device.
    int siemensDataType(const PlcAddr &addr, int dataType) const;

    PlcAddr m_addr;
    QVector<double> m_values;
    int m_operateType = 0;
    bool m_lampSwitchable = false;
    Ui_Monitorwidget *ui;
};

#endif
