#ifndef QSCISCINTILLAEX_H
#define QSCISCINTILLAEX_H

#include <Qsci/qscicommand.h>
#include <Qsci/qsciscintilla.h>

class QAction;
class QMenu;

// The macro code widget: the C editor with a right-button menu of its own (Chinese texts in
// both languages) whose find entry only asks the window to search.
class QsciScintillaEx : public QsciScintilla
{
    Q_OBJECT
public:
    explicit QsciScintillaEx(QWidget *parent = nullptr);

public slots:
    // The menu of a right press, owned by the caller: undo, redo, cut, copy, paste, delete,
    // select all and find, as far as the editor's state allows.
    virtual QMenu *createStandardContextMenu();

signals:
    void findAction();

protected slots:
    void mousePressEvent(QMouseEvent *event) override;

protected:
    // The right press shows the menu already; the base widget's own menu would be a second one.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The menu's delete entry: the selected text goes, the clipboard stays as it was.
    void delete_selection();
    void setActionShortcut(QAction *action, QsciCommand::Command command);
};

#endif
