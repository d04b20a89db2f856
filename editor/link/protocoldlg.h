#ifndef PROTOCOLDLG_H
#define PROTOCOLDLG_H

#include "protocolinfo.h"
#include "serialdriverinfo.h"

#include <QDialog>
#include <QString>

class Ui_ProtocolDlg;

// The modal dialog in which one device protocol of a PLC connection is created or edited: maker
// and protocol from the serial driver catalogue, station, time-out, read/write length, retries,
// frame interval and device name. It edits its own copy of the record and never the project;
// the caller takes m_protocolInfo back only when exec() returned Accepted.
class ProtocolDlg : public QDialog
{
    Q_OBJECT

public:
    // index: the protocol's position in its connection, -1 for a new one (the record is then
    // not read); portType: 1 a serial connection, 2 an Ethernet connection.
    ProtocolDlg(const ProtocolInfo &info, int index, int portType, QWidget *parent = nullptr);
    ~ProtocolDlg() override;

    ProtocolInfo m_protocolInfo;
    Ui_ProtocolDlg *ui = nullptr;

public slots:
    // on_btn_ActionAddr_clicked has no widget of its own and is driven by nothing; the accept
    // button and the two lists are connected by hand in the constructor.
    void on_btn_ActionAddr_clicked();
    void on_btn_help_clicked();
    void on_btn_default_clicked();
    void on_btn_accepted();
    void on_combo_manu_Changed(const QString &maker);
    void on_combo_model_Changed(const QString &protocol);
    QString GetRealStr(const QString &key) const;

private:
    void initDefaults();
    void showProtocol();
    void setDriverDefaults(const SerialDriverInfo &driver);
    void showLengthNote(const QString &note);
    void warn(const QString &text);

    int m_nIndex = -1;
    int m_nPortType = 1;
};

#endif
