#ifndef VARSETTINGWIDGET_H
#define VARSETTINGWIDGET_H

#include "macrolib.h"
#include "plcaddr.h"

#include <QDialog>
#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The form of one macro variable, or of a batch of variables at consecutive addresses. It only
// prepares variables: after Accepted the caller takes m_varInfo (one) or m_varInfoList (a batch).
class varSettingWidget : public QDialog
{
    Q_OBJECT
public:
    varSettingWidget(QWidget *parent, bool multiMode);

    // Loads the names the result must not take (the macro's and the project's shared macro
    // variables) and shows the variable.
    void setVarInfo(const QVector<MacroVar> &macroVars, const MacroVar &var);
    // The batch's addresses, start first: the count's worth at the data type's step. An
    // address past the end of its range gives a list shorter than the count and names, in
    // *beyond, the first address that does not exist.
    QVector<PlcAddr> getBatchAddrs(const PlcAddr &start, QString *beyond = nullptr);
    static QString getBatchVarName(const QString &baseName, int index);

    QLabel *m_nameLabel = nullptr;
    QLabel *m_dataTypeLabel = nullptr;
    QLabel *m_lengthLabel = nullptr;
    QLabel *m_rwLabel = nullptr;
    QLabel *m_addrLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_lengthEdit = nullptr;
    QLineEdit *m_addrEdit = nullptr;
    QSpinBox *m_countSpin = nullptr;
    QComboBox *m_dataTypeCombo = nullptr;
    QComboBox *m_rwCombo = nullptr;
    QPushButton *m_addrButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    MacroVar m_varInfo;
    MacroVar m_oldVarInfo;
    QVector<MacroVar> m_varInfoList;
    PlcAddr m_addr;
    bool m_multiMode = false;
    QVector<QString> m_varNames;

public slots:
    void addrInput();
    void setDataTypeIndex(int index);
    // The save step reads the list's current index itself: a change of the read/write list
    // needs nothing here.
    void setRWIndex(int index);
    void noSaveRecord();
    // No control drives these; they are kept in the dialog's interface and do nothing.
    void offsetInput();
    void groupBoxOffsetChanged(bool checked);
    void saveVarInfo();
    static int updateVarSettingConTable(int row, QString text);
    static QString GetPLCStation(int index);

private:
    void nameTaken(const QString &name);
};

// The panel's compiled record keeps 25 variables a macro.
constexpr int kMaxMacroVars = 25;

#endif
