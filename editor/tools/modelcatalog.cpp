/*
 * Reads XML model catalogues into two maps, one of descriptions and one of parameters, both keyed
 * by model name. The load methods go through readCatalogFile, which finds each Model start tag and
 * hands the reader to readModel; that fills one record and inserts it at the end tag. Tables of
 * element names and member pointers decide both whether an element counts and which field it
 * fills. All steps on a file share one reader, so each must leave it where the next can go on. The
 * default descriptions are loaded through instance() until one full read succeeds, the parameters
 * at each paramMap() call.
 */
#include "modelcatalog.h"

#include "sysparameter.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

#include <iterator>

namespace {

const QLatin1String kModelTag("Model");

// A number of the field's type in the given base; anything else (empty, other characters, too
// large) is 0.
qint32 toInt32(const QString &text, int base)
{
    // In base 16 the text "1F" gives 31; in base 10 it fails and gives 0.
    bool ok = false;
    const int value = text.toInt(&ok, base);
    return ok ? value : 0;
}

// In base 16 "80000000" is 2147483648, which fits here but is too large for toInt32 and would
// become 0 there.
quint32 toUInt32(const QString &text, int base)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, base);
    return ok ? value : 0;
}

// The word true in any mix of capitals and small letters, nothing around it.
bool toFlag(const QString &text)
{
    return text.toLower() == QLatin1String("true");
}

// A row ties an XML element name to the record member it fills. The member pointer is applied to a
// given record, as in desc.*(row->field), so one constant table serves all records.
struct DescText { const char *name; QString ModelDesc::*field; };
struct DescFlag { const char *name; bool ModelDesc::*field; };

const DescText kDescTexts[] = {
    {"Pixels", &ModelDesc::Pixels}, {"Memory", &ModelDesc::Memory},
    {"Flash", &ModelDesc::Flash},   {"Voltage", &ModelDesc::Voltage},
};
const DescFlag kDescFlags[] = {
    {"COM1", &ModelDesc::COM1}, {"COM2", &ModelDesc::COM2}, {"COM3", &ModelDesc::COM3},
    {"CAN1", &ModelDesc::CAN1}, {"CAN2", &ModelDesc::CAN2}, {"USB", &ModelDesc::USB},
    {"Ethernet", &ModelDesc::Ethernet},
};

// Signed numbers carry their base per row because the tables mix decimal and hexadecimal ones;
// readParamElement reads the unsigned ones in base 16.
struct ParamInt { const char *name; qint32 ModelParam::*field; int base; };
struct ParamUInt { const char *name; quint32 ModelParam::*field; };
struct ParamFlag { const char *name; bool ModelParam::*field; };
struct ParamText { const char *name; QString ModelParam::*field; };

// The base decides the value: "10" under maxScreen is 10, but "10" under TransBuf is 16. A wrong
// base here gives a wrong number without any error.
const ParamInt kParamInts[] = {
    {"Device", &ModelParam::Device, 10},
    {"USB", &ModelParam::USB, 10},
    {"TransBuf", &ModelParam::TransBuf, 16},
    {"UploadSize", &ModelParam::UploadSize, 16},
    {"Pagenocolect", &ModelParam::Pagenocolect, 16},
    {"Pagecolect", &ModelParam::Pagecolect, 16},
    {"SigleScreen", &ModelParam::SigleScreen, 16},
    {"SigleScreenBK", &ModelParam::SigleScreenBK, 16},
    {"macrofileSize", &ModelParam::macrofileSize, 16},
    {"SiglecontrolSize", &ModelParam::SiglecontrolSize, 16},
    {"maxScreen", &ModelParam::maxScreen, 10},
    {"maxControl", &ModelParam::maxControl, 10},
    {"controlFileSize", &ModelParam::controlFileSize, 16},
    {"controlParaFileSize", &ModelParam::controlParaFileSize, 16},
    {"screenFileSize", &ModelParam::screenFileSize, 16},
    {"addrRange", &ModelParam::addrRange, 10},
    {"gifFrames", &ModelParam::gifFrames, 10},
    {"MfbStates", &ModelParam::MfbStates, 10},
    {"MonitorStates", &ModelParam::MonitorStates, 10},
    {"collectMaxsize", &ModelParam::collectMaxsize, 10},
    {"collectMaxlength", &ModelParam::collectMaxlength, 10},
    {"collectMen", &ModelParam::collectMen, 16},
};
const ParamFlag kParamFlags[] = {
    {"buseSPI", &ModelParam::buseSPI}, {"bDataHL", &ModelParam::bDataHL}, {"bgb2312", &ModelParam::bgb2312},
};
const ParamUInt kParamUInts[] = {
    {"macroRWEntry", &ModelParam::macroRWEntry},
    {"macrogetData", &ModelParam::macrogetData},
    {"macroEntry", &ModelParam::macroEntry},
};
const ParamText kParamTexts[] = {
    {"macroEntryStr", &ModelParam::macroEntryStr}, {"guilib", &ModelParam::guilib},
    {"guilibT", &ModelParam::guilibT},             {"script", &ModelParam::script},
    {"macroLB", &ModelParam::macroLB},             {"macroLW", &ModelParam::macroLW},
    {"macroRWI", &ModelParam::macroRWI},           {"HzFile", &ModelParam::HzFile},
    {"fbottomFile", &ModelParam::fbottomFile},     {"cbottomFile", &ModelParam::cbottomFile},
    {"offlineExe", &ModelParam::offlineExe},       {"onlineExe", &ModelParam::onlineExe},
    {"com1Suffix", &ModelParam::com1Suffix},       {"com2Suffix", &ModelParam::com2Suffix},
    {"drivePath", &ModelParam::drivePath},         {"startScreen", &ModelParam::startScreen},
};

// Returns the first row whose name equals the element's, letter case included, or null when there
// is none.
template <typename Table>
const auto *findField(const Table &table, const QString &name)
{
    for (const auto &row : table) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    // The deduced return type must be the same for both returns, so the null is cast to the row
    // pointer type; a bare nullptr would not compile.
    return static_cast<decltype(&*std::begin(table))>(nullptr);
}

// Inch and Colors have their own branches in readDescElement and stand in no table, so they are
// named here. An element that fails this test is passed over, even if a branch for it exists.
bool isDescElement(const QString &name)
{
    return name == QLatin1String("Inch") || name == QLatin1String("Colors") || findField(kDescTexts, name) ||
        findField(kDescFlags, name);
}

// A further parameter table has to be added here as well as in readParamElement.
bool isParamElement(const QString &name)
{
    return findField(kParamInts, name) || findField(kParamFlags, name) || findField(kParamUInts, name) ||
        findField(kParamTexts, name);
}

// Moves the reader one token on from an element's start tag; the element's text when that
// token is character data. An empty element, a comment or a child element give no text.
bool elementText(QXmlStreamReader &reader, QString *text)
{
    // For an empty element this token is its own end tag, which is then used up; readModel goes on
    // from there.
    reader.readNext();
    if (!reader.isCharacters())
        return false;
    *text = reader.text().toString();
    return true;
}

// Reads the Model elements of one catalogue file. The root element is passed over whatever
// its name, since only Model elements are read.
template <typename ReadModel>
bool readCatalogFile(const QString &fileName, const QString &rootName, ReadModel readModel)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        // Only the root's start tag is passed over, not its content, so the models inside are
        // still reached.
        if (!reader.isStartElement() || reader.name() == rootName)
            continue;
        if (reader.name() == kModelTag)
            readModel(reader);
    }
    // An empty or cut-off document ends in a reader error too. Models inserted before it stay in
    // the map, and the false result makes ensureDescLoaded try again at its next call.
    if (reader.hasError()) {
        qDebug() << reader.errorString();
        return false;
    }
    return true;
}

// Reads one model: its name, then its elements up to its end tag, into a default record.
// A model cut off by the end of the document or by damage is dropped; a name already in the
// map keeps its first record.
template <typename Record, typename IsElement, typename ReadElement>
void readModel(QXmlStreamReader &reader, QMap<QString, Record> &map, IsElement isElement, ReadElement readElement)
{
    const QString name = reader.attributes().value(QLatin1String("name")).toString();
    Record record;
    while (true) {
        reader.readNext();
        // Leaves before the insert below, so a half-read record never enters the map.
        if (reader.atEnd() || reader.hasError())
            return;
        if (reader.isEndElement() && reader.name() == kModelTag)
            break;
        // Fields without an element keep their defaults; when an element occurs twice in a model,
        // the later text wins.
        if (reader.isStartElement() && isElement(reader.name().toString()))
            readElement(reader, record);
    }
    // QMap::insert would replace an existing record, so this test is what keeps the first one. It
    // also means that reading a file again leaves existing entries as they are.
    if (!map.contains(name))
        map.insert(name, record);
}

} // namespace

ModelCatalog &ModelCatalog::instance()
{
    static ModelCatalog catalog;
    catalog.ensureDescLoaded();
    return catalog;
}

void ModelCatalog::ensureDescLoaded()
{
    if (!m_descLoaded)
        m_descLoaded = loadModelDescFile();
}

// The result refers to the live map, so later loads show through it. After a failed read it still
// holds the models known so far.
const QMap<QString, ModelParam> &ModelCatalog::paramMap()
{
    loadModelParamFile();
    return m_paramMap;
}

bool ModelCatalog::loadModelDescFile()
{
    return readCatalogFile(QString::fromLatin1(kDescFile), QStringLiteral("EKModel"),
                           [this](QXmlStreamReader &r) { readDescModel(r); });
}

bool ModelCatalog::loadModelParamFile()
{
    return readCatalogFile(QString::fromLatin1(kParamFile), QStringLiteral("EKModel"),
                           [this](QXmlStreamReader &r) { readParamModel(r); });
}

bool ModelCatalog::loadModelCatalogue(const QString &fileName)
{
    return readCatalogFile(fileName, rootNameFor(fileName), [this](QXmlStreamReader &r) { readDescModel(r); });
}

void ModelCatalog::findProjectModel(const ModelSetup &model)
{
    // The default file goes first, so its record for a name wins over one in an edition file.
    ensureDescLoaded();
    for (const QString &file : model.modelFiles) {
        loadModelCatalogue(file);
        // Tested after each load, so the first edition file is read even when the name is already
        // known; files after the match are not read.
        if (m_descMap.contains(model.modelName))
            return;
    }
}

// The first code in list order found anywhere in the string wins, folders included and letter case
// counted. "EDmodel.dat" gives "EDModel"; a name with none of the codes gives "TVNModel".
QString ModelCatalog::rootNameFor(const QString &fileName)
{
    static const char *const kCodes[] = {"HMI", "EE", "ED", "EI", "EG", "EH", "EC", "EF", "EJ", "EB", "EK"};
    for (const char *code : kCodes) {
        if (fileName.contains(QLatin1String(code)))
            return QLatin1String(code) + QLatin1String("Model");
    }
    return QStringLiteral("TVNModel");
}

void ModelCatalog::readDescModel(QXmlStreamReader &reader)
{
    readModel(reader, m_descMap, isDescElement, readDescElement);
}

void ModelCatalog::readParamModel(QXmlStreamReader &reader)
{
    readModel(reader, m_paramMap, isParamElement, readParamElement);
}

void ModelCatalog::readDescElement(QXmlStreamReader &reader, ModelDesc &desc)
{
    const QString name = reader.name().toString();
    // Tested before elementText, which moves the reader, so an unknown element leaves the reader
    // where it was.
    if (!isDescElement(name))
        return;
    QString text;
    if (!elementText(reader, &text))
        return;
    if (name == QLatin1String("Inch")) {
        bool ok = false;
        const double inch = text.toDouble(&ok);
        desc.Inch = ok ? inch : 0;
    } else if (name == QLatin1String("Colors")) {
        desc.Colors = toInt32(text, 10);
    } else if (const auto *row = findField(kDescTexts, name)) {
        desc.*(row->field) = text;
    } else if (const auto *flag = findField(kDescFlags, name)) {
        desc.*(flag->field) = toFlag(text);
    }
}

void ModelCatalog::readParamElement(QXmlStreamReader &reader, ModelParam &param)
{
    const QString name = reader.name().toString();
    if (!isParamElement(name))
        return;
    QString text;
    if (!elementText(reader, &text))
        return;
    // The tables are tried in turn and the first hit stores the value, so an element name should
    // stand in just one of the four.
    if (const auto *row = findField(kParamInts, name))
        param.*(row->field) = toInt32(text, row->base);
    else if (const auto *flag = findField(kParamFlags, name))
        param.*(flag->field) = toFlag(text);
    else if (const auto *word = findField(kParamUInts, name))
        param.*(word->field) = toUInt32(text, 16);
    else if (const auto *textRow = findField(kParamTexts, name))
        param.*(textRow->field) = text;
}

// A default record, as value() gives for an unknown name, yields "0.0 inch", "(nandFlash)" and
// empty port texts.
void ModelCatalog::applyModelTexts(const ModelDesc &desc, ModelSetup &m)
{
    m.modelText1 = desc.inchText();
    m.pixelText = desc.pixels();
    m.modelText2 = desc.lcdText();
    m.modelText3 = desc.memory();
    m.modelText4 = desc.flashText();
    m.modelText5 = desc.voltage();
    m.modelText6 = desc.comText();
    m.modelText7 = desc.canText();
    m.modelText8 = desc.usbText();
    m.modelText9 = desc.ethernetText();
}
