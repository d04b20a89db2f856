#ifndef ALARMBARDLG_H
#define ALARMBARDLG_H

#include <QDialog>
#include <QGraphicsScene>

#include "openeditem.h"

class QDynAlarmBarGenDlg;
class QGraphicsItem;
class SecurityWidget;
class Ui_AlarmbarDlg;

// The property dialog of the dynamic alarm bar: the general page, the permission page (show
// conditions only) and a preview of the working bar. It never changes the edited bar: after
// OK the general page's working bar is the result, which the caller copies; the bar as it was
// read when the OK changed nothing.
class AlarmbarDlg : public QDialog
{
    Q_OBJECT

public:
    AlarmbarDlg(QGraphicsItem *item, QWidget *parent = nullptr);
    ~AlarmbarDlg() override;

    // The working bar, or the bar as read after an OK that changed nothing; it stays the
    // dialog's.
    QGraphicsItem *resultItem() const;

    QDynAlarmBarGenDlg *m_pGenDlg = nullptr;
    SecurityWidget *m_pSecurity = nullptr;
    Ui_AlarmbarDlg *ui;
    QGraphicsScene m_scene;
    QGraphicsItem *m_pItem = nullptr;

public slots:
    void accept() override;
    void on_buttonBox_helpRequested();
    void on_buttonBox_accepted();

private:
    void initPreview();

    // The edited bar as its record holds it, and whether the last OK changed nothing of it.
    OpenedItem m_opened;
    bool m_bUnchanged = false;
};

#endif
