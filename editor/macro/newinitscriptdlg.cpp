/*
 * Lets the user choose one offered macro library and keeps its name as an entry of the project's
 * initialisation macro list. The constructor fills the combo box and, when changing an entry,
 * selects its present name. OK checks the choice, fetches the list again and appends or overwrites
 * before accept() closes the dialog.
 */
#include "newinitscriptdlg.h"
#include "ui_newinitscriptdlg.h"

#include "language.h"
#include "macrolistparts.h"
#include "projectrecords.h"
#include "sysparameter.h"

using namespace MacroListParts;

namespace {

// Null while there are no project records or system parameters, so callers test it. It points into
// the live list, not a copy.
QVector<InitMacroInfo> *initList()
{
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    return sys ? &sys->initMacros : nullptr;
}

} // namespace

newInitScriptDlg::newInitScriptDlg(int mode, int index, QWidget *parent)
    : QDialog(parent), ui(new Ui_newInitScriptDlg), m_nMode(mode), m_nIndex(index)
{
    ui->setupUi(this);
    // Must follow setupUi, which gives the dialog the size frozen here.
    setFixedSize(size());
    init();
}

newInitScriptDlg::~newInitScriptDlg()
{
    delete ui;
}

void newInitScriptDlg::init()
{
    fillOffered(ui->libcmb);
    const QVector<InitMacroInfo> *list = initList();
    if (m_nMode == 1) {
        setWindowTitle(pickText("新建初始化宏", "New InitMacro"));
    } else if (m_nMode == 2 && list && m_nIndex >= 0 && m_nIndex < list->size()) {
        setWindowTitle(pickText("初始化宏属性修改", "Macro Prop"));
        selectExact(ui->libcmb, list->at(m_nIndex).sMacroName);
    }
}

bool newInitScriptDlg::checkInput()
{
    if (ui->libcmb->currentText().isEmpty()) {
        // Chinese in both languages, as the warning has always read.
        warn(this, QString::fromUtf8("宏指令库名称不能为空!"), QString::fromUtf8("确定"));
        return false;
    }
    return true;
}

void newInitScriptDlg::on_Ok_clicked()
{
    if (!checkInput())
        return;
    InitMacroInfo record;
    record.sMacroName = ui->libcmb->currentText();
    QVector<InitMacroInfo> *list = initList();
    // Overwriting needs an index inside the list as it is now: with two entries, 0 or 1.
    if (list && m_nMode == 1)
        list->append(record);
    else if (list && m_nMode == 2 && m_nIndex >= 0 && m_nIndex < list->size())
        (*list)[m_nIndex] = record;
    accept();
}

void newInitScriptDlg::on_Cancel_clicked()
{
    close();
}

void newInitScriptDlg::on_btn_new_clicked()
{
    writeMacro(this, ui->libcmb, pickText("添加宏", "Add Macro"));
}
