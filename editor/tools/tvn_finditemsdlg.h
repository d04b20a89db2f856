#ifndef TVN_FINDITEMSDLG_H
#define TVN_FINDITEMSDLG_H

#include <QDialog>
#include <QMap>
#include <QString>

class QGraphicsItem;
class Ui_Tvn_FindItemsDlg;

// The item usage list: the top-level items of every scene, or of one chosen scene, with the
// scene's name, the item's kind name and its position and size. A click on a row takes the
// main window to the item and tells how many items of its kind that scene holds. It writes
// nothing into the project.
class Tvn_FindItemsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit Tvn_FindItemsDlg(QWidget *parent = nullptr);
    ~Tvn_FindItemsDlg() override;

    Ui_Tvn_FindItemsDlg *ui = nullptr;
    bool m_bInit = false;
    int m_nShowMode = 0; // 0 all scenes, 1 the scene chosen in m_sheetcmb

public slots:
    void on_m_table_cellClicked(int row, int column);
    void on_m_table_cellDoubleClicked(int row, int column);
    void on_m_sheetcmb_currentIndexChanged(int index);
    void on_m_radio2_clicked();
    void on_m_radio1_clicked();

private:
    void fillTable();
    QString controlName(QGraphicsItem *item) const;
    int countKindItems(int sceneIndex, QGraphicsItem *item, const QString &name) const;
    void setShowTypeVisible(bool visible);

    // Where each row leads: kept here rather than in the window's map, which the output pane's
    // rows lead through.
    struct RowLink {
        QGraphicsItem *item = nullptr;
        int sceneIndex = 0;
    };
    QMap<int, RowLink> m_rowLinks;
};

#endif
