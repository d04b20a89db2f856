#ifndef TRENDCHARTDLG_H
#define TRENDCHARTDLG_H

#include <QDialog>
#include <QGraphicsScene>

namespace Ui {
class QTrend;
}
class QGraphicsItem;
class QTrendAttr;
class QXYTrendChartXYDlg;
class SecurityWidget;
class XYTrendGenDlg;

// The trend graph's property dialog: the channel, display and permission tabs and a preview
// picture. It never changes the item it was opened for: OK checks the channel ranges, builds a
// new trend from the pages, checks the Y range and keeps the new trend for the main window.
class QTrend : public QDialog
{
    Q_OBJECT

public:
    // Edits the item when it is a trend graph; anything else (or null) makes a new one.
    QTrend(QGraphicsItem *item, QWidget *parent = nullptr);
    ~QTrend() override;

    void initData(QTrendAttr *item);
    // The trend the accepting OK built, owned by the dialog; null before and after a refused OK.
    QTrendAttr *item() const { return m_pNewItem; }

    XYTrendGenDlg *m_pGenDlg = nullptr;
    QXYTrendChartXYDlg *m_pChartXYDlg = nullptr;
    SecurityWidget *m_pSecurityWidget = nullptr;

public slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    void dropItem();

    Ui::QTrend *ui;
    QGraphicsScene m_scene;
    QTrendAttr *m_pNewItem = nullptr;
};

#endif
