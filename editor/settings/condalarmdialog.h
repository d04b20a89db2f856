#ifndef CONDALARMDIALOG_H
#define CONDALARMDIALOG_H

#include <QDialog>
#include <QVector>

#include "plcaddr.h"
#include "projectsysdata.h"

class QValidator;
class Ui_CondAlarmDialog;

// The project's condition alarm zone: up to 31 words from a read address, each with four
// levels (low-low, low, high, high-high) of use, data type, limit and a message per project
// language. The words are worked on as copies; OK writes the zone.
class CondAlarmDialog : public QDialog
{
    Q_OBJECT

public:
    CondAlarmDialog(QWidget *parent, CondAlarmZone *zone);
    ~CondAlarmDialog() override;

    void accept() override;

    // The limit field's validator for a data type index; null outside 0..6.
    static QValidator *limitValidator(int dataType, QObject *parent);
    // A 16-bit type on the "VD" register of an S7-200 series device turns into its 32-bit type.
    static void adjustDataTypeForLink(quint8 link, const QString &protocol, const QString &reg, int &dataType);

    Ui_CondAlarmDialog *ui;

private slots:
    void updateTableAddress();
    void handleReadLenChanged(int count);
    void handleTableCellChanged(int row, int column);
    void handleMessageChanged(const QString &text);
    void handleDataTypeChanged(int type);
    void handleLimitChanged(const QString &text);
    void on_pushButton_addrBegin_clicked();
    void on_lanCombox_currentIndexChanged(int language);
    void on_buttonBox_helpRequested();

private:
    void setLimitValidator(int type);
    void loadAlarmWords();
    void rebuildTable();
    void enableDetails();
    int currentLanguage() const;
    bool addressesWord(int row) const;

    CondAlarmZone *m_zone;
    PlcAddr m_readAddr;
    QVector<QVector<WordAlarmLimits>> m_words; // per word, one element per project language
    int m_nLanguages = 1;
    int m_nWords = 0;
    QValidator *m_validator = nullptr;
};

#endif
