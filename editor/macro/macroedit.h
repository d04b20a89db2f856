#ifndef MACROEDIT_H
#define MACROEDIT_H

#include "macrolib.h"

#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QMessageBox;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QsciScintillaEx;
class MacroCmptrd;
class FindDialog;
class varSettingWidget;

// The modal macro editor. It keeps no copy of the project's macros: every command finds its
// record in the main window's list by the name of a tree item and changes it in place. One
// macro's code is shown at a time; unsaved edits are the editor widget's modified flag alone.
class MacroEdit : public QDialog
{
    Q_OBJECT
public:
    MacroEdit(const QString &macroName, QWidget *parent = nullptr);
    ~MacroEdit() override;

    // Escape takes the close button's way, with its save question.
    void reject() override;

    // The file dialogs of import and export: (parent, caption, start folder, filter) -> the
    // chosen path, empty when cancelled. Tests put their own choice here.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    FileChooser chooseOpenFile;
    FileChooser chooseSaveFile;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onModified();
    void save();
    bool compile();
    // The prototype of system function m_curFunc, which only funcChanged moves; nothing in the
    // window calls either, nor the empty slots.
    bool insertFunction();
    // The function library: a double click inserts the prototype, the menu the example.
    bool AddFunction();
    bool AddDrawFunction();
    bool CopyFuncExple();
    bool CopyDrawFuncExple();
    void treeItemChanged(QTreeWidgetItem *cItem, int coulum);
    // Declared for the menus and tool buttons the window never builds; nothing connects them.
    void showMacroMenu();
    void pressTree(QTreeWidgetItem *item, int col);
    void pressFunctree(QTreeWidgetItem *item, int col);
    void pressDrawFunctree(QTreeWidgetItem *item, int col);
    void onNewVar();
    void onEditVar();
    void onDelVar();
    void onSaveCode();
    void onLoadCode();
    void onCompileAll();
    void onFind();
    void onNewMulti();
    void hideMsgWindow();
    void libChanged(QString libName);
    void funcChanged(int idx);
    void addMacro();
    void showErrorLog(QString libName, QString log);
    void showAddrCompileErr(QString libName, QString varName, QString sAddrShow, int flag);
    // The digest of a macro's (libType true) or a function library's compiled class file in the
    // current folder; empty when there is none. Nothing calls it.
    QByteArray getCompileRestlt(QString libName, bool libType);
    void disableUi();
    void enableUi();
    void slotAddJML();
    void insertFuncCode();
    void newFuncCode();
    void toolbarInsertFunc();
    void slotDelete();
    void slotEdit();
    // Find and replace: the dialog's requests carried out on the code widget.
    void findFirst(QString text, bool regExp, bool caseSensitive, bool wholeWord, bool wrap, bool forward);
    void findNext();
    void replace(QString text);
    void rename();

private:
    friend class MacroEditProbe;

    void initToolBar();
    void initEditor();
    void initMacroTree();
    void initMsgTabs();
    void initFuncTree();
    void initVarTable(QTableWidget *table);
    // Rebuilds the table for the macro of that name: its variables and the row for a new one.
    void loadVarTable(const QString &name, QTableWidget *table);
    void setVarRow(const MacroVar &var, int row, QTableWidget *table);
    // Writes the variable table as XML into the script folder, named the base name and "xml".
    bool saveVarXml(QString baseName);
    void warn(const QString &title, const QString &text);
    void warnVarLimit();
    // The macro whose variables the page shows; null when none is shown or found.
    MacroLib *currentVarMacro();
    // A fresh variable dialog on the table, filled with the macro's variables and the variable.
    varSettingWidget *makeVarDialog(bool multiMode, const MacroLib &lib, const MacroVar &var);
    void initFuncTables();
    // The text goes in at the cursor (a selection stays) and the code widget takes the focus.
    void insertAtCursor(const QString &text);
    // The row of the function tree's current item under a group node; -1 for none or a group.
    int currentFuncRow(QTreeWidgetItem **group = nullptr) const;
    void showMacroCode(const QString &name);
    bool askSaveCode(QTreeWidgetItem *item);
    void showFuncMenu(QTreeWidgetItem *item);
    // The first record of the project whose name is the text, exactly; null for none.
    MacroLib *findLib(const QString &name) const;
    bool isMacroItem(const QTreeWidgetItem *item) const;
    // A question or the name dialog over the window: the standard button pressed (Cancel for
    // Esc), or the dialog's result.
    int ask(QDialog &box);
    QAction *makeAction(const char *zh, const char *en, const char *icon);
    // A build still running is stopped and waited for, a bounded time.
    void stopBuild();
    bool buildBlocked() const;

    QTreeWidget *m_macroTree = nullptr;
    QTreeWidgetItem *m_macroRoot = nullptr;
    QTreeWidget *m_funcTree = nullptr;
    QToolBar *m_toolBar = nullptr;
    QsciScintillaEx *m_editor = nullptr;
    QTabWidget *m_leftTabs = nullptr;
    QTabWidget *m_msgTabs = nullptr;
    QPlainTextEdit *m_outputEdit = nullptr;
    QTableWidget *m_varTable = nullptr;
    QAction *m_undoAct = nullptr;
    QAction *m_saveAct = nullptr;
    QAction *m_newAct = nullptr;
    QAction *m_compileAct = nullptr;
    QAction *m_redoAct = nullptr;
    QAction *m_cutAct = nullptr;
    QAction *m_pasteAct = nullptr;
    QAction *m_copyAct = nullptr;
    QAction *m_compileAllAct = nullptr;
    QAction *m_msgWindowAct = nullptr;
    QAction *m_importAct = nullptr;
    QAction *m_exportAct = nullptr;
    QAction *m_findAct = nullptr;
    FindDialog *m_findDlg = nullptr;
    QAction *m_newVarAct = nullptr;
    QAction *m_newMultiAct = nullptr;
    QAction *m_editVarAct = nullptr;
    QAction *m_delVarAct = nullptr;
    // What the dialog for a new variable or a batch starts from.
    MacroVar m_curVar;
    varSettingWidget *m_varSettingDlg = nullptr;
    QTreeWidgetItem *m_funcRoot = nullptr;
    QTreeWidgetItem *m_drawRoot = nullptr;
    QStringList m_funcNames, m_funcDescs, m_funcProtos, m_funcExamples;
    QStringList m_drawNames, m_drawDescs, m_drawProtos, m_drawExamples;
    int m_curFunc = 0; // a row of the system functions
    QString m_startMacro;
    QString m_funcCode;
    bool m_bTrackEdits = false;
    bool m_bCompiled = false;
    QTreeWidgetItem *m_curItem = nullptr;
    MacroCmptrd *m_compileThread = nullptr;
    // The variable table is enabled again after a build only when it was before (a function
    // library's table stays disabled).
    bool m_varTableWasEnabled = false;
};

#endif
