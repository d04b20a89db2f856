#ifndef SCRIPTFUN_H
#define SCRIPTFUN_H

#include "plcaddr.h"
#include "screenmacroinfo.h"

#include <QDialog>
#include <QVector>

class Ui_scriptFun;

// One macro of a screen or window: a new entry (mode 1, row -1) or a change of entry row
// (mode 0) of the list the opener's table shows, which the opener hands in. While the opener
// creates its screen or window (creating set) a new entry is only kept in m_macroInfo, for the
// opener to take; otherwise OK appends it to the list. A change is written into the list.
class scriptFun : public QDialog
{
    Q_OBJECT

public:
    scriptFun(int mode, int row, bool creating, QVector<ScreenMacroInfo> *edited, QWidget *parent);
    ~scriptFun() override;

    bool checkInput();

    Ui_scriptFun *ui = nullptr;
    qint32 m_nMode;
    qint32 m_nIndex;
    bool m_bCreating;
    PlcAddr m_ctrlAddr;
    ScreenMacroInfo m_macroInfo; // what the last successful OK stored

    // The write-macro button's handler, connected in the constructor: no control is named for
    // it, so it is a plain member that connecting by name leaves alone.
    void on_add_macro();

public slots:
    void on_pushButton_addr_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_sure_clicked();
    void on_comboBox_type_currentIndexChanged(int index);

private:
    QVector<ScreenMacroInfo> *m_edited;
};

#endif
