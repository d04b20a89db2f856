#ifndef QFILEPASSWORDDLG_H
#define QFILEPASSWORDDLG_H

#include <QDialog>
#include <QString>

class Ui_QFilePassWordDlg;

// Asks for the password of a protected project. It is given the stored password and answers
// only accepted (exactly that text was typed) or rejected (the user gave up); it never shows
// what is stored and changes nothing. With `digest` the stored text is an earlier build's
// digest, which the typed text must have been made from.
class QFilePassWordDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QFilePassWordDlg(const QString &password, QWidget *parent = nullptr, bool digest = false);
    ~QFilePassWordDlg() override;

    // What was typed when the prompt was accepted.
    QString entered() const;

    Ui_QFilePassWordDlg *ui;

public slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

private:
    QString m_password;
    bool m_bDigest = false;
};

#endif
