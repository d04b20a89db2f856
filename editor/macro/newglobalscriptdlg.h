#ifndef NEWGLOBALSCRIPTDLG_H
#define NEWGLOBALSCRIPTDLG_H

#include "plcaddr.h"

#include <QDialog>

class Ui_newGlobalScriptDlg;

// One global macro: a new entry (mode 1, index -1) or a change of entry index (mode 2). A
// successful OK writes the project's list before the dialog closes; Cancel writes nothing.
class newGlobalScriptDlg : public QDialog
{
    Q_OBJECT

public:
    newGlobalScriptDlg(int mode, int index, QWidget *parent);
    ~newGlobalScriptDlg() override;

    void init();
    bool checkInput();

    Ui_newGlobalScriptDlg *ui = nullptr;
    qint32 m_nMode;
    qint32 m_nIndex;
    PlcAddr m_ctrlAddr; // the working controlled address

public slots:
    void on_btn_new_clicked();
    void on_bctrlcheck_clicked(bool checked);
    void on_Cancel_clicked();
    void on_Ok_clicked();
    void on_addrbtn_clicked();
};

#endif
