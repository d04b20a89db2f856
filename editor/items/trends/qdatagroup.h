#ifndef QDATAGROUP_H
#define QDATAGROUP_H

#include <QDialog>
#include <QGraphicsScene>

#include "openeditem.h"

namespace Ui {
class QDataGroup;
}
class DataGroupGenDlg;
class QDataGroupChartXYDlg;
class QTrendDataGroupAttr;
class SecurityWidget;

// The data group's property dialog: the channel, display and permission tabs and a preview
// picture. It never changes the item it was opened for: OK builds a new item from the pages,
// checked in the order permission, channel, display, and keeps it for the main window.
class QDataGroup : public QDialog
{
    Q_OBJECT

public:
    // Edits the item; null makes a new one.
    QDataGroup(QTrendDataGroupAttr *item, QWidget *parent = nullptr);
    ~QDataGroup() override;

    void initPages(QTrendDataGroupAttr *item);
    // The item the last OK built, owned by the dialog; null before.
    QTrendDataGroupAttr *item() const { return m_pItem; }

    DataGroupGenDlg *m_pGenDlg = nullptr;
    SecurityWidget *m_pSecurityWidget = nullptr;
    QDataGroupChartXYDlg *m_pXYDlg = nullptr;

public slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    Ui::QDataGroup *ui;
    QGraphicsScene m_scene;
    QTrendDataGroupAttr *m_pItem = nullptr;
    // The same item as its record holds it, handed back by an OK that changed no setting.
    OpenedItem m_opened;
};

#endif
