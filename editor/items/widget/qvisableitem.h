#ifndef QVISABLEITEM_H
#define QVISABLEITEM_H

#include <array>

#include <QVector>

#include "addresscompiler.h"
#include "itemsecurity.h"
#include "qitemgroup.h"

// What an item's compile needs of the project compiler: the project's links and used-address
// map for compileAddress, and the screen's per-item picture tables (offset and compressed
// length of each compiled item's picture, by the item's index on its screen).
struct ItemCompileContext {
    static constexpr int kPictureSlots = 255;

    QVector<LinkInfo> links;
    UsedAddrMap *usedAddrs = nullptr;
    std::array<quint32, kPictureSlots> picOffsets{};
    std::array<quint32, kPictureSlots> picLengths{};
};

// The first 160 bytes of every compiled item record, little-endian.
struct ControlParaHead {
    static constexpr int kSize = 160;
    static constexpr int kAddrSlot = 36; // a compiled address and the zero bytes behind it
    std::array<quint8, kSize> bytes{};
};

// The base of every widget item that talks to the PLC: the group part plus the permission
// record, the list of the item's own addresses, and the compiled head of its record.
class QVisableItem : public QItemGroup
{
public:
    explicit QVisableItem(QGraphicsItem *parent = nullptr);
    ~QVisableItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    // The group part, then the permission record.
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void setSecurity(const ItemSecurity &security) override;
    void changeItem(int state, int language) override;
    int getCurState() override;
    QString getItemName() override;
    QStringList getStateNames() override;
    // The permission addresses in use, rebuilt at every call. The pointers lead into this item;
    // check isLive() before writing through a list kept across edits.
    QVector<AddrUse> addrList() override;

    // The compiled head of this item's record at the given index among the compiled items of
    // its screen. Every address is compiled; false (with the reasons in *errors) when one of
    // them names a device or register the project cannot compile, whose slot is then zero.
    bool buildHead(ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                   QStringList *errors = nullptr);

    // Whether the item still exists: address lists outlive edits, and an item deleted since
    // its list was taken must not be written through.
    static bool isLive(const QGraphicsItem *item);

    ItemSecurity m_security;
    QVector<AddrUse> m_addrRefs;
};

#endif
