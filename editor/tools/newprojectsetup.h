#ifndef NEWPROJECTSETUP_H
#define NEWPROJECTSETUP_H

#include <QString>

class QAction;
class QDockWidget;
class QTreeWidget;
class QTreeWidgetItem;

// What the new-project dialog sets up in the main window once the user is done: the project
// flags, the menus and form actions, the project tree's entries of the first screen and of
// the start screen, the docks and the window's title. The project's records themselves and
// the scene of the first screen come from the project's records and the scene list's host.
// The defaults stand for a main window without a project.
class NewProjectSetup
{
public:
    virtual ~NewProjectSetup() = default;

    // The project flags: a project is open (m_bProjectOpen), nothing is unsaved (m_bSaved), no
    // project is shown (m_bNoProject), the project is in place (m_bPreviewReady).
    virtual void setProjectOpen(bool open) { (void)open; }
    virtual void setSaved(bool saved) { (void)saved; }
    virtual void setNoProject(bool none) { (void)none; }
    virtual void setProjectLoaded(bool loaded) { (void)loaded; }
    // Brings the menus, toolbars and tool box dock in line with m_bNoProject.
    virtual void arrangeMenus() {}
    // A form action of the main window by its object name; null when it has none.
    virtual QAction *formAction(const char *name) { (void)name; return nullptr; }

    // The window's own branch of the screens (kind 0, screensBranchShown) or the windows (kind 1,
    // windowsBranchShown), where the first screen's entry goes while the project tree has no branch
    // of the screens (the scene list's host's masterBranch); null for other kinds.
    virtual QTreeWidgetItem *visibleBranch(int kind) { (void)kind; return nullptr; }
    // Records entry as the tree entry of the scene at index.
    virtual void setSceneTreeEntry(int index, QTreeWidgetItem *entry) { (void)index; (void)entry; }
    // The project tree (m_projectTree); null without one.
    virtual QTreeWidget *projectTree() { return nullptr; }
    // Rebuilds the screen entries under the settings branch from the master branch.
    virtual void upDatetreeScreenItem() {}

    // Makes the start screen's scene (startScene) for the project's model.
    virtual void newLogoScene() {}
    // The start screen's tree entry (startScreenEntry), owned by the window, and the branch it
    // goes under (startScreenBranch, null without a project tree).
    virtual QTreeWidgetItem *logoTreeItem() { return nullptr; }
    virtual void setLogoTreeItem(QTreeWidgetItem *entry) { (void)entry; }
    virtual QTreeWidgetItem *startScreenBranch() { return nullptr; }

    // The output dock and the tool box dock; null before the window made them.
    virtual QDockWidget *outputDock() { return nullptr; }
    virtual QDockWidget *toolboxDock() { return nullptr; }
    // Titles the window with the path of the project file the first save writes.
    virtual void setProjectWindowTitle(const QString &path) { (void)path; }
};

// What the new-project dialog sets up, or null while there is no main window.
extern NewProjectSetup *g_newProjectSetup;

#endif
