#ifndef MOVETRACKDLG_H
#define MOVETRACKDLG_H

#include <QDialog>

#include "movetrackrecords.h"
#include "openeditem.h"

class QGraphicsScene;
class SecurityWidget;
class Ui_moveTrackDlg;
class moveTrackGeneral;
class moveTrackItem;

// The property dialog of the movement track. It edits an item of its own, shown in its
// preview: a new track, or a copy of the edited one; the opener takes a copy of it after OK.
class moveTrackDlg : public QDialog
{
    Q_OBJECT

public:
    moveTrackDlg(moveTrackItem *item, QWidget *parent = nullptr);
    ~moveTrackDlg() override;

    // The dialog's item; it lives in the preview scene and goes with the dialog.
    moveTrackItem *m_pItem = nullptr;
    moveTrackGeneral *m_pGeneral = nullptr;
    SecurityWidget *m_pSecurity = nullptr;

private slots:
    void on_m_okBtn_clicked();
    void on_m_cancelBtn_clicked();
    void on_m_helpBtn_clicked();

private:
    void startNew();

    Ui_moveTrackDlg *ui;
    QGraphicsScene *m_pScene = nullptr;
    // Starts as a default record: what the page fills only in address mode, the range
    // addresses, is the default address in constant mode.
    MoveTrackPara m_para;
    // The track the dialog was opened on, handed back by an OK that changed no setting.
    OpenedItem m_opened;
};

#endif
