/*
 * Drives a preview bar from the page's controls. initData makes a fresh AlarmBar or clones the
 * given one, and setWorkingItem binds an ItemModifier to it. From then on the colour, font and
 * pattern controls pass their changes through that modifier to the bar's children, while speed,
 * direction, order and groups wait for saveData. saveData collects the controls in the page's
 * members first and then copies these to the working bar. on_Shape_clicked swaps the working bar
 * for another and puts the current look onto it.
 */
#include "qdynalarmbargendlg.h"
#include "ui_qdynalarmbargendlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QPushButton>

#include <iterator>

#include "alarmbar.h"
#include "colortext.h"
#include "dialogcombos.h"
#include "dialoghost.h"
#include "itemcloner.h"
#include "itemmodifier.h"
#include "language.h"
#include "loadshape.h"
#include "pagecolors.h"

namespace {

const char kFrameColor[] = "mFramRect.BackColor";
const char kBackColor[] = "mBackRect.BackColor";
const char kForeColor[] = "mBackRect.FrontColor";
const char kTextColor[] = "mText.FontColor";

} // namespace

QDynAlarmBarGenDlg::QDynAlarmBarGenDlg(QWidget *parent) : QWidget(parent), ui(new Ui_QDynAlarmBarGenDlg)
{
    ui->setupUi(this);
    // The fill patterns are offered in a dialog over the main window only.
    if (g_dialogHost)
        initPatternCombo(ui->Pattern);
    // The ids 1 and 2 are the very numbers kept in m_nDirection and m_nOrder: initData looks a
    // button up by them and saveData stores checkedId().
    m_directionGroup = new QButtonGroup(this);
    m_directionGroup->addButton(ui->Left, 1);
    m_directionGroup->addButton(ui->Right, 2);
    m_orderGroup = new QButtonGroup(this);
    m_orderGroup->addButton(ui->Time, 1);
    m_orderGroup->addButton(ui->Time_Re, 2);
    m_bInit = true;
}

// The item must still exist here because its scene() is read, so a preview scene that owns it has
// to outlive this page.
QDynAlarmBarGenDlg::~QDynAlarmBarGenDlg()
{
    delete m_pModifier;
    // A working bar that never reached a preview scene has no other owner.
    if (m_pItem && !m_pItem->scene())
        delete m_pItem;
    delete ui;
}

// The previous item is not deleted here; that is the caller's task. The modifier is made for one
// item, so it is renewed whenever the item changes.
void QDynAlarmBarGenDlg::setWorkingItem(QGraphicsItem *item)
{
    m_pItem = item;
    delete m_pModifier;
    m_pModifier = new ItemModifier(item);
}

void QDynAlarmBarGenDlg::initData(AlarmBar *bar)
{
    if (!bar) {
        auto *made = new AlarmBar();
        made->createChildren();
        setWorkingItem(made);
        m_pModifier->setChildProperty(QStringLiteral("mText.Text"), AlarmBar::sampleText());
        // The children were built in these colours: no setter needs to run.
        showColor(ui->Frame_Color, QColor(224, 224, 224));
        showColor(ui->FG_Color, QColor(0, 0, 0));
        showColor(ui->BG_Color, QColor(192, 192, 192));
        showColor(ui->Text_Color, QColor(0, 0, 0));
        ui->FontSize->setCurrentIndex(1);
        m_directionGroup->button(1)->setChecked(true);
        m_orderGroup->button(1)->setChecked(true);
        m_bAllGroupsEdit = true;
        return;
    }
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, bar);
    // Bound before the controls are filled, since setting Pattern and FontSize runs slots that
    // need the modifier. The settings are then read from the given bar, not from the clone.
    setWorkingItem(copy);
    m_nReserved1 = bar->m_nReserved1;
    m_frameColor = bar->m_frameColor;
    m_backColor = bar->m_backColor;
    m_foreColor = bar->m_foreColor;
    m_textColor = bar->m_textColor;
    m_nPattern = bar->m_nPattern;
    m_nFontSize = bar->m_nFontSize;
    m_bAllGroups = bar->m_bAllGroups;
    m_nReserved2 = bar->m_nReserved2;
    m_nReserved3 = bar->m_nReserved3;
    m_nSpeed = bar->m_nSpeed;
    m_nDirection = bar->m_nDirection;
    m_nOrder = bar->m_nOrder;
    m_groups = bar->m_groups;
    showColor(ui->Frame_Color, m_frameColor);
    showColor(ui->FG_Color, m_foreColor);
    showColor(ui->BG_Color, m_backColor);
    showColor(ui->Text_Color, m_textColor);
    ui->Pattern->setCurrentIndex(m_nPattern);
    // A size the list lacks selects nothing, and OK then stores 0.
    ui->FontSize->setCurrentIndex(
        ui->FontSize->findText(QString::number(m_nFontSize), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The box shows the speed within its range, and OK stores what it shows.
    ui->Speed->setValue(m_nSpeed);
    // A stored choice no button has leaves the group unchecked, and OK stores none (-1).
    if (QAbstractButton *button = m_directionGroup->button(m_nDirection))
        button->setChecked(true);
    if (QAbstractButton *button = m_orderGroup->button(m_nOrder))
        button->setChecked(true);
    m_bAllGroupsEdit = m_bAllGroups;
    m_groupsEdit = m_groups;
}

void QDynAlarmBarGenDlg::saveData(const ItemSecurity &security)
{
    m_frameColor = shownColor(ui->Frame_Color);
    m_foreColor = shownColor(ui->FG_Color);
    m_backColor = shownColor(ui->BG_Color);
    m_textColor = shownColor(ui->Text_Color);
    m_nPattern = ui->Pattern->currentIndex();
    m_nFontSize = ui->FontSize->currentIndex() >= 0 ? ui->FontSize->currentText().toInt() : 0;
    m_nSpeed = ui->Speed->value();
    m_nDirection = m_directionGroup->checkedId();
    m_nOrder = m_orderGroup->checkedId();
    m_bAllGroups = m_bAllGroupsEdit;
    if (!m_bAllGroups)
        m_groups = m_groupsEdit;
    auto *bar = dynamic_cast<AlarmBar *>(m_pItem);
    if (!bar)
        return;
    // After on_Shape_clicked the working bar is a clone of a library shape with settings of its
    // own, so all members are written, including the reserved ones the page only carries along
    // from initData.
    bar->m_nReserved1 = m_nReserved1;
    bar->m_frameColor = m_frameColor;
    bar->m_backColor = m_backColor;
    bar->m_foreColor = m_foreColor;
    bar->m_textColor = m_textColor;
    bar->m_nPattern = m_nPattern;
    bar->m_nFontSize = m_nFontSize;
    bar->m_bAllGroups = m_bAllGroups;
    bar->m_nReserved2 = m_nReserved2;
    bar->m_nReserved3 = m_nReserved3;
    bar->m_nSpeed = m_nSpeed;
    bar->m_nDirection = m_nDirection;
    bar->m_nOrder = m_nOrder;
    bar->m_groups = m_groups;
    bar->setSecurity(security);
}

void QDynAlarmBarGenDlg::on_btn_groupset_clicked()
{
}

void QDynAlarmBarGenDlg::on_Shape_clicked()
{
    if (!m_pItem)
        return;
    LoadShape picker(this);
    if (picker.exec() != QDialog::Accepted || !picker.m_pSelectItem)
        return;
    QGraphicsItem *picked = picker.m_pSelectItem;
    // The picked shape is taken over from the picker: this function deletes it on both paths
    // below, so the picker must not keep a pointer to it.
    picker.m_pSelectItem = nullptr;
    // Only a bar takes the settings and the permission record on OK: any other shape would
    // leave the dialog's result without them.
    if (!dynamic_cast<AlarmBar *>(picked)) {
        delete picked;
        QMessageBox box(QMessageBox::Warning, pickText("提示", "Prompt"),
                        pickText("所选图形不是动态报警条，不能用作报警条的外形！",
                                 "The chosen shape is not a dynamic alarm bar and cannot be its look!"),
                        QMessageBox::NoButton, this);
        box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    const QRectF old = m_pItem->sceneBoundingRect();
    QGraphicsItem *copy = nullptr;
    // Cloned before the old bar is touched, so a failed clone leaves the preview as it is.
    ItemCloner().cloneItem(copy, picked);
    delete picked;
    if (!copy)
        return;
    QGraphicsScene *scene = m_pItem->scene();
    // removeItem hands ownership back to the caller, which is why the item is then deleted by
    // hand. The scene is fetched beforehand because the item can no longer name it afterwards.
    if (scene)
        scene->removeItem(m_pItem);
    delete m_pItem;
    setWorkingItem(copy);
    m_bShapePicked = true;
    if (scene)
        scene->addItem(copy);
    // The new bar arrives with the library's look, so the page's choices are applied again. The
    // combo slots are called directly, as their indexes did not change and nothing would be
    // signalled.
    m_pModifier->setChildProperty(QStringLiteral("mText.Text"), AlarmBar::sampleText());
    setFrameColor(shownColor(ui->Frame_Color));
    setFGColor(shownColor(ui->FG_Color));
    setBGColor(shownColor(ui->BG_Color));
    setTextColor(shownColor(ui->Text_Color));
    on_Pattern_currentIndexChanged(ui->Pattern->currentIndex());
    on_FontSize_currentIndexChanged(ui->FontSize->currentIndex());
    // Measured after text, font and pattern are set, as these can alter the extent. The top left
    // corner is kept: old (40, 30) and new (10, 5) give moveBy(30, 25).
    const QRectF now = copy->sceneBoundingRect();
    copy->moveBy(old.left() - now.left(), old.top() - now.top());
}

void QDynAlarmBarGenDlg::pickFor(QPushButton *button, void (QDynAlarmBarGenDlg::*apply)(const QColor &))
{
    QColor chosen;
    if (pickColor(shownColor(button), &chosen))
        (this->*apply)(chosen);
}

void QDynAlarmBarGenDlg::on_Text_Color_clicked()
{
    pickFor(ui->Text_Color, &QDynAlarmBarGenDlg::setTextColor);
}

void QDynAlarmBarGenDlg::on_BG_Color_clicked()
{
    pickFor(ui->BG_Color, &QDynAlarmBarGenDlg::setBGColor);
}

void QDynAlarmBarGenDlg::on_FG_Color_clicked()
{
    pickFor(ui->FG_Color, &QDynAlarmBarGenDlg::setFGColor);
}

void QDynAlarmBarGenDlg::on_Frame_Color_clicked()
{
    pickFor(ui->Frame_Color, &QDynAlarmBarGenDlg::setFrameColor);
}

void QDynAlarmBarGenDlg::on_FontSize_currentIndexChanged(int index)
{
    if (!m_bInit || !m_pModifier)
        return;
    static const int kSizes[] = {12, 16, 24, 48, 64, 96, 192};
    // Sizes go by position, so the combo must list the same values in the same order: saveData
    // stores the combo's text, not this number. Index 2 gives 24, and -1 gives 0.
    const int size = index >= 0 && index < int(std::size(kSizes)) ? kSizes[index] : 0;
    m_pModifier->setChildProperty(QStringLiteral("mText.FontSize"), size);
}

void QDynAlarmBarGenDlg::on_Pattern_currentIndexChanged(int index)
{
    if (!m_bInit || !m_pModifier)
        return;
    m_pModifier->setChildProperty(QStringLiteral("mBackRect.Pattern"), index);
    // The frame and the children's style take only 0 or 1: pattern 5 gives 5 for the background
    // and 1 for both of these, pattern 0 gives 0 for all three.
    const int framePattern = index != 0 ? 1 : 0;
    m_pModifier->setChildProperty(QStringLiteral("mFramRect.Pattern"), framePattern);
    m_pModifier->setChildrenStyle(framePattern);
}

// Button and bar change together, since saveData and on_Shape_clicked read the colour back from
// the button. Without a modifier only the button changes.
void QDynAlarmBarGenDlg::setColorOf(QPushButton *button, const char *key, const QColor &color)
{
    showColor(button, color);
    if (m_pModifier)
        m_pModifier->setChildProperty(QLatin1String(key), colorToString(color));
}

void QDynAlarmBarGenDlg::setFrameColor(const QColor &color)
{
    setColorOf(ui->Frame_Color, kFrameColor, color);
}

void QDynAlarmBarGenDlg::setFGColor(const QColor &color)
{
    setColorOf(ui->FG_Color, kForeColor, color);
}

void QDynAlarmBarGenDlg::setBGColor(const QColor &color)
{
    setColorOf(ui->BG_Color, kBackColor, color);
}

void QDynAlarmBarGenDlg::setTextColor(const QColor &color)
{
    setColorOf(ui->Text_Color, kTextColor, color);
}
