#ifndef COMPILEHOST_H
#define COMPILEHOST_H

#include <QMap>
#include <QString>
#include <QtGlobal>

class PictureCopies;
class QAction;
class TemplatePictures;

// What the compile thread asks of the main window besides the project's records, the
// compile's state and the dialog host: the steps on the GUI thread that pack the project,
// compile a scene and render an item's looks, the window's parts a finished run brings in line,
// and what the download images take of the editor's session. The main window serves it; the
// worker reaches the steps only through CompileThrd::runOnGuiThread.
class CompileHost
{
public:
    virtual ~CompileHost() = default;

    // --- The packed copy of the project the compile starts from.
    // The template pictures and the picture copies of a packing (template_pictures,
    // picture_copies): emptied before and after the compile's packing.
    virtual TemplatePictures *templatePictures() = 0;
    virtual PictureCopies *pictureCopies() = 0;
    // Set while the compile packs (m_bRenderVectorPictures): vector pictures are rendered then.
    virtual void setPackingForCompile(bool packing) = 0;
    // Packs the open project and the pictures it shows into one file; false when the file
    // could not be written.
    virtual bool packProject(const QString &outPath) = 0;

    // --- The scene loop (each scene reaches the window through CompileThrd::SignalCompile;
    // its item pictures through CompileThrd::RenderItem).
    // Makes scene index current and shows it (the scene a refusal names); the project tree
    // keeps the entry the user selected.
    virtual void showSceneAt(int index) = 0;

    // --- After a run.
    // The window's undo and redo actions (m_undoAction, m_redoAction); null while it has none.
    virtual QAction *undoAction() = 0;
    virtual QAction *redoAction() = 0;
    // The compile's sizes of the current scene in the status bar.
    virtual void showCompiledSizes() = 0;

    // --- What the download images carry of the session: the text map of load.bin
    // (copyCompileMap) and whether a download sends the panel's Chinese font (download_font).
    virtual QMap<QString, QString> copyCompileMap() const = 0;
    virtual int downloadFont() const = 0;
};

#endif
