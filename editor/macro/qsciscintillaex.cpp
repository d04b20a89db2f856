/*
 * Replaces the Scintilla editor's context menu with one built afresh at each right press, so its
 * entries match the selection, undo history and clipboard of that moment. mousePressEvent builds
 * and shows the menu, and contextMenuEvent swallows the event that would otherwise bring up a
 * second one. Editing entries act on the widget directly, while find just emits findAction.
 */
#include "qsciscintillaex.h"

#include <Qsci/qscicommandset.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

QsciScintillaEx::QsciScintillaEx(QWidget *parent) : QsciScintilla(parent) {}

void QsciScintillaEx::setActionShortcut(QAction *action, QsciCommand::Command command)
{
    // The key comes from the editor's own command table, so the menu shows the binding in force; a
    // command with no key leaves the entry without a shortcut.
    QsciCommand *cmd = standardCommands()->find(command);
    if (cmd && cmd->key())
        action->setShortcut(QKeySequence(cmd->key()));
}

void QsciScintillaEx::delete_selection()
{
    removeSelectedText();
}

QMenu *QsciScintillaEx::createStandardContextMenu()
{
    const bool readOnly = isReadOnly();
    const bool selected = hasSelectedText();
    auto *menu = new QMenu(this);
    QAction *a = nullptr;

    if (!readOnly) {
        a = menu->addAction(tr("撤销"), this, &QsciScintilla::undo);
        setActionShortcut(a, QsciCommand::Undo);
        a->setEnabled(isUndoAvailable());
        a = menu->addAction(tr("恢复"), this, &QsciScintilla::redo);
        setActionShortcut(a, QsciCommand::Redo);
        a->setEnabled(isRedoAvailable());
        menu->addSeparator();
        a = menu->addAction(tr("剪切"), this, &QsciScintilla::cut);
        setActionShortcut(a, QsciCommand::SelectionCut);
        a->setEnabled(selected);
    }
    a = menu->addAction(tr("复制"), this, &QsciScintilla::copy);
    setActionShortcut(a, QsciCommand::SelectionCopy);
    a->setEnabled(selected);
    if (!readOnly) {
        a = menu->addAction(tr("粘贴"), this, &QsciScintilla::paste);
        setActionShortcut(a, QsciCommand::Paste);
        // The editor's own query only says whether the text takes a paste; what the clipboard
        // holds decides whether there is anything to paste.
        const QMimeData *clip = QApplication::clipboard()->mimeData();
        // Paste needs all three: a text that takes it, a clipboard with data, and a format the
        // editor can insert.
        a->setEnabled(SendScintilla(SCI_CANPASTE) != 0 && clip && canInsertFromMimeData(clip));
        a = menu->addAction(tr("删除"), this, &QsciScintillaEx::delete_selection);
        a->setEnabled(selected);
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    // The lambda calls selectAll() with its default argument. Connected directly, the slot would
    // receive the action's checked state, false, and clear the selection instead.
    a = menu->addAction(tr("全选"), this, [this] { selectAll(); });
    setActionShortcut(a, QsciCommand::SelectAll);
    a->setEnabled(length() != 0);
    if (!menu->isEmpty())
        menu->addSeparator();
    a = menu->addAction(tr("查找"), this, &QsciScintillaEx::findAction);
    a->setShortcut(QKeySequence::Find);
    return menu;
}

void QsciScintillaEx::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        QMenu *menu = createStandardContextMenu();
        // popup() returns at once, so the menu must delete itself on closing; otherwise one would
        // pile up under the editor with each right press.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPosition().toPoint());
    }
    QsciScintilla::mousePressEvent(event);
}

void QsciScintillaEx::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}
