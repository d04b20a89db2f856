/*
 * Shows where macros are used, as a table that is rebuilt from a stored list whenever the filter
 * changes. The constructor collects the uses once; afterwards the radio buttons and the scene
 * combo only set m_nShowMode and call fillTable(), so later project changes do not appear in an
 * open dialog.
 */
#include "marcousedisplay.h"
#include "ui_marcousedisplay.h"

#include "language.h"
#include "projectaddresses.h"
#include "projectrecords.h"
#include "tvndrawscene.h"

MarcoUseDisplay::MarcoUseDisplay(QWidget *parent) : QDialog(parent), ui(new Ui_MarcoUseDisplay)
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->m_radio1->setChecked(true);
    ui->m_sheetcmb->hide();
    if (const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr)
        for (const TvnDrawScene *scene : std::as_const(*scenes))
            if (scene)
                ui->m_sheetcmb->addItem(scene->m_sName);
    ui->m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (g_projectAddresses)
        g_projectAddresses->findMacroReferences(m_macroUses);
    // Adding the first scene makes it current, and the combo's change slot sets mode 1. The mode
    // is therefore put back to 0 before the first real fill, matching the checked radio button.
    m_nShowMode = 0;
    fillTable();
}

MarcoUseDisplay::~MarcoUseDisplay()
{
    delete ui;
}

void MarcoUseDisplay::fillTable()
{
    QTableWidget *table = ui->m_table;
    // clear() drops the header labels as well as the items, so they are set again below.
    table->clear();
    table->setColumnCount(3);
    table->setRowCount(0);
    const int widths[] = {230, 200, 200};
    for (int c = 0; c < 3; ++c)
        table->setColumnWidth(c, widths[c]);
    table->setHorizontalHeaderLabels({pickText("画面名称", "Screen Name"), pickText("控件名称", "Controls the name"),
                                      pickText("脚本名称", "ScriptName")});
    const QString chosen = ui->m_sheetcmb->currentText();
    for (const MacroUseRow &use : std::as_const(m_macroUses)) {
        // Compares the place with the scene name, letter case counting. A use whose place is not a
        // scene's name can thus appear only in mode 0.
        if (m_nShowMode == 1 && use.place != chosen)
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        table->setRowHeight(row, 20);
        table->setItem(row, 0, new QTableWidgetItem(use.place));
        table->setItem(row, 1, new QTableWidgetItem(use.owner));
        table->setItem(row, 2, new QTableWidgetItem(use.macro));
    }
}

void MarcoUseDisplay::on_m_radio1_clicked()
{
    m_nShowMode = 0;
    fillTable();
    ui->m_sheetcmb->hide();
}

void MarcoUseDisplay::on_m_radio2_clicked()
{
    m_nShowMode = 1;
    fillTable();
    ui->m_sheetcmb->show();
}

// Also runs when the index changes from code, not just on a user's choice.
void MarcoUseDisplay::on_m_sheetcmb_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    m_nShowMode = 1;
    fillTable();
}

void MarcoUseDisplay::on_m_table_cellDoubleClicked(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
}
