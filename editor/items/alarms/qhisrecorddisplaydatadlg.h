#ifndef QHISRECORDDISPLAYDATADLG_H
#define QHISRECORDDISPLAYDATADLG_H

#include <QVector>
#include <QWidget>

#include "hisdataitem.h"

class Ui_QHisRecordDisplaydataDlg;

// The second page of the history data display dialog: one row per data column of the first
// data-log group with its name in the selected language and whether it is shown. Names are
// edited through the name field, per language.
class QHisRecordDisplaydataDlg : public QWidget
{
    Q_OBJECT

public:
    explicit QHisRecordDisplaydataDlg(QWidget *parent = nullptr);
    ~QHisRecordDisplaydataDlg() override;

    // Fills the page from the edited item (null: every column shown, named after its channel).
    // The item's lists are fitted to the project's languages and to the data columns here.
    void initData(QHistoryDataShowAttr *item);
    void saveData(QHistoryDataShowAttr *item);
    // The data columns: the first data-log group's sample length, and no more than it has
    // channel rows to name them; 0 without a group.
    static int columnCount();

    Ui_QHisRecordDisplaydataDlg *ui;
    bool m_bInit = false;
    QVector<bool> m_showFlags;
    QVector<HisDataColumnList> m_lanColumns;

signals:
    void sendCurLan(int language);

public slots:
    void getCurLan(int language);
    void on_lanCombox_currentIndexChanged(int index);
    void handleTableCellChanged(int row, int column);
    void on_sDataNameEdit_textChanged(const QString &text);
    void on_HisDataTable_cellClicked(int row, int column);

private:
    void initLanColumns();
    void fitLanColumns(int oldCount, int newCount, QHistoryDataShowAttr *item);
    void fitColumnCount(int newCount, QHistoryDataShowAttr *item);
    void showNames(int language);
    HisDataColumnList channelNames() const;
};

#endif
