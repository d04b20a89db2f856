#ifndef OPENEDITEM_H
#define OPENEDITEM_H

#include <QByteArray>

#include <memory>

class QGraphicsItem;
class QItemGroup;

// The item a property dialog was opened on, kept as its record holds it. A dialog shows its
// item small at the preview's origin and many build it afresh, so the item an OK hands to the
// window stores other numbers for the same look: the group's origin moved into its shapes, sizes
// off in their last digits, pictures encoded again. An OK that changed no setting hands over
// this copy instead, and the window's copy of it lands where the item stood with every stored
// number as it was. Only for a kind the window puts back by its corner where the old item
// stood: the copy stands at the origin, its shapes at their own places.
class OpenedItem
{
public:
    OpenedItem();
    ~OpenedItem();
    OpenedItem(const OpenedItem &) = delete;
    OpenedItem &operator=(const OpenedItem &) = delete;

    // Keeps a copy of `source`, a composite item of a screen (nothing is kept for anything
    // else): made from its record, with its shapes standing where they stand in the item
    // relative to its first shape, and the first shape at the copy's origin. `inPlace` leaves
    // the shapes where the record has them, for a kind the window puts back where its copy
    // stands.
    void keep(QGraphicsItem *source, bool inPlace = false);
    // The kept copy, or null when nothing is kept; it stays owned here.
    QItemGroup *item() const { return m_item.get(); }
    template <class T>
    T *as() const
    {
        return dynamic_cast<T *>(m_item.get());
    }
    // Whether `edited` stores the settings of the kept copy: the two records compared without
    // their shapes, their name, tag and number. Only for a family whose record holds every
    // setting outside its shapes (its dialog draws the shapes from them); false when nothing is
    // kept or `edited` is of another kind.
    bool sameSettings(QGraphicsItem *edited) const;
    // Whether `item` stores what the kept copy stores, to the last bit.
    bool storesAsKept(QGraphicsItem *item) const;
    // Whether `edited` stores the kept copy's settings to the last bit and its shapes but for
    // the last digits of their numbers (the two records alike in single precision): what is left
    // of an OK that changed nothing once the item was drawn to a preview and scaled back.
    bool storesNearly(QGraphicsItem *edited) const;
    // What an OK hands over: the kept copy when `unchanged` and a copy is kept, else `edited`.
    QGraphicsItem *handOver(QGraphicsItem *edited, bool unchanged) const;
    // Gives the kept copy away (null when nothing is kept).
    QItemGroup *release();

private:
    // The record of a copy of `item` with no shapes, named, tagged and numbered as the kept copy.
    QByteArray settingsRecord(QItemGroup *item) const;

    std::unique_ptr<QItemGroup> m_item;
};

#endif
