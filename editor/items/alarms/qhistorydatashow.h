#ifndef QHISTORYDATASHOW_H
#define QHISTORYDATASHOW_H

#include <QDialog>
#include <QGraphicsScene>
#include <QVector>

class QGraphicsItem;
class QHisRecordDisplayGenDlg;
class QHisRecordDisplaydataDlg;
class QHistoryDataShowAttr;
class SecurityWidget;
class Ui_QHistoryDataShow;

// The property dialog of the history data display: the general page, the column page, the
// permission page (show control only) and a preview picture. It never changes the edited
// item's settings; OK builds a new table item from the pages, which the dialog keeps and
// releases with itself: the caller copies it.
class QHistoryDataShow : public QDialog
{
    Q_OBJECT

public:
    QHistoryDataShow(QGraphicsItem *item, QWidget *parent = nullptr);
    ~QHistoryDataShow() override;

    Ui_QHistoryDataShow *ui;
    QVector<double> m_vLinePos;
    QVector<double> m_hLinePos;
    QHistoryDataShowAttr *m_pItem = nullptr;
    QHisRecordDisplayGenDlg *m_pGenPage = nullptr;
    QHisRecordDisplaydataDlg *m_pDataPage = nullptr;
    SecurityWidget *m_pSecurityPage = nullptr;
    QGraphicsScene m_previewScene;

public slots:
    void on_help_clicked();
    void on_cancel_clicked();
    void on_accept_clicked();

private:
    void initData(QHistoryDataShowAttr *item);
    void buildTable();
};

#endif
