/*
 * Lets the user pick an entry of a combo box whose position is read through the caller's pointer
 * at opening and written back through it on OK, so that integer must outlive the dialog.
 */
#include "tvn_cloudpropertydlg.h"
#include "ui_tvn_cloudpropertydlg.h"

#include "dialoghost.h"

Tvn_CloudPropertyDlg::Tvn_CloudPropertyDlg(QWidget *parent, qint32 *cloudIndex)
    : QDialog(parent), ui(new Ui_Tvn_CloudPropertyDlg), m_index(cloudIndex)
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->cloudComboBox->setCurrentIndex(*m_index);
}

Tvn_CloudPropertyDlg::~Tvn_CloudPropertyDlg()
{
    delete ui;
}

void Tvn_CloudPropertyDlg::accept()
{
    *m_index = ui->cloudComboBox->currentIndex();
    QDialog::accept();
}

void Tvn_CloudPropertyDlg::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(145);
}

// A new choice takes effect only through OK.
void Tvn_CloudPropertyDlg::on_cloudComboBox_currentIndexChanged(int) {}
