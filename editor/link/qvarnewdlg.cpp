#include "qvarnewdlg.h"

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "dialoghost.h"
#include "language.h"
#include "projectaddresses.h"
#include "qvardlg.h"
#include "ui_qvarnewdlg.h"
#include "varrecord.h"

#include <QMessageBox>

QVarNewdlg::QVarNewdlg(int row, int mode, VarRecord *record, QVardlg *owner)
    : QDialog(owner), ui(new Ui_QVarNewdlg), m_record(record), m_owner(owner), m_row(row)
{
    ui->setupUi(this);
    setPalette(owner ? owner->palette() : palette());
    if (mode == 1) {
        ui->m_addredit->setText(m_record->addr.sText);
        ui->m_varedit->setText(m_record->sName);
        ui->combo_datatype->setCurrentIndex(m_record->nDataType);
    } else {
        ui->m_addredit->setText(QStringLiteral("LB0"));
        ui->m_varedit->clear();
    }
    setWindowTitle(pickText("变量设定", "Variable setting"));
}

QVarNewdlg::~QVarNewdlg()
{
    delete ui;
}

int QVarNewdlg::addressKind() const
{
    return ui->combo_datatype->currentIndex() == VarBit ? 0 : 1;
}

bool QVarNewdlg::isNameUnique(const QString &name) const
{
    if (!m_owner)
        return true;
    for (int i = 0; i < m_owner->m_vars.size(); ++i) {
        if (m_owner->m_vars[i].sName == name && i != m_row)
            return false;
    }
    return true;
}

void QVarNewdlg::on_m_ok_clicked()
{
    const int type = ui->combo_datatype->currentIndex();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), QString(), QMessageBox::NoButton, this);
    box.addButton(pickText("确定", "Ok"), QMessageBox::AcceptRole);
    const auto refuse = [&](const char *chinese, const char *english) {
        box.setText(pickText(chinese, english));
        if (g_dialogHost)
            g_dialogHost->runDialog(&box);
        else
            box.exec();
    };
    const AddressCheckContext context = g_projectAddresses ? g_projectAddresses->addressCheckContext() : AddressCheckContext();
    if (!checkAddressEdit(context, m_record->addr, QStringLiteral("控制地址"), ui->m_addredit, addressKind(), this))
        return;
    const QString name = ui->m_varedit->text();
    if (!isNameUnique(name))
        return refuse("变量名重复", "Variable name repetition");
    if (name.isEmpty())
        return refuse("变量名不能为空", "Variable name can not be null");
    if (name.size() > 128)
        return refuse("变量名长度不能大于128", "Variable name can not be more than 128");
    m_record->sName = name;
    m_record->nDataType = type;
    accept();
}

void QVarNewdlg::on_m_cancel_clicked()
{
    reject();
}

void QVarNewdlg::on_m_addrinput_clicked()
{
    PlcAddr addr = m_record->addr;
    AddressInputDialog dialog(&addr, ui->m_addredit->text(), addressKind(), this);
    const int result = runModalDialog(&dialog);
    if (result != QDialog::Accepted)
        return;
    ui->m_addredit->setText(addr.sText);
    m_record->addr = addr;
}
