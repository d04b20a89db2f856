/*
 * Finds the numeric entries among scene items and brings their keyboard reference up to date by
 * name, or clears it for pasted items. The name is what identifies a keyboard; the index is worked
 * out afresh from the scene list, since it shifts when a keyboard before it comes or goes.
 */
#include "datadisplaykeyboards.h"

#include "datadisplayitem.h"
#include "itemkind.h"
#include "editedscene.h"

namespace {

DataDisplayItem *numericEntry(QGraphicsItem *item)
{
    auto *display = dynamic_cast<DataDisplayItem *>(item);
    return display && display->getItemKind() == KIND_NUMERIC ? display : nullptr;
}

// The place of the custom keyboard of that name among the project's keyboards; -1 without one.
int keyboardIndex(const QVector<EditedScene *> &scenes, const QString &name)
{
    int index = 0;
    for (EditedScene *scene : scenes) {
        if (!scene || scene->m_kind != 2)
            continue;
        if (scene->m_sName == name)
            return index;
        // Counts keyboards only: in the list screen, keyboard A, pop-up, keyboard B, the place of
        // B is 1, not 3.
        ++index;
    }
    return -1;
}

} // namespace

void DataDisplayKeyboards::followKeyboards(const QVector<EditedScene *> &scenes)
{
    for (EditedScene *scene : scenes) {
        if (!scene)
            continue;
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            DataDisplayItem *entry = numericEntry(item);
            if (!entry)
                continue;
            const QString name = entry->getKeyboardName();
            // A name that matches no keyboard gives the entry -1; an entry without a name is left
            // as it is.
            if (!name.isEmpty())
                entry->setKeyboardName(name, keyboardIndex(scenes, name));
        }
    }
}

void DataDisplayKeyboards::clearPasted(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        if (DataDisplayItem *entry = numericEntry(item))
            entry->clearKeyboard();
}
