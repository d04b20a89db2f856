/*
 * Gives items their permission record, the compiled head of their record and a registry of living
 * items. The constructor and destructor keep the registry under one lock, and isLive compares a
 * caller's stamp with it. save and load stream the permissions behind the group part. In a
 * compile, buildHead lays rectangle, picture entry, permissions and three addresses into 160
 * bytes, while appendRecord runs a builder, reports its errors and appends the result.
 */
#include "qvisableitem.h"

#include <QDataStream>
#include <QHash>
#include <QMutex>
#include <QtEndian>

#include "compilefilenames.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "namedscene.h"

namespace {

// The living widget items by address, each with its stamp. Items may be made off the GUI
// thread (a writer's or compile's copies), hence the lock.
struct LiveItems {
    QMutex lock;
    QHash<const QGraphicsItem *, quint64> stamps;
    quint64 lastStamp = 0;
};

LiveItems &liveItems()
{
    static LiveItems items;
    return items;
}

void putU16(ControlParaHead &h, int at, quint16 v)
{
    qToLittleEndian(v, h.bytes.data() + at);
}

void putI32(ControlParaHead &h, int at, qint32 v)
{
    qToLittleEndian(v, h.bytes.data() + at);
}

void putU32(ControlParaHead &h, int at, quint32 v)
{
    qToLittleEndian(v, h.bytes.data() + at);
}

// Coordinates as the panel takes them: plus 0.5, cut toward zero.
qint16 headCoord(qreal v)
{
    // 10.5 gives 11, but -3.2 gives -2, as the cut goes toward zero; qRound would give -3.
    return qint16(qint32(v + 0.5));
}

quint16 headSize(qreal v)
{
    return v >= 1.0 ? quint16(qint32(v + 0.5)) : quint16(1);
}

} // namespace

QVisableItem::QVisableItem(QGraphicsItem *parent) : QItemGroup(parent)
{
    LiveItems &live = liveItems();
    QMutexLocker locker(&live.lock);
    // Counting starts at 1, which leaves 0 to mean no living item.
    live.stamps.insert(this, ++live.lastStamp);
}

QVisableItem::~QVisableItem()
{
    LiveItems &live = liveItems();
    QMutexLocker locker(&live.lock);
    live.stamps.remove(this);
}

quint64 QVisableItem::liveStamp(const QGraphicsItem *item)
{
    if (!item)
        return 0;
    LiveItems &live = liveItems();
    QMutexLocker locker(&live.lock);
    return live.stamps.value(item, 0);
}

bool QVisableItem::isLive(const QGraphicsItem *item, quint64 stamp)
{
    // Without the test for 0, a stamp of 0 would match an item that is gone, whose lookup also
    // gives 0.
    return stamp != 0 && liveStamp(item) == stamp;
}

int QVisableItem::getItemKind()
{
    return 0;
}

QGraphicsItem *QVisableItem::Clone()
{
    return nullptr;
}

void QVisableItem::save(QDataStream &stream)
{
    QItemGroup::save(stream);
    writeSecurity(stream, m_security);
}

void QVisableItem::load(QDataStream &stream)
{
    QItemGroup::load(stream);
    // After a failed group part the record is not read: a broken stream yields zeros, which would
    // overwrite the permissions the item holds.
    if (stream.status() != QDataStream::Ok)
        return;
    readSecurity(stream, m_security);
}

void QVisableItem::setSecurity(const ItemSecurity &security)
{
    m_security = security;
}

void QVisableItem::changeItem(int, int)
{
}

int QVisableItem::getCurState()
{
    return -1;
}

QString QVisableItem::getItemName()
{
    return QString();
}

QStringList QVisableItem::getStateNames()
{
    return QStringList();
}

QVector<AddrUse> QVisableItem::addrList()
{
    m_addrRefs.clear();
    const QString name = getItemName();
    auto add = [&](PlcAddr *addr, const char *chinese, const char *english) {
        AddrUse use;
        use.addr = addr;
        use.text = name + pickText(chinese, english);
        use.kind = 0;
        m_addrRefs.append(use);
    };
    // An address counts as used when its part is enabled and, for touch and show, the mode reads a
    // bit; ByLevel and NoCondition leave it out.
    const ItemSecurity &s = m_security;
    if (s.touchEnabled && (s.touchMode == ByBit || s.touchMode == ByBitAndLevel))
        add(&m_security.touchAddr, "-触控权限控制地址", "-trigger right control addr");
    if (s.notifyEnabled)
        add(&m_security.notifyAddr, "-解锁通知地址", "-Deblock notify addr");
    if (s.showEnabled && (s.showMode == ByBit || s.showMode == ByBitAndLevel))
        add(&m_security.showAddr, "-显现权限控制地址", "-Show right control addr");
    return m_addrRefs;
}

bool QVisableItem::buildHead(ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                             QStringList *errors, HeadForm form)
{
    // Bytes that no line below sets, such as 1 to 3 and 23, stay zero even when the caller reuses
    // a head.
    head.bytes.fill(0);
    QRectF r = sceneBoundingRect();
    // A rectangle at (10, 21) of 50 x 20 becomes (8, 19) of 54 x 24; one at x = 1 keeps its place
    // and size.
    if (form == HeadGrownBy2) {
        r.setWidth(qMax<qreal>(r.width(), 1.0));
        r.setHeight(qMax<qreal>(r.height(), 1.0));
        if (r.x() - 2 >= 0 && r.y() - 2 >= 0)
            r.adjust(-2, -2, 2, 2);
    }
    head.bytes[0] = quint8(getItemKind());
    putU16(head, 4, quint16(headCoord(r.left())));
    putU16(head, 6, quint16(headCoord(r.top())));
    putU16(head, 8, headSize(r.width()));
    putU16(head, 10, headSize(r.height()));
    // An index below 0 or above 254 has no entry in the picture tables, and offset and size stay
    // 0.
    if (itemIndex >= 0 && itemIndex < ItemCompileContext::kPictureSlots) {
        putU32(head, 12, context.m_nItemPicOffset[itemIndex]);
        putU32(head, 16, context.m_nItemPicSize[itemIndex]);
    }

    const ItemSecurity &s = m_security;
    head.bytes[20] = s.touchEnabled ? 1 : 0;
    head.bytes[21] = s.showEnabled ? 1 : 0;
    head.bytes[22] = s.notifyEnabled ? 1 : 0;
    putI32(head, 24, s.touchMode);
    putI32(head, 28, s.touchState);
    putI32(head, 32, s.touchLevel);
    putI32(head, 36, s.notifyState);
    putI32(head, 40, s.showMode);
    putI32(head, 44, s.showState);
    putI32(head, 48, s.showLevel);

    bool ok = compileAddressSlot(context, s.touchAddr, head.bytes.data() + 52, errors);
    // The call stands before && ok so that it runs even after a failure and the errors of all
    // three addresses are collected. The 36-byte slots start at 52, 88 and 124 and end at 160.
    ok = compileAddressSlot(context, s.notifyAddr, head.bytes.data() + 88, errors) && ok;
    // Set after the notify slot is filled, as the copy into it starts at byte 88; it is 1 even
    // when the address failed.
    head.bytes[88 + 5] = 1;
    ok = compileAddressSlot(context, s.showAddr, head.bytes.data() + 124, errors) && ok;
    return ok;
}

bool QVisableItem::compileAddressSlot(const ItemCompileContext &context, const PlcAddr &addr, quint8 *slot,
                                      QStringList *errors, int dataKind)
{
    AddrUseArgs use;
    use.accessKind = 1;
    use.use3 = -1;
    use.dataType = dataKind;
    CompiledAddr compiled{};
    QString error;
    const bool ok = compileAddress(context.links, context.usedAddrs, addr, &compiled, use, &error);
    if (!ok) {
        if (errors)
            errors->append(error);
        compiled = CompiledAddr{};
    }
    memcpy(slot, &compiled, sizeof(compiled));
    return ok;
}

void QVisableItem::cloneChildrenInto(QItemGroup *copy)
{
    // The qualified call makes the group's copy; a plain Clone would go to the derived class's
    // override.
    QGraphicsItem *parts = QItemGroup::Clone();
    if (!parts)
        return;
    auto *group = static_cast<QItemGroup *>(parts);
    copy->setPicPath(group->getPicPath());
    // The loop takes children out of the group, so it walks a separate list. They must all be out
    // before the delete, which destroys any child still inside.
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        group->removeFromGroup(child);
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
        copy->addToGroup(child);
    }
    delete group;
}

QString QVisableItem::placeText() const
{
    // The cast gives null for no scene and for a scene of another class, so both yield the
    // position alone.
    const auto *own = dynamic_cast<const NamedScene *>(scene());
    const QPointF at = sceneBoundingRect().topLeft();
    const QString position = QStringLiteral("(%1, %2)").arg(qRound(at.x())).arg(qRound(at.y()));
    return own ? own->m_sName + QLatin1Char(' ') + position : position;
}

int QVisableItem::macroListIndex(const QString &name)
{
    const QVector<MacroLib> *libs = g_mainServices ? g_mainServices->macroLibs() : nullptr;
    if (!libs)
        return -1;
    // Among macros of the same name the first one wins.
    for (int i = 0; i < libs->size(); ++i)
        if (libs->at(i).libName == name)
            return i;
    return -1;
}

void QVisableItem::appendRecord(const RecordBuilder &build)
{
    MainWindowServices *mw = g_mainServices;
    if (!mw)
        return;
    // Stands in when the services have no compile context: no links, and zeros in the picture
    // tables.
    ItemCompileContext fallback;
    const ItemCompileContext *context = mw->compileContext();
    QStringList errors;
    QByteArray record;
    const bool ok = build(record, context ? *context : fallback, &errors);
    for (const QString &error : std::as_const(errors))
        mw->emitInformation(error, MSG_ERROR);
    if (!ok) {
        // This method only clears the flag, so a later good record does not hide the failure.
        mw->setCompileOk(false);
        return;
    }
    if (!mw->writeBufToFile(record.constData(), int(record.size()),
                            QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE), false)) {
        mw->emitInformation(CompileFileNames::cannotWriteCompiledText(QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE)),
                            MSG_ERROR);
        mw->setCompileOk(false);
    }
}
