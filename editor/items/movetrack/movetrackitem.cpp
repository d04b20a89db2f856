// The movement track item: its record, copy, project stream, picture and compiled record.
#include "itemkindregistry.h"
#include "movetrackitem.h"

#include <QDataStream>
#include <QtEndian>

#include <array>
#include <cstring>

#include "itemchildren.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "mainwindowservices.h"
#include "packedpictures.h"

moveTrackItem::moveTrackItem() = default;

moveTrackItem::~moveTrackItem() = default;

int moveTrackItem::getItemKind()
{
    return KIND_MOVE_TRACK;
}

void moveTrackItem::initDefaultLook()
{
    m_pictureItem = PictureChild::buildDefaultLook(this, QString::fromLatin1(kGrayPicture));
}

void moveTrackItem::setTrackPara(const MoveTrackPara &para)
{
    m_para = para;
}

QGraphicsItem *moveTrackItem::Clone()
{
    auto *copy = new moveTrackItem();
    if (!PictureChild::copyInto(*this, *copy)) {
        delete copy;
        return nullptr;
    }
    copy->m_para = m_para;
    copy->m_pictureItem = copy->getPicItem();
    copy->m_itemId = m_itemId;
    return copy;
}

QGraphicsItem *moveTrackItem::setPicture(const QString &path, int kind, int alpha, const QColor &color)
{
    if (!m_pictureItem)
        m_pictureItem = getPicItem();
    m_pictureItem = PictureChild::replace(this, m_pictureItem, path, kind, alpha, color, QString::fromLatin1(kDefaultPicture));
    return m_pictureItem;
}

void moveTrackItem::changeItem(int state, int language)
{
    changePicture(state, language);
}

// Every state and language shows the same picture.
void moveTrackItem::changePicture(int, int)
{
    setPicture(m_para.picture.sPicPath, m_para.picture.nPicType, 255, QColor(0, 0, 0, 255));
}

QList<PlcAddr> moveTrackItem::getAddrs()
{
    return PictureChild::writeAddrs(m_para);
}

void moveTrackItem::setAddrs(const QList<PlcAddr> &addrs)
{
    PictureChild::takeWriteAddr(m_para, addrs);
}

QString moveTrackItem::getItemName()
{
    return pickText("移动轨迹", "Move track");
}

QVector<AddrUse> moveTrackItem::addrList()
{
    m_addrUses.clear();
    auto add = [this](PlcAddr *addr, const QString &text, bool written = false) {
        AddrUse use;
        use.addr = addr;
        use.text = text;
        use.kind = 1;
        use.written = written;
        m_addrUses.append(use);
    };
    add(&m_para.writeAddr, pickText("移动轨迹--写入地址", "Move track--Write address"), true);
    if (m_para.nRangeType == 1) {
        add(&m_para.minAddr, pickText("移动轨迹范围设置最小值地址", "The move track path range sets the minimum address"));
        add(&m_para.maxAddr, pickText("移动轨迹范围设置最大值地址", "The move track path range sets the maximum address"));
    }
    const QVector<AddrUse> security = QVisableItem::addrList();
    for (AddrUse use : security) {
        use.text = pickText("移动轨迹--权限地址", "move track--Permission address");
        m_addrUses.append(use);
    }
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

// --- Stream ----------------------------------------------------------------------------------

void moveTrackItem::save(QDataStream &s)
{
    QVisableItem::save(s);
    const MoveTrackPara &p = m_para;
    s << p.sWriteAddr << p.writeAddr << p.nMoveDistance << p.nDirection << p.nRangeType << p.sMinValue << p.minAddr
      << p.sMaxValue << p.maxAddr;
    PictureChild::write(s, p.picture);
}

void moveTrackItem::load(QDataStream &s)
{
    QVisableItem::load(s);
    if (s.status() != QDataStream::Ok)
        return;
    MoveTrackPara p;
    s >> p.sWriteAddr >> p.writeAddr >> p.nMoveDistance >> p.nDirection >> p.nRangeType >> p.sMinValue >> p.minAddr
        >> p.sMaxValue >> p.maxAddr;
    if (s.status() != QDataStream::Ok)
        return;
    PictureChild::read(s, p.picture);
    if (s.status() != QDataStream::Ok)
        return;
    m_para = p;
    m_pictureItem = getPicItem();
    // The picture is drawn from its own file when the child shows another.
    if (ItemChildren::showsAnotherFile(this, m_pictureItem, m_para.picture.sPicPath, m_para.picture.nPicType))
        changePicture(0, 0);
}

// --- Compiled record -------------------------------------------------------------------------

namespace {

constexpr int kDistanceAt = 160;
constexpr int kDirectionAt = 164;
constexpr int kRangeTypeAt = 166;
constexpr int kWriteNumberAt = 168;
constexpr int kMinNumberAt = 172;
constexpr int kMaxNumberAt = 176;
constexpr int kWriteAddrAt = 180;
constexpr int kMaxAddrAt = 216;
constexpr int kMinAddrAt = 252;

// A text field as the panel takes it: a decimal number, or 0 for anything else.
qint32 decimal(const QString &text)
{
    bool ok = false;
    const qint32 v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

} // namespace

bool moveTrackItem::compileHead(ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                                QStringList *errors)
{
    return PictureChild::headWithoutMacro(*this, head, context, itemIndex, errors);
}

bool moveTrackItem::buildRecord(QByteArray &out, const ItemCompileContext &context, int itemIndex, QStringList *errors)
{
    std::array<quint8, kRecordSize> b{};
    const MoveTrackPara &p = m_para;
    bool ok = compileAddressSlot(context, p.writeAddr, b.data() + kWriteAddrAt, errors);
    ok = compileAddressSlot(context, p.maxAddr, b.data() + kMaxAddrAt, errors) && ok;
    ok = compileAddressSlot(context, p.minAddr, b.data() + kMinAddrAt, errors) && ok;
    ControlParaHead head;
    ok = compileHead(head, context, itemIndex, errors) && ok;
    memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);
    qToLittleEndian<qint32>(p.nMoveDistance, b.data() + kDistanceAt);
    qToLittleEndian<qint16>(p.nDirection, b.data() + kDirectionAt);
    qToLittleEndian<qint16>(p.nRangeType, b.data() + kRangeTypeAt);
    qToLittleEndian<qint32>(decimal(p.sWriteAddr), b.data() + kWriteNumberAt);
    qToLittleEndian<qint32>(decimal(p.sMinValue), b.data() + kMinNumberAt);
    qToLittleEndian<qint32>(decimal(p.sMaxValue), b.data() + kMaxNumberAt);
    out = QByteArray(reinterpret_cast<const char *>(b.data()), kRecordSize);
    return ok;
}

void moveTrackItem::compile(int, int *, int itemIndex)
{
    if (!g_mainServices)
        return;
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}

QVector<PackedPicture> moveTrackItem::packedPictures()
{
    PictureBlock &picture = m_para.picture;
    if (picture.nPicType != 0 && picture.nPicType != 1)
        return {};
    return {{&picture.sPicPath, sceneBoundingRect().size(), true}};
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<moveTrackItem> kmoveTrackItemKind({KIND_MOVE_TRACK});
} // namespace
