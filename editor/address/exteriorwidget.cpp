/*
 * Edits the texts and pictures of an item's states in two tables, m_text by state and language and
 * m_picture by state. The state spin box and the language box select a record, currentText() and
 * currentPicture() find it, and the edit slots write to it; text and picture changes then go on to
 * the working item. The show functions run the other way, from record to controls. Filling a
 * control can emit its change signal and so run an edit slot, which makes the order of filling
 * important.
 */
#include "exteriorwidget.h"

#include "dialogcombos.h"
#include "language.h"
#include "projectrecords.h"
#include "qitemgroup.h"
#include "imagelibrarydialog.h"
#include "mfbtnitem.h"
#include "shapedialogparts.h"
#include "switchitem.h"
#include "sysparameter.h"
#include "ui_exteriorwidget.h"
#include "userfolders.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>

namespace {

const QString kSwitchOff = QStringLiteral(":/btn/images/switch_OFF.tvg");
const QString kSwitchOn = QStringLiteral(":/btn/images/switch_ON.tvg");

// Layout of StateTextRecord::style. Bold, underlined, right-aligned text is 1 | 8 | (2 << 4) = 41;
// reading back, (41 >> 4) & 0xff gives index 2 again, since the shift drops the flag bits.
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kUnderline = 8;
constexpr int kAlignShift = 4;
constexpr int kAlignMask = 0xff;

// The code the item takes for an alignment entry: centre 5, left 4, right 6.
int alignmentCode(int index)
{
    switch (index) {
    case 1: return 4;
    case 2: return 6;
    default: return 5;
    }
}

int alignmentIndex(int style)
{
    return (style >> kAlignShift) & kAlignMask;
}

void showColor(QWidget *button, const QColor &color)
{
    button->setStyleSheet(QStringLiteral("background:%1").arg(color.name(QColor::HexRgb)));
}

} // namespace

ExteriorWidget::ExteriorWidget(QWidget *parent) : QWidget(parent), ui(new Ui_ExteriorWidget)
{
    ui->setupUi(this);
    m_defaultText.fontFamily = tr("微软雅黑");

    if (const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr) {
        const QVector<QString> &names = sys->model.languageNames;
        m_languageCount = int(names.size());
        for (const QString &name : names)
            ui->lanCombox->addItem(name);
    }
    ui->combo_Font->addItems(QFontDatabase::families());
    ui->spin_Size->setValue(16);
    showColor(ui->btn_color, QColor(Qt::black));

    // From here on the slots that test m_ready take effect. Filling the language and font boxes
    // above changes their current index, which must not count as a choice.
    m_ready = true;
    m_stateCount = 1;
    setStateCount(1);

    ui->checkBox_3D->setChecked(false);
    connect(ui->edit_text, &QPlainTextEdit::textChanged, this, &ExteriorWidget::on_textChanged);
    connect(ui->spin_Size, &QSpinBox::valueChanged, this, &ExteriorWidget::textSizeChange);
}

ExteriorWidget::~ExteriorWidget()
{
    delete ui;
}

void ExteriorWidget::setOperateType(int type)
{
    m_nOperateType = type;
    // Copying is offered for types 0, 4 and 5 only. setStateCount() also reads the stored type, to
    // decide on the flicker box, so the type has to be set before the state count.
    const bool copies = type == 0 || type == 4 || type == 5;
    ui->btn_copyText->setEnabled(copies);
    ui->btn_copyPic->setEnabled(copies);
}

void ExteriorWidget::init(QItemGroup *item, bool newItem, ItemExterior *stored)
{
    m_item = item;
    if (!item)
        return;
    const int kind = item->getItemKind();
    if (newItem) {
        if (kind == KIND_MULTI_BUTTON) {
            const int index = ui->combo_Font->findText(QString::fromUtf8("微软雅黑"), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                ui->combo_Font->setCurrentIndex(index);
        }
        item->setFontName(m_defaultText.fontFamily);
        item->setFontSize(ui->spin_Size->value());
    } else if (stored) {
        // The language the item was left in, when it was stored for the project's languages.
        auto takeLanguage = [&] {
            int language = stored->currentLanguage;
            // With another language count the stored index cannot be relied on: index 3 of 4
            // languages does not exist in a project with 2.
            if (stored->languageCount != m_languageCount) {
                // The working item shows language 0 as well, as the page does.
                language = 0;
                stored->currentLanguage = 0;
                if (auto *s = dynamic_cast<SwitchItem *>(item))
                    s->m_nCurLanguage = 0;
                else if (auto *b = dynamic_cast<MfBtnItem *>(item))
                    b->m_nCurLan = 0;
            }
            ui->lanCombox->setCurrentIndex(language);
            return language;
        };
        if (kind == KIND_SWITCH) {
            // The tables come first, because a change in the language box shows a text from them.
            // The state count follows, as a spin box maximum below the stored state would clamp
            // it. The last call is explicit because setValue() emits nothing when the value stays
            // the same, for example with stored state 0.
            m_stateCount = int(stored->text.size());
            m_text = stored->text;
            m_picture = stored->picture;
            ui->checkBox_3D->setChecked(stored->b3D);
            takeLanguage();
            slotStatusCountChanged(m_stateCount);
            ui->spin_StatusIndex->setValue(stored->currentState);
            on_spin_StatusIndex_valueChanged(ui->spin_StatusIndex->value());
        } else if (kind == KIND_MULTI_BUTTON) {
            m_stateCount = 1;
            m_text = stored->text;
            m_picture = stored->picture;
            ui->checkBox_3D->setChecked(stored->b3D);
            const int language = takeLanguage();
            showStatePicture(stored->currentState);
            showStateText(stored->currentState, language);
        } else {
            m_stateCount = 1;
            m_text = stored->text;
            m_picture = stored->picture;
        }
        // The two kinds above have had their rows sized by showStateText(), so this serves the
        // remaining ones. Only the first row is tested: rows are expected to be equally long.
        if (!m_text.isEmpty() && m_text.first().size() < m_languageCount) {
            for (QVector<StateTextRecord> &state : m_text) {
                while (state.size() < m_languageCount)
                    state.append(m_defaultText);
            }
        }
    }
    // setChecked() does not emit clicked(), so on_checkBox_3D_clicked() has not run and the member
    // is read from the box here.
    m_b3D = ui->checkBox_3D->isChecked();
}

bool ExteriorWidget::checkData()
{
    return true;
}

int ExteriorWidget::currentStatus() const
{
    const int state = ui->spin_StatusIndex->value();
    return state >= 0 && state < m_text.size() ? state : 0;
}

int ExteriorWidget::currentLanguage() const
{
    return qMax(0, ui->lanCombox->currentIndex());
}

int ExteriorWidget::languageCount() const
{
    return ui->lanCombox->count();
}

StateTextRecord *ExteriorWidget::currentText()
{
    // The pointer leads into m_text and holds only until the table is resized or replaced. Tables
    // and controls change at different moments, so both indexes are checked on each call.
    const int state = ui->spin_StatusIndex->value();
    const int language = ui->lanCombox->currentIndex();
    if (state < 0 || state >= m_text.size() || language < 0 || language >= m_text.at(state).size())
        return nullptr;
    return &m_text[state][language];
}

StatePictureRecord *ExteriorWidget::currentPicture()
{
    const int state = ui->spin_StatusIndex->value();
    if (state < 0 || state >= m_picture.size())
        return nullptr;
    return &m_picture[state];
}

int ExteriorWidget::copySource() const
{
    // State 0 copies from state 1 and any other state from 0, so state 3 also takes from 0. The
    // button labels in on_spin_StatusIndex_valueChanged() follow the same rule.
    return ui->spin_StatusIndex->value() == 0 ? 1 : 0;
}

void ExteriorWidget::setStateCount(int count)
{
    // Grows with default records and shrinks from the end, so the remaining states keep theirs.
    // The bound of 0 stops the removal at an empty table when count is negative. The spin box is
    // set afterwards, since a change of its value at once shows a state from the tables.
    while (m_text.size() < count)
        m_text.append(QVector<StateTextRecord>(m_languageCount, m_defaultText));
    while (m_picture.size() < count)
        m_picture.append(m_defaultPicture);
    while (m_text.size() > qMax(count, 0))
        m_text.removeLast();
    while (m_picture.size() > qMax(count, 0))
        m_picture.removeLast();
    if (count == 1) {
        ui->spin_StatusIndex->setValue(0);
        ui->spin_StatusIndex->setEnabled(false);
    } else {
        ui->spin_StatusIndex->setEnabled(true);
    }
    // Type 2 permits flicker only with exactly one state; the other types permit it with any
    // count.
    ui->check_Flick->setEnabled(!(m_nOperateType == 2 && count != 1));
}

void ExteriorWidget::slotStatusCountChanged(int count)
{
    m_stateCount = count;
    ui->spin_StatusIndex->setEnabled(true);
    // The maximum goes down while the surplus records still exist. Going from 4 states to 2 with
    // state 3 selected, the spin box moves to 1 and shows it, and setStateCount() then removes
    // states 2 and 3. For a single state setStateCount() disables the box again.
    ui->spin_StatusIndex->setMaximum(qMax(0, count - 1));
    setStateCount(count);
}

void ExteriorWidget::slotBitLamp()
{
    // Replaces both tables, so earlier texts and pictures are dropped. State 0 gets OFF and state
    // 1 ON, with the same text in every project language.
    m_stateCount = 2;
    m_text.clear();
    m_picture.clear();
    const char *texts[] = {"OFF", "ON"};
    const QString paths[] = {kSwitchOff, kSwitchOn};
    for (int state = 0; state < 2; ++state) {
        StateTextRecord text = m_defaultText;
        text.text = QLatin1String(texts[state]);
        m_text.append(QVector<StateTextRecord>(m_languageCount, text));
        StatePictureRecord picture = m_defaultPicture;
        picture.picturePath = paths[state];
        m_picture.append(picture);
    }
    // This may already show state 0, so the tables have to be filled first. setStateCount(2) finds
    // them at full size and only updates which controls are enabled. The final call covers a spin
    // box that already stood at 0 and emitted nothing.
    ui->spin_StatusIndex->setValue(0);
    ui->spin_StatusIndex->setMaximum(1);
    setStateCount(2);
    on_spin_StatusIndex_valueChanged(0);
}

void ExteriorWidget::on_spin_StatusIndex_valueChanged(int state)
{
    if (!m_ready)
        return;
    if (state == 0) {
        ui->btn_copyText->setText(g_bEnglish ? QStringLiteral("Copy text from state 1") : tr("从1状态复制文字"));
        ui->btn_copyPic->setText(g_bEnglish ? QStringLiteral("Copy pic from state 1") : tr("从1状态复制外形"));
    } else {
        ui->btn_copyText->setText(g_bEnglish ? QStringLiteral("Copy text from state 0") : tr("从0状态复制文字"));
        ui->btn_copyPic->setText(g_bEnglish ? QStringLiteral("Copy pic from state 0") : tr("从0状态复制外形"));
    }
    showStateText(state, currentLanguage());
    showStatePicture(state);
}

void ExteriorWidget::on_lanCombox_currentIndexChanged(int index)
{
    if (m_ready)
        showStateText(ui->spin_StatusIndex->value(), index);
}

void ExteriorWidget::resizeStatusText()
{
    // Texts belong to languages by position. A row stored for 3 languages loses its last record in
    // a project with 2 and gains 2 default records in one with 5.
    for (QVector<StateTextRecord> &state : m_text) {
        if (state.size() > m_languageCount)
            state.resize(qMax(m_languageCount, 0));
        while (state.size() < m_languageCount)
            state.append(m_defaultText);
    }
}

// A family the system does not list shows as the entry "system", or as no entry where there is
// none; the record and the item keep the family.
void ExteriorWidget::showFontFamily(const QString &family)
{
    QComboBox *fonts = ui->combo_Font;
    int at = fonts->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0)
        at = fonts->findText(QStringLiteral("system"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    fonts->setCurrentIndex(at);
}

void ExteriorWidget::showStateText(int state, int language)
{
    // Rows are sized before the range test, so a language the item was not stored for has a record
    // to show.
    resizeStatusText();
    if (state < 0 || state >= m_text.size() || language < 0 || language >= m_text.at(state).size())
        return;
    // Taken by value because filling the controls writes to the table. A changed size runs
    // textSizeChange(), which stores the style with the alignment still shown from the previous
    // record. Going from right (32) to left (16), the record briefly holds 32, until the alignment
    // box is set from r and stores 16 again. So bold, italic and underline are set before the
    // size, and the alignment last.
    const StateTextRecord r = m_text.at(state).at(language);

    // The font box cannot show a family the system lacks (the default family on most systems):
    // the entry it shows instead is not stored, the record keeps its own family. The other
    // controls' notices store what they show, as the user's own change would.
    m_showingFamily = true;
    showFontFamily(r.fontFamily);
    m_showingFamily = false;
    showColor(ui->btn_color, r.textColor);
    ui->btn_bold->setChecked(r.style & kBold);
    ui->btn_Italic->setChecked(r.style & kItalic);
    ui->btn_underline->setChecked(r.style & kUnderline);
    ui->spin_Size->setValue(r.fontSize);
    ui->edit_text->setPlainText(r.text);
    const int align = alignmentIndex(r.style);
    if (align < ui->combo_Alignment->count())
        ui->combo_Alignment->setCurrentIndex(align);

    if (!m_item)
        return;
    // Passed on directly, since setChecked() does not emit clicked() and a spin box whose value
    // stays the same emits nothing. The family is the record's, not the entry shown in the font
    // box.
    m_item->setFontBold(r.style & kBold);
    m_item->setFontUnderline(r.style & kUnderline);
    m_item->setFontSize(r.fontSize);
    m_item->setFontItalic(r.style & kItalic);
    m_item->setTextColor(r.textColor);
    m_item->setFontName(r.fontFamily);
}

void ExteriorWidget::storeTextStyle()
{
    // Rebuilds the whole style from the controls, so they must already show the current record. An
    // alignment box without a selection counts as centre.
    if (StateTextRecord *r = currentText()) {
        r->style = (ui->btn_bold->isChecked() ? kBold : 0) | (ui->btn_Italic->isChecked() ? kItalic : 0)
            | (ui->btn_underline->isChecked() ? kUnderline : 0)
            | (qMax(0, ui->combo_Alignment->currentIndex()) << kAlignShift);
    }
}

void ExteriorWidget::on_textChanged()
{
    // The edit gives an empty text back for a record's null one; the record keeps its own, so
    // that showing a text stores the same bytes, and the item gets the record's text.
    QString text = ui->edit_text->toPlainText();
    if (StateTextRecord *r = currentText()) {
        if (r->text != text)
            r->text = text;
        text = r->text;
    }
    if (m_item)
        m_item->setText(text);
}

void ExteriorWidget::textSizeChange(int size)
{
    if (StateTextRecord *r = currentText())
        r->fontSize = size;
    storeTextStyle();
    if (m_item)
        m_item->setFontSize(size);
}

void ExteriorWidget::on_combo_Font_currentIndexChanged(int index)
{
    if (!m_ready || m_showingFamily || index < 0)
        return;
    const QString family = ui->combo_Font->itemText(index);
    if (StateTextRecord *r = currentText())
        r->fontFamily = family;
    if (m_item)
        m_item->setFontName(family);
}

void ExteriorWidget::on_combo_Alignment_currentIndexChanged(int index)
{
    // The record keeps the entry's index and the item gets the code: for entry 2 the style holds 2
    // << 4 = 32 and the item receives 6.
    storeTextStyle();
    if (m_item)
        m_item->setAlignment(alignmentCode(index));
}

void ExteriorWidget::on_btn_bold_clicked(bool checked)
{
    ui->btn_bold->setChecked(checked);
    storeTextStyle();
    if (m_item)
        m_item->setFontBold(checked);
}

void ExteriorWidget::on_btn_Italic_clicked(bool checked)
{
    ui->btn_Italic->setChecked(checked);
    storeTextStyle();
    if (m_item)
        m_item->setFontItalic(checked);
}

void ExteriorWidget::on_btn_underline_clicked(bool checked)
{
    ui->btn_underline->setChecked(checked);
    storeTextStyle();
    if (m_item)
        m_item->setFontUnderline(checked);
}

void ExteriorWidget::on_btn_color_clicked()
{
    ui->btn_color->ensurePolished();
    ShapeDialogParts::chooseColour(ui->btn_color, [this](const QColor &color) { setTextColor(color); });
}

void ExteriorWidget::setTextColor(const QColor &color)
{
    showColor(ui->btn_color, color);
    if (StateTextRecord *r = currentText())
        r->textColor = color;
    storeTextStyle();
    if (m_item)
        m_item->setTextColor(color);
}

void ExteriorWidget::on_btn_copyText_clicked()
{
    const int state = ui->spin_StatusIndex->value();
    const int source = copySource();
    const int language = currentLanguage();
    StateTextRecord *target = currentText();
    // With a single state the source is 1 and lies outside the table, so nothing is copied. Only
    // the selected language's record is replaced; the state's other languages keep theirs.
    if (!target || source >= m_text.size() || language >= m_text.at(source).size())
        return;
    *target = m_text.at(source).at(language);
    showStateText(state, language);
}

void ExteriorWidget::on_btn_copyPic_clicked()
{
    const int source = copySource();
    StatePictureRecord *target = currentPicture();
    if (!target || source >= m_picture.size())
        return;
    *target = m_picture.at(source);
    on_spin_StatusIndex_valueChanged(ui->spin_StatusIndex->value());
}

void ExteriorWidget::showStatePicture(int state)
{
    if (state < 0 || state >= m_picture.size())
        return;
    // A copy, because setting the transparency can lead back here. For kind 3, a change from 255
    // to 128 runs on_spin_Trans_valueChanged(), which stores 128 and calls this function again;
    // there setValue(128) changes nothing, so the nesting ends.
    const StatePictureRecord p = m_picture.at(state);
    // The field shows the bare file name; the full path goes to the user folders, from where the
    // file dialog and the library take their start.
    ui->edit_path->setText(QFileInfo(p.picturePath).fileName());
    if (g_userFolders)
        g_userFolders->setPicturePath(p.picturePath);
    ui->spin_Trans->setValue(p.transparency);
    showColor(ui->btn_backcolor, p.backColor);
    ui->check_Flick->setChecked(p.flicker != 0);
    showPictureKind(p.pictureKind);
    pictureChanged();
    update();
}

void ExteriorWidget::showPictureKind(int kind)
{
    const bool colourOnly = kind == 3;
    ui->edit_path->setEnabled(!colourOnly);
    ui->label_color->setEnabled(colourOnly);
    ui->btn_backcolor->setEnabled(colourOnly);
    ui->label_Trans->setEnabled(colourOnly);
    ui->spin_Trans->setEnabled(colourOnly);
}

void ExteriorWidget::pictureChanged()
{
    const StatePictureRecord *p = currentPicture();
    if (m_item && p)
        m_item->setPicture(p->picturePath, p->pictureKind, p->transparency, p->backColor);
}

void ExteriorWidget::choosePicture(int kind, const QString &path)
{
    StatePictureRecord *p = currentPicture();
    if (!p)
        return;
    p->pictureKind = kind;
    p->picturePath = path;
    showStatePicture(ui->spin_StatusIndex->value());
    if (g_userFolders)
        g_userFolders->setPicturePath(path);
}

void ExteriorWidget::on_btn_picture_clicked()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("打开文件"), g_userFolders ? g_userFolders->picturePath() : QString(),
                                                      tr("Images (*.png *.jpg *.jpeg *.bmp *.svg *.tvg)"));
    if (file.isEmpty())
        return;
    // A file that Qt can load as an image becomes kind 0. The suffix test comes second and wins
    // where both hold, so .tvg in either case ends as kind 1. A file that passes neither test
    // leaves the record unchanged.
    if (!QImage(file).isNull())
        choosePicture(0, file);
    if (QFileInfo(file).suffix().toUpper() == QLatin1String("TVG"))
        choosePicture(1, file);
}

// The library opens on the gallery of the picture last shown or chosen, the state's own.
void ExteriorWidget::on_btn_lib_clicked()
{
    const QString path = ImageLibraryDialog::getImage(this, g_userFolders ? g_userFolders->picturePath() : QString());
    if (!path.isEmpty())
        choosePicture(1, path);
}

void ExteriorWidget::on_btn_no_clicked()
{
    if (StatePictureRecord *p = currentPicture()) {
        p->pictureKind = 3;
        showStatePicture(ui->spin_StatusIndex->value());
    }
}

void ExteriorWidget::on_btn_backcolor_clicked()
{
    ui->btn_backcolor->ensurePolished();
    ShapeDialogParts::chooseColour(ui->btn_backcolor, [this](const QColor &color) { setBackColor(color); });
}

void ExteriorWidget::setBackColor(const QColor &color)
{
    showColor(ui->btn_backcolor, color);
    StatePictureRecord *p = currentPicture();
    if (!p)
        return;
    p->backColor = color;
    // The colour is stored for any kind, but only kind 3, the colour-only one, needs the preview
    // refreshed.
    if (p->pictureKind == 3)
        showStatePicture(ui->spin_StatusIndex->value());
}

void ExteriorWidget::on_spin_Trans_valueChanged(int value)
{
    StatePictureRecord *p = currentPicture();
    if (!p)
        return;
    p->transparency = value;
    if (p->pictureKind == 3)
        showStatePicture(ui->spin_StatusIndex->value());
}

void ExteriorWidget::on_check_Flick_clicked(bool checked)
{
    ui->check_Flick->setChecked(checked);
    if (StatePictureRecord *p = currentPicture())
        p->flicker = checked ? 1 : 0;
}

void ExteriorWidget::on_checkBox_3D_clicked()
{
    m_b3D = ui->checkBox_3D->isChecked();
}
