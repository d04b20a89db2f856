// The New Project command and the scene makers of new screens.
#include "mainwindow.h"

#include "itemdatakey.h"
#include "panelresolution.h"
#include "language.h"
#include "linkcatalogue.h"
#include "linkinfo.h"
#include "modelcatalog.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "protocolinfo.h"
#include "qnewprodlgex.h"
#include "qnewprojectwizard.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsItem>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <QUndoStack>

#include "mygraphicsview.h"

namespace {

const char kComIcon[] = ":/tree/images/tree/com.ico";

} // namespace

// Looks up the current model's pixel size and the project's orientation for a new screen. On false
// a message has already been put out and the outputs must not be used.
bool MainWindow::newSceneGeometry(int &orientation, int &first, int &second)
{
    const QMap<QString, ModelDesc> &map = ModelCatalog::instance().descMap();
    // Without project settings the name is empty, and the search below decides the outcome like
    // any other name.
    const QString model = m_pSysParameter ? m_pSysParameter->model.modelName : QString();
    const auto it = map.constFind(model);
    if (it == map.constEnd()) {
        emitInformation(pickText("型号 %1 不在型号表中，无法创建画面", "The model %1 is not in the model list: no screen can be made")
                            .arg(model),
                        MSG_ERROR);
        return false;
    }
    // The catalogue holds the size as text; one that can't be split into two numbers is refused,
    // so that no scene gets a made-up size.
    if (!QNewProjectWizard::splitPixels(it->Pixels, first, second)) {
        emitInformation(QNewProjectWizard::pixelsRefusal(model, it->Pixels), MSG_ERROR);
        return false;
    }
    // 1 is portrait and 0 landscape, the codes makeScene expects. Without new-project data the
    // text is empty.
    orientation = isVerticalDirection(m_pNewProjectInfo ? m_pNewProjectInfo->orientationText : QString()) ? 1 : 0;
    return true;
}

bool MainWindow::isVerticalDirection(const QString &direction)
{
    // The text the wizard's direction box held, or the one the system settings stored, in
    // either interface language ("垂直", "vertical", "Vertical"), whichever language the
    // project is opened in.
    const QString vertical = QCoreApplication::translate("MainWindow", "垂直");
    // The translated word is compared exactly and the English word in any case; the literal
    // Chinese word is tested too because the first comparison changes with the loaded translation.
    return direction == vertical || direction.compare(QLatin1String("vertical"), Qt::CaseInsensitive) == 0
        || direction == QString::fromUtf8("垂直");
}

TvnDrawScene *MainWindow::makeScene(int orientation, int first, int second)
{
    // The window is the scene's parent and deletes it at the latest with itself.
    TvnDrawScene *scene = new TvnDrawScene(this);
    // Landscape or portrait; any other orientation gives the scene no page.
    if (orientation == 0)
        scene->setPageRect(0, 0, first, second);
    else if (orientation == 1)
        scene->setPageRect(0, 0, second, first);
    // With first 800 and second 480, orientation 0 gives a page 800 wide and 480 high, orientation
    // 1 one 480 wide and 800 high.
    return scene;
}

void MainWindow::createScene(int orientation, int first, int second)
{
    // The scene joins the list before it is attached, so attachScene runs with the list already
    // complete.
    m_sceneList.append(makeScene(orientation, first, second));
    attachScene(m_sceneList.last());
}

// Replaces the start-up logo scene. It is held in startScene alone and never enters m_sceneList,
// so code that walks the screens does not meet it.
void MainWindow::createLogoView(int orientation, int first, int second)
{
    TvnDrawScene *scene = makeScene(orientation, first, second);
    // There is at most one logo scene; the old one is freed here, and deleting null does nothing
    // when there was none.
    delete startScene;
    startScene = scene;
    // Shown in the view, with none of the screens' connections.
    showInView(scene);
}

void MainWindow::newScreenScene()
{
    int orientation = 0;
    int first = 0;
    int second = 0;
    // When the geometry is refused no scene is made, and the zeros above are never used.
    if (newSceneGeometry(orientation, first, second))
        createScene(orientation, first, second);
}

void MainWindow::newLogoScene()
{
    int orientation = 0;
    int first = 0;
    int second = 0;
    if (newSceneGeometry(orientation, first, second))
        createLogoView(orientation, first, second);
}

// Carries a screen's new name into the items' jump lists, the items' other screen references and
// the project settings.
void MainWindow::updateScreenSwitchItems(QString &oldName, QString &newName)
{
    editJumpIdLists([&oldName, &newName](const QString &kind, QStringList &ids) {
        // Positions 56 and 57 are touched, so a shorter list is left alone. The name is at 56 and
        // the field set to "0" at 57; the latter is reset even when the name doesn't match.
        if (kind == QLatin1String("SB") && ids.size() >= 58) {
            ids[57] = QStringLiteral("0");
            if (ids.at(56) == oldName)
                ids[56] = newName;
            return true;
        }
        // Here the order is reversed: the reset field is at 93 and the name at 94, hence at least
        // 95 entries.
        if (kind == QLatin1String("MF") && ids.size() >= 95) {
            ids[93] = QStringLiteral("0");
            if (ids.at(94) == oldName)
                ids[94] = newName;
            return true;
        }
        return false;
    });
    // Placed after the list edit on purpose of order: with equal names the resets above still take
    // place, and only the renaming is left out.
    if (oldName == newName)
        return;
    editItemScreenRefs([&oldName, &newName](QString &name) {
        if (name != oldName)
            return false;
        name = newName;
        return true;
    });
    // The screens the project settings name by name: start, screen saver, start-up logo and
    // the screens the bit alarms open and return to.
    if (m_pProjectSysData) {
        // The loops run over pointers so that the assignment changes the settings themselves and
        // not copies.
        for (QString *name : {&m_pProjectSysData->sFirstScene, &m_pProjectSysData->sScreensaver, &m_pProjectSysData->sThirdScene})
            if (*name == oldName)
                *name = newName;
        for (QVector<QString> *list : {&m_pProjectSysData->bitAlarm.sJumpScreens, &m_pProjectSysData->bitAlarm.sBackScreens})
            for (QString &name : *list)
                if (name == oldName)
                    name = newName;
    }
}

void MainWindow::replaceScreenNameInList(const QString &oldName, const QString &newName, QStringList &list)
{
    // Entry 25 counts as a screen name only while entry 24 is a non-zero number; toInt gives 0 for
    // empty or non-numeric text, which leaves the list unchanged. The size test keeps both
    // accesses in range.
    if (list.size() > 25 && list.at(24).toInt() != 0 && list.at(25) == oldName)
        list[25] = newName;
}

// Builds the first device from the wizard's answers: fixed values first, then those of the
// matching catalogue driver over them. A maker or driver missing from the catalogue leaves the
// fixed values standing.
ProtocolInfo MainWindow::firstProtocolOfNewProject() const
{
    ProtocolInfo p;
    // Without wizard data an empty record is used, so the names come out as that record's
    // defaults.
    const ProjectInfo info = m_pNewProjectInfo ? *m_pNewProjectInfo : ProjectInfo();
    p.deviceName = info.infoText4;
    // The maker text may end in a bracketed addition, which the catalogue comparison must not see.
    // Cutting at the last bracket turns "Maker(A)(B)" into "Maker(A)".
    const int bracket = info.infoText5.lastIndexOf(QLatin1Char('('));
    p.manufacturer = bracket < 0 ? info.infoText5 : info.infoText5.left(bracket);
    p.protocol = info.infoText6;
    p.commSetting1 = 1;
    p.commSetting2 = 1000;
    p.commSetting3 = 32;
    p.commSetting4 = 3;
    p.commSetting5 = 10;
    p.commSetting6 = 1;
    p.deviceIp = QStringLiteral("192.168.1.100");
    p.devicePort = 12345;
    p.deviceFlag = false;
    p.value7 = 0;
    p.addressText = QStringLiteral("LW0");

    for (const SerialMakerEntry &maker : m_serialDriverCatalog) {
        if (maker.Maker != p.manufacturer)
            continue;
        for (const SerialDriverInfo &d : maker.Drivers) {
            if (d.DriverFile != p.protocol)
                continue;
            // The driver's own fields come first, then its default communication settings replace
            // the fixed numbers above.
            copyDriverInfo(p, d);
            p.commSetting1 = d.DefaultStation;
            p.commSetting2 = d.DefaultTimeout;
            p.commSetting3 = d.DefaultMaxRwLen;
            p.commSetting4 = d.DefaultRetryTimes;
            p.commSetting5 = d.DefaultIntervalTime;
            p.commSetting6 = d.DefaultCollectRate;
            return p;
        }
        // Only the first maker of that name is searched.
        break;
    }
    return p;
}

void MainWindow::startFreshProject()
{
    // The screens, windows and start screen of the old project with their tree entries,
    // the shown copies of the screen and window branches among them: no entry of a deleted
    // screen may stay in the tree.
    reTree_ScreenAndWindow();

    // The old project's link, data-log and recipe entries, then fresh project objects: two
    // links COM1 and COM2 and one empty connection entry.
    cleanProjectBranches();
    // Comes last, after the tree entries of the old project have been cleared away.
    resetProject();
}

// Drops the open project without asking; createprodlg settles the question of saving before it
// calls this.
void MainWindow::discardProject()
{
    m_bFileChosen = false;
    m_bProjectOpen = false;
    m_bOpenedFromRecent = false;
    m_bNoProject = true;
    arrangeMenus();
    if (m_outputTable)
        m_outputTable->setRowCount(0);
    // The flags and menus already show "no project" when the old objects are replaced.
    startFreshProject();
}

// Runs the New Project command: settle the open project, set up fresh project objects, run the
// wizard on them, then complete the project from its answers.
void MainWindow::createprodlg()
{
    if (m_bCompiling)
        return;
    // Removing a tab moves the others down, so taking index 0 until none is left empties the bar.
    // The two exits that keep the project rebuild the tabs.
    while (m_screenTabs->count() > 0)
        m_screenTabs->removeTab(0);

    // Remembered now because discardProject clears m_bProjectOpen.
    const bool wasOpen = m_bProjectOpen;
    if (!m_bProjectOpen) {
        startFreshProject();
    } else if (m_bSaved) {
        // Nothing is unsaved, so the project goes without a question.
        discardProject();
    } else {
        const int answer = askSaveProject(true);
        // Ok saves and goes on, No goes on without saving, and any other answer keeps the project.
        if (answer == QMessageBox::Ok) {
            // A save that failed keeps the project: replacing it would lose the changes.
            if (!createsavedlg()) {
                updateScreenTabs();
                return;
            }
            clearTree();
        } else if (answer != QMessageBox::No) {
            // The project stays: its tabs, taken away above, come back.
            updateScreenTabs();
            return;
        }
        discardProject();
    }

    // Filled from the fresh project's settings, so it must come after the old project has been
    // replaced.
    if (m_pLanguageCombo) {
        m_pLanguageCombo->clear();
        for (const QString &name : std::as_const(m_pSysParameter->model.languageNames))
            m_pLanguageCombo->addItem(name);
        m_pLanguageCombo->setEnabled(true);
        m_pLanguageCombo->setCurrentIndex(0);
    }
    if (!wasOpen) {
        if (screenCombo)
            screenCombo->setEnabled(true);
        m_bProjectOpen = true;
    }

    qNewProDlgEx wizard(this);
    // On cancel the fresh project objects remain, but the combo boxes are emptied and disabled and
    // the link entries leave the tree.
    if (wizard.exec() != QDialog::Accepted) {
        for (QComboBox *combo : {m_pLanguageCombo, screenCombo, m_stateCombo}) {
            if (combo) {
                combo->clear();
                combo->setEnabled(false);
            }
        }
        // removeChild only detaches an entry without deleting it, so the pointers in
        // link_tree_items stay valid.
        for (QTreeWidgetItem *entry : std::as_const(link_tree_items)) {
            if (entry->parent())
                entry->parent()->removeChild(entry);
        }
        return;
    }
    completeNewProject();
}

// Turns the wizard's answers into a usable project: state list, first device, port check and view.
// It needs the fresh project settings to be in place.
void MainWindow::completeNewProject()
{
    if (m_stateCombo) {
        m_stateCombo->clear();
        // Entries run from 0 to 255, so an entry's position equals the number in its text, as in
        // "St0" to "St255".
        for (int n = 0; n < 256; ++n)
            m_stateCombo->addItem((g_bEnglish ? QStringLiteral("St") : QString::fromUtf8("状态")) + QString::number(n));
    }
    // A new project has no file yet, so the path of the previous one must not linger.
    m_sProjectFile.clear();

    ProtocolInfo protocol = firstProtocolOfNewProject();
    if (!link_tree_items.isEmpty()) {
        // Passing the link entry to the constructor makes the device its child at once.
        QTreeWidgetItem *device = new QTreeWidgetItem(link_tree_items.first());
        device->setIcon(0, QIcon(QString::fromLatin1(kComIcon)));
        device->setText(0, protocol.deviceName);
        link_tree_items.first()->setExpanded(true);
    }
    if (!m_pSysParameter->links.isEmpty()) {
        // Appended before the call below, which reads the link's first device and does nothing
        // while there is none.
        m_pSysParameter->links.first().protocols.append(protocol);
        applyProtocolSerialDefaults(0);
    }

    // Tests the links against the port list of the model now held in the project settings.
    greyLinksWithoutPort();

    updateScreenTabs();
    if (m_sceneView) {
        m_sceneView->horizontalScrollBar()->setValue(1);
        m_sceneView->verticalScrollBar()->setValue(1);
    }
    if (m_pResolutionEdit)
        m_pResolutionEdit->setText(shownResolution(m_pSysParameter->model));
    qDebug() << "bExist !!!" << m_pSysParameter->model.pixelText;
    // Nothing of this project has been compiled yet.
    m_bNeedCompile = true;
    m_bFileChosen = false;
}
