/*
 * Edits one data-log group through plain widgets and a one-column table whose items each carry a
 * HisdatalogData under Qt::UserRole. The constructor fills the widgets and items from the group;
 * after that, selecting a row loads its channel into the editors, and an edit there goes straight
 * back into that row's item. The three addresses are edited as working copies. accept() checks
 * memory size, name and addresses in that order and only then copies everything into the group, so
 * a refusal leaves the group untouched.
 */
#include "hisdatalogpropertydialog.h"
#include "ui_hisdatalogpropertydialog.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidgetItem>

#include "dialoghost.h"
#include "language.h"
#include "plcaddressrows.h"
#include "projectrecords.h"
#include "projectsysdata.h"
#include "settingsaddress.h"
#include "sysparameter.h"

namespace {

// The two address kinds given to the address entry and to the check: bit for the trigger and the
// full notice, word for the sample address. Entry and check of one address must use the same kind.
constexpr int kBitAddress = 0;
constexpr int kWordAddress = 1;
constexpr int kMaxSampleLen = 32;
constexpr int kMaxSampleSize = 65535;
constexpr int kChannelColumnWidth = 380;

// An item whose data holds no channel yields a default one, so callers need not test for it.
HisdatalogData channelOf(const QTableWidgetItem *item)
{
    const QVariant data = item->data(Qt::UserRole);
    return data.canConvert<HisdatalogData>() ? data.value<HisdatalogData>() : HisdatalogData();
}

QTableWidgetItem *newChannelItem()
{
    auto *item = new QTableWidgetItem(QString());
    item->setData(Qt::UserRole, QVariant::fromValue(HisdatalogData()));
    return item;
}

// A warning owned by the dialog, with an empty title and one OK button.
void warn(QDialog *dialog, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, dialog);
    runModalDialog(&box);
}

// OK may have been pressed on the channel tab: a field on a tab not on view takes no focus, so
// its tab comes to view first.
void focusRefused(QWidget *field)
{
    showTabsOf(field);
    field->setFocus();
}

} // namespace

HisdatalogPropertyDialog::HisdatalogPropertyDialog(QWidget *parent, DataLogGroup *group, int index)
    : QDialog(parent), ui(new Ui_HisdatalogPropertyDialog), m_pDataLogGroup(group), m_nDataLogIndex(index)
{
    // The static makes the registration run once, not on each opening of the dialog.
    static const int registered = qRegisterMetaType<HisdatalogData>("HisdatalogData");
    Q_UNUSED(registered);
    ui->setupUi(this);
    setFixedSize(size());

    // The button ids are the values stored as nSampleType, so they must not be renumbered. The
    // object name is needed too: accept() finds the group by it, as no member keeps the pointer.
    auto *sampleType = new QButtonGroup(this);
    sampleType->setObjectName(QStringLiteral("nSampleType"));
    sampleType->addButton(ui->bTimeInterval, 0);
    sampleType->addButton(ui->bTriggerAddr, 1);
    sampleType->addButton(ui->bTriggerTime, 2);

    // The frames are hidden and connected before the stored type is set further down, so that
    // ticking a button there shows its frame. For nSampleType 1, bTriggerAddr emits toggled and
    // fbTriggerAddr appears.
    ui->fTimeInterval->hide();
    ui->fbTriggerAddr->hide();
    ui->fTriggerTime->hide();
    connect(ui->bTimeInterval, &QAbstractButton::toggled, ui->fTimeInterval, &QWidget::setVisible);
    connect(ui->bTriggerAddr, &QAbstractButton::toggled, ui->fbTriggerAddr, &QWidget::setVisible);
    connect(ui->bTriggerTime, &QAbstractButton::toggled, ui->fTriggerTime, &QWidget::setVisible);

    const DataLogGroup &g = *m_pDataLogGroup;
    ui->bFullStop->setChecked(g.bFullStop);
    ui->bFullNotic->setChecked(g.bFullNotic);
    ui->sHisdatalogName->setText(g.sHisdatalogName);
    ui->nSampleLen->setValue(g.nSampleLen);
    ui->nSampleSize->setValue(g.nSampleSize);
    // A stored value the widgets lack shows as no choice, or clamped to the range, and OK
    // stores it as shown.
    if (QAbstractButton *button = sampleType->button(g.nSampleType))
        button->setChecked(true);
    ui->nTimeInterval->setValue(g.nTimeInterval);
    ui->nTriggerTime->setValue(g.nTriggerTime);
    ui->nFullNoticPercent->setValue(g.nFullNoticPercent);
    // Files before the trigger edge was stored leave the combo box at its first edge.
    if (!g_projectRecords || g_projectRecords->streamVersion() > 113)
        ui->combox_Trigger->setCurrentIndex(g.TriggerModel);
    ui->upload->setChecked(g.nIsUpLoad);

    ui->HisdatalogDataTable->setColumnCount(1);
    ui->HisdatalogDataTable->setHorizontalHeaderItem(0, new QTableWidgetItem(pickText("名称", "Name")));
    labelDialogButtons(ui->buttonBox);
    ui->HisdatalogDataTable->setColumnWidth(0, kChannelColumnWidth);

    // Needs the column set above, because updateTable() makes no items in a table without one.
    // Setting nSampleLen earlier may already have made rows through the slot connected by name,
    // but perhaps without items.
    updateTable();
    // Stops at the shorter of the two lists. With a length of 6 and 4 stored channels, LH4 and LH5
    // keep default channels; with 8 stored channels the last two are not loaded, and OK then drops
    // them.
    for (int r = 0; r < ui->HisdatalogDataTable->rowCount() && r < g.channels.size(); ++r) {
        QTableWidgetItem *item = ui->HisdatalogDataTable->item(r, 0);
        if (!item)
            continue;
        item->setText(g.channels.at(r).sAddrName);
        item->setData(Qt::UserRole, QVariant::fromValue(g.channels.at(r)));
    }

    ui->sReadAddr->setText(g.sReadAddr.sText);
    ui->sTriggerAddr->setText(g.sTriggerAddr.sText);
    ui->sFullNoticAddr->setText(g.sFullNoticAddr.sText);
    m_triggerAddr = g.sTriggerAddr;
    m_readAddr = g.sReadAddr;
    m_fullNoticAddr = g.sFullNoticAddr;

    // These connections come after the widgets are filled, so loading does not run them; the
    // memory size is therefore worked out once by hand at the end of the constructor.
    connect(ui->nSampleLen, &QSpinBox::valueChanged, this, &HisdatalogPropertyDialog::updateSampleMemorySize);
    connect(ui->nSampleSize, &QSpinBox::valueChanged, this, &HisdatalogPropertyDialog::updateSampleMemorySize);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &HisdatalogPropertyDialog::handleTabChanged);
    connect(ui->HisdatalogDataTable, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { handleTableCellChanged(row); });
    // textEdited and clicked report only what the user does, so loading a row into the name, gain,
    // offset and zoom editors writes nothing back. valueChanged and currentIndexChanged also fire
    // for values set by code, which handleTableCellChanged() has to allow for.
    connect(ui->sAddrName, &QLineEdit::textEdited, this, &HisdatalogPropertyDialog::handleAddrNameChanged);
    connect(ui->nDataLen, &QSpinBox::valueChanged, this, &HisdatalogPropertyDialog::handleDataLenChanged);
    connect(ui->nDataPointLen, &QSpinBox::valueChanged, this, &HisdatalogPropertyDialog::handleDataPointLenChanged);
    connect(ui->bZoom, &QAbstractButton::clicked, this, &HisdatalogPropertyDialog::handleZoomChanged);
    connect(ui->sZoomStr, &QLineEdit::textEdited, this, &HisdatalogPropertyDialog::handleZoomStrChanged);
    connect(ui->sOffsetStr, &QLineEdit::textEdited, this, &HisdatalogPropertyDialog::handleOffsetStrChanged);
    connect(ui->nDataType, &QComboBox::currentIndexChanged, this, &HisdatalogPropertyDialog::handleDataTypeChanged);
    connect(ui->nDataShowType, &QComboBox::currentIndexChanged, this,
            &HisdatalogPropertyDialog::handleDataShowTypeChanged);
    // toggled, unlike clicked, also fires when a row is loaded, so the gain and offset edits
    // follow the zoom flag of the row on view.
    connect(ui->bZoom, &QAbstractButton::toggled, ui->sZoomStr, &QWidget::setEnabled);
    connect(ui->bZoom, &QAbstractButton::toggled, ui->sOffsetStr, &QWidget::setEnabled);
    connect(ui->bFullNotic, &QAbstractButton::toggled, ui->fbFullNotic, &QWidget::setEnabled);

    ui->sZoomStr->setEnabled(ui->bZoom->isChecked());
    ui->sOffsetStr->setEnabled(ui->bZoom->isChecked());
    ui->fbFullNotic->setEnabled(ui->bFullNotic->isChecked());

    // Gain and offset are kept as typed and read as numbers by the compile: digits with one
    // decimal point at most ("1.2.3" would be no number and scale every sample to nothing).
    auto *number = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), this);
    ui->sZoomStr->setValidator(number);
    ui->sOffsetStr->setValidator(number);
    ui->sZoomStr->setToolTip(QString::fromUtf8("有效字符:0-9"));
    ui->sOffsetStr->setToolTip(QString::fromUtf8("有效字符:0-9"));
    // Shown until a row is loaded. setText() emits no textEdited, so these values are not stored
    // in a channel.
    ui->sZoomStr->setText(QStringLiteral("1"));
    ui->sOffsetStr->setText(QStringLiteral("0"));

    updateSampleMemorySize();
    ui->nSampleSize->setMaximum(kMaxSampleSize);
    ui->nSampleLen->setMaximum(kMaxSampleLen);
}

HisdatalogPropertyDialog::~HisdatalogPropertyDialog()
{
    delete ui;
}

// For example, 10 words kept 1000 times take 1000 * 2 * (10 + 10) = 40000 bytes. The largest
// input, 32 words and 65535 samples, gives 5504940, well inside an int.
int HisdatalogPropertyDialog::sampleMemoryBytes(int sampleLen, int sampleSize)
{
    return sampleSize * 2 * (sampleLen + 10);
}

// The text may stand anywhere in the name, and an empty name gets the larger limit. At 32 words a
// sample takes 84 bytes, so 512 KiB holds 6241 samples and 2 MiB holds 24966.
int HisdatalogPropertyDialog::sampleMemoryLimit(const QString &modelName)
{
    return modelName.contains(QLatin1String("070")) ? 512 * 1024 : 2 * 1024 * 1024;
}

void HisdatalogPropertyDialog::updateSampleMemorySize()
{
    ui->nSampleMemorySize->setText(
        QString::number(sampleMemoryBytes(ui->nSampleLen->value(), ui->nSampleSize->value())));
}

// Fits the table to the sample length. Shrinking deletes the items of the cut rows together with
// their channels: going from 8 to 5 and back to 8 leaves LH5 to LH7 with default channels. Rows
// that stay keep their items, so calling this repeatedly is harmless to them.
void HisdatalogPropertyDialog::updateTable()
{
    QTableWidget *table = ui->HisdatalogDataTable;
    const int rows = ui->nSampleLen->value();
    const int old = table->rowCount();
    table->setRowCount(rows);
    for (int r = old; r < rows; ++r)
        table->setVerticalHeaderItem(r, new QTableWidgetItem(QStringLiteral("LH%1").arg(r)));
    if (table->columnCount() < 1)
        return;
    // Goes over all rows and not just the new ones, since rows may have been added while the table
    // had no column.
    for (int r = 0; r < rows; ++r) {
        if (!table->item(r, 0))
            table->setItem(r, 0, newChannelItem());
    }
}

// Falls back to the first row when no cell is current. The result is null when the table has no
// rows, so callers must test it.
QTableWidgetItem *HisdatalogPropertyDialog::currentItem()
{
    const int row = ui->HisdatalogDataTable->currentRow();
    return ui->HisdatalogDataTable->item(row < 0 ? 0 : row, 0);
}

// Page 1 is the channel table. Each visit brings the table up to the sample length and goes back
// to the first row; if that row was current already, no change is signalled and the editors keep
// what they show.
void HisdatalogPropertyDialog::handleTabChanged(int index)
{
    if (index != 1)
        return;
    updateTable();
    ui->HisdatalogDataTable->setCurrentCell(0, 0);
}

void HisdatalogPropertyDialog::handleTableCellChanged(int row)
{
    // The row is -1 when the table loses its current cell, for instance when its rows are removed.
    if (row < 0)
        return;
    QTableWidgetItem *header = ui->HisdatalogDataTable->verticalHeaderItem(row);
    ui->sDataAddr->setText(header ? header->text() : QStringLiteral("LH%1").arg(row));
    QTableWidgetItem *item = ui->HisdatalogDataTable->item(row, 0);
    if (!item)
        return;
    ui->sAddrName->setText(item->text());
    ui->sAddrName->setFocus();
    ui->sAddrName->selectAll();
    // The row keeps what the editors show of it: a spin box clamps a stored value to its
    // range, a combo box shows a type it lacks as no choice (-1). The change slots store a
    // shown value that differs from the one before; the row is given the four shown values
    // here as well, for a value that showed as the one before it.
    const HisdatalogData channel = channelOf(item);
    ui->nDataLen->setValue(channel.nDataLen);
    ui->nDataPointLen->setValue(channel.nDataPointLen);
    ui->nDataType->setCurrentIndex(channel.nDataType);
    ui->nDataShowType->setCurrentIndex(channel.nDataShowType);
    // Read again because the setters above may already have changed the item through their slots.
    // Suppose a spin box ends at 10, the row before showed 10 and this one stores 12: the box
    // stays at 10 and signals nothing, so without this write the row would keep 12 while showing
    // 10.
    HisdatalogData shown = channelOf(item);
    shown.nDataLen = ui->nDataLen->value();
    shown.nDataPointLen = ui->nDataPointLen->value();
    shown.nDataType = ui->nDataType->currentIndex();
    shown.nDataShowType = ui->nDataShowType->currentIndex();
    item->setData(Qt::UserRole, QVariant::fromValue(shown));
    // The zoom flag and both strings come from the copy taken before the setters ran, and setting
    // them does not write to the row.
    ui->bZoom->setChecked(channel.bZoom);
    ui->sZoomStr->setText(channel.sZoomStr);
    ui->sOffsetStr->setText(channel.sOffsetStr);
}

// The name lives in the item's text while the dialog is open; the sAddrName inside the item's
// channel is brought up to date only by accept().
void HisdatalogPropertyDialog::handleAddrNameChanged(const QString &text)
{
    if (QTableWidgetItem *item = currentItem())
        item->setText(text);
}

template <typename Change> void HisdatalogPropertyDialog::changeChannel(Change change)
{
    // The item hands out its channel by value, so the change is made on a copy and is lost unless
    // the whole channel is set again.
    QTableWidgetItem *item = currentItem();
    if (!item)
        return;
    HisdatalogData channel = channelOf(item);
    change(channel);
    item->setData(Qt::UserRole, QVariant::fromValue(channel));
}

// Runs for the user's edits and also while a row is being loaded; in both cases the row written is
// the one already current.
void HisdatalogPropertyDialog::handleDataLenChanged(int value)
{
    changeChannel([value](HisdatalogData &c) { c.nDataLen = value; });
}

void HisdatalogPropertyDialog::handleDataPointLenChanged(int value)
{
    changeChannel([value](HisdatalogData &c) { c.nDataPointLen = value; });
}

void HisdatalogPropertyDialog::handleZoomChanged(bool checked)
{
    changeChannel([checked](HisdatalogData &c) { c.bZoom = checked; });
}

void HisdatalogPropertyDialog::handleZoomStrChanged(const QString &text)
{
    // Capturing by reference is enough, as changeChannel() calls the lambda before it returns and
    // does not keep it.
    changeChannel([&text](HisdatalogData &c) { c.sZoomStr = text; });
}

void HisdatalogPropertyDialog::handleOffsetStrChanged(const QString &text)
{
    changeChannel([&text](HisdatalogData &c) { c.sOffsetStr = text; });
}

void HisdatalogPropertyDialog::handleDataTypeChanged(int index)
{
    // The index can be -1 when the box shows no choice, and is stored as such.
    changeChannel([index](HisdatalogData &c) { c.nDataType = index; });
}

void HisdatalogPropertyDialog::handleDataShowTypeChanged(int index)
{
    changeChannel([index](HisdatalogData &c) { c.nDataShowType = index; });
}

// This and the two slots below work on the dialog's own copies, so an address chosen here reaches
// the group only through accept().
void HisdatalogPropertyDialog::on_pushButton_addrBegin_3_clicked()
{
    enterSettingsAddress(this, &m_fullNoticAddr, ui->sFullNoticAddr, kBitAddress);
}

void HisdatalogPropertyDialog::on_pushButton_addrBegin_2_clicked()
{
    enterSettingsAddress(this, &m_triggerAddr, ui->sTriggerAddr, kBitAddress);
}

void HisdatalogPropertyDialog::on_pushButton_addrBegin_clicked()
{
    enterSettingsAddress(this, &m_readAddr, ui->sReadAddr, kWordAddress);
}

// Connected by name in setupUi(), so it already runs while the constructor loads the values.
// Length and size do not narrow each other's range; accept() tests the memory they need together.
void HisdatalogPropertyDialog::on_nSampleSize_valueChanged(int)
{
    ui->nSampleLen->setMaximum(kMaxSampleLen);
}

void HisdatalogPropertyDialog::on_nSampleLen_valueChanged(int)
{
    ui->nSampleSize->setMaximum(kMaxSampleSize);
    // Keeps one row per sampled word at each step of the spin box, so passing through a smaller
    // length already discards the rows beyond it.
    updateTable();
}

void HisdatalogPropertyDialog::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(135);
}

void HisdatalogPropertyDialog::accept()
{
    // Without project records or system parameters the model name stays empty and the 2 MiB limit
    // applies.
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    const QString model = sys ? sys->model.modelName : QString();
    if (sampleMemoryBytes(ui->nSampleLen->value(), ui->nSampleSize->value()) > sampleMemoryLimit(model)) {
        warn(this, QString::fromUtf8("数据长度越界"));
        focusRefused(ui->nSampleMemorySize);
        return;
    }
    const QString name = ui->sHisdatalogName->text();
    if (name.isEmpty()) {
        warn(this, pickText("数据采集名称不能为空", "Data collection name cannot be empty"));
        focusRefused(ui->sHisdatalogName);
        return;
    }
    // Names must differ exactly, letter case included. The group's own index is skipped so that it
    // can keep its name; an index of -1 matches no entry, so a new group is compared with the
    // whole list. Without project data there is nothing to compare with.
    if (ProjectSysData *data = g_projectRecords ? g_projectRecords->projectData() : nullptr) {
        const QVector<DataLogGroup> &groups = data->dataLogs;
        for (int i = 0; i < groups.size(); ++i) {
            if (i != m_nDataLogIndex && groups.at(i).sHisdatalogName == name) {
                warn(this, QString::fromUtf8("数据采集‘%1’已经存在。").arg(name));
                focusRefused(ui->sHisdatalogName);
                return;
            }
        }
    }
    // The sample address is needed for every sample type, whereas the trigger and notice addresses
    // are checked only while their option is on.
    if (!checkSettingsAddress(this, m_readAddr, QString::fromUtf8("取样地址："), ui->sReadAddr, kWordAddress))
        return;
    if (ui->bTriggerAddr->isChecked()
        && !checkSettingsAddress(this, m_triggerAddr, QString::fromUtf8("触发位地址："), ui->sTriggerAddr, kBitAddress))
        return;
    if (ui->bFullNotic->isChecked()
        && !checkSettingsAddress(this, m_fullNoticAddr, QString::fromUtf8("取满通知地址："), ui->sFullNoticAddr,
                                 kBitAddress))
        return;

    // No check follows this point, so the group is written as a whole. The trigger and notice
    // addresses are stored even when their option is off and they went unchecked.
    DataLogGroup &g = *m_pDataLogGroup;
    g.sReadAddr = m_readAddr;
    g.sTriggerAddr = m_triggerAddr;
    g.sFullNoticAddr = m_fullNoticAddr;
    g.nIsUpLoad = ui->upload->isChecked();
    g.TriggerModel = ui->combox_Trigger->currentIndex();
    g.bFullStop = ui->bFullStop->isChecked();
    g.bFullNotic = ui->bFullNotic->isChecked();
    g.sHisdatalogName = name;
    g.nSampleLen = ui->nSampleLen->value();
    g.nSampleSize = ui->nSampleSize->value();
    const auto *sampleType = findChild<QButtonGroup *>(QStringLiteral("nSampleType"));
    // checkedId() is -1 when no button is ticked; the old type is kept only if the button group is
    // not found.
    g.nSampleType = sampleType ? sampleType->checkedId() : g.nSampleType;
    g.nTimeInterval = ui->nTimeInterval->value();
    g.nTriggerTime = ui->nTriggerTime->value();
    g.nFullNoticPercent = ui->nFullNoticPercent->value();
    // The channels are rebuilt from the rows, so their order is the row order and their number
    // follows the sample length. Each name is taken from the item's text, which replaces the one
    // held in the channel.
    g.channels.clear();
    for (int r = 0; r < ui->HisdatalogDataTable->rowCount(); ++r) {
        const QTableWidgetItem *item = ui->HisdatalogDataTable->item(r, 0);
        HisdatalogData channel = item ? channelOf(item) : HisdatalogData();
        if (item)
            channel.sAddrName = item->text();
        g.channels.append(channel);
    }
    // The group counts as used only with at least one word and one sample; a length of 0 stores it
    // as unused.
    g.bUsed = g.nSampleLen >= 1 && g.nSampleSize >= 1;
    QDialog::accept();
}
