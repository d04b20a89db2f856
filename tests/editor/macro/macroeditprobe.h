/*
 * Gives tests direct access to the widgets, tree items and commands of a live macro editor window
 * and of its find dialog. Each probe holds one plain pointer and no state of its own, so an
 * accessor reports the window as it is at the moment of the call. Commands go straight to the
 * window's handlers or trigger its actions. A test builds the window first, wraps it, and wraps
 * the dialog from findDlg() once that pointer is set.
 */
#ifndef MACROEDITPROBE_H
#define MACROEDITPROBE_H

#include "finddialog.h"
#include "macrocmptrd.h"
#include "macroedit.h"
#include "qsciscintillaex.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QAction>
#include <QTreeWidget>

// Reaches the editor window's parts the way its menus and tool bar do.
class MacroEditProbe
{
public:
    explicit MacroEditProbe(MacroEdit *e) : e(e) {}
    QsciScintillaEx *editor() const { return e->m_editor; }
    QTreeWidget *tree() const { return e->m_macroTree; }
    QTreeWidgetItem *root() const { return e->m_macroRoot; }
    QTreeWidgetItem *current() const { return e->m_curItem; }
    // An empty string stands for "no current item", which spares callers the null check.
    QString shown() const { return e->m_curItem ? e->m_curItem->text(0) : QString(); }
    QString startMacro() const { return e->m_startMacro; }
    QString funcCode() const { return e->m_funcCode; }
    QToolBar *toolBar() const { return e->m_toolBar; }
    // Looks at the direct children of the macro root. The name must match exactly, the first of
    // two equal names wins, and nullptr means no match.
    QTreeWidgetItem *item(const QString &name) const
    {
        for (int i = 0; i < e->m_macroRoot->childCount(); ++i)
            if (e->m_macroRoot->child(i)->text(0) == name)
                return e->m_macroRoot->child(i);
        return nullptr;
    }
    // An unknown name and an item without children both give an empty list; call item() first
    // where the difference matters.
    QStringList children(const QString &name) const
    {
        QStringList out;
        if (QTreeWidgetItem *it = item(name))
            for (int i = 0; i < it->childCount(); ++i)
                out << it->child(i)->text(0);
        return out;
    }
    // Calls the handler itself with column 0, so the tree's signal connection is not exercised
    // here.
    void doubleClick(QTreeWidgetItem *it) { e->treeItemChanged(it, 0); }
    void save() { e->save(); }
    void add() { e->slotAddJML(); }
    // The tree's menus act on the item the right press made current.
    void remove(QTreeWidgetItem *it)
    {
        e->m_macroTree->setCurrentItem(it);
        e->slotDelete();
    }
    void rename(QTreeWidgetItem *it)
    {
        e->m_macroTree->setCurrentItem(it);
        e->rename();
    }
    void showFuncMenu(QTreeWidgetItem *it) { e->showFuncMenu(it); }
    MacroCmptrd *build() const { return e->m_compileThread; }
    QPlainTextEdit *output() const { return e->m_outputEdit; }
    QTabWidget *msgTabs() const { return e->m_msgTabs; }
    QTreeWidget *funcTree() const { return e->m_funcTree; }
    bool compile() { return e->compile(); }
    void compileAll() { e->onCompileAll(); }
    FindDialog *findDlg() const { return e->m_findDlg; }
    QTreeWidgetItem *funcRoot() const { return e->m_funcRoot; }
    QTreeWidgetItem *drawRoot() const { return e->m_drawRoot; }
    void insertFuncCode() { e->insertFuncCode(); }
    QTableWidget *varTable() const { return e->m_varTable; }
    // Goes through the action, so nothing happens while that action is disabled.
    void deleteVars() { e->m_delVarAct->trigger(); }
    bool saveVarXml(const QString &base) { return e->saveVarXml(base); }
    QAction *importAct() const { return e->m_importAct; }
    QAction *exportAct() const { return e->m_exportAct; }

private:
    // Not owned: the window must outlive the probe.
    MacroEdit *e;
};

// The find dialog's fields and flags.
class FindDialogProbe
{
public:
    explicit FindDialogProbe(FindDialog *d) : d(d) {}
    QLineEdit *findEdit() const { return d->m_findEdit; }
    QLineEdit *replaceEdit() const { return d->m_replaceEdit; }
    QCheckBox *caseCheck() const { return d->m_caseCheck; }
    QCheckBox *backwardCheck() const { return d->m_backwardCheck; }
    QCheckBox *wholeWordCheck() const { return d->m_wholeWordCheck; }
    QCheckBox *regExpCheck() const { return d->m_regExpCheck; }
    QPushButton *findButton() const { return d->m_findButton; }
    QPushButton *replaceButton() const { return d->m_replaceButton; }
    QPushButton *closeButton() const { return d->m_closeButton; }
    bool findFirstFlag() const { return d->m_bFindFirst; }
    bool canReplaceFlag() const { return d->m_bCanReplace; }

private:
    FindDialog *d;
};

#endif
