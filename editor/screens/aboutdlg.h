#ifndef ABOUTDLG_H
#define ABOUTDLG_H

#include <QDialog>

class Ui_AboutDlg;

// The editor's about box: product and version, the description line and the release date.
class AboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDlg(QWidget *parent = nullptr);
    ~AboutDlg() override;

    Ui_AboutDlg *ui;

public slots:
    void on_OKBtn_clicked();
};

#endif
