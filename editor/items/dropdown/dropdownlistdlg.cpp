#include "dropdownlistdlg.h"
#include "dialogcombos.h"
#include "ui_dropdownlistdlg.h"

#include <cmath>

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>

#include "addressinputdialog.h"
#include "colorbutton.h"
#include "dialoghost.h"
#include "doublevalidator.h"
#include "dropdownlistitem.h"
#include "itemkind.h"
#include "language.h"
#include "macrolib.h"
#include "pageaddressedit.h"
#include "projectrecords.h"
#include "securitywidget.h"
#include "shapedialogparts.h"

namespace {

constexpr int kValueColumn = 1;
constexpr int kTextColumn = 2;

QString swatchSheet(const QColor &color)
{
    return QStringLiteral("background:%1").arg(color.name());
}

DropDownListEntry newEntry(int k)
{
    DropDownListEntry e;
    e.nIndex = k;
    e.sValue = QString::number(k);
    e.texts = QStringList{QStringLiteral("state_") + QString::number(k)};
    return e;
}

} // namespace

// A row takes only what the panel writes as it was typed. The list's record keeps each row's
// value as a 32-bit float, which holds whole numbers exactly up to 16777216, so the 32-bit
// whole-number types stop there; the panel holds a 16-bit signed row to -32767 at the least;
// and every type but the float is written as a whole number, so those take no decimals.
DropDownListDlg::ValueRange DropDownListDlg::valueRange(int dataType)
{
    constexpr double kExactInFloat = 16777216.0;
    switch (dataType) {
    case 1: return {0, kExactInFloat, 0};
    case 2: return {-32767, 32767, 0};
    case 3: return {-kExactInFloat, kExactInFloat, 0};
    case 4: return {0, 9999, 0};
    case 5: return {0, kExactInFloat, 0};
    case 6: return {-2147483647.0, 2147483648.0, 5};
    default: return {0, 65535, 0};
    }
}

DropDownListDlg::ValueRange DropDownListDlg::typeRange(int dataType)
{
    switch (dataType) {
    case 1: return {0, 4294967295.0, 0};
    case 2: return {-32768, 32767, 0};
    case 3:
    case 6: return {-2147483647.0, 2147483648.0, 5};
    case 4: return {0, 9999, 0};
    case 5: return {0, 99999999, 0};
    default: return {0, 65535, 0};
    }
}

DropDownListDlg::DropDownListDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui_DropDownListDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    ShapeDialogParts::setWindowColour(this);
    m_pSecurity = new SecurityWidget(this);
    ui->tabWidget->addTab(m_pSecurity, pickText("权限设置", "PermissionSet"));
    setWindowTitle(pickText("下拉框", "DropDownList"));
    ui->tabWidget->setCurrentIndex(0);
    fillMacroCombo();
    ui->tableWidget->verticalHeader()->hide();
    ui->tableWidget->setColumnWidth(0, ui->tableWidget->sizeHint().width() / 2);
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    // Cells are edited through the one line editor the dialog puts into the current cell.
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    initData(dynamic_cast<DropDownListItem *>(item));
    m_opened.keep(dynamic_cast<DropDownListItem *>(item));
    m_bInit = true;
}

DropDownListDlg::~DropDownListDlg()
{
    delete ui;
    delete m_pItem;
}

void DropDownListDlg::fillMacroCombo()
{
    ui->comboBox_macroIndex->clear();
    const QVector<MacroLib> *libs = g_projectRecords ? g_projectRecords->macroLibs() : nullptr;
    if (!libs)
        return;
    for (const MacroLib &lib : std::as_const(*libs))
        if (lib.isMacro && lib.isCompiled())
            ui->comboBox_macroIndex->addItem(lib.libName);
}

void DropDownListDlg::initData(DropDownListItem *item)
{
    if (item) {
        const DropDownListPara &p = item->para();
        m_monitorAddr = p.monitorAddr;
        m_backColor = p.backColor;
        m_textColor = p.textColor;
        m_nDirection = p.nDirection;
        m_nReserved = p.nReserved;
        m_entries = p.entries;
        for (const DropDownListEntry &e : std::as_const(m_entries))
            m_storedValues << e.sValue;
        m_nStoredDataType = p.nDataType;
        m_styles = p.styles;
        if (m_styles.isEmpty())
            m_styles.append(DropDownListStyle());
        for (DropDownListEntry &e : m_entries)
            if (e.texts.isEmpty())
                e.texts.append(QString());
        m_bUseMacro = p.bUseMacro;
        ui->comboBox_dataType->setCurrentIndex(p.nDataType);
        ui->edit_operatingAddr->setText(m_monitorAddr.sText);
        ui->macro_groupBox->setChecked(p.bUseMacro);
        // A macro the list runs is kept by OK while the library does not offer it, and the box
        // shows its name: storing the box's choice would bind the list to another macro or none.
        // A name it does not run binds nothing: the box shows no choice and OK stores none.
        const int listed = ui->comboBox_macroIndex->findText(p.sMacroName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_sStoredMacro = listed < 0 && p.bUseMacro ? p.sMacroName : QString();
        ui->comboBox_macroIndex->setPlaceholderText(m_sStoredMacro);
        ui->comboBox_macroIndex->setCurrentIndex(listed);
        // The macro settings of a placed list are locked until a double click opens them.
        ui->macro_groupBox->setEnabled(false);
        ui->back_color_btn->setStyleSheet(swatchSheet(m_backColor));
        ui->spinBox->setValue(p.nItemCount);
        ui->fontSize_spinBox->setValue(m_styles.first().nFontSize);
        // The box shows the size within its range, and OK stores what it shows.
        m_styles.first().nFontSize = qint16(ui->fontSize_spinBox->value());
        selectListedIndex(ui->alignment_comboBox, m_styles.first().nAlign);
        selectListedIndex(ui->direction_comboBox, m_nDirection);
        ui->text_color_btn->setStyleSheet(swatchSheet(m_textColor));
        m_pSecurity->init(item);
    } else {
        ui->edit_operatingAddr->setText(QStringLiteral("LW0"));
        DropDownListStyle style;
        style.nAlign = 2;
        style.nFontSize = 16;
        style.color = QColor(255, 255, 255);
        m_styles = {style};
        for (int k = 0; k < 2; ++k) {
            DropDownListEntry e = newEntry(k);
            e.texts.append(e.texts.first());
            m_entries.append(e);
        }
        m_backColor = QColor(100, 100, 100);
        m_textColor = QColor(255, 255, 255);
        ui->back_color_btn->setStyleSheet(swatchSheet(m_backColor));
        ui->text_color_btn->setStyleSheet(swatchSheet(m_textColor));
        ui->fontSize_spinBox->setValue(16);
        ui->alignment_comboBox->setCurrentIndex(2);
        ui->direction_comboBox->setCurrentIndex(0);
        m_nDirection = 0;
        m_nReserved = 5;
        m_pSecurity->init(nullptr);
    }
    fillTable();
}

void DropDownListDlg::fillTable()
{
    QTableWidget *t = ui->tableWidget;
    t->setRowCount(int(m_entries.size()));
    for (int i = 0; i < m_entries.size(); ++i) {
        const DropDownListEntry &e = m_entries.at(i);
        auto *index = new QTableWidgetItem(QString::number(e.nIndex));
        // Shown greyed: the row number is no field of its own.
        index->setFlags(Qt::ItemIsEditable);
        t->setItem(i, 0, index);
        t->setItem(i, kValueColumn, new QTableWidgetItem(e.sValue));
        t->setItem(i, kTextColumn, new QTableWidgetItem(e.texts.value(0)));
    }
    t->setColumnWidth(0, 50);
}

void DropDownListDlg::on_spinBox_valueChanged(int count)
{
    if (!m_bInit || count < DropDownListPara::kMinCount)
        return;
    while (m_entries.size() > count)
        m_entries.removeLast();
    for (int k = int(m_entries.size()); k < count; ++k)
        m_entries.append(newEntry(k));
    // The open editor goes with the old rows.
    closeCellEditor();
    QTableWidget *t = ui->tableWidget;
    {
        const QSignalBlocker blocker(t);
        t->setRowCount(0);
        fillTable();
        t->setCurrentCell(-1, -1);
    }
}

void DropDownListDlg::closeCellEditor()
{
    if (m_pEditor) {
        disconnect(m_pEditor, nullptr, this, nullptr);
        if (m_nEditRow >= 0 && m_nEditRow < ui->tableWidget->rowCount())
            ui->tableWidget->removeCellWidget(m_nEditRow, m_nEditCol);
        else
            delete m_pEditor;
    }
    m_pEditor = nullptr;
}

void DropDownListDlg::on_tableWidget_currentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    if (!m_bInit || row < 0 || column < 0 || row >= m_entries.size())
        return;
    if ((previousColumn == kValueColumn || previousColumn == kTextColumn) && m_pEditor) {
        // What the cell shows is what the list holds, whether or not the editor finished.
        shit();
        closeCellEditor();
        if (!m_sEditText.isEmpty())
            if (QTableWidgetItem *cell = ui->tableWidget->item(previousRow, previousColumn))
                cell->setText(m_sEditText);
    }
    if (column != kValueColumn && column != kTextColumn)
        return;
    m_nEditRow = row;
    m_nEditCol = column;
    auto *editor = new QLineEdit;
    if (column == kValueColumn) {
        const ValueRange r = valueRange(ui->comboBox_dataType->currentIndex());
        editor->setValidator(new DoubleValidator(r.bottom, r.top, r.decimals, editor));
    }
    editor->resize(ui->tableWidget->columnWidth(column), ui->tableWidget->rowHeight(row));
    if (QTableWidgetItem *cell = ui->tableWidget->item(row, column))
        editor->setText(cell->text());
    ui->tableWidget->setCellWidget(row, column, editor);
    m_pEditor = editor;
    connect(editor, &QLineEdit::editingFinished, this, &DropDownListDlg::shit);
}

void DropDownListDlg::shit()
{
    if (!m_pEditor || m_nEditRow < 0 || m_nEditRow >= m_entries.size())
        return;
    m_sEditText = m_pEditor->text();
    // An emptied cell goes on showing its previous text when its editor closes, and so the row
    // keeps the value or text it had: the list holds what the table shows.
    if (m_sEditText.isEmpty())
        return;
    DropDownListEntry &e = m_entries[m_nEditRow];
    if (m_nEditCol == kValueColumn) {
        e.sValue = m_sEditText;
    } else if (m_nEditCol == kTextColumn) {
        if (e.texts.isEmpty())
            e.texts.append(m_sEditText);
        else
            e.texts[0] = m_sEditText;
    }
}

void DropDownListDlg::on_comboBox_dataType_currentIndexChanged(int index)
{
    if (!m_pEditor || m_nEditCol != kValueColumn)
        return;
    const ValueRange r = valueRange(index);
    m_pEditor->setValidator(new DoubleValidator(r.bottom, r.top, r.decimals, m_pEditor));
}

void DropDownListDlg::setBackColor(const QColor &color)
{
    if (!m_bInit)
        return;
    ui->back_color_btn->setStyleSheet(swatchSheet(color));
    m_backColor = color;
}

void DropDownListDlg::setTextColor(const QColor &color)
{
    if (!m_bInit)
        return;
    ui->text_color_btn->setStyleSheet(swatchSheet(color));
    m_textColor = color;
}

void DropDownListDlg::chooseColor(const QColor &current, void (DropDownListDlg::*apply)(const QColor &))
{
    if (!m_bInit)
        return;
    QColor chosen;
    if (ColorButton::chooseColor(current, &chosen))
        (this->*apply)(chosen);
}

void DropDownListDlg::on_back_color_btn_clicked()
{
    chooseColor(m_backColor, &DropDownListDlg::setBackColor);
}

void DropDownListDlg::on_text_color_btn_clicked()
{
    chooseColor(m_textColor, &DropDownListDlg::setTextColor);
}

void DropDownListDlg::on_fontSize_spinBox_valueChanged(int size)
{
    if (m_bInit && !m_styles.isEmpty())
        m_styles.first().nFontSize = qint16(size);
}

void DropDownListDlg::on_alignment_comboBox_activated(int index)
{
    if (m_bInit && !m_styles.isEmpty())
        m_styles.first().nAlign = qint16(index);
}

void DropDownListDlg::on_direction_comboBox_activated(int index)
{
    if (m_bInit)
        m_nDirection = qint16(index);
}

void DropDownListDlg::on_edit_operatingAddr_textChanged(const QString &text)
{
    emit AddrChanged(text);
}

void DropDownListDlg::on_btn_wordAddr_clicked()
{
    AddressInputDialog dialog(&m_monitorAddr, ui->edit_operatingAddr->text(), 1, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->edit_operatingAddr->setText(m_monitorAddr.sText);
}

void DropDownListDlg::on_btn_writeMacro_clicked()
{
    // The command every item dialog's Write Macro runs; the list then offers the macro once it
    // is compiled, keeping the choice it had.
    if (g_dialogHost)
        g_dialogHost->writeMacroFromDialog(this, pickText("添加宏", "Add Macro"));
    const QString chosen = ui->comboBox_macroIndex->currentText();
    fillMacroCombo();
    const int kept = ui->comboBox_macroIndex->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (kept >= 0)
        ui->comboBox_macroIndex->setCurrentIndex(kept);
}

void DropDownListDlg::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGroupBox *group = ui->macro_groupBox;
    const QPoint at = group->mapFrom(this, event->position().toPoint());
    if (!group->isEnabled() && group->isVisible() && group->rect().contains(at))
        group->setEnabled(true);
    QDialog::mouseDoubleClickEvent(event);
}

void DropDownListDlg::on_m_okBtn_clicked()
{
    // A value still in its cell editor counts, whether or not the editor has finished.
    shit();
    delete m_pItem;
    m_pItem = new DropDownListItem();

    if (!checkPageAddressEdit(m_monitorAddr, tr("字地址"), ui->edit_operatingAddr, 1, this))
        return;
    const int dataType = ui->comboBox_dataType->currentIndex();
    const ValueRange range = valueRange(dataType);
    const ValueRange whole = typeRange(dataType);
    for (int i = 0; i < m_entries.size(); ++i) {
        bool ok = false;
        const QString &text = m_entries.at(i).sValue;
        const double v = text.trimmed().toDouble(&ok);
        if (ok && v >= range.bottom && v <= range.top && (range.decimals > 0 || v == std::trunc(v)))
            continue;
        // A row the list held when it was read, under the type it was read with, stays.
        const bool kept = dataType == m_nStoredDataType && i < m_storedValues.size() && text == m_storedValues.at(i);
        if (kept && ok && v >= whole.bottom && v <= whole.top)
            continue;
        QMessageBox box(QMessageBox::Information, tr("错误"), tr("状态值") + QString::number(i) + tr("超出范围"),
                        QMessageBox::Ok, this);
        box.button(QMessageBox::Ok)->setText(tr("确定"));
        box.exec();
        return;
    }
    if (!m_pSecurity->save())
        return;

    m_pItem->setSecurity(m_pSecurity->m_security);
    DropDownListPara p;
    p.nItemCount = ui->spinBox->value();
    p.nDataType = ui->comboBox_dataType->currentIndex();
    p.monitorAddr = m_monitorAddr;
    p.backColor = m_backColor;
    p.textColor = m_textColor;
    p.nDirection = m_nDirection;
    p.nReserved = m_nReserved;
    p.bUseMacro = ui->macro_groupBox->isChecked();
    // A placed list keeps the macro it runs while the library does not offer it.
    p.sMacroName = ui->comboBox_macroIndex->currentIndex() >= 0 ? ui->comboBox_macroIndex->currentText() : m_sStoredMacro;
    p.entries = m_entries;
    p.styles = m_styles;
    m_pItem->setPara(p);
    buildShape();
    // The list is drawn from its settings: with none changed, the item goes back as it was read.
    if (m_opened.sameSettings(m_pItem)) {
        delete m_pItem;
        m_pItem = static_cast<DropDownListItem *>(m_opened.release());
    }
    accept();
}

void DropDownListDlg::buildShape()
{
    if (m_pItem)
        m_pItem->buildLook(m_backColor, m_nDirection);
}

void DropDownListDlg::on_m_cancelBtn_clicked()
{
    reject();
}

void DropDownListDlg::on_m_helpBtn_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_DROPDOWN);
}
