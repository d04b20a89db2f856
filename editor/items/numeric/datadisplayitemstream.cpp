// The display's form in the project stream: the display type, the picture kind and the record
// of that display type. Fields that later project versions brought are written and read only
// from those versions on; a reader leaves missing ones at their defaults.
#include "datadisplayitem.h"

#include <QDir>
#include <QDataStream>

#include "itemchildren.h"
#include "mainwindowservices.h"
#include "picturelookup.h"

namespace {

// Both save and load test their optional fields against this number, so the two agree on which
// fields are in the stream. Without the main services it is the current project version.
int streamVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

// Reads a value of the stream's width into a field of another width.
template <typename Wire, typename Field>
void get(QDataStream &in, Field &field)
{
    // Reading through Wire fixes the number of bytes taken from the stream whatever the field's
    // own type is; it is the counterpart of the qint32 casts in save. After a failed read the
    // field keeps the value it had.
    Wire v{};
    in >> v;
    if (in.status() == QDataStream::Ok)
        field = Field(v);
}

} // namespace

// The stream carries no field names, so load has to read the same fields in the same order and
// widths. A new field goes at the end of its record, under a version test of its own, in both
// methods. The pixel rectangles are not written, because storeGeometry takes them from the scene
// at each compile.
void DataDisplayItem::save(QDataStream &s)
{
    const int version = streamVersion();
    QVisableItem::save(s);
    // The display type appears twice: here, where it tells load which record follows, and again as
    // the first field of that record.
    s << qint32(nDisplayType) << qint32(nPicType);
    if (nDisplayType == Numeric) {
        const ValueDisplayPara &n = m_numeric;
        // Fields without a cast are written in their declared width, qint16 as two bytes and bool
        // as one, so changing the type of such a member changes the file format.
        s << qint32(n.nDisplayType) << n.sPicPath << n.sMonitorAddr << n.bAllowInput << n.bScale << n.nDataType
          << n.nFontIndex << n.sFontName << n.nFontSizeIndex << n.nTotalDigits << n.nDecimals << qint32(n.nReserved1)
          << n.sValueColor << n.sValueBackColor << n.sHighColor << n.sLowColor << n.sReserved << n.monitorAddr
          << n.bUseMacro << n.sMacroName << n.sMacroEntry << n.nReserved2 << n.nLimitSource << n.maxLimitAddr
          << n.minLimitAddr << n.sMaxLimit << n.sMinLimit << n.bInputIsMonitor << n.inputAddr << n.nLeadingStyle
          << n.bPassword << n.bRangeShow << n.nRangeSource << n.sHighLimit << n.sLowLimit << n.highLimitAddr
          << n.lowLimitAddr;
        // These tests add up: version 111 writes b3D, gain and offset, while version 103 stops
        // after b3D.
        if (version >= 103)
            s << n.b3D;
        if (version >= 111)
            s << n.sGain << n.sOffset;
        if (version >= 112)
            s << qint32(n.nTransparency) << n.bShowMonitorAddr << n.bCustomShow << n.sCustomText << n.bShowInputFlag;
    } else if (nDisplayType == Ascii) {
        const AsciiDisplayPara &a = m_ascii;
        s << qint32(a.nDisplayType) << a.sPicPath << a.sMonitorAddr << a.nDataType << a.bAllowInput << a.nFontIndex
          << a.sFontName << a.nFontSizeIndex << a.nCharCount << qint32(a.nReserved1) << a.nGB2312 << a.sTextColor
          << a.sBackColor << a.monitorAddr << a.sAuxAddr << a.auxAddr << a.bUseMacro << a.sMacroName
          << a.sMacroEntry << a.nReserved2 << a.bInputIsMonitor << a.inputAddr << a.bSwapBytes;
        if (version >= 103)
            s << a.b3D;
        if (version >= 112)
            s << qint32(a.nTransparency) << a.bShowMonitorAddr << a.bShowInputFlag;
        // Follows the fields of version 112, so a reader of a version 112 or 113 stream ends
        // exactly before it.
        if (version >= 114)
            s << a.bAutoWrap;
    } else if (nDisplayType == DateTime) {
        const DateTimeDisplayPara &d = m_dateTime;
        s << qint32(d.nDisplayType) << d.sPicPath << d.nFontIndex << d.sFontName << d.nFontSizeIndex << d.nReserved2
          << d.nDateFormat << d.nTimeFormat << d.sTextColor << d.sBackColor << d.bShowDate << d.bShowTime
          << d.bShowWeek << qint32(d.nReserved1) << d.sPreview << d.nReserved3;
        if (version >= 112)
            s << qint32(d.nTransparency);
    }
}

void DataDisplayItem::load(QDataStream &s)
{
    const int version = streamVersion();
    m_bTextSaved = false;
    QVisableItem::load(s);
    // A stream that failed in the base part leaves the records and the child pointers as they
    // were.
    if (s.status() != QDataStream::Ok)
        return;
    get<qint32>(s, nDisplayType);
    get<qint32>(s, nPicType);

    // Old projects name their library vector pictures only by path; every record names the
    // same picture once it is found.
    auto readPicture = [&](QString &path) {
        // Used for whichever record follows, at the place where save wrote the picture path. The
        // picture kind has to be settled before the lookup, which takes it as an argument.
        s >> path;
        if (s.status() != QDataStream::Ok)
            return;
        // For example, in a version 110 project a path with both "Picture" and "tvg" in it sets
        // kind 1 over the kind just read; from version 111 on the stored kind stands.
        if (version <= 110 && path.contains(QLatin1String("Picture")) && path.contains(QLatin1String("tvg")))
            nPicType = 1;
        // An empty path overrides the stored kind with 3.
        if (path.isEmpty())
            nPicType = 3;
        path = PictureLookup::findPicturePath(path, nPicType, QDir::currentPath());
        // The path passed in is itself one of these three members, so it must hold its final value
        // before it is copied to the others.
        m_numeric.sPicPath = m_ascii.sPicPath = m_dateTime.sPicPath = path;
    };

    // Exactly one record is read, as save wrote one. The other two keep their values, apart from
    // the picture path.
    if (nDisplayType == Numeric) {
        ValueDisplayPara &n = m_numeric;
        get<qint32>(s, n.nDisplayType);
        readPicture(n.sPicPath);
        s >> n.sMonitorAddr >> n.bAllowInput >> n.bScale >> n.nDataType >> n.nFontIndex >> n.sFontName
            >> n.nFontSizeIndex >> n.nTotalDigits >> n.nDecimals;
        // nReserved1 is an int in memory but four bytes in the stream, hence the break in the
        // chain of reads.
        get<qint32>(s, n.nReserved1);
        s >> n.sValueColor >> n.sValueBackColor >> n.sHighColor >> n.sLowColor >> n.sReserved >> n.monitorAddr
            >> n.bUseMacro >> n.sMacroName >> n.sMacroEntry >> n.nReserved2 >> n.nLimitSource >> n.maxLimitAddr
            >> n.minLimitAddr >> n.sMaxLimit >> n.sMinLimit >> n.bInputIsMonitor >> n.inputAddr >> n.nLeadingStyle
            >> n.bPassword >> n.bRangeShow >> n.nRangeSource >> n.sHighLimit >> n.sLowLimit >> n.highLimitAddr
            >> n.lowLimitAddr;
        if (version >= 103)
            s >> n.b3D;
        if (version >= 111)
            s >> n.sGain >> n.sOffset;
        if (version >= 112) {
            get<qint32>(s, n.nTransparency);
            s >> n.bShowMonitorAddr >> n.bCustomShow >> n.sCustomText >> n.bShowInputFlag;
        }
    } else if (nDisplayType == Ascii) {
        AsciiDisplayPara &a = m_ascii;
        get<qint32>(s, a.nDisplayType);
        readPicture(a.sPicPath);
        s >> a.sMonitorAddr >> a.nDataType >> a.bAllowInput >> a.nFontIndex >> a.sFontName >> a.nFontSizeIndex
            >> a.nCharCount;
        get<qint32>(s, a.nReserved1);
        s >> a.nGB2312 >> a.sTextColor >> a.sBackColor >> a.monitorAddr >> a.sAuxAddr >> a.auxAddr >> a.bUseMacro
            >> a.sMacroName >> a.sMacroEntry >> a.nReserved2 >> a.bInputIsMonitor >> a.inputAddr >> a.bSwapBytes;
        if (version >= 103)
            s >> a.b3D;
        if (version >= 112) {
            // Same order as in save: the transparency comes before the two flags, and bAutoWrap
            // follows them under its own version.
            get<qint32>(s, a.nTransparency);
            s >> a.bShowMonitorAddr >> a.bShowInputFlag;
        }
        if (version >= 114)
            s >> a.bAutoWrap;
    } else if (nDisplayType == DateTime) {
        DateTimeDisplayPara &d = m_dateTime;
        get<qint32>(s, d.nDisplayType);
        readPicture(d.sPicPath);
        s >> d.nFontIndex >> d.sFontName >> d.nFontSizeIndex >> d.nReserved2 >> d.nDateFormat >> d.nTimeFormat
            >> d.sTextColor >> d.sBackColor >> d.bShowDate >> d.bShowTime >> d.bShowWeek;
        get<qint32>(s, d.nReserved1);
        s >> d.sPreview >> d.nReserved3;
        if (version >= 112)
            get<qint32>(s, d.nTransparency);
    }
    // Looked up once the whole item has been read. The comparison below needs the picture child,
    // and also the path and kind that readPicture may have changed, so it stays last.
    m_pictureItem = getPicItem();
    m_textItem = getTextItem();
    // The picture of the display type in use is drawn from its own file when the child shows
    // another.
    if (ItemChildren::showsAnotherFile(this, m_pictureItem, currentPicPath(), nPicType))
        refreshPicture();
}
