#ifndef GLOBALSCRIPTDLG_H
#define GLOBALSCRIPTDLG_H

#include <QDialog>

class QTableWidgetItem;
class Ui_globalScriptDlg;

// The global macro manager: the project's global macros in a table, with New, Change and
// Delete acting on the list at once (it has no cancel), help, and the macro editor from the
// right-button menu.
class globalScriptDlg : public QDialog
{
    Q_OBJECT

public:
    explicit globalScriptDlg(QWidget *parent);
    ~globalScriptDlg() override;

    // The row of entry index, appended; the texts of a row rewritten from its entry.
    void addRow(int index);
    void updateRow(int row);

    Ui_globalScriptDlg *ui = nullptr;

public slots:
    void on_table_itemPressed(QTableWidgetItem *item);
    void on_table_cellDoubleClicked(int row, int column);
    void on_helpbtn_clicked();
    void on_exsitbtn_clicked();
    void on_alterbtn_clicked();
    void on_deletebtn_clicked();
    void on_newadd_clicked();
    void openScriptLib();
};

#endif
