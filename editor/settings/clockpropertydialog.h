#ifndef CLOCKPROPERTYDIALOG_H
#define CLOCKPROPERTYDIALOG_H

#include <QDialog>

#include "plcaddr.h"

class ClockSetting;
class QButtonGroup;
class QLineEdit;
class Ui_ClockPropertyDialog;

// The project's clock settings: the PC clock downloaded to the panel, and the panel's clock
// written to or read from a block of PLC words, every so many seconds or on a trigger bit.
// The four addresses are worked on as copies; OK writes the record once every address in use
// checks out.
class ClockPropertyDialog : public QDialog
{
    Q_OBJECT

public:
    ClockPropertyDialog(QWidget *parent, ClockSetting *setting);
    ~ClockPropertyDialog() override;

    void accept() override;

private slots:
    void on_buttonBox_helpRequested();
    void on_bWriteToPLC_clicked(bool checked);
    void on_bReadFromPLC_clicked(bool checked);
    void on_bWriteByTimeInterval_clicked(bool checked);
    void on_bWriteByAddrTrigger_clicked(bool checked);
    void on_bReadByTimeInterval_clicked(bool checked);
    void on_bReadByAddrTrigger_clicked(bool checked);
    void on_pushButton_addrBegin_clicked();
    void on_pushButton_addrBegin_2_clicked();
    void on_pushButton_addrBegin_3_clicked();
    void on_pushButton_addrBegin_4_clicked();

private:
    // The address dialog on a working address; the edit shows the working address afterwards,
    // whatever the address dialog answered.
    void enterAddress(QLineEdit *edit, PlcAddr &address, int kind);

    Ui_ClockPropertyDialog *ui;
    ClockSetting *m_setting;
    QButtonGroup *m_writeTrigger;
    QButtonGroup *m_readTrigger;
    PlcAddr m_writeAddr;
    PlcAddr m_writeTriggerAddr;
    PlcAddr m_readAddr;
    PlcAddr m_readTriggerAddr;
};

#endif
