/*
 * Builds the list of serial PLC drivers from a directory tree with one subdirectory per maker, and
 * separately a table of maker labels from a text file. The catalogue path runs from the maker
 * directories to their .ini files, which are read as XML, then to each PLC element and its fields;
 * two tables tie element names to members of the driver record. A missing directory or file gives
 * an empty or shorter result, not an error. Nothing is cached, so each call reads the disk again.
 */
#include "serialdrivercatalog.h"

#include "gb2312codec.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QLatin1String kPlcTag("PLC");

struct NumberField { const char *name; qint32 SerialDriverInfo::*field; };
struct ListField { const char *name; QStringList SerialDriverInfo::*field; };

// Ties element names to the integer members they fill. A new numeric field needs only a row here,
// since both the element test and the field reader look names up in this table. Letter case
// counts.
const NumberField kNumberFields[] = {
    {"Baud", &SerialDriverInfo::Baud},
    {"DataBits", &SerialDriverInfo::DataBits},
    {"StopBits", &SerialDriverInfo::StopBits},
    {"Parity", &SerialDriverInfo::Parity},
    {"DefaultStation", &SerialDriverInfo::DefaultStation},
    {"DefaultTimeout", &SerialDriverInfo::DefaultTimeout},
    {"DefaultMaxRwLen", &SerialDriverInfo::DefaultMaxRwLen},
    {"DefaultRetryTimes", &SerialDriverInfo::DefaultRetryTimes},
    {"DefaultIntervalTime", &SerialDriverInfo::DefaultIntervalTime},
    {"DefaultCollectRate", &SerialDriverInfo::DefaultCollectRate},
};

const ListField kListFields[] = {
    {"BIT_ADDR_REG", &SerialDriverInfo::BIT_ADDR_REG},
    {"WORT_ADDR_REG", &SerialDriverInfo::WORT_ADDR_REG},
    {"DWORT_ADDR_REG", &SerialDriverInfo::DWORT_ADDR_REG},
    {"ALL_ADDR_REG", &SerialDriverInfo::ALL_ADDR_REG},
    {"ALL_ADDR_RADIX", &SerialDriverInfo::ALL_ADDR_RADIX},
    {"ADDR_RANGE", &SerialDriverInfo::ADDR_RANGE},
};

const NumberField *numberField(QStringView name)
{
    for (const NumberField &f : kNumberFields) {
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}

const ListField *listField(QStringView name)
{
    for (const ListField &f : kListFields) {
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}

// Must accept every name that readSerialDriverFields handles, because the parser passes on no
// other elements.
bool isDriverElement(QStringView name)
{
    return name == QLatin1String("DriverName") || name == QLatin1String("WorkMode") || numberField(name) ||
        listField(name);
}

// Directory listings come in no particular order on Linux; the catalogue lists by name with
// letter case ignored, and names that differ only in case in a fixed order.
void sortByName(QFileInfoList &entries)
{
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const int c = QString::compare(a.fileName(), b.fileName(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.fileName() < b.fileName();
    });
}

// One line of the label file without its LF or CR LF; empty once the file has ended.
QString readLabelLine(QFile &file)
{
    QByteArray line = file.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    // The LF has to go first: only then is the CR of a CR LF pair the last byte.
    if (line.endsWith('\r'))
        line.chop(1);
    return Gb2312Codec::toUnicode(line);
}

} // namespace

QVector<SerialMakerEntry> loadSerialDriverCatalog()
{
    QVector<SerialMakerEntry> catalog;
    const QDir dir(QDir::currentPath() + QLatin1Char('/') + QLatin1String(kSerialCatalogDir));
    if (!dir.exists())
        return catalog;
    QFileInfoList makers = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    sortByName(makers);
    for (const QFileInfo &maker : makers) {
        SerialMakerEntry entry;
        entry.Drivers = scanSerialMakerDir(maker.filePath());
        // A maker directory that yields no driver is left out of the catalogue.
        if (entry.Drivers.isEmpty())
            continue;
        entry.Maker = maker.fileName();
        catalog.append(entry);
    }
    return catalog;
}

// One file may hold several PLC elements, and each one that is read to its end gives an entry, all
// with the same DriverFile. Entries follow the sorted file names, then the order within the file.
QVector<SerialDriverInfo> scanSerialMakerDir(const QString &makerDir)
{
    QVector<SerialDriverInfo> drivers;
    SerialDriverInfo working;
    QDir dir(makerDir);
    dir.setNameFilters({QStringLiteral("*.ini")});
    QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Unsorted | QDir::IgnoreCase);
    sortByName(files);
    for (const QFileInfo &fileInfo : files) {
        QFile file(fileInfo.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd() && !reader.hasError()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == kPlcTag && parseSerialDriverIni(reader, working)) {
                // Keeps the name up to its first dot, so a.b.ini gives a.
                working.DriverFile = fileInfo.fileName().section(QLatin1Char('.'), 0, 0);
                drivers.append(working);
            }
        }
        // Malformed XML is only logged; drivers completed before the error stay in the list.
        if (reader.hasError())
            qDebug() << fileInfo.filePath() << reader.errorString();
    }
    return drivers;
}

// Expects the reader on the start of a PLC element and leaves it on the matching end with true.
// False means that the document ended or broke first, and the caller then adds no entry.
bool parseSerialDriverIni(QXmlStreamReader &reader, SerialDriverInfo &info)
{
    reader.readNext();
    while (true) {
        if (reader.isEndElement() && reader.name() == kPlcTag)
            return true;
        if (reader.isStartElement() && isDriverElement(reader.name()))
            readSerialDriverFields(reader, info);
        if (reader.atEnd() || reader.hasError())
            return false;
        reader.readNext();
    }
}

void readSerialDriverFields(QXmlStreamReader &reader, SerialDriverInfo &info)
{
    // Copied before the reader moves on, because its name belongs to the current token.
    const QString name = reader.name().toString();
    reader.readNext();
    // An element without text, such as an empty Baud, changes nothing in the record.
    if (!reader.isCharacters())
        return;
    const QString text = reader.text().toString();
    if (name == QLatin1String("DriverName")) {
        info.DriverName = text;
    } else if (name == QLatin1String("WorkMode")) {
        static const char *const kModes[] = {"RS232", "RS485", "RS422"};
        // WorkMode is the index in kModes, so rs485 gives 1; text that matches none of the three
        // keeps 3.
        info.WorkMode = 3;
        for (int i = 0; i < 3; ++i) {
            if (text.compare(QLatin1String(kModes[i]), Qt::CaseInsensitive) == 0) {
                info.WorkMode = i;
                break;
            }
        }
    } else if (const NumberField *number = numberField(name)) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        // Text that is not a whole decimal number gives 0: 9600 is stored as it is, 9600bps
        // becomes 0.
        info.*(number->field) = ok ? value : 0;
    } else if (const ListField *list = listField(name)) {
        // Empty parts and blanks are kept, so X,,M gives three entries with an empty one in the
        // middle.
        info.*(list->field) = text.split(QLatin1Char(','));
    } else {
        return;
    }
    info.LinkKind = 1;
}

// The first line holds the number of label lines that follow. Each label is stored whole under its
// part before the first bracket: Abc(Def) gets the key Abc, and a line without a bracket is its
// own key. Of two lines with the same key the later one stays.
QMap<QString, QString> loadSerialMakerLabels()
{
    QMap<QString, QString> labels;
    QFile file(QStringLiteral("%1/serial_driver.ini").arg(QLatin1String(kSerialCatalogDir)));
    if (!file.open(QIODevice::ReadOnly))
        return labels;
    bool ok = false;
    const int count = readLabelLine(file).toInt(&ok, 10);
    if (!ok || count <= 0)
        return labels;
    for (int i = 0; i < count; ++i) {
        // Lines missing at the end of the file count as empty; they all give the one entry
        // with an empty key, so the first of them is enough (a huge count cannot stall here).
        const bool ended = file.atEnd();
        const QString line = readLabelLine(file);
        const int bracket = line.indexOf(QLatin1Char('('));
        labels.insert(bracket < 0 ? line : line.left(bracket), line);
        if (ended)
            break;
    }
    return labels;
}
