#ifndef DATATRANSDIALOG_H
#define DATATRANSDIALOG_H

#include <QDialog>
#include <QVector>

class DataTransProperty;
class QTreeWidgetItem;
class Ui_DataTransDialog;

// The project's data transfers as a list, one row per entry carrying a copy of it. New,
// Change and Delete work on the rows only; OK replaces the project's list with the rows in
// their order, Cancel leaves it as it was. New stops at the number of transfers the panel
// runs, with the text the compile refuses more with.
class DataTransDialog : public QDialog
{
    Q_OBJECT

public:
    DataTransDialog(QWidget *parent, QVector<DataTransProperty> *list);
    ~DataTransDialog() override;

    void accept() override;

    // Shows the row's entry in its five columns, in the editor's language.
    void updateDataTransItem(QTreeWidgetItem *row);

    Ui_DataTransDialog *ui;

protected slots:
    void handleNewDataTrans();
    void handleDeleteDataTrans();
    void handleEditDataTrans();

private slots:
    void on_HelpButton_clicked();

private:
    QVector<DataTransProperty> *m_list;
};

#endif
