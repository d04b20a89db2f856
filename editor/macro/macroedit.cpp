/*
 * Runs the dialog in which the project's macros are edited, built and given their variables. The
 * macro tree, the code editor and the variable table are views of the records behind
 * projectMacros, tied to them by macro name, and m_curItem marks the macro on show. Typed code
 * passes through onModified, which drops the compiled state, and reaches the record in save or
 * askSaveCode; variable changes are written to the record at once. A build hands record pointers
 * to a worker thread, so the widgets that could change the records are disabled from its start to
 * its finish.
 */
#include "macroedit.h"

#include "addlib.h"
#include "devicemd5.h"
#include "dialoghost.h"
#include "finddialog.h"
#include "macrofunctions.h"
#include "macrocodefile.h"
#include "language.h"
#include "macrocmptrd.h"
#include "newmacro.h"
#include "projectrecords.h"
#include "qsciscintillaex.h"
#include "userfolders.h"
#include "varsettingwidget.h"
#include "wholefile.h"

#include <Qsci/qscilexercpp.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegExp>
#include <QTabWidget>
#include <QTime>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

// The project's macros as the main window keeps them: the editor only ever runs over an open
// project.
static QVector<MacroLib> &projectMacros()
{
    // This is the live list, not a copy, so appending or removing through the reference changes
    // the project itself. g_projectRecords must be set before the first call.
    return *g_projectRecords->macroLibs();
}

// Where the code files' dialogs start: the folder of the user's last file choice.
static QString lastFileDir()
{
    // Without a folder store the result is empty, which leaves the start folder to the file
    // dialog.
    return g_userFolders ? g_userFolders->lastFileDir() : QString();
}

// The pictures of the tool bar commands that the main window's resources lack.
static void initMacroEditResources()
{
    // Q_INIT_RESOURCE has to expand outside any namespace, which is why this is a static function
    // at global scope and not part of the unnamed namespace below.
    Q_INIT_RESOURCE(macroedit);
}

namespace {

const char *const kFuncIcon = ":/standardtool/images/standardtool/copy.ico";

// The parent item owns the new one, so callers need not keep the pointer. Ownership comes back to
// the code only through takeChildren or removeChild.
QTreeWidgetItem *makeFunctionItem(QTreeWidgetItem *parent, const QString &name)
{
    auto *item = new QTreeWidgetItem(parent, QStringList(name));
    item->setIcon(0, QIcon(QString::fromLatin1(kFuncIcon)));
    return item;
}

// The names of the functions a library's code defines: heads "public static <type> <name>(...)"
// outside block comments, each name once, in order of appearance. The patterns keep the old
// expression semantics on purpose: the dot crosses line ends and A-z spans the characters
// between the two letter ranges, so "int[]" passes as a return type.
QStringList scanFunctionNames(const QsciScintillaEx *editor)
{
    QString scan;
    const QRegExp lineComment(QStringLiteral("//."));
    for (int i = 0; i < editor->lines(); ++i)
        scan += lineComment.removeIn(editor->text(i));
    QRegExp blockComment(QStringLiteral("/\\*.{0,}\\*/"));
    blockComment.setMinimal(true);
    scan = blockComment.removeIn(scan);

    QRegExp head(QStringLiteral("public\\ {1,}static\\ {1,}[A-z_]{1,32}[A-z0-9_-]{0,32}\\ {1,}"
                                "[A-z_]{1,32}[A-z0-9_-]{0,32}\\ {0,}\\(.{0,256}\\)"));
    // Minimal again, so that a head stops at the first closing parenthesis instead of reaching
    // into a later function.
    head.setMinimal(true);
    const QRegExp params(QStringLiteral("\\(.{0,256}\\)"));
    const QRegExp prefix(QStringLiteral("public\\ {0,}static.[^\\ ]{0,}\\ {0,}"));
    QStringList names;
    int pos;
    while ((pos = head.indexIn(scan)) >= 0) {
        QString found = head.cap(0);
        // The search goes on behind the match. A match is never empty, so the remaining text
        // shrinks with each pass and the loop ends.
        scan = scan.mid(pos + head.matchedLength());
        // What is left after the cuts is the bare name: "public static int Add(int a, int b)"
        // loses its parameter list and becomes "public static int Add", then loses "public static
        // int " and becomes "Add".
        found = params.removeIn(found);
        found = prefix.removeIn(found);
        found.remove(QLatin1Char(' '));
        // Overloads have the same bare name and therefore share one entry.
        if (!names.contains(found))
            names.append(found);
    }
    return names;
}

} // namespace

// The order of the steps matters. The editor must exist before initToolBar, which connects actions
// to it, and initEditor must run before initMacroTree loads code into it. initMacroTree settles
// m_startMacro, which initMsgTabs then uses to fill the variable table.
MacroEdit::MacroEdit(const QString &macroName, QWidget *parent) : QDialog(parent)
{
    initMacroEditResources();
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setWindowTitle(pickText("宏指令编辑器", "MacroEdit"));
    m_startMacro = macroName;

    m_leftTabs = new QTabWidget(this);
    m_leftTabs->setMinimumWidth(160);
    m_macroTree = new QTreeWidget(this);
    m_funcTree = new QTreeWidget(this);
    m_msgTabs = new QTabWidget(this);
    m_editor = new QsciScintillaEx(this);

    initToolBar();

    auto *top = new QVBoxLayout;
    auto *barRow = new QHBoxLayout;
    barRow->addWidget(m_toolBar);
    auto *mainRow = new QHBoxLayout;
    auto *leftColumn = new QVBoxLayout;
    leftColumn->addWidget(m_leftTabs);
    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(m_editor, 2);
    rightColumn->addWidget(m_msgTabs, 1);
    mainRow->addLayout(leftColumn, 1);
    mainRow->addLayout(rightColumn, 5);
    top->addLayout(barRow, 1);
    top->addLayout(mainRow, 1);
    initEditor();
    setLayout(top);

    initMacroTree();
    initFuncTree();
    initMsgTabs();
    initFuncTables();

    // The thread object gets no parent, so the destructor has to delete it. Its started and
    // finished signals bracket the time in which the widgets are locked.
    m_compileThread = new MacroCmptrd;
    connect(m_compileThread, &MacroCmptrd::signalOutPut, this, &MacroEdit::showErrorLog);
    connect(m_compileThread, &MacroCmptrd::signalMacroCompileVar, this, &MacroEdit::showAddrCompileErr);
    connect(m_compileThread, &QThread::started, this, &MacroEdit::disableUi);
    connect(m_compileThread, &QThread::finished, this, &MacroEdit::enableUi);

    // From here on a text change counts as the user's edit. showMacroCode switches this off for
    // the moment in which it loads another macro.
    m_bTrackEdits = true;
    m_bCompiled = false;
    m_editor->setFocus(Qt::OtherFocusReason);
}

MacroEdit::~MacroEdit()
{
    // The thread has to end before its object is deleted, because destroying a running QThread is
    // a fatal error in Qt.
    stopBuild();
    delete m_compileThread;
}

// Returns at once when no build runs; otherwise it blocks the caller for up to 30000 ms, that is
// 30 seconds. Both the closing of the window and the destructor come through here, and the second
// call then normally finds nothing to do.
void MacroEdit::stopBuild()
{
    if (!m_compileThread->isRunning())
        return;
    m_compileThread->requestStop();
    // A stopped build ends the tool chain at once; the bound only guards against a hang.
    m_compileThread->wait(30000);
}

QAction *MacroEdit::makeAction(const char *zh, const char *en, const char *icon)
{
    const QString text = pickText(zh, en);
    auto *action = new QAction(text, this);
    action->setIcon(QIcon(QString::fromLatin1(icon)));
    action->setToolTip(text);
    // The tool bar shows the icon text under the picture; the leading line break puts the words
    // one line lower. The tooltip keeps the plain text.
    action->setIconText(QLatin1Char('\n') + text);
    return action;
}

void MacroEdit::initToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setStyleSheet(QStringLiteral("font: 9pt '宋体';\ncolor: rgb(8, 45, 105);"));
    m_toolBar->setMinimumSize(1, 32);

    m_newAct = makeAction("新建", "New", ":/standardtool/images/standardtool/newscreen.ico");
    m_saveAct = makeAction("保存", "Save", ":/standardtool/images/standardtool/save.ico");
    m_undoAct = makeAction("撤消", "Undo", ":/standardtool/images/standardtool/undoa.ico");
    m_redoAct = makeAction("恢复", "Redo", ":/standardtool/images/standardtool/redoa.ico");
    m_copyAct = makeAction("复制", "Copy", ":/standardtool/images/standardtool/copy.ico");
    m_pasteAct = makeAction("粘贴", "Paste", ":/standardtool/images/standardtool/paste.ico");
    m_cutAct = makeAction("剪切", "Cut", ":/standardtool/images/standardtool/cut.ico");
    m_msgWindowAct = makeAction("信息/变量窗口", "Information/Variable Window", ":/standardtool/images/Mhide.ico");
    // These two calls replace the tooltip and icon text that makeAction derived from the action's
    // name.
    m_msgWindowAct->setToolTip(pickText("收起信息输出窗口", "Put information output window"));
    m_msgWindowAct->setIconText(pickText("\n展开/收起", "\nSpread/Put"));
    m_importAct = makeAction("导入", "Import", ":/standardtool/images/standardtool/open.ico");
    m_exportAct = makeAction("导出", "Export", ":/standardtool/images/Mtofile.ico");
    m_compileAct = makeAction("编译", "Compile", ":/standardtool/images/compile.ico");
    m_compileAllAct = makeAction("全部编译", "All Compile", ":/standardtool/images/Hammer.ico");
    m_findAct = makeAction("查找", "Find", ":/drawtool/images/drawtool/addressfind.ico");
    m_findAct->setShortcut(QKeySequence::Find);

    connect(m_newAct, &QAction::triggered, this, &MacroEdit::slotAddJML);
    connect(m_saveAct, &QAction::triggered, this, &MacroEdit::save);
    connect(m_undoAct, &QAction::triggered, m_editor, &QsciScintilla::undo);
    connect(m_redoAct, &QAction::triggered, m_editor, &QsciScintilla::redo);
    connect(m_copyAct, &QAction::triggered, m_editor, &QsciScintilla::copy);
    connect(m_pasteAct, &QAction::triggered, m_editor, &QsciScintilla::paste);
    connect(m_cutAct, &QAction::triggered, m_editor, &QsciScintilla::cut);
    connect(m_compileAct, &QAction::triggered, this, &MacroEdit::compile);
    connect(m_compileAllAct, &QAction::triggered, this, &MacroEdit::onCompileAll);
    connect(m_msgWindowAct, &QAction::triggered, this, &MacroEdit::hideMsgWindow);
    connect(m_findAct, &QAction::triggered, this, &MacroEdit::onFind);
    // The editor can ask for the search itself, so onFind is reached both from the action and from
    // this signal.
    connect(m_editor, &QsciScintillaEx::findAction, this, &MacroEdit::onFind);
    connect(m_importAct, &QAction::triggered, this, &MacroEdit::onLoadCode);
    connect(m_exportAct, &QAction::triggered, this, &MacroEdit::onSaveCode);
    // onLoadCode and onSaveCode get their paths only through these two members, so another
    // function assigned after construction replaces the file dialogs. An empty path means that the
    // user cancelled.
    chooseOpenFile = [](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
        return QFileDialog::getOpenFileName(parent, caption, start, filter);
    };
    chooseSaveFile = [](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
        return QFileDialog::getSaveFileName(parent, caption, start, filter);
    };

    m_toolBar->addActions({m_newAct, m_undoAct, m_redoAct, m_saveAct, m_copyAct, m_pasteAct, m_cutAct,
                           m_importAct, m_exportAct, m_compileAct, m_compileAllAct, m_msgWindowAct, m_findAct});
}

void MacroEdit::initEditor()
{
    const QFont font(QString(QChar(0)), -1, -1, false);
    m_editor->setMarginLineNumbers(1, true);
    m_editor->setMarginsBackgroundColor(QColor(210, 210, 200));
    m_editor->setMarginsForegroundColor(QColor(139, 150, 171));
    // The margin is as wide as this text, so line numbers of up to five digits fit.
    m_editor->setMarginWidth(1, QStringLiteral("99999"));
    m_editor->setMarginsFont(font);
    m_editor->setMarginSensitivity(1, true);
    m_editor->setFont(font);
    m_editor->setFoldMarginColors(QColor(230, 230, 230), QColor(230, 230, 230));
    m_editor->setFolding(QsciScintilla::BoxedFoldStyle, 2);
    m_editor->setAutoIndent(true);
    m_editor->setIndentationGuides(true);
    m_editor->setIndentationsUseTabs(true);
    m_editor->setIndentationGuidesBackgroundColor(QColor(230, 230, 230));
    m_editor->setIndentationGuidesForegroundColor(QColor(230, 230, 230));
    // C keywords count in their own letter case only: INT is a name, not a type.
    auto *lexer = new QsciLexerCPP(m_editor, false);
    m_editor->setLexer(lexer);
    m_editor->setCaretLineVisible(true);
    m_editor->setCaretLineBackgroundColor(QColor(230, 230, 230));
    m_editor->setUtf8(true);
    // Escape belongs to the window (its close with the save question), not to the editor.
    m_editor->installEventFilter(this);
    // This signal also fires when code is loaded by the program, not just on typing; onModified
    // tells the two apart by m_curItem and m_bTrackEdits.
    connect(m_editor, &QsciScintilla::textChanged, this, &MacroEdit::onModified);
}

// Fills the tree from the project records and shows the start macro. Without a requested name the
// first macro is taken; with a name that no record has, nothing is shown and the editor stays
// read-only.
void MacroEdit::initMacroTree()
{
    m_macroTree->setColumnCount(1);
    m_macroTree->setHeaderLabels(QStringList(pickText("宏指令", "Macro")));
    // A name of 21 characters is wider than the left column: the column takes the longest name
    // and the tree scrolls sideways to it, so that every macro and function reads whole.
    m_macroTree->header()->setStretchLastSection(false);
    m_macroTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_macroRoot = new QTreeWidgetItem(m_macroTree, QStringList(pickText("宏", "Macro")));
    // This stays null while the start macro's text is loaded below, so onModified returns at its
    // first check. Were it set earlier, that load would rebuild the function items and mark the
    // record as not compiled.
    m_curItem = nullptr;
    const QVector<MacroLib> &libs = projectMacros();
    if (m_startMacro.isEmpty() && !libs.isEmpty())
        m_startMacro = libs.first().libName;
    for (const MacroLib &lib : libs) {
        auto *item = new QTreeWidgetItem(m_macroRoot, QStringList(lib.libName));
        for (const QString &func : lib.funcNames)
            makeFunctionItem(item, func);
        if (lib.libName == m_startMacro) {
            m_editor->setText(lib.code());
            // Loading counts as a modification for the editor; clearing the flag keeps closeEvent
            // from asking about code nobody has changed.
            m_editor->setModified(false);
        }
    }
    m_macroTree->expandAll();
    for (int i = 0; i < m_macroRoot->childCount(); ++i)
        if (m_macroRoot->child(i)->text(0) == m_startMacro)
            m_curItem = m_macroRoot->child(i);
    // The read-only state also stands for "no macro shown": buildBlocked and the function tree's
    // handlers test it.
    if (!m_curItem)
        m_editor->setReadOnly(true);
    connect(m_macroTree, &QTreeWidget::itemDoubleClicked, this, &MacroEdit::treeItemChanged);
    connect(m_macroTree, &QTreeWidget::itemPressed, this, &MacroEdit::pressTree);
}

void MacroEdit::initMsgTabs()
{
    m_outputEdit = new QPlainTextEdit(this);
    m_varTable = new QTableWidget(this);
    initVarTable(m_varTable);
    m_msgTabs->addTab(m_outputEdit, pickText("信息输出", "information output"));
    m_msgTabs->addTab(m_varTable, pickText("变量设定", "Variable set"));
    // The variable page is the second tab, index 1, and the variable commands compare the current
    // index with that number. Adding a page before it would make them all return early.
    m_msgTabs->setCurrentWidget(m_varTable);
    m_leftTabs->addTab(m_macroTree, pickText("宏", "Macro"));
    m_leftTabs->addTab(m_funcTree, pickText("函数库", "FuncLib"));
    m_leftTabs->setCurrentIndex(0);
}

// The pointer leads into the project's vector and holds only until a macro is added or removed, so
// callers look it up afresh and do not store it. It is null when no record has the name; with
// equal names the first wins.
MacroLib *MacroEdit::findLib(const QString &name) const
{
    for (MacroLib &lib : projectMacros())
        if (lib.libName == name)
            return &lib;
    return nullptr;
}

// Macros are the direct children of the root. Null, the root itself and the function items one
// level deeper all give false.
bool MacroEdit::isMacroItem(const QTreeWidgetItem *item) const
{
    return item && item->parent() == m_macroRoot;
}

// The dialogs here pass through this one function. The result is a standard button's value for a
// message box and Accepted or Rejected for the other dialogs, so callers compare it with the kind
// they opened.
int MacroEdit::ask(QDialog &box)
{
    return runModalDialog(&box);
}

void MacroEdit::reject()
{
    // QDialog's own reject would hide the window without a close event, and the save question
    // would be skipped. There is no loop back, because closeEvent here does not call the base
    // class, whose version calls reject.
    close();
}

bool MacroEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        reject();
        // Returning true consumes the key, so the editor does not see Escape as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Keeps the shown macro's function items and compiled state in step with the editor's text. It
// only touches the tree and the flag; the code itself reaches the record through save or
// askSaveCode.
void MacroEdit::onModified()
{
    if (!m_curItem)
        return;
    // takeChildren only detaches the items, so they must be deleted here. For a record with
    // isMacro set none are added again, as the scan further down runs for libraries only.
    qDeleteAll(m_curItem->takeChildren());
    MacroLib *lib = findLib(m_curItem->text(0));
    if (!lib)
        return;
    // During a load by showMacroCode tracking is off and m_bCompiled holds the record's own state,
    // so a compiled macro stays compiled. A real edit clears m_bCompiled first and then the
    // record's flag.
    if (m_bTrackEdits)
        m_bCompiled = false;
    if (!m_bCompiled)
        lib->setCompiled(false);
    if (lib->isMacro)
        return;
    for (const QString &name : scanFunctionNames(m_editor))
        makeFunctionItem(m_curItem, name);
    m_curItem->setExpanded(true);
}

// Offers to insert a call of the pressed function. The item must have a parent, since its text is
// read before the menu opens; pressTree sees to that by handling the root separately.
void MacroEdit::showFuncMenu(QTreeWidgetItem *item)
{
    if (!item)
        return;
    QMenu menu(m_macroTree);
    QAction *entry = menu.addAction(QStringLiteral("引用函数"));
    // For the function "Add" under "Tools" this gives "Tools.Add( )". The text waits in m_funcCode
    // because the triggered signal carries no item to insertFuncCode.
    m_funcCode = item->parent()->text(0) + QLatin1Char('.') + item->text(0) + QStringLiteral("( )");
    connect(entry, &QAction::triggered, this, &MacroEdit::insertFuncCode);
    if (isMacroItem(item->parent()))
        menu.exec(QCursor::pos());
}

// Writes the editor's code and the function names under the current item to the record. The
// compiled flag is left alone, since onModified has already cleared it if the text was edited.
void MacroEdit::save()
{
    m_editor->setModified(false);
    if (!m_curItem)
        return;
    MacroLib *lib = findLib(m_curItem->text(0));
    if (!lib)
        return;
    // The names come from the tree items and not from a new scan; onModified has kept those items
    // up to date with the text.
    QStringList names;
    for (int i = 0; i < m_curItem->childCount(); ++i)
        names.append(m_curItem->child(i)->text(0));
    lib->funcNames = names;
    lib->setCode(m_editor->text());
}

// Settles unsaved edits before another macro is shown; false means that the user wants to stay.
// The editor must still hold the text of the given item, because that text is what gets stored
// under the item's name.
bool MacroEdit::askSaveCode(QTreeWidgetItem *item)
{
    if (!item)
        return true;
    const QString code = m_editor->text();
    if (!m_editor->isModified())
        return true;
    const QString name = item->text(0);
    QMessageBox box(QMessageBox::Information, pickText("未保存", "Not save"),
                    pickText("是否保存代码到脚本：", "Save code to script:") + name,
                    QMessageBox::Ok | QMessageBox::Close | QMessageBox::Cancel, this);
    box.button(QMessageBox::Ok)->setText(pickText("确定", "OK"));
    box.button(QMessageBox::Close)->setText(pickText("关闭", "Close"));
    box.button(QMessageBox::Cancel)->setText(pickText("取消", "Cancel"));
    // Escape and the box's close button then count as Cancel, so neither can discard the edits.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (ask(box)) {
    case QMessageBox::Ok:
        // The item is no longer m_curItem when treeItemChanged calls this, so save would write to
        // the wrong record. The record is looked up by the old item's name instead.
        if (MacroLib *lib = findLib(name)) {
            lib->setCode(code);
            lib->setCompiled(false);
        }
        return true;
    case QMessageBox::Close:
        return true;
    default:
        return false;
    }
}

void MacroEdit::closeEvent(QCloseEvent *event)
{
    // The build is stopped before the question, since save changes records that the worker may
    // still be reading. If the user then cancels the closing, the window stays open but the build
    // is not resumed.
    stopBuild();
    if (m_editor->isModified() && m_curItem) {
        QMessageBox box(QMessageBox::Information, pickText("未保存", "Doesn't Save"),
                        pickText("是否保存代码到宏：", "Save codes to macro Yes or No：") + m_curItem->text(0),
                        QMessageBox::Ok | QMessageBox::Close | QMessageBox::Cancel, this);
        box.button(QMessageBox::Ok)->setText(pickText("保存", "Save"));
        box.button(QMessageBox::Close)->setText(pickText("不保存", "don't Save"));
        box.button(QMessageBox::Cancel)->setText(pickText("取消", "Cancel"));
        box.setEscapeButton(QMessageBox::Cancel);
        switch (ask(box)) {
        case QMessageBox::Ok:
            save();
            break;
        // The edits are dropped: the record keeps the code it had at the last save.
        case QMessageBox::Close:
            break;
        default:
            event->ignore();
            return;
        }
    }
    event->accept();
}

// Deletes the current macro after a question. The record leaves the project, the item leaves the
// tree, and if the macro was on show another one takes its place.
void MacroEdit::slotDelete()
{
    QTreeWidgetItem *item = m_macroTree->currentItem();
    if (!item)
        return;
    const QString name = item->text(0);
    QMessageBox box(QMessageBox::Information, pickText("确认", "affirm"),
                    pickText("是否删除：%1？", "Whether delete：%1？").arg(name),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.button(QMessageBox::Ok)->setText(pickText("删除", "Delete"));
    box.button(QMessageBox::Cancel)->setText(pickText("取消", "Cancel"));
    box.setEscapeButton(QMessageBox::Cancel);
    if (ask(box) != QMessageBox::Ok)
        return;
    // This is noted before anything is removed, because m_curItem is reset below.
    const bool shown = item == m_curItem;
    const bool taken = isMacroItem(item);
    if (taken) {
        // removeChild detaches the item without freeing it. It is deleted at the very end, when no
        // member points to it any more.
        m_macroRoot->removeChild(item);
        QVector<MacroLib> &libs = projectMacros();
        for (int i = 0; i < libs.size(); ++i) {
            if (libs.at(i).libName == name) {
                libs.remove(i);
                // The path is relative to the process's current directory. The file is removed
                // only if a record was found and taken out.
                QFile::remove(QDir::current().filePath(QStringLiteral("sdmacro/ml/ml.jar")));
                break;
            }
        }
    }
    if (shown) {
        // Clearing this first has two effects: emptying the editor does not reach a record through
        // onModified, and treeItemChanged passes null as the previous item, so no save question
        // comes up for the deleted macro.
        m_curItem = nullptr;
        m_editor->clear();
        m_editor->setModified(false);
        if (m_macroRoot->childCount() == 0) {
            m_editor->setReadOnly(true);
            // An empty name is meant to match no record, which leaves the table with its
            // placeholder row alone.
            loadVarTable(QString(), m_varTable);
        } else
            treeItemChanged(m_macroRoot->child(0), 0);
    }
    if (taken)
        delete item;
}

// Switches the window to the macro of the given item. A function item stands for the macro above
// it, while the root or null leaves the choice as it was, and choosing the macro already shown
// does nothing.
void MacroEdit::treeItemChanged(QTreeWidgetItem *cItem, int)
{
    QTreeWidgetItem *previous = m_curItem;
    if (isMacroItem(cItem))
        m_curItem = cItem;
    else if (cItem && isMacroItem(cItem->parent()))
        m_curItem = cItem->parent();
    if (!m_curItem || m_curItem == previous)
        return;
    if (!askSaveCode(previous)) {
        // The user cancelled: the old item becomes current again, and since the editor has not
        // been touched yet, its unsaved text is still there.
        m_curItem = previous;
        return;
    }
    // Needed for the first macro of an empty project and after the last one was deleted, as both
    // leave the editor read-only.
    m_editor->setReadOnly(false);
    showMacroCode(m_curItem->text(0));
    m_macroTree->setCurrentItem(m_curItem);
    m_editor->setFocus(Qt::OtherFocusReason);
    loadVarTable(m_curItem->text(0), m_varTable);
}

void MacroEdit::showMacroCode(const QString &name)
{
    for (const MacroLib &lib : projectMacros()) {
        if (lib.libName != name)
            continue;
        // The order counts here. Tracking goes off and m_bCompiled takes the record's state before
        // setText, whose change signal runs onModified; otherwise merely looking at a compiled
        // macro would mark it as not compiled.
        m_bTrackEdits = false;
        m_bCompiled = lib.isCompiled();
        m_editor->setText(lib.code());
        m_editor->setModified(false);
        m_bTrackEdits = true;
    }
}

void MacroEdit::pressTree(QTreeWidgetItem *item, int)
{
    // The signal comes for every mouse button, and only the right one alone opens a menu. The
    // press has already made the item current, and the menu's slots read it back from currentItem.
    if (QGuiApplication::mouseButtons() != Qt::RightButton || !item)
        return;
    QMenu menu(m_macroTree);
    if (item == m_macroRoot) {
        connect(menu.addAction(pickText("添加宏", "Add Macros")), &QAction::triggered, this, &MacroEdit::slotAddJML);
    } else if (isMacroItem(item)) {
        connect(menu.addAction(pickText("编辑", "Edit")), &QAction::triggered, this, &MacroEdit::slotEdit);
        connect(menu.addAction(pickText("删除", "Delete")), &QAction::triggered, this, &MacroEdit::slotDelete);
        connect(menu.addAction(pickText("重命名", "Rename")), &QAction::triggered, this, &MacroEdit::rename);
    } else {
        // showFuncMenu builds and runs a menu of its own, so the empty one made here must not be
        // opened as well.
        showFuncMenu(item);
        return;
    }
    menu.exec(QCursor::pos());
}

void MacroEdit::showMacroMenu() {}

void MacroEdit::addMacro()
{
    QMenu menu(this);
    QAction *entry = menu.addAction(pickText("添加宏", "Add Macro"));
    connect(entry, &QAction::triggered, this, &MacroEdit::slotAddJML);
    menu.exec(QCursor::pos());
}

void MacroEdit::slotEdit()
{
    treeItemChanged(m_macroTree->currentItem(), 0);
}

void MacroEdit::slotAddJML()
{
    // The limit on the number of macros is tested before the name is asked for, so that the user
    // does not fill in a form in vain.
    if (!roomForAnotherMacro(projectMacros(), this))
        return;
    AddLib dialog(projectMacros(), this);
    dialog.setWindowTitle(pickText("添加宏", "Add macros"));
    if (ask(dialog) != QDialog::Accepted)
        return;
    // The record has to be in the list before the item is shown, since treeItemChanged finds the
    // code and the variables by name. If the user cancels the save question there, the new macro
    // still exists and the old one stays on show.
    projectMacros().append(makeNewMacro(dialog.m_name, true));
    auto *item = new QTreeWidgetItem(m_macroRoot, QStringList(dialog.m_name));
    treeItemChanged(item, 0);
}

void MacroEdit::rename()
{
    QTreeWidgetItem *item = m_macroTree->currentItem();
    if (!item)
        return;
    const QString oldName = item->text(0);
    AddLib dialog(projectMacros(), this);
    dialog.setWindowTitle(pickText("修改宏名称", "Modify the macro name"));
    dialog.m_lineEdit->setText(oldName);
    if (ask(dialog) != QDialog::Accepted)
        return;
    // The record and the item take the new name together, because the name is the only link
    // between them. The old name is used for the lookup, so it has to be read before the dialog
    // runs.
    if (MacroLib *lib = findLib(oldName)) {
        lib->libName = dialog.m_name;
        lib->setCompiled(false);
        item->setText(0, dialog.m_name);
    }
}

// A build needs an idle thread and a macro on show. The editor is read-only both without a macro
// and during a build, so the second test covers the time after disableUi too.
bool MacroEdit::buildBlocked() const
{
    return m_compileThread->isRunning() || m_editor->isReadOnly();
}

// Saves the shown code and queues the libraries followed by the shown macro. The return value says
// nothing about the build; its outcome arrives later through showErrorLog and showAddrCompileErr.
bool MacroEdit::compile()
{
    if (buildBlocked())
        return false;
    m_outputEdit->clear();
    if (m_msgTabs->isHidden())
        m_msgTabs->show();
    // The build works on the records, so the editor's text has to be written to them first.
    save();
    if (!m_curItem)
        return false;
    QVector<MacroLib> &libs = projectMacros();
    for (MacroLib &lib : libs)
        if (!lib.isMacro)
            m_compileThread->addMacro(&lib);
    if (MacroLib *shown = findLib(m_curItem->text(0)))
        m_compileThread->addMacro(shown);
    m_compileThread->startQueued();
    return false;
}

// Queues the records marked isMacro. Unlike compile it does not clear the output, so the messages
// of earlier builds stay above the new ones.
void MacroEdit::onCompileAll()
{
    if (buildBlocked())
        return;
    if (m_msgTabs->isHidden())
        m_msgTabs->show();
    save();
    for (MacroLib &lib : projectMacros())
        if (lib.isMacro)
            m_compileThread->addMacro(&lib);
    m_compileThread->startQueued();
}

void MacroEdit::showErrorLog(QString libName, QString log)
{
    m_msgTabs->setCurrentWidget(m_outputEdit);
    // Every line of the tool chain's text stands in a paragraph of its own, ended by its own
    // line break, so the lines of a long build report stay apart.
    for (const QString &piece : log.split(QStringLiteral("\r\n")))
        m_outputEdit->appendPlainText(piece + QStringLiteral("\r\n"));
    // The result line is written only for names that have an item under the macro root; for
    // another name just the log text appears.
    bool inTree = false;
    for (int i = 0; i < m_macroRoot->childCount() && !inTree; ++i)
        inTree = m_macroRoot->child(i)->text(0) == libName;
    if (!inTree)
        return;
    for (const MacroLib &lib : projectMacros()) {
        if (lib.libName != libName)
            continue;
        const QString time = QTime::currentTime().toString(Qt::TextDate);
        // Success is read from the record's flag and not from the log, so the flag must be up to
        // date when this slot runs.
        if (lib.isCompiled())
            m_outputEdit->appendPlainText(pickText("[%1]编译脚本%2 成功", "[%1]Compile Script %2 Succeed").arg(time, libName));
        else
            m_outputEdit->appendPlainText(
                pickText("[%1]编译脚本%2 失败\r\n", "[%1]Compile Script%2 Defeated").arg(time, libName));
    }
}

void MacroEdit::showAddrCompileErr(QString libName, QString varName, QString sAddrShow, int flag)
{
    static const char *const reasons[][2] = {
        {"是位地址", "is bit address"},       {"是字地址", "is word address"},
        {"地址格式错误", "address format error"}, {"地址越界", "address cross-border"},
        {"为非法寄存器名字", "is illegal register name"}, {"为非法地址值", "is illegal address value"},
        {"地址为空", "address is empty"},     {"无连接", "no connection"},
    };
    // Flags 2 to 9 select the eight reasons in order: flag 5 takes entry 3, "address
    // cross-border". Any other flag leaves the reason empty, and the message then ends with the
    // address.
    const QString reason = flag >= 2 && flag <= 9 ? pickText(reasons[flag - 2][0], reasons[flag - 2][1]) : QString();
    m_msgTabs->setCurrentWidget(m_outputEdit);
    // All four values go into a single arg call, so a percent sign followed by a digit in a name
    // or address is not taken for another placeholder.
    m_outputEdit->appendPlainText(pickText("编译脚本: %1 变量名:%2 失败。地址:%3 %4",
                                           "Compile Script %1 variable name:%2 Defeated. Address:%3 %4")
                                      .arg(libName, varName, sAddrShow, reason));
}

void MacroEdit::disableUi()
{
    // The table may already be disabled because a library is on show. The state is kept so that
    // enableUi does not open a library's variables for editing.
    m_varTableWasEnabled = m_varTable->isEnabled();
    m_macroTree->setEnabled(false);
    m_toolBar->setEnabled(false);
    m_editor->setReadOnly(true);
    m_funcTree->setEnabled(false);
    // The variables of the records being built stay as they are until the build ends.
    m_varTable->setEnabled(false);
}

void MacroEdit::enableUi()
{
    m_macroTree->setEnabled(true);
    m_funcTree->setEnabled(true);
    m_varTable->setEnabled(m_varTableWasEnabled);
    m_toolBar->setEnabled(true);
    // This is right without remembering the earlier state: buildBlocked lets no build start while
    // the editor is read-only.
    m_editor->setReadOnly(false);
}

void MacroEdit::hideMsgWindow()
{
    // isHidden looks at the widget's own state, so this toggles the pane; compile and onCompileAll
    // show it again by themselves.
    m_msgTabs->setVisible(m_msgTabs->isHidden());
}

// Gives the MD5 of the class file built for the name, or an empty array when that file does not
// exist. libType selects the folder, and the path starts at the current directory, so the answer
// depends on where the process is working.
QByteArray MacroEdit::getCompileRestlt(QString libName, bool libType)
{
    const QString folder = libType ? QStringLiteral("/sdmacro/ml/class/jml/") : QStringLiteral("/sdmacro/ml/class/jrl/");
    const QString path = QDir::currentPath() + folder + libName + QStringLiteral(".class");
    if (!QFileInfo::exists(path))
        return QByteArray();
    return getFileMd5(path);
}

void MacroEdit::onFind()
{
    // The search window is made on first use and then kept. It is not modal, so the user can go on
    // editing beside it.
    if (!m_findDlg) {
        m_findDlg = new FindDialog(this);
        connect(m_findDlg, &FindDialog::findFirst, this, &MacroEdit::findFirst);
        connect(m_findDlg, &FindDialog::findNext, this, &MacroEdit::findNext);
        connect(m_findDlg, &FindDialog::replace, this, &MacroEdit::replace);
    }
    m_findDlg->setVisible(true);
    m_findDlg->activateWindow();
}

void MacroEdit::findFirst(QString text, bool regExp, bool caseSensitive, bool wholeWord, bool wrap, bool forward)
{
    // The two -1 values start the search at the cursor, and the last two arguments scroll to the
    // match and turn POSIX expression rules off.
    const bool found = m_editor->findFirst(text, regExp, caseSensitive, wholeWord, wrap, forward, -1, -1, true, false);
    // A match allows replacing and leaves the find-first state; a miss does the opposite, so the
    // next search starts anew.
    m_findDlg->setCanReplace(found);
    m_findDlg->setFindFirst(!found);
    if (found)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                    pickText("找不到", "Cannot Find") + QLatin1Char('"') + text + QLatin1Char('"'), QMessageBox::NoButton,
                    this);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    ask(box);
}

void MacroEdit::findNext()
{
    // The editor repeats the search with the settings of the last findFirst, so no arguments are
    // passed. Replacing stays possible only while there is a match.
    m_findDlg->setCanReplace(m_editor->findNext());
}

void MacroEdit::replace(QString text)
{
    m_editor->replace(text);
    // The match is used up by the replacement, so another search must succeed before the next one.
    m_findDlg->setCanReplace(false);
}

// Builds the tree of built-in functions in two groups, with the help text as tooltip. The items
// are added in table order, and their row numbers later serve as indexes into the lists filled by
// initFuncTables.
void MacroEdit::initFuncTree()
{
    m_funcTree->setColumnCount(1);
    m_funcTree->setHeaderLabels(QStringList(pickText("系统函数", "Func")));
    for (const MacroFunction &f : systemMacroFunctions()) {
        m_funcNames << f.name;
        m_funcDescs << f.help;
    }
    for (const MacroFunction &f : drawMacroFunctions()) {
        m_drawNames << f.name;
        m_drawDescs << f.help;
    }
    const auto group = [this](const QString &label, const QStringList &names, const QStringList &descs) {
        auto *root = new QTreeWidgetItem(m_funcTree, QStringList(label));
        for (int i = 0; i < names.size(); ++i) {
            auto *child = new QTreeWidgetItem(root, QStringList(names.at(i)));
            child->setToolTip(0, descs.at(i));
        }
        return root;
    };
    m_funcRoot = group(pickText("函数库", "FunLib"), m_funcNames, m_funcDescs);
    m_drawRoot = group(pickText("图形库", "DrawLib"), m_drawNames, m_drawDescs);
    connect(m_funcTree, &QTreeWidget::itemDoubleClicked, this, &MacroEdit::AddFunction);
    connect(m_funcTree, &QTreeWidget::itemPressed, this, &MacroEdit::pressFunctree);
}

// Prototypes and examples must follow the same order as the names in initFuncTree. Both read the
// same two tables from the start, so the third child of a group belongs to entry 2 of each of its
// lists.
void MacroEdit::initFuncTables()
{
    for (const MacroFunction &f : systemMacroFunctions()) {
        m_funcProtos << f.proto;
        m_funcExamples << f.example;
    }
    for (const MacroFunction &f : drawMacroFunctions()) {
        m_drawProtos << f.proto;
        m_drawExamples << f.example;
    }
    m_curFunc = 0;
}

void MacroEdit::insertAtCursor(const QString &text)
{
    m_editor->insert(text);
    m_editor->setFocus(Qt::OtherFocusReason);
}

// Finds the selected function's row within its group. It gives -1 when nothing or a group heading
// is selected, and the group pointer is then left as it was. Callers that already know the group
// leave the argument out.
int MacroEdit::currentFuncRow(QTreeWidgetItem **group) const
{
    QTreeWidgetItem *item = m_funcTree->currentItem();
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    if (!parent || parent->text(0).isEmpty())
        return -1;
    if (group)
        *group = parent;
    return parent->indexOfChild(item);
}

bool MacroEdit::AddFunction()
{
    if (m_editor->isReadOnly())
        return false;
    QTreeWidgetItem *group = nullptr;
    const int row = currentFuncRow(&group);
    if (row < 0)
        return false;
    // The group decides which list the row belongs to, as both groups count from zero. value()
    // gives an empty text for a row past the end instead of failing.
    if (group == m_funcRoot)
        insertAtCursor(m_funcProtos.value(row));
    else if (group == m_drawRoot)
        insertAtCursor(m_drawProtos.value(row));
    return false;
}

void MacroEdit::pressFunctree(QTreeWidgetItem *, int)
{
    if (QGuiApplication::mouseButtons() != Qt::RightButton || m_editor->isReadOnly())
        return;
    QTreeWidgetItem *group = nullptr;
    if (currentFuncRow(&group) < 0)
        return;
    QMenu menu(m_funcTree);
    QAction *entry = menu.addAction(pickText("插入例子", "Insert example"));
    // The menu entry is tied to one group's slot here, so the slots themselves need only the row.
    if (group == m_funcRoot)
        connect(entry, &QAction::triggered, this, &MacroEdit::CopyFuncExple);
    else if (group == m_drawRoot)
        connect(entry, &QAction::triggered, this, &MacroEdit::CopyDrawFuncExple);
    menu.exec(QCursor::pos());
}

bool MacroEdit::CopyFuncExple()
{
    const int row = currentFuncRow();
    if (row < 0)
        return false;
    insertAtCursor(m_funcExamples.value(row));
    return true;
}

bool MacroEdit::CopyDrawFuncExple()
{
    const int row = currentFuncRow();
    if (row < 0)
        return false;
    insertAtCursor(m_drawExamples.value(row));
    return true;
}

void MacroEdit::insertFuncCode()
{
    m_editor->insert(m_funcCode);
}

bool MacroEdit::insertFunction()
{
    // funcChanged stores any number it is given, so the range is tested here before at(), which
    // does not accept an index outside the list.
    if (m_curFunc < 0 || m_curFunc >= m_funcProtos.size())
        return false;
    insertAtCursor(m_funcProtos.at(m_curFunc));
    return true;
}

void MacroEdit::funcChanged(int idx)
{
    m_curFunc = idx;
}

bool MacroEdit::AddDrawFunction()
{
    return false;
}

void MacroEdit::pressDrawFunctree(QTreeWidgetItem *, int) {}

void MacroEdit::libChanged(QString) {}

void MacroEdit::newFuncCode() {}

void MacroEdit::toolbarInsertFunc() {}

namespace {

// The cell texts of a variable row: data type, access and address kind names.
QString dataTypeName(int code)
{
    static const char *const names[][2] = {
        {"位", "bit"},           {"16位整数", "16bit-int"},   {"16位正整数", "16bitpos-int"},
        {"32位整数", "32bit-int"}, {"32位正整数", "32bitpos-int"}, {"16位BCD码", "16bBCDcode"},
        {"32位BCD码", "32bBCDcode"}, {"32位浮点数", "32bitfloat"},
    };
    // Codes 0 to 7 index the table directly, so code 7 is the 32-bit float. Any other code gives
    // an empty cell.
    return code >= 0 && code < 8 ? pickText(names[code][0], names[code][1]) : QString();
}

int wordsPerElement(int code)
{
    // Bits, both 16-bit integers and the 16-bit BCD type take one word; the 32-bit types take two.
    // A code outside the table also counts as two.
    return code == 0 || code == 1 || code == 2 || code == 5 ? 1 : 2;
}

QString accessName(int code)
{
    static const char *const names[][2] = {{"读", "read"}, {"写", "write"}, {"读写", "rd/wt"}};
    // 0 is read, 1 is write and 2 is both; other values give an empty cell.
    return code >= 0 && code < 3 ? pickText(names[code][0], names[code][1]) : QString();
}

void setPlaceholder(QTableWidget *table, const QString &text)
{
    // The table always ends in this row, which holds no variable. setItem takes ownership of the
    // new item and deletes the one it replaces.
    table->setItem(table->rowCount() - 1, 0, new QTableWidgetItem(text));
}

} // namespace

void MacroEdit::initVarTable(QTableWidget *table)
{
    m_newVarAct = new QAction(pickText("新建变量", "New Variable"), table);
    m_newMultiAct = new QAction(pickText("批量新建", "Mul-New"), table);
    m_editVarAct = new QAction(pickText("编辑变量", "EditVar"), table);
    m_delVarAct = new QAction(pickText("删除变量", "DelVar"), table);
    connect(m_newVarAct, &QAction::triggered, this, &MacroEdit::onNewVar);
    connect(m_newMultiAct, &QAction::triggered, this, &MacroEdit::onNewMulti);
    connect(m_editVarAct, &QAction::triggered, this, &MacroEdit::onEditVar);
    connect(m_delVarAct, &QAction::triggered, this, &MacroEdit::onDelVar);
    // These are the values a new variable starts with in the dialog: access 2, read and write, and
    // length 1.
    m_curVar.rwMode = 2;
    m_curVar.length = 1;
    table->addActions({m_newVarAct, m_newMultiAct, m_editVarAct, m_delVarAct});
    // The table's own actions become its context menu. On a disabled table it does not open, so a
    // library's variables cannot be changed that way.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    loadVarTable(m_startMacro, table);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The selection is one unbroken block of rows, so onDelVar need only look at the first range.
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table, &QTableWidget::doubleClicked, this, &MacroEdit::onEditVar);
}

MacroLib *MacroEdit::currentVarMacro()
{
    return m_curItem ? findLib(m_curItem->text(0)) : nullptr;
}

void MacroEdit::warnVarLimit()
{
    QMessageBox box(QMessageBox::Warning, pickText("警告！", "Warning!"),
                    pickText("每条宏指令最多只支持建立25个地址变量，请适当删除！",
                             "Each macro instruction can only support the establishment of 25 address variables, "
                             "please delete properly!"),
                    QMessageBox::NoButton, this);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    ask(box);
}

// Makes the dialog for one variable or, in multi mode, for a batch, and gives it the macro's
// present variables along with the values to start from. Callers read the result after the dialog
// has closed, so the pointer must stay valid until the next call.
varSettingWidget *MacroEdit::makeVarDialog(bool multiMode, const MacroLib &lib, const MacroVar &var)
{
    // The last dialog goes when the next one comes: only its result was wanted.
    delete m_varSettingDlg;
    m_varSettingDlg = new varSettingWidget(m_varTable, multiMode);
    m_varSettingDlg->setVarInfo(lib.variables(), var);
    return m_varSettingDlg;
}

void MacroEdit::onNewVar()
{
    if (m_msgTabs->currentIndex() != 1)
        return;
    if (!m_curItem) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                        pickText("请先添加相应的脚本！", "Please add the corresponding script!"), QMessageBox::NoButton,
                        this);
        box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        ask(box);
        return;
    }
    MacroLib *lib = currentVarMacro();
    if (!lib)
        return;
    // The row count includes the placeholder. At a limit of 25, a macro with 24 variables has 25
    // rows and may take one more, while 25 variables make 26 rows and are refused.
    if (m_varTable->rowCount() > kMaxMacroVars) {
        warnVarLimit();
        return;
    }
    varSettingWidget *dialog = makeVarDialog(false, *lib, m_curVar);
    if (ask(*dialog) != QDialog::Accepted)
        return;
    lib->addVariable(dialog->m_varInfo);
    lib->setCompiled(false);
    // The new variable overwrites the placeholder row, then a row is added and becomes the new
    // placeholder. This order keeps the placeholder last.
    setVarRow(dialog->m_varInfo, m_varTable->rowCount() - 1, m_varTable);
    m_varTable->setRowCount(m_varTable->rowCount() + 1);
    setPlaceholder(m_varTable, pickText("新建(单击右键)", "new(click-right)"));
}

void MacroEdit::onNewMulti()
{
    if (m_msgTabs->currentIndex() != 1 || !m_curItem)
        return;
    MacroLib *lib = currentVarMacro();
    if (!lib)
        return;
    // This is the same limit counted from the record: 25 variables are more than 24, so the dialog
    // does not open when no place is left.
    if (lib->variables().size() > kMaxMacroVars - 1) {
        warnVarLimit();
        return;
    }
    varSettingWidget *dialog = makeVarDialog(true, *lib, m_curVar);
    if (ask(*dialog) != QDialog::Accepted)
        return;
    // A batch that would take the macro past the panel's 25 variables is refused whole.
    if (lib->variables().size() + dialog->m_varInfoList.size() > kMaxMacroVars) {
        warnVarLimit();
        return;
    }
    lib->setCompiled(false);
    for (const MacroVar &var : dialog->m_varInfoList) {
        lib->addVariable(var);
        setVarRow(var, m_varTable->rowCount() - 1, m_varTable);
        m_varTable->setRowCount(m_varTable->rowCount() + 1);
        setPlaceholder(m_varTable, QStringLiteral("新建(单击右键)"));
    }
}

void MacroEdit::onEditVar()
{
    if (m_msgTabs->currentIndex() != 1)
        return;
    const int row = m_varTable->currentRow();
    if (row < 0 || row >= m_varTable->rowCount() || !m_curItem)
        return;
    // The last row is the placeholder, so a double click on it creates a variable instead of
    // editing one.
    if (row == m_varTable->rowCount() - 1) {
        onNewVar();
        return;
    }
    const QTableWidgetItem *cell = m_varTable->item(row, 0);
    MacroLib *lib = currentVarMacro();
    if (!cell || !lib)
        return;
    // This is a working copy. The dialog's result goes into it and the whole list is handed back
    // with setVariables, and only after the user has accepted.
    QVector<MacroVar> vars = lib->variables();
    int found = -1;
    // The row is matched to its variable by the name in the first column, not by its number.
    for (int i = 0; i < vars.size() && found < 0; ++i)
        if (vars.at(i).name == cell->text())
            found = i;
    if (found < 0)
        return;
    varSettingWidget *dialog = makeVarDialog(false, *lib, vars.at(found));
    if (ask(*dialog) != QDialog::Accepted)
        return;
    vars[found] = dialog->m_varInfo;
    lib->setVariables(vars);
    lib->setCompiled(false);
    setVarRow(dialog->m_varInfo, row, m_varTable);
}

// Fills the table with the named macro's variables and ends it with the placeholder row. Only
// records with isMacro set have an editable table. Without a record the enabled state is kept and
// the table shows the placeholder alone.
void MacroEdit::loadVarTable(const QString &name, QTableWidget *table)
{
    const MacroLib *lib = findLib(name);
    if (lib)
        table->setEnabled(lib->isMacro);
    // clear() also deletes the header items, so the labels are set again below. The column count
    // must be set before the placeholder, because an item outside the table's size is not stored.
    table->clear();
    table->setRowCount(1);
    table->setColumnCount(6);
    setPlaceholder(table, pickText("新建", "New"));
    table->setHorizontalHeaderLabels({pickText("变量名", "Mul-new"), pickText("数据类别", "Datetype"),
                                      pickText("地址长度", "AddrLength"), pickText("读写属性", "RWProperty"),
                                      pickText("地址类型", "AddType"), pickText("地址", "Addr")});
    for (int c = 0; c < 6; ++c)
        table->setColumnWidth(c, c == 5 ? 300 : 100);
    if (!lib)
        return;
    for (const MacroVar &var : lib->variables()) {
        setVarRow(var, table->rowCount() - 1, table);
        table->setRowCount(table->rowCount() + 1);
        setPlaceholder(table, pickText("新建(单击右键)", "New(right-click)"));
    }
}

void MacroEdit::setVarRow(const MacroVar &var, int row, QTableWidget *table)
{
    // The length cell counts words, not elements: a 32-bit float of length 4 shows 8. The product
    // is formed in 64 bits so that a large length cannot overflow. Link number 0 is shown as an
    // internal address.
    const QStringList cells{var.name,
                            dataTypeName(var.dataType),
                            QString::number(qint64(wordsPerElement(var.dataType)) * var.length),
                            accessName(var.rwMode),
                            var.addr.nLinkNo == 0 ? pickText("内部地址", "Home Addr") : pickText("外部地址", "extern addr"),
                            var.addr.sText};
    for (int c = 0; c < cells.size(); ++c)
        table->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

void MacroEdit::onDelVar()
{
    if (m_msgTabs->currentIndex() != 1)
        return;
    QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"), pickText("是否删除变量？", "Is Delete variable?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setEscapeButton(QMessageBox::Cancel);
    if (ask(box) != QMessageBox::Ok)
        return;
    const QList<QTableWidgetSelectionRange> ranges = m_varTable->selectedRanges();
    if (ranges.isEmpty())
        return;
    // Bottom-up, so that the rows still to visit keep their numbers; the placeholder row is
    // the last, so a block reaching it stops before anything is taken.
    for (int row = ranges.first().bottomRow(); row >= ranges.first().topRow(); --row) {
        if (row >= m_varTable->rowCount() - 1 || !m_curItem)
            return;
        const QTableWidgetItem *cell = m_varTable->item(row, 0);
        MacroLib *lib = findLib(m_curItem->text(0));
        if (!lib || !cell)
            return;
        QVector<MacroVar> vars = lib->variables();
        for (int i = 0; i < vars.size(); ++i) {
            if (vars.at(i).name != cell->text())
                continue;
            // The record and the table lose the variable together, which keeps the later name
            // lookups right.
            vars.remove(i);
            lib->setVariables(vars);
            lib->setCompiled(false);
            m_varTable->removeRow(row);
            // removeRow has deleted the cell, so the loop must end before its condition or body
            // could read the name again.
            break;
        }
    }
}

// Writes the table as shown on screen to the "script" folder under the current directory. baseName
// has to end in a dot: "pump." gives "pump.xml".
bool MacroEdit::saveVarXml(QString baseName)
{
    QStringList headers;
    // The labels become the element names in the file, so the names follow the text that pickText
    // chose for the header.
    for (int c = 0; c < m_varTable->columnCount(); ++c)
        headers << (m_varTable->horizontalHeaderItem(c) ? m_varTable->horizontalHeaderItem(c)->text() : QString());
    QVector<QStringList> rows;
    // The bound r + 1 leaves out the placeholder row. A table of 4 rows yields 3 variables, and
    // one with only the placeholder yields none.
    for (int r = 0; r + 1 < m_varTable->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m_varTable->columnCount(); ++c)
            cells << (m_varTable->item(r, c) ? m_varTable->item(r, c)->text() : QString());
        rows << cells;
    }
    const QString path = QDir::currentPath() + QStringLiteral("/script/") + baseName + QStringLiteral("xml");
    qDebug().noquote() << "varXmlPath" << QLatin1Char('"') + path + QLatin1Char('"');
    qDebug().noquote() << "file.fileName()" << QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
    return writeWholeFile(path, macrocodefile::varXml(headers, rows));
}

void MacroEdit::warn(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    ask(box);
}

void MacroEdit::onLoadCode()
{
    if (!m_curItem || m_curItem == m_macroRoot)
        return;
    const QString path = chooseOpenFile(this, pickText("选择要载入的文件", "Choose the file to load"), lastFileDir(),
                                        QStringLiteral("TEXT Files (*.c *.txt)"));
    if (path.isEmpty())
        return;
    // The file is read before the editor gives up its text: a file that cannot be read keeps
    // the edits.
    QString text;
    if (!macrocodefile::readCode(path, &text)) {
        warn(QString(), pickText("导入失败", "load failed"));
        return;
    }
    // Both calls change the text, so onModified runs and marks the macro as not compiled. The
    // record's code stays as it was until the text is saved.
    m_editor->clear();
    m_editor->setText(text);
    m_editor->setModified(true);
    QMessageBox box(QMessageBox::Information, QString(), pickText("导入成功", "load success"), QMessageBox::Ok, this);
    ask(box);
}

void MacroEdit::onSaveCode()
{
    // The export takes the editor's text, including edits not yet saved to the record.
    const QString text = m_editor->text();
    if (text.isEmpty() || !m_curItem)
        return;
    const QString path = chooseSaveFile(this, pickText("选择要存储的位置", "Select a location to store"), lastFileDir(),
                                        QStringLiteral("TEXT Files (*.txt)"));
    if (path.isEmpty())
        return;
    // Both files are attempted even if the first one fails. The code goes to the chosen path, but
    // the variables go to the "script" folder and take only the base name from it.
    const bool codeWritten = macrocodefile::writeCode(path, text);
    const bool varsWritten = saveVarXml(macrocodefile::baseName(path));
    // A failed code file is reported alone, whatever became of the variables. The longer message
    // therefore means that the code was written and just the variable file is missing.
    if (!codeWritten) {
        warn(QString(), pickText("导出失败", "export failed"));
    } else if (!varsWritten) {
        warn(QString(), pickText("导出失败", "export failed") + pickText(",地址导出失败", ",address export failed"));
    } else {
        QMessageBox box(QMessageBox::Information, QString(), pickText("导出成功", "export success"), QMessageBox::Ok, this);
        ask(box);
    }
}
