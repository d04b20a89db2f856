#ifndef NEWPLCCTRL_H
#define NEWPLCCTRL_H

#include "linkinfo.h"

#include <QDialog>

class Ui_NewPLCCtrl;

// The modal dialog in which one PLC connection is created or edited: its name, serial port and
// line settings. It edits its own copy of the record; the caller takes m_linkInfo back only
// when exec() returned Accepted.
class NewPLCCtrl : public QDialog
{
    Q_OBJECT

public:
    // index: the connection's position in the project's list, -1 for a new one.
    explicit NewPLCCtrl(int index, QWidget *parent = nullptr);
    ~NewPLCCtrl() override;

    // A stored connection (isNew false) or the values of a new one (rec not read).
    void setConnection(const LinkInfo &rec, bool isNew);

    LinkInfo m_linkInfo;
    Ui_NewPLCCtrl *ui = nullptr;

public slots:
    // The form has no widgets of these names: nothing reaches them.
    void on_m_LinkFromScreenradioBtn_clicked(bool) {}
    void on_m_LinkPLCradioBtn_clicked(bool) {}
    void on_m_FromScreenradioBtn_clicked(bool) {}
    void on_m_MainScreenradioBtn_clicked(bool) {}
    void on_check_transmit_clicked(bool) {}
    void on_pushButton_sure_2_clicked();
    // Greys the line settings while on.
    void showIpLabel(bool on);
    void on_combo_serialport_currentIndexChanged(int) {}
    void on_check_transmit_stateChanged(int) {}
    void on_DefaultSet_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_sure_clicked();

private:
    void showConnection();
    void applyDriverDefaults();
    void showDriverDefaults(int baud, int parity, int dataBits, int stopBits, int workMode);
    void warn(const QString &text);

    int m_nIndex = -1;
};

#endif
