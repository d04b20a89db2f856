#ifndef ALARMLISTDLG_H
#define ALARMLISTDLG_H

#include <QDialog>
#include <QGraphicsScene>
#include <QVector>

class QAlarmControlGenDlg;
class QGraphicsItem;
class SecurityWidget;
class Ui_AlarmListDlg;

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
    QGraphicsItem *resultItem() const { return m_pItem; }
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
};

#endif
