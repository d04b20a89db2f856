/*
 * Shows the data columns in a table and keeps working copies beside it: m_lanColumns with the
 * names per language and m_showFlags with the shown state per row. The constructor makes the rows,
 * initData loads an item into copies and widgets, and saveData writes the copies into an item.
 * Edits reach the copies through the slots, so saveData does not read the table. The name and
 * language slots stay idle until m_bInit is set at the end of the constructor.
 */
#include "qhisrecorddisplaydatadlg.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include "pagecolors.h"
#include "projectrecords.h"
#include "projectsysdata.h"
#include "qhisrecorddisplaygendlg.h"
#include "ui_qhisrecorddisplaydatadlg.h"

// The smaller count wins: a sample length of 8 with 5 channels gives 5, and a negative length
// gives 0.
int QHisRecordDisplaydataDlg::columnCount()
{
    const DataLogGroup *group = QHistoryDataShowAttr::firstDataLog();
    if (!group)
        return 0;
    return qMax(0, qMin(group->nSampleLen, int(group->channels.size())));
}

QHisRecordDisplaydataDlg::QHisRecordDisplaydataDlg(QWidget *parent) : QWidget(parent), ui(new Ui_QHisRecordDisplaydataDlg)
{
    ui->setupUi(this);
    fitLabels(this);
    ui->HisDataTable->verticalHeader()->hide();
    fillHisDataLanguages(ui->lanCombox);
    initLanColumns();
    const HisDataColumnList names = channelNames();
    // The rows are filled before itemChanged is connected below, so creating the boxes does not
    // run the click slot.
    for (int c = 0; c < names.columns.size(); ++c) {
        ui->HisDataTable->insertRow(c);
        ui->HisDataTable->setItem(c, 0, new QTableWidgetItem(names.columns.at(c).name));
        auto *box = new QTableWidgetItem();
        box->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        box->setCheckState(Qt::Checked);
        ui->HisDataTable->setItem(c, 1, box);
    }
    ui->HisDataTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without a data column there is no name to edit.
    ui->sDataNameEdit->setEnabled(!names.columns.isEmpty());
    m_showFlags = QVector<bool>(int(names.columns.size()), true);
    connect(ui->HisDataTable, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { handleTableCellChanged(row, column); });
    // A box toggled from the keyboard counts as much as a click on it.
    connect(ui->HisDataTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == 1)
            on_HisDataTable_cellClicked(item->row(), 1);
    });
    m_bInit = true;
}

QHisRecordDisplaydataDlg::~QHisRecordDisplaydataDlg()
{
    delete ui;
}

// The resize cuts the list or pads it with default entries, so that it has one entry per table
// row.
HisDataColumnList QHisRecordDisplaydataDlg::channelNames() const
{
    HisDataColumnList names = QHistoryDataShowAttr::channelColumns();
    names.columns.resize(columnCount());
    return names;
}

void QHisRecordDisplaydataDlg::initLanColumns()
{
    m_lanColumns = QVector<HisDataColumnList>(ui->lanCombox->count(), channelNames());
}

// With 2 lists and 4 languages, lists 2 and 3 are added with the channel names; with fewer
// languages the lists at the end are dropped.
void QHisRecordDisplaydataDlg::fitLanColumns(int oldCount, int newCount, QHistoryDataShowAttr *item)
{
    if (newCount > oldCount)
        for (int i = oldCount; i < newCount; ++i)
            item->m_lanColumns << channelNames();
    else if (newCount < oldCount)
        item->m_lanColumns.resize(newCount);
}

void QHisRecordDisplaydataDlg::fitColumnCount(int newCount, QHistoryDataShowAttr *item)
{
    // Each language's list from its own length: a damaged or older list may differ from the
    // selected language's.
    const HisDataColumnList names = channelNames();
    for (HisDataColumnList &list : item->m_lanColumns) {
        QVector<HisDataColumnEntry> &columns = list.columns;
        // A list of 3 names for 5 columns keeps its own and takes names 3 and 4 from the channels;
        // value() gives a default entry where there is none.
        for (int i = int(columns.size()); i < newCount; ++i)
            columns << names.columns.value(i);
        if (columns.size() > newCount)
            columns.resize(newCount);
    }
}

void QHisRecordDisplaydataDlg::initData(QHistoryDataShowAttr *item)
{
    if (!item)
        return;
    if (g_projectRecords && g_projectRecords->openedFileVersion() < g_projectRecords->streamVersion()) {
        initLanColumns();
        item->m_lanColumns = m_lanColumns;
    }
    const int languages = ui->lanCombox->count();
    fitLanColumns(int(item->m_lanColumns.size()), languages, item);
    m_showFlags = item->m_columnShown;
    const int columns = columnCount();
    for (int i = 0; i < columns; ++i) {
        // A flag the item lacks counts as shown. It is appended before setCheckState, whose
        // itemChanged signal leads to a write into m_showFlags at this row.
        if (i >= m_showFlags.size())
            m_showFlags << true;
        ui->HisDataTable->item(i, 1)->setCheckState(m_showFlags.at(i) ? Qt::Checked : Qt::Unchecked);
    }
    if (item->m_curLanguage < 0 || item->m_curLanguage >= languages)
        item->m_curLanguage = 0;
    fitColumnCount(columns, item);
    // This needs fitColumnCount to have run, since at(i) expects each list to hold all the
    // columns.
    for (int l = 0; l < languages && l < item->m_lanColumns.size(); ++l)
        for (int i = 0; i < columns; ++i)
            m_lanColumns[l].columns[i].name = item->m_lanColumns.at(l).columns.at(i).name;
    // The names are shown explicitly because setCurrentIndex emits nothing when the language is
    // already selected.
    showNames(item->m_curLanguage);
    ui->lanCombox->setCurrentIndex(item->m_curLanguage);
}

void QHisRecordDisplaydataDlg::showNames(int language)
{
    if (language < 0 || language >= m_lanColumns.size())
        return;
    const QVector<HisDataColumnEntry> &columns = m_lanColumns.at(language).columns;
    for (int r = 0; r < columns.size(); ++r)
        if (QTableWidgetItem *cell = ui->HisDataTable->item(r, 0))
            cell->setText(columns.at(r).name);
}

void QHisRecordDisplaydataDlg::saveData(QHistoryDataShowAttr *item)
{
    m_showFlags.resize(columnCount(), false);
    item->m_columnShown = m_showFlags;
    item->m_lanColumns = m_lanColumns;
    item->m_languageCount = ui->lanCombox->count();
    item->m_curLanguage = ui->lanCombox->currentIndex();
}

// Selecting the current index again raises no signal, which ends the exchange between the two
// pages after one echo.
void QHisRecordDisplaydataDlg::getCurLan(int language)
{
    ui->lanCombox->setCurrentIndex(language);
}

void QHisRecordDisplaydataDlg::on_lanCombox_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    showNames(index);
    emit sendCurLan(index);
}

void QHisRecordDisplaydataDlg::handleTableCellChanged(int row, int)
{
    if (!m_bInit)
        return;
    // Without a current cell the row is -1, and the first row is used instead.
    QTableWidgetItem *cell = ui->HisDataTable->item(qMax(0, row), 0);
    if (!cell)
        return;
    ui->sDataNameEdit->setText(cell->text());
    ui->sDataNameEdit->setFocus();
    ui->sDataNameEdit->selectAll();
}

void QHisRecordDisplaydataDlg::on_sDataNameEdit_textChanged(const QString &text)
{
    if (!m_bInit)
        return;
    const int row = qMax(0, ui->HisDataTable->currentRow());
    if (QTableWidgetItem *cell = ui->HisDataTable->item(row, 0))
        cell->setText(text);
    // The stored name must change along with the cell, or the edit would be lost when showNames
    // refills the cells for another language.
    const int language = ui->lanCombox->currentIndex();
    if (language >= 0 && language < m_lanColumns.size() && row < m_lanColumns.at(language).columns.size())
        m_lanColumns[language].columns[row].name = text;
    if (QTableWidgetItem *first = ui->HisDataTable->item(0, 0))
        first->setSelected(true);
}

// The flag is read from the box, not flipped, so a click and an itemChanged for the same toggle
// give the same result.
void QHisRecordDisplaydataDlg::on_HisDataTable_cellClicked(int row, int column)
{
    if (column != 1 || row < 0 || row >= m_showFlags.size())
        return;
    if (QTableWidgetItem *box = ui->HisDataTable->item(row, 1))
        m_showFlags[row] = box->checkState() == Qt::Checked;
}
