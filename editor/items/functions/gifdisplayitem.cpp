// The GIF display: its stream, copy, addresses, frame selection and compiled record.
#include "gifdisplayitem.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QMovie>
#include <QtEndian>

#include <cstring>

#include "functionsitemcopy.h"
#include "gifframes.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "itemtypeid.h"
#include "language.h"
#include "mainwindowservices.h"
#include "packedpictures.h"
#include "projectrecords.h"
#include "qpixmapitem.h"
#include "sysparameter.h"

// Each item owns its movie, which has no file until changeItem names one at frame 0.
QStaticPictureItem::QStaticPictureItem(QGraphicsItem *parent)
    : QVisableItem(parent), m_pMovie(new QMovie())
{
}

QStaticPictureItem::~QStaticPictureItem()
{
    delete m_pMovie;
}

int QStaticPictureItem::getItemKind()
{
    return KIND_GIF;
}

QString QStaticPictureItem::getItemName()
{
    return pickText("GIF显示器", "GIF-display");
}

// Height before width, the reserved integer last; no version field.
void QStaticPictureItem::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    stream << m_nBitControl << m_nValidState << m_sControlBit << m_controlAddr << m_sGifPath << m_nGifHeight
           << m_nGifWidth << m_nReserved;
}

// Reads into locals and assigns them only when the whole set has arrived, so a stream that breaks
// off leaves the GIF fields as they were. The base part has been loaded by then.
void QStaticPictureItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    qint16 bitControl = 0, validState = 0, height = 0, width = 0;
    QString controlBit, path;
    PlcAddr addr;
    qint32 reserved = 0;
    // The order has to mirror save exactly, since nothing in the stream marks the fields.
    stream >> bitControl >> validState >> controlBit >> addr >> path >> height >> width >> reserved;
    if (stream.status() != QDataStream::Ok)
        return;
    m_nBitControl = bitControl;
    m_nValidState = validState;
    m_sControlBit = controlBit;
    m_controlAddr = addr;
    m_nGifHeight = height;
    m_nGifWidth = width;
    m_nReserved = reserved;
    m_sGifPath = path;
}

// The caller owns the copy, and gets null when no child could be copied. The movie is not shared:
// the copy has its own, still without a file.
QGraphicsItem *QStaticPictureItem::Clone()
{
    auto *copy = new QStaticPictureItem();
    if (!copyItemParts(this, copy)) {
        delete copy;
        return nullptr;
    }
    copy->m_nReserved = m_nReserved;
    copy->m_nBitControl = m_nBitControl;
    copy->m_nValidState = m_nValidState;
    copy->m_sControlBit = m_sControlBit;
    copy->m_controlAddr = m_controlAddr;
    copy->m_sGifPath = m_sGifPath;
    copy->m_nGifWidth = m_nGifWidth;
    copy->m_nGifHeight = m_nGifHeight;
    copy->setSecurity(m_security);
    return copy;
}

QList<PlcAddr> QStaticPictureItem::getAddrs()
{
    return {m_controlAddr};
}

// Takes the first address, matching the single entry of getAddrs, and keeps the stored text in
// step with it. An empty list changes nothing.
void QStaticPictureItem::setAddrs(const QList<PlcAddr> &addrs)
{
    if (addrs.isEmpty())
        return;
    m_controlAddr = addrs.first();
    m_sControlBit = m_controlAddr.sText;
}

// The control address is listed only while the bit control is on. Its entry points at this item's
// own field, so the list must not outlive the item.
QVector<AddrUse> QStaticPictureItem::addrList()
{
    m_addrUses.clear();
    if (m_nBitControl == 1) {
        AddrUse use;
        use.addr = &m_controlAddr;
        use.text = pickText("GIF显示器位控制地址", "GIF-display bit-monitor addr");
        use.kind = 0;
        m_addrUses.append(use);
    }
    const QVector<AddrUse> base = QVisableItem::addrList();
    for (AddrUse use : base) {
        use.text = pickText("GIF显示器", "GIF-Display") + use.text;
        m_addrUses.append(use);
    }
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

int QStaticPictureItem::fileFrameCount(const QString &path)
{
    // What the movie reports, -1 for a missing or unreadable file. A movie on no file at all
    // says -1 as well, but only after a warning that no file was named.
    if (path.isEmpty())
        return -1;
    QMovie movie(path);
    return movie.frameCount();
}

// A limit below 1, or no project records or services, means no cut: with a limit of 20 a file of
// 50 frames gives 20, with 0 it gives 50. The -1 of an unreadable file passes through.
int QStaticPictureItem::checkGifFrames()
{
    const int frames = fileFrameCount(m_sGifPath);
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    const int limit =
        g_projectRecords && sys ? g_projectRecords->getModelInfo(sys->model.modelName).gifFrames : 0;
    return limit >= 1 && frames > limit ? limit : frames;
}

void QStaticPictureItem::changeItem(int state, int language)
{
    Q_UNUSED(language);
    if (m_sGifPath.isEmpty())
        return;
    QGraphicsItem *old = nullptr;
    for (QGraphicsItem *child : childItems())
        if (child->type() == PixmapItemType) {
            old = child;
            break;
        }
    if (!old)
        return;
    // Taken before the old picture is removed, because the new one gets its place and size.
    const QRectF r = old->sceneBoundingRect();
    // A file that gives the panel no frames gives no step either: nothing new is shown.
    const int panelFrames = checkGifFrames();
    if (panelFrames <= 0)
        return;
    // Whole division: 50 frames in the file and 20 for the panel give step 2, so state 3 shows
    // frame 6 and state 19 frame 38.
    const int step = m_pMovie->frameCount() / panelFrames;
    const int frame = state * step;
    // The file is named to the movie only here. Other states count on an earlier call with state
    // 0, as the step above comes from the movie's own frame count.
    if (frame == 0)
        m_pMovie->setFileName(m_sGifPath);
    // On failure the old picture is still in the group and stays on view.
    if (!GifFrames::jumpTo(*m_pMovie, frame))
        return;
    const QPixmap picture = m_pMovie->currentPixmap();
    if (picture.isNull())
        return;
    auto *shown = new QPixmapItem(picture, QSize(int(r.width()), int(r.height())));
    removeFromGroup(old);
    if (old->scene())
        old->scene()->removeItem(old);
    delete old;
    const QPointF corner = shown->boundingRect().topLeft();
    // Puts the picture's own top left corner on the old one's: with a corner of (-50, -50) and an
    // old place of (200, 100) the position is (250, 150).
    shown->setPos(r.topLeft() - corner);
    addToGroup(shown);
}

// A failed head or address makes the result false but does not end the work, so one call can
// report both errors.
bool QStaticPictureItem::buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex,
                                     QStringList *errors)
{
    bool ok = true;
    ControlParaHead head;
    if (!buildHead(head, context, itemIndex, errors))
        ok = false;
    // Starts from 640 zero bytes, so whatever is not written below reads as zero.
    record = QByteArray(kRecordSize, '\0');
    auto *b = reinterpret_cast<uchar *>(record.data());
    memcpy(b, head.bytes.data(), ControlParaHead::kSize);
    // Has to follow the copy of the head, which would otherwise overwrite this byte.
    b[0] = quint8(KIND_GIF);
    qToLittleEndian<quint32>(quint32(checkGifFrames()), b + 160);
    qToLittleEndian<quint32>(0, b + 164);
    qToLittleEndian<quint16>(quint16(m_nBitControl), b + 168);
    qToLittleEndian<quint16>(quint16(m_nValidState), b + 170);
    AddrUseArgs use;
    use.accessKind = 1;
    use.use3 = -1;
    use.dataType = 8;
    CompiledAddr compiled{};
    QString error;
    // The address goes to byte 172 only when it compiles; after a failure that part stays zero.
    if (compileAddress(context.links, context.usedAddrs, m_controlAddr, &compiled, use, &error)) {
        memcpy(b + 172, &compiled, sizeof(compiled));
    } else {
        ok = false;
        if (errors)
            errors->append(error);
    }
    return ok;
}

void QStaticPictureItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    Q_UNUSED(sceneIndex);
    Q_UNUSED(compileState);
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}

// The entry points at m_sGifPath itself, so it is valid only as long as the item. Without a path
// there is nothing to pack.
QVector<PackedPicture> QStaticPictureItem::packedPictures()
{
    if (m_sGifPath.isEmpty())
        return {};
    return {{&m_sGifPath, sceneBoundingRect().size(), false}};
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<QStaticPictureItem> kQStaticPictureItemKind({KIND_GIF});
} // namespace
