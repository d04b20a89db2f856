// The main window as the undo commands see it: the undo stack, a view, a project tree with
// its master and visible branches, the scene list, the system records, and a log of what the
// commands asked for. The screen-reference rewrite and the start-screen shift behave as the
// main window's do, so that undoing a screen deletion can be checked against them.
#ifndef UNDOFAKE_H
#define UNDOFAKE_H

#include <QGraphicsView>
#include <QMap>
#include <QStringList>
#include <QTreeWidget>
#include <QUndoStack>

#include "itemdatakey.h"
#include "mainwindowservices.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

// Serves MainWindowServices calls from plain members that the tests set and read directly.
// Constructing it publishes it through g_mainServices; addScene then appends to sceneList and
// entries together, so one index names a scene and its entry. A deletion depends on order:
// updateScreenSwitchRefs needs the scene gone from sceneList but its entry still in entries, and
// fixStartScreenAfterDelete comes later because it may lower current, which both read as the
// removed index.
class UndoFake : public MainWindowServices
{
public:
    UndoFake()
    {
        // One fake at a time: a second would replace this pointer, and whichever is destroyed
        // first sets it to null for both.
        g_mainServices = this;
        root = new QTreeWidgetItem(&tree, QStringList("project"));
        // The order gives the index: a scene's m_kind of 0, 1 or 2 picks its branch here.
        for (const char *label : {"screens", "windows", "keyboards"})
            masters.append(new QTreeWidgetItem(root, QStringList(label)));
        // Keyboards have no visible branch, so visibleBranch(2) answers null.
        for (const char *label : {"visible screens", "visible windows"})
            visibles.append(new QTreeWidgetItem(root, QStringList(label)));
        recipes = new QTreeWidgetItem(root, QStringList("recipes"));
    }
    ~UndoFake() override
    {
        // Commands go first, while the services and scenes they may reach still exist. Left to the
        // member's own destructor, they would be destroyed after the scenes.
        stack.clear();
        g_mainServices = nullptr;
        // Only listed scenes are freed here; a deleted one goes with the command that holds it. A
        // test that deletes a scene itself must take it out of sceneList first.
        qDeleteAll(sceneList);
        delete pending;
    }

    // --- the scene's services
    int newItemId() override { return ++lastId; }
    bool reserveItemId(int, bool) override { return true; }
    QUndoStack *undoStack() override { return &stack; }
    QGraphicsView *mainView() override { return &view; }
    bool isCompiling() const override { return false; }
    QGraphicsItem *pendingItem() const override { return pending; }
    void setPendingItem(QGraphicsItem *item) override { pending = item; }
    // Counted rather than flagged, so a test can show that do, undo and redo each mark the
    // project.
    void setModified() override { ++modifiedCount; }
    void selectScene(EditedScene *edited) override
    {
        if (!edited)
            return;
        auto *s = static_cast<TvnDrawScene *>(edited);
        selected = s;
        const int i = sceneList.indexOf(s);
        // A scene outside the list leaves current as it was, yet still becomes the selected one
        // and the one new tree items are filed under.
        if (i >= 0)
            current = i;
        currentTreeScene = s;
    }
    void PreviewWindow() override {}
    void OnSingleClickItem() override {}
    void AddItemToScene() override {}
    // Files the entry under the current scene, as the main window does.
    void addItemToTree(QGraphicsItem *item) override { treeItems[currentTreeScene].append(item); }
    void upDatetreeScreenItem() override
    {
        // The visible entries are rebuilt from the master texts, so pointers to them do not
        // survive this call; those in entries do.
        for (int k = 0; k < 2; ++k) {
            QTreeWidgetItem *v = visibles.at(k);
            qDeleteAll(v->takeChildren());
            for (int c = 0; c < masters.at(k)->childCount(); ++c)
                v->addChild(new QTreeWidgetItem(QStringList(masters.at(k)->child(c)->text(0))));
        }
    }
    void removeTreeEntriesOfItems(const QList<QGraphicsItem *> &items) override
    {
        // Searches the lists of all scenes, not just the current one, and compares pointers
        // without following them.
        for (auto it = treeItems.begin(); it != treeItems.end(); ++it)
            for (QGraphicsItem *item : items)
                it.value().removeAll(item);
    }
    void emitInformation(QString, MSG_TYPE) override {}

    // --- the commands' further services
    void enableUngroupAction() override { ungroupEnabled = true; }
    void itemDeleted(QGraphicsItem *item) override { deletedItems.append(item); }
    QVector<TvnDrawScene *> *scenes() override { return &sceneList; }
    QVector<QTreeWidgetItem *> *sceneTreeEntries() override { return &entries; }
    int currentScene() const override { return current; }
    void setCurrentScene(int index) override { current = index; }
    QTreeWidgetItem *masterBranch(int kind) override { return kind >= 0 && kind < 3 ? masters.at(kind) : nullptr; }
    QTreeWidgetItem *visibleBranch(int kind) override { return kind >= 0 && kind < 2 ? visibles.at(kind) : nullptr; }
    QTreeWidget *projectTree() override { return &tree; }
    void removePreviewSlot(int) override {}
    void fixStartScreenAfterDelete() override
    {
        // Stays 0 when no screen is left.
        int firstScreen = 0;
        for (int k = 0; k < sceneList.size(); ++k)
            if (sceneList.at(k)->m_kind == 0) {
                firstScreen = k;
                break;
            }
        // The scene is already out, so later indexes have moved down by one. With current 1,
        // references 1, 3 and 0 become the first screen, 2 and 0.
        for (qint8 *ref : {&sys.options.screenRefA, &sys.options.screenRefB, &sys.options.screenRefC}) {
            if (*ref > current)
                --*ref;
            else if (*ref == current)
                *ref = qint8(firstScreen);
        }
        // Removing the last of five scenes leaves current at 4 with size 4, so it steps back to 3.
        // Removing the only scene gives -1, which the next check keeps away from the view.
        if (current == sceneList.size())
            --current;
        if (current >= 0 && current < sceneList.size())
            view.setScene(sceneList.at(current));
    }
    // Jump buttons ("SB" in entry 19) keep a screen number in entry 48 and a name in entry 56.
    void updateScreenSwitchRefs() override
    {
        // "002:Menu" gives 2. A label such as "K01" would convert to 0 and shift every positive
        // reference, so keyboard deletions must not come here.
        const int n = entries.value(current) ? entries.at(current)->text(0).section(':', 0, 0).toInt() : -1;
        QString firstName;
        for (TvnDrawScene *s : std::as_const(sceneList))
            if (s->m_kind == 0 || s->m_kind == 1) {
                firstName = s->m_sName;
                break;
            }
        for (TvnDrawScene *s : std::as_const(sceneList)) {
            if (s->m_kind != 0 && s->m_kind != 1)
                continue;
            for (QGraphicsItem *item : s->items()) {
                QStringList ids = item->data(ItemIdListKey).toStringList();
                // The size is tested first because entry 56 is the highest index used below.
                if (ids.size() <= 56 || !ids.at(19).startsWith("SB"))
                    continue;
                const int m = ids.at(48).toInt();
                // With 002 removed, a button to 2 gets "0" and the first remaining name, one to 4
                // gets "3" and keeps its name, and one to 1 is unchanged.
                if (m == n) {
                    ids[48] = "0";
                    ids[56] = firstName;
                } else if (m > n) {
                    ids[48] = QString::number(m - 1);
                }
                // ids is a copy, so the change reaches the item only through this call.
                item->setData(ItemIdListKey, ids);
            }
        }
    }
    void updateScreenTabs() override {}
    void buildWindowTitle(QString &title, const QString &name) override { title = "p.xdh--" + name; }
    void setMainWindowTitle(const QString &title) override { windowTitle = title; }
    void showMessage(const QString &text) override { messages << text; }
    SysParameter *sysParam() override { return &sys; }
    ProjectSysData *projectData() override { return &data; }
    QTreeWidgetItem *recipeBranch() override { return recipes; }

    // A scene of the project with its entry under its master branch.
    TvnDrawScene *addScene(const QString &number, const QString &name, int kind)
    {
        auto *s = new TvnDrawScene();
        s->m_sNumber = number;
        s->m_sName = name;
        s->m_kind = qint8(kind);
        s->setPageRect(0, 0, 800, 480);
        sceneList.append(s);
        auto *entry = new QTreeWidgetItem(QStringList(number + ":" + name), 0);
        // kind must be 0 to 2, as it indexes masters unchecked.
        masters.at(kind)->addChild(entry);
        entries.append(entry);
        upDatetreeScreenItem();
        return s;
    }

    QUndoStack stack;
    QGraphicsView view;
    QTreeWidget tree;
    QTreeWidgetItem *root;
    QList<QTreeWidgetItem *> masters;
    QList<QTreeWidgetItem *> visibles;
    QTreeWidgetItem *recipes;
    QVector<TvnDrawScene *> sceneList;
    QVector<QTreeWidgetItem *> entries;
    // Index into both sceneList and entries; addScene leaves it alone, so callers set it
    // themselves.
    int current = 0;
    SysParameter sys;
    ProjectSysData data;
    QMap<TvnDrawScene *, QList<QGraphicsItem *>> treeItems;
    TvnDrawScene *currentTreeScene = nullptr;
    TvnDrawScene *selected = nullptr;
    QList<QGraphicsItem *> deletedItems;
    QStringList messages;
    QString windowTitle;
    QGraphicsItem *pending = nullptr; // the window's, freed with it
    int modifiedCount = 0;
    int lastId = 0;
    bool ungroupEnabled = false;
};

#endif
