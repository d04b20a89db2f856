#ifndef MARCOFINDDLG_H
#define MARCOFINDDLG_H

#include <QDialog>
#include <QString>

class Ui_MarcoFindDlg;

// Asks which macro to look for: the any entry ("任意", "Arbitrarily" in English) or one of the
// project's macros, in library order (function libraries are not offered).
class MarcoFindDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MarcoFindDlg(QWidget *parent);
    ~MarcoFindDlg() override;

    // The any entry of the current language.
    static QString anyEntry();

    // The entry that was current when Find was pressed; empty until then.
    QString m_strMacroName;
    Ui_MarcoFindDlg *ui = nullptr;

public slots:
    void on_m_Ok_clicked();
    void on_pushButton_cancel_clicked();
};

#endif
