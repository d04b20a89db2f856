/*
 * Edits how the panel's clock is exchanged with the PLC, with one set of widgets for writing and
 * one for reading. Both directions go through the same pair of helpers, showTransfer() and
 * storeTransfer(), which reach the widgets through a struct of pointers. Addresses are edited in
 * member copies, since the line edits hold only their text. accept() checks the addresses in use
 * first and only then writes the setting.
 */
#include "clockpropertydialog.h"
#include "ui_clockpropertydialog.h"

#include <QButtonGroup>
#include <QPushButton>

#include "addresschecks.h"
#include "dialoghost.h"
#include "language.h"
#include "projectsysdata.h"
#include "settingsaddress.h"

namespace {

// The fields of one direction shown by the widgets of that side.
struct TransferWidgets
{
    // The group's own tick box is the switch of the whole direction.
    QGroupBox *group;
    QComboBox *dataType;
    QComboBox *dataLen;
    QLineEdit *addr;
    QSpinBox *interval;
    QLineEdit *triggerAddr;
};

// The on flag comes separately because it is kept in ClockSetting, not in the transfer itself.
void showTransfer(const ClockTransfer &t, bool on, const TransferWidgets &w, QButtonGroup *trigger)
{
    w.group->setChecked(on);
    // A stored value the widgets lack shows as no choice, or as the nearest bound of the
    // interval, and OK stores it as shown.
    w.dataType->setCurrentIndex(t.nDataType);
    w.dataLen->setCurrentIndex(t.nDataLen);
    w.addr->setText(t.sAddr.sText);
    w.interval->setValue(t.nTimeInterval);
    w.triggerAddr->setText(t.sTriggerAddr.sText);
    // An id other than 0 or 1 has no button, and the radio choice then stays as the form set it.
    if (QAbstractButton *button = trigger->button(t.nTriggerType))
        button->setChecked(true);
}

// The addresses are passed in as PlcAddr values, because the edits could give back only their
// text.
void storeTransfer(ClockTransfer &t, const TransferWidgets &w, QButtonGroup *trigger, const PlcAddr &addr,
                   const PlcAddr &triggerAddr)
{
    t.nDataType = w.dataType->currentIndex();
    t.nDataLen = w.dataLen->currentIndex();
    t.sAddr = addr;
    t.nTimeInterval = w.interval->value();
    t.sTriggerAddr = triggerAddr;
    // Gives 0 for the time interval, 1 for the address trigger and -1 when neither is checked.
    t.nTriggerType = trigger->checkedId();
}

// The ids 0 and 1 are the values stored in nTriggerType, so swapping them would change the meaning
// of saved settings. The dialog is the group's parent and deletes it.
QButtonGroup *triggerGroup(QDialog *dialog, const char *name, QAbstractButton *byTime, QAbstractButton *byTrigger)
{
    auto *group = new QButtonGroup(dialog);
    group->setObjectName(QLatin1String(name));
    group->setExclusive(true);
    group->addButton(byTime, 0);
    group->addButton(byTrigger, 1);
    return group;
}

// The order must follow the fields of TransferWidgets. Several neighbours share a type, so a
// swapped pair would still compile.
TransferWidgets writeSide(Ui_ClockPropertyDialog *ui)
{
    return {ui->bWriteToPLC, ui->nWriteDataType, ui->nWriteDataLen, ui->sWriteAddr, ui->nWriteTimeInterval,
            ui->sWriteTriggerAddr};
}

TransferWidgets readSide(Ui_ClockPropertyDialog *ui)
{
    return {ui->bReadFromPLC, ui->nReadDataType, ui->nReadDataLen, ui->sReadAddr, ui->nReadTimeInterval,
            ui->sReadTriggerAddr};
}

} // namespace

ClockPropertyDialog::ClockPropertyDialog(QWidget *parent, ClockSetting *setting)
    : QDialog(parent), ui(new Ui_ClockPropertyDialog), m_setting(setting)
{
    ui->setupUi(this);
    setFixedSize(size());
    // The groups must exist before showTransfer(), which looks up the radio button by its id.
    m_writeTrigger = triggerGroup(this, "nWriteTriggerType", ui->bWriteByTimeInterval, ui->bWriteByAddrTrigger);
    m_readTrigger = triggerGroup(this, "nReadTriggerType", ui->bReadByTimeInterval, ui->bReadByAddrTrigger);

    ui->bDownloadToHMI->setChecked(m_setting->bDownloadToHMI);
    showTransfer(m_setting->write, m_setting->bWriteToPLC,
                 writeSide(ui),
                 m_writeTrigger);
    showTransfer(m_setting->read, m_setting->bReadFromPLC,
                 readSide(ui),
                 m_readTrigger);

    // setChecked() does not emit clicked, so the slots are called by hand to set what is enabled.
    on_bWriteToPLC_clicked(m_setting->bWriteToPLC);
    on_bReadFromPLC_clicked(m_setting->bReadFromPLC);
    // The two calls above can undo each other: with writing on and reading off, the first disables
    // the read group and the second enables it again. These blocks settle the final state. If both
    // flags are stored, the second block wins and the read group stays enabled.
    if (m_setting->bWriteToPLC) {
        ui->bReadFromPLC->setEnabled(false);
        ui->bWriteToPLC->setEnabled(true);
    }
    if (m_setting->bReadFromPLC) {
        ui->bReadFromPLC->setEnabled(true);
        ui->bWriteToPLC->setEnabled(false);
    }
    // One call per direction is enough, as it sets both the interval and the trigger widgets.
    on_bWriteByTimeInterval_clicked(ui->bWriteByTimeInterval->isChecked());
    on_bReadByTimeInterval_clicked(ui->bReadByTimeInterval->isChecked());

    // Working copies that the address buttons change; the setting keeps its own until OK.
    m_writeAddr = m_setting->write.sAddr;
    m_writeTriggerAddr = m_setting->write.sTriggerAddr;
    m_readAddr = m_setting->read.sAddr;
    m_readTriggerAddr = m_setting->read.sTriggerAddr;

    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(pickText("确定", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(pickText("取消", "Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(pickText("帮助", "Help"));
}

ClockPropertyDialog::~ClockPropertyDialog()
{
    delete ui;
}

void ClockPropertyDialog::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(126);
}

// Writing the clock to the PLC and reading it from there exclude each other.
void ClockPropertyDialog::on_bWriteToPLC_clicked(bool checked)
{
    ui->bReadFromPLC->setEnabled(!checked);
    // The clicked side stays enabled so that it can be unticked again, which frees the other one.
    ui->bWriteToPLC->setEnabled(true);
}

void ClockPropertyDialog::on_bReadFromPLC_clicked(bool checked)
{
    ui->bWriteToPLC->setEnabled(!checked);
    ui->bReadFromPLC->setEnabled(true);
}

// Either the interval or the trigger address with its button can be edited, not both.
void ClockPropertyDialog::on_bWriteByTimeInterval_clicked(bool checked)
{
    ui->nWriteTimeInterval->setEnabled(checked);
    ui->sWriteTriggerAddr->setEnabled(!checked);
    ui->pushButton_addrBegin_2->setEnabled(!checked);
}

void ClockPropertyDialog::on_bWriteByAddrTrigger_clicked(bool checked)
{
    // Choosing the trigger is the interval slot with the opposite value: true here disables the
    // interval and enables the trigger address.
    on_bWriteByTimeInterval_clicked(!checked);
}

void ClockPropertyDialog::on_bReadByTimeInterval_clicked(bool checked)
{
    ui->nReadTimeInterval->setEnabled(checked);
    ui->sReadTriggerAddr->setEnabled(!checked);
    ui->pushButton_addrBegin_4->setEnabled(!checked);
}

void ClockPropertyDialog::on_bReadByAddrTrigger_clicked(bool checked)
{
    on_bReadByTimeInterval_clicked(!checked);
}

void ClockPropertyDialog::enterAddress(QLineEdit *edit, PlcAddr &address, int kind)
{
    enterSettingsAddress(this, &address, edit, kind);
}

// Kind 1 goes with the data addresses and kind 0 with the trigger addresses; the table in accept()
// must use the same kinds.
void ClockPropertyDialog::on_pushButton_addrBegin_clicked() { enterAddress(ui->sWriteAddr, m_writeAddr, 1); }
void ClockPropertyDialog::on_pushButton_addrBegin_2_clicked() { enterAddress(ui->sWriteTriggerAddr, m_writeTriggerAddr, 0); }
void ClockPropertyDialog::on_pushButton_addrBegin_3_clicked() { enterAddress(ui->sReadAddr, m_readAddr, 1); }
void ClockPropertyDialog::on_pushButton_addrBegin_4_clicked() { enterAddress(ui->sReadTriggerAddr, m_readTriggerAddr, 0); }

void ClockPropertyDialog::accept()
{
    const AddressCheckContext context = settingsCheckContext();
    // One row per address, with a condition that says whether it is checked. The order decides
    // which failure the user meets first.
    const struct { bool needed; PlcAddr *addr; const char *chinese; const char *english; QLineEdit *edit; int kind; } checks[] = {
        {ui->bWriteToPLC->isChecked(), &m_writeAddr, "写入地址：", "Write address: ", ui->sWriteAddr, 1},
        // The trigger addresses are checked by their radio button alone, ticked group or not.
        {ui->bWriteByAddrTrigger->isChecked(), &m_writeTriggerAddr, "写入触发地址：", "Write trigger address: ", ui->sWriteTriggerAddr, 0},
        {ui->bReadFromPLC->isChecked(), &m_readAddr, "读取地址：", "Read address: ", ui->sReadAddr, 1},
        {ui->bReadByAddrTrigger->isChecked(), &m_readTriggerAddr, "读取触发地址：", "Read trigger address:", ui->sReadTriggerAddr, 0},
    };
    // The first failing address ends the OK with the dialog still open and nothing yet written to
    // the setting.
    for (const auto &c : checks)
        if (c.needed && !checkAddressEdit(context, *c.addr, pickText(c.chinese, c.english), c.edit, c.kind, this))
            return;

    m_setting->bDownloadToHMI = ui->bDownloadToHMI->isChecked();
    m_setting->bWriteToPLC = ui->bWriteToPLC->isChecked();
    // Both directions are stored even when their group is unticked, so their values are there
    // again when the dialog is next opened.
    storeTransfer(m_setting->write,
                  writeSide(ui),
                  m_writeTrigger, m_writeAddr, m_writeTriggerAddr);
    m_setting->bReadFromPLC = ui->bReadFromPLC->isChecked();
    storeTransfer(m_setting->read,
                  readSide(ui),
                  m_readTrigger, m_readAddr, m_readTriggerAddr);
    QDialog::accept();
}
