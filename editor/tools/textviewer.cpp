#include "textviewer.h"

#include "addresscsv.h"
#include "addrusegroup.h"
#include "dialoghost.h"
#include "editorpanes.h"
#include "language.h"
#include "projectrecords.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "ui_textviewer.h"
#include "userfolders.h"
#include "wholefile.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The folder of a chosen file, kept for the next file dialog: the path up to its last "/".
void keepFolder(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0 && g_userFolders)
        g_userFolders->setLastFileDir(path.left(slash + 1));
}

int shownLanguage()
{
    QComboBox *combo = g_editorPanes ? g_editorPanes->languageSelector() : nullptr;
    return combo ? qMax(0, combo->currentIndex()) : 0;
}

const SysParameter *sys()
{
    return g_projectRecords ? g_projectRecords->sysParam() : nullptr;
}

QString lastFileDir()
{
    return g_userFolders ? g_userFolders->lastFileDir() : QString();
}

void markModified()
{
    if (g_projectRecords)
        g_projectRecords->setModified();
}

} // namespace

TextViewer::TextViewer(QWidget *parent) : QDialog(parent), ui(new Ui_TextViewer)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(g_bEnglish ? tr("List text") : tr("文本一览表"));
    collectTexts();
    fillTable();
    // Filling the table at creation writes nothing back.
    connect(ui->tableWidget, &QTableWidget::cellChanged, this, &TextViewer::on_itemchanged);
}

TextViewer::~TextViewer()
{
    delete ui;
}

int TextViewer::languageCount() const
{
    const SysParameter *s = sys();
    return s ? qMax(0, int(s->model.languageCount)) : 0;
}

QStringList TextViewer::languageNames() const
{
    QStringList names;
    if (const SysParameter *s = sys()) {
        for (const QString &name : s->model.languageNames)
            names << name;
    }
    return names;
}

void TextViewer::collectTexts()
{
    m_rows.clear();
    const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr;
    if (!scenes)
        return;
    for (TvnDrawScene *scene : std::as_const(*scenes)) {
        for (QItemGroup *item : topLevelComposites(scene)) {
            const ItemTextRecord table = item->getLanTexts();
            if (table.states.isEmpty())
                continue;
            int states = 0;
            for (int s : table.states)
                states = qMax(states, s);
            ++states;
            int lastLanguage = 0;
            for (int l : table.languages)
                lastLanguage = qMax(lastLanguage, l);
            for (int s = 0; s < states; ++s) {
                TextRow row;
                row.itemId = item->m_itemId;
                row.state = s;
                row.itemName = item->getItemName();
                row.item = item;
                row.stamp = QVisableItem::liveStamp(item);
                for (int l = 0; l <= lastLanguage; ++l) {
                    const int entry = l * states + s;
                    if (entry < table.texts.size())
                        row.texts << table.texts[entry];
                }
                m_rows.append(row);
            }
        }
    }
}

void TextViewer::fillTable()
{
    QTableWidget *table = ui->tableWidget;
    const QSignalBlocker block(table); // a refill is not an edit
    table->clear();
    table->clearSpans();
    const int languages = languageCount();
    table->setColumnCount(languages + 3);
    QStringList headers{QStringLiteral("ID")};
    if (g_bEnglish)
        headers << tr("Name") << tr("Serial number");
    else
        headers << tr("名称") << tr("序号");
    const QStringList names = languageNames();
    for (int l = 0; l < languages; ++l)
        headers << names.value(l);
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(m_rows.size());

    for (int r = 0; r < m_rows.size(); ++r) {
        const TextRow &row = m_rows[r];
        const QString cells[3] = {QString::number(row.itemId), row.itemName, QString::number(row.state)};
        for (int c = 0; c < 3; ++c) {
            auto *cell = new QTableWidgetItem(cells[c]);
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            table->setItem(r, c, cell);
        }
        for (int l = 0; l < row.texts.size() && l < languages; ++l) {
            auto *cell = new QTableWidgetItem(row.texts[l]);
            cell->setToolTip(g_bEnglish ? tr("Double click modify text") : tr("双击修改文本"));
            table->setItem(r, 3 + l, cell);
        }
    }
    // The rows of one item share one id cell.
    int start = 0;
    for (int r = 1; r <= m_rows.size(); ++r) {
        if (r == m_rows.size() || m_rows[r].item != m_rows[start].item) {
            if (r - start > 1)
                table->setSpan(start, 0, r - start, 1);
            start = r;
        }
    }
}

void TextViewer::on_itemchanged(int row, int column)
{
    if (row < 0 || row >= m_rows.size() || column < 3)
        return;
    TextRow &entry = m_rows[row];
    // An item deleted since the list was made is never written through.
    if (!entry.item || !QVisableItem::isLive(entry.item, entry.stamp))
        return;
    QTableWidgetItem *cell = ui->tableWidget->item(row, column);
    if (!cell)
        return;
    const QString text = cell->text();
    if (column - 3 < entry.texts.size())
        entry.texts[column - 3] = text;
    entry.item->setLanText(column - 3, entry.state, text);
    entry.item->changeLanguage(shownLanguage());
    // The edit is in the item now: closing the project must ask first.
    markModified();
}

void TextViewer::on_btn_Export_clicked()
{
    const QString path = QFileDialog::getSaveFileName(
        this, g_bEnglish ? tr("Select the location to store") : tr("选择要存储的位置"), lastFileDir(),
        QStringLiteral("CSV Files (*.csv)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        exportTo(path);
}

bool TextViewer::exportTo(const QString &path)
{
    keepFolder(path);
    const QString lineEnd = QStringLiteral("\n");
    QStringList header{tr("Id"), tr("名称"), tr("序号")};
    header << languageNames().mid(0, languageCount());
    QString text = csvLine(header, lineEnd);
    QTableWidget *table = ui->tableWidget;
    const int lastColumn = table->columnCount() - 1;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList fields;
        int lastWritten = -1;
        for (int c = 0; c <= lastColumn; ++c) {
            // A merged id cell still writes its own row's id.
            if (c == 0)
                fields << QString::number(r < m_rows.size() ? m_rows[r].itemId : 0);
            else if (QTableWidgetItem *cell = table->item(r, c))
                fields << cell->text();
            else
                continue;
            lastWritten = c;
        }
        // Every cell but one in the last column is followed by its separator, so a row with texts
        // for fewer languages than the table has ends in ",".
        if (lastWritten < lastColumn)
            fields << QString();
        text += csvLine(fields, lineEnd);
    }
    QString reason;
    const WholeFileResult result = writeWholeFileResult(path, encodeCsvText(text), &reason);
    // A file that cannot be opened ends the export without a word.
    if (result == WholeFileResult::OpenFailed)
        return false;
    const bool written = result == WholeFileResult::Written;
    // A write that fails once the file is open (a full disk) is told with the device's reason; a
    // success box after it would leave the user with a list that is not there.
    QMessageBox box(written ? QMessageBox::Information : QMessageBox::Warning,
                    g_bEnglish ? tr("The text is export") : tr("文本导出"),
                    written ? (g_bEnglish ? tr("The text export successful") : tr("文本导出成功"))
                            : (g_bEnglish ? tr("The text export failed") : tr("文本导出失败")) + QLatin1Char('\n')
                                  + reason,
                    QMessageBox::Ok, this);
    runModalDialog(&box);
    return written;
}

void TextViewer::on_btn_Import_clicked()
{
    const QString path =
        QFileDialog::getOpenFileName(this, g_bEnglish ? tr("Please select the file") : tr("选择文件"),
                                     lastFileDir(), QStringLiteral("CSV (*.csv )"));
    if (!path.isEmpty())
        importFrom(path);
}

bool TextViewer::importFrom(const QString &path)
{
    keepFolder(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Every line the list writes begins with its row's id and state number: a line that begins
    // as the next row's does is that row, not the rest of a text quoted on the line before.
    const auto startsRow = [this](int record, const QString &line) {
        if (record < 1 || record > m_rows.size())
            return false;
        const QVector<QStringList> head = parseCsv(line);
        const TextRow &row = m_rows[record - 1];
        return !head.isEmpty() && head.first().size() >= 3 && head.first()[0] == QString::number(row.itemId)
            && head.first()[2] == QString::number(row.state);
    };
    QVector<QStringList> lines = parseCsv(decodeCsvText(file.readAll()), startsRow);
    file.close();
    const int languages = languageCount();
    for (int k = 1; k < lines.size(); ++k) {
        if (k > m_rows.size())
            break;
        const QStringList &fields = lines[k];
        if (fields.size() < 4)
            continue;
        // Only the texts the file holds are set; the row's others stay.
        const QStringList texts = fields.mid(3, languages);
        TextRow &row = m_rows[k - 1];
        for (int l = 0; l < texts.size(); ++l) {
            if (l < row.texts.size())
                row.texts[l] = texts[l];
            else
                row.texts << texts[l];
        }
    }
    fillTable();
    for (int r = 0; r < m_rows.size(); ++r) {
        for (int c = 3; c < ui->tableWidget->columnCount(); ++c) {
            if (ui->tableWidget->item(r, c))
                on_itemchanged(r, c);
        }
    }
    QMessageBox box(QMessageBox::Information, g_bEnglish ? tr("The text is import") : tr("文本导入"),
                    g_bEnglish ? tr("The text imported successfully") : tr("文本导入成功"), QMessageBox::Ok, this);
    runModalDialog(&box);
    markModified();
    return true;
}

void TextViewer::on_buttonBox_accepted()
{
    accept();
}
