#ifndef PASSWORDDLG_H
#define PASSWORDDLG_H

#include <QDialog>
#include <QString>

namespace Ui {
class PasswordDlg;
}

// The upload password of a panel, typed masked; OK takes the typed text.
class PasswordDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordDlg(QWidget *parent = nullptr);
    ~PasswordDlg() override;

    void setPassword(const QString &text) { m_sPassword = text; }
    QString m_sPassword;

public slots:
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();

private:
    Ui::PasswordDlg *ui;
};

#endif // PASSWORDDLG_H
