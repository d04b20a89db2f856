#ifndef HISDATALOGPROPERTYDIALOG_H
#define HISDATALOGPROPERTYDIALOG_H

#include <QDialog>
#include <QString>

#include "plcaddr.h"

class DataLogGroup;
class QTableWidgetItem;
class Ui_HisdatalogPropertyDialog;

// The project's data-log group: what is sampled (a block of words from the sample address),
// when (timed, on a trigger bit's edge, on the clock), how much is kept and what happens when
// the store is full, and, on the second page, one row per sampled word with its name and
// display format. Until OK passes every check the edits live in the widgets, the rows' items
// and the working addresses; Cancel leaves the group as it was.
class HisdatalogPropertyDialog : public QDialog
{
    Q_OBJECT

public:
    // index: the group's place in the project's list, −1 for a group not in it yet.
    HisdatalogPropertyDialog(QWidget *parent, DataLogGroup *group, int index);
    ~HisdatalogPropertyDialog() override;

    // Bytes the panel needs for the samples: 20 bytes of date and time plus two per word.
    static int sampleMemoryBytes(int sampleLen, int sampleSize);
    // The most sample memory a panel model holds: 512 KiB on the 7-inch models ("070" in the
    // name), 2 MiB on the others.
    static int sampleMemoryLimit(const QString &modelName);

    void accept() override;

    Ui_HisdatalogPropertyDialog *ui;

public slots:
    void updateSampleMemorySize();
    void updateTable();
    QTableWidgetItem *currentItem();
    void handleTabChanged(int index);
    void handleTableCellChanged(int row);
    void handleAddrNameChanged(const QString &text);
    void handleDataLenChanged(int value);
    void handleDataPointLenChanged(int value);
    void handleZoomChanged(bool checked);
    void handleZoomStrChanged(const QString &text);
    void handleOffsetStrChanged(const QString &text);
    void handleDataTypeChanged(int index);
    void handleDataShowTypeChanged(int index);
    void on_pushButton_addrBegin_3_clicked();
    void on_pushButton_addrBegin_2_clicked();
    void on_pushButton_addrBegin_clicked();
    void on_nSampleSize_valueChanged(int value);
    void on_nSampleLen_valueChanged(int value);
    void on_buttonBox_helpRequested();

private:
    // Changes one field of the edited row's channel and stores it back whole.
    template <typename Change> void changeChannel(Change change);

    DataLogGroup *m_pDataLogGroup;
    int m_nDataLogIndex;
    PlcAddr m_triggerAddr;
    PlcAddr m_readAddr;
    PlcAddr m_fullNoticAddr;
};

#endif
