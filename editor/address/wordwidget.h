#ifndef WORDWIDGET_H
#define WORDWIDGET_H

#include "wordswitchinfo.h"

#include <QWidget>

class DoubleValidator;
class Ui_WordWidget;

// The word operation page of the switch dialog: shows the fields of the chosen operation,
// bounds the numbers by the data type and fills m_info in save().
class WordWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WordWidget(QWidget *parent = nullptr);
    ~WordWidget() override;

    void init(const WordSwitchInfo &info);
    // Checks the typed address (reported and focused: false, m_info untouched), then fills m_info.
    bool save();
    QString addressText() const;

    WordSwitchInfo m_info;

signals:
    void AddrChanged(QString text);

private slots:
    void on_edit_operatingAddr_textChanged(const QString &text);
    void on_btn_wordAddr_clicked();
    void on_comboBox_operateType_currentIndexChanged(int index);
    void on_comboBox_dataType_currentIndexChanged(int index);
    // The form has no constant-address widgets: these slots are never reached.
    void on_check_const_clicked(bool checked);
    void on_btn_wordAddr_const_clicked();

private:
    // The data type's limits and digit counts put back into the number fields.
    void applyDataType(int type);
    int siemensDataType(const PlcAddr &addr, int type) const;

    PlcAddr m_addr;
    PlcAddr m_addr2;
    DoubleValidator *m_validator = nullptr;
    Ui_WordWidget *ui;
};

#endif
