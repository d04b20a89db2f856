#ifndef QFILEPASSWORDDLG_H
#define QFILEPASSWORDDLG_H

#include <QDialog>
#include <QString>

class Ui_QFilePassWordDlg;

// Asks for the password of a protected project. It is given the stored form of the password
// and answers only accepted (the right password was typed) or rejected (the user gave up); it
// never shows what is stored and changes nothing.
class QFilePassWordDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QFilePassWordDlg(const QString &password, QWidget *parent = nullptr);
    ~QFilePassWordDlg() override;

    Ui_QFilePassWordDlg *ui;

public slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

private:
    QString m_password;
};

#endif
