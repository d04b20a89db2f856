/*
 * Shows a connection record in a form and writes the form back into m_linkInfo once OK has passed
 * its checks. The constructor loads the values of a new connection, and a later setConnection with
 * isNew false replaces them by a stored record; both end in showConnection. The default button
 * goes through applyDriverDefaults, which looks up the drivers of the connection's devices and
 * puts their line settings in the widgets. The button slots rely on Qt's matching of
 * on_object_signal names, since no connect call is made here.
 */
#include "newplcctrl.h"

#include "dialoghost.h"
#include "language.h"
#include "linkcatalogue.h"
#include "projectrecords.h"
#include "sysparameter.h"
#include "ui_newplcctrl.h"

#include <QMessageBox>

NewPLCCtrl::NewPLCCtrl(int index, QWidget *parent)
    : QDialog(parent), ui(new Ui_NewPLCCtrl), m_nIndex(index)
{
    m_linkInfo.name.clear();
    m_linkInfo.ipAddress.clear();
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(pickText("连接设置", "ConnectSet"));
    ui->combo_databits->setCurrentIndex(ui->combo_databits->findText(QStringLiteral("8")));
    // Has to follow setupUi, as it reads and writes widgets. It leaves the dialog filled for a new
    // connection even without a further setConnection call.
    setConnection(LinkInfo(), true);
    ui->combo_serialport->setEnabled(true);
    // Hidden but still in use: showConnection writes number and hmiStation to these fields and OK
    // reads them back, so both values pass through the dialog.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_number), static_cast<QWidget *>(ui->edit_number),
                       static_cast<QWidget *>(ui->label_HMInumber), static_cast<QWidget *>(ui->spin_HMInumber)})
        w->hide();
}

NewPLCCtrl::~NewPLCCtrl()
{
    delete ui;
}

void NewPLCCtrl::setConnection(const LinkInfo &rec, bool isNew)
{
    if (!isNew) {
        m_linkInfo = rec;
        showConnection();
        return;
    }
    // Index -1 selects no port, and portIndex stays -1 until OK reads the user's choice.
    ui->combo_serialport->setCurrentIndex(m_nIndex);
    m_linkInfo.name = ui->edit_name->text();
    m_linkInfo.portIndex = m_nIndex;
    m_linkInfo.linkFlag = false;
    m_linkInfo.role1 = 0;
    m_linkInfo.hmiStation = 1;
    m_linkInfo.baudRate = 9600;
    // These are positions in the combo boxes, not the settings themselves: index 1 is the one
    // showDriverDefaults selects for 8 data bits.
    m_linkInfo.dataBitsIndex = 1;
    m_linkInfo.stopBitsIndex = 0;
    m_linkInfo.rsModeIndex = 0;
    m_linkInfo.parityIndex = 0;
    m_linkInfo.role2 = 1;
    m_linkInfo.role3 = 0;
    m_linkInfo.role4 = 1;
    showConnection();
}

void NewPLCCtrl::showConnection()
{
    ui->edit_number->setText(QString::number(m_linkInfo.number));
    ui->edit_name->setText(m_linkInfo.name);
    ui->combo_serialport->setCurrentIndex(m_linkInfo.portIndex);
    ui->spin_HMInumber->setValue(m_linkInfo.hmiStation);
    ui->combo_baudrate->setCurrentIndex(
        ui->combo_baudrate->findText(QString::number(m_linkInfo.baudRate), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A stored index the list does not have clears the selection; OK then stores -1 for it.
    const auto select = [](QComboBox *combo, int index) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    };
    select(ui->combo_checkType, m_linkInfo.parityIndex);
    select(ui->combo_databits, m_linkInfo.dataBitsIndex);
    select(ui->stopbits, m_linkInfo.stopBitsIndex);
    select(ui->combo_rsmode, m_linkInfo.rsModeIndex);
    showIpLabel(false);
}

void NewPLCCtrl::showIpLabel(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->combo_baudrate), static_cast<QWidget *>(ui->combo_checkType),
                       static_cast<QWidget *>(ui->combo_databits), static_cast<QWidget *>(ui->stopbits),
                       static_cast<QWidget *>(ui->combo_rsmode), static_cast<QWidget *>(ui->label_baudrate),
                       static_cast<QWidget *>(ui->label_check), static_cast<QWidget *>(ui->label_bit),
                       static_cast<QWidget *>(ui->label_stopbit)})
        w->setEnabled(!on);
}

void NewPLCCtrl::on_pushButton_sure_2_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(122);
}

void NewPLCCtrl::on_DefaultSet_clicked()
{
    applyDriverDefaults();
}

void NewPLCCtrl::applyDriverDefaults()
{
    // The port goes back to the one of the connection's place in the list. The devices whose
    // drivers give the line settings are the connection's own, whatever the project tree shows.
    m_linkInfo.name = ui->edit_name->text();
    m_linkInfo.portIndex = m_nIndex;
    m_linkInfo.linkFlag = false;
    m_linkInfo.role1 = 0;
    m_linkInfo.hmiStation = 1;
    // These stay when no device matches a driver. showDriverDefaults turns them into 9600 baud,
    // parity index 0, data bits index 1, stop bits index 0 and work mode 0, the same as for a new
    // connection.
    int baud = 9600, parity = 1, dataBits = 8, stopBits = 1, workMode = 0;
    // Every match replaces the one before: the last device with a catalogue driver counts.
    for (const ProtocolInfo &p : std::as_const(m_linkInfo.protocols)) {
        for (const SerialMakerEntry &entry : mainSerialCatalogue()) {
            if (entry.Maker != p.manufacturer)
                continue;
            for (const SerialDriverInfo &d : entry.Drivers) {
                if (d.DriverFile != p.protocol)
                    continue;
                baud = d.Baud;
                parity = d.Parity;
                dataBits = d.DataBits;
                stopBits = d.StopBits;
                workMode = d.WorkMode;
            }
        }
    }
    m_linkInfo.role2 = 1;
    m_linkInfo.role3 = 0;
    m_linkInfo.role4 = 1;
    // The line settings go to the widgets alone and reach m_linkInfo on OK, whereas name, port and
    // the role values above are already changed in the dialog's copy.
    showDriverDefaults(baud, parity, dataBits, stopBits, workMode);
}

void NewPLCCtrl::showDriverDefaults(int baud, int parity, int dataBits, int stopBits, int workMode)
{
    ui->edit_number->setText(QString::number(m_linkInfo.number));
    ui->edit_name->setText(m_linkInfo.name);
    ui->combo_serialport->setCurrentIndex(m_linkInfo.portIndex);
    ui->spin_HMInumber->setValue(m_linkInfo.hmiStation);
    // A rate the list lacks (a driver without one gives 0) selects nothing.
    ui->combo_baudrate->setCurrentIndex(
        ui->combo_baudrate->findText(QString::number(baud), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Drivers count parity from 1 and the list from 0: 1, 2 and 3 give index 0, 1 and 2, and other
    // values give 0.
    ui->combo_checkType->setCurrentIndex(parity >= 1 && parity <= 3 ? parity - 1 : 0);
    // Here the driver gives real counts: 8 data bits select index 1 and other counts index 0;
    // likewise 2 stop bits select index 1 and other counts index 0.
    ui->combo_databits->setCurrentIndex(dataBits == 8 ? 1 : 0);
    ui->stopbits->setCurrentIndex(stopBits == 2 ? 1 : 0);
    ui->combo_rsmode->setCurrentIndex(workMode >= 0 && workMode <= 2 ? workMode : -1);
    showIpLabel(false);
}

void NewPLCCtrl::on_pushButton_cancel_clicked()
{
    close();
}

void NewPLCCtrl::warn(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, this);
    box.addButton(pickText("确定", "Ok"), QMessageBox::AcceptRole);
    if (g_dialogHost)
        g_dialogHost->runDialog(&box);
    else
        box.exec();
}

void NewPLCCtrl::on_pushButton_sure_clicked()
{
    const QString name = ui->edit_name->text();
    if (name.isEmpty()) {
        warn(pickText("连接名称不能为空", "Connection Name can not be null"));
        ui->edit_name->setFocus();
        return;
    }
    if (const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr) {
        const QVector<LinkInfo> &links = sys->links;
        for (int i = 0; i < links.size(); ++i) {
            // The connection's own entry would clash with itself. A new connection has index -1
            // and is compared with every entry.
            if (i == m_nIndex)
                continue;
            if (links[i].name == name) {
                warn(pickText(QStringLiteral("连接名称 \"%1\" 已存在"), QStringLiteral("Connection Name \"%1\" Already exists"))
                         .arg(name));
                return;
            }
            if (links[i].portIndex == ui->combo_serialport->currentIndex()) {
                warn(QStringLiteral("连接端口%1已被使用").arg(ui->combo_serialport->currentText()));
                return;
            }
        }
    }
    // m_linkInfo is written from here on, after the checks, so a refused OK leaves it as it was.
    // Text that is no number gives 0.
    m_linkInfo.number = ui->edit_number->text().toInt();
    m_linkInfo.name = name;
    m_linkInfo.portIndex = ui->combo_serialport->currentIndex();
    m_linkInfo.hmiStation = ui->spin_HMInumber->value();
    // What the lists show: a rate none of them selects is 0, an unselected list -1. The compile
    // refuses a rate the panel does not have.
    m_linkInfo.baudRate = ui->combo_baudrate->currentText().toInt();
    m_linkInfo.parityIndex = ui->combo_checkType->currentIndex();
    m_linkInfo.dataBitsIndex = ui->combo_databits->currentIndex();
    m_linkInfo.stopBitsIndex = ui->stopbits->currentIndex();
    m_linkInfo.rsModeIndex = ui->combo_rsmode->currentIndex();
    accept();
}
