#ifndef TABLEDIALOG_H
#define TABLEDIALOG_H

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QGraphicsItem;

class QTabWidget;
class QTableItem;
class QVBoxLayout;
class TableDlg;

// The table's property dialog: its appearance page in one tab above OK, Cancel and Help. It
// never edits the caller's table; after Accepted the caller takes the page's own item.
class Table : public QDialog
{
    Q_OBJECT

public:
    // A null item makes a new table; otherwise the item is the table being edited.
    Table(QGraphicsItem *item, QWidget *parent = nullptr);
    ~Table() override;

    // The page's working item, the dialog's result.
    QTableItem *item() const;
    TableDlg *page() const { return m_pPage; }

public slots:
    void accept() override;
    void loadHelp();

private:
    QVBoxLayout *m_pLayout = nullptr;
    QTabWidget *m_pTabWidget = nullptr;
    QDialogButtonBox *m_pButtonBox = nullptr;
    QStringList *m_pIdList = nullptr;
    TableDlg *m_pPage = nullptr;
};

#endif
