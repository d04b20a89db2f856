/*
 * Edits one lamp record through a form. init copies the record of a switch or multi-function
 * button into m_info and shows it, the slots keep the bit and word groups exclusive, and save
 * writes the form back to m_info, leaving the item itself alone. Both address fields share m_addr,
 * while m_values follows the state count. Signals report the number of states or the choice of a
 * bit lamp to listeners outside the page.
 */
#include "monitorwidget.h"

#include "addressinputdialog.h"
#include "mfbtnitem.h"
#include "modelparam.h"
#include "pageaddressedit.h"
#include "projectrecords.h"
#include "qitemgroup.h"
#include "qmultistategenelcunstomdlg.h"
#include "siemenss7200link.h"
#include "switchitem.h"
#include "sysparameter.h"
#include "ui_monitorwidget.h"

namespace {

// The most states a word lamp may have on the project's panel model; 0 for a model the
// catalogue lacks.
int monitorStates()
{
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (!sys)
        return 0;
    return g_projectRecords->getModelInfo(sys->model.modelName).MonitorStates;
}

// The switch's lamp record and the page's, field by field; `copy` carries one field either way.
template <class Setting, class Info, class Copy>
void lampFields(Setting &m, Info &i, Copy copy)
{
    // Each pair serves both directions, so a field added to the two structs needs one line here,
    // plus one in the MonitorPara overload below.
    copy(m.nKind, i.monitorKind);
    copy(m.bBitOfWord, i.isWordAddress);
    copy(m.nBitIndex, i.bitIndex);
    copy(m.bFollowOperation, i.sameAsOperation);
    copy(m.address, i.address);
    copy(m.nDataType, i.dataType);
    copy(m.nStateCount, i.stateCount);
    copy(m.nOption, i.itemValue);
    copy(m.customValues, i.stateValues);
}

// The multi-function button's lamp record, in the page's field order.
MonitorInfo lampOf(const MonitorPara &m)
{
    MonitorInfo i;
    i.monitorKind = m.nMonitorType;
    i.isWordAddress = m.bBitOption;
    i.bitIndex = m.nBitValue;
    i.sameAsOperation = m.bUseOperAddr;
    i.address = m.monitorAddr;
    i.dataType = m.nDataType;
    i.stateCount = m.nStatusCount;
    i.itemValue = m.nReserved;
    i.stateValues = m.customValues;
    return i;
}

} // namespace

MonitorInfo lampOf(const MonitorSetting &m)
{
    MonitorInfo i;
    // The record is const here, so Setting is deduced as a const type and a copy in the wrong
    // direction would not compile.
    lampFields(m, i, [](const auto &field, auto &page) { page = field; });
    return i;
}

MonitorSetting settingOf(const MonitorInfo &i)
{
    MonitorSetting m;
    lampFields(m, i, [](auto &field, const auto &page) { field = page; });
    return m;
}

Monitorwidget::Monitorwidget(QWidget *parent) : QWidget(parent), ui(new Ui_Monitorwidget)
{
    // Qt's generated setupUi connects the on_object_signal slots by name, so renaming a widget or
    // a slot breaks its link without a build error.
    ui->setupUi(this);
    ui->btn_customValue->setEnabled(false);
    m_operateType = 0;
    ui->label_2->setEnabled(false);
    ui->spinBox_bitIndex->setEnabled(false);
    ui->groupBox->setChecked(false);
    // While this is false, on_group_word_clicked returns at once; it is raised when the default
    // texts are in place.
    m_lampSwitchable = false;
    ui->edit_bitAddr->setText(QStringLiteral("LB0"));
    ui->edit_wordAddr->setText(QStringLiteral("LW0"));
    m_lampSwitchable = true;
}

Monitorwidget::~Monitorwidget()
{
    delete ui;
}

int Monitorwidget::siemensDataType(const PlcAddr &addr, int dataType) const
{
    // The call receives a pointer to the local copy, and whatever it leaves there is the answer;
    // its return value is not used.
    isSiemensS7200Link(0, addr.nLinkNo, addr.sLinkName, addr.sRegister, &dataType);
    return dataType;
}

void Monitorwidget::showLamp()
{
    ui->groupBox->show();
    ui->groupBox->setChecked(true);
    // setChecked does not emit clicked, so on_groupBox_clicked does not run and the state count
    // has to be announced here.
    emit StatusCountChanged(2);
}

void Monitorwidget::hideLamp()
{
    // Only the visibility changes; save goes by the check mark, which setLampChecked sets.
    ui->groupBox->hide();
    emit StatusCountChanged(1);
}

void Monitorwidget::showWordMonitor()
{
    ui->group_word->show();
}

void Monitorwidget::hideWordMonitor()
{
    ui->group_word->hide();
}

void Monitorwidget::setLampChecked(bool checked)
{
    ui->groupBox->setChecked(checked);
}

void Monitorwidget::setLampAvailable(bool available)
{
    m_lampSwitchable = available;
    ui->groupBox->setCheckable(available);
    // A group box that becomes checkable starts out ticked in Qt, so the mark is cleared after
    // setCheckable. The slot is then called directly to report a single state.
    ui->groupBox->setChecked(false);
    on_groupBox_clicked(false);
    ui->groupBox->setEnabled(available);
}

void Monitorwidget::setSameAddress(const QString &text)
{
    if (ui->check_sameBit->isChecked())
        ui->edit_bitAddr->setText(text);
    if (ui->check_sameWord->isChecked())
        ui->edit_wordAddr->setText(text);
}

void Monitorwidget::setSameBitIndex(int index)
{
    // An index past the last entry is ignored. A change of entry runs a slot that resets the text
    // to LB0 or LW0, so a caller passing an address as well must call setSameAddress afterwards.
    if (ui->check_sameBit->isChecked() && index < ui->comboBox_bitAddr->count())
        ui->comboBox_bitAddr->setCurrentIndex(index);
}

void Monitorwidget::setSameDisabled(bool disabled)
{
    if (disabled) {
        ui->check_sameBit->setEnabled(false);
        ui->check_sameWord->setEnabled(false);
        // Clearing a tick runs its stateChanged slot, which unlocks the address fields again.
        // Enabling the boxes later does not bring the ticks back.
        ui->check_sameBit->setChecked(false);
        ui->check_sameWord->setChecked(false);
        return;
    }
    if (ui->group_bit->isChecked())
        ui->check_sameBit->setEnabled(true);
    if (ui->group_word->isChecked())
        ui->check_sameWord->setEnabled(true);
}

void Monitorwidget::setOperateType(int type)
{
    // The type is stored first because the slots called below read it: at 4 they keep the
    // same-address box disabled.
    m_operateType = type;
    if (type == 4) {
        // Indicator only: the lamp is the switch's whole purpose and cannot be switched off.
        ui->groupBox->setChecked(true);
        on_groupBox_clicked(true);
        ui->groupBox->setCheckable(false);
    } else if (!ui->groupBox->isCheckable() && m_lampSwitchable) {
        // Leaving type 4 makes the box checkable again only if the lamp is available, so a call to
        // setLampAvailable(false) is not undone.
        ui->groupBox->setCheckable(true);
    }
}

void Monitorwidget::on_groupBox_clicked(bool checked)
{
    if (!checked) {
        emit StatusCountChanged(1);
        return;
    }
    ui->group_bit->setEnabled(true);
    ui->group_word->setEnabled(true);
    // A ticked bit group wins; otherwise the word group is ticked, so a lamp that is switched on
    // has a kind.
    if (ui->group_bit->isChecked()) {
        ui->group_bit->setChecked(true);
        on_group_bit_clicked(true);
    } else {
        ui->group_word->setChecked(true);
        emit StatusCountChanged(ui->spin_statusCount->value());
    }
}

void Monitorwidget::on_group_bit_clicked(bool checked)
{
    // setChecked emits no clicked signal, so the two group slots can untick each other's group
    // without calling each other in a loop.
    ui->group_word->setChecked(!checked);
    if (m_operateType >= 2) {
        ui->check_sameBit->setEnabled(false);
        if (checked)
            emit signalBitLamp();
        else
            emit StatusCountChanged(ui->spin_statusCount->value());
        return;
    }
    ui->check_sameBit->setEnabled(checked);
    if (checked)
        emit signalBitLamp();
    else
        emit StatusCountChanged(ui->spin_statusCount->value());
}

void Monitorwidget::on_group_word_clicked(bool checked)
{
    if (!m_lampSwitchable)
        return;
    ui->group_bit->setChecked(!checked);
    if (m_operateType >= 2) {
        ui->check_sameWord->setEnabled(false);
        if (!checked)
            emit signalBitLamp();
    } else {
        ui->check_sameWord->setEnabled(checked);
        if (!checked)
            emit signalBitLamp();
    }
    // With a count of 8 and a limit of 4, listeners first hear 8. The new maximum then sets the
    // box to 4 and its slot reports 4, so the last number heard is within the limit.
    if (checked)
        emit StatusCountChanged(ui->spin_statusCount->value());
    // Lowering the maximum below the count lowers the count, which cuts the values.
    ui->spin_statusCount->setMaximum(monitorStates());
}

void Monitorwidget::on_spin_statusCount_valueChanged(int count)
{
    // New states take their own index as value: growing from 2 to 4 appends 2.0 and 3.0 and keeps
    // the first two. Shrinking cuts from the end, and growing again brings back defaults, not the
    // values cut.
    while (m_values.size() < count)
        m_values.append(double(m_values.size()));
    if (count >= 0 && m_values.size() > count)
        m_values.resize(count);
    emit StatusCountChanged(count);
}

void Monitorwidget::on_comboBox_bitAddr_currentIndexChanged(int index)
{
    const bool wordBit = index != 0;
    ui->edit_bitAddr->setText(wordBit ? QStringLiteral("LW0") : QStringLiteral("LB0"));
    ui->label_2->setEnabled(wordBit);
    ui->spinBox_bitIndex->setEnabled(wordBit);
}

void Monitorwidget::on_combo_dataType_currentIndexChanged(int index)
{
    // The type is judged against m_addr, not against text still being typed. Setting the index
    // runs this slot again, which stops once type and index agree.
    const int type = siemensDataType(m_addr, index);
    if (type != index)
        ui->combo_dataType->setCurrentIndex(type);
}

void Monitorwidget::on_check_sameBit_stateChanged(int state)
{
    // The box already counts as ticked when this signal goes out, so a listener can answer through
    // setSameAddress.
    if (state != 0)
        emit signalSetCheckSame(0);
    ui->comboBox_bitAddr->setEnabled(state == 0);
    ui->edit_bitAddr->setEnabled(state == 0);
    ui->btn_bitAddr->setEnabled(state == 0);
}

void Monitorwidget::on_check_sameWord_stateChanged(int state)
{
    if (state != 0)
        emit signalSetCheckSame(0);
    ui->edit_wordAddr->setEnabled(state == 0);
    ui->btn_wordAddr->setEnabled(state == 0);
}

void Monitorwidget::on_btn_bitAddr_clicked()
{
    AddressInputDialog dialog(&m_addr, ui->edit_bitAddr->text(), ui->comboBox_bitAddr->currentIndex(), this);
    if (dialog.exec() == QDialog::Accepted)
        ui->edit_bitAddr->setText(m_addr.sText);
}

void Monitorwidget::on_btn_wordAddr_clicked()
{
    AddressInputDialog dialog(&m_addr, ui->edit_wordAddr->text(), 1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui->edit_wordAddr->setText(m_addr.sText);
    // A new address may demand another data type while the index stays put, and then the combo's
    // own slot would not run.
    ui->combo_dataType->setCurrentIndex(siemensDataType(m_addr, ui->combo_dataType->currentIndex()));
}

void Monitorwidget::init(QItemGroup *item)
{
    if (!item)
        return;
    // Only switches and multi-function buttons keep a lamp record; for any other item m_info is
    // shown as it stands.
    const int kind = item->getItemKind();
    if (kind == KIND_SWITCH) {
        if (const auto *s = dynamic_cast<const SwitchItem *>(item))
            m_info = lampOf(s->m_monitor);
    } else if (kind == KIND_MULTI_BUTTON) {
        if (const auto *b = dynamic_cast<const MfBtnItem *>(item))
            m_info = lampOf(b->m_monitor);
    }
    const MonitorInfo &info = m_info;
    if (info.monitorKind == 1) {
        ui->groupBox->setChecked(true);
        ui->group_bit->setChecked(true);
        // The entry is set before the text because changing it overwrites the text with a default
        // address.
        ui->comboBox_bitAddr->setCurrentIndex(info.isWordAddress ? 1 : 0);
        ui->edit_bitAddr->setText(info.address.sText);
        ui->spinBox_bitIndex->setValue(info.bitIndex);
        ui->check_sameBit->setChecked(info.sameAsOperation);
        m_addr = info.address;
    } else if (info.monitorKind == 2) {
        ui->groupBox->setChecked(true);
        ui->group_word->setChecked(true);
        ui->edit_wordAddr->setText(info.address.sText);
        ui->combo_dataType->setCurrentIndex(siemensDataType(info.address, info.dataType));
        ui->check_sameWord->setChecked(info.sameAsOperation);
        ui->spin_statusCount->setValue(info.stateCount);
        // Setting the count above fills m_values with default values through its slot, so the
        // stored values have to be assigned after it. The call that follows unticks the bit group,
        // reports the count and applies the model's limit.
        m_values = info.stateValues;
        on_group_word_clicked(true);
        m_addr = info.address;
    } else if (info.monitorKind == 0) {
        ui->groupBox->setChecked(false);
        on_groupBox_clicked(false);
        // Both groups stay disabled until on_groupBox_clicked(true) enables them.
        ui->group_bit->setEnabled(false);
        ui->group_word->setEnabled(false);
    }
}

bool Monitorwidget::save()
{
    // A box that cannot be unticked while the lamp is switchable counts as on, which is how
    // setOperateType(4) leaves it. When the lamp is unavailable the first half is false and the
    // box's own mark decides.
    const bool lampOn = (m_lampSwitchable && !ui->groupBox->isCheckable()) || ui->groupBox->isChecked();
    if (!lampOn) {
        // Only the kind and count change; the address and the other fields keep their earlier
        // contents.
        m_info.monitorKind = 0;
        m_info.stateCount = 1;
        return true;
    }
    if (ui->group_bit->isChecked()) {
        const bool wordBit = ui->comboBox_bitAddr->currentIndex() > 0;
        // The check comes before m_info is touched, so a refused address leaves the record as it
        // was and the caller gets false.
        if (!checkPageAddressEdit(m_addr, QString::fromUtf8("监视地址"), ui->edit_bitAddr, wordBit ? 1 : 0, this))
            return false;
        m_addr.nLength = 1;
        m_info.monitorKind = 1;
        m_info.address = m_addr;
        m_info.stateCount = 2;
        m_info.sameAsOperation = ui->check_sameBit->isChecked();
        m_info.isWordAddress = ui->comboBox_bitAddr->currentIndex() != 0;
        m_info.bitIndex = ui->spinBox_bitIndex->value();
        return true;
    }
    if (ui->group_word->isChecked()) {
        if (!checkPageAddressEdit(m_addr, QString::fromUtf8("监视地址"), ui->edit_wordAddr, 1, this))
            return false;
        // Length and data type come from the same index, so they agree: entry 0 gives length 1,
        // entry 1 gives length 2.
        m_addr.nLength = ui->combo_dataType->currentIndex() == 0 ? 1 : 2;
        m_info.monitorKind = 2;
        m_info.address = m_addr;
        m_info.sameAsOperation = ui->check_sameWord->isChecked();
        m_info.dataType = ui->combo_dataType->currentIndex();
        m_info.stateCount = ui->spin_statusCount->value();
        m_info.stateValues = m_values;
        return true;
    }
    return true;
}

// The value each state stands for, edited in the custom state value table as doubles; a
// cancelled table keeps the values.
void Monitorwidget::on_btn_customValue_clicked()
{
    QMultiStateGenelCunstomDlg dlg(this);
    dlg.setDataType(ui->combo_dataType->currentIndex());
    dlg.setDoubleValues(m_values, false);
    if (dlg.exec() == QDialog::Accepted)
        m_values = dlg.getValues();
}

void Monitorwidget::on_combo_condition_currentIndexChanged(int condition)
{
    if (condition != 2) {
        ui->btn_customValue->setEnabled(false);
        return;
    }
    ui->btn_customValue->setEnabled(true);
    m_values.clear();
    for (int state = 0; state < ui->spin_statusCount->value(); ++state)
        m_values.append(double(state));
}
