#include "globalscriptdlg.h"
#include "ui_globalscriptdlg.h"

#include "dialoghost.h"
#include "language.h"
#include "macroedit.h"
#include "macrolistparts.h"
#include "newglobalscriptdlg.h"
#include "projectrecords.h"
#include "sysparameter.h"

using namespace MacroListParts;

namespace {

QVector<GlobalMacroInfo> *globalList()
{
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    return sys ? &sys->globalMacros : nullptr;
}

// The six cells of an entry's row.
QStringList rowTexts(const GlobalMacroInfo &m)
{
    QString type;
    QString addr;
    if (m.bCtrl) {
        if (m.nCtrlType == 0)
            type = pickText("位地址", "Bit address");
        else if (m.nCtrlType == 1)
            type = pickText("字地址", "Word address");
        else
            type = QString::number(m.nCtrlType);
        addr = m.ctrlAddr.sText;
    }
    return {m.sMacroName, QStringLiteral("%1").arg(qint64(m.nRate) * 100), QString::number(m.nScriptCount),
            m.bCtrl ? pickText("是", "Yes") : pickText("否", "No"), type, addr};
}

} // namespace

globalScriptDlg::globalScriptDlg(QWidget *parent) : QDialog(parent), ui(new Ui_globalScriptDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    if (const QVector<GlobalMacroInfo> *list = globalList())
        for (int i = 0; i < list->size(); ++i)
            addRow(i);
}

globalScriptDlg::~globalScriptDlg()
{
    delete ui;
}

void globalScriptDlg::addRow(int index)
{
    const QVector<GlobalMacroInfo> *list = globalList();
    if (!list || index < 0 || index >= list->size())
        return;
    const int row = ui->table->rowCount();
    ui->table->insertRow(row);
    ui->table->setRowHeight(row, 20);
    const QStringList texts = rowTexts(list->at(index));
    for (int c = 0; c < texts.size(); ++c)
        ui->table->setItem(row, c, new QTableWidgetItem(texts.at(c)));
}

void globalScriptDlg::updateRow(int row)
{
    const QVector<GlobalMacroInfo> *list = globalList();
    if (!list || row < 0 || row >= list->size())
        return;
    const QStringList texts = rowTexts(list->at(row));
    for (int c = 0; c < texts.size(); ++c)
        if (QTableWidgetItem *item = ui->table->item(row, c))
            item->setText(texts.at(c));
}

void globalScriptDlg::on_table_itemPressed(QTableWidgetItem *item)
{
    pressedItemMenu(ui->table, item,
                    {{pickText("新建", "New"), [this] { on_newadd_clicked(); }},
                     {pickText("编辑", "Edit"), [this] { on_alterbtn_clicked(); }},
                     {QString(), {}},
                     {pickText("删除", "Delete"), [this] { on_deletebtn_clicked(); }},
                     {QString(), {}},
                     {pickText("打开宏指令编辑器", "Open MacroEdit"), [this] { openScriptLib(); }}});
}

void globalScriptDlg::on_table_cellDoubleClicked(int row, int column)
{
    if (row >= 0 && column >= 0)
        on_alterbtn_clicked();
}

void globalScriptDlg::on_helpbtn_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(138);
}

void globalScriptDlg::on_exsitbtn_clicked()
{
    close();
}

void globalScriptDlg::on_alterbtn_clicked()
{
    const QVector<GlobalMacroInfo> *list = globalList();
    const int row = list ? currentEntryRow(ui->table, int(list->size())) : -1;
    if (row >= 0 && runEntryDialog<newGlobalScriptDlg>(2, row, this))
        updateRow(row);
}

void globalScriptDlg::on_deletebtn_clicked()
{
    deleteCurrentRow(ui->table, [](int row) {
        if (QVector<GlobalMacroInfo> *list = globalList(); list && row < list->size())
            list->remove(row);
    });
}

void globalScriptDlg::on_newadd_clicked()
{
    const QVector<GlobalMacroInfo> *list = globalList();
    if (list && runEntryDialog<newGlobalScriptDlg>(1, -1, this))
        addRow(int(list->size()) - 1);
}

void globalScriptDlg::openScriptLib()
{
    MacroEdit editor(QString(), this);
    runModalDialog(&editor);
}
