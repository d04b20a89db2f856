// One item of every kind the editor's item readers know, for the fuzz targets' starting corpora
// and for the test that keeps the list complete: each entry is written by its class's own
// writer, so a corpus holds every record layout the project, scene and clipboard readers parse.
#ifndef TVN_SEEDITEMS_H
#define TVN_SEEDITEMS_H

#include <QList>

#include <functional>

class QGraphicsItem;
class QPixmap;

struct SeedItem {
    const char *name;
    // The code the item is stored under: its type number, or its kind for a composite item.
    int code;
    std::function<QGraphicsItem *()> make;
};

// The small picture the seeds' picture items carry.
QPixmap seedPicture();

// The primitive shapes, their Basic twins, a nested group and every composite item kind.
const QList<SeedItem> &seedItems();

// Every code the scene readers create an item for, in ascending order.
QList<int> readableItemCodes();

#endif
