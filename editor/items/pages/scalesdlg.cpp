// The scale's settings page.
#include "scalesdlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QIntValidator>

#include "dialogcombos.h"
#include "itemmodifier.h"
#include "language.h"
#include "pagecolors.h"
#include "scaleitem.h"
#include "ui_scalesdlg.h"

namespace {

// Writes the colour as decimal parts joined by plus signs, black as "0+0+0", the form saveData()
// stores. Alpha is not kept.
QString colourText(const QColor &c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

ScalesDlg::ScalesDlg(QWidget *parent) : QWidget(parent), ui(new Ui::ScalesDlg)
{
    // setupUi() also connects the on_<widget>_<signal> slots by name, so renaming a widget or such
    // a slot silently cuts the link.
    ui->setupUi(this);
    fitLabels(this);
    // The ids are the position codes stored in nDirection. idClicked comes from a user's click and
    // not from setChecked(), so code that checks a button must fill the text directions itself.
    m_directionGroup = new QButtonGroup(this);
    m_directionGroup->addButton(ui->m_radio1, 1);
    m_directionGroup->addButton(ui->m_radio2, 2);
    m_directionGroup->addButton(ui->m_radio3, 3);
    m_directionGroup->addButton(ui->m_radio4, 4);
    // Both edits share this validator, which the page owns. It restrains typing, not setText(),
    // and lets an empty text or a lone minus sign stand while the user types, so minText() and
    // maxText() may return those.
    auto *validator = new QIntValidator(this);
    ui->m_maxedit->setValidator(validator);
    ui->m_minedit->setValidator(validator);
    connect(m_directionGroup, &QButtonGroup::idClicked, this, &ScalesDlg::OnScaleDirectionChange);
}

ScalesDlg::~ScalesDlg()
{
    delete ui;
}

int ScalesDlg::direction() const
{
    return m_directionGroup->checkedId();
}

QColor ScalesDlg::lineColor() const
{
    return shownColor(ui->m_linecolorbtn);
}

QColor ScalesDlg::textColor() const
{
    return shownColor(ui->m_textcolorbtn);
}

int ScalesDlg::mainCount() const
{
    return ui->m_mainspin->value();
}

int ScalesDlg::subCount() const
{
    return ui->m_subspin->value();
}

bool ScalesDlg::showsText() const
{
    return ui->m_showtextcheck->isChecked();
}

// The list holds the sizes from 5 up: the size is the index + 5.
int ScalesDlg::fontPixelSize() const
{
    // Index 11 gives 16; with nothing selected the index is -1 and the result 4.
    return ui->m_fontsizecmb->currentIndex() + 5;
}

int ScalesDlg::fontIndex() const
{
    return ui->m_fontsizecmb->currentIndex();
}

int ScalesDlg::textDirection() const
{
    return ui->m_textdirectioncmb->currentIndex();
}

// The entries are the decimal counts from 0 up.
int ScalesDlg::decimals() const
{
    return ui->m_pointnumcmb->currentIndex();
}

QString ScalesDlg::minText() const
{
    return ui->m_minedit->text();
}

QString ScalesDlg::maxText() const
{
    return ui->m_maxedit->text();
}

QLineEdit *ScalesDlg::minEdit() const
{
    return ui->m_minedit;
}

// The common end of the edit slots. Until m_bInit is set, filling the widgets asks for no redraw.
void ScalesDlg::changed()
{
    if (m_bInit)
        emit DrawScales();
}

// Fills a page for a new scale. On a first fill m_bInit is still false, so the setters below emit
// no DrawScales and the owner has to make the first drawing itself.
void ScalesDlg::initDefault()
{
    showColor(ui->m_linecolorbtn, Qt::black);
    showColor(ui->m_textcolorbtn, Qt::black);
    ui->m_showtextcheck->setChecked(true);
    // Entry 11 is size 16, as the list starts at 5.
    ui->m_fontsizecmb->setCurrentIndex(11);
    ui->m_minedit->setText(QStringLiteral("0"));
    ui->m_maxedit->setText(QStringLiteral("100"));
    // setChecked() does not run OnScaleDirectionChange(), so the text directions for position 2
    // are added by hand below.
    ui->m_radio2->setChecked(true);
    // A new page offers its own English names; a position change the short ones.
    ui->m_textdirectioncmb->clear();
    ui->m_textdirectioncmb->addItem(pickText("向上", "Upward"));
    ui->m_textdirectioncmb->addItem(pickText("向下", "Down"));
    ui->m_textdirectioncmb->setCurrentIndex(0);
    m_bInit = true;
}

// Loads a stored scale into the widgets without changing the item. A null item leaves the widgets
// as they are and still marks the page ready.
void ScalesDlg::initData(CalibrationItem *item)
{
    if (item) {
        const ScaleInfo &i = item->m_info;
        showColor(ui->m_linecolorbtn, ItemModifier::stringToColor(i.sLineColor));
        showColor(ui->m_textcolorbtn, ItemModifier::stringToColor(i.sTextColor));
        // A stored position no button has leaves the group unchecked and the text directions
        // empty; OK then stores none (-1). The spin boxes show the counts within their ranges.
        if (QAbstractButton *button = m_directionGroup->button(i.nDirection))
            button->setChecked(true);
        // Must come before the text direction is selected: it clears and refills that list, which
        // would lose a selection made earlier.
        OnScaleDirectionChange(i.nDirection);
        ui->m_textdirectioncmb->setCurrentIndex(i.nTextDirection);
        ui->m_mainspin->setValue(i.nMainScale);
        ui->m_subspin->setValue(i.nSubScale);
        ui->m_showtextcheck->setChecked(i.bShowText);
        ui->m_minedit->setText(i.sMin);
        ui->m_maxedit->setText(i.sMax);
        ui->m_fontsizecmb->setCurrentIndex(i.nFontSize);
        ui->m_pointnumcmb->setCurrentIndex(i.nPointNum);
        // setChecked() emits no clicked signal, so the fields that depend on the box are enabled
        // or disabled by this direct call.
        on_m_showtextcheck_clicked(i.bShowText);
    }
    m_bInit = true;
}

// Copies the page into the caller's record. Choices from lists are stored as a list place and
// mostly with the shown text too: size 16 gives nFontSize 11, not 16. initData() reads the places
// back, so the order of the lists' entries is part of the stored format.
void ScalesDlg::saveData(ScaleInfo *info)
{
    if (!info)
        return;
    info->sLineColor = colourText(lineColor());
    info->sTextColor = colourText(textColor());
    info->nDirection = qint16(m_directionGroup->checkedId());
    info->nTextDirection = qint16(ui->m_textdirectioncmb->currentIndex());
    info->sTextDirection = ui->m_textdirectioncmb->currentText();
    info->nMainScale = qint16(ui->m_mainspin->value());
    info->nSubScale = qint16(ui->m_subspin->value());
    info->bShowText = ui->m_showtextcheck->isChecked();
    info->sMax = ui->m_maxedit->text();
    info->sMin = ui->m_minedit->text();
    info->nFontSize = qint16(ui->m_fontsizecmb->currentIndex());
    info->sFontSize = ui->m_fontsizecmb->currentText();
    info->nPointNum = qint16(ui->m_pointnumcmb->currentIndex());
}

void ScalesDlg::fillTextDirections(const char *first, const char *second, const char *firstEnglish,
                                   const char *secondEnglish)
{
    ui->m_textdirectioncmb->addItem(pickText(first, firstEnglish));
    ui->m_textdirectioncmb->addItem(pickText(second, secondEnglish));
}

void ScalesDlg::OnScaleDirectionChange(int id)
{
    // Clearing sets the index to -1 and the first added entry makes it 0. Once the page is ready
    // each of these changes emits DrawScales, so a listener can meet textDirection() at -1 on the
    // way. The choice ends on the first entry, and an id outside 1 to 4 leaves the list empty.
    ui->m_textdirectioncmb->clear();
    if (id == 1 || id == 2)
        fillTextDirections("向上", "向下", "Up", "Down");
    else if (id == 3 || id == 4)
        fillTextDirections("向左", "向右", "Left", "Right");
    changed();
}

void ScalesDlg::OnSetTextColor(const QColor &color)
{
    showColor(ui->m_textcolorbtn, color);
    changed();
}

void ScalesDlg::OnSetLineColor(const QColor &color)
{
    showColor(ui->m_linecolorbtn, color);
    changed();
}

// One click runs both overloads: this one asks for the redraw, the one with the flag switches the
// dependent fields.
void ScalesDlg::on_m_showtextcheck_clicked()
{
    emit DrawScales();
}

// Also called by initData(), which is why it emits nothing itself.
void ScalesDlg::on_m_showtextcheck_clicked(bool checked)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->label_5), static_cast<QWidget *>(ui->label_6),
                       static_cast<QWidget *>(ui->label_7), static_cast<QWidget *>(ui->label_8),
                       static_cast<QWidget *>(ui->m_minedit), static_cast<QWidget *>(ui->m_maxedit),
                       static_cast<QWidget *>(ui->m_fontsizecmb), static_cast<QWidget *>(ui->m_pointnumcmb)})
        w->setEnabled(checked);
}

void ScalesDlg::on_m_pointnumcmb_currentIndexChanged(int)
{
    changed();
}

void ScalesDlg::on_m_pointnumcmb_highlighted(int)
{
    changed();
}

void ScalesDlg::on_m_fontsizecmb_currentIndexChanged(int)
{
    changed();
}

void ScalesDlg::on_m_textdirectioncmb_currentIndexChanged(int)
{
    changed();
}

void ScalesDlg::on_m_maxedit_textChanged(const QString &)
{
    changed();
}

void ScalesDlg::on_m_minedit_textChanged(const QString &)
{
    changed();
}

void ScalesDlg::on_m_mainspin_valueChanged(int)
{
    changed();
}

void ScalesDlg::on_m_subspin_valueChanged(int)
{
    changed();
}

void ScalesDlg::on_m_textcolorbtn_clicked()
{
    QColor c;
    // A cancelled colour dialog returns false and leaves the button and the drawing alone.
    if (pickColor(textColor(), &c))
        OnSetTextColor(c);
}

void ScalesDlg::on_m_linecolorbtn_clicked()
{
    QColor c;
    if (pickColor(lineColor(), &c))
        OnSetLineColor(c);
}
