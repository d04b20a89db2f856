/*
 * Runs the modal form that collects the name, type, access mode and address of a macro variable,
 * or of a batch that starts at one address. The constructor builds the controls; setVarInfo then
 * loads the known names and the variable being edited, on which the duplicate check rests.
 * saveVarInfo tests the fields in turn and accepts the dialog once none of the tests objects,
 * otherwise the form stays open for correction. For a batch it takes the further addresses from
 * getBatchAddrs and the further names from getBatchVarName. Results stay in public members.
 */
#include "varsettingwidget.h"

#include "addresschecks.h"
#include "addresscompiler.h"
#include "addressinputdialog.h"
#include "language.h"
#include "dialoghost.h"
#include "projectaddresses.h"
#include "projectrecords.h"
#include "sysparameter.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// The numbers are positions in the type list that the constructor fills: the two 32-bit integers,
// the 32-bit BCD code and the float. Such a variable covers two 16-bit words. Reordering that list
// would break this test.
bool isWideType(int type)
{
    return type == 3 || type == 4 || type == 6 || type == 7;
}

// The layout is created without a parent; adding it to the grid hands over its ownership.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool stretch)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *w : widgets)
        layout->addWidget(w);
    if (stretch)
        layout->addStretch(1);
    return layout;
}

} // namespace

varSettingWidget::varSettingWidget(QWidget *parent, bool multiMode) : QDialog(parent), m_multiMode(multiMode)
{
    // Mode 2 is the index of the read/write entry in the list below. The old copy is taken after
    // the defaults are set, so both start out equal.
    m_varInfo.rwMode = 2;
    m_varInfo.length = 1;
    m_oldVarInfo = m_varInfo;

    m_nameLabel = new QLabel(pickText("变量名:", "Variable name:"));
    m_nameEdit = new QLineEdit;
    m_nameLabel->setBuddy(m_nameEdit);
    // The pattern asks for a letter or underscore followed by 1 to 20 more characters, so a
    // complete name has 2 to 21.
    m_nameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z_][0-9a-zA-Z_]{1,20}")), this));
    m_nameEdit->setToolTip(QStringLiteral("有效字符:A-Z,a-z,0-9,_"));

    m_dataTypeLabel = new QLabel(pickText("数据类型:", "Date type:"));
    m_dataTypeCombo = new QComboBox;
    m_dataTypeLabel->setBuddy(m_dataTypeCombo);
    // The position in this table is what gets saved as the variable's dataType, so the order is
    // part of the stored data.
    static const char *const types[][2] = {
        {"位 ", "bit "},           {"16位整数", "16bit integer"},   {"16位正整型", "16 positive int"},
        {"32位整数", "32bit integer"}, {"32位正整型", "32positie int"}, {"16位BCD码", "16bitBCDcode"},
        {"32位BCD码", "32bitBCD-code"}, {"32位浮点型数", "32bitfloat-Num"},
    };
    for (const auto &t : types)
        m_dataTypeCombo->addItem(pickText(t[0], t[1]));
    // Connected after the list is filled: adding the first item changes the current index, and the
    // slot writes to m_lengthEdit, which does not exist yet at this point.
    connect(m_dataTypeCombo, &QComboBox::currentIndexChanged, this, &varSettingWidget::setDataTypeIndex);

    m_lengthLabel = new QLabel(pickText("长度:", "  Length:"));
    m_lengthEdit = new QLineEdit;
    m_lengthLabel->setBuddy(m_lengthEdit);
    m_lengthEdit->setEnabled(false);

    m_rwLabel = new QLabel(pickText("读/写:", "Read/Write:"));
    m_rwCombo = new QComboBox;
    m_rwLabel->setBuddy(m_rwCombo);
    m_rwCombo->addItems({pickText("读", "Read"), pickText("写", "Write"), pickText("读/写", "Rd/Wt")});
    m_rwCombo->setCurrentIndex(2);
    connect(m_rwCombo, &QComboBox::currentIndexChanged, this, &varSettingWidget::setRWIndex);

    m_addrLabel = new QLabel(pickText("地址:", "Address:"));
    m_addrEdit = new QLineEdit;
    m_addrLabel->setBuddy(m_addrEdit);
    m_countLabel = new QLabel(QStringLiteral("个数:"));
    m_countSpin = new QSpinBox;
    m_countLabel->setBuddy(m_countSpin);
    m_countSpin->setFixedHeight(30);
    // The lower bound of 1 guarantees that a batch holds at least the variable typed in.
    m_countSpin->setRange(1, kMaxMacroVars);
    m_countSpin->setValue(1);
    m_addrButton = new QPushButton;
    m_addrButton->setIcon(QIcon(QStringLiteral(":/standardtool/images/address.bmp")));
    m_addrButton->setFlat(true);
    m_okButton = new QPushButton(pickText("确定", "OK"));
    m_cancelButton = new QPushButton(pickText("取消", "Cancel"));
    m_lengthEdit->setText(QStringLiteral("1"));

    auto *grid = new QGridLayout;
    grid->addLayout(row({m_nameLabel, m_nameEdit}, false), 0, 0, 1, 1);
    grid->addLayout(row({m_dataTypeLabel, m_dataTypeCombo}, true), 0, 1, 1, 2);
    grid->addLayout(row({m_lengthLabel, m_lengthEdit}, false), 2, 0, 1, 1);
    grid->addLayout(row({m_rwLabel, m_rwCombo}, true), 2, 1, 1, 2);
    auto *addrRow = row({m_addrLabel, m_addrEdit, m_addrButton, m_countLabel}, false);
    addrRow->addWidget(m_countSpin, 2);
    grid->addLayout(addrRow, 4, 0, 2, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(0);
    buttons->addWidget(m_okButton);
    buttons->addStretch(0);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch(0);
    grid->addLayout(buttons, multiMode ? 6 : 10, 0, 2, 2);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    setLayout(grid);

    setWindowTitle(pickText("变量设定", "Variable set"));
    // The height is measured before the count controls are hidden below, so their space is
    // included in both modes.
    setFixedHeight(sizeHint().height());
    connect(m_cancelButton, &QPushButton::clicked, this, &varSettingWidget::noSaveRecord);
    connect(m_okButton, &QPushButton::clicked, this, &varSettingWidget::saveVarInfo);
    m_nameEdit->setFocus();
    m_okButton->setDefault(true);
    connect(m_addrButton, &QPushButton::clicked, this, &varSettingWidget::addrInput);
    setModal(true);
    qDebug() << multiMode;
    m_countSpin->setVisible(multiMode);
    m_countLabel->setVisible(multiMode);
}

// The list may include the edited variable's own name, which is why saveVarInfo lets an unchanged
// name pass before it searches the list.
void varSettingWidget::setVarInfo(const QVector<MacroVar> &macroVars, const MacroVar &var)
{
    m_varNames.clear();
    for (const MacroVar &v : macroVars)
        m_varNames.append(v.name);
    if (const QVector<MacroVar> *globals = g_projectRecords ? g_projectRecords->globalMacroVars() : nullptr)
        for (const MacroVar &v : *globals)
            m_varNames.append(v.name);
    m_oldVarInfo = var;
    m_varInfo = var;
    m_nameEdit->setText(var.name);
    m_dataTypeCombo->setCurrentIndex(var.dataType);
    m_addrEdit->setText(var.addr.sText);
    m_rwCombo->setCurrentIndex(var.rwMode);
    // Must come after the type is set: a changed type index triggers setDataTypeIndex, which puts
    // the length back to "1" and would overwrite the loaded value.
    m_lengthEdit->setText(QString::number(var.length));
}

void varSettingWidget::addrInput()
{
    // Bit variables ask for a bit address (0), the other types for a word address (1). saveVarInfo
    // applies the same rule when it checks the text.
    const int kind = m_dataTypeCombo->currentIndex() == 0 ? 0 : 1;
    AddressInputDialog dialog(&m_addr, m_addrEdit->text(), kind, this);
    if (runModalDialog(&dialog) != QDialog::Accepted)
        return;
    m_addrEdit->setText(m_addr.sText);
    m_okButton->setFocus();
}

// Every change of type puts the length back to 1. The doubling for 32-bit types is not shown in
// the field; saveVarInfo applies it to the address length.
void varSettingWidget::setDataTypeIndex(int)
{
    m_lengthEdit->setEnabled(false);
    m_lengthEdit->setText(QStringLiteral("1"));
}

void varSettingWidget::setRWIndex(int)
{
}

void varSettingWidget::noSaveRecord()
{
    // Closing a visible QDialog ends it as rejected. An earlier failed OK may already have filled
    // m_varInfo or m_varInfoList, so their content means nothing after a cancel.
    close();
}

void varSettingWidget::offsetInput()
{
}

void varSettingWidget::groupBoxOffsetChanged(bool)
{
}

int varSettingWidget::updateVarSettingConTable(int, QString)
{
    return 0;
}

QString varSettingWidget::GetPLCStation(int)
{
    return QString();
}

// Serves both the typed name and the generated names of a batch. Focus moves first, so the user is
// back in the name field once the message is closed.
void varSettingWidget::nameTaken(const QString &name)
{
    m_nameEdit->setFocus();
    QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("%1 已存在").arg(name), QMessageBox::Ok, m_nameEdit);
    runModalDialog(&box);
}

void varSettingWidget::saveVarInfo()
{
    if (m_nameEdit->text().isEmpty()) {
        m_nameEdit->setFocus();
        return;
    }
    const int type = m_dataTypeCombo->currentIndex();
    const int kind = type == 0 ? 0 : 1;
    const AddressCheckContext context =
        g_projectAddresses ? g_projectAddresses->addressCheckContext() : AddressCheckContext();
    // The check has to pass before m_addr is copied into the variable below. It gets the address
    // kind, so a bit type and a word type are judged differently.
    if (!checkAddressEdit(context, m_addr, writeAddressLabel(), m_addrEdit, kind, this)) {
        m_addrEdit->setFocus();
        return;
    }
    m_varInfo.length = m_lengthEdit->text().toInt();
    // A 32-bit type of length 1 gives an address length of 2, one unit per 16-bit word; other
    // types keep the plain length.
    m_addr.nLength = isWideType(type) ? 2 * m_varInfo.length : m_varInfo.length;
    m_varInfo.addr = m_addr;
    m_varInfo.name = m_nameEdit->text();
    m_varInfo.dataType = type;
    m_varInfo.rwMode = m_rwCombo->currentIndex();
    // Keeping the old name is no conflict, although it may stand in the list. The comparison
    // respects case, so "Speed" and "speed" are two names.
    if (m_varInfo.name != m_oldVarInfo.name && m_varNames.contains(m_varInfo.name)) {
        nameTaken(m_varInfo.name);
        return;
    }
    if (m_multiMode) {
        const int n = m_countSpin->value();
        // Every entry starts as a copy, so type, length and mode are shared and entry 0 is already
        // complete. With a count of 1 the list still holds that one variable.
        m_varInfoList = QVector<MacroVar>(n, m_varInfo);
        if (n > 1) {
            QString beyond;
            const QVector<PlcAddr> addrs = getBatchAddrs(m_varInfo.addr, &beyond);
            if (addrs.size() < n) {
                // Variables of one batch sharing the range's last address would silently
                // alias each other.
                m_addrEdit->setFocus();
                QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                                pickText("写入地址%1 不存在：批量的地址超出范围", "Write address %1 does not exist: the batch runs past the address range")
                                    .arg(beyond),
                                QMessageBox::Ok, this);
                runModalDialog(&box);
                return;
            }
            for (int i = 1; i < n; ++i) {
                m_varInfoList[i].addr = addrs.at(i);
                m_varInfoList[i].name = getBatchVarName(m_varInfo.name, i);
                // Generated names are compared with the known names but need no comparison among
                // themselves, since the number grows with i. Returning here leaves a partly filled
                // list, which the next OK rebuilds.
                if (m_varNames.contains(m_varInfoList.at(i).name)) {
                    nameTaken(m_varInfoList.at(i).name);
                    return;
                }
            }
        }
    }
    accept();
}

QVector<PlcAddr> varSettingWidget::getBatchAddrs(const PlcAddr &start, QString *beyond)
{
    QVector<PlcAddr> result{start};
    // Three 32-bit variables starting at number 10 get 10, 12 and 14; with step 1 their words
    // would overlap.
    const int step = isWideType(m_dataTypeCombo->currentIndex()) ? 2 : 1;
    // The start address is already in the result, so one less is requested. A count of 1 requests
    // none and returns just the start.
    const int count = m_countSpin->value() - 1;
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    const QVector<LinkInfo> links = sys ? sys->links : QVector<LinkInfo>();
    const AddressCheckContext context =
        g_projectAddresses ? g_projectAddresses->addressCheckContext() : AddressCheckContext();
    const int kind = start.nAddrType;
    const QVector<PlcAddr> next = sequentialPlcAddrs(links, start, step, count);
    for (int i = 0; i < next.size(); ++i) {
        const PlcAddr &addr = next.at(i);
        // The sequence stops moving at the end of a range and repeats its last address.
        if (addr.sNumber == result.last().sNumber || !isAddressTextValid(context, addr.sText, kind)) {
            if (beyond) {
                PlcAddr missing = start;
                // Internal addresses are clamped by the sequence, so the missing number is
                // computed from the start: 65535 with step 1 names 65536 at i = 0. For a device
                // the sequence's own text is used, since its numbers are not calculated here.
                if (start.nLinkNo == 0) {
                    missing.sNumber = QString::number(start.sNumber.toLongLong() + qint64(i + 1) * step);
                    refreshAddrText(missing);
                    *beyond = missing.sText;
                } else {
                    *beyond = addr.sText;
                }
            }
            return result;
        }
        result.append(addr);
    }
    return result;
}

QString varSettingWidget::getBatchVarName(const QString &baseName, int index)
{
    if (index == 0)
        return baseName;
    // Finds where the trailing digits begin. The limit of 128 leaves out digits of other scripts,
    // which isDigit also accepts.
    int cut = baseName.size();
    while (cut > 0 && baseName.at(cut - 1).isDigit() && baseName.at(cut - 1).unicode() < 128)
        --cut;
    bool fits = false;
    // The number is increased rather than a suffix appended: "V9" with index 1 gives "V10", "Temp"
    // with index 2 gives "Temp2". Leading zeros are lost, so "V07" continues as "V8". Digits too
    // large for an int count as 0, and the 64-bit sum cannot overflow.
    const qint64 tail = baseName.mid(cut).toInt(&fits);
    return baseName.left(cut) + QString::number((fits ? tail : 0) + qint64(index));
}
