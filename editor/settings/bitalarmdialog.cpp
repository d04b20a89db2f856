/*
 * Edits a bit alarm zone in a table with one row per alarm. The read address and the messages live
 * in working copies (m_readAddr, and m_rows by row and language), while use ticks and screen names
 * live only in the table cells; accept() merges both into the zone. The message column shows one
 * language at a time and is refilled from m_rows when the language changes. Slots also fire when
 * code sets a widget, so m_bReady and m_bAskTypeChange hold back those that would write or ask too
 * early.
 */
#include "bitalarmdialog.h"
#include "projectlanguages.h"
#include "ui_bitalarmdialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>

#include "addresscompiler.h"
#include "dialoghost.h"
#include "language.h"
#include "plcaddressrows.h"
#include "projectaddresses.h"
#include "projectrecords.h"
#include "settingsaddress.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

namespace {

// The order must match the header labels and the widths listed in the constructor.
enum Column { LabelColumn, UseColumn, MessageColumn, JumpColumn, BackColumn };
// The row count list runs from 0 to this value, so it has 512 items.
constexpr int kMaxRows = 511;

// Serves both as the first item of the screen lists and as the cell text of a new row, so
// selecting such a row finds it in the list.
QString noScreenText()
{
    return QCoreApplication::translate("BitAlarmDialog", "未使用");
}

QString typeHeader(int type)
{
    switch (type) {
    case 0: return pickText("地址", "Addr");
    case 1: return pickText("位号", "BitNum");
    default: return pickText("值", "Value");
    }
}


} // namespace

// curLan is corrected in place, so the caller's record changes as soon as the box is shown. A zone
// stored for 3 languages with curLan 2 opens at 0 in a project that now has 2.
int showProjectLanguages(QComboBox *box, int storedCount, qint32 &curLan)
{
    const QStringList names = projectLanguageNames();
    const int count = projectLanguageCount();
    box->clear();
    box->addItems(names);
    // An empty item keeps index 0 selectable when the project names no language.
    if (names.isEmpty())
        box->addItem(QString());
    // The language chosen last means nothing once the languages have changed since.
    if (storedCount != count || curLan < 0 || curLan >= count)
        curLan = 0;
    box->setCurrentIndex(curLan);
    return count;
}

// Escape or closing the box counts as Cancel, so only a press on OK returns true.
bool confirmAlarmChange(QWidget *parent, const char *chinese, const char *english)
{
    QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"), pickText(chinese, english),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Ok)->setText(pickText("确定", "OK"));
    box.button(QMessageBox::Cancel)->setText(pickText("取消", "Cancel"));
    return box.exec() == QMessageBox::Ok;
}

BitAlarmDialog::BitAlarmDialog(QWidget *parent, BitAlarmZone *zone)
    : QDialog(parent), ui(new Ui_BitAlarmDialog), m_zone(zone)
{
    // setupUi also connects the on_... slots by name, so filling the boxes below already calls
    // some of them; m_bReady is still false and stops those that would write to cells or ask.
    ui->setupUi(this);
    ui->nReadLen->clear();
    // The list starts at 0, so an item's index equals its row count; the rest of the class reads
    // currentIndex() as the count.
    for (int i = 0; i <= kMaxRows; ++i)
        ui->nReadLen->addItem(QString::number(i));
    for (QComboBox *screens : {ui->nJumpScreen, ui->nBackScreen}) {
        screens->clear();
        screens->addItem(noScreenText());
        if (const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr)
            for (const TvnDrawScene *scene : std::as_const(*scenes))
                screens->addItem(scene->m_sName);
    }
    // A stored count outside the list is pulled to its nearest end: -1 gives 0 and 600 gives 511.
    ui->nReadLen->setCurrentIndex(qBound(0, int(m_zone->nReadLen), kMaxRows));
    ui->nScanTime->setValue(m_zone->nScanTime);
    // The hidden box still carries the stored flag, which accept() writes back.
    ui->upload->hide();
    ui->upload->setChecked(m_zone->nIsUpLoad);
    m_nAlarmType = qBound(0, int(m_zone->BitAlarmType), 2);
    ui->sReadAddr->setText(m_zone->sReadAddr.sText);
    ui->nAlarmType->setCurrentIndex(m_nAlarmType);
    m_readAddr = m_zone->sReadAddr;
    // The last accepted count, which a refused reduction returns to; loadAlarmRows() also sizes
    // m_rows by it.
    m_nReadLen = ui->nReadLen->currentIndex();
    setFixedSize(size());

    // Must run before loadAlarmRows(), which gives each row m_nLanguages entries. The box's change
    // signal does nothing yet because m_rows is still empty.
    m_nLanguages = showProjectLanguages(ui->lanCombox, m_zone->nLanCount, m_zone->nCurLan);

    loadAlarmRows();
    labelDialogButtons(ui->buttonBox);

    QTableWidget *table = ui->BitAlarmTable;
    table->setColumnCount(5);
    table->setHorizontalHeaderLabels({typeHeader(m_nAlarmType), pickText("使用", "Use"),
                                      pickText("报警消息", "AlarmMessage"), pickText("跳转画面", "Jump"),
                                      pickText("跳回画面", "Back")});
    const int widths[] = {240, 80, 300, 100, 100};
    for (int c = 0; c < 5; ++c)
        table->setColumnWidth(c, widths[c]);
    // Creates the cells that the loop below uses without a null test.
    rebuildTable();

    // Surplus screen names are dropped and lacking ones become empty, so both lists have one text
    // per row.
    m_zone->sJumpScreens.resize(m_nReadLen);
    m_zone->sBackScreens.resize(m_nReadLen);
    for (int r = 0; r < table->rowCount(); ++r) {
        table->item(r, JumpColumn)->setText(m_zone->sJumpScreens.value(r));
        table->item(r, BackColumn)->setText(m_zone->sBackScreens.value(r));
        const BitAlarmMessage &entry = m_rows[r][m_zone->nCurLan];
        table->item(r, MessageColumn)->setText(entry.sMessage);
        table->item(r, UseColumn)->setCheckState(entry.bUse ? Qt::Checked : Qt::Unchecked);
    }

    // Set only after the cells are filled: from here on a choice in the screen lists goes to the
    // current row.
    m_bReady = true;
    connect(table, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { handleTableCellChanged(row, column); });
    connect(ui->nReadLen, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BitAlarmDialog::handleReadLenChanged);
    connect(ui->sMessage, &QLineEdit::textEdited, this, &BitAlarmDialog::handleMessageChanged);
    // Comes after the connections so that, when there are rows, handleTableCellChanged() fills the
    // edit fields from row 0.
    table->setCurrentCell(0, 0);
    table->setColumnWidth(0, 240);
}

BitAlarmDialog::~BitAlarmDialog()
{
    delete ui;
}

// The stored entries of each row in the project's languages: a language the zone was not
// stored for, or an entry the record lacks, starts as a default entry (in use, no message).
void BitAlarmDialog::loadAlarmRows()
{
    if (m_zone->messages.isEmpty())
        m_zone->messages.append(BitAlarmMessage());
    // A negative stored count becomes 0, and then no stored entry is read at all.
    const int stored = qMax(0, int(m_zone->nLanCount));
    m_rows.clear();
    for (int r = 0; r < m_nReadLen; ++r) {
        QVector<BitAlarmMessage> row(m_nLanguages);
        // The stored list is flat, row after row, with the stored language count as its stride:
        // with 3 stored languages, row 2 and language 1 are entry 7. The stride must stay the
        // stored count even when the project's count differs; stored languages beyond the
        // project's are left out.
        for (int l = 0; l < qMin(stored, m_nLanguages); ++l)
            row[l] = m_zone->messages.value(qsizetype(r) * stored + l);
        m_rows.append(row);
    }
}

// Fits the table to the chosen row count. Only missing cells are created, so the ticks, messages
// and screens of surviving rows are kept; the cells of removed rows are deleted with them.
void BitAlarmDialog::rebuildTable()
{
    QTableWidget *table = ui->BitAlarmTable;
    const int n = ui->nReadLen->currentIndex();
    const int before = table->rowCount();
    table->setRowCount(n);
    // An empty header item replaces the row number Qt would show by default.
    for (int r = before; r < n; ++r)
        table->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    updateRowLabels();
    for (int r = 0; r < n; ++r) {
        if (!table->item(r, UseColumn)) {
            auto *use = new QTableWidgetItem;
            // The tick can be changed, but no text can be typed into the cell.
            use->setFlags((use->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
            use->setCheckState(Qt::Checked);
            table->setItem(r, UseColumn, use);
        }
        if (!table->item(r, MessageColumn))
            table->setItem(r, MessageColumn, new QTableWidgetItem(QString()));
        for (int c : {JumpColumn, BackColumn})
            if (!table->item(r, c))
                table->setItem(r, c, new QTableWidgetItem(noScreenText()));
    }
}

// Type 0 names each row by its address, counted on from the read address; the other types number
// the rows from 0.
void BitAlarmDialog::updateRowLabels()
{
    QTableWidget *table = ui->BitAlarmTable;
    const int n = table->rowCount();
    if (n <= 0)
        return;
    const int type = ui->nAlarmType->currentIndex();
    // The rows name the working address: typed text reaches it only through OK.
    const PlcAddr &first = m_readAddr;
    QVector<PlcAddr> addrs{first};
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    // The list already holds the first address, so only n - 1 more are asked for: 4 rows need 3.
    if (type == 0 && n > 1 && sys)
        addrs += sequentialPlcAddrs(sys->links, first, 1, n - 1);
    // setItem() deletes the item it replaces, so labels can be rebuilt freely. If the list is
    // shorter than the table, value() supplies a default address instead of reading past its end.
    for (int r = 0; r < n; ++r)
        table->setItem(r, LabelColumn,
                       new QTableWidgetItem(type == 0 ? addrs.value(r).sText : QString::number(r)));
}

// Rewrites only the cells; the texts of the other languages stay in m_rows.
void BitAlarmDialog::refreshMessageColumn()
{
    const int l = qMax(0, ui->lanCombox->currentIndex());
    for (int r = 0; r < m_rows.size() && r < ui->BitAlarmTable->rowCount(); ++r)
        if (QTableWidgetItem *cell = ui->BitAlarmTable->item(r, MessageColumn))
            cell->setText(m_rows[r].value(l).sMessage);
}

// Qt reports -1 when no cell is current; that is taken as row 0, so callers still test whether the
// cell exists.
int BitAlarmDialog::currentRow() const
{
    return qMax(0, ui->BitAlarmTable->currentRow());
}

// Entering the address and checking it on OK both take this kind, so the two agree on what is
// accepted.
int BitAlarmDialog::addressKind() const
{
    return ui->nAlarmType->currentIndex() == 0 ? 0 : 1;
}

// Copies the selected row into the edit fields. setText() does not emit textEdited, so showing a
// message does not write it back.
void BitAlarmDialog::handleTableCellChanged(int row, int)
{
    QTableWidget *table = ui->BitAlarmTable;
    const int r = qMax(0, row);
    if (QTableWidgetItem *message = table->item(r, MessageColumn)) {
        ui->sMessage->setText(message->text());
        // Focus and full selection let the user type a replacement message straight away.
        ui->sMessage->setFocus();
        ui->sMessage->selectAll();
        ui->sMessageType->setText(QString::number(r));
    }
    const struct { int column; QComboBox *box; } screens[] = {{JumpColumn, ui->nJumpScreen},
                                                              {BackColumn, ui->nBackScreen}};
    for (const auto &s : screens)
        if (QTableWidgetItem *cell = table->item(r, s.column)) {
            const int listed = s.box->findText(cell->text(), Qt::MatchExactly);
            // A stored screen the list lacks stays in its cell: the list showing none of its
            // screens writes nothing back.
            const bool ready = m_bReady;
            // Selecting index -1 empties the list's text and fires its slot; the lowered flag
            // makes showScreenCell() return before it blanks the cell.
            m_bReady = m_bReady && listed >= 0;
            s.box->setCurrentIndex(listed);
            m_bReady = ready;
        }
}

// Takes a choice from a screen list into the current row's cell, the only place it is kept until
// OK.
void BitAlarmDialog::showScreenCell(int column, const QString &text)
{
    if (!m_bReady)
        return;
    if (QTableWidgetItem *cell = ui->BitAlarmTable->item(currentRow(), column))
        cell->setText(text);
}

void BitAlarmDialog::on_nJumpScreen_currentIndexChanged(int) { showScreenCell(JumpColumn, ui->nJumpScreen->currentText()); }
void BitAlarmDialog::on_nBackScreen_currentIndexChanged(int) { showScreenCell(BackColumn, ui->nBackScreen->currentText()); }

// Runs for typed text only. It updates the cell for display and m_rows for storing, since accept()
// takes the messages from m_rows and not from the table.
void BitAlarmDialog::handleMessageChanged(const QString &text)
{
    if (ui->nReadLen->currentText().toInt() == 0)
        return;
    const int r = currentRow();
    if (QTableWidgetItem *cell = ui->BitAlarmTable->item(r, MessageColumn))
        cell->setText(text);
    const int l = qMax(0, ui->lanCombox->currentIndex());
    if (r < m_rows.size() && l < m_rows[r].size())
        m_rows[r][l].sMessage = text;
}

void BitAlarmDialog::on_lanCombox_currentIndexChanged(int language)
{
    if (m_rows.isEmpty())
        return;
    // Moving to row 0 may first put the old language's text into the edit field, so the new
    // language's message is set after it.
    ui->BitAlarmTable->setCurrentCell(0, 0);
    ui->sMessage->setText(m_rows[0].value(qMax(0, language)).sMessage);
    refreshMessageColumn();
}

void BitAlarmDialog::on_nAlarmType_currentIndexChanged(int type)
{
    if (!m_bReady)
        return;
    // Swallows the one signal caused by putting the old type back. With type 0 active, choosing 2
    // and pressing Cancel clears the flag and selects 0 again; that nested call lands here, raises
    // the flag and returns without asking.
    if (!m_bAskTypeChange) {
        m_bAskTypeChange = true;
        return;
    }
    if (type != m_nAlarmType
        && !confirmAlarmChange(this, "是否更改当前报警类型", "Whether to change the current alarm type")) {
        m_bAskTypeChange = false;
        ui->nAlarmType->setCurrentIndex(m_nAlarmType);
        return;
    }
    ui->label_9->setText(typeHeader(type));
    ui->BitAlarmTable->setHorizontalHeaderItem(LabelColumn, new QTableWidgetItem(typeHeader(type)));
    ui->sMessage->clear();
    ui->sMessageType->clear();
    PlcAddr defaultAddr;
    defaultAddr.setDefault(type != 0);
    // An accepted change drops the entered address for a default one, also between types 1 and 2.
    // The local default stands in when there is no address provider.
    m_readAddr = g_projectAddresses ? g_projectAddresses->getDefaultAddr(type == 0) : defaultAddr;
    ui->sReadAddr->setText(m_readAddr.sText);
    // Must follow the new read address, from which the row labels are made.
    rebuildTable();
    m_nAlarmType = type;
}

// Only a reduction asks, because it discards messages; growth adds default entries.
void BitAlarmDialog::handleReadLenChanged(int count)
{
    if (count < m_nReadLen) {
        if (!confirmAlarmChange(this, "减小报警区大小将会导致丢失一些报警定义",
                                "Reduce the alarm zone size will lead to lose some alarm definition")) {
            // Fires this slot again with the old count. Going from 20 to 5 and refusing gives a
            // nested call with 20, which changes no entries and only rebuilds the table.
            ui->nReadLen->setCurrentIndex(m_nReadLen);
            return;
        }
        m_rows.resize(count);
    }
    // New rows need one entry per language, as the message edit writes only to entries that exist.
    while (m_rows.size() < count)
        m_rows.append(QVector<BitAlarmMessage>(m_nLanguages));
    m_nReadLen = count;
    rebuildTable();
}

void BitAlarmDialog::handleReadAddrChanged()
{
    updateRowLabels();
}

void BitAlarmDialog::on_pushButton_addrBegin_clicked()
{
    enterSettingsAddress(this, &m_readAddr, ui->sReadAddr, addressKind());
    updateRowLabels();
}

void BitAlarmDialog::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(129);
}

// The address is checked before anything is written, so a refused OK leaves the dialog open with
// its edits intact.
void BitAlarmDialog::accept()
{
    if (!checkSettingsAddress(this, m_readAddr, pickText("读取地址：", "Read address: "), ui->sReadAddr,
                              addressKind())) {
        ui->sReadAddr->setFocus();
        return;
    }
    QTableWidget *table = ui->BitAlarmTable;
    m_zone->sReadAddr = m_readAddr;
    m_zone->BitAlarmType = ui->nAlarmType->currentIndex();
    m_zone->nReadLen = ui->nReadLen->currentIndex();
    m_zone->nCurLan = qMax(0, ui->lanCombox->currentIndex());
    // Stored with the messages because loadAlarmRows() needs it to split the flat list again.
    m_zone->nLanCount = m_nLanguages;
    m_zone->nIsUpLoad = ui->upload->isChecked();
    m_zone->nScanTime = ui->nScanTime->value();
    m_zone->messages.clear();
    m_zone->sJumpScreens.clear();
    m_zone->sBackScreens.clear();
    // Screens and ticks are collected from the table here; rebuildTable() has made these cells for
    // each row.
    for (int r = 0; r < table->rowCount() && r < m_rows.size(); ++r) {
        m_zone->sJumpScreens.append(table->item(r, JumpColumn)->text());
        m_zone->sBackScreens.append(table->item(r, BackColumn)->text());
        // The tick belongs to the row, not to a language: the panel reads it from the first.
        const bool use = table->item(r, UseColumn)->checkState() == Qt::Checked;
        // The entries are touched only when the tick differs from the first language's. Then all
        // languages of the row get the new value.
        if (m_rows[r].value(0).bUse != use)
            for (BitAlarmMessage &entry : m_rows[r])
                entry.bUse = use;
    }
    // Row by row, language by language: the order that loadAlarmRows() reads back.
    for (const QVector<BitAlarmMessage> &row : std::as_const(m_rows))
        for (const BitAlarmMessage &entry : row)
            m_zone->messages.append(entry);
    QDialog::accept();
}
