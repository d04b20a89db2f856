// The static text's form in the project stream and its compiled record. The per-language
// look came with version 112: older data holds it once, in the single fields.
#include "statictextitem.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QtEndian>

#include "mainwindowservices.h"
#include "streamlists.h"
#include "sysparameter.h"

namespace {

// From this version on, a language record also carries its own colours, alpha, pattern and letter
// spacing, and the stream ends with the current language and the language count. save and load
// both compare against it, so the two stay in step.
constexpr int kLanguageLookVersion = 112;
// The page offers fill patterns 0 to 12 and letter spacing 0 to 99; a record beyond them is
// taken as damaged and follows the first record.
constexpr qint32 kLastPattern = 12;
constexpr qint32 kLastWordInterval = 99;

// Gives the version of the stream in hand, or PROJECT_FILE_VERSION when there are no main window
// services. save and load both choose their layout by it.
int dataVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

// Falls back to 1 when the services or the system parameters are absent, so a record built without
// a project still states one language.
int projectLanguageCount()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    return sys ? sys->model.languageCount : 1;
}

// QDataStream stores neither names nor types here, so the order and the width of these fields must
// match readRecord exactly. A field changed on one side alone shifts whatever is read after it.
void writeRecord(QDataStream &out, const StaticTextLanRecord &r, bool withLook)
{
    out << r.bFitSize << r.bBold << r.nFontIndex << r.sFontName << r.nTextSizeIndex << r.nTextSize << r.bItalic
        << r.sFontColor << r.nAlignment << r.bUnderline << r.sText << r.sSpare;
    // The look goes at the end of the record, so the older layout is the same record without its
    // last five fields.
    if (withLook)
        out << r.sBackColor << r.sFrontColor << r.nAlpha << r.nPattern << r.nWordInterval;
}

void readRecord(QDataStream &in, StaticTextLanRecord &r, bool withLook)
{
    in >> r.bFitSize >> r.bBold >> r.nFontIndex >> r.sFontName >> r.nTextSizeIndex >> r.nTextSize >> r.bItalic
        >> r.sFontColor >> r.nAlignment >> r.bUnderline >> r.sText >> r.sSpare;
    if (withLook)
        in >> r.sBackColor >> r.sFrontColor >> r.nAlpha >> r.nPattern >> r.nWordInterval;
}

} // namespace

void StaticTextItem::save(QDataStream &stream)
{
    const bool withLook = dataVersion() >= kLanguageLookVersion;
    QVisableItem::save(stream);
    const StaticTextPara &p = m_para;
    // The single fields have their own fixed order, which is not that of the struct. Their widths
    // count too: nFontIndex takes 16 bits here but 32 in a language record. The spare fields hold
    // their places in the stream.
    stream << p.bFitSize << p.bCopyFirstLan << p.nAlignIndex << p.nStyle << p.nAlpha << p.sText << p.nWordInterval
           << p.nTextSize << p.sFontColor << p.sFontName << p.nPattern << p.sFrontColor << p.sBackColor << p.nSpare1
           << p.bBold << p.bItalic << p.bUnderline << p.nSpare7 << p.nFontIndex << p.nTextSizeIndex << p.nSpare5
           << p.nSpare2 << p.nSpare3 << p.nSpare4 << p.nSpare6;
    writeCountedList(stream, p.vLanguages,
                     [withLook](QDataStream &out, const StaticTextLanRecord &r) { writeRecord(out, r, withLook); });
    if (withLook)
        stream << p.nCurLan << p.nLanCount;
}

void StaticTextItem::load(QDataStream &stream)
{
    const bool withLook = dataVersion() >= kLanguageLookVersion;
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    StaticTextPara &p = m_para;
    stream >> p.bFitSize >> p.bCopyFirstLan >> p.nAlignIndex >> p.nStyle >> p.nAlpha >> p.sText >> p.nWordInterval
        >> p.nTextSize >> p.sFontColor >> p.sFontName >> p.nPattern >> p.sFrontColor >> p.sBackColor >> p.nSpare1
        >> p.bBold >> p.bItalic >> p.bUnderline >> p.nSpare7 >> p.nFontIndex >> p.nTextSizeIndex >> p.nSpare5
        >> p.nSpare2 >> p.nSpare3 >> p.nSpare4 >> p.nSpare6;
    if (stream.status() != QDataStream::Ok)
        return;
    // The records grow one by one, so a damaged count fails the read instead of sizing a list.
    QVector<StaticTextLanRecord> &list = p.vLanguages;
    // The lambda looks at the list being filled. Once it holds a record, a later one with pattern
    // 40 takes the first one's pattern, and 99 is the last spacing kept as read. While the list is
    // empty there is nothing to follow, so the value stays.
    readCountedList(stream, list, [&list, withLook](QDataStream &in, StaticTextLanRecord &r) {
        readRecord(in, r, withLook);
        if (withLook && !list.isEmpty()) {
            if (r.nPattern > kLastPattern)
                r.nPattern = list.first().nPattern;
            if (r.nWordInterval > kLastWordInterval)
                r.nWordInterval = list.first().nWordInterval;
        }
    });
    if (stream.status() != QDataStream::Ok)
        return;
    if (withLook) {
        stream >> p.nCurLan >> p.nLanCount;
        return;
    }
    // The rest serves data older than the per-language look: its records get the single fields'
    // look, and this font name takes the place of "Droid Sans Fallback" in them.
    const QString songTi = QCoreApplication::translate("StaticTextItem", "宋体");
    for (StaticTextLanRecord &r : list) {
        r.sBackColor = p.sBackColor;
        r.sFrontColor = p.sFrontColor;
        r.nAlpha = p.nAlpha;
        r.nPattern = p.nPattern;
        r.nWordInterval = p.nWordInterval;
        if (r.sFontName == QLatin1String("Droid Sans Fallback"))
            r.sFontName = songTi;
    }
    // Older streams hold neither value, so both are set here rather than left from whatever the
    // item held before the load.
    p.nCurLan = 0;
    p.nLanCount = 1;
}

// --- Compiled record ---------------------------------------------------------------------------

bool StaticTextItem::buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex,
                                 QStringList *errors)
{
    // The head is built first, so on failure the caller's record is left as it was.
    ControlParaHead head;
    if (!buildHead(head, context, itemIndex, errors))
        return false;
    // Zero filling gives the bytes that are not written below a defined value.
    record = QByteArray(kRecordSize, '\0');
    auto *b = reinterpret_cast<uchar *>(record.data());
    std::copy(head.bytes.begin(), head.bytes.end(), b);
    qToLittleEndian<quint16>(0, b + 160);
    // Stored low byte first: with three languages, byte 162 is 3 and byte 163 is 0.
    qToLittleEndian<quint16>(quint16(projectLanguageCount()), b + 162);
    return true;
}

void StaticTextItem::compile(int, int *, int itemIndex)
{
    // The context and the error list come from appendRecord; the item adds its index. The lambda
    // holds references to this call's locals, so it must not outlive the call.
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
