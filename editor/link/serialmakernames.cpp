#include "serialmakernames.h"

#include "language.h"

#include <QCoreApplication>

namespace {

struct MakerRow { const char *key; const char *suffix; };

// The makers the editor knows, with the Chinese name shown behind the key in both languages.
const MakerRow kMakers[] = {
    {"AIBUS", "(厦门宇电)"}, {"Custom", "(自定义)"}, {"DELTA", "(台达)"},
    {"EMERSON", "(艾默生)"}, {"FATEK", "(永宏)"},   {"FUJI", "(富士)"},
    {"Graphic", nullptr},    {"Haiwell", "(海为)"}, {"HOLLYSYS", "(和利时)"},
    {"HUIXIANG", "(汇想)"},  {"KEWEI", "(科威)"},   {"KEYENCE", "(基恩士)"},
    {"Tessmar", "(泰斯)"},   {"DRAVEK", "(德沃)"},  {"LG", "(驱动)"},
    {"midea", "(美的)"},     {"MITSUBISHI", "(三菱)"}, {"MODBUS", nullptr},
    {"OMRON", "(欧姆龙)"},   {"PANASONIC", "(松下)"}, {"POWTRAN", "(普传)"},
    {"QUANQIAO", "(全桥)"},  {"SIEMENS", "(西门子)"}, {"VIGOR", "(丰炜)"},
    {"XIKONG", "(矽控)"},    {"SORVIK", "(索维)"},  {"YUANDA", "(远大)"},
    {"Dozari", "(弗朗科)"},  {"Q-Dar", "(奎达)"},
};

} // namespace

QString localizedMakerName(const QString &key, const QMap<QString, QString> &labels)
{
    if (!g_bEnglish) {
        const auto it = labels.constFind(key);
        if (it != labels.constEnd())
            return it.value();
    }
    return key;
}

QString makerDisplayText(const QString &key, const QMap<QString, QString> &labels, const char *context)
{
    const QString localized = localizedMakerName(key, labels);
    for (const MakerRow &row : kMakers) {
        if (localized == QString::fromUtf8(row.key))
            return row.suffix ? localized + QCoreApplication::translate(context, row.suffix) : localized;
    }
    // A label line that names no table key ("MITSUBISHI(三菱)") is a display text of its own:
    // refusing it would leave the maker an empty entry that the box cannot tell from another.
    return localized != key ? localized : QString();
}

int findMakerByDisplayText(const QVector<SerialMakerEntry> &catalog, const QMap<QString, QString> &labels,
                           const QString &displayText, const char *context)
{
    for (int i = 0; i < catalog.size(); ++i) {
        if (makerDisplayText(catalog[i].Maker, labels, context) == displayText)
            return i;
    }
    return -1;
}

QStringList protocolsForPortType(const SerialMakerEntry &maker, int portType)
{
    QStringList names;
    for (const SerialDriverInfo &driver : maker.Drivers) {
        const bool serial = portType == 1 && (driver.LinkKind == 1 || driver.LinkKind == 3);
        const bool ethernet = portType == 2 && (driver.LinkKind == 2 || driver.LinkKind == 3);
        if (serial || ethernet)
            names.append(driver.DriverFile);
    }
    return names;
}

const SerialDriverInfo *findDriverByDisplayText(const QVector<SerialMakerEntry> &catalog,
                                                const QMap<QString, QString> &labels,
                                                const QString &makerText, const QString &protocol,
                                                const char *context)
{
    const int maker = findMakerByDisplayText(catalog, labels, makerText, context);
    if (maker < 0)
        return nullptr;
    for (const SerialDriverInfo &driver : catalog[maker].Drivers) {
        if (driver.DriverFile == protocol)
            return &driver;
    }
    return nullptr;
}

QString lengthNoteText(const QString &makerText, const QString &protocol)
{
    const bool sorvik = protocol.contains(QLatin1String("Sorvik_XC"));
    if (!sorvik && !makerText.contains(QLatin1String("PANASONIC")))
        return QString();
    const QString title = QCoreApplication::translate("ProtocolDlg", g_bEnglish ? "Prompt: " : "温馨提示：");
    const QString message = QCoreApplication::translate(
        "ProtocolDlg", g_bEnglish ? "The maximum read write length cannot exceed 24" : "最大读写长度不能超过24");
    return title + (sorvik ? protocol : makerText) + message;
}
