/*
 * Edits what a touch does to the panel's screens and windows. The chosen operation decides which
 * kind of scene the name box lists, init shows a record without storing it, and save reads the
 * form into m_info. The box holds names only, so save looks the name up again to find its
 * position.
 */
#include "screenwidget.h"

#include "language.h"
#include "projectrecords.h"
#include "tvndrawscene.h"
#include "ui_screenwidget.h"

namespace {

QVector<TvnDrawScene *> projectScenes()
{
    const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr;
    return scenes ? *scenes : QVector<TvnDrawScene *>();
}

} // namespace

ScreenWidget::ScreenWidget(QWidget *parent) : QWidget(parent), ui(new Ui_ScreenWidget)
{
    ui->setupUi(this);
    listScenes(0);
    on_comboBox_operType_currentIndexChanged(0);
}

ScreenWidget::~ScreenWidget()
{
    delete ui;
}

void ScreenWidget::listScenes(int kind)
{
    ui->comboBox_ScreenIndex->clear();
    for (const TvnDrawScene *scene : projectScenes()) {
        if (scene && scene->m_kind == kind)
            ui->comboBox_ScreenIndex->addItem(scene->m_sName);
    }
}

void ScreenWidget::on_comboBox_operType_currentIndexChanged(int index)
{
    if (index == 0) {
        ui->label_4->setText(tr("画面名称："));
        listScenes(0);
    } else if (index == 2) {
        ui->label_4->setText(g_bEnglish ? tr("windows name") : tr("窗口名称："));
        listScenes(1);
    }
    // Going back and closing a window need no target, so the name is hidden, but its list stays
    // filled.
    const bool named = index != 1 && index != 3;
    ui->label_4->setVisible(named);
    ui->comboBox_ScreenIndex->setVisible(named);
}

void ScreenWidget::init(const ScreenSwitchInfo &info)
{
    // The operation comes first because changing it refills the name list, which the search below
    // relies on.
    ui->comboBox_operType->setCurrentIndex(info.operation);
    const int entry = ui->comboBox_ScreenIndex->findText(info.screenName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        ui->comboBox_ScreenIndex->setCurrentIndex(entry);
    ui->checkBox->setChecked(info.loginIfLevelLow);
    ui->groupBox->setChecked(info.changeUserLevel);
    // Level 3 is entry 2. Level 0 gives -1, which selects nothing and returns from save as 0.
    ui->comboBox_UserLevel->setCurrentIndex(info.newUserLevel - 1);
}

bool ScreenWidget::save()
{
    m_info.operation = ui->comboBox_operType->currentIndex();
    m_info.screenName = ui->comboBox_ScreenIndex->currentText();
    // The first scene of any kind whose name matches with letter case ignored, as the compile
    // finds the target by the name.
    m_info.screenIndex = 0;
    // The index counts scenes of every kind, unlike the box: with a screen, a window and a second
    // screen, that last one is entry 1 but index 2.
    const QVector<TvnDrawScene *> scenes = projectScenes();
    for (int i = 0; i < scenes.size(); ++i) {
        if (scenes[i] && scenes[i]->m_sName.compare(m_info.screenName, Qt::CaseInsensitive) == 0) {
            m_info.screenIndex = i;
            break;
        }
    }
    m_info.loginIfLevelLow = ui->checkBox->isChecked();
    m_info.changeUserLevel = ui->groupBox->isChecked();
    m_info.newUserLevel = ui->comboBox_UserLevel->currentIndex() + 1;
    m_info.itemValue = 0;
    return true;
}
