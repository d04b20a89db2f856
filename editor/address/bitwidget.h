#ifndef BITWIDGET_H
#define BITWIDGET_H

#include "bitswitchinfo.h"

#include <QWidget>

class Ui_BitWidget;

// The bit operation page of the switch dialog; fills m_info in save().
class BitWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BitWidget(QWidget *parent = nullptr);
    ~BitWidget() override;

    void init(const BitSwitchInfo &info);
    // Checks the typed address (reported and focused: false, m_info untouched), then fills m_info.
    bool save();
    QString addressText() const;

    BitSwitchInfo m_info;

signals:
    void AddrChanged(QString text);

private slots:
    void on_edit_operatingAddr_textChanged(const QString &text);
    void on_btn_bitAddr_clicked();
    void on_comboBox_operateType_currentIndexChanged(int index);

private:
    PlcAddr m_addr;
    Ui_BitWidget *ui;
};

#endif
