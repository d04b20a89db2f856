#ifndef NEWINITSCRIPTDLG_H
#define NEWINITSCRIPTDLG_H

#include <QDialog>

class Ui_newInitScriptDlg;

// One initialisation macro: a new entry (mode 1, index -1) or a change of entry index
// (mode 2). A successful OK writes the project's list before the dialog closes.
class newInitScriptDlg : public QDialog
{
    Q_OBJECT

public:
    newInitScriptDlg(int mode, int index, QWidget *parent);
    ~newInitScriptDlg() override;

    void init();
    bool checkInput();

    Ui_newInitScriptDlg *ui = nullptr;
    qint32 m_nMode;
    qint32 m_nIndex;

public slots:
    void on_btn_new_clicked();
    void on_Cancel_clicked();
    void on_Ok_clicked();
};

#endif
