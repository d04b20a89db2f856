#include "findaddrdlg.h"

#include "language.h"
#include "ui_findaddrdlg.h"

#include <QButtonGroup>

FindAddrDlg::FindAddrDlg(QWidget *parent) : QDialog(parent), ui(new Ui_FindAddrDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(pickText("查找", "Find"));
    m_nFindType = 0;
    ui->radioButton_1->setChecked(true);

    m_typeGroup = new QButtonGroup;
    m_typeGroup->addButton(ui->radioButton_1, 0);
    m_typeGroup->addButton(ui->radioButton_2, 1);
    m_typeGroup->addButton(ui->radioButton_3, 2);
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &FindAddrDlg::selectType);

    selectType(0);
    ui->m_addrinputedit->setFocus();
}

FindAddrDlg::~FindAddrDlg()
{
    delete m_typeGroup;
    delete ui;
}

void FindAddrDlg::selectType(int type)
{
    if (type == 0 || type == 1) {
        ui->replacelabel->hide();
        ui->replaceEdit->hide();
        ui->m_ok->setText(pickText("查找", "Find"));
        ui->m_nocasecheck->show();
        ui->checkBox_same->show();
    } else if (type == 2) {
        ui->replacelabel->show();
        ui->replaceEdit->show();
        ui->m_ok->setText(pickText("替换", "Replace"));
        ui->m_nocasecheck->hide();
        ui->checkBox_same->hide();
    }
}

void FindAddrDlg::on_m_ok_clicked()
{
    m_findText = ui->m_addrinputedit->text();
    m_bCaseSensitive = ui->m_nocasecheck->isChecked();
    m_bExactMatch = ui->checkBox_same->isChecked();
    m_nFindType = m_typeGroup->checkedId();
    m_replaceText = ui->replaceEdit->text();
    accept();
}

void FindAddrDlg::on_m_cancel_clicked()
{
    close();
}
