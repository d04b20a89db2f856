// The QR code item: its record, copy, project stream, mark and compiled record.
#include "itemkindregistry.h"
#include "qrcodeitem.h"

#include <QDataStream>
#include <QtEndian>

#include <array>
#include <cstring>

#include "compilefilenames.h"
#include "gb2312codec.h"
#include "itemchildren.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "mainwindowservices.h"
#include "msgtype.h"
#include "packedpictures.h"

QRcodeItem::QRcodeItem() = default;

QRcodeItem::~QRcodeItem() = default;

int QRcodeItem::getItemKind()
{
    return KIND_QR_CODE;
}

QString QRcodeItem::markPath()
{
    return QStringLiteral(":/btn/images/%1.tvg").arg(QString::fromLatin1(CompileFileNames::QUICKMARK_NAME));
}

void QRcodeItem::initDefaultLook()
{
    // Sets only the child picture; m_para.picture stays as it was, and the dialog's general page
    // supplies type and path for a new item.
    m_pictureItem = PictureChild::buildDefaultLook(this, markPath());
}

void QRcodeItem::setQRcodePara(const QRcodePara &para)
{
    m_para = para;
}

QGraphicsItem *QRcodeItem::Clone()
{
    auto *copy = new QRcodeItem();
    // A copy that could not take over the children is deleted at once, so callers get either a
    // complete item or null.
    if (!PictureChild::copyInto(*this, *copy)) {
        delete copy;
        return nullptr;
    }
    copy->m_para = m_para;
    // Looked up in the copy itself, since taking over this item's pointer would make the copy draw
    // into the original's child.
    copy->m_pictureItem = copy->getPicItem();
    copy->m_itemId = m_itemId;
    return copy;
}

QGraphicsItem *QRcodeItem::setPicture(const QString &path, int kind, int alpha, const QColor &color)
{
    // The child may not have been looked up yet, so it is found first and then replaced. The
    // returned pointer is the new m_pictureItem; the record's picture block is not changed.
    if (!m_pictureItem)
        m_pictureItem = getPicItem();
    m_pictureItem = PictureChild::replace(this, m_pictureItem, path, kind, alpha, color, markPath());
    return m_pictureItem;
}

void QRcodeItem::changePicture(int, int)
{
    // Both arguments are ignored: a QR code has one picture for every state and language.
    setPicture(m_para.picture.sPicPath, m_para.picture.nPicType, 255, QColor(0, 0, 0, 255));
}

QList<PlcAddr> QRcodeItem::getAddrs()
{
    return PictureChild::writeAddrs(m_para);
}

void QRcodeItem::setAddrs(const QList<PlcAddr> &addrs)
{
    PictureChild::takeWriteAddr(m_para, addrs);
}

QString QRcodeItem::getItemName()
{
    return pickText("二维码", "QuickMark");
}

QVector<AddrUse> QRcodeItem::addrList()
{
    m_addrUses.clear();
    AddrUse monitor;
    // Points into this item's own record, so a change made through the list changes the item, and
    // the list must not outlive it.
    monitor.addr = &m_para.writeAddr;
    monitor.text = pickText("二维码-监视地址", "QuickMark-Monitor Addr");
    monitor.kind = 1;
    m_addrUses.append(monitor);
    const QVector<AddrUse> security = QVisableItem::addrList();
    // The loop variable is a copy on purpose: the base class's entries get this item's label
    // without altering what the base returned.
    for (AddrUse use : security) {
        use.text = pickText("权限地址", "Permission address");
        m_addrUses.append(use);
    }
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

// --- Stream ----------------------------------------------------------------------------------

void QRcodeItem::save(QDataStream &s)
{
    QVisableItem::save(s);
    const QRcodePara &p = m_para;
    // The order is the file format: load must read the same fields in the same sequence, with the
    // picture block last.
    s << p.sWriteAddr << p.sLink << p.nLength << p.writeAddr;
    PictureChild::write(s, p.picture);
}

void QRcodeItem::load(QDataStream &s)
{
    QVisableItem::load(s);
    if (s.status() != QDataStream::Ok)
        return;
    // Read into a local record so that a stream ending halfway leaves m_para as it was; only a
    // fully read record replaces it.
    QRcodePara p;
    s >> p.sWriteAddr >> p.sLink >> p.nLength >> p.writeAddr;
    if (s.status() != QDataStream::Ok)
        return;
    PictureChild::read(s, p.picture);
    if (s.status() != QDataStream::Ok)
        return;
    m_para = p;
    // The base load may have changed the children, so the pointer is looked up again before it is
    // compared with the record's path.
    m_pictureItem = getPicItem();
    // The picture is drawn from its own file when the child shows another.
    if (ItemChildren::showsAnotherFile(this, m_pictureItem, m_para.picture.sPicPath, m_para.picture.nPicType))
        changePicture(0, 0);
}

// --- Compiled record -------------------------------------------------------------------------

namespace {

// Byte offsets in the record, after the 160-byte head. The description takes bytes 200 to 455, its
// 256-byte field, so the length follows directly at 456.
constexpr int kWriteNumberAt = 160;
constexpr int kMonitorAt = 164;
constexpr int kLinkAt = 200;
constexpr int kLengthAt = 456;

} // namespace

QByteArray QRcodeItem::panelLink(const QString &text, bool *cut)
{
    const QByteArray out = Gb2312Codec::fromUnicodeBounded(text, kMaxLinkBytes);
    // The cut shows as a size difference: a text of 300 GB2312 bytes gives at most 255 here, so
    // *cut becomes true.
    if (cut)
        *cut = out.size() < Gb2312Codec::fromUnicode(text).size();
    return out;
}

bool QRcodeItem::compileHead(ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                             QStringList *errors)
{
    return PictureChild::headWithoutMacro(*this, head, context, itemIndex, errors);
}

bool QRcodeItem::buildRecord(QByteArray &out, const ItemCompileContext &context, int itemIndex, QStringList *errors)
{
    QRcodePara &p = m_para;
    // Must precede compileAddressSlot, which is given this address. The characters are rounded up
    // to whole words: 25 give (25 + 1) / 2 = 13, and 0 gives 0. It writes to the item's own
    // record, so the count remains after the compile.
    p.writeAddr.nLength = addressWords(p.nLength);
    // Starts as all zeros, so unused bytes are defined and the description, at most 255 bytes in a
    // field of 256, always ends with a zero byte.
    std::array<quint8, kRecordSize> b{};
    bool ok = compileAddressSlot(context, p.writeAddr, b.data() + kMonitorAt, errors);
    ControlParaHead head;
    // The call stands left of && so that it runs even after a failed address; the other order
    // would skip the head and lose its errors.
    ok = compileHead(head, context, itemIndex, errors) && ok;
    memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);
    bool numeric = false;
    // Only a text that is a plain decimal number is stored: "12" gives 12, while "LW0" does not
    // convert and gives 0.
    const qint32 number = p.sWriteAddr.toInt(&numeric, 10);
    qToLittleEndian<qint32>(numeric ? number : 0, b.data() + kWriteNumberAt);
    const QByteArray link = panelLink(p.sLink);
    memcpy(b.data() + kLinkAt, link.constData(), size_t(link.size()));
    qToLittleEndian<qint32>(p.nLength, b.data() + kLengthAt);
    out = QByteArray(reinterpret_cast<const char *>(b.data()), kRecordSize);
    return ok;
}

void QRcodeItem::compile(int, int *, int itemIndex)
{
    MainWindowServices *mw = g_mainServices;
    if (!mw)
        return;
    bool cut = false;
    // Run once just for the cut flag. A cut is reported as a notice and does not stop the record,
    // which buildRecord fills with the shortened text.
    panelLink(m_para.sLink, &cut);
    if (cut)
        mw->emitInformation(pickText("二维码 %1 的描述超过 %2 字节，编译时截断。",
                                     "The description of QR code %1 is longer than %2 bytes and is cut in the compile.")
                                .arg(data(ItemNameKey).toString())
                                .arg(kMaxLinkBytes),
                            MSG_NOTICE);
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}

QVector<PackedPicture> QRcodeItem::packedPictures()
{
    PictureBlock &picture = m_para.picture;
    if (picture.nPicType != 0 && picture.nPicType != 1)
        return {};
    // Hands out the address of the record's path, not a copy, so the item must stay alive while
    // the list is in use. Picture types other than 0 and 1 give an empty list.
    return {{&picture.sPicPath, sceneBoundingRect().size(), true}};
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<QRcodeItem> kQRcodeItemKind({KIND_QR_CODE});
} // namespace
