#ifndef QVARNEWDLG_H
#define QVARNEWDLG_H

#include <QDialog>

class QVardlg;
class VarRecord;
class Ui_QVarNewdlg;

// Edits one variable of the variable table: name, data type and address. The caller owns the
// record and reads it when the dialog was accepted.
class QVarNewdlg : public QDialog
{
    Q_OBJECT

public:
    // row: the table row being edited, -1 for a new variable; mode 1 shows the record.
    QVarNewdlg(int row, int mode, VarRecord *record, QVardlg *owner);
    ~QVarNewdlg() override;

    // False when another row of the owner's working list has this name (exact comparison).
    bool isNameUnique(const QString &name) const;

    Ui_QVarNewdlg *ui = nullptr;

public slots:
    void on_m_ok_clicked();
    void on_m_cancel_clicked();
    void on_m_addrinput_clicked();

private:
    int addressKind() const;

    VarRecord *m_record;
    QVardlg *m_owner;
    int m_row;
};

#endif
