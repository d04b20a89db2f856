// The project-wide address and text tools of the main window: find and replace with its
// results in the output pane, the address-use table, the text list and the item usage list.
#include "mainwindow.h"

#include "displayaddressuse.h"
#include "findaddrdlg.h"
#include "msgoutput.h"
#include "projectfind.h"
#include "projectsysdata.h"
#include "qitemgroup.h"
#include "sysparameter.h"
#include "textviewer.h"
#include "tvn_finditemsdlg.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QTableWidget>

#include "mydockwidget.h"

namespace {

// A plain result row of the tools: no colour, no message type, 20 pixels high.
void putToolRow(QTableWidget *table, int row, const QString &text)
{
    table->insertRow(row);
    table->setRowHeight(row, 20);
    table->setColumnWidth(0, 2000);
    table->setItem(row, 0, new QTableWidgetItem(text));
}

} // namespace

QStringList MainWindow::sceneNames() const
{
    QStringList names;
    for (const TvnDrawScene *scene : m_sceneList)
        names << (scene ? scene->m_sName : QString());
    return names;
}

void MainWindow::OnFindAddressDlg()
{
    FindAddrDlg *dialog = new FindAddrDlg(this);
    if (runDialog(dialog) != QDialog::Accepted) {
        delete dialog;
        return;
    }
    FindRequest request;
    request.findType = dialog->m_nFindType;
    request.findText = dialog->m_findText;
    request.replaceText = dialog->m_replaceText;
    request.caseSensitive = dialog->m_bCaseSensitive;
    request.wholeMatch = dialog->m_bExactMatch;
    delete dialog;
    runProjectFind(request);
}

void MainWindow::runProjectFind(const FindRequest &request)
{
    // The rows of an earlier listing lead nowhere from now on.
    m_outputTable->clearContents();
    m_outputTable->setRowCount(0);
    releaseOutputRows();
    m_addrUseGroups.clear();

    QVector<TextUseGroup> textGroups;
    const AddrUseSources sources{&m_sceneList, m_pSysParameter, m_pProjectSysData, &m_macroLibs};
    if (request.findType == 0)
        ::collectAddrUses(sources, m_addrUseGroups);
    else
        collectTextUses(sources, textGroups);

    if (m_pOutputDock && m_pOutputDock->isHidden()) {
        m_pOutputDock->show();
        ui->action_41->setChecked(true);
    }

    const QVector<QString> languages = m_pSysParameter ? m_pSysParameter->model.languageNames : QVector<QString>();
    FindOutcome outcome = findInProject(request, m_addrUseGroups, textGroups, sceneNames(), languages);

    m_outputTable->setColumnCount(1);
    putToolRow(m_outputTable, 0, outcome.firstLine);
    int row = 1;
    for (const FindHit &hit : std::as_const(outcome.hits)) {
        putToolRow(m_outputTable, row, hit.line);
        MsgOutPut *target = new MsgOutPut;
        target->item = hit.item;
        target->sceneIndex = hit.sceneIndex;
        delete m_outputRowRefs.value(row, nullptr);
        m_outputRowRefs.insert(row, target);
        ++row;
    }
    putToolRow(m_outputTable, row, outcome.lastLine);
    m_outputTable->setCurrentCell(row, 0);

    if (request.findType != 2 || (outcome.itemChanges.isEmpty() && !outcome.replacesSettings))
        return;
    // The replacement goes straight into the project, with no undo step; the project is
    // marked changed, so that closing it asks to save what was replaced.
    const int language = m_pLanguageCombo ? qMax(0, m_pLanguageCombo->currentIndex()) : 0;
    for (const ItemTextChange &change : std::as_const(outcome.itemChanges)) {
        change.item->setLanText(change.language, change.state, change.newText);
        change.item->changeLanguage(language);
    }
    if (m_pProjectSysData && outcome.replacesSettings)
        replaceProjectTexts(*m_pProjectSysData, request.findText, request.replaceText);
    setModified();
}

void MainWindow::OnDisplayAddrUseDlg()
{
    DisplayAddressUse *dialog = new DisplayAddressUse(this);
    runDialog(dialog);
    // An import writes straight into the project's address records.
    setModified();
    dialog->deleteLater();
}

void MainWindow::OnTextViewDlg()
{
    TextViewer dialog(this);
    runDialog(&dialog);
}

void MainWindow::OnFindItemsDlg()
{
    Tvn_FindItemsDlg *dialog = new Tvn_FindItemsDlg(this);
    runDialog(dialog);
    dialog->deleteLater();
}
