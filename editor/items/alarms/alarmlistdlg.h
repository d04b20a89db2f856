#ifndef ALARMLISTDLG_H
#define ALARMLISTDLG_H

#include <QDialog>
#include <QGraphicsScene>
#include <QVector>

#include "openeditem.h"

class QAlarmControlGenDlg;
class QColor;
class QGraphicsItem;
class QItemGroup;
class QLineItem;
class QPointF;
class QString;
class SecurityWidget;
class Ui_AlarmListDlg;

// What the table dialogs share. The edited table's edges in scene coordinates: its left
// edge, the x of every child named "VLine.." ascending, its right edge; its top edge, the y of
// every "HLine.." ascending, its bottom edge.
namespace TableGrid {
// The tables are built from (0, 0) at this width, with rows this high.
constexpr double kTableWidth = 480;
constexpr double kRowHeight = 25;
void recordEdges(QGraphicsItem *table, QVector<double> &columns, QVector<double> &rows);
// Stretches the edges in place from 0 to `size` keeping their proportions; false, and the
// edges unchanged, when they span nothing.
bool normalise(QVector<double> &edges, double size);
// Adds a part to a table, not selectable.
void addPart(QItemGroup *table, QGraphicsItem *part);
QLineItem *gridLine(const QPointF &from, const QPointF &to, const QString &name, const QColor &color);

// The column edges x[0] .. x[n] and row edges y[0] .. y[rows + 1] (the title row first) of a
// new table of n columns `columnWidth` wide and `rows` data rows: the edited table's edges
// stretched over the new table while it had as many columns and rows and they span something
// (the lists are stretched in place), else the equal grid.
struct Edges {
    bool reused = false;
    double columnWidth = 0;
    QVector<double> x;
    QVector<double> y;
    // A cell's size: whole units of the reused grid, the new grid's own otherwise. A row the
    // reused grid has no lower edge for is as high as the title row.
    double width(int column) const;
    double height(int row) const;
};
Edges chooseEdges(QVector<double> &columns, QVector<double> &rows, int n, int rowCount, double tableHeight,
                  double columnWidth);
} // namespace TableGrid

// The property dialog of the alarm display (kind 1) and of the history alarm display (any
// other kind): the general page, the permission page and a preview picture. It works on a
// copy of the edited item; OK builds a new table item from the pages, which the caller takes
// over through resultItem().
class AlarmListDlg : public QDialog
{
    Q_OBJECT

public:
    enum Kind { AlarmDisplay = 1, HistoryAlarmDisplay = 2 };

    AlarmListDlg(QGraphicsItem *item, int kind, QWidget *parent = nullptr);
    ~AlarmListDlg() override;

    // The item OK built, owned by the caller once taken; null before a successful OK.
    // The table an OK leaves: the one opened, as read, when the OK changed no setting.
    QGraphicsItem *resultItem() const { return m_opened.handOver(m_pItem, m_bUnchanged); }
    QGraphicsItem *takeResultItem();

    QAlarmControlGenDlg *m_pGenDlg = nullptr;
    SecurityWidget *m_pSecurity = nullptr;
    QGraphicsItem *m_pItem = nullptr;
    int m_nKind = AlarmDisplay;
    Ui_AlarmListDlg *ui;
    QGraphicsScene m_scene;
    QVector<double> m_vLinePos;
    QVector<double> m_hLinePos;

public slots:
    void accept() override;
    void on_buttonBox_helpRequested();

private:
    void initData();
    void buildAlarmTable();

    // Whether m_pItem is the dialog's working copy (released with the dialog) or the built
    // result (handed over).
    bool m_ownsItem = false;
    OpenedItem m_opened;
    bool m_bUnchanged = false;
};

#endif
