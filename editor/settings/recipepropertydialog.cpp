#include "recipepropertydialog.h"
#include "ui_recipepropertydialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidgetItem>

#include "addresscsv.h"
#include "dialoghost.h"
#include "language.h"
#include "plcaddressrows.h"
#include "projectrecords.h"
#include "projectsysdata.h"
#include "recipecsv.h"
#include "recipevalues.h"
#include "settingsaddress.h"
#include "sysparameter.h"
#include "wholefile.h"

namespace {

// The data types as the file names them, whatever the editor's language.
const QStringList &typeNames()
{
    static const QStringList names = {QStringLiteral("16位正整数"), QStringLiteral("32位正整数"),
                                      QStringLiteral("16位整数"), QStringLiteral("32位整数"),
                                      QStringLiteral("32位浮点数")};
    return names;
}

const char *const kToolTips[] = {"有效字符:0-65535", "有效字符:0-4294967295", "有效字符:-32768-32767",
                                 "有效字符:-2147483648-2147483647",
                                 "有效字符:-2147483648-2147483647，最多四位小数"};

// A warning with the standard OK button.
void warnOk(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    runModalDialog(&box);
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

QString headerText(const QTableWidget *table, int column)
{
    const QTableWidgetItem *item = table->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

void setHeaderText(QTableWidget *table, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->horizontalHeaderItem(column))
        item->setText(text);
    else
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
}

void setCellText(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column)) {
        item->setText(text);
        return;
    }
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, column, item);
}

} // namespace

RecipePropertyDialog::RecipePropertyDialog(QWidget *parent, RecipeInfo *recipe, int recipeIndex)
    : QDialog(parent), ui(new Ui_RecipePropertyDialog), m_pRecipeInfo(recipe), m_nRecipeIndex(recipeIndex),
      m_nMaxRecipeWords(RecipeLimits::kAreaWords)
{
    ui->setupUi(this);
    setFixedSize(size());
    chooseSaveFile = [](QWidget *p, const QString &caption, const QString &start, const QString &filter) {
        return QFileDialog::getSaveFileName(p, caption, start, filter);
    };
    chooseOpenFile = [](QWidget *p, const QString &caption, const QString &start, const QString &filter) {
        return QFileDialog::getOpenFileName(p, caption, start, filter);
    };
    ui->nRecipeTotalNum->setMaximum(RecipeLimits::kMaxCount);

    const RecipeInfo &r = *m_pRecipeInfo;
    ui->sRecipeName->setText(r.sRecipeName);
    ui->sDescription->setText(r.sDescription);
    ui->nRecipeLen->setValue(r.nRecipeLen);
    ui->nRecipeTotalNum->setValue(r.nRecipeTotalNum);
    ui->nDataType->setCurrentIndex(qBound(0, int(r.nDataType), RecipeLimits::kDataTypes - 1));
    ui->bWRecipeToPlc->setChecked(r.bWRecipeToPlc);
    ui->bRRecipeFromPlc->setChecked(r.bRRecipeFromPlc);
    ui->bRaddrSameWaddr->setChecked(r.bRaddrSameWaddr);
    ui->sRecipeRegNum->setText(r.sRecipeRegNum);
    labelDialogButtons(ui->buttonBox);

    ui->sWRecipeAddr->setText(r.sWRecipeAddr.sText);
    ui->sRRecipeAddr->setText(r.sRRecipeAddr.sText);
    m_writeAddr = r.sWRecipeAddr;
    m_readAddr = r.sRRecipeAddr;

    // The language box lists the project's languages; the language a group was last accepted
    // on means nothing once the number of languages has changed, so it goes back to the first.
    ui->lanCombox->clear();
    if (SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr) {
        for (const QString &language : std::as_const(sys->model.languageNames))
            ui->lanCombox->addItem(language);
    }
    if (m_pRecipeInfo->lanCount != ui->lanCombox->count())
        m_pRecipeInfo->curLan = 0;
    ui->lanCombox->setCurrentIndex(qBound(0, int(r.curLan), qMax(0, ui->lanCombox->count() - 1)));

    updateDataValidator(ui->nDataType->currentIndex());
    recipeHeadNames = r.sRecipeNames;
    recipeData = r.sRecipeRows;

    connect(ui->bWRecipeToPlc, &QCheckBox::toggled, this, &RecipePropertyDialog::updateUIStatus);
    connect(ui->bRRecipeFromPlc, &QCheckBox::toggled, this, &RecipePropertyDialog::updateUIStatus);
    connect(ui->bRaddrSameWaddr, &QCheckBox::toggled, this, &RecipePropertyDialog::updateUIStatus);
    // A typed count or length counts once it is committed, not at every key.
    ui->nRecipeLen->setKeyboardTracking(false);
    ui->nRecipeTotalNum->setKeyboardTracking(false);
    connect(ui->nRecipeLen, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateAddrRange);
    connect(ui->nRecipeTotalNum, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateAddrRange);
    connect(ui->nDataType, &QComboBox::currentIndexChanged, this, &RecipePropertyDialog::updateAddrRange);
    connect(ui->nRecipeLen, &QSpinBox::editingFinished, this, &RecipePropertyDialog::updateAddrRange);
    connect(ui->nRecipeTotalNum, &QSpinBox::editingFinished, this, &RecipePropertyDialog::updateAddrRange);
    connect(ui->nRecipeLen, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateRecipeLenMaximum);
    connect(ui->nRecipeTotalNum, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateRecipeTotalNumMaximum);
    connect(ui->CopyButton, &QPushButton::clicked, this, &RecipePropertyDialog::handleCopyRecipe);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &RecipePropertyDialog::handleTabChanged);
    connect(ui->RecipeDataTable, &QTableWidget::cellPressed, this, &RecipePropertyDialog::cell_active_changed);
    // A double click ends with the table taking the focus back from the value field its first
    // press gave it to, and the digits typed next would be lost on a table that takes no edits:
    // the double-clicked cell hands the focus to the value field again.
    connect(ui->RecipeDataTable, &QTableWidget::cellDoubleClicked, this, &RecipePropertyDialog::cell_active_changed);
    connect(ui->sRowHeadName, &QLineEdit::textChanged, this, &RecipePropertyDialog::handleRecipeHeadNameChanged);
    connect(ui->sRecipeData, &QLineEdit::textEdited, this, &RecipePropertyDialog::handleRecipeDataChanged);
    connect(ui->ExportButton, &QPushButton::clicked, this, &RecipePropertyDialog::exportCsv);
    connect(ui->ImportButton, &QPushButton::clicked, this, &RecipePropertyDialog::importCsv);
    connect(ui->sWRecipeAddr, &QLineEdit::textChanged, this, &RecipePropertyDialog::updateUIStatus);

    updateUIStatus();
    updateAddrRange();
    fillTableFromCopies();
}

RecipePropertyDialog::~RecipePropertyDialog()
{
    delete ui;
}

QString RecipePropertyDialog::startFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return QDir::homePath();
}

void RecipePropertyDialog::updateDataValidator(int dataType)
{
    if (dataType < 0 || dataType >= RecipeLimits::kDataTypes)
        return;
    // The old validator goes with the dialog; the editor takes the new one.
    ui->sRecipeData->setValidator(new RecipeValueValidator(dataType, this));
    ui->sRecipeData->setToolTip(QString::fromUtf8(kToolTips[dataType]));
}

void RecipePropertyDialog::updateUIStatus()
{
    const bool write = ui->bWRecipeToPlc->isChecked();
    const bool read = ui->bRRecipeFromPlc->isChecked();
    const bool same = ui->bRaddrSameWaddr->isChecked();
    ui->sWRecipeAddr->setEnabled(write);
    ui->sRRecipeAddr->setEnabled(read && !same);
    ui->pushButton_addrBegin_2->setEnabled(read && !same);
    ui->bRaddrSameWaddr->setEnabled(read);
    if (read && same)
        ui->sRRecipeAddr->setText(ui->sWRecipeAddr->text());
}

void RecipePropertyDialog::updateAddrRange()
{
    const int length = ui->nRecipeLen->value();
    const int count = ui->nRecipeTotalNum->value();
    const int type = ui->nDataType->currentIndex();
    const int words = RecipeLimits::wordsPerItem(type);
    updateDataValidator(type);
    ui->sRecMemAddrRange->setText(QStringLiteral("RW1 - RW%1").arg(qint64(count) * length * words));
    if (words == 1)
        ui->sCurrRecAddrRange->setText(QStringLiteral("RWI1 - RWI%1").arg(length));
    else
        ui->sCurrRecAddrRange->setText(QStringLiteral("RWI2 - RWI%1").arg(words * length));
    ui->nRecipeLen->setMaximum(RecipeLimits::lengthMaximum(count, type));
    updateRecipeTable();
}

void RecipePropertyDialog::updateRecipeLenMaximum()
{
    ui->nRecipeTotalNum->setMaximum(
        RecipeLimits::areaShare(ui->nRecipeLen->value(), ui->nDataType->currentIndex()));
}

// After a count change the length may reach the area's whole share, also past the 2048 that
// the address range allows 32-bit items, until the length or the type changes again.
void RecipePropertyDialog::updateRecipeTotalNumMaximum()
{
    ui->nRecipeLen->setMaximum(
        RecipeLimits::areaShare(ui->nRecipeTotalNum->value(), ui->nDataType->currentIndex()));
    ui->nRecipeTotalNum->setMaximum(RecipeLimits::kMaxCount);
}

void RecipePropertyDialog::updateRecipeTable()
{
    QTableWidget *table = ui->RecipeDataTable;
    const int count = ui->nRecipeTotalNum->value();
    const int length = ui->nRecipeLen->value();
    const int words = RecipeLimits::wordsPerItem(ui->nDataType->currentIndex());
    table->setColumnCount(count);
    table->setRowCount(length);
    for (int c = 0; c < count; ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("RECIPE%1").arg(c + 1)));
    for (int r = 0; r < length; ++r)
        table->setVerticalHeaderItem(r, new QTableWidgetItem(
                                            QStringLiteral("RWI:%1").arg(words == 1 ? r + 1 : words * r + 2)));
    for (int r = 0; r < length; ++r) {
        for (int c = 0; c < count; ++c) {
            QTableWidgetItem *item = table->item(r, c);
            if (!item)
                setCellText(table, r, c, QStringLiteral("0"));
            else if (item->text().isEmpty())
                item->setText(QStringLiteral("0"));
        }
    }
    ui->nSourceId->setMaximum(count - 1);
    ui->nTargetId->setMaximum(count - 1);
}

void RecipePropertyDialog::fillTableFromCopies()
{
    QTableWidget *table = ui->RecipeDataTable;
    const int columns = qMin(table->columnCount(), int(recipeHeadNames.size()));
    for (int c = 0; c < columns; ++c)
        setHeaderText(table, c, recipeHeadNames.at(c));
    const int rows = recipeData.isEmpty() ? 0 : qMin(table->rowCount(), int(recipeData.first().size()));
    for (int c = 0; c < qMin(table->columnCount(), int(recipeData.size())); ++c) {
        const QStringList &values = recipeData.at(c);
        for (int r = 0; r < qMin(rows, int(values.size())); ++r)
            setCellText(table, r, c, values.at(r));
    }
}

void RecipePropertyDialog::takeTableCopies()
{
    const QTableWidget *table = ui->RecipeDataTable;
    recipeHeadNames.clear();
    recipeData.clear();
    for (int c = 0; c < table->columnCount(); ++c) {
        recipeHeadNames << headerText(table, c);
        QStringList values;
        for (int r = 0; r < table->rowCount(); ++r)
            values << cellText(table, r, c);
        recipeData << values;
    }
}

void RecipePropertyDialog::handleTabChanged(int index)
{
    if (index == 0) {
        takeTableCopies();
    } else if (index == 1) {
        updateRecipeTable();
        fillTableFromCopies();
        ui->RecipeDataTable->setCurrentCell(0, 0);
    }
}

void RecipePropertyDialog::cell_active_changed(int row, int column)
{
    const QTableWidget *table = ui->RecipeDataTable;
    ui->sRowHeadName->setText(headerText(table, column));
    ui->sRecipeData->setText(cellText(table, row, column));
    ui->sRecipeData->setFocus();
    ui->sRecipeData->selectAll();
}

void RecipePropertyDialog::handleRecipeHeadNameChanged(const QString &text)
{
    QTableWidget *table = ui->RecipeDataTable;
    const int column = qMax(table->currentColumn(), 0);
    if (QTableWidgetItem *item = table->horizontalHeaderItem(column))
        item->setText(text);
}

void RecipePropertyDialog::handleRecipeDataChanged(const QString &text)
{
    QTableWidget *table = ui->RecipeDataTable;
    if (QTableWidgetItem *item = table->item(qMax(table->currentRow(), 0), qMax(table->currentColumn(), 0)))
        item->setText(text);
}

void RecipePropertyDialog::handleCopyRecipe()
{
    QTableWidget *table = ui->RecipeDataTable;
    const int source = ui->nSourceId->value();
    const int target = ui->nTargetId->value();
    if (source == target || source >= table->columnCount() || target >= table->columnCount())
        return;
    for (int r = 0; r < table->rowCount(); ++r)
        setCellText(table, r, target, cellText(table, r, source));
}

void RecipePropertyDialog::on_pushButton_addrBegin_clicked()
{
    enterSettingsAddress(this, &m_writeAddr, ui->sWRecipeAddr, 1);
    if (ui->bRRecipeFromPlc->isChecked() && ui->bRaddrSameWaddr->isChecked())
        ui->sRRecipeAddr->setText(ui->sWRecipeAddr->text());
}

void RecipePropertyDialog::on_pushButton_addrBegin_2_clicked()
{
    enterSettingsAddress(this, &m_readAddr, ui->sRRecipeAddr, 1);
}

void RecipePropertyDialog::on_lanCombox_currentIndexChanged(int index)
{
    // The table holds one set of names and values for every language.
    Q_UNUSED(index);
}

void RecipePropertyDialog::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(131);
}

void RecipePropertyDialog::accept()
{
    const QString writeLabel = pickText("写入地址：", "Write address: ");
    const QString readLabel = pickText("读取地址：", "Read address: ");
    const QString name = ui->sRecipeName->text();
    if (name.isEmpty()) {
        showSettingsWarning(this, pickText("配方名称不能为空。", "Recipe name cannot be empty"));
        // OK may have been pressed on the table page, where the name field is not on view and
        // would take no focus.
        showTabsOf(ui->sRecipeName);
        ui->sRecipeName->setFocus();
        return;
    }
    // On the first page the table may have been reshaped since the names were given: the
    // working copies hold them.
    if (ui->tabWidget->currentIndex() == 0) {
        updateRecipeTable();
        fillTableFromCopies();
    }
    const QTableWidget *table = ui->RecipeDataTable;
    const int type = ui->nDataType->currentIndex();
    QStringList names;
    QVector<QStringList> values;
    for (int c = 0; c < table->columnCount(); ++c) {
        names << headerText(table, c);
        QStringList column;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString text = cellText(table, r, c);
            if (!isRecipeValue(type, text)) {
                warnOk(this, QStringLiteral("Pelrin HMI"),
                       pickText("表格数据非法，%1行，%2列。", "Illegal table data,row %1,column %2.")
                           .arg(r + 1)
                           .arg(c + 1));
                return;
            }
            column << text;
        }
        values << column;
    }
    if (ProjectSysData *data = g_projectRecords ? g_projectRecords->projectData() : nullptr) {
        const QVector<RecipeInfo> &groups = data->recipes;
        for (int i = 0; i < groups.size(); ++i) {
            if (i != m_nRecipeIndex && groups.at(i).sRecipeName == name) {
                warnOk(this, QStringLiteral("Pelrin HMI"),
                       pickText("配方‘%1’已经存在。", "Recipe‘%1 have existed。").arg(name));
                showTabsOf(ui->sRecipeName);
                ui->sRecipeName->setFocus();
                return;
            }
        }
    }
    if (ui->bWRecipeToPlc->isChecked() && !checkSettingsAddress(this, m_writeAddr, writeLabel, ui->sWRecipeAddr, 1))
        return;
    if (ui->bRRecipeFromPlc->isChecked() && !checkSettingsAddress(this, m_readAddr, readLabel, ui->sRRecipeAddr, 1))
        return;

    // Every check passed: only now does the record change.
    RecipeInfo &r = *m_pRecipeInfo;
    r.sRecipeNames = names;
    r.sRecipeRows = values;
    r.sWRecipeAddr = m_writeAddr;
    r.sRRecipeAddr = m_readAddr;
    r.curLan = ui->lanCombox->currentIndex();
    r.lanCount = ui->lanCombox->count();
    r.sRecipeName = name;
    r.sDescription = ui->sDescription->text();
    r.nRecipeLen = ui->nRecipeLen->value();
    r.nRecipeTotalNum = ui->nRecipeTotalNum->value();
    r.nDataType = type;
    r.bWRecipeToPlc = ui->bWRecipeToPlc->isChecked();
    r.bRRecipeFromPlc = ui->bRRecipeFromPlc->isChecked();
    r.bRaddrSameWaddr = ui->bRaddrSameWaddr->isChecked();
    r.sRecMemAddrRange = ui->sRecMemAddrRange->text();
    r.sCurrRecAddrRange = ui->sCurrRecAddrRange->text();
    r.sRecipeRegNum = ui->sRecipeRegNum->text();
    QDialog::accept();
}

RecipeCsvGroup RecipePropertyDialog::csvGroup() const
{
    const QTableWidget *table = ui->RecipeDataTable;
    RecipeCsvGroup g;
    g.name = ui->sRecipeName->text();
    g.description = ui->sDescription->text();
    g.length = ui->nRecipeLen->value();
    g.count = ui->nRecipeTotalNum->value();
    g.dataTypeText = typeNames().value(ui->nDataType->currentIndex());
    g.writeToPlc = ui->bWRecipeToPlc->isChecked();
    g.writeAddr = ui->sWRecipeAddr->text();
    g.readFromPlc = ui->bRRecipeFromPlc->isChecked();
    g.sameAddr = ui->bRaddrSameWaddr->isChecked();
    g.readAddr = ui->sRRecipeAddr->text();
    for (int c = 0; c < table->columnCount(); ++c)
        g.names << headerText(table, c);
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << cellText(table, r, c);
        g.rows << row;
    }
    return g;
}

void RecipePropertyDialog::exportCsv()
{
    QString name = ui->sRecipeName->text();
    if (name.isEmpty())
        name = QStringLiteral("recipe");
    // The proposal is a file name inside the start folder, whatever the group's name holds.
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString path = chooseSaveFile(this, QStringLiteral("另存为"),
                                        startFolder() + QLatin1Char('/') + name + QLatin1String(".csv"),
                                        QStringLiteral("EXCEL(*.csv)"));
    if (path.isEmpty())
        return;
    const QString title = pickText("提示", "Tips");
    // The file is replaced only once the whole of it has been written.
    if (!writeWholeFile(path, writeRecipeCsv(csvGroup()))) {
        warnOk(this, title, pickText("数据导出失败", "Data export failed"));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, pickText("数据导出成功", "Data export succeeded"),
                    QMessageBox::Ok, this);
    runModalDialog(&box);
}

int RecipePropertyDialog::runImportBox(QMessageBox *box, const QString &text)
{
    box->setText(text);
    return runModalDialog(box);
}

void RecipePropertyDialog::applyCsv(const RecipeCsvGroup &g, int dataType)
{
    ui->sRecipeName->setText(g.name);
    ui->sDescription->setText(g.description);
    // One recipe first, so that the length the file asks for is inside the spin box's range,
    // then the count, which the length leaves room for.
    ui->nDataType->setCurrentIndex(dataType);
    ui->nRecipeTotalNum->setValue(1);
    ui->nRecipeLen->setValue(int(g.rows.size()));
    ui->nRecipeTotalNum->setValue(int(g.names.size()));
    ui->bWRecipeToPlc->setChecked(g.writeToPlc);
    ui->sWRecipeAddr->setText(g.writeAddr);
    if (g.readFromPlcGiven)
        ui->bRRecipeFromPlc->setChecked(g.readFromPlc);
    ui->bRaddrSameWaddr->setChecked(g.sameAddr);
    ui->sRRecipeAddr->setText(g.readAddr);
    updateUIStatus();

    recipeHeadNames = g.names;
    recipeData.clear();
    for (int c = 0; c < g.names.size(); ++c) {
        QStringList column;
        for (const QStringList &row : g.rows)
            column << row.value(c);
        recipeData << column;
    }
    updateRecipeTable();
    fillTableFromCopies();
}

void RecipePropertyDialog::importCsv()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("提示"), QString(), QMessageBox::NoButton, this);
    QPushButton *ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    const QString path =
        chooseOpenFile(this, QStringLiteral("打开"), startFolder(), QStringLiteral("EXCEL(*.csv)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        runImportBox(&box, QStringLiteral("数据导入失败"));
        return;
    }
    const QVector<QStringList> records = splitCsvRecords(decodeCsvText(file.readAll()));
    file.close();

    // The whole file is read and checked before anything in the dialog changes.
    RecipeCsvGroup g;
    int dataType = -1;
    // A file written by hand may also name the type as the type box shows it.
    QStringList types = typeNames();
    for (int i = 0; i < ui->nDataType->count(); ++i)
        types << ui->nDataType->itemText(i);
    RecipeCsvError error = readRecipeCsvHead(records, types, &g, &dataType);
    dataType = dataType < 0 ? 0 : dataType % RecipeLimits::kDataTypes;
    const int count = qBound(1, g.count, RecipeLimits::kMaxCount);
    const int length = qBound(1, g.length, RecipeLimits::lengthMaximum(count, dataType));
    if (error == RecipeCsvError::None)
        error = readRecipeCsvTable(records, count, length, &g);
    switch (error) {
    case RecipeCsvError::None: break;
    case RecipeCsvError::NameTooLong: runImportBox(&box, QStringLiteral("配方名称输入过长！")); return;
    case RecipeCsvError::Name: runImportBox(&box, QStringLiteral("名称有误，数据导入失败！")); return;
    case RecipeCsvError::Description: runImportBox(&box, QStringLiteral("描述有误，数据导入失败！")); return;
    case RecipeCsvError::Size:
        runImportBox(&box, pickText("配方总数有误，数据导入失败！", "Formula is wrong, the total data import failed!"));
        return;
    case RecipeCsvError::DataType:
        runImportBox(&box, pickText("数据类别有误，数据导入失败！", "Data classification is wrong, data import failed!"));
        return;
    case RecipeCsvError::Damaged:
        runImportBox(&box, pickText("文件损坏，数据导入失败！", "File is damaged, data import failed!"));
        return;
    }
    if (ui->nRecipeLen->value() > g.length || ui->nRecipeTotalNum->value() > g.count) {
        // The question has OK and No; the notices after it keep them.
        box.removeButton(ok);
        delete ok;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::No);
        const int answer = runImportBox(&box, pickText("配方长度或配方总数减少,是否导入？",
                                                       "recipe length or total recipe reduced, import or not？"));
        if (answer == QMessageBox::No)
            return;
    }
    applyCsv(g, dataType);
    if (count < g.count || length < g.length) {
        runImportBox(&box, pickText("数据导入成功，但文件超出配方的大小限制，只导入了%1个配方，每个配方%2个数据。",
                                    "Data import is successful, but the file exceeds the recipe size limits: "
                                    "only %1 recipes of %2 data items each were imported.")
                               .arg(count)
                               .arg(length));
        return;
    }
    runImportBox(&box, pickText("数据导入成功", "Data import is successful"));
}
