/*
 * Shows a list of values as table rows and lets the user edit or reorder them. The setters turn
 * values into cell text through fill, which makes row 0 current; from then on the cells hold the
 * data. A click goes to setBtn, which loads the row into the line editor, and a change there is
 * written back to the cell of m_nCurRow. OK converts the cells to integers, while getValues reads
 * them as doubles.
 */
#include "qmultistategenelcunstomdlg.h"
#include "ui_qmultistategenelcunstomdlg.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include <cmath>
#include <limits>

#include "doublevalidator.h"

namespace {

double cellNumber(const QTableWidgetItem *cell)
{
    bool ok = false;
    const double v = cell->text().toDouble(&ok);
    return ok ? v : 0.0;
}

// Truncated toward zero; a value beyond the int range gives its nearest end, so that a 32-bit
// unsigned value above 2147483647 keeps a defined result.
int toIntValue(double v)
{
    // A NaN fails both comparisons below and would reach the cast, whose result is then undefined.
    if (std::isnan(v))
        return 0;
    // The limits are tested as doubles before the cast: 4294967295 gives 2147483647, and -3.7
    // gives -3.
    const double t = std::trunc(v);
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(t);
}

} // namespace

QMultiStateGenelCunstomDlg::QMultiStateGenelCunstomDlg(QWidget *parent)
    : QDialog(parent), m_nCurRow(0), ui(new Ui::QMultiStateGenelCunstomDlg)
{
    // setupUi also connects the slots named on_ plus widget and signal, so renaming a widget or
    // slot cuts that link.
    ui->setupUi(this);
    setFixedSize(size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(224, 237, 254));
    setPalette(palette);
    setWindowTitle(tr("自定状态值"));
    ui->tableWidget->verticalHeader()->hide();
    ui->tableWidget->setCurrentCell(0, 1);
    ui->tableWidget->setColumnWidth(0, 40);
    ui->tableWidget->setColumnWidth(1, 140);
    ui->pushButton_up->setEnabled(false);
    ui->pushButton_down->setEnabled(false);
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(ui->tableWidget, &QTableWidget::cellClicked, this, &QMultiStateGenelCunstomDlg::setBtn);
}

QMultiStateGenelCunstomDlg::~QMultiStateGenelCunstomDlg()
{
    delete ui;
}

void QMultiStateGenelCunstomDlg::setDataType(int type)
{
    struct Range {
        double bottom, top;
        int decimals;
    };
    static const Range ranges[] = {
        {0, 65535, 0},
        {0, 4294967295.0, 0},
        {-32768, 32767, 0},
        {-2147483648.0, 2147483647.0, 0},
        {-2147483648.0, 2147483647.0, 10},
    };
    const Range r = type >= 0 && type <= 4 ? ranges[type] : ranges[3];
    // Each validator is a child of the dialog and would pile up there until the dialog is
    // destroyed; on the first call the pointer is null and delete does nothing.
    delete m_pValidator;
    m_pValidator = new DoubleValidator(r.bottom, r.top, r.decimals, this);
    ui->sData->setValidator(m_pValidator);
}

void QMultiStateGenelCunstomDlg::setIntValues(const QVector<int> &values, bool numbersOnly)
{
    QStringList texts;
    for (int i = 0; i < values.size() && i < MaxRows; ++i)
        texts << QStringLiteral("%1").arg(values.at(i));
    fill(texts, numbersOnly);
}

void QMultiStateGenelCunstomDlg::setDoubleValues(const QVector<double> &values, bool numbersOnly)
{
    QStringList texts;
    // Ten significant digits write every 32-bit integer in full, 4294967295 included, while
    // 10000000000 becomes 1e+10.
    for (int i = 0; i < values.size() && i < MaxRows; ++i)
        texts << QString::number(values.at(i), 'g', 10);
    fill(texts, numbersOnly);
}

void QMultiStateGenelCunstomDlg::fill(const QStringList &texts, bool numbersOnly)
{
    QTableWidget *table = ui->tableWidget;
    table->setRowCount(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        table->setItem(i, 0, new QTableWidgetItem(QStringLiteral("%1").arg(i)));
        table->setItem(i, 1, new QTableWidgetItem(numbersOnly ? QStringLiteral("%1").arg(i) : texts.at(i)));
    }
    // Acts like a click on the first value cell, so the current row, buttons and editor match the
    // new content.
    setBtn(0, 1);
}

void QMultiStateGenelCunstomDlg::highlight(int row)
{
    QTableWidget *table = ui->tableWidget;
    for (int i = 0; i < table->rowCount(); ++i) {
        if (QTableWidgetItem *cell = table->item(i, 1))
            cell->setBackground(i == row ? QColor(125, 0, 0) : QColor(255, 255, 255));
    }
}

void QMultiStateGenelCunstomDlg::setBtn(int row, int column)
{
    QTableWidget *table = ui->tableWidget;
    // The row changes before setText below, because that sets off on_sData_textChanged, which
    // writes into the current row's cell; with the old row still current, the new row's value
    // would overwrite the old one's.
    m_nCurRow = row;
    // A click on the state number picks the row for moving, one on the value for editing. Of three
    // rows, row 0 can only go down and row 2 only up; a single row can do neither.
    if (column == 0) {
        ui->pushButton_up->setEnabled(true);
        ui->pushButton_down->setEnabled(true);
        highlight(row);
        if (row == table->rowCount() - 1)
            ui->pushButton_down->setEnabled(false);
        if (row == 0)
            ui->pushButton_up->setEnabled(false);
    } else if (column == 1) {
        highlight(-1);
        ui->pushButton_up->setEnabled(false);
        ui->pushButton_down->setEnabled(false);
    }
    // An empty table has no value to show; the editor still takes the focus.
    if (QTableWidgetItem *cell = table->item(row, 1))
        ui->sData->setText(cell->text());
    ui->sData->setFocus();
}

void QMultiStateGenelCunstomDlg::on_sData_textChanged(const QString &text)
{
    if (QTableWidgetItem *cell = ui->tableWidget->item(m_nCurRow, 1))
        cell->setText(text);
}

void QMultiStateGenelCunstomDlg::on_pushButton_up_clicked()
{
    QTableWidget *table = ui->tableWidget;
    QTableWidgetItem *from = table->item(m_nCurRow, 1);
    QTableWidgetItem *to = table->item(m_nCurRow - 1, 1);
    if (m_nCurRow <= 0 || !from || !to)
        return;
    const QString moving = from->text();
    from->setText(to->text());
    to->setText(moving);
    // The current row follows the moved value, so the editor, which is not reloaded, goes on
    // editing it: with A, B, C and row 2 current, the rows become A, C, B and row 1 is current.
    --m_nCurRow;
    highlight(m_nCurRow);
    ui->pushButton_up->setEnabled(m_nCurRow != 0);
    ui->pushButton_down->setEnabled(true);
}

void QMultiStateGenelCunstomDlg::on_pushButton_down_clicked()
{
    QTableWidget *table = ui->tableWidget;
    QTableWidgetItem *from = table->item(m_nCurRow, 1);
    QTableWidgetItem *to = table->item(m_nCurRow + 1, 1);
    if (!from || !to)
        return;
    const QString moving = from->text();
    from->setText(to->text());
    to->setText(moving);
    ++m_nCurRow;
    highlight(m_nCurRow);
    ui->pushButton_down->setEnabled(m_nCurRow != table->rowCount() - 1);
    ui->pushButton_up->setEnabled(true);
}

void QMultiStateGenelCunstomDlg::on_pushButton_ok_clicked()
{
    m_vValues.clear();
    QTableWidget *table = ui->tableWidget;
    for (int i = 0; i < table->rowCount(); ++i) {
        if (const QTableWidgetItem *cell = table->item(i, 1))
            m_vValues.append(toIntValue(cellNumber(cell)));
    }
    accept();
}

void QMultiStateGenelCunstomDlg::on_pushButton_cancle_clicked()
{
    // The cells keep their edits and m_vValues its earlier content, so a caller must look at the
    // dialog's result before using getValues.
    reject();
}

QVector<double> QMultiStateGenelCunstomDlg::getValues() const
{
    QVector<double> values;
    const QTableWidget *table = ui->tableWidget;
    for (int i = 0; i < table->rowCount(); ++i) {
        if (const QTableWidgetItem *cell = table->item(i, 1))
            values.append(cellNumber(cell));
    }
    return values;
}
