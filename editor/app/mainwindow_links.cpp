// The rules of the PLC links shared by the commands that change a link's devices.
#include "mainwindow.h"

#include "linkinfo.h"
#include "protocolinfo.h"
#include "addrusegroup.h"
#include "language.h"
#include "linkcatalogue.h"
#include "mytreewidget.h"
#include "newplcctrl.h"
#include "plcaddr.h"
#include "protocoldlg.h"
#include "qvardlg.h"
#include "sysparameter.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <QStringList>

#include <iterator>

// The leading :: picks the free function; without it the call would find this member again and
// recurse without end.
void MainWindow::copyCatalogDriverFields(ProtocolInfo &p, const SerialDriverInfo &d)
{
    ::copyCatalogDriverFields(p, d);
}

void MainWindow::greyLinksWithoutPort()
{
    if (!m_pSysParameter)
        return;
    // An entry stands for the link at its place in the list; the port it needs is the one
    // the link is set to, whatever that place is. Only the serial links have a port to miss.
    const QVector<LinkInfo> &links = m_pSysParameter->links;
    // The model's port list is plain text, searched for port names such as "COM2".
    const QString ports = m_pSysParameter->model.modelText6;
    // Entries and links are matched by position, so the loop stops at the end of the shorter list.
    for (int i = 0; i < link_tree_items.size() && i < links.size(); ++i) {
        const LinkInfo &link = links.at(i);
        if (link.portIndex < 0 || link.portIndex >= kPanelPorts)
            continue;
        // The port index counts from 0 and the names from 1, so portIndex 1 looks for "COM2". The
        // call enables as well as disables, so running this again after a model change brings back
        // entries whose port now exists.
        link_tree_items[i]->setDisabled(!ports.contains(QStringLiteral("COM%1").arg(link.portIndex + 1)));
    }
}

// Copies the serial settings of the link's first device into the link itself. Callers run it after
// the device list has been changed, since it reads the device that is first at that moment.
void MainWindow::applyProtocolSerialDefaults(int linkIndex)
{
    // Links from the fourth on keep the settings the user gave them.
    if (!m_pSysParameter || linkIndex < 0 || linkIndex > 2 || linkIndex >= m_pSysParameter->links.size())
        return;
    LinkInfo &link = m_pSysParameter->links[linkIndex];
    // With no device there is nothing to copy from, and the link keeps its present settings.
    if (link.protocols.isEmpty())
        return;
    const ProtocolInfo &p = link.protocols.first();
    link.baudRate = p.driverBaud;
    // The position in the list is the stored index: 7 data bits give 0 and 8 give 1. Any other
    // count gives -1 and leaves the link's setting as it was.
    const int dataBits = QStringList{QStringLiteral("7"), QStringLiteral("8")}.indexOf(QString::number(p.driverDataBits));
    if (dataBits >= 0)
        link.dataBitsIndex = dataBits;
    // Work mode and baud rate are taken over as they are, while data bits, parity and stop bits
    // are converted to positions and skipped when out of range.
    link.rsModeIndex = p.driverWorkMode;
    // The catalogue's parity codes 1 to 3 are the positions 0 to 2 of the parity choice.
    if (p.driverParity >= 1 && p.driverParity <= 3)
        link.parityIndex = p.driverParity - 1;
    // Same conversion as for the data bits: 1 stop bit gives index 0, 2 give index 1.
    const int stopBits = QStringList{QStringLiteral("1"), QStringLiteral("2")}.indexOf(QString::number(p.driverStopBits));
    if (stopBits >= 0)
        link.stopBitsIndex = stopBits;
}

// ---------------------------------------------------------------- link and device commands

namespace {

QString mw(const char *text)
{
    // When no translation is loaded, translate returns the source text, so comparisons with mw()
    // then match the Chinese names.
    return QCoreApplication::translate("mw", text);
}

// The first link of that name; -1 when none.
int findLinkByName(const QVector<LinkInfo> &links, const QString &name)
{
    // The comparison is exact and case-sensitive; where two links share a name, the later one
    // can't be reached through this search.
    for (int i = 0; i < links.size(); ++i) {
        if (links[i].name == name)
            return i;
    }
    return -1;
}

// The first device of that name on the link; -1 when none.
int findDeviceByName(const LinkInfo &link, const QString &name)
{
    // Device names are searched within one link only, so the same name on another link does not
    // interfere.
    for (int j = 0; j < link.protocols.size(); ++j) {
        if (link.protocols[j].deviceName == name)
            return j;
    }
    return -1;
}

// Used for link entries and for the device entries below them.
const char kLinkIcon[] = ":/tree/images/tree/com.ico";

// Asks Yes or No; closing the box is No.
bool confirmDeletion(MainWindow *window, const QString &text)
{
    // The box is built with the standard Ok and No buttons, and Ok is then relabelled to serve as
    // Yes.
    QMessageBox ask(QMessageBox::Information, pickText("提示", "Warning"), text, QMessageBox::Ok | QMessageBox::No,
                    window);
    ask.button(QMessageBox::Ok)->setText(pickText("是", "Yes"));
    ask.button(QMessageBox::No)->setText(pickText("否", "No"));
    // Names the button that Escape and the window's close box stand for, so leaving the box
    // unanswered never deletes anything.
    ask.setEscapeButton(QMessageBox::No);
    window->runDialog(&ask);
    // The answer is read from the clicked button, not from the value runDialog returns.
    return ask.clickedButton() == ask.button(QMessageBox::Ok);
}

} // namespace

// Adds a device to the link whose tree entry is current. The tree entry and the device record are
// appended together, because the next call takes its numbering from the tree's child count and its
// template from the records.
void MainWindow::addProtocol()
{
    QTreeWidgetItem *entry = m_projectTree ? m_projectTree->currentItem() : nullptr;
    // A top-level entry has no parent and so can't be a link.
    if (!m_pSysParameter || !entry || !entry->parent() || entry->text(0).isEmpty())
        return;
    const QString linkName = entry->text(0);
    const int n = entry->childCount();
    const int linkIndex = findLinkByName(m_pSysParameter->links, linkName);
    if (linkIndex < 0)
        return;
    // Kind 2 goes to the dialog for the two network link names, kind 1 for every other link.
    const int kind = linkName == mw("以太网") || linkName == mw("网络") ? 2 : 1;
    ProtocolInfo templ;
    int index = -1;
    // A link that already has devices gets a prefilled proposal; for the first device the dialog
    // starts from a default record and index -1.
    if (n >= 1) {
        const bool serial = linkName == QLatin1String("COM1") || linkName == QLatin1String("COM2");
        if (serial && !m_pSysParameter->links[linkIndex].protocols.isEmpty()) {
            const QVector<ProtocolInfo> &devices = m_pSysParameter->links[linkIndex].protocols;
            templ = devices.first();
            // The proposal copies the first device but continues the numbering of the last one. If
            // the tree shows more devices than the link holds, value() falls back to the last
            // record.
            templ.commSetting1 = devices.value(n - 1, devices.last()).commSetting1;
        }
        // Example on COM1: two devices, the first named "PLC", the second with commSetting1 at 5.
        // Here n is 2, so the proposal is named "PLC3" with commSetting1 at 6.
        templ.deviceName += QString::number(n + 1);
        templ.commSetting1 += 1;
        index = n;
    }
    ProtocolDlg dialog(templ, index, kind, this);
    if (runDialog(&dialog) == QDialog::Accepted) {
        auto *device = new QTreeWidgetItem(entry);
        device->setText(0, dialog.m_protocolInfo.deviceName);
        device->setIcon(0, QIcon(QString::fromLatin1(kLinkIcon)));
        entry->setExpanded(true);
        LinkInfo &link = m_pSysParameter->links[linkIndex];
        link.protocols.append(dialog.m_protocolInfo);
        // Only a link's first device sets its serial settings; later ones leave them alone.
        if (link.protocols.size() == 1)
            applyProtocolSerialDefaults(linkIndex);
    }
    setModified();
}

// Removes the current device from the tree and from its link. The refusals come before the
// question, so the user is not asked about a deletion that can't happen.
void MainWindow::delProtocol()
{
    QTreeWidgetItem *entry = m_projectTree ? m_projectTree->currentItem() : nullptr;
    QTreeWidgetItem *parent = entry ? entry->parent() : nullptr;
    if (!m_pSysParameter || !parent)
        return;
    const auto warn = [this](const char *chinese, const char *english) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), pickText(chinese, english),
                        QMessageBox::NoButton, this);
        box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
        runDialog(&box);
    };
    // This test comes first, so a link never loses its last device here, whatever the link is
    // called.
    if (parent->childCount() == 1) {
        warn("唯一一条协议不能删除", "The only protocol cannot be deleted");
        return;
    }
    if (parent->text(0).isEmpty())
        return;
    // COM1 keeps its first device even when it has others. On COM2 with two devices, the first may
    // go and the second then takes its place.
    if (parent->indexOfChild(entry) == 0 && parent->text(0) == QLatin1String("COM1")) {
        warn("第一条协议不能删除", "Can't delete the first Protocol");
        return;
    }
    if (!confirmDeletion(this, pickText("是否确定删除协议", "Whether or not sure delete the Protocol")))
        return;
    setModified();
    const int linkIndex = findLinkByName(m_pSysParameter->links, parent->text(0));
    if (linkIndex < 0)
        return;
    LinkInfo &link = m_pSysParameter->links[linkIndex];
    // The device is looked up by the entry's text, so this has to happen before the entry is
    // deleted below.
    const int j = findDeviceByName(link, entry->text(0));
    if (j < 0)
        return;
    // takeChild only detaches the entry and hands over ownership; the delete frees it.
    delete parent->takeChild(parent->indexOfChild(entry));
    link.protocols.removeAt(j);
    // The next device has moved up to first place, so the link takes over that device's serial
    // settings.
    if (j == 0)
        applyProtocolSerialDefaults(linkIndex);
}

void MainWindow::openCurProtocol()
{
    QTreeWidgetItem *entry = m_projectTree ? m_projectTree->currentItem() : nullptr;
    QTreeWidgetItem *parent = entry ? entry->parent() : nullptr;
    // An entry without a parent can't be a device, and a nameless parent can't be looked up.
    if (!parent || parent->text(0).isEmpty())
        return;
    openProtocol(parent->text(0), entry->text(0));
}

// Edits one device, found by link name and device name. On acceptance the tree text, the record,
// the link's serial settings and the addresses that name the device are brought into line, in that
// order.
void MainWindow::openProtocol(const QString &linkName, const QString &protocolName)
{
    const int i = m_pSysParameter ? findLinkByName(m_pSysParameter->links, linkName) : -1;
    const int j = i >= 0 ? findDeviceByName(m_pSysParameter->links[i], protocolName) : -1;
    if (j >= 0) {
        // A copy, not a reference: the record is overwritten further down, and the old maker and
        // protocol are still compared after that.
        const ProtocolInfo old = m_pSysParameter->links[i].protocols[j];
        m_sOldProtocolName = old.deviceName;
        ProtocolDlg dialog(old, j, 1, this);
        if (runDialog(&dialog) == QDialog::Accepted) {
            m_sNewProtocolName = dialog.m_protocolInfo.deviceName;
            if (QTreeWidgetItem *current = m_projectTree ? m_projectTree->currentItem() : nullptr)
                current->setText(0, m_sNewProtocolName);
            // Stored before the defaults are applied, because applyProtocolSerialDefaults reads
            // the record from the link.
            m_pSysParameter->links[i].protocols[j] = dialog.m_protocolInfo;
            // Only a new maker or protocol on the first device resets the link's serial settings;
            // a mere rename keeps what the user set there.
            if (j == 0
                && (old.manufacturer != dialog.m_protocolInfo.manufacturer
                    || old.protocol != dialog.m_protocolInfo.protocol))
                applyProtocolSerialDefaults(i);
            if (m_sNewProtocolName != m_sOldProtocolName)
                renameProtocolInAddrs();
        }
    }
    setModified();
}

// Works from m_sOldProtocolName and m_sNewProtocolName, which openProtocol sets before calling
// this.
void MainWindow::renameProtocolInAddrs()
{
    m_addrUseGroups.clear();
    collectAddrUses();
    for (AddrUseGroup &group : m_addrUseGroups) {
        for (AddrUse &use : group.uses) {
            PlcAddr *addr = use.addr;
            // The bracketed name alone says which device an address reads, as the compile finds
            // it: the link number an address was entered with may no longer be its device's.
            if (!addr || !addr->sText.startsWith(QLatin1Char('[')))
                continue;
            // The last closing bracket ends the name, so a device name that itself contains one is
            // still compared whole.
            const int p = addr->sText.lastIndexOf(QLatin1Char(']'));
            if (p <= 0 || addr->sText.mid(1, p - 1) != m_sOldProtocolName)
                continue;
            // Example for renaming "PLC1" to "Pump": in "[PLC1]D0" the bracket is at 5, so 4
            // characters from position 1 are replaced, giving "[Pump]D0". The part after the
            // bracket stays.
            addr->sText.replace(1, p - 1, m_sNewProtocolName);
            addr->sLinkName = m_sNewProtocolName;
        }
    }
}

void MainWindow::tree_newcom()
{
    if (!m_pSysParameter)
        return;
    NewPLCCtrl dialog(-1, this);
    if (runDialog(&dialog) != QDialog::Accepted)
        return;
    auto *entry = new QTreeWidgetItem;
    entry->setText(0, dialog.m_linkInfo.name);
    entry->setIcon(0, QIcon(QString::fromLatin1(kLinkIcon)));
    if (linksBranch)
        linksBranch->addChild(entry);
    // Entry and link are appended as a pair; greyLinksWithoutPort depends on both lists having the
    // same order.
    link_tree_items.append(entry);
    m_pSysParameter->links.append(dialog.m_linkInfo);
    setModified();
}

void MainWindow::openLink(const QString &name)
{
    if (!m_pSysParameter || m_pSysParameter->links.isEmpty())
        return;
    const bool ethernet = name == mw("以太网") || name == mw("网络");
    const bool can = name == mw("CAN总线");
    // The network and CAN links are found by their fixed places, 3 and 4, whatever name is stored
    // there; all others are found by name.
    int index = ethernet ? 3 : can ? 4 : findLinkByName(m_pSysParameter->links, name);
    // Covers both a name that was not found and a project with too few links for the fixed places.
    if (index < 0 || index >= m_pSysParameter->links.size())
        return;
    NewPLCCtrl dialog(index, this);
    dialog.setConnection(m_pSysParameter->links[index], false);
    if (runDialog(&dialog) != QDialog::Accepted)
        return;
    m_pSysParameter->links[index] = dialog.m_linkInfo;
    if (QTreeWidgetItem *current = m_projectTree ? m_projectTree->currentItem() : nullptr)
        current->setText(0, dialog.m_linkInfo.name);
    setModified();
}

void MainWindow::tree_Linkproperty()
{
    if (QTreeWidgetItem *current = m_projectTree ? m_projectTree->currentItem() : nullptr)
        openLink(current->text(0));
    setModified();
}

void MainWindow::tree_deleteAllLink()
{
    if (!m_pSysParameter || link_tree_items.isEmpty())
        return;
    // The links go with their entries, so they do not come back when the project is opened again;
    // that cannot be undone, hence the question.
    if (!confirmDeletion(this, pickText("是否确定删除全部链接", "Whether or not sure delete all links")))
        return;
    // Deleting a tree item also removes it from its parent and deletes its children, so the device
    // entries go too.
    for (QTreeWidgetItem *entry : std::as_const(link_tree_items))
        delete entry;
    // The list now holds dangling pointers and must be emptied before anything reads it again.
    link_tree_items.clear();
    m_pSysParameter->links.clear();
    m_pSysParameter->legacyLinks.clear();
    setModified();
}

// Builds a default from the last device in link order: kind 0 gives its maker, kind 1 an address.
// For a last device "PLC2" that is "[PLC2]X0" for a bit and "[PLC2]D0" otherwise; other kinds give
// an empty text.
QString MainWindow::lastProtocolAddressText(int kind, bool bit) const
{
    QString name;
    QString maker;
    if (m_pSysParameter) {
        // Each device overwrites the one before, so links without devices do not affect the
        // result. With no device at all, kind 1 gives empty brackets, as in "[]D0".
        for (const LinkInfo &link : m_pSysParameter->links) {
            for (const ProtocolInfo &p : link.protocols) {
                name = p.deviceName;
                maker = p.manufacturer;
            }
        }
    }
    if (kind == 0)
        return maker;
    if (kind == 1)
        return QLatin1Char('[') + name + (bit ? QStringLiteral("]X0") : QStringLiteral("]D0"));
    return QString();
}

// The query captures the window itself, not a copy of its links, so it is valid only while the
// window exists. Without project settings it answers false.
void MainWindow::installProjectProtocolQuery()
{
    // Reads the links the window holds at the time of asking, so it stays current through open,
    // New and every link change; the project reader puts its own in place while it reads.
    PlcAddr::setProtocolQuery([this](const QString &protocol) { return m_pSysParameter && m_pSysParameter->hasProtocol(protocol); });
}

void MainWindow::tree_varTable()
{
    if (!m_pSysParameter)
        return;
    QVardlg dialog(this);
    if (runDialog(&dialog) == QDialog::Accepted)
        setModified();
}
