/*
 * Runs the form on which a multi-state switch is set up. init copies a record into the widgets,
 * the slots keep the widgets, the two addresses and the list of state values in step while the
 * user edits, and save checks both addresses before it gathers everything into m_info. The address
 * members hold the full addresses behind the texts in the edits. The data type is judged against
 * the monitor address, so it is looked at again when either of them changes.
 */
#include "qmstatebtn.h"
#include "addresschecks.h"
#include "ui_qmstatebtn.h"

#include <QMap>
#include <QPointer>
#include <QSet>

#include "addressinputdialog.h"
#include "dialoghost.h"
#include "language.h"
#include "modelparam.h"
#include "outputpane.h"
#include "pageaddressedit.h"
#include "projectaddresses.h"
#include "projectrecords.h"
#include "siemenss7200link.h"
#include "sysparameter.h"

namespace {

constexpr int kFormMaxStates = 32;

// The most states the project's panel model allows; the form's own bound for a model the
// catalogue lacks, which is reported once per model in the output pane of each main window: a
// window made later in the same program reports it again.
int modelMaxStates()
{
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (!sys)
        return kFormMaxStates;
    const QString name = sys->model.modelName;
    const QMap<QString, ModelParam> *catalogue = g_projectRecords->modelCatalogue();
    if (!catalogue || !catalogue->contains(name)) {
        static QPointer<QWidget> reportedIn;
        static QSet<QString> reported;
        QWidget *window = g_dialogHost ? g_dialogHost->mainWidget() : nullptr;
        // The QPointer turns null when its window is destroyed, so a new window that happens to
        // get the same memory address still counts as new and clears the set.
        if (reportedIn != window) {
            reported.clear();
            reportedIn = window;
        }
        if (!reported.contains(name)) {
            reported.insert(name);
            if (g_outputPane)
                g_outputPane->emitInformation(pickText("型号 %1 不在型号表中，多态按钮的状态数按 2 到 32 设置",
                                                       "The panel model %1 is not in the model catalogue: a "
                                                       "multi-state switch takes 2 to 32 states")
                                                  .arg(name),
                                              MSG_NOTICE);
        }
        return kFormMaxStates;
    }
    return g_projectRecords->getModelInfo(name).MfbStates;
}

QString defaultWordAddress()
{
    return g_projectAddresses ? g_projectAddresses->getDefaultAddrText(1) : QStringLiteral("LW0");
}

} // namespace

QMStateBtn::QMStateBtn(QWidget *parent) : QWidget(parent), ui(new Ui_QMStateBtn)
{
    ui->setupUi(this);
    // These ids are the values of nOperation: save stores the checked id and init looks the button
    // up by it. Renumbering them would change the meaning of records already stored.
    ui->buttonGroup->setId(ui->RB_keyinput, 0);
    ui->buttonGroup->setId(ui->RB_IncreasePro, 1);
    ui->buttonGroup->setId(ui->RB_DecreasePro, 2);
    ui->buttonGroup->setId(ui->RB_IncreaseProRe, 3);
    ui->buttonGroup->setId(ui->RB_DecreaseProRE, 4);
    ui->buttonGroup->setId(ui->RB_Holding, 5);
    ui->LE_Monitor->setText(defaultWordAddress());
    ui->LE_WriteAddr->setText(defaultWordAddress());
    const int most = modelMaxStates();
    ui->SP_TotalNO->setMaximum(most);
    if (most < ui->SP_TotalNO->minimum())
        ui->SP_TotalNO->setMinimum(most);
}

QMStateBtn::~QMStateBtn()
{
    delete ui;
}

// The link check gets a pointer to the local copy of the type and may change it there. Its own
// result is not needed.
int QMStateBtn::doubleWordType(const PlcAddr &addr, int dataType)
{
    isSiemensS7200Link(0, addr.nLinkNo, addr.sLinkName, addr.sRegister, &dataType);
    return dataType;
}

// The blocker keeps on_CB_DataType_currentIndexChanged, which calls this method, from being
// entered again. An index outside the list leaves the box as it is.
void QMStateBtn::showDataType(int dataType)
{
    if (dataType >= 0 && dataType < ui->CB_DataType->count() && ui->CB_DataType->currentIndex() != dataType) {
        const QSignalBlocker blocker(ui->CB_DataType);
        ui->CB_DataType->setCurrentIndex(dataType);
    }
}

void QMStateBtn::init(const MStateBtnPara &record)
{
    // The addresses the record names are the ones the rules judge until the user picks others.
    m_monitorAddr = record.monitorAddr;
    m_writeAddr = record.writeAddr;
    // A stored type other than 1 is taken as 0 before the address is consulted.
    showDataType(doubleWordType(record.monitorAddr, record.nDataType == 1 ? 1 : 0));
    ui->CK_ASSame->setChecked(record.bWriteAsMonitor);
    ui->LE_Monitor->setText(record.monitorAddr.sText);
    ui->LE_WriteAddr->setText(record.writeAddr.sText);
    ui->SP_TotalNO->setValue(record.nStateCount);
    // An operation without a button leaves the present choice standing.
    if (QAbstractButton *button = ui->buttonGroup->button(record.nOperation))
        button->setChecked(true);
    // setChecked does not emit clicked, so the slot is called by hand to copy the text and to set
    // the enabled state of the edits.
    on_CK_ASSame_clicked(ui->CK_ASSame->isChecked());
    // setValue signals only a changed number; this emission also reaches listeners when the box
    // already showed the record's count.
    emit StatusCountChanged(record.nStateCount);
}

bool QMStateBtn::save()
{
    if (!checkPageAddressEdit(m_monitorAddr, tr("监控地址"), ui->LE_Monitor, 1, this))
        return false;
    if (!checkPageAddressEdit(m_writeAddr, tr("写入地址"), ui->LE_WriteAddr, 1, this))
        return false;
    // Starting from m_info keeps the fields that this page does not edit. It is assigned only
    // after both checks have passed, so a refused save leaves it untouched.
    MStateBtnPara r = m_info;
    r.nDataType = ui->CB_DataType->currentIndex();
    r.bWriteAsMonitor = ui->CK_ASSame->isChecked();
    r.monitorAddr = m_monitorAddr;
    r.writeAddr = m_writeAddr;
    r.nStateCount = ui->SP_TotalNO->value();
    r.nOperation = ui->buttonGroup->checkedId();
    r.stateValues = m_values;
    m_info = r;
    return true;
}

void QMStateBtn::on_SP_TotalNO_valueChanged(int count)
{
    // A new state gets its own index as its value: growing from 2 to 4 states turns 0, 1 into 0,
    // 1, 2, 3. Shrinking drops values from the end, and the ones before them stay.
    while (m_values.size() < count)
        m_values.append(double(m_values.size()));
    while (m_values.size() > count && !m_values.isEmpty())
        m_values.removeLast();
    emit StatusCountChanged(count);
}

void QMStateBtn::on_CB_DataType_currentIndexChanged(int index)
{
    showDataType(doubleWordType(m_monitorAddr, index));
}

void QMStateBtn::on_CK_ASSame_clicked(bool on)
{
    if (ui->LE_Monitor->text().isEmpty())
        return;
    if (on)
        ui->LE_WriteAddr->setText(ui->LE_Monitor->text());
    ui->LE_Monitor->setEnabled(!on);
    ui->LE_WriteAddr->setEnabled(!on);
}

void QMStateBtn::on_PB_MonitorAddr_clicked()
{
    AddressInputDialog dialog(&m_monitorAddr, ui->LE_Monitor->text(), 1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui->LE_Monitor->setText(m_monitorAddr.sText);
    // The new monitor address may call for another data type than the one shown, so the type is
    // checked again. A new write address does not affect it.
    showDataType(doubleWordType(m_monitorAddr, ui->CB_DataType->currentIndex()));
}

void QMStateBtn::on_PB_WriteAddr_clicked()
{
    AddressInputDialog dialog(&m_writeAddr, ui->LE_WriteAddr->text(), 1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui->LE_WriteAddr->setText(m_writeAddr.sText);
}
