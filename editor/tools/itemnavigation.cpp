/*
 * Brings an item into view by its scene's index in the project's list: the scene becomes current,
 * the tab and the main view follow, and the selection is reset to the item.
 */
#include "itemnavigation.h"

#include "editorpanes.h"
#include "projectrecords.h"
#include "tvndrawscene.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QTabWidget>

const QVector<TvnDrawScene *> &listedScenes()
{
    // Static, so that the returned reference stays valid when there is no list.
    static const QVector<TvnDrawScene *> none;
    const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr;
    return scenes ? *scenes : none;
}

TvnDrawScene *showListedItem(int sceneIndex, QGraphicsItem *item, bool makeMovable)
{
    if (!g_projectRecords || !g_editorPanes || !item)
        return nullptr;
    const QVector<TvnDrawScene *> &scenes = listedScenes();
    if (sceneIndex < 0 || sceneIndex >= scenes.size())
        return nullptr;
    TvnDrawScene *scene = scenes[sceneIndex];
    // The pointer is only compared here; it is not followed until the scene is known to hold it.
    if (!scene || !scene->items().contains(item))
        return nullptr;
    g_projectRecords->setCurrentScene(sceneIndex);
    if (QTabWidget *tabs = g_editorPanes->screenTabs()) {
        QComboBox *selector = g_editorPanes->screenSelector();
        // The name's position in the selector serves as the tab index; without a match, tab 0 is
        // shown.
        const int tab = selector ? selector->findText(scene->m_sName, Qt::MatchExactly) : -1;
        tabs->setCurrentIndex(tab < 0 ? 0 : tab);
    }
    // The tab change may have moved the current scene; the item's own scene is shown.
    g_projectRecords->setCurrentScene(sceneIndex);
    if (QGraphicsView *view = g_editorPanes->mainView())
        view->setScene(scene);
    scene->clearSelection();
    if (makeMovable) {
        // Must come before setSelected(), which Qt ignores on an item that is not selectable.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    item->setSelected(true);
    return scene;
}
