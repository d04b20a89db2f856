// The project's start screen (the picture the panel shows while it starts), kept apart from the
// screens and windows, and the check of the start-up and screen-saver screen names before a
// compile.
#include "mainwindow.h"

#include "language.h"
#include "midifylogo.h"
#include "mygraphicsview.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <QTreeWidgetItem>

bool MainWindow::hasStartPicture() const
{
    return m_pSysParameter && m_pSysParameter->startLogoEnabled && !m_pSysParameter->startLogoPicture.isEmpty();
}

void MainWindow::tree_modifylogoscreen()
{
    if (!startLogoDialog || !m_pSysParameter)
        return;
    emit ModifyLogoScreenDlg();
    const QString modifyTitle = g_bEnglish ? tr("Modify/delete start screen") : tr("修改/删除启动画面");
    const QString addTitle = g_bEnglish ? tr("Add StartScreen") : tr("添加启动画面");
    // The English translation renders "Start" as "启动": the label reads the same in both
    // languages, as the wizard's start screen does.
    const QString startLabel = g_bEnglish ? tr("Start") : tr("启动");
    startLogoDialog->setWindowTitle(hasStartPicture() ? modifyTitle : addTitle);
    if (runDialog(startLogoDialog) != QDialog::Accepted)
        return;
    setModified();

    // The old scene and entry go first: nothing refers to them afterwards.
    if (startScreenBranch && startScreenEntry)
        startScreenBranch->removeChild(startScreenEntry);
    delete startScreenEntry;
    startScreenEntry = nullptr;
    delete startScene;
    startScene = nullptr;

    if (!hasStartPicture()) {
        if (startScreenBranch)
            qDeleteAll(startScreenBranch->takeChildren());
        // Only the view changes: the selector, the tabs and the tree stay where they are.
        if (m_sceneView && currentDrawScene())
            m_sceneView->setScene(currentDrawScene());
        setModified();
        return;
    }

    // Made here, the entry carries the start label; an open labels it by the language instead.
    startScreenEntry = new QTreeWidgetItem(QStringList(startLabel));
    if (startScreenBranch)
        startScreenBranch->addChild(startScreenEntry);
    // A panel model missing from the catalogue gives no page size and so no scene.
    newLogoScene();
    TvnDrawScene *logo = startScene;
    if (!logo)
        return;
    const ProjectInfo info = m_pNewProjectInfo ? *m_pNewProjectInfo : ProjectInfo();
    logo->m_sName = startLabel;
    logo->m_sNumber = tr("000");
    logo->m_kind = 0;
    logo->m_backColor = info.screenColour1;
    logo->m_frontColor = info.screenColour2;
    logo->m_nBackMode = 1;
    logo->m_sPicturePath = m_pSysParameter->startLogoPicture;
    logo->m_bPictureDirty = true;
    logo->m_nPattern = 0;
    logo->m_saveListA.clear();
    logo->m_bCloseButton = false;
    logo->m_bLogoScreen = true;
    logo->m_nSpare1 = logo->m_nSpare2 = logo->m_nSpare3 = 1;
}

bool MainWindow::checkStartScreens()
{
    if (!m_pProjectSysData)
        return true;
    // Only screens count: a start-up or screen-saver screen cannot be a window.
    QStringList screenNames;
    for (const TvnDrawScene *scene : std::as_const(m_sceneList)) {
        if (scene && scene->m_kind == 0)
            screenNames << scene->m_sName;
    }
    bool ok = true;
    if (m_pProjectSysData->bInitScene && !screenNames.contains(m_pProjectSysData->sThirdScene)) {
        emit SignalInformation(tr("工程管理器:显示设置 启动logo画面号错误"), MSG_ERROR);
        ok = false;
    }
    if (m_pProjectSysData->bScreensaver && !screenNames.contains(m_pProjectSysData->sScreensaver)) {
        emit SignalInformation(tr("工程管理器:显示设置 待机画面号错误"), MSG_ERROR);
        ok = false;
    }
    // An unset start-up screen becomes the first screen of the tree, whatever the checks said.
    if (m_pProjectSysData->sThirdScene.isEmpty() && screensBranchShown && screensBranchShown->childCount() > 0)
        m_pProjectSysData->sThirdScene = screensBranchShown->child(0)->text(0).section(QLatin1Char(':'), 1, 1);
    return ok;
}
