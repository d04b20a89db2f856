/*
 * Builds its form at construction and must delete it itself.
 */
#include "macrodlg.h"
#include "ui_macrodlg.h"

MacroDlg::MacroDlg(QWidget *parent) : QDialog(parent), ui(new Ui_MacroDlg)
{
    ui->setupUi(this);
}

MacroDlg::~MacroDlg()
{
    delete ui;
}
