#ifndef SECURITYWIDGET_H
#define SECURITYWIDGET_H

#include "itemsecurity.h"
#include "plcaddr.h"

#include <QWidget>

class QItemGroup;
class QLineEdit;
class Ui_SecurityWidget;

// The permission page of the item dialogs: edits a copy of an item's ItemSecurity record and
// never the item itself. After save() returned true the dialog copies m_security into the item.
class SecurityWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SecurityWidget(QWidget *parent = nullptr);
    ~SecurityWidget() override;

    // Shows the record of the item; nothing for a null item or one that keeps no record.
    void init(QItemGroup *item);
    void setSecurityData(const ItemSecurity &security);
    // Checks the three addresses (the first bad one is reported and focused: false, m_security
    // untouched), then writes m_security.
    bool save();

    void setTouchPartVisible(bool visible);
    void setTouchGroupVisible(bool visible);
    void setNoticeGroupVisible(bool visible);
    // false unchecks and disables the touch and notice groups; true only enables them.
    void setTouchEnabled(bool enabled);
    void setTouchDisabled(bool disabled);

    ItemSecurity m_security;

private slots:
    void on_btn_ctlAddrV_clicked();
    void on_btn_noticeAddr_clicked();
    void on_btn_ctlAddrT_clicked();
    void on_groupBox_TouchByBit_clicked(bool checked);
    void on_groupBox_touchlevel_clicked(bool checked);
    void on_groupBox_Notice_clicked(bool checked);
    void on_groupBox_ShowByBit_clicked(bool checked);
    void on_groupBox_showlevel_clicked(bool checked);

private:
    void pickAddress(PlcAddr &record, QLineEdit *edit);

    PlcAddr m_ctlAddrT;
    PlcAddr m_ctlAddrV;
    PlcAddr m_noticeAddr;
    Ui_SecurityWidget *ui;
};

#endif
