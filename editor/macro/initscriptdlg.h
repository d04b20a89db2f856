#ifndef INITSCRIPTDLG_H
#define INITSCRIPTDLG_H

#include <QDialog>

class QTableWidgetItem;
class Ui_initScriptDlg;

// The initialisation macro manager: the macros the panel runs when it starts, in a one-column
// table, with New, Change and Delete acting on the list at once (it has no cancel).
class initScriptDlg : public QDialog
{
    Q_OBJECT

public:
    explicit initScriptDlg(QWidget *parent);
    ~initScriptDlg() override;

    void addRow(int index);
    void updateRow(int row);

    Ui_initScriptDlg *ui = nullptr;

public slots:
    void on_table_cellDoubleClicked(int row, int column);
    void on_table_itemPressed(QTableWidgetItem *item);
    void on_helpbtn_clicked();
    void on_exsitbtn_clicked();
    void on_alterbtn_clicked();
    void on_deletebtn_clicked();
    void on_newadd_clicked();
};

#endif
