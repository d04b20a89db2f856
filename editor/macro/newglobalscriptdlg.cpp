/*
 * Edits one global macro entry, either a new one (mode 1) or the one at m_nIndex (mode 2). init()
 * loads the controls, checkInput() validates them and settles m_ctrlAddr, and on_Ok_clicked() then
 * builds a record and appends it to the project's list or overwrites the old entry. The list is
 * changed only there, so a cancelled dialog leaves it as it was.
 */
#include "newglobalscriptdlg.h"
#include "dialoghost.h"
#include "ui_newglobalscriptdlg.h"

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "language.h"
#include "macrolistparts.h"
#include "projectaddresses.h"
#include "projectrecords.h"
#include "sysparameter.h"

using namespace MacroListParts;

namespace {

// Points at the project's own list, so writing through it changes the project. It is null without
// project records, and each caller tests for that.
QVector<GlobalMacroInfo> *globalList()
{
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    return sys ? &sys->globalMacros : nullptr;
}

} // namespace

newGlobalScriptDlg::newGlobalScriptDlg(int mode, int index, QWidget *parent)
    : QDialog(parent), ui(new Ui_newGlobalScriptDlg), m_nMode(mode), m_nIndex(index)
{
    ui->setupUi(this);
    setFixedSize(size());
    init();
}

newGlobalScriptDlg::~newGlobalScriptDlg()
{
    delete ui;
}

void newGlobalScriptDlg::init()
{
    fillOffered(ui->libcmb);
    const QVector<GlobalMacroInfo> *list = globalList();
    if (m_nMode == 1) {
        setWindowTitle(pickText("新建全局宏", "New GlobelMacro"));
        m_ctrlAddr = PlcAddr();
        m_ctrlAddr.nStation = 100;
        ui->ctrlgroupBox->setEnabled(false);
        ui->m_ScriptCount->setValue(0);
    } else if (m_nMode == 2 && list && m_nIndex >= 0 && m_nIndex < list->size()) {
        setWindowTitle(pickText("全局宏属性修改", "Change GlobalMacro Property"));
        const GlobalMacroInfo &entry = list->at(m_nIndex);
        // A macro that is no longer offered leaves no entry current, and checkInput() refuses an
        // empty name.
        selectExact(ui->libcmb, entry.sMacroName);
        ui->bctrlcheck->setChecked(entry.bCtrl);
        // Set by hand because setChecked() does not emit clicked(), so on_bctrlcheck_clicked()
        // does not run here.
        ui->ctrlgroupBox->setEnabled(entry.bCtrl);
        m_ctrlAddr = entry.ctrlAddr;
        ui->ratespin->setValue(entry.nRate);
        // Only the bit type is offered: an entry of another type shows it, and is checked and
        // stored, as a bit address.
        ui->typecmb->setCurrentIndex(entry.nCtrlType >= 0 && entry.nCtrlType < ui->typecmb->count() ? entry.nCtrlType : 0);
        ui->m_ScriptCount->setValue(entry.nScriptCount);
        ui->addredit->setText(m_ctrlAddr.sText);
    }
}

bool newGlobalScriptDlg::checkInput()
{
    if (ui->libcmb->currentText().isEmpty()) {
        warn(this, pickText("宏指令库名称不能为空!", "Macro name cannot be empty!"), pickText("确定", "OK"));
        return false;
    }
    // Without control the address is not stored, so its text is not checked either.
    if (!ui->bctrlcheck->isChecked())
        return true;
    // The typed text decides the address: it is parsed first and its link tested afterwards,
    // so a text typed over a picked address is judged for what it names.
    PlcAddr typed = m_ctrlAddr;
    const AddressCheckContext context =
        g_projectAddresses ? g_projectAddresses->addressCheckContext() : AddressCheckContext();
    if (!checkAddressEdit(context, typed, pickText("受控地址：", "Controlled Address: "), ui->addredit, 0, this)) {
        ui->addredit->setFocus();
        return false;
    }
    // Link number 0 marks an internal address; a text that parses to link 1, for instance, is
    // refused.
    if (typed.nLinkNo != 0) {
        warn(this, pickText("受控地址只能为内部地址!", "The controlled addr is memory addr! "), pickText("确定", "OK"));
        return false;
    }
    // Taken over only after both tests, so a refused text leaves the earlier address in place.
    m_ctrlAddr = typed;
    return true;
}

void newGlobalScriptDlg::on_Ok_clicked()
{
    if (!checkInput())
        return;
    // Built from scratch rather than from the old entry, so in mode 2 a field not set here returns
    // to its default.
    GlobalMacroInfo record;
    record.sMacroName = ui->libcmb->currentText();
    record.sFuncName = QStringLiteral("MACRO_MAIN");
    record.nRate = ui->ratespin->value();
    record.nScriptCount = ui->m_ScriptCount->value();
    // A combo without a current entry reports -1, which is stored as 0.
    record.nCtrlType = qMax(0, ui->typecmb->currentIndex());
    record.bCtrl = ui->bctrlcheck->isChecked();
    if (record.bCtrl) {
        record.ctrlAddr = m_ctrlAddr;
        record.nCtrlAddrSet = 1;
    } else {
        // Switching control off discards the address, even one picked earlier in this dialog.
        record.ctrlAddr = PlcAddr();
        record.nCtrlAddrSet = 0;
    }
    QVector<GlobalMacroInfo> *list = globalList();
    if (list && m_nMode == 1)
        list->append(record);
    else if (list && m_nMode == 2 && m_nIndex >= 0 && m_nIndex < list->size())
        (*list)[m_nIndex] = record;
    accept();
}

void newGlobalScriptDlg::on_addrbtn_clicked()
{
    // The dialog works on m_ctrlAddr directly. The edit must then show the result, because
    // checkInput() parses the edit's text again.
    AddressInputDialog dialog(&m_ctrlAddr, ui->addredit->text(), 0, this);
    if (runModalDialog(&dialog))
        ui->addredit->setText(m_ctrlAddr.sText);
}

void newGlobalScriptDlg::on_bctrlcheck_clicked(bool checked)
{
    ui->ctrlgroupBox->setEnabled(checked);
}

void newGlobalScriptDlg::on_Cancel_clicked()
{
    close();
}

void newGlobalScriptDlg::on_btn_new_clicked()
{
    // The combo is refilled on return, so a macro just written and compiled can be chosen without
    // reopening this dialog.
    writeMacro(this, ui->libcmb, pickText("添加宏指令", "AddMacro"));
}
