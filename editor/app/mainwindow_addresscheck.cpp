// The main window's side of address entry: the project as the address checks see it, the
// check of every stored address before a compile, and the project's macro references.
#include "mainwindow.h"

#include "macroreferencecheck.h"

#include "addresschecks.h"
#include "macroreferences.h"
#include "projectaddresscheck.h"
#include "qitemgroup.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <QTableWidget>

AddressCheckContext MainWindow::addressCheckContext()
{
    AddressCheckContext context;
    context.messageParent = this;
    if (m_pSysParameter) {
        context.links = &m_pSysParameter->links;
        context.addrRange = getModelInfo(m_pSysParameter->model.modelName).addrRange;
    }
    return context;
}

void MainWindow::collectAddrUses()
{
    ::collectAddrUses(AddrUseSources{&m_sceneList, m_pSysParameter, m_pProjectSysData, &m_macroLibs}, m_addrUseGroups);
}

bool MainWindow::checkProjectAddresses()
{
    m_addrUseGroups.clear();
    if (m_outputTable) {
        m_outputTable->clearContents();
        m_outputTable->setRowCount(0);
    }
    releaseOutputRows();
    collectAddrUses();

    const AddressCheckContext context = addressCheckContext();
    const QString modelName = m_pSysParameter ? m_pSysParameter->model.modelName : QString();
    if (m_outputTable) {
        m_outputTable->setColumnCount(1);
        m_outputTable->setColumnWidth(0, m_outputTable->width());
    }

    // Each of the two reports its own errors; the addresses are not read after either fails.
    if (!checkStartScreens() || !checkMacroReferences())
        return false;

    QStringList sceneNames;
    for (const TvnDrawScene *scene : std::as_const(m_sceneList))
        sceneNames << (scene ? scene->m_sName : QString());
    const QVector<AddressErrorRow> errors = projectAddressErrors(m_addrUseGroups, context, modelName, sceneNames);
    if (m_outputTable) {
        for (int row = 0; row < errors.size(); ++row) {
            addOutputRow(errors[row].text, errors[row].item, row, errors[row].sceneIndex);
            // An address row stands out from the other checks' red text: the whole cell is red
            // and the text keeps the table's own colour, so it stays readable on it.
            if (QTableWidgetItem *cell = m_outputTable->item(row, 0)) {
                cell->setData(Qt::ForegroundRole, QVariant());
                cell->setBackground(QBrush(QColor(255, 0, 0, 255), Qt::SolidPattern));
            }
        }
    }
    return errors.isEmpty();
}

bool MainWindow::checkMacroReferences()
{
    const QVector<MacroReferenceRow> rows = macroReferenceErrors(m_macroLibs, m_pSysParameter, m_sceneList);
    for (int row = 0; row < rows.size(); ++row)
        addOutputRow(rows[row].text, rows[row].item, row, rows[row].sceneIndex);
    return rows.isEmpty();
}

void MainWindow::findMacroReferences(QVector<MacroUseRow> &rows)
{
    ::findMacroReferences(&m_sceneList, m_pSysParameter, rows);
}
