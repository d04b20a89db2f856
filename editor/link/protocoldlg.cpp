/*
 * Edits one device of a connection: its maker, protocol, name and communication values. Choosing a
 * maker refills the protocol list, and choosing a protocol loads that driver's defaults, so a
 * change runs through the signal handlers from maker to protocol to spin boxes. Stored values
 * therefore have to be shown after the combo boxes are set. OK checks the name and station number
 * against the devices of the project's connections, then writes the form into m_protocolInfo and
 * copies the matching driver record in beside it.
 */
#include "protocoldlg.h"

#include "dialoghost.h"
#include "language.h"
#include "linkcatalogue.h"
#include "linkinfo.h"
#include "projectrecords.h"
#include "serialmakernames.h"
#include "sysparameter.h"
#include "ui_protocoldlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>

namespace {

// Goes into the calls that build a maker's display text as well as those that search by it; the
// two have to agree for a lookup to succeed.
const char kContext[] = "ProtocolDlg";

} // namespace

ProtocolDlg::ProtocolDlg(const ProtocolInfo &info, int index, int portType, QWidget *parent)
    : QDialog(parent), ui(new Ui_ProtocolDlg), m_nIndex(index), m_nPortType(portType)
{
    // Index -1 means a new device: info is ignored and the defaults are used.
    if (m_nIndex == -1)
        initDefaults();
    else
        m_protocolInfo = info;
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(pickText("协议", "Bus"));
    if (m_nIndex > 0) {
        // A further device of a connection speaks the protocol of the first one.
        ui->combo_protocol->setEnabled(false);
        ui->combo_manu->setEnabled(false);
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->spin_cycleTime), static_cast<QWidget *>(ui->label_12),
                       static_cast<QWidget *>(ui->label_13)})
        w->hide();

    ui->combo_manu->clear();
    QStringList makers;
    // A maker with no protocol for this port type is left out of the list.
    for (const SerialMakerEntry &maker : mainSerialCatalogue()) {
        if (!protocolsForPortType(maker, m_nPortType).isEmpty())
            makers << GetRealStr(maker.Maker);
    }
    // Qt 6 has no text form of currentIndexChanged: the text is read from the item.
    connect(ui->combo_manu, &QComboBox::currentIndexChanged, this,
            [this](int i) { on_combo_manu_Changed(ui->combo_manu->itemText(i)); });
    connect(ui->combo_protocol, &QComboBox::currentIndexChanged, this,
            [this](int i) { on_combo_model_Changed(ui->combo_protocol->itemText(i)); });
    // Both handlers have to be connected by now: adding the first maker selects it, and that
    // signal is what fills the protocol list.
    ui->combo_manu->addItems(makers);

    showProtocol();
    showLengthNote(lengthNoteText(ui->combo_manu->currentText(), ui->combo_protocol->currentText()));
    if (m_nIndex == -1)
        ui->edit_name->setText(ui->combo_protocol->currentText());

    connect(ui->btn_accept, &QPushButton::clicked, this, &ProtocolDlg::on_btn_accepted);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ProtocolDlg::~ProtocolDlg()
{
    delete ui;
}

void ProtocolDlg::initDefaults()
{
    // showProtocol looks for this maker and protocol; where the lists lack them, the selection
    // made while filling the lists stays.
    m_protocolInfo.manufacturer = QStringLiteral("MITSUBISHI");
    m_protocolInfo.protocol = QStringLiteral("Quillon");
    m_protocolInfo.commSetting1 = m_protocolInfo.commSetting2 = m_protocolInfo.commSetting3 = 0;
    m_protocolInfo.commSetting4 = m_protocolInfo.commSetting5 = m_protocolInfo.commSetting6 = 0;
    m_protocolInfo.deviceIp = QStringLiteral("192.168.1.100");
    // No widget here shows this value, yet on_btn_accepted compares it: a new device can clash
    // over a station number only with devices whose devicePort is 8000 too.
    m_protocolInfo.devicePort = 8000;
    m_protocolInfo.deviceFlag = false;
    m_protocolInfo.value7 = 0;
    m_protocolInfo.addressText = QStringLiteral("LW0");
}

void ProtocolDlg::showProtocol()
{
    // The maker comes first, since selecting it rebuilds the list in which the protocol is then
    // searched.
    const int maker = ui->combo_manu->findText(GetRealStr(m_protocolInfo.manufacturer),
                                               Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (maker >= 0)
        ui->combo_manu->setCurrentIndex(maker);
    const int protocol =
        ui->combo_protocol->findText(m_protocolInfo.protocol, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (protocol >= 0)
        ui->combo_protocol->setCurrentIndex(protocol);
    // A new device keeps the driver defaults the handlers have loaded; the zeros from initDefaults
    // are not shown.
    if (m_nIndex == -1)
        return;
    // These writes have to follow the selections above, whose handlers overwrite the spin boxes
    // and the name with the driver's values.
    ui->spin_stationIndex->setValue(m_protocolInfo.commSetting1);
    ui->spin_time->setValue(m_protocolInfo.commSetting2);
    ui->spin_length->setValue(m_protocolInfo.commSetting3);
    ui->spin_retry->setValue(m_protocolInfo.commSetting4);
    ui->spin_interval->setValue(m_protocolInfo.commSetting5);
    ui->edit_name->setText(m_protocolInfo.deviceName);
    ui->spin_cycleTime->setValue(m_protocolInfo.commSetting6);
}

QString ProtocolDlg::GetRealStr(const QString &key) const
{
    return makerDisplayText(key, mainSerialMakerLabels(), kContext);
}

void ProtocolDlg::on_btn_ActionAddr_clicked()
{
}

void ProtocolDlg::on_btn_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(300);
}

void ProtocolDlg::showLengthNote(const QString &note)
{
    ui->label_Prompt->setText(note);
    // Starting from the application palette drops the colour of the previous note. An empty note
    // is painted grey, any other cyan.
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::Window, QBrush(note.isEmpty() ? QColor(240, 240, 240) : QColor(85, 255, 255)));
    ui->label_Prompt->setPalette(palette);
    // A label does not paint its Window colour by default, so the brush set above would not show.
    ui->label_Prompt->setAutoFillBackground(true);
}

void ProtocolDlg::on_combo_manu_Changed(const QString &maker)
{
    QStringList list;
    const int found = findMakerByDisplayText(mainSerialCatalogue(), mainSerialMakerLabels(), maker, kContext);
    if (found >= 0) {
        // An unknown maker leaves the old protocol list in place; list is then empty and adds
        // nothing.
        ui->combo_protocol->clear();
        list = protocolsForPortType(mainSerialCatalogue().at(found), m_nPortType);
    }
    ui->combo_protocol->addItems(list);
    if (ui->combo_protocol->count() > 0)
        ui->combo_protocol->setCurrentIndex(0);
    // Runs after on_combo_model_Changed, which the new selection triggers, so the name ends up as
    // the protocol's text and a typed name is replaced.
    ui->edit_name->setText(ui->combo_protocol->currentText());
    // The nested protocol handler has judged the note without the maker; this call judges it with
    // both and has the last word.
    showLengthNote(lengthNoteText(ui->combo_manu->currentText(), ui->combo_protocol->currentText()));
}

void ProtocolDlg::setDriverDefaults(const SerialDriverInfo &driver)
{
    ui->spin_interval->setValue(driver.DefaultIntervalTime);
    ui->spin_length->setValue(driver.DefaultMaxRwLen);
    ui->spin_retry->setValue(driver.DefaultRetryTimes);
    ui->spin_stationIndex->setValue(driver.DefaultStation);
    ui->spin_time->setValue(driver.DefaultTimeout);
    ui->spin_cycleTime->setValue(driver.DefaultCollectRate);
}

void ProtocolDlg::on_combo_model_Changed(const QString &protocol)
{
    // When no driver is found, the values and the name stay as they are.
    if (const SerialDriverInfo *driver =
            findDriverByDisplayText(mainSerialCatalogue(), mainSerialMakerLabels(), ui->combo_manu->currentText(), protocol, kContext)) {
        setDriverDefaults(*driver);
        ui->edit_name->setText(driver->DriverFile);
    }
    // A protocol change judges the note by the protocol alone.
    showLengthNote(lengthNoteText(QString(), ui->combo_protocol->currentText()));
}

void ProtocolDlg::on_btn_default_clicked()
{
    // Resets the spin boxes and, unlike a protocol change, leaves the name alone.
    if (const SerialDriverInfo *driver = findDriverByDisplayText(
            mainSerialCatalogue(), mainSerialMakerLabels(), ui->combo_manu->currentText(), ui->combo_protocol->currentText(), kContext))
        setDriverDefaults(*driver);
}

void ProtocolDlg::warn(const QString &text)
{
    // NoButton leaves out the standard button, so that the one added below can carry text in the
    // picked language.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, this);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    if (g_dialogHost)
        g_dialogHost->runDialog(&box);
    else
        box.exec();
}

void ProtocolDlg::on_btn_accepted()
{
    const QString name = ui->edit_name->text();
    const int station = ui->spin_stationIndex->value();
    const int port = m_protocolInfo.devicePort;
    // Goes through the devices of every connection, and the first clash ends the attempt with
    // m_protocolInfo unchanged. Without project records these checks are skipped.
    if (const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr) {
        for (const LinkInfo &link : std::as_const(sys->links)) {
            for (int i = 0; i < link.protocols.size(); ++i) {
                const ProtocolInfo &q = link.protocols.at(i);
                const bool itself = i == m_nIndex && q.devicePort == port;
                // The device name qualifies addresses, and addresses find their device
                // ignoring case: names differing in case alone would be taken for one device.
                if (!itself && q.deviceName.compare(name, Qt::CaseInsensitive) == 0) {
                    warn(pickText(QStringLiteral("设备名称 \""), QStringLiteral("Protocol name \"")) + name +
                         pickText(QStringLiteral("\" 已存在"), QStringLiteral("\" already exists")));
                    return;
                }
                // The name goes in as typed: a "%1" in it is no place for the station number.
                if (i != m_nIndex && q.commSetting1 == station && q.devicePort == port) {
                    warn(pickText(QStringLiteral("设备名称 \""), QStringLiteral("Protocol name \"")) + q.deviceName +
                         pickText(QStringLiteral("\" 已存在站号 %1"), QStringLiteral("\" already exists station number %1"))
                             .arg(station));
                    return;
                }
            }
        }
    }
    if (name.isEmpty()) {
        warn(pickText("设备名称不能为空", "Protocol name cannot be empty"));
        return;
    }
    const QString makerText = ui->combo_manu->currentText();
    // The maker is stored by its folder name: a labelled maker's display text need not start
    // with it followed by "(".
    const int maker = findMakerByDisplayText(mainSerialCatalogue(), mainSerialMakerLabels(), makerText, kContext);
    if (maker >= 0) {
        m_protocolInfo.manufacturer = mainSerialCatalogue().at(maker).Maker;
    } else {
        // Fallback for a text that no catalogue maker has: "ABC(x)" has its bracket at 3 and is
        // stored as "ABC", while a text without a bracket is stored whole.
        const int bracket = makerText.indexOf(QLatin1Char('('));
        m_protocolInfo.manufacturer = bracket < 0 ? makerText : makerText.left(bracket);
    }
    m_protocolInfo.protocol = ui->combo_protocol->currentText();
    m_protocolInfo.commSetting1 = station;
    m_protocolInfo.commSetting2 = ui->spin_time->value();
    m_protocolInfo.commSetting3 = ui->spin_length->value();
    m_protocolInfo.commSetting4 = ui->spin_retry->value();
    m_protocolInfo.commSetting5 = ui->spin_interval->value();
    m_protocolInfo.deviceName = name;
    m_protocolInfo.commSetting6 = ui->spin_cycleTime->value();

    // The last driver of that name among the makers shown with that text describes the device,
    // whole: the project file keeps its file name and defaults beside the device's own values.
    for (const SerialMakerEntry &entry : mainSerialCatalogue()) {
        // Display texts are compared, so makers that share one are all searched. With no matching
        // driver, the device keeps the driver fields it had before.
        if (GetRealStr(entry.Maker) != makerText)
            continue;
        for (const SerialDriverInfo &driver : entry.Drivers) {
            if (driver.DriverFile == m_protocolInfo.protocol)
                copyDriverInfo(m_protocolInfo, driver);
        }
    }
    accept();
}
