/*
 * Backs the page where a history trend's curves and fill colours are set. m_vecChannels is the
 * working copy: initData fills it from the item, choosing a curve shows its record, an edit goes
 * to the record selected in CB_CurrentValue, and saveData hands the whole list to the new item.
 * The combo slots also run when code moves a combo, so the order in which the lists are filled
 * matters. The two fill colours have no field here; their buttons hold them until saveData.
 */
#include "qhistrenddisplaygendlg.h"

#include <QDoubleValidator>
#include <QLocale>

#include "chartaxespage.h"
#include "projectsysdata.h"
#include "qhistrendattr.h"
#include "ui_qhistrenddisplaygendlg.h"

namespace {

constexpr int kMaxCurves = QHistrendAttr::kMaxCurves;

int groupChannels(const DataLogGroup *group)
{
    return group ? int(group->channels.size()) : 0;
}

// Counts and channel numbers come from the entry's text and so start at 1; 0 stands for no
// selection.
int selectedNumber(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentText().toInt();
}

} // namespace

QHisTrendDisplayGenDlg::QHisTrendDisplayGenDlg(QWidget *parent)
    : QWidget(parent), ui(new Ui::QHisTrendDisplayGenDlg)
{
    ui->setupUi(this);
    const DataLogGroup *group = QHistrendAttr::projectDataLog();
    if (group)
        ui->DataLagger->addItem(group->sHisdatalogName);
    // The sources go in before the counts: filling NumberofCurve runs its slot, which gives an
    // added record the first source in the list.
    const int n = qMin(groupChannels(group), kMaxCurves);
    // The first source added selects itself and so names the first curve.
    for (int i = 0; i < n; ++i)
        ui->CB_DataSource->addItem(group->channels.at(i).sAddrName);
    ui->NumberofCurve->clear();
    for (int i = 1; i <= n; ++i)
        ui->NumberofCurve->addItem(QString::number(i));
    // Starts with as many curves as the group allows: 3 channels give the entries 1 to 3 and index
    // 2, no channel gives index -1.
    ui->NumberofCurve->setCurrentIndex(n - 1);

    validator = new QDoubleValidator(this);
    validator->setDecimals(4);
    validator->setLocale(QLocale::c());
    for (QLineEdit *edit : {ui->LE_Max, ui->LE_Min}) {
        edit->setValidator(validator);
        edit->setMaxLength(15);
    }
}

QHisTrendDisplayGenDlg::~QHisTrendDisplayGenDlg()
{
    // ui is only the struct of widget pointers; the widgets are children of the page and go with
    // it.
    delete ui;
}

void QHisTrendDisplayGenDlg::initData(QHistrendAttr *item)
{
    if (!item) {
        initDefault();
        return;
    }
    setBackColor(item->m_backColor);
    setBGColor(item->m_bgColor);
    ui->DataLagger->setCurrentIndex(0);
    const int channels = groupChannels(QHistrendAttr::projectDataLog());
    int count = item->m_nCurveNum;
    int current = item->m_nCurrentChannel - 1;
    // With 6 curves stored and 4 channels in the group, the count becomes 4 and the first curve is
    // shown. A current channel beyond the count also falls back to the first.
    if (item->m_nCurveNum > channels) {
        item->m_nCurveNum = channels;
        count = channels;
        current = 0;
    } else if (current >= count) {
        current = 0;
    }
    ui->NumberofCurve->setCurrentIndex(count - 1);
    ui->CB_CurrentValue->setCurrentIndex(current);
    // The records go in after the combos have moved, because the combos' slots write into
    // m_vecChannels. The slot is then called by hand: the combo may already stand at this index
    // and would send no signal for the new records.
    m_vecChannels = item->m_channels;
    on_CB_CurrentValue_currentIndexChanged(current);
}

void QHisTrendDisplayGenDlg::initDefault()
{
    setBackColor(QColor(240, 240, 240));
    setBGColor(QColor(255, 255, 0));
    // This red lasts only while the page has no record; otherwise the next call shows the first
    // record's own colour.
    ChartAxesPage::showColour(ui->PB_showColor, QColor(255, 0, 0));
    on_CB_CurrentValue_currentIndexChanged(0);
    on_CB_DataSource_currentIndexChanged(ui->CB_DataSource->currentIndex());
    on_NumberofCurve_currentIndexChanged(ui->NumberofCurve->currentIndex());
}

void QHisTrendDisplayGenDlg::saveData(QHistrendAttr *item)
{
    if (!item)
        return;
    // The list can be longer than the curve count, as lowering the count keeps the records;
    // m_nCurveNum tells how many are in use.
    item->m_channels = m_vecChannels;
    item->m_backColor = ChartAxesPage::shownColour(ui->BackColor);
    item->m_bgColor = ChartAxesPage::shownColour(ui->BGColor);
    item->m_nCurveNum = selectedNumber(ui->NumberofCurve);
    item->m_sDataLogger = ui->DataLagger->currentIndex() < 0 ? QLatin1String("") : ui->DataLagger->currentText();
    item->m_nCurrentChannel = selectedNumber(ui->CB_CurrentValue);
}

// The pointer goes into m_vecChannels, so use it at once: an append or a new list can move the
// records.
HisChannelPara *QHisTrendDisplayGenDlg::selectedChannel()
{
    const int index = ui->CB_CurrentValue->currentIndex();
    if (index < 0)
        return nullptr;
    while (m_vecChannels.size() <= index)
        m_vecChannels.append(HisChannelPara());
    return &m_vecChannels[index];
}

// --- Showing a channel and choosing the count ----------------------------------------------

void QHisTrendDisplayGenDlg::on_CB_CurrentValue_currentIndexChanged(int index)
{
    // A page without records (an item handed in none) has nothing to show.
    if (index < 0 || m_vecChannels.isEmpty())
        return;
    if (index >= m_vecChannels.size())
        index = 0;
    // The slots below write into the list: show from a copy.
    const HisChannelPara shown = m_vecChannels.at(index);
    // A stored source the data log lacks selects nothing and stays the channel's until the user
    // chooses one; the box shows its name meanwhile.
    ui->CB_DataSource->setPlaceholderText(shown.sDataSource);
    // findText gives -1 for an unknown source and the data source slot ignores negative indexes,
    // so the stored name survives being shown.
    ui->CB_DataSource->setCurrentIndex(
        ui->CB_DataSource->findText(shown.sDataSource, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // setText does not emit editingFinished, so showing a range does not by itself write the
    // trimmed text back.
    ui->LE_Min->setText(ChartAxesPage::trimmedNumber(shown.dMin));
    ui->LE_Max->setText(ChartAxesPage::trimmedNumber(shown.dMax));
    ui->LE_Min->setCursorPosition(0);
    ui->LE_Max->setCursorPosition(0);
    ChartAxesPage::showColour(ui->PB_showColor, shown.color);
    // Styles count from 1 and entries from 0: style 3 selects entry 2, and the style slot turns 2
    // back into 3.
    ui->CB_lineStyle->setCurrentIndex(shown.nLineStyle - 1);
}

void QHisTrendDisplayGenDlg::on_NumberofCurve_currentIndexChanged(int index)
{
    // Index 2 means 3 curves; no selection counts as one curve.
    const int curves = (index < 0 ? 0 : index) + 1;
    ui->CB_CurrentValue->clear();
    for (int i = 1; i <= curves; ++i)
        ui->CB_CurrentValue->addItem(QString::number(i));
    // A curve the page adds shows the first data source, so it is stored with that source: a
    // curve without one would fail the compile although the page showed it bound.
    while (m_vecChannels.size() < curves) {
        HisChannelPara added;
        if (ui->CB_DataSource->count() > 0)
            added.sDataSource = ui->CB_DataSource->itemText(0);
        m_vecChannels.append(added);
    }
    ui->CB_CurrentValue->setCurrentIndex(0);
}

// --- Channel edits -------------------------------------------------------------------------

void QHisTrendDisplayGenDlg::on_CB_DataSource_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    if (HisChannelPara *c = selectedChannel())
        c->sDataSource = ui->CB_DataSource->itemText(index);
}

void QHisTrendDisplayGenDlg::on_CB_lineStyle_currentIndexChanged(int index)
{
    if (HisChannelPara *c = selectedChannel())
        c->nLineStyle = index + 1;
}

void QHisTrendDisplayGenDlg::on_LE_Max_editingFinished()
{
    // With a validator set, editingFinished is not sent for text it does not accept, so an emptied
    // box leaves the stored value as it was.
    if (HisChannelPara *c = selectedChannel())
        c->dMax = ui->LE_Max->text().toDouble();
}

void QHisTrendDisplayGenDlg::on_LE_Min_editingFinished()
{
    if (HisChannelPara *c = selectedChannel())
        c->dMin = ui->LE_Min->text().toDouble();
}

// --- Colours -------------------------------------------------------------------------------

void QHisTrendDisplayGenDlg::pickColour(QPushButton *button, void (QHisTrendDisplayGenDlg::*setter)(const QColor &))
{
    QColor chosen;
    if (ChartAxesPage::chooseColour(button, &chosen))
        (this->*setter)(chosen);
}

void QHisTrendDisplayGenDlg::on_BGColor_clicked()
{
    pickColour(ui->BGColor, &QHisTrendDisplayGenDlg::setBGColor);
}

void QHisTrendDisplayGenDlg::on_BackColor_clicked()
{
    pickColour(ui->BackColor, &QHisTrendDisplayGenDlg::setBackColor);
}

void QHisTrendDisplayGenDlg::on_PB_showColor_clicked()
{
    pickColour(ui->PB_showColor, &QHisTrendDisplayGenDlg::setCheckLineColor);
}

void QHisTrendDisplayGenDlg::setBackColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->BackColor, colour);
}

void QHisTrendDisplayGenDlg::setBGColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->BGColor, colour);
}

// Unlike the fill colours, a curve's colour goes into its record at once: the button shows another
// curve's colour as soon as the selection changes.
void QHisTrendDisplayGenDlg::setCheckLineColor(const QColor &colour)
{
    ChartAxesPage::showColour(ui->PB_showColor, colour);
    if (HisChannelPara *c = selectedChannel())
        c->color = colour;
}
