#ifndef QCOPYSCREENDLG_H
#define QCOPYSCREENDLG_H

#include <QDialog>

class QLineEdit;
class Ui_QCopyScreenDlg;

// Asks for the name of a copy of the current screen; accepts only a name that is not empty and
// that no screen or window has.
class QCopyScreenDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QCopyScreenDlg(QWidget *parent = nullptr);
    ~QCopyScreenDlg() override;

    // The name field.
    QLineEdit *nameEdit() const;

    Ui_QCopyScreenDlg *ui;

public slots:
    void on_pushButton_cancle_clicked();
    void on_pushButton_ok_clicked();
};

#endif
