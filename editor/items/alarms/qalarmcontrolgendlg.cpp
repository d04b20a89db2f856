/*
 * Moves alarm table settings between an item and the page's widgets. initData copies the
 * attributes of an alarm or history alarm item, fits the titles to the project's languages and
 * sets the widgets; saveData gathers the widgets into m_attr. Titles go another way: the edit
 * slots write each change straight into m_titles, at the language the combo shows. Setting a
 * widget from code runs these slots too, so m_titles must be filled before the widgets are.
 */
#include "qalarmcontrolgendlg.h"

#include <QCoreApplication>

#include "alarmitem.h"
#include "projectlanguages.h"
#include "hisalarmitem.h"
#include "language.h"
#include "pagecolors.h"
#include "projectrecords.h"
#include "sysparameter.h"
#include "ui_qalarmcontrolgendlg.h"

namespace {

// The name is translated, so the entry added in the constructor and the lookups in initDefault and
// initData must both come from here, or findText would find nothing.
QString songFont()
{
    return QCoreApplication::translate("QAlarmControlGenDlg", "宋体");
}

} // namespace

QAlarmControlGenDlg::QAlarmControlGenDlg(QWidget *parent) : QWidget(parent), ui(new Ui_QAlarmControlGenDlg)
{
    ui->setupUi(this);
    if (SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr)
        for (const QString &name : std::as_const(sys->model.languageNames))
            ui->lanCombox->addItem(name);
    ui->fontCombox->addItem(songFont());
    ui->fontCombox->setCurrentIndex(0);
    // setupUi connects the slots by name, and the first item added to an empty combo selects
    // itself and signals a change. Slots that test this flag ignore the filling above.
    m_bInit = true;
}

QAlarmControlGenDlg::~QAlarmControlGenDlg()
{
    delete ui;
}

// The pointer leads into m_titles and is good only until that vector is resized or reassigned. An
// empty combo has index -1 and gives null, so callers test the result.
AlarmTitleEntry *QAlarmControlGenDlg::currentEntry()
{
    const int i = ui->lanCombox->currentIndex();
    return i >= 0 && i < m_titles.size() ? &m_titles[i] : nullptr;
}

// The titles come first because the widget calls below write into them through the slots. m_attr
// is not touched; the defaults reach it from the widgets in saveData.
void QAlarmControlGenDlg::initDefault()
{
    m_titles.clear();
    for (int i = 0; i < projectLanguageCount(); ++i)
        m_titles.append(defaultAlarmTitles());
    ui->fontCombox->setCurrentIndex(ui->fontCombox->findText(songFont()));
    ui->fontSize->setCurrentIndex(1);
    setfbackcolorbtnColor(QColor(224, 224, 224));
    setfframcolorbtnColor(Qt::black);
    settbackcolorbtnColor(QColor(255, 255, 0));
    setttextcolorbtnColor(Qt::black);
    setfontcolorbtnColor(Qt::black);
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    const int current = sys ? sys->model.currentLanguage : 0;
    // The language is chosen before the three titles are set, as their slots write into the entry
    // of that language only. The others keep what defaultAlarmTitles gave them.
    ui->lanCombox->setCurrentIndex(current);
    ui->m_timecheck->setChecked(true);
    ui->m_datecheck->setChecked(true);
    // setChecked emits toggled but not clicked, so the slots that enable the title fields are
    // called by hand.
    on_m_timecheck_clicked();
    on_m_datecheck_clicked();
    const char *context = "QAlarmControlGenDlg";
    ui->m_timeedit->setText(g_bEnglish ? QCoreApplication::translate(context, "Time")
                                       : QCoreApplication::translate(context, "时间"));
    ui->m_dateedit->setText(g_bEnglish ? QCoreApplication::translate(context, "Date")
                                       : QCoreApplication::translate(context, "日期"));
    ui->m_msgedit->setText(g_bEnglish ? QCoreApplication::translate(context, "Message")
                                      : QCoreApplication::translate(context, "消息"));
}

void QAlarmControlGenDlg::initData(QGraphicsItem *item)
{
    if (!item) {
        initDefault();
        return;
    }
    if (item->type() == ItemGroupType) {
        auto *group = static_cast<QItemGroup *>(item);
        const int kind = group->getItemKind();
        if (kind == KIND_ALARM) {
            if (auto *alarm = dynamic_cast<AlarmItem *>(group))
                m_attr = alarm->m_attr;
        } else if (kind == KIND_HIS_ALARM) {
            if (auto *history = dynamic_cast<HisAlarmItem *>(group))
                m_attr = history->m_attr;
        }
    }
    // Titles of older files were given one entry per language when the item was read; here
    // they are only fitted to the project's languages as they stand now.
    const int languages = projectLanguageCount();
    QVector<AlarmTitleEntry> &titles = m_attr.titles;
    // Missing languages get default titles in the first entry's size, or 16 without any. With two
    // titles of size 24 and four languages, two entries of size 24 are added; with one language,
    // the second title is dropped.
    if (titles.size() < languages) {
        const int size = titles.isEmpty() ? 16 : titles.first().fontSize;
        while (titles.size() < languages)
            titles.append(defaultAlarmTitles(size));
    } else if (titles.size() > languages) {
        titles.resize(languages);
    }
    m_attr.fontName = songFont();
    // Has to precede the widget calls: selecting a font size runs on_fontSize_currentIndexChanged,
    // which works on m_titles.
    m_titles = titles;

    setfbackcolorbtnColor(m_attr.frameBackColor);
    setfframcolorbtnColor(m_attr.frameColor);
    settbackcolorbtnColor(m_attr.titleBackColor);
    setttextcolorbtnColor(m_attr.titleTextColor);
    setfontcolorbtnColor(m_attr.textColor);
    ui->fontCombox->setCurrentIndex(ui->fontCombox->findText(m_attr.fontName));
    ui->fontSize->setCurrentIndex(ui->fontSize->findText(QString::number(m_attr.fontSize)));
    ui->m_timecheck->setChecked(m_attr.showTime);
    ui->m_datecheck->setChecked(m_attr.showDate);
    ui->m_rowspin->setValue(m_attr.rowCount);
    on_m_timecheck_clicked();
    on_m_datecheck_clicked();
    // The stored index counts only while the number of languages is the one it was saved with.
    // Index 2 saved with three languages falls back to 0 in a project with four, although 2 is in
    // range.
    if (m_attr.languageCount != languages || m_attr.curLanguage < 0 || m_attr.curLanguage >= languages)
        m_attr.curLanguage = 0;
    ui->lanCombox->setCurrentIndex(m_attr.curLanguage);
    // setCurrentIndex signals nothing when the index stays the same, as with language 0 on a fresh
    // page, so the slot is called directly to show the titles.
    on_lanCombox_currentIndexChanged(m_attr.curLanguage);
    m_bAllGroups = m_attr.allGroups;
    m_groups = m_attr.groups;
}

void QAlarmControlGenDlg::saveData()
{
    m_attr.frameBackColor = shownColor(ui->m_fbackcolorbtn);
    m_attr.frameColor = shownColor(ui->m_fframcolorbtn);
    m_attr.titleBackColor = shownColor(ui->m_tbackcolorbtn);
    m_attr.titleTextColor = shownColor(ui->m_ttextcolorbtn);
    m_attr.textColor = shownColor(ui->m_fontcolorbtn);
    m_attr.showTime = ui->m_timecheck->checkState() != Qt::Unchecked;
    m_attr.showDate = ui->m_datecheck->checkState() != Qt::Unchecked;
    m_attr.fontSize = ui->fontSize->currentIndex() >= 0 ? ui->fontSize->currentText().toInt() : 0;
    m_attr.curLanguage = ui->lanCombox->currentIndex();
    m_attr.languageCount = ui->lanCombox->count();
    m_attr.fontName = ui->fontCombox->currentText();
    m_attr.rowCount = ui->m_rowspin->value();
    m_attr.titles = m_titles;
    m_attr.allGroups = m_bAllGroups;
    // While all groups are chosen, the list already in m_attr is left as it was.
    if (!m_bAllGroups)
        m_attr.groups = m_groups;
}

void QAlarmControlGenDlg::on_fontSize_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    AlarmTitleEntry *entry = currentEntry();
    if (!entry)
        return;
    const QVector<int> &sizes = AlarmTableItem::fontSizes();
    // The size is found by position, so the combo must keep the order of
    // AlarmTableItem::fontSizes(). An index of -1 leaves this entry's size alone, but that size is
    // still copied to the other languages.
    if (index >= 0 && index < sizes.size())
        entry->fontSize = sizes.at(index);
    // One size serves every language.
    const int size = entry->fontSize;
    for (AlarmTitleEntry &e : m_titles)
        e.fontSize = size;
}

void QAlarmControlGenDlg::on_btn_groupset_clicked()
{
}

// The button itself stores the colour: it is read for the picker, repainted on a choice and read
// again by saveData.
void QAlarmControlGenDlg::pickSwatch(QPushButton *button)
{
    QColor chosen;
    if (pickColor(shownColor(button), &chosen))
        showColor(button, chosen);
}

void QAlarmControlGenDlg::on_m_fontcolorbtn_clicked()
{
    pickSwatch(ui->m_fontcolorbtn);
}

void QAlarmControlGenDlg::on_m_ttextcolorbtn_clicked()
{
    pickSwatch(ui->m_ttextcolorbtn);
}

void QAlarmControlGenDlg::on_m_tbackcolorbtn_clicked()
{
    pickSwatch(ui->m_tbackcolorbtn);
}

void QAlarmControlGenDlg::on_m_linecolorbtn_clicked()
{
}

void QAlarmControlGenDlg::on_m_fframcolorbtn_clicked()
{
    pickSwatch(ui->m_fframcolorbtn);
}

void QAlarmControlGenDlg::on_m_fbackcolorbtn_clicked()
{
    pickSwatch(ui->m_fbackcolorbtn);
}

void QAlarmControlGenDlg::on_m_cleartime_textChanged(const QString &text)
{
    if (AlarmTitleEntry *e = currentEntry())
        e->clearTimeTitle = text;
}

void QAlarmControlGenDlg::on_m_cleardate_textChanged(const QString &text)
{
    if (AlarmTitleEntry *e = currentEntry())
        e->clearDateTitle = text;
}

void QAlarmControlGenDlg::on_fontCombox_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    if (AlarmTitleEntry *e = currentEntry())
        e->fontName = ui->fontCombox->itemText(index);
}

// Runs for setText from code as well as for typing; initDefault relies on this to get its titles
// into the entry.
void QAlarmControlGenDlg::on_m_msgedit_textChanged(const QString &text)
{
    if (!m_bInit)
        return;
    if (AlarmTitleEntry *e = currentEntry())
        e->messageTitle = text;
}

void QAlarmControlGenDlg::on_m_dateedit_textChanged(const QString &text)
{
    if (!m_bInit)
        return;
    if (AlarmTitleEntry *e = currentEntry())
        e->dateTitle = text;
}

void QAlarmControlGenDlg::on_m_timeedit_textChanged(const QString &text)
{
    if (!m_bInit)
        return;
    if (AlarmTitleEntry *e = currentEntry())
        e->timeTitle = text;
}

// The combo already holds the new index when this runs, so the slots set off below reach the new
// language's entry through currentEntry and leave the previous one alone.
void QAlarmControlGenDlg::on_lanCombox_currentIndexChanged(int index)
{
    if (!m_bInit || index < 0 || index >= m_titles.size())
        return;
    // The entry's texts are copied first: showing them runs the edit slots on this entry.
    const AlarmTitleEntry e = m_titles.at(index);
    ui->fontSize->setCurrentIndex(ui->fontSize->findText(QString::number(e.fontSize)));
    // The page offers its one font; a title font it does not list shows the first entry and
    // stays the entry's own until the user picks one.
    const int font = ui->fontCombox->findText(e.fontName);
    ui->fontCombox->setCurrentIndex(font >= 0 ? font : 0);
    ui->m_timeedit->setText(e.timeTitle);
    ui->m_dateedit->setText(e.dateTitle);
    ui->m_msgedit->setText(e.messageTitle);
}

// Only the fields are disabled; the title stays in its entry and is saved even while the column is
// off.
void QAlarmControlGenDlg::on_m_datecheck_clicked()
{
    const bool on = ui->m_datecheck->isChecked();
    ui->m_dateedit->setEnabled(on);
    ui->m_datalable->setEnabled(on);
}

void QAlarmControlGenDlg::on_m_timecheck_clicked()
{
    const bool on = ui->m_timecheck->isChecked();
    ui->m_timeedit->setEnabled(on);
    ui->m_timelable->setEnabled(on);
}

void QAlarmControlGenDlg::setfbackcolorbtnColor(const QColor &color)
{
    showColor(ui->m_fbackcolorbtn, color);
}

void QAlarmControlGenDlg::setfframcolorbtnColor(const QColor &color)
{
    showColor(ui->m_fframcolorbtn, color);
}

void QAlarmControlGenDlg::setlinecolorbtnColor(const QColor &)
{
}

void QAlarmControlGenDlg::settbackcolorbtnColor(const QColor &color)
{
    showColor(ui->m_tbackcolorbtn, color);
}

void QAlarmControlGenDlg::setttextcolorbtnColor(const QColor &color)
{
    showColor(ui->m_ttextcolorbtn, color);
}

void QAlarmControlGenDlg::setfontcolorbtnColor(const QColor &color)
{
    showColor(ui->m_fontcolorbtn, color);
}
