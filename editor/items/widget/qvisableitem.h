#ifndef QVISABLEITEM_H
#define QVISABLEITEM_H

#include <array>
#include <functional>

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
    std::array<quint32, kPictureSlots> m_nItemPicOffset{};
    std::array<quint32, kPictureSlots> m_nItemPicSize{};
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
    // The permission addresses in use, rebuilt at every call. The pointers lead into this item:
    // whoever keeps a list across edits keeps liveStamp() of the item with it and checks
    // isLive() before writing through it.
    QVector<AddrUse> addrList() override;

    // The compiled head of this item's record at the given index among the compiled items of
    // its screen. Every address is compiled; false (with the reasons in *errors) when one of
    // them names a device or register the project cannot compile, whose slot is then zero.
    // The table items' form takes the rectangle 2 units larger on every side, where that keeps
    // it at or right of and below the origin, after a size below 1 was made 1.
    enum HeadForm { HeadAsIs, HeadGrownBy2 };
    bool buildHead(ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                   QStringList *errors = nullptr, HeadForm form = HeadAsIs);
    // Builds the item's record with the compile's context and appends it to the compiled item
    // records; a record that cannot be built or written fails the compile, the reasons going
    // to the output pane.
    using RecordBuilder = std::function<bool(QByteArray &record, const ItemCompileContext &context, QStringList *errors)>;
    static void appendRecord(const RecordBuilder &build);
    // Compiles one address of a record into its slot with access kind 1 and the data kind; a
    // zero slot, false and the reason in *errors when the project cannot compile it.
    static bool compileAddressSlot(const ItemCompileContext &context, const PlcAddr &addr, quint8 *slot,
                                   QStringList *errors, int dataKind = 8);
    // The group's copy of this item's children, moved into `copy` and made not selectable.
    void cloneChildrenInto(QItemGroup *copy);
    // The place of the named macro in the project's macro list, -1 when it has none.
    static int macroListIndex(const QString &name);
    // Where a compile message finds the item: the name of its screen or window and its
    // top-left there, "Main (10, 21)"; only the position while it is on none.
    QString placeText() const;

    // Every widget item gets a stamp of its own when it is made, never given to another item
    // in the program's run; 0 for anything that is not a living widget item. The item is not
    // read: the pointer may be stale.
    static quint64 liveStamp(const QGraphicsItem *item);
    // Whether the item whose stamp was taken still exists at that address. Address lists
    // outlive edits: an item deleted since its list was taken must not be written through,
    // nor a new item that happens to be made at the freed address.
    static bool isLive(const QGraphicsItem *item, quint64 stamp);

    ItemSecurity m_security;
    QVector<AddrUse> m_addrRefs;
};

#endif
