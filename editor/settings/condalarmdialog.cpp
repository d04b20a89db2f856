#include "condalarmdialog.h"
#include "ui_condalarmdialog.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "addresscompiler.h"
#include "bitalarmdialog.h"
#include "dialoghost.h"
#include "language.h"
#include "plcaddressrows.h"
#include "projectrecords.h"
#include "settingsaddress.h"
#include "sysparameter.h"

namespace {

constexpr int kMaxWords = 31;
constexpr int kLevels = WordAlarmLimits::kLimits;

QString levelName(int level)
{
    static const char *const chinese[] = {"低低", "低", "高", "高高"};
    static const char *const english[] = {"Dlow", "low", "hight", "Dhight"};
    return pickText(chinese[level], english[level]);
}

bool is32Bit(int type)
{
    return type == 1 || type == 3 || type == 5 || type == 6;
}

// The signed 32-bit range; the float type allows up to four decimals behind one point.
const char kSigned32[] = "([1-9][0-9]{0,8}|1[0-9]{9}|20[0-9]{8}|21[0-3][0-9]{7}|214[0-6][0-9]{6}|2147[0-3][0-9]{5}"
                         "|21474[0-7][0-9]{4}|214748[0-2][0-9]{3}|2147483[0-5][0-9]{2}|21474836[0-3][0-9]"
                         "|214748364[0-7])";

} // namespace

QValidator *CondAlarmDialog::limitValidator(int dataType, QObject *parent)
{
    const auto pattern = [parent](const QString &p) {
        return new QRegularExpressionValidator(QRegularExpression(p), parent);
    };
    switch (dataType) {
    case 0: return new QIntValidator(0, 65535, parent);
    case 1:
        return pattern(QStringLiteral(
            "^(0|[1-9][0-9]{0,8}|[1-3][0-9]{9}|4[0-1][0-9]{8}|42[0-8][0-9]{7}|429[0-3][0-9]{6}|4294[0-8][0-9]{5}"
            "|42949[0-5][0-9]{4}|429496[0-6][0-9]{3}|4294967[0-1][0-9]{2}|42949672[0-8][0-9]|429496729[0-5])$"
            "|(^\\t?$)"));
    case 2: return new QIntValidator(-32768, 32767, parent);
    case 3:
        return pattern(QStringLiteral("^(0|-?") + QLatin1String(kSigned32) + QStringLiteral("|(-2147483648))|(^\\t?$)"));
    case 4: return pattern(QStringLiteral("^(0|[1-9][0-9]{0,3})$|(^\\t?$)"));
    case 5: return pattern(QStringLiteral("^(0|[1-9][0-9]{0,7})$|(^\\t?$)"));
    case 6:
        // One decimal point at most: "1..5" is no number.
        return pattern(QStringLiteral("^(0|-?") + QLatin1String(kSigned32)
                       + QStringLiteral("(\\.\\d{0,4})?|-?(0(\\.\\d{1,4}))|(-2147483648))$|(^\\t?$)"));
    default: return nullptr;
    }
}

void CondAlarmDialog::adjustDataTypeForLink(quint8 link, const QString &protocol, const QString &reg, int &dataType)
{
    QString series;
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (link > 0 && sys && link <= sys->links.size())
        for (const ProtocolInfo &device : std::as_const(sys->links[link - 1].protocols))
            if (device.deviceName == protocol)
                series = device.protocol;
    if (series == QLatin1String("Siemens_S7_200") && reg == QLatin1String("VD")
        && (dataType == 0 || dataType == 2 || dataType == 4))
        ++dataType;
}

CondAlarmDialog::CondAlarmDialog(QWidget *parent, CondAlarmZone *zone)
    : QDialog(parent), ui(new Ui_CondAlarmDialog), m_zone(zone)
{
    ui->setupUi(this);
    ui->nReadLen->clear();
    for (int i = 0; i <= kMaxWords; ++i)
        ui->nReadLen->addItem(QString::number(i));
    setFixedSize(size());
    ui->nReadLen->setCurrentIndex(qBound(0, int(m_zone->nReadLen), kMaxWords));
    ui->nScanTime->setValue(m_zone->nScanTime);
    ui->upload->hide();
    ui->upload->setChecked(m_zone->nIsUpLoad);
    ui->sReadAddr->setText(m_zone->sReadAddr.sText);
    m_readAddr = m_zone->sReadAddr;

    m_nLanguages = showProjectLanguages(ui->lanCombox, m_zone->nLanCount, m_zone->nCurLan);
    loadAlarmWords();

    labelDialogButtons(ui->buttonBox);
    QTableWidget *table = ui->CondAlarmTable;
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({pickText("使用", "Use"), pickText("报警消息", "Message")});
    table->setColumnWidth(0, 70);
    table->setColumnWidth(1, 240);
    table->horizontalHeader()->setStretchLastSection(true);

    int type = m_words.isEmpty() ? 0 : m_words[0][0].limit[0].nDataType;
    adjustDataTypeForLink(quint8(m_readAddr.nLinkNo), m_readAddr.sLinkName, m_readAddr.sRegister, type);
    ui->nDataType->setCurrentIndex(type);
    setLimitValidator(ui->nDataType->currentIndex());
    rebuildTable();
    for (int r = 0; r < table->rowCount(); ++r) {
        const WordAlarmLimit &entry = m_words[r / kLevels][m_zone->nCurLan].limit[r % kLevels];
        table->item(r, 0)->setCheckState(entry.bUse ? Qt::Checked : Qt::Unchecked);
        table->item(r, 1)->setText(entry.sMessage);
    }

    connect(ui->nReadLen, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CondAlarmDialog::handleReadLenChanged);
    connect(ui->sReadAddr, &QLineEdit::textChanged, this, &CondAlarmDialog::updateTableAddress);
    connect(table, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { handleTableCellChanged(row, column); });
    connect(ui->sMessage, &QLineEdit::textEdited, this, &CondAlarmDialog::handleMessageChanged);
    connect(ui->nDataType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CondAlarmDialog::handleDataTypeChanged);
    connect(ui->nDataType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CondAlarmDialog::updateTableAddress);
    connect(ui->sLimit, &QLineEdit::textEdited, this, &CondAlarmDialog::handleLimitChanged);
    table->setCurrentCell(0, 0);
    enableDetails();
}

CondAlarmDialog::~CondAlarmDialog()
{
    delete ui;
}

// Each word's stored elements in the project's languages; a language the zone was not stored
// for, or an element the record lacks, starts as default limits.
void CondAlarmDialog::loadAlarmWords()
{
    const int n = ui->nReadLen->currentText().toInt();
    const int stored = qMax(0, int(m_zone->nLanCount));
    m_words.clear();
    for (int w = 0; w < n; ++w) {
        QVector<WordAlarmLimits> word(m_nLanguages);
        for (int l = 0; l < qMin(stored, m_nLanguages); ++l)
            word[l] = m_zone->limits.value(qsizetype(w) * stored + l);
        m_words.append(word);
    }
}

int CondAlarmDialog::currentLanguage() const
{
    return qBound(0, ui->lanCombox->currentIndex(), m_nLanguages - 1);
}

bool CondAlarmDialog::addressesWord(int row) const
{
    return row / kLevels < m_nWords && row / kLevels < m_words.size();
}

void CondAlarmDialog::enableDetails()
{
    const bool on = ui->nReadLen->currentText() != QLatin1String("0");
    ui->sMessage->setEnabled(on);
    ui->sLimit->setEnabled(on);
    ui->nDataType->setEnabled(on);
}

void CondAlarmDialog::setLimitValidator(int type)
{
    delete m_validator;
    m_validator = limitValidator(type, this);
    ui->sLimit->setValidator(m_validator);
    static const char *const tips[] = {"有效字符:0-65535", "有效字符:0-4294967295", "有效字符:-32768-32767",
                                       "有效字符:-2147483648-2147483647", "有效字符:0-9999", "有效字符:0-99999999",
                                       "有效字符:-2147483648-2147483647，最多四位小数"};
    if (type >= 0 && type <= 6)
        ui->sLimit->setToolTip(QString::fromUtf8(tips[type]));
}

void CondAlarmDialog::rebuildTable()
{
    QTableWidget *table = ui->CondAlarmTable;
    m_nWords = ui->nReadLen->currentIndex();
    const int before = table->rowCount();
    table->setRowCount(kLevels * m_nWords);
    if (m_nWords == 0) {
        ui->sCondAddr->clear();
        ui->sCondType->clear();
        ui->sMessage->clear();
        ui->sLimit->clear();
        ui->nDataType->setCurrentIndex(0);
        return;
    }
    for (int r = before; r < table->rowCount(); ++r)
        table->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    updateTableAddress();
    for (int r = 0; r < table->rowCount(); ++r) {
        if (!table->item(r, 0)) {
            auto *use = new QTableWidgetItem(levelName(r % kLevels));
            use->setFlags((use->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
            use->setCheckState(Qt::Checked);
            table->setItem(r, 0, use);
        }
        if (!table->item(r, 1)) {
            auto *message = new QTableWidgetItem(QString());
            message->setFlags(message->flags() & ~Qt::ItemIsEditable);
            table->setItem(r, 1, message);
        }
    }
}

void CondAlarmDialog::updateTableAddress()
{
    QTableWidget *table = ui->CondAlarmTable;
    if (table->rowCount() == 0)
        return;
    // The rows name the working address: typed text reaches it only through OK or the
    // address dialog.
    const PlcAddr &first = m_readAddr;
    ui->sCondAddr->setText(first.sText);
    int type = ui->nDataType->currentIndex();
    adjustDataTypeForLink(quint8(first.nLinkNo), first.sLinkName, first.sRegister, type);
    ui->nDataType->setCurrentIndex(type);
    const int step = is32Bit(ui->nDataType->currentIndex()) ? 2 : 1;
    const int words = table->rowCount() / kLevels;
    QVector<PlcAddr> addrs{first};
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (words > 1 && sys)
        addrs += sequentialPlcAddrs(sys->links, first, step, words - 1);
    for (int r = 0; r < table->rowCount(); ++r) {
        QTableWidgetItem *header = table->verticalHeaderItem(r);
        if (!header)
            table->setVerticalHeaderItem(r, header = new QTableWidgetItem);
        header->setText(r % kLevels == 0 ? addrs.value(r / kLevels).sText : QString());
    }
}

void CondAlarmDialog::handleDataTypeChanged(int type)
{
    setLimitValidator(type);
    const int row = qMax(0, ui->CondAlarmTable->currentRow());
    if (!addressesWord(row))
        return;
    // The data type belongs to the zone, not to a language: the panel reads the first.
    for (QVector<WordAlarmLimits> &word : m_words)
        for (WordAlarmLimits &limits : word)
            for (WordAlarmLimit &entry : limits.limit)
                entry.nDataType = type;
    rebuildTable();
}

void CondAlarmDialog::handleLimitChanged(const QString &text)
{
    const int row = qMax(0, ui->CondAlarmTable->currentRow());
    if (!addressesWord(row))
        return;
    for (WordAlarmLimits &limits : m_words[row / kLevels])
        limits.limit[row % kLevels].sLimit = text;
}

void CondAlarmDialog::handleMessageChanged(const QString &text)
{
    const int row = qMax(0, ui->CondAlarmTable->currentRow());
    if (QTableWidgetItem *cell = ui->CondAlarmTable->item(row, 1))
        cell->setText(text);
    if (addressesWord(row))
        m_words[row / kLevels][currentLanguage()].limit[row % kLevels].sMessage = text;
}

void CondAlarmDialog::handleTableCellChanged(int row, int)
{
    const int r = qMax(0, row);
    if (!addressesWord(r))
        return;
    QTableWidget *table = ui->CondAlarmTable;
    const QTableWidgetItem *header = table->verticalHeaderItem(r - r % kLevels);
    ui->sCondAddr->setText(header ? header->text() : QString());
    ui->sCondType->setText(levelName(r % kLevels));
    ui->sMessage->setText(table->item(r, 1) ? table->item(r, 1)->text() : QString());
    ui->sMessage->setFocus();
    ui->sMessage->selectAll();
    const WordAlarmLimit &entry = m_words[r / kLevels][currentLanguage()].limit[r % kLevels];
    ui->sLimit->setText(entry.sLimit);
    ui->nDataType->setCurrentIndex(entry.nDataType);
}

void CondAlarmDialog::handleReadLenChanged(int count)
{
    enableDetails();
    const int old = m_words.size();
    if (count < old) {
        if (!confirmAlarmChange(this, "减小报警区大小将会导致丢失一些报警定义",
                                "Reduce the alarm zone size will lead to lose some alarm definition")) {
            ui->nReadLen->setCurrentIndex(old);
            return;
        }
        m_words.resize(count);
    }
    if (count > old) {
        const int type = m_words.isEmpty() ? 0 : m_words[0][0].limit[0].nDataType;
        WordAlarmLimits fresh;
        for (WordAlarmLimit &entry : fresh.limit)
            entry.nDataType = type;
        while (m_words.size() < count)
            m_words.append(QVector<WordAlarmLimits>(m_nLanguages, fresh));
    }
    rebuildTable();
    if (count != 0)
        handleTableCellChanged(0, 0);
}

void CondAlarmDialog::on_pushButton_addrBegin_clicked()
{
    enterSettingsAddress(this, &m_readAddr, ui->sReadAddr, 1);
    updateTableAddress();
}

void CondAlarmDialog::on_lanCombox_currentIndexChanged(int language)
{
    if (m_words.isEmpty() || language < 0)
        return;
    QTableWidget *table = ui->CondAlarmTable;
    for (int r = 0; r < table->rowCount() && addressesWord(r); ++r)
        if (QTableWidgetItem *cell = table->item(r, 1))
            cell->setText(m_words[r / kLevels][qMin(language, m_nLanguages - 1)].limit[r % kLevels].sMessage);
    table->setCurrentCell(0, 0);
    ui->sMessage->setText(table->item(0, 1) ? table->item(0, 1)->text() : QString());
}

void CondAlarmDialog::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(130);
}

void CondAlarmDialog::accept()
{
    if (!checkSettingsAddress(this, m_readAddr, pickText("读取地址：", "Read address: "), ui->sReadAddr, 1)) {
        ui->sReadAddr->setFocus();
        return;
    }
    QTableWidget *table = ui->CondAlarmTable;
    const int type = ui->nDataType->currentIndex();
    QVector<QVector<WordAlarmLimits>> words = m_words;
    for (int r = 0; r < table->rowCount() && addressesWord(r); ++r) {
        // Use and data type belong to the level, not to a language: the panel reads the first.
        const bool use = table->item(r, 0)->checkState() != Qt::Unchecked;
        for (WordAlarmLimits &limits : words[r / kLevels]) {
            WordAlarmLimit &entry = limits.limit[r % kLevels];
            entry.bUse = use;
            entry.nDataType = type;
            if ((type == 0 || type == 1 || type == 4 || type == 5) && entry.sLimit.toLongLong() < 0) {
                QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"),
                                pickText("该数据类型界限值不能为负数，请重新设置",
                                         "The data type limit value cannot be negative, please reset"),
                                QMessageBox::Ok, this);
                box.exec();
                return;
            }
        }
    }
    m_words = words;
    m_zone->sReadAddr = m_readAddr;
    m_zone->nCurLan = currentLanguage();
    m_zone->nIsUpLoad = ui->upload->isChecked();
    m_zone->nScanTime = ui->nScanTime->value();
    m_zone->nReadLen = ui->nReadLen->currentIndex();
    m_zone->nLanCount = m_nLanguages;
    m_zone->limits.clear();
    for (int w = 0; w < m_zone->nReadLen && w < m_words.size(); ++w)
        for (const WordAlarmLimits &limits : std::as_const(m_words[w]))
            m_zone->limits.append(limits);
    QDialog::accept();
}
