#ifndef DISPLAYADDRESSUSE_H
#define DISPLAYADDRESSUSE_H

#include <QDialog>
#include <QMap>
#include <QString>
#include <QVector>

#include <QMessageBox>

class QItemGroup;
class Ui_DisplayAddressUse;

// The address-use table: every use of a PLC address in the project (items of every screen and
// window, then the project settings) with its screen, its item and role, and its address. It
// narrows the list to one screen, one register or one address number, goes to the item of a
// row, and writes the list to a CSV file and reads an edited one back to change the addresses
// of all uses at once. The list is the main window's m_addrUseGroups, collected afresh at
// every change of view; the filters narrow that list itself, and an export writes what it holds.
class DisplayAddressUse : public QDialog
{
    Q_OBJECT

public:
    explicit DisplayAddressUse(QWidget *parent = nullptr);
    ~DisplayAddressUse() override;

    // Shows the uses of the given groups (positions in the main window's list).
    void fillTable(const QVector<int> &groups);
    // 0: every group, left with the uses of the register combo's register; 1: the groups with
    // a use whose number is the address edit's text, left with those uses.
    QVector<int> filterUses(int kind);
    // The table's rows show the list again after an import.
    void showImportedUses();
    void setCustomControlsVisible(bool visible);

    // The file work of the two buttons, once a file is chosen. The export writes every use of
    // the list; the import changes nothing unless every line of the file checks.
    bool exportTo(const QString &path);
    bool importFrom(const QString &path);

    Ui_DisplayAddressUse *ui = nullptr;
    int showMode = 0; // 0 all screens, 1 one screen, 2 register or address filter
    bool ready = false;

    // Where each row leads: its item (none for the settings) and the item's scene.
    struct ItemRowLink {
        QItemGroup *item = nullptr;
        quint64 stamp = 0;
        int sceneIndex = 0;
    };
    QMap<int, ItemRowLink> itemRowLinks;

public slots:
    void on_cancelBtn_clicked();
    void on_m_radio1_clicked();
    void on_m_radio2_clicked();
    void on_m_sheetcmb_currentIndexChanged(int index);
    void on_m_radio3_clicked();
    void on_showType_currentIndexChanged(int index);
    void on_keyCombox_currentIndexChanged(int index);
    void on_label_2_textChanged(const QString &text);
    void on_m_table_cellDoubleClicked(int row, int column);
    void on_btnExport_clicked();
    void on_btnImport_clicked();

private:
    void recollect();
    QVector<int> allGroups() const;
    // False for a group whose item has been deleted since the list was collected.
    bool groupLive(int group) const;
    void setHeaders();
    void putRow(int row, const QString &screen, const QString &name, const QString &address, int group);
    int message(QMessageBox::Icon icon, const QString &title, const QString &text);
    // The stamp of each group's item when the list was collected, parallel to the list.
    QVector<quint64> m_stamps;
};

#endif
