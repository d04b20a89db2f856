#ifndef TABLEDLG_H
#define TABLEDLG_H

#include <QColor>
#include <QVector>
#include <QWidget>

#include <memory>


class ItemModifier;
class QGraphicsItem;
class QGraphicsScene;
class QPushButton;
class QTableItem;
class Ui_TableDlg;

// The appearance page of the table dialog. It builds the table item itself: the item of its
// preview, a rectangle and one line per grid line in a 160 × 160 box, is the dialog's result.
class TableDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kBox = 160.0;

    explicit TableDlg(QWidget *parent = nullptr);
    ~TableDlg() override;

    // The page of a new table: 4 × 4 cells, border and both line sets, grey fill.
    void initDefault();
    // The page of an existing table, whose grid line positions it keeps.
    void initData(QGraphicsItem *item);
    // Checks the shown count addresses, then writes the page into the working item; false
    // (nothing written) when an address is wrong.
    bool saveData();
    // Builds a new working item from the widgets into the preview scene.
    void DrawTable();

    QTableItem *item() const { return m_pItem; }
    // How many times the preview was built since the page was made.
    int buildCount() const { return m_nBuilds; }

    Ui_TableDlg *ui;
    QVector<double> m_vColumnPos;
    QVector<double> m_vRowPos;

private slots:
    void on_m_hnumberspin_valueChanged(int value);
    void on_m_Vnumberspin_valueChanged(int value);
    void on_m_hcheck_clicked(bool checked);
    void on_m_vcheck_clicked(bool checked);
    void on_m_TransparentspBox_valueChanged(int value);
    void on_m_linetypecmb_currentIndexChanged(int index);
    void on_m_bordercheck_clicked();
    void on_m_backcolorbtn_clicked();
    void on_m_bordercolorbtn_clicked();
    void on_m_linecolorbtn_clicked();
    void on_check_const_H_clicked();
    void on_check_const_V_clicked();
    void on_btnAddr_const_H_clicked();
    void on_btnAddr_const_V_clicked();

public slots:
    void OnSetBackColor(const QColor &colour);
    void OnSetBorderColor(const QColor &colour);
    void OnSetLineColor(const QColor &colour);

private:
    void rebuild();
    void captureGrid(QGraphicsItem *item);
    static void showColour(QPushButton *button, const QColor &colour);
    static QColor buttonColour(const QPushButton *button);
    void pickColour(QPushButton *button, void (TableDlg::*apply)(const QColor &));
    void setKey(const QString &key, const QVariant &value);

    bool m_bInitDone = false;
    QGraphicsScene *m_pScene = nullptr;
    std::unique_ptr<ItemModifier> m_pModifier;
    QTableItem *m_pItem = nullptr;
    int m_nBuilds = 0;
};

#endif
