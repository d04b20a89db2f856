// The two interface-language commands of the menu.
#include "mainwindow.h"

#include "language.h"
#include "languageswitcher.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCoreApplication>

namespace {

QString mw(const char *text)
{
    return QCoreApplication::translate("mw", text);
}

// Applies the language that the triggering action now names. The framework has already flipped
// that action's check mark: triggering the active language's action unchecks it, which switches
// to the other language, so exactly one of the two stays checked.
void switchLanguage(MainWindow *w, QAction *triggered, QAction *other, bool triggeredIsEnglish)
{
    const QString title = w->windowTitle();
    LanguageSwitcher switcher;
    const bool english = triggered->isChecked() ? triggeredIsEnglish : !triggeredIsEnglish;
    other->setChecked(!triggered->isChecked());
    if (english)
        switcher.applyEnglish();
    else
        switcher.applyChinese();
    const QString undo = english ? mw("Undo") : mw("撤销");
    const QString redo = english ? mw("Redo") : mw("恢复");
    w->m_undoAction->setText(undo);
    w->m_undoAction->setIconText(undo);
    w->m_redoAction->setText(redo);
    w->m_redoAction->setIconText(redo);
    w->setWindowTitle(title);
    if (!w->m_sceneList.isEmpty() && w->m_nCurScene >= 0 && w->m_nCurScene < w->m_sceneList.size()
        && w->m_sceneList[w->m_nCurScene])
        w->m_sceneList[w->m_nCurScene]->selItemsChanged();
}

} // namespace

void MainWindow::ChangetoChinese()
{
    switchLanguage(this, ui->action_chinese, ui->action_english, false);
}

void MainWindow::ChangetoEnglish()
{
    switchLanguage(this, ui->action_english, ui->action_chinese, true);
}
