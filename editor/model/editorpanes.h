#ifndef EDITORPANES_H
#define EDITORPANES_H

class QComboBox;
class QGraphicsView;
class QLineEdit;
class QTabWidget;
class QUndoStack;

// The main window's panes and selectors that dialogs and tools bring in line with what they
// changed: the toolbar's language and screen selectors, the screen tab strip, the one view of
// the current scene, the status bar's resolution field and the project's undo stack. Each is
// null while the window has none.
class EditorPanes
{
public:
    virtual ~EditorPanes() = default;

    virtual QComboBox *languageSelector() { return nullptr; }
    virtual QComboBox *screenSelector() { return nullptr; }
    virtual QTabWidget *screenTabs() { return nullptr; }
    virtual QGraphicsView *mainView() { return nullptr; }
    virtual QLineEdit *resolutionField() { return nullptr; }
    virtual QUndoStack *undoStack() { return nullptr; }
};

// The main window's panes, or null while there is no main window.
extern EditorPanes *g_editorPanes;

#endif
