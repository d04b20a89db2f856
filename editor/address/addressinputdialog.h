#ifndef ADDRESSINPUTDIALOG_H
#define ADDRESSINPUTDIALOG_H

#include "addresschecks.h"
#include "plcaddr.h"

#include <QDialog>

class ProtocolInfo;
class Ui_AddressInputDialog;

// The modal dialog in which the user picks one address for one address field without typing
// its text: where it lies (the panel's internal memory, or a device on one of the project's
// links), a register of the field's kind (0 bit, 1 word), and the number on the dialog's own
// keypad. Beside the register it shows the number base and the range the check accepts.
//
// A caller builds it on its stack with the field's record and runs exec(); only an accepted
// entry writes the record, and the caller then shows the record's address text. The project
// (links, the panel model's addrRange) is read through the main window's services when the
// dialog is built.
class AddressInputDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens preset from the text the field's edit shows now.
    AddressInputDialog(PlcAddr *target, const QString &text, int kind, QWidget *parent = nullptr);
    // Opens preset from the record itself, for the kind the main window holds in m_nAddrKind.
    AddressInputDialog(PlcAddr *target, QWidget *parent = nullptr);
    ~AddressInputDialog() override;

    // Digits "0" to "9" only, at least one.
    static bool isDecimalNumber(const QString &text);
    // What the refusal box says for a result code of the entry check, in the interface language.
    // The dialog speaks of its own entry (a link it was given, the keypad's number), so its
    // wording is not that of the field checks.
    static QString refusalText(int code);

private slots:
    void on_comboBox_storage_currentIndexChanged(int index);
    void on_comboBox_register_currentIndexChanged(int index);
    void on_addressinputdialog_address_lineedit_textChanged(const QString &text);
    void on_pushbtn1_clicked();
    void on_pushbtn2_clicked();
    void on_pushbtn3_clicked();
    void on_pushbtn4_clicked();
    void on_pushbtn5_clicked();
    void on_pushbtn6_clicked();
    void on_pushButton7_clicked();
    void on_pushButton8_clicked();
    void on_pushButton9_clicked();
    void on_pushButton0_clicked();
    void on_pushbtna_clicked();
    void on_pushbtnb_clicked();
    void on_pushbtnc_clicked();
    void on_pushbtnd_clicked();
    void on_pushbtne_clicked();
    void on_pushbtnf_clicked();
    void on_pushbtndot_clicked();
    void on_pushbtnslash_clicked();
    void on_pushbtncolon_clicked();
    void on_pushbtnback_clicked();
    void on_pushbtnclear_clicked();
    void on_pushbtnquit_clicked();
    void on_pushbtnintput_clicked();

private:
    // The part both constructors share: the form, the kind, the project and the link list.
    void setUp(int kind);
    // The protocol list's new entry (the combo box has no text signal of its own here; its
    // index signal is connected to this).
    void on_comboBox_protocol_currentIndexChanged(const QString &name);

    void fillLinkList();
    // The position in the link list of the project's link with that number (counted from 1;
    // 0 internal memory); -1 for none.
    int linkComboIndex(int linkNumber) const;
    void presetFromText(const QString &text, int kind);
    void updateRadixRange();

    // The entry's judgement: 1 valid, else the code whose message the box shows.
    int checkInput();
    int checkPlcAddrCorrect(int linkNumber, int protocolIndex, int registerIndex);

    bool internalChosen() const;
    // The project's link (counted from 1) whose name the link list shows, and its number;
    // null and the link count + 1 when none is named so.
    const LinkInfo *chosenLink(int *number = nullptr) const;
    // The device the protocol list shows for the chosen link; null for none.
    const ProtocolInfo *chosenDevice() const;
    // The registers of the device that fit the kind, from the source the check uses.
    QStringList deviceRegisters(const ProtocolInfo &device) const;
    void selectRegisterText(const QString &text);
    void insertKey(const QString &key);
    void focusNumber();

    Ui_AddressInputDialog *ui = nullptr;
    PlcAddr *m_target = nullptr;
    PlcAddr m_working;
    int m_kind = 0;
    AddressCheckContext m_context;
};

#endif
