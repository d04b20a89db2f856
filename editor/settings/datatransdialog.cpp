#include "datatransdialog.h"
#include "ui_datatransdialog.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QStyle>

#include <algorithm>

#include "datatranspropertydialog.h"
#include "dialoghost.h"
#include "language.h"
#include "projectsysdata.h"
#include "settingsaddress.h"

namespace {

DataTransProperty entryOf(const QTreeWidgetItem *row)
{
    const QVariant data = row->data(0, Qt::UserRole);
    return data.canConvert<DataTransProperty>() ? data.value<DataTransProperty>() : DataTransProperty();
}

// The width a heading's text needs between the margins the header keeps on its two sides, in
// the font its style sheets give it.
int headingWidth(QHeaderView *header, int column)
{
    header->ensurePolished();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return header->fontMetrics().horizontalAdvance(header->model()->headerData(column, Qt::Horizontal).toString())
        + 2 * margin;
}

} // namespace

DataTransDialog::DataTransDialog(QWidget *parent, QVector<DataTransProperty> *list)
    : QDialog(parent), ui(new Ui_DataTransDialog), m_list(list)
{
    static const int registered = qRegisterMetaType<DataTransProperty>("DataTransProperty");
    Q_UNUSED(registered);
    ui->setupUi(this);
    setFixedSize(size());
    // No column is narrower than its heading (the English heading of the transfer mode needs more
    // than the mode's own words). The trigger column, whose texts leave the most of their room
    // free, gives up what the headings take, so the list still fits its view without scrolling;
    // the last column takes the room left, as its header stretches it.
    int widths[] = {200, 200, 80, 320, 40};
    const int trigger = 3;
    for (int c = 0; c < trigger; ++c) {
        const int lack = std::max(0, headingWidth(ui->vDataTrans->header(), c) - widths[c]);
        widths[c] += lack;
        widths[trigger] -= lack;
    }
    for (int c = 0; c < 5; ++c)
        ui->vDataTrans->setColumnWidth(c, widths[c]);
    connect(ui->DeleteButton, &QPushButton::clicked, this, &DataTransDialog::handleDeleteDataTrans);
    connect(ui->NewButton, &QPushButton::clicked, this, &DataTransDialog::handleNewDataTrans);
    connect(ui->EditButton, &QPushButton::clicked, this, &DataTransDialog::handleEditDataTrans);
    connect(ui->OKButton, &QPushButton::clicked, this, &DataTransDialog::accept);
    connect(ui->CancelButton, &QPushButton::clicked, this, &DataTransDialog::reject);
    connect(ui->vDataTrans, &QTreeWidget::itemDoubleClicked, this, &DataTransDialog::handleEditDataTrans);
    ui->vDataTrans->clear();
    for (const DataTransProperty &entry : std::as_const(*m_list)) {
        auto *row = new QTreeWidgetItem(ui->vDataTrans);
        row->setData(0, Qt::UserRole, QVariant::fromValue(entry));
        updateDataTransItem(row);
    }
}

DataTransDialog::~DataTransDialog()
{
    delete ui;
}

void DataTransDialog::updateDataTransItem(QTreeWidgetItem *row)
{
    if (!row)
        return;
    const DataTransProperty entry = entryOf(row);
    row->setText(0, entry.sSrcAddr.sText);
    row->setText(1, entry.sDestAddr.sText);
    switch (entry.nDataType) {
    case 0: row->setText(2, pickText("位", "bit")); break;
    case 1: row->setText(2, pickText("字", "word")); break;
    case 2: row->setText(2, pickText("双字", "Dword")); break;
    default: row->setText(2, QString()); break;
    }
    if (entry.nTriggerType == 0)
        row->setText(3, pickText("时间触发：频率 = %1秒", "Time to trigger: frequency = %1sec").arg(entry.nTimeInterval));
    else
        row->setText(3, pickText("地址触发：地址 = %1", "Address the trigger：addr = %1").arg(entry.sTriggerAddr.sText));
    row->setText(4, QString::number(entry.nDataLen));
}

void DataTransDialog::handleNewDataTrans()
{
    // A project keeps 20 transfers; the compile tells when the panel runs fewer of them.
    static_assert(ProjectSysData::kMaxDataTrans == 20, "the refusal names the number");
    if (ui->vDataTrans->topLevelItemCount() >= ProjectSysData::kMaxDataTrans) {
        showSettingsWarning(this, pickText("资料传输最多只支持20条", "The maximum number of data transfers is 20"));
        return;
    }
    DataTransProperty entry;
    DataTransPropertyDialog dialog(this, &entry);
    if (runModalDialog(&dialog) != QDialog::Accepted)
        return;
    auto *row = new QTreeWidgetItem(ui->vDataTrans);
    row->setData(0, Qt::UserRole, QVariant::fromValue(entry));
    updateDataTransItem(row);
}

void DataTransDialog::handleDeleteDataTrans()
{
    delete ui->vDataTrans->currentItem();
}

void DataTransDialog::handleEditDataTrans()
{
    QTreeWidgetItem *row = ui->vDataTrans->currentItem();
    if (!row)
        return;
    DataTransProperty entry = entryOf(row);
    DataTransPropertyDialog dialog(this, &entry);
    if (runModalDialog(&dialog) != QDialog::Accepted)
        return;
    row->setData(0, Qt::UserRole, QVariant::fromValue(entry));
    updateDataTransItem(row);
}

void DataTransDialog::on_HelpButton_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(132);
}

void DataTransDialog::accept()
{
    m_list->clear();
    for (int i = 0; i < ui->vDataTrans->topLevelItemCount(); ++i)
        m_list->append(entryOf(ui->vDataTrans->topLevelItem(i)));
    QDialog::accept();
}
