#ifndef PLCCONTROLDIALOG_H
#define PLCCONTROLDIALOG_H

#include <QDialog>
#include <QVector>

#include "plcaddr.h"
#include "plcaddressrows.h"

class PlcControlSetting;
class Ui_PLCControlDialog;

// The panel functions the PLC drives through a word each: screen switching, recipe change,
// recipe write and the current user's permission level. The addresses are worked on as
// copies; OK writes the flags and all four addresses once every ticked address checks out.
class PLCControlDialog : public QDialog
{
    Q_OBJECT

public:
    PLCControlDialog(QWidget *parent, PlcControlSetting *setting);
    ~PLCControlDialog() override;

    void accept() override;

    Ui_PLCControlDialog *ui;

private slots:
    void on_bCtlSceneSwitch_clicked(bool checked);
    void on_bCtlRecipeChange_clicked(bool checked);
    void on_bCtlRecipeWrite_clicked(bool checked);
    void on_bCtlCurUserId_clicked(bool checked);
    void on_pushButton_addrBegin_4_clicked();
    void on_pushButton_addrBegin_3_clicked();
    void on_pushButton_addrBegin_2_clicked();
    void on_pushButton_addrBegin_clicked();
    void on_buttonBox_helpRequested();

private:
    PlcAddr m_switchSceneAddr;
    PlcAddr m_changeRecipeAddr;
    PlcAddr m_writeRecipeAddr;
    PlcAddr m_userIdAddr;
    PlcControlSetting *m_setting;
    QVector<PlcAddressRow> m_rows;
};

#endif
