#ifndef QCOPYWINDOWDLG_H
#define QCOPYWINDOWDLG_H

#include <QDialog>

class QLineEdit;
class Ui_QCopyWindowDlg;

// Asks for the name of a copy of the current window; accepts only a name that is not empty and
// that no screen or window has.
class QCopyWindowDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QCopyWindowDlg(QWidget *parent = nullptr);
    ~QCopyWindowDlg() override;

    // The name field.
    QLineEdit *nameEdit() const;

    Ui_QCopyWindowDlg *ui;

public slots:
    void on_pushButton_cancle_clicked();
    void on_pushButton_ok_clicked();
};

#endif
