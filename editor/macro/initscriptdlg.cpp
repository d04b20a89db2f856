/*
 * Keeps a one-column table in step with the project's list of initialisation macros, table row n
 * standing for list entry n. New, Change and Delete fetch the live list through initList when they
 * run, leave the edit to shared helpers, and then touch only the row concerned. Double clicks and
 * the right-button menu call the same slots as the buttons, so an action has a single path. With
 * no project loaded the list is null and the table stays empty.
 */
#include "initscriptdlg.h"
#include "ui_initscriptdlg.h"

#include "dialoghost.h"
#include "language.h"
#include "macrolistparts.h"
#include "newinitscriptdlg.h"
#include "projectrecords.h"
#include "sysparameter.h"

#include <QHeaderView>

using namespace MacroListParts;

namespace {

// Points into the project's own data, so a change through it takes effect at once. Null when there
// are no project records or they have no system parameters.
QVector<InitMacroInfo> *initList()
{
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    return sys ? &sys->initMacros : nullptr;
}

} // namespace

initScriptDlg::initScriptDlg(QWidget *parent) : QDialog(parent), ui(new Ui_initScriptDlg)
{
    ui->setupUi(this);
    setFixedSize(412, 454);
    if (const QVector<InitMacroInfo> *list = initList())
        for (int i = 0; i < list->size(); ++i)
            addRow(i);
    ui->table->horizontalHeader()->setStretchLastSection(true);
}

initScriptDlg::~initScriptDlg()
{
    delete ui;
}

// The row goes to the end of the table whatever the index, so entries must be added in list order
// to keep row and index equal.
void initScriptDlg::addRow(int index)
{
    const QVector<InitMacroInfo> *list = initList();
    if (!list || index < 0 || index >= list->size())
        return;
    const int row = ui->table->rowCount();
    ui->table->insertRow(row);
    ui->table->setRowHeight(row, 20);
    ui->table->setItem(row, 0, new QTableWidgetItem(list->at(index).sMacroName));
}

void initScriptDlg::updateRow(int row)
{
    const QVector<InitMacroInfo> *list = initList();
    if (!list || row < 0 || row >= list->size())
        return;
    if (QTableWidgetItem *item = ui->table->item(row, 0))
        item->setText(list->at(row).sMacroName);
}

void initScriptDlg::on_table_cellDoubleClicked(int row, int column)
{
    if (row >= 0 && column >= 0)
        on_alterbtn_clicked();
}

void initScriptDlg::on_table_itemPressed(QTableWidgetItem *item)
{
    // This menu's texts are Chinese in both languages.
    pressedItemMenu(ui->table, item,
                    {{QString::fromUtf8("新建"), [this] { on_newadd_clicked(); }},
                     {QString::fromUtf8("编辑"), [this] { on_alterbtn_clicked(); }},
                     {QString(), {}},
                     {QString::fromUtf8("删除"), [this] { on_deletebtn_clicked(); }}});
}

void initScriptDlg::on_helpbtn_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(138);
}

void initScriptDlg::on_exsitbtn_clicked()
{
    close();
}

void initScriptDlg::on_alterbtn_clicked()
{
    const QVector<InitMacroInfo> *list = initList();
    // Without a list the row is -1, and the test below then opens no dialog.
    const int row = list ? currentEntryRow(ui->table, int(list->size())) : -1;
    if (row >= 0 && runEntryDialog<newInitScriptDlg>(2, row, this))
        updateRow(row);
}

void initScriptDlg::on_deletebtn_clicked()
{
    deleteCurrentRow(ui->table, [](int row) {
        if (QVector<InitMacroInfo> *list = initList(); list && row < list->size())
            list->remove(row);
    });
}

void initScriptDlg::on_newadd_clicked()
{
    const QVector<InitMacroInfo> *list = initList();
    // The size is read after the dialog has returned, so it counts the new entry: a list grown
    // from 3 to 4 gives index 3.
    if (list && runEntryDialog<newInitScriptDlg>(1, -1, this))
        addRow(int(list->size()) - 1);
}
