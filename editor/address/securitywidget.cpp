/*
 * Loads an item's touch, show and unlock-notice conditions into a form and writes them back as one
 * ItemSecurity record. setSecurityData() fills the widgets and the three working addresses, the
 * pick buttons edit those addresses through a dialog, and save() checks them against the text
 * fields before it writes m_security. The touch and show parts work alike: an outer group switches
 * the part on, and two sub-boxes, bit and level, combine into its mode. Loading does not write
 * m_security, so its contents count only after save() has returned true.
 */
#include "securitywidget.h"

#include "addressinputdialog.h"
#include "pageaddressedit.h"
#include "qvisableitem.h"
#include "ui_securitywidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The condition mode of a touch or show part from its two sub-boxes.
qint32 modeOf(bool byBit, bool byLevel)
{
    if (byBit)
        return byLevel ? ByBitAndLevel : ByBit;
    return byLevel ? ByLevel : NoCondition;
}

// Undoes modeOf() for the bit half. ByBitAndLevel satisfies both this and usesLevel(), so callers
// test the two one after the other, not as alternatives.
bool usesBit(qint32 mode)
{
    return mode == ByBit || mode == ByBitAndLevel;
}

bool usesLevel(qint32 mode)
{
    return mode == ByLevel || mode == ByBitAndLevel;
}

// A level index the lists offer, or no entry for one they do not.
int levelPosition(qint32 level)
{
    // QComboBox takes -1 as no selection, so a stored level outside the range shows blank rather
    // than as some other level.
    return level >= 0 && level <= ItemSecurity::kMaxLevelIndex ? int(level) : -1;
}

// The bit check of one field; a field not in use is checked as the default address.
bool checkBitField(PlcAddr &record, const QString &label, QLineEdit *edit, bool inUse, QWidget *page)
{
    // Leftover input in a switched-off field is never what the check sees. The user's text there
    // is replaced for good, even when a later field then fails and save() stops.
    if (!inUse)
        edit->setText(QStringLiteral("LB0"));
    return checkPageAddressEdit(record, label, edit, 0, page);
}

} // namespace

SecurityWidget::SecurityWidget(QWidget *parent) : QWidget(parent), ui(new Ui_SecurityWidget)
{
    // setupUi() also connects the on_object_signal slots by name, so renaming a widget in the form
    // or a slot here breaks the connection without a compile error.
    ui->setupUi(this);
    ui->GroupV->setChecked(false);
    ui->groupBox_Notice->setChecked(false);
    ui->groupBox_Touch->setChecked(false);
    ui->comboBox_Touch_UserLevel->setCurrentIndex(1);
    ui->comboBox_Show_UserLevel->setCurrentIndex(0);
}

SecurityWidget::~SecurityWidget()
{
    delete ui;
}

void SecurityWidget::init(QItemGroup *item)
{
    const QVisableItem *visable = dynamic_cast<QVisableItem *>(item);
    if (visable)
        setSecurityData(visable->m_security);
}

void SecurityWidget::setSecurityData(const ItemSecurity &s)
{
    // One row per part lets touch and show load through the same loop. The rows are filled by
    // position, so both must follow the member order. working refers to m_ctlAddrT or m_ctlAddrV,
    // and assigning to it changes that member although the array is const.
    struct Part {
        QGroupBox *byBit, *byLevel;
        QLineEdit *edit;
        PlcAddr &working;
        QRadioButton *one, *zero;
        QComboBox *levels;
        bool enabled;
        qint32 mode;
        const PlcAddr &addr;
        qint32 state, level;
    };
    ui->groupBox_Touch->setChecked(s.touchEnabled);
    ui->GroupV->setChecked(s.showEnabled);
    const Part parts[] = {
        {ui->groupBox_TouchByBit, ui->groupBox_touchlevel, ui->edit_ctlAddrT, m_ctlAddrT, ui->radioButton_1,
         ui->radioButton_2, ui->comboBox_Touch_UserLevel, s.touchEnabled, s.touchMode,
         s.touchAddr, s.touchState, s.touchLevel},
        {ui->groupBox_ShowByBit, ui->groupBox_showlevel, ui->edit_ctlAddrV, m_ctlAddrV, ui->radioButton_5,
         ui->radioButton_6, ui->comboBox_Show_UserLevel, s.showEnabled, s.showMode, s.showAddr,
         s.showState, s.showLevel},
    };
    for (const Part &p : parts) {
        // A part that is off loads as NoCondition whatever mode it stores: both sub-boxes end
        // unchecked, and its address, state and level widgets keep what they showed before.
        const qint32 mode = p.enabled ? p.mode : NoCondition;
        const bool known = mode == ByBit || mode == ByLevel || mode == ByBitAndLevel;
        p.byBit->setChecked(known && usesBit(mode));
        p.byLevel->setChecked(known && usesLevel(mode));
        if (usesBit(mode)) {
            p.edit->setText(p.addr.sText);
            // The full record is kept beside the text because save() and the address dialog work
            // on both. State 1 selects the first button, any other value the second.
            p.working = p.addr;
            (p.state == 1 ? p.one : p.zero)->setChecked(true);
        }
        if (usesLevel(mode)) {
            p.levels->setCurrentIndex(levelPosition(p.level));
        }
    }
    ui->groupBox_Notice->setChecked(s.notifyEnabled);
    if (s.notifyEnabled) {
        ui->edit_noticeAddr->setText(s.notifyAddr.sText);
        m_noticeAddr = s.notifyAddr;
        (s.notifyState == 1 ? ui->radioButton_3 : ui->radioButton_4)->setChecked(true);
    }
}

bool SecurityWidget::save()
{
    // A bit address is in use only when the outer group and its bit box are both checked. With
    // touch off but its bit box still ticked, touchBit is false and LB0 is checked instead.
    const bool touchBit = ui->groupBox_Touch->isChecked() && ui->groupBox_TouchByBit->isChecked();
    const bool showBit = ui->GroupV->isChecked() && ui->groupBox_ShowByBit->isChecked();
    // All three checks come before the first write to m_security, so a failure leaves the record
    // whole. The chain stops at the first bad field, and later fields are not looked at.
    if (!checkBitField(m_ctlAddrT, QString::fromUtf8("触控控制地址"), ui->edit_ctlAddrT, touchBit, this)
        || !checkBitField(m_ctlAddrV, QString::fromUtf8("显现控制地址"), ui->edit_ctlAddrV, showBit, this)
        || !checkBitField(m_noticeAddr, QString::fromUtf8("解锁通知地址"), ui->edit_noticeAddr,
                          ui->groupBox_Notice->isChecked(), this))
        return false;
    m_ctlAddrT.nLength = 1;
    m_ctlAddrV.nLength = 1;

    ItemSecurity &s = m_security;
    s.touchEnabled = ui->groupBox_Touch->isChecked();
    // The mode comes from the sub-boxes alone, so it can be ByBit while touchEnabled is false;
    // readers must test touchEnabled first, as setSecurityData() does. Address, state and level
    // are written only for the conditions the mode uses.
    s.touchMode = modeOf(ui->groupBox_TouchByBit->isChecked(), ui->groupBox_touchlevel->isChecked());
    if (usesBit(s.touchMode)) {
        s.touchAddr = m_ctlAddrT;
        s.touchState = ui->radioButton_1->isChecked() ? 1 : 0;
    }
    if (usesLevel(s.touchMode))
        s.touchLevel = ui->comboBox_Touch_UserLevel->currentIndex();

    s.notifyEnabled = ui->groupBox_Notice->isChecked();
    if (s.notifyEnabled) {
        s.notifyState = ui->radioButton_3->isChecked() ? 1 : 0;
        s.notifyAddr = m_noticeAddr;
    }

    s.showEnabled = ui->GroupV->isChecked();
    s.showMode = modeOf(ui->groupBox_ShowByBit->isChecked(), ui->groupBox_showlevel->isChecked());
    if (usesBit(s.showMode)) {
        s.showAddr = m_ctlAddrV;
        s.showState = ui->radioButton_5->isChecked() ? 1 : 0;
    }
    if (usesLevel(s.showMode))
        s.showLevel = ui->comboBox_Show_UserLevel->currentIndex();
    return true;
}

// Hiding a group leaves its check mark alone, so a hidden group that is checked still counts in
// save(). setTouchEnabled(false) is the call that clears the marks.
void SecurityWidget::setTouchPartVisible(bool visible)
{
    ui->groupBox_Touch->setVisible(visible);
    ui->groupBox_TouchByBit->setVisible(visible);
    ui->groupBox_Notice->setVisible(visible);
}

void SecurityWidget::setTouchGroupVisible(bool visible)
{
    ui->groupBox_Touch->setVisible(visible);
}

void SecurityWidget::setNoticeGroupVisible(bool visible)
{
    ui->groupBox_Notice->setVisible(visible);
}

void SecurityWidget::setTouchEnabled(bool enabled)
{
    if (!enabled) {
        // Disabling alone would not be enough, because save() reads the check marks and not
        // whether a group is enabled. Enabling again later does not bring the marks back.
        ui->groupBox_Touch->setChecked(false);
        ui->groupBox_Notice->setChecked(false);
    }
    setTouchDisabled(!enabled);
}

void SecurityWidget::setTouchDisabled(bool disabled)
{
    ui->groupBox_Touch->setEnabled(!disabled);
    ui->groupBox_Notice->setEnabled(!disabled);
}

void SecurityWidget::pickAddress(PlcAddr &record, QLineEdit *edit)
{
    // The dialog gets the working record itself plus the field's current text, which the user may
    // have edited by hand since the record was last set.
    AddressInputDialog dialog(&record, edit->text(), 0, this);
    if (dialog.exec() == QDialog::Accepted)
        edit->setText(record.sText);
}

void SecurityWidget::on_btn_ctlAddrT_clicked()
{
    pickAddress(m_ctlAddrT, ui->edit_ctlAddrT);
}

void SecurityWidget::on_btn_ctlAddrV_clicked()
{
    pickAddress(m_ctlAddrV, ui->edit_ctlAddrV);
}

void SecurityWidget::on_btn_noticeAddr_clicked()
{
    pickAddress(m_noticeAddr, ui->edit_noticeAddr);
}

// A bit condition chosen by the user names a state: "1" when none was chosen yet.
void SecurityWidget::on_groupBox_TouchByBit_clicked(bool)
{
    // Qt emits clicked() for user input and not for setChecked(), so loading a record does not
    // come through here. With neither button chosen, save() would store state 0.
    if (!ui->radioButton_1->isChecked() && !ui->radioButton_2->isChecked())
        ui->radioButton_1->setChecked(true);
}

void SecurityWidget::on_groupBox_ShowByBit_clicked(bool)
{
    if (!ui->radioButton_5->isChecked() && !ui->radioButton_6->isChecked())
        ui->radioButton_5->setChecked(true);
}

void SecurityWidget::on_groupBox_Notice_clicked(bool)
{
    if (!ui->radioButton_3->isChecked() && !ui->radioButton_4->isChecked())
        ui->radioButton_3->setChecked(true);
}

void SecurityWidget::on_groupBox_touchlevel_clicked(bool)
{
}

void SecurityWidget::on_groupBox_showlevel_clicked(bool)
{
}
