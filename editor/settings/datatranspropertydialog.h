#ifndef DATATRANSPROPERTYDIALOG_H
#define DATATRANSPROPERTYDIALOG_H

#include <QDialog>

#include "plcaddr.h"

class DataTransProperty;
class Ui_DataTransPropertyDialog;

// One data transfer: bits, words or double words copied from a source to a target address,
// every so many seconds or on a trigger bit. The addresses are worked on as copies; OK writes
// the entry once the addresses check out and the length is 1 to 64.
class DataTransPropertyDialog : public QDialog
{
    Q_OBJECT

public:
    DataTransPropertyDialog(QWidget *parent, DataTransProperty *entry);
    ~DataTransPropertyDialog() override;

    void accept() override;

    Ui_DataTransPropertyDialog *ui;

private slots:
    void on_pushButton_addrBegin_3_clicked();
    void on_pushButton_addrBegin_2_clicked();
    void on_pushButton_addrBegin_clicked();

private:
    // The data type's handler, connected to the box's index signal in the constructor: the box
    // has no clicked signal, so it is a plain member that connecting by name leaves alone.
    void on_nDataType_clicked(int index);
    // The kind of the source and target: bits for the bit type, words for the others.
    int dataAddressKind() const;

    DataTransProperty *m_entry;
    PlcAddr m_triggerAddr;
    PlcAddr m_srcAddr;
    PlcAddr m_destAddr;
};

#endif
