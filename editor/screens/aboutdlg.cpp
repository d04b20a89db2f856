/*
 * The constructor fills all texts in the chosen language over the form's own, and the single
 * button closes the dialog.
 */
#include "aboutdlg.h"
#include "ui_aboutdlg.h"

#include "language.h"

AboutDlg::AboutDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui_AboutDlg)
{
    ui->setupUi(this);
    // Must follow setupUi(), which gives the dialog the size that is frozen here.
    setFixedSize(size());
    setWindowTitle(pickText("关于 ", "About") + QStringLiteral("Pelrin HMI"));
    // The number is joined on after a dot, so the text ends in 3.3.001.114.
    ui->label->setText(QStringLiteral("Pelrin HMI V3.3.001") + QLatin1Char('.') + QString::number(114));
    ui->label_2->setText(QString::fromUtf8("智能人机界面"));
    ui->textEdit->setText(pickText("本软件用于编辑人机界面工程，并把工程编译和下载到人机界面。",
                                   "This program edits operator panel projects and compiles and downloads them to the panel."));
    ui->time_label->setText(QStringLiteral("2021") + QLatin1Char('-') + QString::number(5) + QLatin1Char('-')
                            + QString::number(29));
    ui->OKBtn->setText(pickText("确定", "OK"));
}

AboutDlg::~AboutDlg()
{
    delete ui;
}

// No connect call names this slot: Qt finds it by its on_object_signal name, so it must be renamed
// together with the button.
void AboutDlg::on_OKBtn_clicked()
{
    reject();
}
