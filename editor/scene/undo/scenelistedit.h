#ifndef SCENELISTEDIT_H
#define SCENELISTEDIT_H

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVector>

class QGraphicsItem;
class QItemGroup;
class QTreeWidgetItem;
class TvnDrawScene;

// The items of the screens and windows that keep scene names in their own records, with those
// names (custom keyboards lead to no scene).
QList<QPair<QItemGroup *, QStringList>> itemScreenRefs(const QVector<TvnDrawScene *> &scenes);

// A tree label "number:name" with its number written in three digits again: 7:Alarm becomes
// 007:Alarm, 012:Pump stays, 1234 keeps its four digits.
QString renumberedSceneLabel(const QString &label);

// The record and the two bodies held by each of the commands that put whole screens, windows and
// custom keyboards into the project and take them out: the removal and the re-insertion.
// Kind 0 works on the screens branch and checks the index first, kind 1 on the windows
// branch, kind 2 on the custom-keyboard branch.
//
// A removal rewrites the screen references of the jump buttons, shifts the start-screen
// settings, and points the project settings that named the removed scene (the start-up and
// screen-saver screens, the bit alarms' jump and back screens) at the first screen, as the jump
// buttons are; the record keeps what it rewrote so that the matching re-insertion puts all of
// it back. Items that name scenes in their own records are left as they are.
struct SceneListEdit
{
    SceneListEdit(int kind, TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect);
    // The scene and its tree entry are the record's own while the scene is out of the project.
    void release(bool sceneOut);

    // Keeps the jump references of the other scenes and the start-screen settings as they are
    // now. A removal does it itself; a delete command pushed after the main window's own
    // deletion does it when it is made, before that deletion.
    void saveRefs();
    // The two ways round: an add command's redo re-inserts and its undo removes, a delete
    // command's the other way; either keeps m_inEffect, and a refused removal changes nothing.
    void redoAdd();
    void undoAdd();
    void redoDelete();
    void undoDelete();

    // false when the checks refused the removal (nothing changed then).
    bool remove();
    void reinsert();

    TvnDrawScene *m_scene;
    int m_sceneIndex;
    int m_treePosition;
    bool m_inEffect;
    int m_kind;

private:
    QTreeWidgetItem *m_entry = nullptr; // detached entry, kept with its item entries
    QList<QPair<QGraphicsItem *, QStringList>> m_savedRefs;
    qint8 m_startRefs[3] = {0, 0, 0};
    bool m_haveStartRefs = false;
    // The project settings that name scenes, as they were before a removal rewrote them.
    struct NamedSettings
    {
        QString firstScene, screensaver, thirdScene;
        QVector<QString> jumpScreens, backScreens;
    };
    NamedSettings m_savedNames;
    bool m_haveSavedNames = false;
    void repointNamedSettings(const QStringList &namesBefore, int removed);
};

#endif
