/*
 * Edits four flags, each switching on a PLC control function with its own word address. Stored
 * values are loaded into the check boxes, the edits and the working addresses; the slots then act
 * on single rows through the shared row functions, and accept() copies flags and addresses back
 * once the ticked ones pass. The index in m_rows links all of these, so a row moved or inserted
 * must be matched in the constructor's arrays, the slots and accept().
 */
#include "plccontroldialog.h"
#include "ui_plccontroldialog.h"

#include "dialoghost.h"
#include "projectsysdata.h"

PLCControlDialog::PLCControlDialog(QWidget *parent, PlcControlSetting *setting)
    : QDialog(parent), ui(new Ui_PLCControlDialog), m_setting(setting)
{
    ui->setupUi(this);
    setFixedSize(size());
    // The first entry of a row is the object name its check box is looked up by, so renaming a box
    // in the form means changing it here too.
    m_rows = {
        {"bCtlSceneSwitch", ui->lineEdit_sSwitchSceneAddr, ui->pushButton_addrBegin, &m_switchSceneAddr,
         "控制画面切换：", "Control screen switching: "},
        {"bCtlRecipeChange", ui->lineEdit_sChangeRecipeAddr, ui->pushButton_addrBegin_2, &m_changeRecipeAddr,
         "控制更改配方：", "Control change of recipe: "},
        {"bCtlRecipeWrite", ui->lineEdit_sWriteRecipeAddr, ui->pushButton_addrBegin_3, &m_writeRecipeAddr,
         "控制写入配方：", "Control write recipe: "},
        {"bCtlCurUserId", ui->lineEdit_sCtlUserIdAddr, ui->pushButton_addrBegin_4, &m_userIdAddr,
         "控制当前用户权限等级：", "Control the current user permission level: "},
    };
    const bool flags[] = {m_setting->bCtlSceneSwitch, m_setting->bCtlRecipeChange, m_setting->bCtlRecipeWrite,
                          m_setting->bCtlCurUserId};
    const PlcAddr *addrs[] = {&m_setting->sSwitchSceneAddr, &m_setting->sChangeRecipeAddr,
                              &m_setting->sWriteRecipeAddr, &m_setting->sCtlUserIdAddr};
    for (int i = 0; i < m_rows.size(); ++i)
        showRowFlag(this, m_rows[i], flags[i]);
    // Enabled from the stored flags directly, since setting a box from code does not run the
    // clicked slots.
    for (int i = 0; i < m_rows.size(); ++i)
        enableRow(m_rows[i], flags[i]);
    // The edits of the functions that are off show their stored address too.
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows[i].edit->setText(addrs[i]->sText);
        *m_rows[i].working = *addrs[i];
    }
    labelDialogButtons(ui->buttonBox);
}

PLCControlDialog::~PLCControlDialog()
{
    delete ui;
}

// These slots run on the user's clicks only. Switching a row off disables its edit and button but
// keeps its working address.
void PLCControlDialog::on_bCtlSceneSwitch_clicked(bool checked) { enableRow(m_rows[0], checked); }
void PLCControlDialog::on_bCtlRecipeChange_clicked(bool checked) { enableRow(m_rows[1], checked); }
void PLCControlDialog::on_bCtlRecipeWrite_clicked(bool checked) { enableRow(m_rows[2], checked); }
void PLCControlDialog::on_bCtlCurUserId_clicked(bool checked) { enableRow(m_rows[3], checked); }
void PLCControlDialog::on_pushButton_addrBegin_clicked() { enterRowAddress(this, m_rows[0]); }
void PLCControlDialog::on_pushButton_addrBegin_2_clicked() { enterRowAddress(this, m_rows[1]); }
void PLCControlDialog::on_pushButton_addrBegin_3_clicked() { enterRowAddress(this, m_rows[2]); }
void PLCControlDialog::on_pushButton_addrBegin_4_clicked() { enterRowAddress(this, m_rows[3]); }

void PLCControlDialog::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(125);
}

void PLCControlDialog::accept()
{
    // Stops at the first ticked row whose address is refused, before any field of the setting is
    // written.
    if (!checkTickedRows(this, m_rows))
        return;
    storeRowFlag(this, m_rows[0], m_setting->bCtlSceneSwitch);
    storeRowFlag(this, m_rows[1], m_setting->bCtlRecipeChange);
    storeRowFlag(this, m_rows[2], m_setting->bCtlRecipeWrite);
    storeRowFlag(this, m_rows[3], m_setting->bCtlCurUserId);
    // All four addresses are stored, including those of rows that are off and were not checked.
    m_setting->sSwitchSceneAddr = m_switchSceneAddr;
    m_setting->sChangeRecipeAddr = m_changeRecipeAddr;
    m_setting->sWriteRecipeAddr = m_writeRecipeAddr;
    m_setting->sCtlUserIdAddr = m_userIdAddr;
    QDialog::accept();
}
