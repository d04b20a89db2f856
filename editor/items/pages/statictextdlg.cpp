// The static text's appearance page: one style record per project language.
#include "statictextdlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIntValidator>
#include <QLabel>

#include "dialogcombos.h"
#include "dialoghost.h"
#include "editorpanes.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "mainwindowservices.h"
#include "pagecolors.h"
#include "projectrecords.h"
#include "statictextitem.h"
#include "sysparameter.h"
#include "ui_statictextdlg.h"

namespace {

int projectLanguageCount()
{
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    return sys ? qMax(0, sys->model.languageCount) : 1;
}

// The form of the item's own colour fields, red being "255+0+0". The language records hold QColor
// names such as "#ff0000" instead, so the two kinds of field are not interchangeable.
QString colourText(const QColor &c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The item's records code the alignment as the text part does; the page as its list position.
int pageAlignment(int itemCode, int otherwise)
{
    // A code outside 4 to 6, such as the 0 that fitItemLanguages() writes, yields the caller's
    // `otherwise`.
    switch (itemCode) {
    case 5: return 0;
    case 4: return 1;
    case 6: return 2;
    default: return otherwise;
    }
}

// The inverse of pageAlignment(). Position 0 and anything out of range become 5, so a record that
// came in with code 0 is saved with a real code.
int itemAlignment(int pageIndex)
{
    switch (pageIndex) {
    case 1: return 4;
    case 2: return 6;
    default: return 5;
    }
}

// Items with these names are shown from the single fields of StaticTextPara; initData() shows the
// others from their current language record.
bool showsSingleFields(const QString &name)
{
    return name == QLatin1String("TEXT") || name == QLatin1String("MIN") || name == QLatin1String("MAX");
}

} // namespace

StaticTextDlg::StaticTextDlg(QWidget *parent) : QWidget(parent), ui(new Ui::StaticTextDlg)
{
    ui->setupUi(this);
    fitLabels(this);
    // The project's size list is tried first. When there is no project, or the call reports
    // failure, the page offers 5 to 256 itself and lets the user type a size. The null test must
    // stay first, as the next operand goes through the pointer.
    if (!g_projectRecords
        || !initFontSizeCombo(ui->FontSize, g_projectRecords->sysParam(),
                              g_dialogHost ? g_dialogHost->mainWidget() : nullptr)) {
        for (int size = 5; size <= 256; ++size)
            ui->FontSize->addItem(QString::number(size));
        ui->FontSize->setEditable(true);
        ui->FontSize->setValidator(new QIntValidator(5, 256, this));
    }
    ui->lanCombox->clear();
    const int languages = projectLanguageCount();
    // The number of records is fixed here and matches the entries added to the language list
    // below. Later code checks its index against this size.
    m_lanStyles.resize(languages);
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    const QVector<QString> names = sys ? sys->model.languageNames : QVector<QString>();
    // A language without a name shows its number counted from 1, so the third one reads "3".
    for (int i = 0; i < languages; ++i)
        ui->lanCombox->addItem(i < names.size() ? names.at(i) : QString::number(i + 1));
    // A window that shows no language yet leaves the first one chosen: the records need one.
    const QComboBox *shown = g_editorPanes ? g_editorPanes->languageSelector() : nullptr;
    // Starts on the language the editor shows. m_bInit is still false, so the language slot
    // returns at once and copies no record into the widgets.
    if (shown && shown->currentIndex() >= 0 && shown->currentIndex() < languages)
        ui->lanCombox->setCurrentIndex(shown->currentIndex());
    // A family the system lacks leaves the list without a choice.
    ui->font->setCurrentIndex(ui->font->findText(tr("微软雅黑"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (g_dialogHost)
        initPatternCombo(ui->Pattern);
    ui->plainTextEdit->setFocus();
}

StaticTextDlg::~StaticTextDlg()
{
    delete ui;
}

// --- What the preview reads --------------------------------------------------------------------

int StaticTextDlg::currentLanguage() const
{
    return qMax(0, ui->lanCombox->currentIndex());
}

// The reference points into m_lanStyles, or to a static empty style when there is no record for
// the language, so it outlives the call. It shows later edits to that record, and resizing the
// list would invalidate it.
const StaticTextDlg::LanStyle &StaticTextDlg::currentStyle() const
{
    static const LanStyle none;
    const int i = currentLanguage();
    return i < m_lanStyles.size() ? m_lanStyles.at(i) : none;
}

int StaticTextDlg::alignmentIndex() const
{
    return ui->combo_Alignment->currentIndex();
}

QString StaticTextDlg::fontFamily() const
{
    return ui->font->currentText();
}

QColor StaticTextDlg::fontColor() const
{
    return shownColor(ui->FontColor);
}

QColor StaticTextDlg::backColor() const
{
    return shownColor(ui->BackColor);
}

QColor StaticTextDlg::frontColor() const
{
    return shownColor(ui->FrontColor);
}

bool StaticTextDlg::isBold() const
{
    return ui->IfBold->isChecked();
}

bool StaticTextDlg::isItalic() const
{
    return ui->IfItalic->isChecked();
}

bool StaticTextDlg::isUnderline() const
{
    return ui->m_underlinecheck->isChecked();
}

int StaticTextDlg::wordInterval() const
{
    return ui->WordInterval->value();
}

int StaticTextDlg::alpha() const
{
    return ui->Alpha->value();
}

int StaticTextDlg::pattern() const
{
    return ui->Pattern->currentIndex();
}

// The writable counterpart of currentStyle(). It returns null when the language has no record, so
// callers test it before storing.
StaticTextDlg::LanStyle *StaticTextDlg::record()
{
    const int i = currentLanguage();
    return i < m_lanStyles.size() ? &m_lanStyles[i] : nullptr;
}

// --- Filling and saving ------------------------------------------------------------------------

void StaticTextDlg::selectFont(const QString &family, const QString &fallback)
{
    selectFontFamily(ui->font, family.isEmpty() ? fallback : family);
}

// Filling the page: a family the system lacks shows "System" (added to the list when the system
// lacks that too), while the records keep the family the item names for the panel.
void StaticTextDlg::selectFontOrSystem(const QString &family)
{
    const int at = ui->font->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0)
        ui->font->setCurrentIndex(at);
    else
        selectFontFamily(ui->font, QStringLiteral("System"));
}

void StaticTextDlg::selectFontSize(int size)
{
    selectListedText(ui->FontSize, QString::number(size));
}

// A text that fits itself to the item has no size or alignment to choose, so those two fields and
// their labels go together.
void StaticTextDlg::setSizeRowsEnabled(bool enabled)
{
    ui->FontSize->setEnabled(enabled);
    ui->label_4->setEnabled(enabled);
    ui->combo_Alignment->setEnabled(enabled);
    ui->label_type_5->setEnabled(enabled);
}

// Fills widgets and records for a new text. On a first fill m_bInit is false, so the widget slots
// store nothing until the records have been built.
void StaticTextDlg::initDefault()
{
    const QString yaHei = tr("微软雅黑");
    ui->plainTextEdit->setPlainText(QStringLiteral("TEXT"));
    // If the list has no "16", findText() gives -1 and nothing is selected; the records below
    // still get the size 16.
    ui->FontSize->setCurrentIndex(ui->FontSize->findText(QStringLiteral("16")));
    selectFontOrSystem(yaHei);
    ui->combo_Alignment->setCurrentIndex(0);
    ui->IfBold->setChecked(false);
    ui->IfItalic->setChecked(false);
    ui->adaptText->setChecked(false);
    ui->m_underlinecheck->setChecked(false);
    ui->WordInterval->setValue(0);
    ui->Alpha->setValue(255);
    showColor(ui->FontColor, Qt::black);
    // The records first: the colour and pattern setters below redraw the preview from the
    // current one, which must not be drawn at a font size of 0.
    for (LanStyle &r : m_lanStyles) {
        // Resets the whole record before filling it, so fields not named here fall back to the
        // defaults of LanStyle. The two list places are read from the widgets, which therefore
        // have to be set first.
        r = LanStyle();
        r.sText = QStringLiteral("TEXT");
        r.nFontSize = 16;
        r.nFontSizeIndex = ui->FontSize->currentIndex();
        r.sFont = yaHei;
        r.nFontIndex = ui->font->currentIndex();
        r.nAlignment = 0;
        r.sFontColor = QColor(Qt::black).name();
        r.sFrontColor = QColor(255, 0, 0).name();
        r.sBackColor = QColor(Qt::white).name();
        r.nAlpha = 255;
    }
    // Raised before the pattern is chosen, so that a change of the pattern goes through its slot
    // into the current record.
    m_bInit = true;
    setCurrentBKColor(Qt::white);
    setCurrentFrontColor(QColor(255, 0, 0));
    ui->Pattern->setCurrentIndex(0);
    m_bInit = true;
}

// Brings the item's language list to `count` entries in place: extra ones are cut from the end,
// missing ones are appended with default looks and an empty text. With 2 stored and 4 wanted, the
// first 2 stay untouched and 2 are added. It works on the item itself, so the list changes as soon
// as the page is filled, before saveData() runs.
void StaticTextDlg::fitItemLanguages(StaticTextItem *item, int count)
{
    if (!item || count < 0)
        return;
    QVector<StaticTextLanRecord> &list = item->m_para.vLanguages;
    if (list.size() > count)
        list.resize(count);
    const QString songTi = QCoreApplication::translate(nullptr, "宋体");
    while (list.size() < count) {
        StaticTextLanRecord r;
        // The list place is stored as it always was (the place of "15"); the page shows a
        // record by its size, so the language shows and keeps 16.
        r.nTextSize = 16;
        r.nTextSizeIndex = 10;
        r.sFontName = songTi;
        r.nFontIndex = ui->font->findText(tr("宋体"));
        r.nAlignment = 0; // no code of the item's: the page shows it centred
        r.sFontColor = QColor(Qt::black).name();
        r.nPattern = 0;
        r.nAlpha = 255;
        r.nWordInterval = 0;
        r.sBackColor = QColor(Qt::white).name();
        r.sFrontColor = QColor(255, 0, 0).name();
        list.append(r);
    }
    item->m_para.nLanCount = qint32(list.size());
}

// Copies the item's language records into the page's, then fills the widgets either from the
// single fields or from the current language's record.
void StaticTextDlg::initData(StaticTextItem *item)
{
    if (!item)
        return;
    const QString name = item->data(ItemNameKey).toString();
    const int languages = int(m_lanStyles.size());
    StaticTextPara &p = item->m_para;
    // Has to be tested before fitItemLanguages(), which overwrites nLanCount. A stored current
    // language means nothing once the number of languages has changed, so the first one is taken.
    if (p.nLanCount != languages)
        p.nCurLan = 0;
    fitItemLanguages(item, languages);
    for (int i = 0; i < languages && i < p.vLanguages.size(); ++i) {
        const StaticTextLanRecord &from = p.vLanguages.at(i);
        LanStyle &to = m_lanStyles[i];
        to.sText = from.sText;
        to.nFontSize = from.nTextSize;
        to.nFontSizeIndex = from.nTextSizeIndex;
        to.sFont = from.sFontName;
        to.nFontIndex = from.nFontIndex;
        // An unknown code leaves the position this page record already had.
        to.nAlignment = pageAlignment(from.nAlignment, to.nAlignment);
        to.sFontColor = from.sFontColor;
        to.bAdaptText = from.bFitSize;
        to.bBold = from.bBold;
        to.bItalic = from.bItalic;
        to.bUnderline = from.bUnderline;
        to.sReserved = from.sSpare;
        to.nPattern = from.nPattern;
        to.nAlpha = from.nAlpha;
        to.nWordInterval = from.nWordInterval;
        to.sBackColor = from.sBackColor;
        to.sFrontColor = from.sFrontColor;
    }
    // Guards against a stored index beyond the project's languages. With no languages at all cur
    // is 0 and still not below `languages`, which the tests further down catch.
    int cur = p.nCurLan;
    if (cur < 0 || cur >= languages)
        cur = 0;
    if (showsSingleFields(name)) {
        selectFontSize(p.nTextSize);
        selectFontOrSystem(p.sFontName);
        ui->plainTextEdit->setPlainText(p.sText);
        ui->combo_Alignment->setCurrentIndex(p.nAlignIndex);
        showColor(ui->FontColor, ItemModifier::stringToColor(p.sFontColor));
        ui->adaptText->setChecked(p.bFitSize);
        ui->IfBold->setChecked(p.bBold);
        ui->IfItalic->setChecked(p.bItalic);
        ui->m_underlinecheck->setChecked(p.bUnderline);
    } else if (cur < languages) {
        LanStyle &r = m_lanStyles[cur];
        // The project's version as opened: the page works on an item already read, so the
        // version of the bytes being read says nothing here.
        const int version = g_mainServices ? g_mainServices->openedFileVersion() : PROJECT_FILE_VERSION;
        // Changes just the page's copy of the language shown; the item receives the new family
        // when saveData() writes the records back.
        if (version < 112 && r.sFont == QLatin1String("Droid Sans Fallback"))
            r.sFont = tr("宋体");
        // On a first fill the language slot does nothing yet, so the widgets are filled one by one
        // below.
        ui->lanCombox->setCurrentIndex(cur);
        selectFontSize(r.nFontSize);
        selectFontOrSystem(r.sFont);
        ui->plainTextEdit->setPlainText(r.sText);
        ui->combo_Alignment->setCurrentIndex(r.nAlignment);
        // A language record holds a colour name that QColor parses directly; the single fields
        // above need stringToColor().
        showColor(ui->FontColor, QColor(r.sFontColor));
        ui->adaptText->setChecked(r.bAdaptText);
        ui->IfBold->setChecked(r.bBold);
        ui->IfItalic->setChecked(r.bItalic);
        ui->m_underlinecheck->setChecked(r.bUnderline);
    }
    // Follows the current language's record. Without such a record the size and alignment stay
    // enabled.
    setSizeRowsEnabled(!(cur < languages && m_lanStyles.at(cur).bAdaptText));
    // Spacing, pattern, alpha and the two fill colours come from the item's single fields for both
    // kinds of item, not from the language record.
    ui->WordInterval->setValue(p.nWordInterval);
    ui->Pattern->setCurrentIndex(p.nPattern);
    ui->Alpha->setValue(p.nAlpha);
    // This call and the next also write into the record of the selected language and emit
    // DrawTextView even while m_bInit is false. They come after the other widgets are filled, so
    // that the preview reads loaded values.
    setCurrentBKColor(ItemModifier::stringToColor(p.sBackColor));
    setCurrentFrontColor(ItemModifier::stringToColor(p.sFrontColor));
    ui->WordInterval->setEnabled(true);
    ui->groupBox->setEnabled(true);
    m_bInit = true;
}

// Writes the shared fields from the widgets, the font fields from the current language's record,
// and then the complete language list.
void StaticTextDlg::saveData(StaticTextPara *para)
{
    if (!para)
        return;
    StaticTextPara &p = *para;
    p.nCurLan = ui->lanCombox->currentIndex();
    p.nLanCount = ui->lanCombox->count();
    p.nAlpha = ui->Alpha->value();
    // The styles are packed as bits: 1 bold, 2 italic, 8 underline. Bold with underline gives 9.
    p.nStyle = qint16((isBold() ? 1 : 0) | (isItalic() ? 2 : 0) | (isUnderline() ? 8 : 0));
    p.nWordInterval = qint16(ui->WordInterval->value());
    p.nPattern = qint16(ui->Pattern->currentIndex());
    p.sText = ui->plainTextEdit->toPlainText();
    p.sBackColor = colourText(backColor());
    p.sFrontColor = colourText(frontColor());
    // The font is taken from the record because the font list may be showing "System" in place of
    // a family this system lacks; reading the widget would replace the stored name.
    const LanStyle &cur = currentStyle();
    p.sFontName = cur.sFont;
    p.nFontIndex = qint16(cur.nFontIndex);
    p.nTextSize = qint16(cur.nFontSize);
    p.nTextSizeIndex = qint16(cur.nFontSizeIndex);
    p.sFontColor = cur.sFontColor;
    p.bFitSize = cur.bAdaptText;
    p.bBold = cur.bBold;
    p.bItalic = cur.bItalic;
    p.bUnderline = cur.bUnderline;
    // Stored as the list position, while the language records below take the item's code: the
    // third entry is 2 here and 6 there.
    p.nAlignIndex = qint16(ui->combo_Alignment->currentIndex());
    // Rebuilt from nothing, so a second save into the same record does not append to the first
    // one's list.
    p.vLanguages.clear();
    for (int i = 0; i < ui->lanCombox->count() && i < m_lanStyles.size(); ++i) {
        const LanStyle &r = m_lanStyles.at(i);
        StaticTextLanRecord out;
        out.sText = r.sText;
        out.nTextSize = r.nFontSize;
        out.nTextSizeIndex = r.nFontSizeIndex;
        out.sFontName = r.sFont;
        out.nFontIndex = r.nFontIndex;
        out.nAlignment = itemAlignment(r.nAlignment);
        out.sFontColor = r.sFontColor;
        out.bFitSize = r.bAdaptText;
        out.bBold = r.bBold;
        out.bItalic = r.bItalic;
        out.bUnderline = r.bUnderline;
        out.sSpare = r.sReserved;
        out.nPattern = r.nPattern;
        out.nAlpha = r.nAlpha;
        out.nWordInterval = r.nWordInterval;
        out.sBackColor = r.sBackColor;
        out.sFrontColor = r.sFrontColor;
        p.vLanguages.append(out);
    }
}

// --- Edits -----------------------------------------------------------------------------------

void StaticTextDlg::editRecord(const std::function<void(LanStyle &)> &change)
{
    // While the page is being filled, widget signals must neither overwrite records nor redraw.
    // Afterwards an edit redraws the preview even if there is no record to change.
    if (!m_bInit)
        return;
    if (LanStyle *r = record())
        change(*r);
    emit DrawTextView();
}

void StaticTextDlg::on_plainTextEdit_textChanged()
{
    editRecord([&](LanStyle &r) { r.sText = ui->plainTextEdit->toPlainText(); });
}

void StaticTextDlg::on_font_currentIndexChanged(int index)
{
    // Name and list place are stored together, as the place alone depends on the fonts of this
    // system.
    editRecord([&](LanStyle &r) { r.nFontIndex = index; r.sFont = ui->font->currentText(); });
}

void StaticTextDlg::on_FontSize_currentIndexChanged(int index)
{
    // The size is parsed from the entry's text. An index of -1 has an empty text, which toInt()
    // turns into 0.
    editRecord([&](LanStyle &r) { r.nFontSizeIndex = index; r.nFontSize = ui->FontSize->itemText(index).toInt(); });
}

void StaticTextDlg::on_WordInterval_valueChanged(int value)
{
    editRecord([&](LanStyle &r) { r.nWordInterval = value; });
}

void StaticTextDlg::on_combo_Alignment_currentIndexChanged(int index)
{
    // Selecting nothing (a stored value the list lacks) changes nothing.
    if (index >= 0)
        editRecord([&](LanStyle &r) { r.nAlignment = index; });
}

void StaticTextDlg::on_IfBold_clicked(bool checked)
{
    editRecord([&](LanStyle &r) { r.bBold = checked; });
}

void StaticTextDlg::on_IfItalic_clicked(bool checked)
{
    editRecord([&](LanStyle &r) { r.bItalic = checked; });
}

void StaticTextDlg::on_m_underlinecheck_clicked(bool checked)
{
    editRecord([&](LanStyle &r) { r.bUnderline = checked; });
}

void StaticTextDlg::on_Alpha_valueChanged(int value)
{
    editRecord([&](LanStyle &r) { r.nAlpha = value; });
}

void StaticTextDlg::on_Pattern_currentIndexChanged(int index)
{
    editRecord([&](LanStyle &r) { r.nPattern = index; });
}

// Runs on a user's click, not on setChecked(), so code that sets the box has to update the record
// and the size rows itself.
void StaticTextDlg::on_adaptText_clicked(bool checked)
{
    if (!m_bInit)
        return;
    // The flag is stored before the alignment changes below, as that change runs its own slot and
    // redraws from the record.
    if (LanStyle *r = record())
        r->bAdaptText = checked;
    setSizeRowsEnabled(!checked);
    // Fitted text takes the first alignment. Unticking the box later does not bring the earlier
    // choice back.
    if (checked)
        ui->combo_Alignment->setCurrentIndex(0);
    emit DrawTextView();
}

void StaticTextDlg::on_FontColor_clicked()
{
    if (!m_bInit)
        return;
    QColor c;
    // Cancelling the colour dialog changes neither the button nor the record.
    if (pickColor(fontColor(), &c))
        setCurrentFontColor(c);
}

void StaticTextDlg::on_BackColor_clicked()
{
    if (!m_bInit)
        return;
    QColor c;
    if (pickColor(backColor(), &c))
        setCurrentBKColor(c);
}

void StaticTextDlg::on_FrontColor_clicked()
{
    if (!m_bInit)
        return;
    QColor c;
    if (pickColor(frontColor(), &c))
        setCurrentFrontColor(c);
}

// Shows the colour, stores its name in the current language's record and redraws. Like the two
// setters below it does not look at m_bInit, so it takes effect during filling too.
void StaticTextDlg::setCurrentFontColor(const QColor &color)
{
    showColor(ui->FontColor, color);
    if (LanStyle *r = record())
        r->sFontColor = color.name();
    emit DrawTextView();
}

void StaticTextDlg::setCurrentBKColor(const QColor &color)
{
    showColor(ui->BackColor, color);
    if (LanStyle *r = record())
        r->sBackColor = color.name();
    emit DrawTextView();
}

void StaticTextDlg::setCurrentFrontColor(const QColor &color)
{
    // The button is updated first, because a preview drawn on the signal may read frontColor()
    // from it.
    showColor(ui->FrontColor, color);
    if (LanStyle *r = record())
        r->sFrontColor = color.name();
    emit DrawTextView();
}

void StaticTextDlg::on_lanCombox_currentIndexChanged(int index)
{
    // Returns during filling and for an index without a record, so the lookup below stays in
    // range.
    if (!m_bInit || index < 0 || index >= m_lanStyles.size())
        return;
    // Each widget's own slot stores what it now shows into this language's record.
    const LanStyle r = m_lanStyles.at(index);
    // A position outside 0 to 2 shows the first entry.
    ui->combo_Alignment->setCurrentIndex(r.nAlignment >= 0 && r.nAlignment <= 2 ? r.nAlignment : 0);
    ui->plainTextEdit->setPlainText(r.sText);
    selectFontSize(r.nFontSize);
    // selectFontOrSystem() would not do here: m_bInit is set, so the font slot stores the family
    // the list shows, and "System" would replace a missing family in the record.
    if (r.sFont.isEmpty())
        selectFont(tr("宋体"), QString());
    else
        selectFont(r.sFont, QString());
    // setChecked() emits toggled but not clicked, and the slots of these boxes listen to clicked.
    // The record's flags are therefore written by hand, here and at the end.
    ui->adaptText->setChecked(r.bAdaptText);
    if (LanStyle *now = record())
        now->bAdaptText = r.bAdaptText;
    setCurrentFrontColor(QColor(r.sFrontColor));
    setCurrentFontColor(QColor(r.sFontColor));
    setCurrentBKColor(QColor(r.sBackColor));
    setSizeRowsEnabled(!r.bAdaptText);
    ui->WordInterval->setValue(r.nWordInterval);
    ui->Alpha->setValue(r.nAlpha);
    ui->Pattern->setCurrentIndex(r.nPattern);
    ui->IfBold->setChecked(r.bBold);
    ui->IfItalic->setChecked(r.bItalic);
    ui->m_underlinecheck->setChecked(r.bUnderline);
    // Reading the boxes back stores the value as limited to their ranges, so record and page agree
    // even when the stored number lay outside.
    if (LanStyle *now = record()) {
        // A box that showed the same value already ran no slot: the record takes what it shows.
        now->nWordInterval = ui->WordInterval->value();
        now->nAlpha = ui->Alpha->value();
        now->nPattern = ui->Pattern->currentIndex();
        now->bBold = r.bBold;
        now->bItalic = r.bItalic;
        now->bUnderline = r.bUnderline;
    }
    // The setters above may have redrawn with a mix of old and new values; this last signal draws
    // the complete new language.
    emit DrawTextView();
}
