/*
 * Edits language names, the number of slots in use and the current language on a working copy of
 * the caller's record. Opening clamps an initialised record, or fills in defaults, and then builds
 * both lists and the name rows from the copy. A new count shows or hides rows and rebuilds the
 * list of names; a typed name goes to the copy and the caller's record alike. OK publishes the
 * slots in use to the system parameters and the toolbar before the whole copy is written back, so
 * the caller's record must outlive the dialog.
 */
#include "tvn_mullanguagedlg.h"
#include "ui_tvn_mullanguagedlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "dialoghost.h"
#include "editorpanes.h"
#include "language.h"
#include "projectrecords.h"
#include "sysparameter.h"

Tvn_MulLanguageDlg::Tvn_MulLanguageDlg(QWidget *parent, LanguageSetting *setting)
    : QDialog(parent), ui(new Ui_Tvn_MulLanguageDlg), m_setting(setting), m_work(*setting)
{
    ui->setupUi(this);
    setFixedSize(size());
    // The toolbar selector switches no item while the languages are being set up.
    if (g_projectRecords)
        g_projectRecords->setLanguagesChanged(false);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(pickText("确定", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(pickText("取消", "Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(pickText("帮助", "Help"));
    if (m_work.m_nInit)
        clampRecord(m_work);
    initLanguages(m_work.m_nInit);
}

Tvn_MulLanguageDlg::~Tvn_MulLanguageDlg()
{
    delete ui;
}

// m_nCurLan is one less than the number of slots in use, and m_nCurLanNum is the index of the
// current language among them. Each limit rests on the one set before it, so the order matters: 9,
// 7 and 7 for m_nLanNum, m_nCurLan and m_nCurLanNum become 6, 5 and 5.
void Tvn_MulLanguageDlg::clampRecord(LanguageSetting &s)
{
    s.m_nLanNum = std::clamp(s.m_nLanNum, 1, int(kSlots));
    while (s.sLanguageNames.size() < s.m_nLanNum)
        s.sLanguageNames.append(QString());
    s.m_nCurLan = std::clamp(s.m_nCurLan, 0, s.m_nLanNum - 1);
    s.m_nCurLanNum = std::clamp(s.m_nCurLanNum, 0, s.m_nCurLan);
}

int Tvn_MulLanguageDlg::lanCount() const
{
    return ui->lanComboBox->currentIndex() + 1;
}

void Tvn_MulLanguageDlg::setLanRowVisible(int row, bool visible)
{
    if (row < 1 || row > kSlots)
        return;
    // The widgets are found by object name, lanNumLabel_3 and lineEdit_3 for row 3, so the form's
    // names must stay numbered from 1.
    auto *label = findChild<QLabel *>(QStringLiteral("lanNumLabel_%1").arg(row));
    auto *edit = findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(row));
    if (label)
        label->setVisible(visible);
    if (edit) {
        edit->setVisible(visible);
        // A text that differs from the shown one emits textChanged, so nameEdited runs and stores
        // the same name again.
        if (row - 1 < m_work.sLanguageNames.size())
            edit->setText(m_work.sLanguageNames[row - 1]);
    }
}

void Tvn_MulLanguageDlg::initLanguages(bool initialised)
{
    if (!initialised) {
        m_nDefLanNum = kSlots;
        if (!g_bEnglish)
            m_defLanNames = QStringList{tr("中文"), tr("英语"), tr("德语"), tr("韩语"), tr("日语"), tr("法语")};
        else
            m_defLanNames = QStringList{tr("Chinese"), tr("English"), tr("German"), tr("Korean"), tr("Japanese"), tr("French")};
        m_work.m_nLanNum = m_nDefLanNum;
        m_work.sLanguageNames = QVector<QString>(m_defLanNames.cbegin(), m_defLanNames.cend());
        m_work.m_nInit = true;
        clampRecord(m_work);
        // The defaults belong to the project from the first opening on, Cancel or not.
        m_setting->m_nLanNum = m_work.m_nLanNum;
        m_setting->sLanguageNames = m_work.sLanguageNames;
        m_setting->m_nInit = true;
    }
    ui->lanComboBox->clear();
    for (int n = 1; n <= m_work.m_nLanNum; ++n) {
        ui->lanComboBox->addItem(QString::number(n));
        setLanRowVisible(n, false);
    }
    // With m_nCurLan at 0 the entry is already selected and no change is signalled, so the rows
    // and names are set up below without relying on the handler.
    ui->lanComboBox->setCurrentIndex(m_work.m_nCurLan);
    ui->curLanComboBox->clear();
    for (int i = 0; i <= m_work.m_nCurLan; ++i) {
        // The first loop has already put this name in its line edit, so no textChanged fires here;
        // nameEdited would otherwise refill the list in the middle of this loop.
        setLanRowVisible(i + 1, true);
        ui->curLanComboBox->addItem(m_work.sLanguageNames[i]);
    }
    ui->curLanComboBox->setCurrentIndex(m_work.m_nCurLanNum);
}

void Tvn_MulLanguageDlg::on_lanComboBox_currentIndexChanged(int index)
{
    const int k = index + 1;
    for (int row = 1; row <= m_work.m_nLanNum; ++row)
        setLanRowVisible(row, row <= k);
    ui->curLanComboBox->clear();
    for (int i = 0; i < k && i < m_work.sLanguageNames.size(); ++i)
        ui->curLanComboBox->addItem(m_work.sLanguageNames[i]);
}

void Tvn_MulLanguageDlg::nameEdited(int row, const QString &text)
{
    if (row - 1 < m_work.sLanguageNames.size()) {
        m_work.sLanguageNames[row - 1] = text;
        // A name is the project's as soon as it is typed; only the count and the current
        // language wait for OK.
        while (m_setting->sLanguageNames.size() < row)
            m_setting->sLanguageNames.append(QString());
        m_setting->sLanguageNames[row - 1] = text;
    }
    ui->curLanComboBox->clear();
    // The entries read "1", "2" and so on, so the text is the count itself; with nothing selected
    // it gives 0 and no names are listed.
    const int k = ui->lanComboBox->currentText().toInt();
    for (int i = 0; i < k && i < m_work.sLanguageNames.size(); ++i)
        ui->curLanComboBox->addItem(m_work.sLanguageNames[i]);
}

// Qt ties each of these slots to the line edit named in it, and the signal carries only the text,
// so the row number is supplied here.
void Tvn_MulLanguageDlg::on_lineEdit_1_textChanged(const QString &text) { nameEdited(1, text); }
void Tvn_MulLanguageDlg::on_lineEdit_2_textChanged(const QString &text) { nameEdited(2, text); }
void Tvn_MulLanguageDlg::on_lineEdit_3_textChanged(const QString &text) { nameEdited(3, text); }
void Tvn_MulLanguageDlg::on_lineEdit_4_textChanged(const QString &text) { nameEdited(4, text); }
void Tvn_MulLanguageDlg::on_lineEdit_5_textChanged(const QString &text) { nameEdited(5, text); }
void Tvn_MulLanguageDlg::on_lineEdit_6_textChanged(const QString &text) { nameEdited(6, text); }

void Tvn_MulLanguageDlg::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(137);
}

void Tvn_MulLanguageDlg::applyLanguages()
{
    const int k = lanCount();
    // Read before the list is cleared below; an empty list reports -1, which becomes 0.
    const int c = std::max(0, ui->curLanComboBox->currentIndex());
    m_work.m_nCurLanNum = c;
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    QComboBox *toolbar = g_editorPanes ? g_editorPanes->languageSelector() : nullptr;
    if (sys) {
        sys->model.languageCount = qint16(k);
        sys->model.currentLanguage = qint16(c);
        sys->model.languageNames.clear();
    }
    if (toolbar)
        toolbar->clear();
    ui->curLanComboBox->clear();
    for (int i = 0; i < k && i < m_work.sLanguageNames.size(); ++i) {
        const QString &name = m_work.sLanguageNames[i];
        if (toolbar)
            toolbar->addItem(name);
        ui->curLanComboBox->addItem(name);
        if (sys)
            sys->model.languageNames.append(name);
    }
    if (toolbar)
        toolbar->setCurrentIndex(c);
}

void Tvn_MulLanguageDlg::accept()
{
    // Must come before the copy back, since it puts the chosen language into m_work.
    applyLanguages();
    m_work.m_nCurLan = ui->lanComboBox->currentIndex();
    *m_setting = m_work;
    // Only now may the toolbar selector switch the items' language again: the refill above ran
    // while it could not. A cancelled dialog leaves it unable to until the next OK or project.
    if (g_projectRecords)
        g_projectRecords->setLanguagesChanged(true);
    QDialog::accept();
}
