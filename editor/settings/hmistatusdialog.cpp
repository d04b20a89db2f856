/*
 * Shows three flags, each with a PLC word address, and writes them back when OK finds the ticked
 * addresses valid. The work is done by the shared row functions on m_rows, whose order is fixed:
 * index 0 is the screen, 1 the recipe and 2 the user level in the constructor's arrays, the slots
 * and accept() alike.
 */
#include "hmistatusdialog.h"
#include "ui_hmistatusdialog.h"

#include <QAbstractButton>

#include "dialoghost.h"
#include "projectsysdata.h"

HMIStatusDialog::HMIStatusDialog(QWidget *parent, HmiStatusSetting *setting)
    : QDialog(parent), ui(new Ui_HMIStatusDialog), m_setting(setting)
{
    ui->setupUi(this);
    setFixedSize(size());
    // Has to follow setupUi(), which creates the widgets. The rows point at this dialog's widgets
    // and working addresses and own neither.
    m_rows = {
        {"bCurSceneId", ui->lineEdit_screen, ui->pushButton_addrBegin, &m_sceneAddr, "画面地址：", "Screen address: "},
        {"bCurRecipeId", ui->lineEdit_formula, ui->pushButton_addrBegin_2, &m_recipeAddr, "配方地址：",
         "Recipe address: "},
        {"bCurUserLevel", ui->lineEdit_userlevel, ui->pushButton_addrBegin_3, &m_userLevelAddr, "用户等级：",
         "User level: "},
    };
    const bool flags[] = {m_setting->bCurSceneId, m_setting->bCurRecipeId, m_setting->bCurUserLevel};
    const PlcAddr *addrs[] = {&m_setting->sCurSceneAddr, &m_setting->sCurRecipeAddr, &m_setting->sCurUserLevelAddr};
    for (int i = 0; i < m_rows.size(); ++i)
        showRowFlag(this, m_rows[i], flags[i]);
    // Called by hand because setChecked() emits no clicked signal, so the rows would not follow
    // the stored flags.
    on_bCurSceneId_clicked(ui->bCurSceneId->isChecked());
    on_bCurRecipeId_clicked(ui->bCurRecipeId->isChecked());
    on_bCurUserLevel_clicked(ui->bCurUserLevel->isChecked());
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows[i].edit->setText(addrs[i]->sText);
        *m_rows[i].working = *addrs[i];
    }
    labelDialogButtons(ui->buttonBox);
}

HMIStatusDialog::~HMIStatusDialog()
{
    delete ui;
}

void HMIStatusDialog::on_bCurSceneId_clicked(bool checked) { enableRow(m_rows[0], checked); }
void HMIStatusDialog::on_bCurRecipeId_clicked(bool checked) { enableRow(m_rows[1], checked); }
void HMIStatusDialog::on_bCurUserLevel_clicked(bool checked) { enableRow(m_rows[2], checked); }
void HMIStatusDialog::on_pushButton_addrBegin_clicked() { enterRowAddress(this, m_rows[0]); }
void HMIStatusDialog::on_pushButton_addrBegin_2_clicked() { enterRowAddress(this, m_rows[1]); }
void HMIStatusDialog::on_pushButton_addrBegin_3_clicked() { enterRowAddress(this, m_rows[2]); }

void HMIStatusDialog::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(124);
}

void HMIStatusDialog::accept()
{
    // Returning here leaves the setting unchanged. Rows that are off pass unchecked, and their
    // addresses are stored below all the same, so they are there again when the row is ticked.
    if (!checkTickedRows(this, m_rows))
        return;
    storeRowFlag(this, m_rows[0], m_setting->bCurSceneId);
    storeRowFlag(this, m_rows[1], m_setting->bCurRecipeId);
    storeRowFlag(this, m_rows[2], m_setting->bCurUserLevel);
    m_setting->sCurSceneAddr = m_sceneAddr;
    m_setting->sCurRecipeAddr = m_recipeAddr;
    m_setting->sCurUserLevelAddr = m_userLevelAddr;
    QDialog::accept();
}
