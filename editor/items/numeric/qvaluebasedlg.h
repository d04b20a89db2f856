#ifndef QVALUEBASEDLG_H
#define QVALUEBASEDLG_H

#include <QWidget>

#include "datadisplayrecords.h"
#include "plcaddr.h"

class QLineEdit;
class DataDisplayItem;
class QValueShowDlg;
class Ui_QValueBaseDlg;

// The basic page of the numeric display dialog: the display kind, the monitor and input
// addresses, the data type with its input range, scaling, the ASCII text options, the date and
// time parts and the macro run on input. It drives some fields of the look page directly and
// talks to it and to the dialog through signals that the dialog connects.
class QValueBaseDlg : public QWidget
{
    Q_OBJECT

public:
    // One row of the data type list: the radix numbers are typed in, the digits the look page
    // may show, whether decimals are allowed and the value range.
    struct DataTypeRow {
        int radix;
        int digits;
        bool decimals;
        double minimum;
        double maximum;
    };
    static const DataTypeRow &dataTypeRow(int index);

    QValueBaseDlg(QWidget *parent, QValueShowDlg *showPage);
    ~QValueBaseDlg() override;

    void init(DataDisplayItem *item);
    bool saveNumeric(ValueDisplayPara &para);
    bool saveAscii(AsciiDisplayPara &para);
    bool saveDateTime(DateTimeDisplayPara &para);

    bool isAllowInput() const;
    bool isShowInputFlag() const;
    bool isShowMonitorAddr() const;
    QString monitorAddrText() const;
    QString previewText() const;
    QString fontName() const { return QString(); }

    void applyDataRange(double maximum, double minimum, bool integer, int radix);
    // A Siemens S7-200 "VD" register holds 32 bits: a 16-bit type chosen for it becomes its
    // 32-bit twin.
    static int adjustTypeForS7Vd(int linkIndex, const QString &linkName, const QString &reg, int dataType);

    int m_nKind = 0;
    PlcAddr m_workAddr;
    PlcAddr m_minLimitAddr;
    PlcAddr m_maxLimitAddr;
    Ui_QValueBaseDlg *ui;

signals:
    void onTabWightSwitch(int kind);
    void onDrawSence(const QString &key);
    void setDataLength(int minimum, int maximum, bool initialised, bool decimals);
    void setTimePara(bool gb2312);
    void getInputState(bool allowInput, bool showInputFlag);
    void scaleClicked(bool on);
    void getDataLength(int &digits);
    // Declared for the display page's range; nothing emits it and nothing listens.
    void setRange(double, double, int, int);

public slots:
    void setDatadefault(int digits, bool force);

    void on_m_dateInputBtn_clicked();
    void on_m_asciiInputBtn_clicked();
    void on_m_timeInputBtn_clicked();
    void on_m_AllowInputckBox_clicked(bool allow);
    void on_m_AllowInputckBox_stateChanged(int state);
    void on_checkBox_2_clicked(bool same);
    void on_showAddrBox_clicked(bool);
    void on_showInputFlag_clicked(bool mark);
    void on_Monitor_Address_textChanged(const QString &text);
    void on_Monitor_Address_EntryBtn_clicked();
    void on_Offset_Address_EntryBtn_2_clicked();
    void on_m_MaxLimitAddress_EntryBtn_clicked();
    void on_m_MinLimitAddress_EntryBtn_clicked();
    void on_m_LimitSourcecbBox_currentIndexChanged(int index);
    void on_m_DataTypefontCmbBox_currentIndexChanged(int index);
    void on_ShowGB2312_clicked(bool on);
    void on_m_DateckBox_clicked(bool);
    void on_m_WeekckBox_clicked(bool);
    void on_m_TimeckBox_clicked(bool);
    void on_m_DatecbBox_currentIndexChanged(int);
    void on_m_TimecbBox_currentIndexChanged(int);
    void on_btn_new_clicked();
    // The look page's colour limits as constants (0) or addresses; the constructor calls it.
    void on_m_ShowcbBox_currentIndexChanged(int source);
    // Reached by a chosen data type; the index change does the work.
    void on_m_DataTypefontCmbBox_activated(int);
    // No widget of this page bears these names: nothing reaches them and they change nothing.
    void on_m_FontSizecbBox_currentIndexChanged(int);
    void on_m_fontCbBox_currentIndexChanged(int);
    void on_m_scalSetckBox_clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int pageKind() const;
    void showKindWidgets(int kind);
    void redrawForInput(bool mark);
    void fillMacroList();
    void selectMacro(const QString &name, bool inUse, bool keepCurrentEntry);
    // The macro that OK stores: the box's choice, or the stored name while the box shows it in
    // place of a choice.
    QString chosenMacro(const QString &stored) const;
    void updateDateTimePreview();
    void keepOneDateTimePart(class QCheckBox *clicked, bool dateBox);
    void pickAddress(PlcAddr &record, QLineEdit *edit);
    bool checkEdit(PlcAddr &record, const QString &field, QLineEdit *edit);
    static bool panelHasGb2312();

    QValueShowDlg *m_pShowDlg;
    bool m_bInit = false;
    int m_nDigits = 5;
};

#endif
