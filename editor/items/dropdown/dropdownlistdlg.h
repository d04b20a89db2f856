#ifndef DROPDOWNLISTDLG_H
#define DROPDOWNLISTDLG_H

#include <QColor>
#include <QDialog>
#include <QPointer>

#include "dropdownlistrecords.h"
#include "openeditem.h"

class QGraphicsItem;
class QLineEdit;
class DropDownListItem;
class SecurityWidget;
class Ui_DropDownListDlg;

// The property dialog of a drop-down list. It edits working copies of the given list (or the
// defaults of a new one) and never touches the list itself; OK builds a new list with the
// settings and its look, which the opener places or puts in place of the edited one.
class DropDownListDlg : public QDialog
{
    Q_OBJECT

public:
    // item: the drop-down list to edit; none (or any other item) for a new list.
    DropDownListDlg(QGraphicsItem *item, QWidget *parent = nullptr);
    ~DropDownListDlg() override;

    // The list OK built; it dies with the dialog.
    DropDownListItem *m_pItem = nullptr;

    // The bounds the entry values must keep for a data type, and the decimals its editor takes.
    struct ValueRange {
        double bottom;
        double top;
        int decimals;
    };
    static ValueRange valueRange(int dataType);
    // The whole range of a data type, which rows read from a file may hold: the rows typed
    // here keep valueRange, but a row the dialog did not change is kept within this.
    static ValueRange typeRange(int dataType);

signals:
    void AddrChanged(const QString &text);

private slots:
    void on_fontSize_spinBox_valueChanged(int size);
    void on_alignment_comboBox_activated(int index);
    void on_direction_comboBox_activated(int index);
    void on_spinBox_valueChanged(int count);
    void on_tableWidget_currentCellChanged(int row, int column, int previousRow, int previousColumn);
    void on_back_color_btn_clicked();
    void on_text_color_btn_clicked();
    void on_comboBox_dataType_currentIndexChanged(int index);
    void on_edit_operatingAddr_textChanged(const QString &text);
    void on_btn_wordAddr_clicked();
    void on_m_okBtn_clicked();
    void on_m_cancelBtn_clicked();
    void on_m_helpBtn_clicked();
    void on_btn_writeMacro_clicked();
    // Takes the open cell editor's text into the working entries.
    void shit();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void initData(DropDownListItem *item);
    void fillMacroCombo();
    void fillTable();
    void closeCellEditor();
    void buildShape();
    void setBackColor(const QColor &color);
    void setTextColor(const QColor &color);
    // Runs the colour dialog preset with the current colour and applies a chosen one.
    void chooseColor(const QColor &current, void (DropDownListDlg::*apply)(const QColor &));

    Ui_DropDownListDlg *ui;
    QPointer<QLineEdit> m_pEditor;
    QString m_sEditText;
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    bool m_bUseMacro = false;
    SecurityWidget *m_pSecurity = nullptr;
    PlcAddr m_monitorAddr;
    QVector<DropDownListEntry> m_entries;
    QVector<DropDownListStyle> m_styles;
    bool m_bInit = false;
    QColor m_backColor;
    QColor m_textColor;
    qint16 m_nDirection = 0;
    int m_nReserved = 5;
    // The macro the edited list runs, kept while the library does not offer it; empty otherwise.
    QString m_sStoredMacro;
    // The list the dialog was opened on, handed back by an OK that changed no setting.
    OpenedItem m_opened;
    // The row values and data type of the edited list as it was read.
    QStringList m_storedValues;
    int m_nStoredDataType = -1;
};

#endif
