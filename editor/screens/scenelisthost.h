#ifndef SCENELISTHOST_H
#define SCENELISTHOST_H

#include <QString>

class QTreeWidgetItem;

// What the screen and window dialogs do to the project's scene list and its tree: make the
// scene of a new screen or window, give a scene its tree entry and the window its title, copy
// or delete the current scene, and the name check and delete question on the way. The list
// itself and the index of the current scene are the open project's records. The main window
// serves it; the defaults stand for one without a project.
class SceneListHost
{
public:
    virtual ~SceneListHost() = default;

    // The scene of a new screen, or of a window of the given size, appended to the scene
    // list. A panel model the catalogue lacks makes none (reported in the output pane):
    // callers compare the scene count to learn it.
    virtual void newScreenScene() {}
    virtual void newWindowScene(int width, int height) { (void)width; (void)height; }
    // A "number:name" entry for the scene at index under its kind's branch of the tree.
    virtual void addSceneEntry(int index) { (void)index; }
    // The current scene's entry shows its number and name again.
    virtual void relabelCurrentEntry() {}
    // The window's title names the current scene.
    virtual void showCurrentSceneTitle() {}
    // Keeps the tree's scroll position and branch expansion across a property change.
    virtual void saveTreeState() {}

    // Appends a copy of the current scene (kind 0 screen, 1 window) named name, with a free
    // number, fresh item ids and a tree entry, and makes it current. Nothing without a scene.
    virtual void copyCurrentScene(int kind, const QString &name) { (void)kind; (void)name; }
    // The name a copy of the current screen or window is offered under.
    virtual QString copyScreenName() const { return QString(); }
    virtual QString copyWindowName() const { return QString(); }

    // True (after a warning to the user) when a screen or window already has the name.
    virtual bool checkSceneNameExists(const QString &name) { (void)name; return false; }
    // The delete question with its accepting button's text; true when the user accepts.
    virtual bool confirmSceneDelete(const QString &question, const QString &yes)
    {
        (void)question; (void)yes;
        return false;
    }
    // Removes the scene the accepted delete prepared, through the undo record.
    virtual void removePendingScene() {}

    // The tree's master branch of the screens (kind 0) or the windows (kind 1), where names
    // and numbers are looked up; null for other kinds or without a project tree.
    virtual QTreeWidgetItem *masterBranch(int kind) { (void)kind; return nullptr; }
};

// The scene list's host, or null while there is no main window.
extern SceneListHost *g_sceneListHost;

#endif
