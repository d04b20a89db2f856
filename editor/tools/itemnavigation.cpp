#include "itemnavigation.h"

#include "mainwindow.h"
#include "mygraphicsview.h"
#include "tvndrawscene.h"

#include <QComboBox>
#include <QTabWidget>

TvnDrawScene *showListedItem(int sceneIndex, QGraphicsItem *item, bool makeMovable)
{
    if (!pwnd || !item || sceneIndex < 0 || sceneIndex >= pwnd->scenes.size())
        return nullptr;
    TvnDrawScene *scene = pwnd->scenes[sceneIndex];
    if (!scene || !scene->items().contains(item))
        return nullptr;
    pwnd->current_scene = sceneIndex;
    if (pwnd->screen_tabs) {
        const int tab = pwnd->screen_combo ? pwnd->screen_combo->findText(scene->m_sName, Qt::MatchExactly) : -1;
        pwnd->screen_tabs->setCurrentIndex(tab < 0 ? 0 : tab);
    }
    // The tab change may have moved the current scene; the item's own scene is shown.
    pwnd->current_scene = sceneIndex;
    if (pwnd->view)
        pwnd->view->setScene(scene);
    scene->clearSelection();
    if (makeMovable) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    item->setSelected(true);
    return scene;
}
