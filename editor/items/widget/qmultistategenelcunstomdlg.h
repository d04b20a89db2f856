#ifndef QMULTISTATEGENELCUNSTOMDLG_H
#define QMULTISTATEGENELCUNSTOMDLG_H

#include <QDialog>
#include <QVector>

class DoubleValidator;

namespace Ui {
class QMultiStateGenelCunstomDlg;
}

// The table of the value that stands for each state of a multi-state item: row n is state n.
// The user edits the current row's value in one line editor and can move a value up or down
// the list; the cells are not edited in place. At most 512 rows.
class QMultiStateGenelCunstomDlg : public QDialog
{
    Q_OBJECT
public:
    enum { MaxRows = 512 };

    explicit QMultiStateGenelCunstomDlg(QWidget *parent);
    ~QMultiStateGenelCunstomDlg() override;

    // The bounds and decimals of data type 0 (16-bit unsigned), 1 (32-bit unsigned),
    // 2 (16-bit signed), 3 (32-bit signed) or 4 (floating); any other type is 32-bit signed.
    void setDataType(int type);
    // With numbersOnly the value column shows the row numbers instead.
    void setIntValues(const QVector<int> &values, bool numbersOnly);
    void setDoubleValues(const QVector<double> &values, bool numbersOnly);
    // The value of every row as the table holds it now (text that is no number gives 0).
    QVector<double> getValues() const;

    // The values as integers, filled by OK: truncated toward zero and held to the int range.
    QVector<int> m_vValues;
    int m_nCurRow;

public slots:
    void setBtn(int row, int column);
    void on_sData_textChanged(const QString &text);
    void on_pushButton_up_clicked();
    void on_pushButton_down_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancle_clicked();

private:
    void fill(const QStringList &texts, bool numbersOnly);
    // The value cell of `row` dark red, every other one white; -1 clears every highlight.
    void highlight(int row);

    Ui::QMultiStateGenelCunstomDlg *ui;
    DoubleValidator *m_pValidator = nullptr;
};

#endif
