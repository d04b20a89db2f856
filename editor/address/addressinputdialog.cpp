/*
 * Lets the user compose one PLC or internal address from three dependent lists and a number, and
 * writes it to the caller's record only when it passes the check. Choosing a storage refills the
 * device list, choosing a device refills the register list, and these changes refresh the base and
 * range labels, so presets must set the lists in that order. The slots keep a scratch record,
 * m_working, in step with the widgets. On input the address is composed again from the widgets and
 * judged: internal addresses here against the context's range, device addresses by the address
 * library. A refusal shows a message and leaves the dialog open.
 */
#include "addressinputdialog.h"

#include "commondll.h"
#include "gb2312codec.h"
#include "language.h"
#include "linkinfo.h"
#include "mainwindowservices.h"
#include "plcregistertable.h"
#include "protocolinfo.h"
#include "sysregistertable.h"
#include "ui_addressinputdialog.h"

#include <QLabel>
#include <QMessageBox>

#include <cstring>

namespace {

// The positions of the catalogue's lists in ProtocolInfo::registerLists.
enum RegisterList { AllRegisters = 0, BitRegisters = 1, WordRegisters = 2, Radixes = 4, Ranges = 5 };

QString baseName(int radix)
{
    if (radix == 8)
        return pickText("8进制", "8-Mary");
    if (radix == 16)
        return pickText("16进制", "16-Mary");
    return pickText("10进制", "10-Mary");
}

// A radix code of the catalogue as the address library reads it: 2, 8, 10 or 16, else 10.
int catalogRadix(const QString &code)
{
    // toInt clears ok for empty or non-numeric text, so "" gives 10 just as the unlisted "12"
    // does, while " 16 " is trimmed and gives 16.
    bool ok = false;
    const int radix = code.trimmed().toInt(&ok);
    return ok && (radix == 2 || radix == 8 || radix == 10 || radix == 16) ? radix : 10;
}

// Null means the protocol table does not know the device's protocol. Callers use that as the
// switch between the table and the catalogue's lists, so the registers offered and the range shown
// come from the same source.
const PlcProtocolDef *drivenProtocol(const ProtocolInfo &device)
{
    return PlcRegisterTable::findProtocol(Gb2312Codec::fromUnicode(device.protocol).toStdString());
}

// The number base and range of a register of the device, from the source the address library
// judges it by: the protocol table for a protocol we drive, the catalogue's lists otherwise.
// False when the device's register list lacks the register (the check refuses it then).
bool registerBaseAndRange(const ProtocolInfo &device, const QString &name, int *radix, QString *range)
{
    // The position in the full register list is also the index into the catalogue's radix and
    // range lists, so the three must run in parallel.
    const int i = device.registerLists[AllRegisters].indexOf(name);
    if (i < 0)
        return false;
    // A register can be in the device's list and still be unknown to the protocol table; that also
    // returns false, with radix and range untouched.
    if (const PlcProtocolDef *protocol = drivenProtocol(device)) {
        const PlcRegisterDef *reg = PlcRegisterTable::findRegister(*protocol, name.toStdString());
        if (!reg)
            return false;
        *radix = reg->radix;
        *range = QString::fromStdString(PlcRegisterTable::formatNumber(*reg, PlcRegisterTable::minOf(*reg))) +
                 QLatin1Char('-') +
                 QString::fromStdString(PlcRegisterTable::formatNumber(*reg, PlcRegisterTable::maxOf(*reg)));
        return true;
    }
    const QStringList &radixes = device.registerLists[Radixes];
    const QStringList &ranges = device.registerLists[Ranges];
    // The radix or range list may be shorter than the register list; at() must not be reached with
    // an index beyond its end.
    if (i >= radixes.size() || i >= ranges.size())
        return false;
    *radix = catalogRadix(radixes.at(i));
    *range = ranges.at(i);
    return true;
}

// A text for a 32-byte field of the library's record: false when it does not fit with its
// closing zero byte.
bool putField(char *field, const QString &text)
{
    // The limit counts encoded bytes, not characters: a Chinese character takes two bytes in
    // GB2312, so 15 of them and one ASCII letter (31 bytes) fit, while 16 of them (32 bytes) do
    // not.
    const QByteArray bytes = Gb2312Codec::fromUnicode(text);
    if (bytes.size() > 31)
        return false;
    // Clearing all 32 bytes first supplies the closing zero, since at most 31 are copied over
    // them.
    std::memset(field, 0, 32);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Takes the internal address a system register name stands for and tells by its prefix whether it
// suits the kind: "LB..." for 0, "LW..." for 1. A kind other than these fits nothing.
bool fitsKind(const QString &address, int kind)
{
    return (kind == 0 && address.startsWith(QLatin1String("LB"), Qt::CaseInsensitive)) ||
           (kind == 1 && address.startsWith(QLatin1String("LW"), Qt::CaseInsensitive));
}

} // namespace

// The form, the context and the link list must exist before the preset, which selects entries in
// those lists. The final focus call selects the preset number, so that typing replaces it.
AddressInputDialog::AddressInputDialog(PlcAddr *target, const QString &text, int kind, QWidget *parent)
    : QDialog(parent), m_target(target)
{
    setUp(kind);
    presetFromText(text, kind);
    focusNumber();
}

AddressInputDialog::AddressInputDialog(PlcAddr *target, QWidget *parent) : QDialog(parent), m_target(target)
{
    setUp(g_mainServices ? g_mainServices->addrKind() : 0);
    // A null target presets from a default record. The values are taken as a copy, so the caller's
    // record stays untouched until an entry is accepted.
    const PlcAddr record = target ? *target : PlcAddr();
    // The storage goes first because its slot refills the list that the register is then looked up
    // in. The link number is kept in a signed byte: link 200 is stored as -56, and quint8 turns it
    // back into 200.
    ui->comboBox_storage->setCurrentIndex(linkComboIndex(quint8(record.nLinkNo)));
    const int reg = ui->comboBox_register->findText(record.sRegister);
    ui->comboBox_register->setCurrentIndex(reg);
    // The register slot runs only when the index really changes. Clearing the fields here covers a
    // list that already had no choice, where the slot would not run.
    if (reg < 0) {
        m_working.sRegister.clear();
        m_working.nRegIndex = qint8(-1);
    }
    ui->addressinputdialog_address_lineedit->setText(record.sNumber);
    focusNumber();
}

AddressInputDialog::~AddressInputDialog()
{
    // The form object is a plain class without a QObject parent, so it must be deleted by hand;
    // the widgets it points to belong to the dialog.
    delete ui;
}

void AddressInputDialog::setUp(int kind)
{
    // Kind and context come before fillLinkList, because filling the lists runs slots that read
    // both. Without main services the context is empty: no links are offered and the address range
    // is 0, so LB0 passes and LB1 is out of range.
    m_kind = kind;
    m_context = g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
    ui = new Ui_AddressInputDialog;
    ui->setupUi(this);
    setFixedSize(size());
    // A caption longer than its column (the English "AddressRange") moves the values to its
    // right instead of running into them.
    const int captionRight = ui->radix->x() + qMax(ui->radix->sizeHint().width(), ui->range->sizeHint().width()) + 4;
    for (QLabel *value : {ui->radix_index, ui->range_index}) {
        // The right edge stays where it was and only the left one moves. With captionRight 104 and
        // a value reaching from 80 to 199, the new width is 199 - 104 + 1 = 96, which again ends
        // at 199.
        const int right = value->geometry().right();
        if (captionRight > value->x())
            value->setGeometry(captionRight, value->y(), right - captionRight + 1, value->height());
    }
    // Must be connected before a preset picks a link: filling the device list makes its first
    // entry current, and this connection is what then fills the register list.
    connect(ui->comboBox_protocol, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_comboBox_protocol_currentIndexChanged(ui->comboBox_protocol->itemText(index)); });
    fillLinkList();
}

// Stricter than QString::toInt, which would also take a sign or surrounding spaces: "-1", "+5" and
// " 7" are refused here.
bool AddressInputDialog::isDecimalNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void AddressInputDialog::fillLinkList()
{
    // Internal memory must stay at position 0; internalChosen, linkComboIndex and the storage slot
    // all identify it by that position.
    QStringList texts{pickText("内部存储器", "Internal memory")};
    if (m_context.links) {
        for (const LinkInfo &link : *m_context.links) {
            // On a Modbus slave link the panel is the one being read: it has nothing to address.
            if (link.name.isEmpty() || link.protocols.isEmpty() ||
                link.protocols.first().protocol.contains(QLatin1String("Modbus_RTU_Slaver")))
                continue;
            texts << link.name;
        }
    }
    // Adding entries to an empty combo box makes the first one current, so the storage slot runs
    // here and fills the register list for internal memory.
    ui->comboBox_storage->addItems(texts);
    updateRadixRange();
}

// List positions and link numbers differ once fillLinkList has skipped a link. With links A, a
// slave and B, link 3 (B) stands at position 2, hence the search by name.
int AddressInputDialog::linkComboIndex(int linkNumber) const
{
    if (linkNumber == 0)
        return 0;
    if (!m_context.links || linkNumber < 0 || linkNumber > m_context.links->size())
        return -1;
    const QString name = m_context.links->at(linkNumber - 1).name;
    // The search starts at 1 so that a link named like the internal memory entry does not match
    // that entry.
    for (int i = 1; i < ui->comboBox_storage->count(); ++i) {
        if (ui->comboBox_storage->itemText(i) == name)
            return i;
    }
    return -1;
}

// An index of -1, nothing chosen, does not count as internal memory.
bool AddressInputDialog::internalChosen() const
{
    return ui->comboBox_storage->currentIndex() == 0;
}

const LinkInfo *AddressInputDialog::chosenLink(int *number) const
{
    // With no link chosen the list's text is empty, which must not pick a link without a name
    // (one the list leaves out).
    const QString name = ui->comboBox_storage->currentText();
    const int count = m_context.links ? int(m_context.links->size()) : 0;
    // Where two links share a name, the first one in link order is returned. The index test also
    // keeps the internal memory entry from matching a link of the same name.
    for (int i = 0; i < count && ui->comboBox_storage->currentIndex() > 0; ++i) {
        if (m_context.links->at(i).name == name) {
            if (number)
                *number = i + 1;
            return &m_context.links->at(i);
        }
    }
    // One past the last link, for example 4 with three links, is a number for which
    // checkPlcAddrCorrect finds no device.
    if (number)
        *number = count + 1;
    return nullptr;
}

const ProtocolInfo *AddressInputDialog::chosenDevice() const
{
    const LinkInfo *link = chosenLink();
    // The device list is filled in the order of link->protocols without skipping, so its position
    // is directly the index there. The returned pointer refers into the project's links and is
    // good only while these are unchanged.
    const int position = ui->comboBox_protocol->currentIndex();
    if (!link || position < 0 || position >= link->protocols.size())
        return nullptr;
    return &link->protocols.at(position);
}

QStringList AddressInputDialog::deviceRegisters(const ProtocolInfo &device) const
{
    // Only registers the device's register list holds can be accepted: the check looks them
    // up there first.
    const QStringList &all = device.registerLists[AllRegisters];
    QStringList names;
    // For a protocol in the table, Bit and BitInWord registers are offered for kind 0 and the
    // other register kinds for kind 1, in table order.
    if (const PlcProtocolDef *protocol = drivenProtocol(device)) {
        for (int i = 0; i < protocol->registerCount; ++i) {
            const PlcRegisterDef &reg = protocol->registers[i];
            const bool bit = reg.kind == PlcRegKind::Bit || reg.kind == PlcRegKind::BitInWord;
            const QString name = QString::fromLatin1(reg.name);
            if (bit == (m_kind == 0) && all.contains(name))
                names << name;
        }
        return names;
    }
    // Without a table entry the catalogue's own bit or word list decides, again narrowed to names
    // in the full list.
    for (const QString &name : device.registerLists[m_kind == 0 ? BitRegisters : WordRegisters]) {
        if (all.contains(name))
            names << name;
    }
    return names;
}

// Tries the text first as a system register name, then as an ordinary address. A system register
// of the other kind changes nothing, so the lists keep the defaults that setUp left.
void AddressInputDialog::presetFromText(const QString &text, int kind)
{
    const SysRegisterTable &table = m_context.sysRegisters ? *m_context.sysRegisters : sysRegisterTable();
    const auto name = table.constFind(text);
    if (name != table.constEnd()) {
        if (fitsKind(name.value(), kind)) {
            ui->comboBox_storage->setCurrentIndex(0);
            selectRegisterText(text);
        }
    } else {
        PlcAddr checked = m_working;
        if (checkAddressText(m_context, checked, text, kind) == kAddressValid) {
            m_working = checked;
            // Storage, device, register, number: the order matters, since a change in one of the
            // first two lists refills the lists after it and would discard a choice made there
            // earlier.
            ui->comboBox_storage->setCurrentIndex(linkComboIndex(quint8(checked.nLinkNo)));
            if (checked.nLinkNo != 0)
                ui->comboBox_protocol->setCurrentIndex(ui->comboBox_protocol->findText(checked.sLinkName));
            selectRegisterText(checked.sRegister);
            ui->addressinputdialog_address_lineedit->setText(checked.sNumber);
        } else {
            // Text that fails the check, including an empty edit, opens the dialog on LB0 for a
            // bit or LW0 for a word.
            ui->comboBox_storage->setCurrentIndex(0);
            ui->comboBox_register->setCurrentIndex(kind == 0 ? 0 : 1);
            ui->addressinputdialog_address_lineedit->setText(QStringLiteral("0"));
        }
    }
    updateRadixRange();
}

// An unknown name leaves the current register in place, unlike the record constructor, which
// clears the choice.
void AddressInputDialog::selectRegisterText(const QString &text)
{
    const int position = ui->comboBox_register->findText(text);
    if (position >= 0)
        ui->comboBox_register->setCurrentIndex(position);
}

void AddressInputDialog::updateRadixRange()
{
    if (internalChosen()) {
        ui->radix_index->clear();
        ui->range_index->clear();
        ui->radix_index->setText(baseName(10));
        ui->range_index->setText(QStringLiteral("0~") + QString::number(m_context.addrRange));
        return;
    }
    const ProtocolInfo *device = chosenDevice();
    // While the lists are being refilled there are moments without a device or register; the
    // labels then keep their text.
    if (!device || ui->comboBox_register->currentIndex() < 0)
        return;
    int radix = 10;
    QString range;
    if (!registerBaseAndRange(*device, ui->comboBox_register->currentText(), &radix, &range))
        return;
    ui->radix_index->setText(baseName(radix));
    ui->range_index->setText(range);
}

void AddressInputDialog::on_comboBox_storage_currentIndexChanged(int index)
{
    if (index == 0) {
        ui->comboBox_register->clear();
        // LB, LW and RWI must keep positions 0, 1 and 2, with the system registers from 3 on. The
        // default choice below, checkInput and the hiding of the number edit rely on these
        // positions.
        QStringList names{QStringLiteral("LB"), QStringLiteral("LW"), QStringLiteral("RWI")};
        const SysRegisterTable &table = m_context.sysRegisters ? *m_context.sysRegisters : sysRegisterTable();
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            if (fitsKind(it.value(), m_kind == 0 ? 0 : 1))
                names << it.key();
        }
        ui->comboBox_register->addItems(names);
        ui->comboBox_register->setCurrentIndex(m_kind == 0 ? 0 : 1);
        // Clearing the device list can run its slot, which returns at once while internal memory
        // is chosen; otherwise it would empty the register list just filled.
        ui->comboBox_protocol->clear();
        ui->comboBox_protocol->hide();
        m_working.nLinkNo = 0;
    } else {
        int number = 0;
        const LinkInfo *link = chosenLink(&number);
        ui->comboBox_protocol->show();
        // Clearing before adding makes the new link's first device current, and its signal fills
        // the register list.
        ui->comboBox_protocol->clear();
        if (link) {
            for (const ProtocolInfo &device : link->protocols)
                ui->comboBox_protocol->addItem(device.deviceName);
        }
        // Link numbers above 127 wrap to negative values in the signed byte; readers must cast to
        // quint8 to get them back.
        m_working.nLinkNo = qint8(number);
    }
    m_working.sRegister = ui->comboBox_register->currentText();
    updateRadixRange();
}

void AddressInputDialog::on_comboBox_protocol_currentIndexChanged(const QString &name)
{
    // Internal memory has no device, and its registers were already set by the storage slot.
    if (internalChosen())
        return;
    ui->comboBox_register->clear();
    // The device of that name on the chosen link: the one the display and the check use.
    if (const LinkInfo *link = chosenLink()) {
        for (const ProtocolInfo &device : link->protocols) {
            if (device.deviceName == name) {
                ui->comboBox_register->addItems(deviceRegisters(device));
                break;
            }
        }
    }
    updateRadixRange();
}

void AddressInputDialog::on_comboBox_register_currentIndexChanged(int index)
{
    // A position above 127 is kept as its byte pattern: 200 is stored as -56. No choice, -1, stays
    // -1.
    m_working.nRegIndex = qint8(quint8(index));
    m_working.sRegister = ui->comboBox_register->currentText();
    m_working.sLinkName = ui->comboBox_protocol->currentText();
    focusNumber();
    // A system register name has no number.
    ui->addressinputdialog_address_lineedit->setVisible(!(internalChosen() && index > 2));
    updateRadixRange();
}

void AddressInputDialog::on_addressinputdialog_address_lineedit_textChanged(const QString &text)
{
    m_working.sNumber = text;
}

void AddressInputDialog::insertKey(const QString &key)
{
    // insert() replaces selected text and otherwise writes at the cursor, so a key pressed while
    // the whole number is selected starts a new number.
    ui->addressinputdialog_address_lineedit->insert(key);
}

void AddressInputDialog::on_pushbtn1_clicked() { insertKey(QStringLiteral("1")); }
void AddressInputDialog::on_pushbtn2_clicked() { insertKey(QStringLiteral("2")); }
void AddressInputDialog::on_pushbtn3_clicked() { insertKey(QStringLiteral("3")); }
void AddressInputDialog::on_pushbtn4_clicked() { insertKey(QStringLiteral("4")); }
void AddressInputDialog::on_pushbtn5_clicked() { insertKey(QStringLiteral("5")); }
void AddressInputDialog::on_pushbtn6_clicked() { insertKey(QStringLiteral("6")); }
void AddressInputDialog::on_pushButton7_clicked() { insertKey(QStringLiteral("7")); }
void AddressInputDialog::on_pushButton8_clicked() { insertKey(QStringLiteral("8")); }
void AddressInputDialog::on_pushButton9_clicked() { insertKey(QStringLiteral("9")); }
void AddressInputDialog::on_pushButton0_clicked() { insertKey(QStringLiteral("0")); }
// The letters and the punctuation keys also work while internal memory is chosen, but checkInput
// then refuses the number, because it takes decimal digits only.
void AddressInputDialog::on_pushbtna_clicked() { insertKey(QStringLiteral("A")); }
void AddressInputDialog::on_pushbtnb_clicked() { insertKey(QStringLiteral("B")); }
void AddressInputDialog::on_pushbtnc_clicked() { insertKey(QStringLiteral("C")); }
void AddressInputDialog::on_pushbtnd_clicked() { insertKey(QStringLiteral("D")); }
void AddressInputDialog::on_pushbtne_clicked() { insertKey(QStringLiteral("E")); }
void AddressInputDialog::on_pushbtnf_clicked() { insertKey(QStringLiteral("F")); }
void AddressInputDialog::on_pushbtndot_clicked() { insertKey(QStringLiteral(".")); }
void AddressInputDialog::on_pushbtnslash_clicked() { insertKey(QStringLiteral("/")); }
void AddressInputDialog::on_pushbtncolon_clicked() { insertKey(QStringLiteral(":")); }

void AddressInputDialog::on_pushbtnback_clicked()
{
    // Removes the last character wherever the cursor stands; chop on an empty text does nothing.
    QString text = ui->addressinputdialog_address_lineedit->text();
    text.chop(1);
    ui->addressinputdialog_address_lineedit->setText(text);
}

void AddressInputDialog::on_pushbtnclear_clicked()
{
    ui->addressinputdialog_address_lineedit->clear();
}

void AddressInputDialog::on_pushbtnquit_clicked()
{
    // Leaves without writing m_target, so the caller's record keeps its old address.
    reject();
}

void AddressInputDialog::focusNumber()
{
    ui->addressinputdialog_address_lineedit->setFocus();
    ui->addressinputdialog_address_lineedit->selectAll();
}

void AddressInputDialog::on_pushbtnintput_clicked()
{
    // The address is composed from what the lists and the edit show now, so that an accepted
    // entry is exactly the address on the screen.
    const bool internal = internalChosen();
    if (internal)
        m_working.nStation = 100;
    m_working.nRegIndex = qint8(quint8(ui->comboBox_register->currentIndex()));
    m_working.sRegister = ui->comboBox_register->currentText();
    m_working.sNumber = ui->addressinputdialog_address_lineedit->text();
    m_working.sText = internal ? m_working.sRegister + m_working.sNumber
                               : QLatin1Char('[') + ui->comboBox_protocol->currentText() + QLatin1Char(']') +
                                     m_working.sRegister + m_working.sNumber;

    // Must come after the composing above: for a system register checkInput replaces sText with
    // the bare name, dropping any number still in the hidden edit.
    const int code = checkInput();
    if (code == kAddressValid) {
        // Copied field by field, so other fields of the target keep their values. The address type
        // comes from the dialog's kind, not from the record's earlier one. A null target still
        // closes the dialog as accepted.
        if (m_target) {
            m_target->nLinkNo = m_working.nLinkNo;
            m_target->sText = m_working.sText;
            m_target->sNumber = m_working.sNumber;
            m_target->nRegIndex = m_working.nRegIndex;
            m_target->nStation = m_working.nStation;
            m_target->sRegister = m_working.sRegister;
            m_target->nAddrType = qint8(m_kind);
            m_target->sLinkName = ui->comboBox_protocol->currentText();
        }
        accept();
        return;
    }
    QMessageBox box;
    box.setText(refusalText(code));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // The dialog stays open with the refused number selected, ready to be overtyped.
    focusNumber();
}

QString AddressInputDialog::refusalText(int code)
{
    switch (code) {
    case kAddressOutOfRange:
        return g_bEnglish ? tr("Address value is out of range！") : tr("地址值超出范围！");
    case kAddressKindMismatch:
        return g_bEnglish ? tr("Register type and address does not match!") : tr("寄存器类型与地址要求不匹配！");
    case kAddressEmpty:
        return g_bEnglish ? tr("Input address does't empty!") : tr("输入地址不能为空！");
    case kAddressNoProtocol:
        return g_bEnglish ? tr("No add connection interface!") : tr("没有添加该连接口！");
    // Also catches codes without a message of their own, such as kAddressBadFormat or another
    // result from the address library.
    default:
        return g_bEnglish ? tr("Input format error!") : tr("输入格式错误！");
    }
}

int AddressInputDialog::checkInput()
{
    const QString number = ui->addressinputdialog_address_lineedit->text();
    if (internalChosen()) {
        const int position = ui->comboBox_register->currentIndex();
        const QString reg = ui->comboBox_register->currentText();
        const SysRegisterTable &table = m_context.sysRegisters ? *m_context.sysRegisters : sysRegisterTable();
        const auto name = table.constFind(reg);
        // Comes before the test for an empty number, because a system register is complete without
        // one.
        if (name != table.constEnd() && fitsKind(name.value(), m_kind)) {
            m_working.sText = reg;
            return kAddressValid;
        }
        if (number.isEmpty())
            return kAddressEmpty;
        // "LB" holds bits; "LW", "RWI" and the system registers hold words.
        const bool kindFits = position == 0 ? m_kind == 0 : position > 0 && m_kind == 1;
        if (!kindFits || !isDecimalNumber(number))
            return kAddressBadFormat;
        bool ok = false;
        const qint32 n = number.toInt(&ok, 10);
        // Only digits get this far, so n is not negative. A number too big for 32 bits, such as
        // 99999999999, clears ok and is reported as out of range; n equal to addrRange still
        // passes.
        return ok && n <= m_context.addrRange ? kAddressValid : kAddressOutOfRange;
    }
    if (number.isEmpty())
        return kAddressEmpty;
    int linkNumber = 0;
    chosenLink(&linkNumber);
    return checkPlcAddrCorrect(linkNumber, ui->comboBox_protocol->currentIndex(),
                               ui->comboBox_register->currentIndex());
}

int AddressInputDialog::checkPlcAddrCorrect(int linkNumber, int protocolIndex, int registerIndex)
{
    if (linkNumber < 1 || protocolIndex < 0 || registerIndex < 0)
        return kAddressNoProtocol;
    // The empty device stands in when the indexes lead to none, so the code below needs no null
    // test.
    const ProtocolInfo none;
    const ProtocolInfo *device = &none;
    if (m_context.links && linkNumber <= m_context.links->size() &&
        protocolIndex < m_context.links->at(linkNumber - 1).protocols.size())
        device = &m_context.links->at(linkNumber - 1).protocols.at(protocolIndex);

    const QString reg = ui->comboBox_register->currentText();
    if (!device->registerLists[AllRegisters].contains(reg))
        return kAddressBadFormat;

    // Names go to the library as GB2312 bytes, the same encoding that drivenProtocol uses for its
    // lookup.
    CommonDllAddrArg arg{Gb2312Codec::fromUnicode(device->manufacturer).toStdString(),
                         Gb2312Codec::fromUnicode(device->protocol).toStdString(), std::string()};
    CommonDllAddrRecord rec{};
    rec.length = 1;
    rec.station = device->commSetting1;
    rec.tail = 1;
    if (!putField(rec.registerName, reg) ||
        !putField(rec.number, ui->addressinputdialog_address_lineedit->text()))
        return kAddressBadFormat;
    // The library is passed 1 for a bit and 2 for a word, one more than the dialog's kind. Its
    // result is returned unchanged and must therefore use the AddressCheckCode values.
    return checkAddrCorrect(arg, rec, m_kind + 1);
}
