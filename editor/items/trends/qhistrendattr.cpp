// The history trend display: copies, address list, the two picture states and its stored form.
#include "itemkindregistry.h"
#include "qhistrendattr.h"

#include <QDataStream>
#include <QRegularExpression>

#include "chartparastream.h"
#include "curveitemrecord.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "mainwindowservices.h"

namespace {

// save(), load() and Clone() all ask here whether the current channel belongs to the data, so
// writer and reader must see the same version. Without main window services the built-in project
// version counts.
int streamVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

// The children the panel draws itself: the pen lines and the time texts of the X axis.
bool drawnByPanel(const QGraphicsItem *child)
{
    // Both patterns need at least one digit and nothing after it, in either letter case:
    // "penline3" matches, "PenLine" and "PenLine3a" do not.
    static const QRegularExpression pen(QStringLiteral("^PenLine([0-9]*[0-9][0-9]*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression time(QStringLiteral("^HTxt([0-9]*[0-9][0-9]*)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString name = child->data(ItemNameKey).toString();
    return pen.match(name).hasMatch() || time.match(name).hasMatch();
}

} // namespace

QHistrendAttr::QHistrendAttr(QGraphicsItem *parent) : QVisableItem(parent) {}

QHistrendAttr::~QHistrendAttr() = default;

int QHistrendAttr::getItemKind()
{
    return KIND_HIS_TREND;
}

QString QHistrendAttr::getItemName()
{
    return pickText("历史趋势图", "Historical trend chart");
}

QString QHistrendAttr::compileName()
{
    return CurveItems::nameForMessages(this, getItemName());
}

int QHistrendAttr::usableCurves() const
{
    // A count of 5 with 3 channel records gives 3, a count of 12 with 10 records gives 8, and a
    // negative count gives 0. Callers can therefore index m_channels up to this value without a
    // further check.
    return qBound(0, qMin(m_nCurveNum, int(m_channels.size())), kMaxCurves);
}

QGraphicsItem *QHistrendAttr::Clone()
{
    QHistrendAttr *copy = CurveItems::cloneShell(*this);
    if (!copy)
        return nullptr;
    // The copy takes the usable count rather than the stored one, while the channel list is copied
    // whole.
    copy->m_nCurveNum = usableCurves();
    copy->m_backColor = m_backColor;
    copy->m_bgColor = m_bgColor;
    copy->m_sDataLogger = m_sDataLogger;
    copy->m_channels = m_channels;
    copy->m_chartXY = m_chartXY;
    // For an older project version the copy keeps the default current channel 1, just as load()
    // does when the stream has no such field.
    if (streamVersion() > kCurrentChannelAfter)
        copy->m_nCurrentChannel = m_nCurrentChannel;
    return copy;
}

QVector<AddrUse> QHistrendAttr::addrList()
{
    m_addrUse = QVisableItem::addrList();
    m_addrRefs = m_addrUse;
    return m_addrUse;
}

void QHistrendAttr::changePicture(int state, int)
{
    // Direct children alone are looked at; parts with other names keep their visibility.
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children)
        if (drawnByPanel(child))
            child->setVisible(state != 0);
}

// --- Stream --------------------------------------------------------------------------------

void QHistrendAttr::save(QDataStream &s)
{
    QVisableItem::save(s);
    s << m_backColor << m_bgColor << m_sDataLogger;
    if (streamVersion() > kCurrentChannelAfter)
        s << qint32(m_nCurrentChannel);
    const int curves = usableCurves();
    // The count goes out twice because the stored form has two count fields. load() reads both and
    // goes by the second.
    s << qint32(curves) << qint32(curves);
    for (int i = 0; i < curves; ++i)
        writeHisChannelPara(s, m_channels.at(i));
    writeHisTrendAxes(s, m_chartXY);
}

void QHistrendAttr::load(QDataStream &s)
{
    QVisableItem::load(s);
    if (s.status() != QDataStream::Ok)
        return;
    // Everything is read into locals first and assigned after the last status check, so a stream
    // that breaks off halfway leaves this class's members as they were. The base part has been
    // loaded by then.
    QColor back, plot;
    QString logger;
    qint32 current = 1, firstCount = 0, count = 0;
    s >> back >> plot >> logger;
    if (streamVersion() > kCurrentChannelAfter)
        s >> current;
    s >> firstCount >> count;
    if (s.status() != QDataStream::Ok)
        return;
    // Checked before the loop, since the count decides how many records are read; 9 or -1 marks
    // the stream as corrupt.
    if (count < 0 || count > kMaxCurves) {
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QVector<HisChannelPara> channels;
    // The status is tested on each round, so reading stops at the first record that fails.
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        HisChannelPara c;
        readHisChannelPara(s, c);
        channels.append(c);
    }
    ChartXYPara axes;
    readHisTrendAxes(s, axes);
    if (s.status() != QDataStream::Ok)
        return;
    m_backColor = back;
    m_bgColor = plot;
    m_sDataLogger = logger.isNull() ? QLatin1String("") : logger;
    m_nCurrentChannel = current;
    m_nCurveNum = count;
    m_channels = channels;
    m_chartXY = axes;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<QHistrendAttr> kQHistrendAttrKind({KIND_HIS_TREND});
} // namespace
