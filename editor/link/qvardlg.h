#ifndef QVARDLG_H
#define QVARDLG_H

#include "varrecord.h"

#include <QDialog>
#include <QVector>

class QTableWidgetItem;
class Ui_QVardlg;

// The project's variable table: lists, adds, changes and deletes named variables on a working
// copy that reaches the project only through OK.
class QVardlg : public QDialog
{
    Q_OBJECT

public:
    explicit QVardlg(QWidget *parent = nullptr);
    ~QVardlg() override;

    // The text of a variable's link: "内部存储区" for 0, the name of link k (from 1), else empty.
    static QString connectionText(int linkIndex);
    // The data type texts in code order.
    static QStringList dataTypeTexts();

    QVector<VarRecord> m_vars;
    Ui_QVardlg *ui = nullptr;

public slots:
    void on_m_create_new_clicked();
    void on_m_modify_clicked();
    void on_tableWidget_itemDoubleClicked(QTableWidgetItem *item);
    void on_m_delete_clicked();
    void on_m_del_all_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();

private:
    void loadVariables();
    void setRowItems(const VarRecord &var, int row);
};

#endif
