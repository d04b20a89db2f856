#include "displayaddressuse.h"

#include "addresschecks.h"
#include "addresscsv.h"
#include "addrusegroup.h"
#include "dialoghost.h"
#include "itemnavigation.h"
#include "language.h"
#include "outputpane.h"
#include "plcaddr.h"
#include "projectaddresses.h"
#include "qvisableitem.h"
#include "tvndrawscene.h"
#include "ui_displayaddressuse.h"
#include "wholefile.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

QVector<AddrUseGroup> &groupList()
{
    // Without a main window the list is empty and stays so: nothing collects into it.
    static QVector<AddrUseGroup> none;
    QVector<AddrUseGroup> *groups = g_projectAddresses ? g_projectAddresses->addrUseGroups() : nullptr;
    return groups ? *groups : none;
}

QString sceneNameAt(int index)
{
    const QVector<TvnDrawScene *> &scenes = listedScenes();
    if (index < 0 || index >= scenes.size() || !scenes[index])
        return QString();
    return scenes[index]->m_sName;
}

// The screen column of a group in the table; the settings have a label of their own.
QString screenLabel(const AddrUseGroup &group, const QString &settingsLabel)
{
    return group.item ? sceneNameAt(group.sceneIndex) : settingsLabel;
}

// The kind an imported address text is checked as: bit for internal bits, word for internal
// words and recipe registers, else the kind the use has now.
int importKind(const QString &text, const PlcAddr &current)
{
    if (text.contains(QLatin1String("LB")))
        return 0;
    if (text.contains(QLatin1String("LW")) || text.contains(QLatin1String("RWI")))
        return 1;
    return current.nAddrType;
}

} // namespace

DisplayAddressUse::DisplayAddressUse(QWidget *parent) : QDialog(parent), ui(new Ui_DisplayAddressUse)
{
    ui->setupUi(this);
    ready = false;
    setFixedSize(size());
    setWindowTitle(pickText("地址使用一览表", "AddrUsedTable"));
    recollect();

    ui->m_radio1->setChecked(true);
    ui->m_sheetcmb->hide();
    {
        const QSignalBlocker block(ui->m_sheetcmb);
        for (int i = 0; i < listedScenes().size(); ++i)
            ui->m_sheetcmb->addItem(sceneNameAt(i));
    }
    ui->m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    showMode = 0;
    setCustomControlsVisible(false);
    fillTable(allGroups());
    ready = true;
}

DisplayAddressUse::~DisplayAddressUse()
{
    delete ui;
}

void DisplayAddressUse::recollect()
{
    groupList().clear();
    if (g_projectAddresses)
        g_projectAddresses->collectAddrUses();
    m_stamps.clear();
    for (const AddrUseGroup &group : std::as_const(groupList()))
        m_stamps.append(QVisableItem::liveStamp(group.item));
}

bool DisplayAddressUse::groupLive(int group) const
{
    const AddrUseGroup &entry = groupList()[group];
    return !entry.item || QVisableItem::isLive(entry.item, group < m_stamps.size() ? m_stamps[group] : 0);
}

QVector<int> DisplayAddressUse::allGroups() const
{
    QVector<int> all;
    for (int i = 0; i < groupList().size(); ++i)
        all.append(i);
    return all;
}

void DisplayAddressUse::setCustomControlsVisible(bool visible)
{
    ui->showType->setVisible(visible);
    ui->keyCombox->setVisible(visible);
    ui->label->hide();
    ui->label_2->hide();
}

void DisplayAddressUse::setHeaders()
{
    ui->m_table->setHorizontalHeaderLabels({pickText("画面名称", "ScreenName"), pickText("控件名称", "CtrlName"),
                                            pickText("所用地址", "UsedAddr")});
}

void DisplayAddressUse::putRow(int row, const QString &screen, const QString &name, const QString &address,
                               int group)
{
    ui->m_table->setItem(row, 0, new QTableWidgetItem(screen));
    ui->m_table->setItem(row, 1, new QTableWidgetItem(name));
    ui->m_table->setItem(row, 2, new QTableWidgetItem(address));
    ItemRowLink link;
    link.item = groupList()[group].item;
    link.stamp = group < m_stamps.size() ? m_stamps[group] : 0;
    link.sceneIndex = groupList()[group].sceneIndex;
    itemRowLinks.insert(row, link);
}

void DisplayAddressUse::fillTable(const QVector<int> &groups)
{
    QTableWidget *table = ui->m_table;
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(3);
    table->setColumnWidth(0, 150);
    table->setColumnWidth(1, 200);
    table->setColumnWidth(2, 350);
    // The rows of this table lead to their items; the output pane keeps its own.
    itemRowLinks.clear();
    setHeaders();

    const QString settingsLabel = pickText("工程管理器", "ProManerger");
    const QString chosenScreen = ui->m_sheetcmb->currentText();
    QVector<int> shown;
    int rows = 0;
    for (int g : groups) {
        const AddrUseGroup &group = groupList()[g];
        if (showMode == 1 && (!group.item || screenLabel(group, settingsLabel) != chosenScreen))
            continue;
        shown.append(g);
        rows += group.uses.size();
    }
    table->setRowCount(rows);
    int row = 0;
    for (int g : std::as_const(shown)) {
        const AddrUseGroup &group = groupList()[g];
        for (const AddrUse &use : group.uses)
            putRow(row++, screenLabel(group, settingsLabel), use.text, use.addr ? use.addr->sText : QString(), g);
    }
}

QVector<int> DisplayAddressUse::filterUses(int kind)
{
    recollect();
    QVector<int> result;
    QVector<AddrUseGroup> &groups = groupList();
    if (kind == 0) {
        const QString reg = ui->keyCombox->currentText();
        for (int g = 0; g < groups.size(); ++g) {
            QVector<AddrUse> kept;
            for (const AddrUse &use : std::as_const(groups[g].uses)) {
                if (use.addr && use.addr->sRegister.compare(reg, Qt::CaseInsensitive) == 0)
                    kept.append(use);
            }
            groups[g].uses = kept;
            result.append(g);
        }
    } else {
        const QString number = ui->label_2->text();
        for (int g = 0; g < groups.size(); ++g) {
            QVector<AddrUse> kept;
            for (const AddrUse &use : std::as_const(groups[g].uses)) {
                if (use.addr && use.addr->sNumber.compare(number, Qt::CaseInsensitive) == 0)
                    kept.append(use);
            }
            if (kept.isEmpty())
                continue;
            groups[g].uses = kept;
            result.append(g);
        }
    }
    return result;
}

void DisplayAddressUse::showImportedUses()
{
    {
        const QSignalBlocker block(ui->m_radio1);
        ui->m_radio1->setChecked(true);
    }
    ui->m_sheetcmb->hide();
    itemRowLinks.clear();
    setHeaders();
    const QString settingsLabel = u("工程管理器");
    int row = 0;
    for (int g = 0; g < groupList().size(); ++g) {
        const AddrUseGroup &group = groupList()[g];
        for (const AddrUse &use : group.uses) {
            if (row >= ui->m_table->rowCount())
                return;
            putRow(row++, screenLabel(group, settingsLabel), use.text, use.addr ? use.addr->sText : QString(), g);
        }
    }
}

void DisplayAddressUse::on_cancelBtn_clicked()
{
    reject();
}

void DisplayAddressUse::on_m_radio1_clicked()
{
    recollect();
    showMode = 0;
    fillTable(allGroups());
    ui->m_sheetcmb->hide();
    setCustomControlsVisible(false);
}

void DisplayAddressUse::on_m_radio2_clicked()
{
    recollect();
    showMode = 1;
    fillTable(allGroups());
    ui->m_sheetcmb->show();
    setCustomControlsVisible(false);
}

void DisplayAddressUse::on_m_sheetcmb_currentIndexChanged(int)
{
    if (!ready)
        return;
    recollect();
    showMode = 1;
    fillTable(allGroups());
}

void DisplayAddressUse::on_m_radio3_clicked()
{
    showMode = 2;
    const bool wasReady = ready;
    ready = false; // the combo is refilled here; its own handler waits
    ui->keyCombox->clear();
    recollect();
    QStringList registers;
    for (const AddrUseGroup &group : std::as_const(groupList())) {
        for (const AddrUse &use : group.uses) {
            if (use.addr && !registers.contains(use.addr->sRegister))
                registers << use.addr->sRegister;
        }
    }
    ui->keyCombox->addItems(registers);
    ui->m_sheetcmb->hide();
    setCustomControlsVisible(true);
    {
        const QSignalBlocker block(ui->label_2);
        ui->label_2->setText(QStringLiteral("0"));
    }
    ui->keyCombox->setCurrentIndex(registers.isEmpty() ? -1 : 0);
    ready = wasReady;
    // The register filter, whatever the type combo shows.
    ui->label->hide();
    ui->label_2->hide();
    fillTable(filterUses(0));
    ui->keyCombox->show();
}

void DisplayAddressUse::on_showType_currentIndexChanged(int index)
{
    if (!ready)
        return;
    showMode = 2;
    if (index == 0) {
        ui->label->hide();
        ui->label_2->hide();
        fillTable(filterUses(0));
        ui->keyCombox->show();
    } else if (index == 1) {
        ui->label->show();
        ui->label_2->show();
        ui->keyCombox->hide();
        fillTable(filterUses(1));
    }
}

void DisplayAddressUse::on_keyCombox_currentIndexChanged(int)
{
    if (!ready || !ui->m_radio3->isChecked() || ui->showType->currentIndex() != 0)
        return;
    showMode = 2;
    fillTable(filterUses(0));
}

void DisplayAddressUse::on_label_2_textChanged(const QString &)
{
    if (!ready)
        return;
    showMode = 2;
    if (ui->showType->currentIndex() == 1)
        fillTable(filterUses(1));
}

void DisplayAddressUse::on_m_table_cellDoubleClicked(int row, int column)
{
    if (!ui->m_table->item(row, column) || !itemRowLinks.contains(row))
        return;
    const ItemRowLink link = itemRowLinks.value(row);
    // The item may have gone since the list was taken; a freed one is never touched.
    if (link.item && QVisableItem::isLive(link.item, link.stamp))
        showListedItem(link.sceneIndex, link.item, true);
}

int DisplayAddressUse::message(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    return runModalDialog(&box);
}

void DisplayAddressUse::on_btnExport_clicked()
{
    const QString path = QFileDialog::getSaveFileName(this, u("另存为"), QStringLiteral("address.csv"),
                                                      QStringLiteral("EXCEL(*.csv)"));
    if (!path.isEmpty())
        exportTo(path);
}

bool DisplayAddressUse::exportTo(const QString &path)
{
    QString text = csvLine({pickText("画面名称", "ScreenName"), pickText("控件名称", "CtrlName"),
                            pickText("所用地址", "UsedAddr")});
    const QString settingsLabel = pickText("工程管理器", "Project Manager");
    for (int g = 0; g < groupList().size(); ++g) {
        if (!groupLive(g))
            continue; // its item is gone, and its records with it
        const AddrUseGroup &group = groupList()[g];
        for (const AddrUse &use : group.uses)
            text += csvLine({screenLabel(group, settingsLabel), use.text, use.addr ? use.addr->sText : QString()});
    }
    // Every name comes back as it went out, also one GB2312 has no character for.
    if (!writeWholeFile(path, encodeCsvText(text))) {
        message(QMessageBox::Warning, pickText("导出数据", "Export Data"),
                pickText("导出数据失败,请关闭address.csv文件！", "Export Failed,Please close address.csv file!"));
        return false;
    }
    message(QMessageBox::Information, pickText("导出数据", "Export Data"),
            pickText("导出数据成功!", "Export Successful!"));
    return true;
}

void DisplayAddressUse::on_btnImport_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, pickText("选择文件", "Select file"),
                                                      QStringLiteral("address.csv"), QStringLiteral("EXCEL(*.csv)"));
    if (!path.isEmpty())
        importFrom(path);
}

bool DisplayAddressUse::importFrom(const QString &path)
{
    QVector<QStringList> lines;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        lines = parseCsv(decodeCsvText(file.readAll()));
        file.close();
    }
    if (!lines.isEmpty())
        lines.removeFirst(); // the header, whatever it holds

    QVector<AddrUse *> uses;
    QVector<int> owners;
    for (int g = 0; g < groupList().size(); ++g) {
        for (AddrUse &use : groupList()[g].uses) {
            uses.append(&use);
            owners.append(g);
        }
    }
    const QString importTitle = pickText("导入数据", "Import data");
    if (lines.size() != ui->m_table->rowCount() || lines.size() != uses.size()) {
        message(QMessageBox::Critical, importTitle,
                pickText("导入数据错误,请确认导入数据是否正确！",
                         "Import data error,please confirm that the imported data is correct！"));
        return false;
    }

    // Line after line: a line whose address does not check ends the import, the lines before it
    // staying applied. The uses of an item deleted since the list was taken are not read, nor
    // written through.
    const AddressCheckContext context =
        g_projectAddresses ? g_projectAddresses->addressCheckContext() : AddressCheckContext();
    QStringList skipped;
    for (int k = 0; k < uses.size(); ++k) {
        if (!groupLive(owners[k])) {
            skipped << uses[k]->text;
            continue;
        }
        AddrUse &use = *uses[k];
        use.text = lines[k].value(1);
        const QString text = lines[k].value(2);
        PlcAddr *addr = use.addr;
        const int kind = addr ? importKind(text, *addr) : 0;
        // A refused text leaves the record as it was.
        const qint32 length = addr ? addr->nLength : 0;
        if (!addr || checkAddressText(context, *addr, text, kind) != kAddressValid) {
            message(QMessageBox::Warning, pickText("格式错误", "Format error"),
                    text + pickText("地址格式出错", "Address format error"));
            return false;
        }
        addr->nAddrType = qint8(kind);
        addr->nLength = length;
    }
    // The groups of deleted items leave the list: nothing may read their records any more.
    for (int g = groupList().size() - 1; g >= 0; --g) {
        if (!groupLive(g)) {
            groupList().remove(g);
            if (g < m_stamps.size())
                m_stamps.remove(g);
        }
    }
    if (!skipped.isEmpty())
        ui->m_table->setRowCount(ui->m_table->rowCount() - int(skipped.size()));
    for (const QString &name : std::as_const(skipped)) {
        if (g_outputPane)
            g_outputPane->MessageOut(
                pickText("导入时跳过已删除的控件: ", "Import skipped a deleted item: ") + name, MSG_NOTICE);
    }

    showImportedUses();
    message(QMessageBox::Information, importTitle, pickText("导入成功", "Import successfully"));
    return true;
}
