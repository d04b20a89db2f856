#ifndef HMISTATUSDIALOG_H
#define HMISTATUSDIALOG_H

#include <QDialog>
#include <QVector>

#include "plcaddr.h"
#include "plcaddressrows.h"

class HmiStatusSetting;
class Ui_HMIStatusDialog;

// What the panel writes to PLC words of its own state: the current screen number, recipe
// number and user level. The addresses are worked on as copies; OK writes the flags and all
// three addresses once every ticked address checks out.
class HMIStatusDialog : public QDialog
{
    Q_OBJECT

public:
    HMIStatusDialog(QWidget *parent, HmiStatusSetting *setting);
    ~HMIStatusDialog() override;

    void accept() override;

    Ui_HMIStatusDialog *ui;

private slots:
    void on_bCurSceneId_clicked(bool checked);
    void on_bCurRecipeId_clicked(bool checked);
    void on_bCurUserLevel_clicked(bool checked);
    void on_pushButton_addrBegin_3_clicked();
    void on_pushButton_addrBegin_2_clicked();
    void on_pushButton_addrBegin_clicked();
    void on_buttonBox_helpRequested();

private:
    PlcAddr m_sceneAddr;
    PlcAddr m_recipeAddr;
    PlcAddr m_userLevelAddr;
    HmiStatusSetting *m_setting;
    QVector<PlcAddressRow> m_rows;
};

#endif
