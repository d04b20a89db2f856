#include "qvardlg.h"

#include "dialoghost.h"
#include "language.h"
#include "projectrecords.h"
#include "qvarnewdlg.h"
#include "sysparameter.h"
#include "ui_qvardlg.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>

namespace {

void runModal(QDialog *dialog)
{
    if (g_dialogHost)
        g_dialogHost->runDialog(dialog);
    else
        dialog->exec();
}

} // namespace

QVardlg::QVardlg(QWidget *parent) : QDialog(parent), ui(new Ui_QVardlg)
{
    ui->setupUi(this);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(QColor(224, 237, 254)));
    setPalette(palette);
    loadVariables();
    setWindowTitle(QStringLiteral("变量表设定"));
    ui->tableWidget->verticalHeader()->hide();
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {40, 100, 100, 100};
    for (int i = 0; i < 4; ++i)
        ui->tableWidget->setColumnWidth(i, widths[i]);
}

QVardlg::~QVardlg()
{
    delete ui;
}

QStringList QVardlg::dataTypeTexts()
{
    static const char *const kTypes[][2] = {
        {"位", "Bit"},
        {"16位整数", "16-Bit Signed Int"},
        {"32位整数", "32-Bit Signed Int"},
        {"16位正整数", "16-Bit Unsigned Int"},
        {"32位正整数", "32-Bit Unsigned Int"},
        {"16位BCD码", "16-Bit BCD"},
        {"32位BCD码", "32-Bit BCD"},
        {"32位浮点数", "32-Bit Float"},
        {"ASCII字符串", "ASCII String"},
    };
    QStringList texts;
    for (const auto &t : kTypes)
        texts << pickText(t[0], t[1]);
    return texts;
}

QString QVardlg::connectionText(int linkIndex)
{
    if (linkIndex == 0)
        return QStringLiteral("内部存储区");
    // The connection entries the new-project wizard sets up, counted from 1.
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (!sys || linkIndex < 0 || linkIndex > sys->legacyLinks.size())
        return QString();
    return sys->legacyLinks.at(linkIndex - 1).name;
}

void QVardlg::loadVariables()
{
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    const QVector<VarRecord> vars = sys ? sys->variables : QVector<VarRecord>();
    ui->tableWidget->setRowCount(vars.size());
    for (int i = 0; i < vars.size(); ++i)
        setRowItems(vars[i], i);
    m_vars = vars;
}

void QVardlg::setRowItems(const VarRecord &var, int row)
{
    // The column headed with the data type shows it; the link shows in the address's brackets.
    const QString texts[] = {QString::number(row + 1), var.sName, dataTypeTexts().value(var.nDataType),
                             var.addr.sText};
    for (int column = 0; column < 4; ++column)
        ui->tableWidget->setItem(row, column, new QTableWidgetItem(texts[column]));
}

void QVardlg::on_m_create_new_clicked()
{
    VarRecord var;
    QVarNewdlg editor(-1, 0, &var, this);
    runModal(&editor);
    if (editor.result() != QDialog::Accepted || var.addr.sText.isEmpty())
        return;
    m_vars.append(var);
    ui->tableWidget->setRowCount(m_vars.size());
    setRowItems(var, m_vars.size() - 1);
}

void QVardlg::on_m_modify_clicked()
{
    const int row = ui->tableWidget->currentRow();
    if (row < 0 || row >= m_vars.size())
        return;
    VarRecord var = m_vars[row];
    QVarNewdlg editor(row, 1, &var, this);
    runModal(&editor);
    if (editor.result() != QDialog::Accepted || var.addr.sText.isEmpty())
        return;
    m_vars[row] = var;
    setRowItems(var, row);
}

void QVardlg::on_tableWidget_itemDoubleClicked(QTableWidgetItem *)
{
    on_m_modify_clicked();
}

void QVardlg::on_m_delete_clicked()
{
    const int row = ui->tableWidget->currentRow();
    if (row < 0 || row >= m_vars.size())
        return;
    m_vars.removeAt(row);
    ui->tableWidget->reset();
    ui->tableWidget->setRowCount(m_vars.size());
    for (int i = 0; i < m_vars.size(); ++i)
        setRowItems(m_vars[i], i);
}

void QVardlg::on_m_del_all_clicked()
{
    m_vars.clear();
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
}

void QVardlg::on_pushButton_clicked()
{
    if (SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr)
        sys->variables = m_vars;
    accept();
}

void QVardlg::on_pushButton_2_clicked()
{
    reject();
}

void QVardlg::on_pushButton_3_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(153);
}
