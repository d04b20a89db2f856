#include "addresschecks.h"

#include "commondll.h"
#include "gb2312codec.h"
#include "language.h"
#include "addresscompiler.h"
#include "plcregistertable.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <cstring>

namespace {

const QRegularExpression &pattern(int which)
{
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("^lb([0-9]*[0-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^lw([0-9]*[0-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^rwi([0-9]*[0-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^\\[\\S{1,255}\\]\\S{1,255}$"), QRegularExpression::CaseInsensitiveOption),
    };
    return patterns[which];
}

// The digits of an internal address against the panel model's limit: 1, or 5 when the number
// is above the limit or does not fit a signed 32-bit integer.
int judgeInternalNumber(const QString &digits, qint32 limit)
{
    bool ok = false;
    const qint32 n = digits.toInt(&ok, 10);
    if (!ok || n > limit)
        return kAddressOutOfRange;
    return kAddressValid;
}

// Makers whose devices refuse some register texts before the library is asked.
struct RefusedRegisters
{
    const char *manufacturer;
    const char *protocolA; // null: every protocol of the maker
    const char *protocolB;
    bool refuse32cv;
};

const RefusedRegisters kRefused[] = {
    {"SIEMENS", nullptr, nullptr, true},
    {"OMRON", "OMRON_CP1H", nullptr, true},
    {"FUJI", nullptr, nullptr, true},
    {"EMERSON", nullptr, nullptr, true},
    {"LG", nullptr, nullptr, true},
    {"MITSUBISHI", nullptr, nullptr, false},
    {"DELTA", "DELTA_DVP", nullptr, false},
    {"VIGOR", nullptr, nullptr, false},
    {"Tessmar", nullptr, nullptr, false},
    {"Dozari", nullptr, nullptr, false},
    {"KEWEI", nullptr, nullptr, false},
    {"DRAVEK", nullptr, nullptr, false},
    {"Q-Dar", "Q-Dar_CZK2", "Q-Dar_CZK3", false},
};

bool isRefusedRegister(const QString &manufacturer, const QString &protocol, const QString &registerPart)
{
    for (const RefusedRegisters &row : kRefused) {
        if (manufacturer != QLatin1String(row.manufacturer))
            continue;
        if (row.protocolA && protocol != QLatin1String(row.protocolA) &&
            !(row.protocolB && protocol == QLatin1String(row.protocolB)))
            continue;
        if (registerPart.contains(QLatin1String("CCV")) || registerPart.contains(QLatin1String("TCV")))
            return true;
        if (row.refuse32cv && registerPart.contains(QLatin1String("32CV")))
            return true;
    }
    return false;
}

QString fieldText(const char *field)
{
    return Gb2312Codec::toUnicode(field, int(strnlen(field, 32)));
}

} // namespace

int checkAddressText(const AddressCheckContext &context, PlcAddr &record, const QString &text, int kind)
{
    const qint32 limit = context.addrRange;

    // A system register name of the kind asked for stands for a whole internal address.
    const SysRegisterTable &table = context.sysRegisters ? *context.sysRegisters : sysRegisterTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.key().compare(text, Qt::CaseInsensitive) != 0)
            continue;
        const QString address = it.value();
        const bool accepted = (kind == 0 && address.startsWith(QLatin1String("LB"), Qt::CaseInsensitive)) ||
                              (kind == 1 && address.startsWith(QLatin1String("LW"), Qt::CaseInsensitive));
        if (accepted) {
            record.nLinkNo = 0;
            record.nRegIndex = 0;
            record.nAddrType = qint8(kind);
            record.sText = text;
            record.sNumber = QStringLiteral("0");
            record.sRegister = text;
            record.sLinkName.clear();
            record.nLength = 1;
            return kAddressValid;
        }
        break; // only the first name that matches counts
    }

    if (pattern(0).match(text).hasMatch()) {
        if (kind != 0)
            return kAddressKindMismatch;
        const QString digits = text.mid(2);
        const int code = judgeInternalNumber(digits, limit);
        if (code != kAddressValid)
            return code;
        record.nLinkNo = 0;
        record.nRegIndex = 0;
        record.nAddrType = 0;
        record.sText = text;
        record.sNumber = digits;
        record.sRegister = QStringLiteral("LB");
        record.sLinkName.clear();
        record.nLength = 1;
        return kAddressValid;
    }

    const bool lw = pattern(1).match(text).hasMatch();
    if (lw || pattern(2).match(text).hasMatch()) {
        if (kind != 1)
            return kAddressKindMismatch;
        const int registerLength = lw ? 2 : 3;
        const QString digits = text.mid(registerLength);
        const int code = judgeInternalNumber(digits, limit);
        if (code != kAddressValid)
            return code;
        record.nLinkNo = 0;
        record.nRegIndex = lw ? 1 : 2;
        record.nAddrType = 1;
        record.sText = text;
        record.sNumber = digits;
        record.sRegister = text.left(registerLength);
        record.sLinkName.clear();
        record.nLength = 1;
        return kAddressValid;
    }

    if (pattern(3).match(text).hasMatch())
        return checkPlcAddress(context, record, text, kind);
    return kAddressBadFormat;
}

int checkPlcAddress(const AddressCheckContext &context, PlcAddr &record, const QString &text, int kind)
{
    const QStringList pieces = text.split(QLatin1Char(']'), Qt::KeepEmptyParts);
    if (pieces.size() != 2)
        return kAddressBadFormat;
    QString name = pieces[0];
    name.remove(QLatin1Char('['));
    const QString registerPart = pieces[1];

    if (!context.links)
        return kAddressNoProtocol;
    const ProtocolInfo *device = nullptr;
    int linkNumber = 0;
    for (int i = 0; i < context.links->size() && !device; ++i) {
        for (const ProtocolInfo &candidate : context.links->at(i).protocols) {
            if (candidate.deviceName == name) {
                device = &candidate;
                linkNumber = i + 1;
                break;
            }
        }
    }
    if (!device)
        return kAddressNoProtocol;
    if (device->manufacturer.isEmpty() || isRefusedRegister(device->manufacturer, device->protocol, registerPart))
        return kAddressKindMismatch;

    CommonDllAddrArg arg{Gb2312Codec::fromUnicode(device->manufacturer).toStdString(),
                         Gb2312Codec::fromUnicode(device->protocol).toStdString(),
                         Gb2312Codec::fromUnicode(registerPart).toStdString()};
    CommonDllAddrRecord answer{};
    const int code = checkStrAddr(arg, kind + 1, &answer);
    if (code != kAddressValid)
        return code;

    const QString registerName = fieldText(answer.registerName);
    const int registerIndex = device->registerLists[0].indexOf(registerName);
    record.nLinkNo = qint8(linkNumber);
    record.nRegIndex = qint8(registerIndex < 0 ? 255 : registerIndex);
    record.nAddrType = qint8(kind);
    record.sText = text;
    record.sNumber = fieldText(answer.number);
    record.sRegister = registerName;
    record.sLinkName = name;
    record.nLength = 1;
    return kAddressValid;
}

bool isAddressTextValid(const AddressCheckContext &context, const QString &text, int kind)
{
    PlcAddr scratch;
    return checkAddressText(context, scratch, text, kind) == kAddressValid;
}

QString addressCheckMessage(int code)
{
    switch (code) {
    case kAddressOutOfRange:
        return pickText("地址值超出范围！", "Address value out of range!");
    case kAddressKindMismatch:
        return pickText("寄存器类型与地址要求不匹配！", "Register type does not match address request!");
    case kAddressEmpty:
        return pickText("输入地址不能为空！", "The input address cannot be empty!");
    case kAddressNoProtocol:
        return pickText("没有添加该协议！", "The agreement is not added!");
    default:
        return pickText("输入格式错误！", "Input format error!");
    }
}

QString writeRefusalText(const AddressCheckContext &context, const PlcAddr &record)
{
    ProtocolInfo device;
    LinkInfo link;
    if (!context.links || !findLinkOfAddr(*context.links, record, device, link))
        return QString();
    const PlcProtocolDef *protocol =
        PlcRegisterTable::findProtocol(Gb2312Codec::fromUnicode(device.protocol).toStdString());
    const PlcRegisterDef *reg = protocol ? PlcRegisterTable::findRegister(*protocol, record.sRegister.toStdString()) : nullptr;
    if (!reg || PlcRegisterTable::writesRegister(*protocol, *reg))
        return QString();
    return pickText(QStringLiteral("%1协议的%2寄存器只能读取，触摸屏不能写入！"),
                    QStringLiteral("The register %2 of the protocol %1 can only be read; the panel cannot "
                                   "write it!"))
        .arg(device.protocol, QString::fromLatin1(reg->name));
}

QString writeAddressLabel()
{
    return QString::fromUtf8("写入地址");
}

QString bitAddressLabel()
{
    return QString::fromUtf8("位地址");
}

void showTabsOf(QWidget *field)
{
    for (QWidget *w = field; w && w->parentWidget(); w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
}

bool checkAddressEdit(const AddressCheckContext &context, PlcAddr &record, const QString &fieldLabel,
                      QLineEdit *edit, int kind, QWidget *boxParent)
{
    PlcAddr checked = record;
    const int code = checkAddressText(context, checked, edit->text(), kind);
    if (code == kAddressValid) {
        record = checked;
        record.nAddrType = qint8(kind);
        edit->setText(record.sText);
        return true;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                    fieldLabel + addressCheckMessage(code), QMessageBox::NoButton,
                    context.messageParent ? context.messageParent : boxParent);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    box.exec();
    // The check may run for a field of another tab than the one shown (OK pressed elsewhere).
    showTabsOf(edit);
    edit->setFocus();
    edit->selectAll();
    return false;
}
