#include "languageswitcher.h"

#include "language.h"
#include "mainwindow.h"
#include "midifylogo.h"
#include "mydockwidget.h"
#include "qcopyscreendlg.h"
#include "qcopywindowdlg.h"
#include "qnewwindowdlg.h"
#include "qtreectrlnewscreendlg.h"
#include "startup.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

namespace {

const char kChineseSet[] = ":/language/images/language/qt_zh_CN.qm";
const char kEnglishSet[] = ":/language/images/language/En.qm";

QString mw(const char *text)
{
    return QCoreApplication::translate("mw", text);
}

// Sets the title and the entry texts of an arrange menu by position; positions beyond the
// table keep their texts.
void setMenuTexts(QMenu *menu, const char *title, std::initializer_list<const char *> entries)
{
    if (!menu)
        return;
    menu->setTitle(mw(title));
    const QList<QAction *> actions = menu->actions();
    int i = 0;
    for (const char *text : entries) {
        if (i >= actions.size())
            break;
        actions[i++]->setText(mw(text));
    }
}

} // namespace

void LanguageSwitcher::applyChinese()
{
    apply(false);
}

void LanguageSwitcher::applyEnglish()
{
    apply(true);
}

void LanguageSwitcher::apply(bool english)
{
    if (!g_translator)
        g_translator = new QTranslator(qApp);
    // A set that does not load leaves the translator empty: every text shows its Chinese source.
    (void)g_translator->load(QString::fromLatin1(english ? kEnglishSet : kChineseSet));
    QCoreApplication::installTranslator(g_translator);
    if (pwnd) {
        pwnd->ui->retranslateUi(pwnd);
        if (english)
            setEnglishTexts(pwnd);
        else
            setChineseTexts(pwnd);
        // The kept dialogs' forms; the new-screen form also puts its sample name back in the
        // name field, which the dialog's next use fills anew.
        retranslateNewScreenDlg(pwnd->newScreenDialog);
        retranslateMidifyLogo(pwnd->startLogoDialog);
        retranslateNewWindowDlg(pwnd->newWindowDialog);
        // The copy dialogs keep the Chinese texts of their forms in both languages.
    }
    g_bEnglish = english ? 1 : 0;
}

void LanguageSwitcher::setChineseTexts(MainWindow *window)
{
    setTexts(window, false);
}

void LanguageSwitcher::setEnglishTexts(MainWindow *window)
{
    setTexts(window, true);
}

void LanguageSwitcher::setTexts(MainWindow *w, bool en)
{
    auto pick = [en](const char *chinese, const char *english) { return mw(en ? english : chinese); };
    if (w->project_dock)
        w->project_dock->setWindowTitle(pick("窗口", "Window"));
    if (w->toolboxDock)
        w->toolboxDock->setWindowTitle(pick("工具栏", "ToolBar"));
    if (w->m_pOutputDock)
        w->m_pOutputDock->setWindowTitle(pick("信息输出", "InfoOutput"));
    if (w->m_undoAction) {
        w->m_undoAction->setText(pick("撤销", "Undo"));
        w->m_undoAction->setStatusTip(pick("撤销所做操作", "Undo Ths Last Operation"));
    }
    if (w->m_redoAction) {
        w->m_redoAction->setText(pick("恢复", "Redo"));
        w->m_redoAction->setStatusTip(pick("恢复撤销操作", "Redo Ths Last Operation"));
    }
    w->ui->action_delete->setText(pick("删除", "Delete"));
    w->ui->action_delete->setStatusTip(pick("删除条目", "Delete"));
    if (w->project_tabs && w->project_tabs->count() > 0)
        w->project_tabs->setTabText(0, pick("系统参数", "System Parameters"));
    if (w->library_tabs && w->library_tabs->count() > 0)
        w->library_tabs->setTabText(0, pick("控件", " Control"));
    if (w->state_label)
        w->state_label->setText(pick(" 状态", "State"));
    if (w->language_label)
        w->language_label->setText(pick(" 语言", "Language"));
    w->setProjectTreeTexts(en);
    // The status bar's captions and its ready message; the item name field shows its caption
    // until the selection next fills it.
    w->setStatusBarTexts(en);
    if (en) {
        setMenuTexts(w->m_spacingMenu, "Spacing", {"Make Same Width", "Make Same Height",
                     "Make Same Width And Height", "Horizontal Equal Interval", "Vertical Equal Interval"});
        setMenuTexts(w->m_alignMenu, "Align", {"Left", "Right", "Top", "Bottom", "Horizontal Center",
                     "Vertical Center"});
        setMenuTexts(w->m_layerMenu, "Layer", {"Moved To The Top", "Send To Bottom", "Bring Forward",
                     "Send Behind"});
    } else {
        setMenuTexts(w->m_spacingMenu, "间距", {"宽度相同", "高度相同", "宽度高度都相同", "水平等间距",
                     "垂直等间距"});
        setMenuTexts(w->m_alignMenu, "对齐", {"左对齐", "右对齐", "上对齐", "下对齐", "水平居中",
                     "垂直居中"});
        setMenuTexts(w->m_layerMenu, "层次", {"移到最上层", "移到最下层", "移到上一层", "移到下一层"});
    }
}
