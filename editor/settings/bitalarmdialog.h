#ifndef BITALARMDIALOG_H
#define BITALARMDIALOG_H

#include <QDialog>
#include <QVector>

#include "plcaddr.h"
#include "projectsysdata.h"

class Ui_BitAlarmDialog;

// The project's bit alarm zone: its type, read address, row count and scan time, and per row
// a use tick, a message in every project language and the screens shown when the alarm comes
// and goes. The rows are worked on as copies; OK writes the zone.
class BitAlarmDialog : public QDialog
{
    Q_OBJECT

public:
    BitAlarmDialog(QWidget *parent, BitAlarmZone *zone);
    ~BitAlarmDialog() override;

    void accept() override;

    Ui_BitAlarmDialog *ui;

private slots:
    void handleReadLenChanged(int count);
    void handleReadAddrChanged();
    void on_pushButton_addrBegin_clicked();
    void on_nAlarmType_currentIndexChanged(int type);
    void on_nBackScreen_currentIndexChanged(int index);
    void on_nJumpScreen_currentIndexChanged(int index);
    void on_lanCombox_currentIndexChanged(int language);
    void handleTableCellChanged(int row, int column);
    void handleMessageChanged(const QString &text);
    void on_buttonBox_helpRequested();

private:
    void loadAlarmRows();
    void rebuildTable();
    void updateRowLabels();
    void refreshMessageColumn();
    int currentRow() const;
    int addressKind() const;
    void showScreenCell(int column, const QString &text);

    BitAlarmZone *m_zone;
    PlcAddr m_readAddr;
    QVector<QVector<BitAlarmMessage>> m_rows; // per row, one entry per project language
    int m_nLanguages = 1;
    int m_nReadLen = 0;
    int m_nAlarmType = 0;
    bool m_bAskTypeChange = true;
    bool m_bReady = false;
};

// Lists the project's languages in the box and selects curLan, which falls back to 0 when the
// zone was stored for another number of languages; returns the project's language count.
int showProjectLanguages(class QComboBox *box, int storedCount, qint32 &curLan);

// Asks with OK and Cancel in the editor's language; true on OK.
bool confirmAlarmChange(QWidget *parent, const char *chinese, const char *english);

#endif
