#include "marcofinddlg.h"

#include "language.h"
#include "ui_marcofinddlg.h"

#include <QPalette>

MarcoFindDlg::MarcoFindDlg(const QVector<MacroLib> &library, QWidget *parent)
    : QDialog(parent), ui(new Ui_MarcoFindDlg)
{
    ui->setupUi(this);
    QPalette palette;
    palette.setBrush(QPalette::Window, QBrush(QColor(224, 237, 254, 255)));
    setPalette(palette);
    setFixedSize(size());
    ui->comboBox_lib->clear();
    ui->comboBox_lib->addItem(anyEntry());
    for (const MacroLib &lib : library) {
        if (lib.isMacro)
            ui->comboBox_lib->addItem(lib.libName);
    }
}

MarcoFindDlg::~MarcoFindDlg()
{
    delete ui;
}

QString MarcoFindDlg::anyEntry()
{
    return pickText("任意", "Arbitrarily");
}

void MarcoFindDlg::on_m_Ok_clicked()
{
    m_strMacroName = ui->comboBox_lib->currentText();
    accept();
}

void MarcoFindDlg::on_pushButton_cancel_clicked()
{
    close();
}
