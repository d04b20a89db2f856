#ifndef XYTRENDDLG_H
#define XYTRENDDLG_H

#include <QDialog>
#include <QGraphicsScene>

#include "openeditem.h"

namespace Ui {
class XYTrendDlg;
}
class QGraphicsItem;
class QXYTrendChartXYDlg;
class SecurityWidget;
class XYTrendGenDlg;
class XYtrend;

// The X-Y curve's property dialog: the channel, display and permission tabs and a preview
// picture. It never changes the item it was opened for: OK checks the channel ranges, builds a
// new curve from the pages, checks the axes and keeps the new curve for the main window.
class XYTrendDlg : public QDialog
{
    Q_OBJECT

public:
    // Edits the item when it is an X-Y curve; anything else (or null) makes a new one.
    XYTrendDlg(QGraphicsItem *item, QWidget *parent = nullptr);
    ~XYTrendDlg() override;

    void init(XYtrend *item);
    // The curve the accepting OK built, owned by the dialog; null before and after a refused OK.
    XYtrend *item() const { return m_pItem; }

    QXYTrendChartXYDlg *m_pChartXYDlg = nullptr;
    XYTrendGenDlg *m_pGenDlg = nullptr;
    SecurityWidget *m_pSecurityWidget = nullptr;

public slots:
    void on_help_clicked();
    void on_cancel_clicked();
    void on_accept_clicked();

private:
    // Frees the curve of a refused OK.
    void dropItem();

    XYtrend *m_pItem = nullptr;
    // The same item as its record holds it, handed back by an OK that changed no setting.
    OpenedItem m_opened;
    Ui::XYTrendDlg *ui;
    QGraphicsScene m_scene;
};

#endif
