#include "scriptfun.h"
#include "dialoghost.h"
#include "ui_scriptfun.h"

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "language.h"
#include "macrolistparts.h"
#include "projectaddresses.h"

using namespace MacroListParts;

scriptFun::scriptFun(int mode, int row, bool creating, QVector<ScreenMacroInfo> *edited, QWidget *parent)
    : QDialog(parent), ui(new Ui_scriptFun), m_nMode(mode), m_nIndex(row), m_bCreating(creating), m_edited(edited)
{
    m_macroInfo.sFuncName.clear();
    ui->setupUi(this);
    setFixedSize(size());
    ui->spinBox_count->setValue(0);
    fillOffered(ui->comboBox_name);
    if (m_nMode == 1) {
        setWindowTitle(pickText("新建脚本", "NewScript"));
        on_comboBox_type_currentIndexChanged(0);
    } else if (m_nMode == 0 && m_edited && m_nIndex >= 0 && m_nIndex < m_edited->size()) {
        setWindowTitle(pickText("修改脚本属性", "Change macro Prop"));
        const ScreenMacroInfo &entry = m_edited->at(m_nIndex);
        selectExact(ui->comboBox_name, entry.sMacroName);
        m_ctrlAddr = entry.ctrlAddr;
        ui->spinBox_freq->setValue(entry.nFreq);
        ui->spinBox_count->setValue(entry.nCount);
        ui->comboBox_type->setCurrentIndex(entry.nType);
        ui->lineEdit_addr->setText(m_ctrlAddr.sText);
        on_comboBox_type_currentIndexChanged(entry.nType);
    }
    connect(ui->btn_new, &QPushButton::clicked, this, &scriptFun::on_add_macro);
}

scriptFun::~scriptFun()
{
    delete ui;
}

void scriptFun::on_comboBox_type_currentIndexChanged(int index)
{
    const bool shown = index != 0;
    ui->label_5->setVisible(shown);
    ui->lineEdit_addr->setVisible(shown);
    ui->pushButton_addr->setVisible(shown);
}

void scriptFun::on_pushButton_addr_clicked()
{
    AddressInputDialog dialog(&m_ctrlAddr, ui->lineEdit_addr->text(), 0, this);
    if (runModalDialog(&dialog))
        ui->lineEdit_addr->setText(m_ctrlAddr.sText);
}

bool scriptFun::checkInput()
{
    if (ui->comboBox_name->currentText().isEmpty()) {
        // Chinese in both languages, as the warning has always read.
        warn(this, QString::fromUtf8("脚本库名称不能为空!"), QString::fromUtf8("确定"));
        return false;
    }
    if (ui->comboBox_type->currentIndex() != 1)
        return true;
    const AddressCheckContext context =
        g_projectAddresses ? g_projectAddresses->addressCheckContext() : AddressCheckContext();
    if (!checkAddressEdit(context, m_ctrlAddr, QString::fromUtf8("受控地址"), ui->lineEdit_addr, 0, this)) {
        ui->lineEdit_addr->setFocus();
        return false;
    }
    return true;
}

void scriptFun::on_pushButton_sure_clicked()
{
    if (!checkInput())
        return;
    ScreenMacroInfo info;
    info.sMacroName = ui->comboBox_name->currentText();
    info.sFuncName = QStringLiteral("MACRO_MAIN");
    info.nFreq = ui->spinBox_freq->value();
    info.nCount = ui->spinBox_count->value();
    info.nType = qint16(ui->comboBox_type->currentIndex());
    // An unconditional entry drops whatever address the hidden row holds.
    info.ctrlAddr = info.nType == 1 ? m_ctrlAddr : PlcAddr();
    const bool changing = m_nMode == 0 && m_edited && m_nIndex >= 0 && m_nIndex < m_edited->size();
    // A new entry's address counts as in use while the entry runs on it, so the tables and the
    // address-use report show the trigger of every new address-triggered entry. A changed
    // entry keeps its own flag: an OK without an edit must not change what the scene tables,
    // the address-use report and the saved file hold.
    info.bCtrl = changing ? m_edited->at(m_nIndex).bCtrl : info.nType == 1;
    info.nAux = changing ? m_edited->at(m_nIndex).nAux : 0;
    m_macroInfo = info;
    if (m_nMode == 1 && !m_bCreating && m_edited)
        m_edited->append(info);
    else if (changing)
        (*m_edited)[m_nIndex] = info;
    accept();
}

void scriptFun::on_pushButton_cancel_clicked()
{
    close();
}

void scriptFun::on_add_macro()
{
    writeMacro(this, ui->comboBox_name, pickText("添加脚本", "Add Macro"));
}
