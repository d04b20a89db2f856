/*
 * Edits the general look of the table, with the widgets themselves holding the colours, checks and
 * row count, and m_titleParas holding the titles per language. initData or initDefault fills both,
 * the text and size slots write into m_titleParas, and saveData collects everything into an item.
 * While the page is being filled m_bInit is false, which keeps the slots from storing half-loaded
 * values. A language change is passed on through sendCurLan and received through getCurLan.
 */
#include "qhisrecorddisplaygendlg.h"

#include <QCoreApplication>

#include "language.h"
#include "pagecolors.h"
#include "projectrecords.h"
#include "sysparameter.h"
#include "ui_qhisrecorddisplaygendlg.h"

namespace {

// The free functions here have no tr(), so they name the dialog's class as context to find the
// same translations.
const char *const kContext = "QHisRecordDisplayGenDlg";

// This name follows the interface language, unlike the literal one in chineseTitles.
QString songFont()
{
    return QCoreApplication::translate(kContext, "宋体");
}

// The entry a project opened from an older file gets for every language, and a language
// added since the item was saved: the Chinese titles whatever the interface language.
HisDataTitleEntry chineseTitles()
{
    HisDataTitleEntry e;
    e.fontSize = 16;
    e.fontName = QStringLiteral("宋体");
    e.timeTitle = QStringLiteral("时间");
    e.dateTitle = QStringLiteral("日期");
    return e;
}

// Without an open project nothing counts as older, and the item's own titles are kept.
bool openedFromOlderFile()
{
    return g_projectRecords && g_projectRecords->openedFileVersion() < g_projectRecords->streamVersion();
}

} // namespace

// The box ends up with at least one entry, even without a project. Index 0 is therefore valid, and
// initData relies on that when it falls back to the first language.
int fillHisDataLanguages(QComboBox *box)
{
    box->clear();
    if (SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr)
        for (const QString &name : std::as_const(sys->model.languageNames))
            box->addItem(name);
    if (box->count() == 0)
        box->addItem(QString());
    return box->count();
}

QHisRecordDisplayGenDlg::QHisRecordDisplayGenDlg(QWidget *parent) : QWidget(parent), ui(new Ui_QHisRecordDisplayGenDlg)
{
    ui->setupUi(this);
    // English texts are often wider than the form's labels.
    fitLabels(this);
    // The languages and the font entry must be in place before initDefault, which sizes
    // m_titleParas by the language count and looks the font up in its box.
    fillHisDataLanguages(ui->lanCombox);
    ui->m_tfontcmb->clear();
    ui->m_tfontcmb->addItem(songFont());
    initDefault();
    m_bInit = true;
}

QHisRecordDisplayGenDlg::~QHisRecordDisplayGenDlg()
{
    delete ui;
}

// The pointer leads into m_titleParas and is valid only until that list is replaced or resized. It
// is null when no language is selected.
HisDataTitleEntry *QHisRecordDisplayGenDlg::currentTitles()
{
    const int i = ui->lanCombox->currentIndex();
    return i >= 0 && i < m_titleParas.size() ? &m_titleParas[i] : nullptr;
}

// Also serves initData for a null item. The row count is not set here, so the spin box keeps the
// value it has.
void QHisRecordDisplayGenDlg::initDefault()
{
    m_bInit = false;
    setFGColor(QColor(224, 224, 224));
    setFrameColor(Qt::black);
    setLineColor(QColor(0, 192, 0));
    setBGColor(QColor(255, 255, 0));
    setTextColor(Qt::black);
    setFontColor(Qt::black);
    ui->m_verticalcheck->setChecked(true);
    ui->m_horizontalcheck->setChecked(true);
    ui->m_tfontsizecmb->setCurrentIndex(1);
    ui->m_timecheck->setChecked(true);
    ui->m_datecheck->setChecked(true);
    // g_bEnglish chooses the source text, which is then still looked up in the translations.
    const QString time = g_bEnglish ? QCoreApplication::translate(kContext, "Time")
                                    : QCoreApplication::translate(kContext, "时间");
    const QString date = g_bEnglish ? QCoreApplication::translate(kContext, "Date")
                                    : QCoreApplication::translate(kContext, "日期");
    ui->m_timeedit->setText(time);
    ui->m_dateedit->setText(date);
    ui->m_tfontcmb->setCurrentIndex(ui->m_tfontcmb->findText(songFont()));
    ui->lanCombox->setCurrentIndex(0);
    HisDataTitleEntry e;
    e.fontSize = 16;
    e.fontName = songFont();
    e.timeTitle = time;
    e.dateTitle = date;
    // Each language starts with the same entry; its size 16 is entry 1 of the sizes in
    // on_m_tfontsizecmb_currentIndexChanged.
    m_titleParas = QVector<HisDataTitleEntry>(ui->lanCombox->count(), e);
    ui->m_tfontsizecmb->setCurrentIndex(1);
    m_bInit = true;
}

// An item with 2 titles in a project of 4 languages gets two default entries at the end; with 1
// language it keeps only its first.
void QHisRecordDisplayGenDlg::fitTitleParas(int oldCount, int newCount, QHistoryDataShowAttr *item)
{
    if (newCount > oldCount)
        for (int i = oldCount; i < newCount; ++i)
            item->m_lanTitles << chineseTitles();
    else if (newCount < oldCount)
        item->m_lanTitles.resize(newCount);
}

void QHisRecordDisplayGenDlg::initData(QHistoryDataShowAttr *item)
{
    // With the slots active, setting the title edits would write this item's texts into whichever
    // language the box had selected before.
    m_bInit = false;
    if (!item) {
        initDefault();
        return;
    }
    setFGColor(item->m_frameBackColor);
    setFrameColor(item->m_frameLineColor);
    setLineColor(item->m_gridLineColor);
    // Saved for 2 languages with language 1 selected, an item opened in a project of 3 goes back
    // to language 0.
    setBGColor(item->m_titleBackColor);
    setTextColor(item->m_titleTextColor);
    setFontColor(item->m_dataTextColor);
    ui->m_verticalcheck->setChecked(item->m_showVLines);
    ui->m_horizontalcheck->setChecked(item->m_showHLines);
    ui->m_timecheck->setChecked(item->m_showTime);
    ui->m_datecheck->setChecked(item->m_showDate);
    ui->m_rowspin->setValue(item->m_rowCount);
    const int languages = ui->lanCombox->count();
    if (openedFromOlderFile())
        item->m_lanTitles = QVector<HisDataTitleEntry>(languages, chineseTitles());
    // A language the project no longer has, or one of more languages than the item was made
    // for, shows the first; the list is fitted from the entries it really holds.
    if (item->m_languageCount < languages || item->m_curLanguage < 0 || item->m_curLanguage >= languages)
        item->m_curLanguage = 0;
    // The list must have one entry per language before at() below reads the selected one.
    fitTitleParas(int(item->m_lanTitles.size()), languages, item);
    m_titleParas = item->m_lanTitles;
    ui->lanCombox->setCurrentIndex(item->m_curLanguage);
    const HisDataTitleEntry &e = m_titleParas.at(item->m_curLanguage);
    ui->m_timeedit->setText(e.timeTitle);
    ui->m_dateedit->setText(e.dateTitle);
    // A size the list lacks selects no entry; the titles keep their own size, and an OK then
    // writes the title font size 0.
    ui->m_tfontsizecmb->setCurrentIndex(ui->m_tfontsizecmb->findText(QString::number(e.fontSize)));
    // The title font is not read back: the selector offers the one family and keeps it.
    m_bInit = true;
}

// Writes the whole page into the given item. The title font size comes from the selector's text,
// so an empty selection gives 0, and the language count is what initData compares with the
// project's next time.
void QHisRecordDisplayGenDlg::saveData(QHistoryDataShowAttr *item)
{
    item->m_frameBackColor = shownColor(ui->FG_Color);
    item->m_frameLineColor = shownColor(ui->Frame_Color);
    item->m_gridLineColor = shownColor(ui->m_linecolorbtn);
    item->m_titleBackColor = shownColor(ui->BG_Color);
    item->m_titleTextColor = shownColor(ui->Text_Color);
    item->m_dataTextColor = shownColor(ui->m_fontcolorbtn);
    item->m_showVLines = ui->m_verticalcheck->isChecked();
    item->m_showHLines = ui->m_horizontalcheck->isChecked();
    item->m_showTime = ui->m_timecheck->isChecked();
    item->m_showDate = ui->m_datecheck->isChecked();
    item->m_rowCount = qint16(ui->m_rowspin->value());
    item->m_titleFontName = ui->m_tfontcmb->currentText();
    item->m_titleFontSize = ui->m_tfontsizecmb->currentText().toShort();
    item->setFontName(QStringLiteral("宋体"));
    item->m_curLanguage = ui->lanCombox->currentIndex();
    item->m_languageCount = ui->lanCombox->count();
    item->m_lanTitles = m_titleParas;
}

// Selecting the language that is already current emits nothing, so two pages that forward their
// changes to each other do not loop.
void QHisRecordDisplayGenDlg::getCurLan(int language)
{
    ui->lanCombox->setCurrentIndex(language);
}

void QHisRecordDisplayGenDlg::on_lanCombox_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    if (const HisDataTitleEntry *e = currentTitles()) {
        // The edits write the same texts back through their slots; copies keep them apart.
        const QString date = e->dateTitle;
        const QString time = e->timeTitle;
        ui->m_dateedit->setText(date);
        ui->m_timeedit->setText(time);
    }
    emit sendCurLan(index);
}

// The text goes to the selected language only; the titles of the others stay as they are.
void QHisRecordDisplayGenDlg::on_m_timeedit_textChanged(const QString &text)
{
    if (!m_bInit)
        return;
    if (HisDataTitleEntry *e = currentTitles())
        e->timeTitle = text;
}

void QHisRecordDisplayGenDlg::on_m_dateedit_textChanged(const QString &text)
{
    if (!m_bInit)
        return;
    if (HisDataTitleEntry *e = currentTitles())
        e->dateTitle = text;
}

void QHisRecordDisplayGenDlg::on_m_tfontsizecmb_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    HisDataTitleEntry *e = currentTitles();
    if (!e)
        return;
    static const qint16 kSizes[] = {12, 16, 24, 48};
    // Index 2 gives 24, for example. No selection (-1) counts as the first entry, and an index
    // past the table leaves the size unchanged.
    if (index <= 0)
        e->fontSize = 12;
    else if (index < 4)
        e->fontSize = kSizes[index];
    // The title size is one for every language.
    const qint16 size = e->fontSize;
    for (int i = 0; i < ui->lanCombox->count() && i < m_titleParas.size(); ++i)
        m_titleParas[i].fontSize = size;
}

namespace {

// The button is the only store of its colour: the picker starts from it, and saveData later reads
// it back. When pickColor returns false, the swatch stays as it was.
void pickSwatch(QWidget *button)
{
    QColor chosen;
    if (pickColor(shownColor(button), &chosen))
        showColor(button, chosen);
}

} // namespace

void QHisRecordDisplayGenDlg::on_BG_Color_clicked()
{
    pickSwatch(ui->BG_Color);
}

void QHisRecordDisplayGenDlg::on_Text_Color_clicked()
{
    pickSwatch(ui->Text_Color);
}

void QHisRecordDisplayGenDlg::on_m_linecolorbtn_clicked()
{
    pickSwatch(ui->m_linecolorbtn);
}

// FG_Color is the fill of the whole table: saveData stores it as m_frameBackColor.
void QHisRecordDisplayGenDlg::on_FG_Color_clicked()
{
    pickSwatch(ui->FG_Color);
}

void QHisRecordDisplayGenDlg::on_Frame_Color_clicked()
{
    pickSwatch(ui->Frame_Color);
}

// This is the colour of the data texts; Text_Color belongs to the title row.
void QHisRecordDisplayGenDlg::on_m_fontcolorbtn_clicked()
{
    pickSwatch(ui->m_fontcolorbtn);
}

// BG_Color is the background of the title row, not of the table.
void QHisRecordDisplayGenDlg::setBGColor(const QColor &color)
{
    showColor(ui->BG_Color, color);
}

void QHisRecordDisplayGenDlg::setTextColor(const QColor &color)
{
    showColor(ui->Text_Color, color);
}

void QHisRecordDisplayGenDlg::setLineColor(const QColor &color)
{
    showColor(ui->m_linecolorbtn, color);
}

void QHisRecordDisplayGenDlg::setFGColor(const QColor &color)
{
    showColor(ui->FG_Color, color);
}

// saveData stores this swatch as m_frameLineColor, while m_linecolorbtn gives the colour of the
// inner grid lines.
void QHisRecordDisplayGenDlg::setFrameColor(const QColor &color)
{
    showColor(ui->Frame_Color, color);
}

void QHisRecordDisplayGenDlg::setFontColor(const QColor &color)
{
    showColor(ui->m_fontcolorbtn, color);
}
