/*
 * Removes a scene from the open project and puts it back, for both the add and the delete
 * commands. Adding and deleting are mirror images over the same two operations, with one flag
 * telling whether the command's change is in effect. Removal saves the jump references, start-up
 * references and named settings before they are rewritten, and reinsertion restores them. The
 * scene list and the tree-entry list run in parallel, so both must change at the same index.
 */
#include "scenelistedit.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QItemSelectionModel>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVector>

#include "commanditems.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
#include "language.h"
#include "mainwindowservices.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "undoframe.h"

SceneListEdit::SceneListEdit(int kind, TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_scene(scene), m_sceneIndex(sceneIndex), m_treePosition(treePosition), m_inEffect(inEffect), m_kind(kind)
{
}

// Frees the scene and its tree entry if the command holds them. The services hear of each item
// while it still exists, since deleting the scene deletes its items. The pointers are cleared, so
// a second call returns at once.
void SceneListEdit::release(bool sceneOut)
{
    if (!sceneOut || !m_scene)
        return;
    if (g_mainServices) {
        const QList<QGraphicsItem *> items = m_scene->items();
        for (QGraphicsItem *item : items)
            g_mainServices->itemDeleted(item);
    }
    delete m_entry;
    m_entry = nullptr;
    delete m_scene;
    m_scene = nullptr;
}

void SceneListEdit::redoAdd()
{
    if (m_inEffect) {
        UndoFrame::markModified();
        return;
    }
    reinsert();
    m_inEffect = true;
}

void SceneListEdit::undoAdd()
{
    // The flag changes only after a successful removal; a refused one, such as the last remaining
    // scene, leaves the add in effect and the scene in the project.
    if (m_inEffect && remove())
        m_inEffect = false;
}

void SceneListEdit::redoDelete()
{
    // On a push made already in effect the scene has left the list, and removing again would take
    // whichever scene now stands at that index.
    if (m_inEffect) {
        UndoFrame::markModified();
        return;
    }
    if (remove())
        m_inEffect = true;
}

void SceneListEdit::undoDelete()
{
    if (!m_inEffect)
        return;
    reinsert();
    m_inEffect = false;
}

// The id lists of the jump items of every screen and window, as the reference rewrite sees them.
static QList<QPair<QGraphicsItem *, QStringList>> idLists(const QVector<TvnDrawScene *> &scenes)
{
    QList<QPair<QGraphicsItem *, QStringList>> lists;
    for (TvnDrawScene *scene : scenes) {
        if (!scene || (scene->m_kind != 0 && scene->m_kind != 1))
            continue;
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            const QStringList ids = item->data(ItemIdListKey).toStringList();
            // Lists with 19 or fewer entries are passed over; one with 20 is saved.
            if (ids.size() > 19)
                lists.append({item, ids});
        }
    }
    return lists;
}

// Collects the groups that refer to screens by name, with those names, from scenes of kind 0 and
// 1. Null scenes and groups without references are left out.
QList<QPair<QItemGroup *, QStringList>> itemScreenRefs(const QVector<TvnDrawScene *> &scenes)
{
    QList<QPair<QItemGroup *, QStringList>> refs;
    for (TvnDrawScene *scene : scenes) {
        if (!scene || (scene->m_kind != 0 && scene->m_kind != 1))
            continue;
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            if (item->type() != ItemGroupType)
                continue;
            auto *group = static_cast<QItemGroup *>(item);
            const QStringList names = group->getScreenRefs();
            if (!names.isEmpty())
                refs.append({group, names});
        }
    }
    return refs;
}

void SceneListEdit::saveRefs()
{
    MainWindowServices *mw = g_mainServices;
    QVector<TvnDrawScene *> *scenes = mw ? mw->scenes() : nullptr;
    if (!scenes)
        return;
    // The removed scene is still in the list: its own jumps are rewritten too.
    m_savedRefs = idLists(*scenes);
    if (SysParameter *sys = mw->sysParam()) {
        m_startRefs[0] = sys->options.screenRefA;
        m_startRefs[1] = sys->options.screenRefB;
        m_startRefs[2] = sys->options.screenRefC;
        m_haveStartRefs = true;
    }
}

// Takes the scene at m_sceneIndex out of the project. The checks come before the first change, so
// a false return leaves the project as it was. After them the order matters: save, rewrite the
// references, then shrink the lists.
bool SceneListEdit::remove()
{
    MainWindowServices *mw = g_mainServices;
    QVector<TvnDrawScene *> *scenes = mw ? mw->scenes() : nullptr;
    QVector<QTreeWidgetItem *> *entries = mw ? mw->sceneTreeEntries() : nullptr;
    if (!scenes || !entries)
        return false;
    const int i = m_sceneIndex;
    const int n = scenes->size();
    if (m_kind == 0) {
        if (i < 0 || i >= n) {
            mw->showMessage(pickText(QObject::tr("请选择一个要删除的项"),
                                     QObject::tr("please choose a item to delete")));
            return false;
        }
        if (n == 1) {
            mw->showMessage(pickText(QObject::tr("最后一个画面不可以删除"),
                                     QObject::tr("The last one screen can't be delete")));
            return false;
        }
    }
    if (i < 0 || i >= n || i >= entries->size())
        return false;

    // Made current first, because the reference rewrite below works from the current index.
    mw->setCurrentScene(i);
    QTreeWidgetItem *entry = entries->at(i);
    // removeChild detaches the entry without deleting it; it is kept in m_entry for the
    // reinsertion.
    if (entry && entry->parent())
        entry->parent()->removeChild(entry);
    // Taken while the list is still whole. A null scene contributes an empty name, so each
    // position still equals its scene index.
    QStringList namesBefore;
    for (const TvnDrawScene *scene : std::as_const(*scenes))
        namesBefore << (scene ? scene->m_sName : QString());

    // Must precede updateScreenSwitchRefs, or the rewritten references would be saved as the old
    // ones.
    saveRefs();
    // Reads the removed scene's entry at the current index, with the scene still in the list:
    // a jump to the first scene that is itself removed takes that scene's name. Jump buttons
    // name screens and windows by number; a custom keyboard has none.
    if (m_kind != 2)
        mw->updateScreenSwitchRefs();

    scenes->remove(i);
    if (m_kind != 2)
        repointNamedSettings(namesBefore, i);

    // Keeps the entry list in step with the scene list, which lost the same index above.
    entries->remove(i);
    m_entry = entry;
    mw->removePreviewSlot(i);
    mw->fixStartScreenAfterDelete();

    const int current = mw->currentScene();
    if (current >= 0 && current < scenes->size() && scenes->at(current)) {
        QString title;
        mw->buildWindowTitle(title, scenes->at(current)->m_sName);
        mw->setMainWindowTitle(title);
    }
    mw->upDatetreeScreenItem();
    mw->updateScreenTabs();
    // Taking a screen out changes the project like any edit.
    UndoFrame::markModified();
    return true;
}

// A setting that named the removed scene would compile to "no screen" without a word: it
// leads to the first screen instead, the screen-saver and start-up screens to the first
// screen proper, as the jump buttons do. The names are matched the way the compile matches
// them, so exactly the settings that led to the removed scene move.
void SceneListEdit::repointNamedSettings(const QStringList &namesBefore, int removed)
{
    MainWindowServices *mw = g_mainServices;
    ProjectSysData *data = mw ? mw->projectData() : nullptr;
    const QVector<TvnDrawScene *> *scenes = mw ? mw->scenes() : nullptr;
    if (!data || !scenes)
        return;
    QString firstScreen, firstScene;
    for (const TvnDrawScene *scene : *scenes) {
        if (!scene)
            continue;
        // The first of kind 0 or 1 is the target for the alarm lists, the first of kind 0 for the
        // others. If a window A stands before a screen B, firstScene is A and firstScreen is B.
        if (firstScene.isEmpty() && (scene->m_kind == 0 || scene->m_kind == 1))
            firstScene = scene->m_sName;
        if (firstScreen.isEmpty() && scene->m_kind == 0)
            firstScreen = scene->m_sName;
    }
    // All five settings are saved before the first is changed, so reinsertion can restore them
    // whether or not they were repointed.
    m_savedNames = {data->sFirstScene, data->sScreensaver, data->sThirdScene, data->bitAlarm.sJumpScreens,
                    data->bitAlarm.sBackScreens};
    m_haveSavedNames = true;
    const auto repoint = [&](QString &name, const QString &to) {
        // The lookup uses the names from before the removal, when the removed index still had its
        // meaning. With removed = 1, a setting that resolves to 1 moves and one that resolves to 2
        // stays. With no target left the setting is unchanged.
        if (!to.isEmpty() && ProjectSysData::findSceneIndex(namesBefore, name) == removed)
            name = to;
    };
    repoint(data->sFirstScene, firstScreen);
    repoint(data->sScreensaver, firstScreen);
    repoint(data->sThirdScene, firstScreen);
    for (QString &name : data->bitAlarm.sJumpScreens)
        repoint(name, firstScene);
    for (QString &name : data->bitAlarm.sBackScreens)
        repoint(name, firstScene);
}

QString renumberedSceneLabel(const QString &label)
{
    const int colon = label.indexOf(QLatin1Char(':'));
    const QString number = colon < 0 ? label : label.left(colon);
    const QString rest = colon < 0 ? QString() : label.mid(colon + 1);
    const int m = number.toInt(); // not a number gives 0
    // The three digits are written one by one: "7:Pump" gives 0, 0 and 7, so "007:Pump". A label
    // without a colon is read wholly as a number and ends in a bare colon.
    return QStringLiteral("%1%2%3").arg(m / 100).arg((m / 10) % 10).arg(m % 10) + QLatin1Char(':') + rest;
}

void SceneListEdit::reinsert()
{
    MainWindowServices *mw = g_mainServices;
    QVector<TvnDrawScene *> *scenes = mw ? mw->scenes() : nullptr;
    QVector<QTreeWidgetItem *> *entries = mw ? mw->sceneTreeEntries() : nullptr;
    if (!scenes || !entries || !m_scene)
        return;
    // Clamped, because the list may have become shorter: index 5 with 3 scenes becomes 3, which
    // appends.
    const int i = qBound(0, m_sceneIndex, int(scenes->size()));
    scenes->insert(i, m_scene);
    mw->setCurrentScene(i);
    UndoFrame::showScene(m_scene);

    // The entries behind the gap move up one slot; screen and window numbers keep three digits.
    while (entries->size() < scenes->size() - 1)
        entries->append(nullptr);
    QTreeWidgetItem *keyboards = mw->masterBranch(2);
    for (int k = i; k < entries->size(); ++k) {
        QTreeWidgetItem *moved = entries->at(k);
        // Entries under the keyboard branch keep their text. The loop runs before the insertion,
        // so the returning scene's entry is not among those visited.
        if (moved && moved->parent() != keyboards)
            moved->setText(0, renumberedSceneLabel(moved->text(0)));
    }
    const QString label = m_scene->m_sNumber + QLatin1Char(':') + m_scene->m_sName;
    // The entry kept by the removal is reused; a new one is made only if there is none. m_entry is
    // then cleared, because the entry goes back to the tree and release must not delete it.
    QTreeWidgetItem *entry = m_entry ? m_entry : new QTreeWidgetItem(QStringList(label), 0);
    m_entry = nullptr;
    entry->setText(0, label);
    entries->insert(i, entry);
    if (QTreeWidgetItem *branch = mw->masterBranch(m_kind)) {
        // A tree position that is negative or beyond the present children puts the entry at the
        // end of the branch.
        if (m_treePosition >= 0 && m_treePosition <= branch->childCount())
            branch->insertChild(m_treePosition, entry);
        else
            branch->addChild(entry);
    }

    // What the removal rewrote comes back with the scene.
    for (const auto &saved : std::as_const(m_savedRefs))
        if (saved.first->data(ItemIdListKey).toStringList() != saved.second)
            saved.first->setData(ItemIdListKey, saved.second);
    m_savedRefs.clear();
    // Restored only when a removal saved the names; otherwise empty saved values would overwrite
    // live settings. The flag is then cleared, so one save is used once.
    if (m_haveSavedNames) {
        if (ProjectSysData *data = mw->projectData()) {
            data->sFirstScene = m_savedNames.firstScene;
            data->sScreensaver = m_savedNames.screensaver;
            data->sThirdScene = m_savedNames.thirdScene;
            data->bitAlarm.sJumpScreens = m_savedNames.jumpScreens;
            data->bitAlarm.sBackScreens = m_savedNames.backScreens;
        }
        m_haveSavedNames = false;
    }
    if (m_haveStartRefs) {
        if (SysParameter *sys = mw->sysParam()) {
            sys->options.screenRefA = m_startRefs[0];
            sys->options.screenRefB = m_startRefs[1];
            sys->options.screenRefC = m_startRefs[2];
        }
        m_haveStartRefs = false;
    }

    QString title;
    mw->buildWindowTitle(title, m_scene->m_sName);
    mw->setMainWindowTitle(title);
    UndoFrame::markModified();
    mw->upDatetreeScreenItem();
    mw->updateScreenTabs();

    QTreeWidget *tree = mw->projectTree();
    QTreeWidgetItem *visible = mw->visibleBranch(m_kind);
    if (!tree || !visible)
        return;
    // The part between the first and second colon: "003:Pump" gives "Pump". The loop below cuts
    // the entries the same way, so names compare equal whatever their numbers.
    const QString name = label.section(QLatin1Char(':'), 1, 1);
    // A first choice by index, which holds if no name matches. The scene index can differ from the
    // row in its branch, so the search by name follows.
    tree->setCurrentItem(visible->child(i));
    tree->setFocus();
    for (int k = 0; k < visible->childCount(); ++k) {
        QTreeWidgetItem *child = visible->child(k);
        if (child->text(0).section(QLatin1Char(':'), 1, 1) == name) {
            // The loop does not stop at a match, so among entries with the same name the last one
            // ends up current.
            tree->setCurrentItem(child, 0, QItemSelectionModel::SelectCurrent);
            tree->setFocus();
        }
    }
}
