// Project files: save, save as, open with its checks, close and quit, the project reset, the
// recent-project list and the project tree rebuilt from an opened project.
#include "mainwindow.h"

#include "compilethrd.h"

#include "itemdatakey.h"
#include "panelresolution.h"
#include "language.h"
#include "linkinfo.h"
#include "macrolib.h"
#include "macrostream.h"
#include "modelcatalog.h"
#include "msgoutput.h"
#include "mydockwidget.h"
#include "mygraphicsview.h"
#include "mytreewidget.h"
#include "projectfile.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "projectversion.h"
#include "protocolinfo.h"
#include "qfilepassworddlg.h"
#include "qnewprojectwizard.h"
#include "recentprojectlist.h"
#include "sceneidentity.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"
#include "wholefile.h"

#include <QCloseEvent>
#include <tuple>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTreeWidgetItem>
#include <QUndoStack>

namespace {

// How long quitting waits for a running compile to stop.
constexpr int kCompileStopWaitMs = 2000;

const char kComIcon[] = ":/tree/images/tree/com.ico";
const char kRecipeIcon[] = ":/tree/images/tree/recipe.ico";
const char kDataLogIcon[] = ":/tree/images/tree/hisdata.ico";

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A path the program can open: the creation record keeps "\" separators, the file system
// wants "/".
QString localPath(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(path);
}

QString withProjectExtension(const QString &path)
{
    return path.endsWith(QLatin1String(".xdh"), Qt::CaseInsensitive) ? path : path + QLatin1String(".xdh");
}

// A one-button message box over the window.
void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
             const QString &okText = QString())
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    if (!okText.isEmpty())
        box.button(QMessageBox::Ok)->setText(okText);
    box.exec();
}

// Why a save failed once the file was open: the disk ran full, or the write failed for
// `reason`. Either way the file on disk is as it was.
QString saveFailureText(bool diskFull, const QString &reason)
{
    if (diskFull)
        return pickText("磁盘已满，工程没有保存，磁盘上的文件保持原样",
                        "The disk is full: the project was not saved and the file on disk is unchanged");
    const QString text = pickText("文件写入失败，工程没有保存，磁盘上的文件保持原样",
                                  "The file could not be written: the project was not saved and the file on disk is "
                                  "unchanged");
    return reason.isEmpty() ? text : text + QStringLiteral(" (") + reason + QLatin1Char(')');
}

void removeAllTabs(QTabWidget *tabs)
{
    while (tabs && tabs->count() > 0) {
        QWidget *page = tabs->widget(0);
        tabs->removeTab(0);
        delete page;
    }
}

void deleteChildren(QTreeWidgetItem *branch)
{
    if (branch)
        qDeleteAll(branch->takeChildren());
}

} // namespace

// --- saving ---

bool MainWindow::SaveProjectToFile(QString path, int saveKind)
{
    const bool onGuiThread = QThread::currentThread() == thread();
    auto report = [&](const QString &title, const QString &text) {
        if (onGuiThread)
            showBox(this, QMessageBox::Warning, title, text);
        else
            emitInformation(title + QLatin1Char(' ') + text, MSG_ERROR);
    };

    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    if (!QDir(folder).exists())
        QDir().mkdir(folder);

    // A file that cannot be opened leaves even the versions as they were.
    const auto versionsBefore = std::make_pair(m_nOpenedFileVersion, m_nFileVersion);
    if (m_nOpenedFileVersion < PROJECT_FILE_VERSION) {
        m_nOpenedFileVersion = PROJECT_FILE_VERSION;
        m_nFileVersion = PROJECT_FILE_VERSION;
    }

    ProjectFile::Parts parts;
    parts.sys = m_pSysParameter;
    parts.data = m_pProjectSysData;
    parts.info = m_pNewProjectInfo;
    parts.scenes = m_sceneList;
    parts.logo = startScene;
    parts.macroLibs = &m_macroLibs;
    parts.macroVars = &m_globalMacroVars;
    // The whole project goes to memory first and then to the file in one checked write: a
    // full disk or a file-size limit shows as a short write or a failed flush, never as a
    // file cut off after a save that said nothing.
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        if (ProjectFile::write(out, parts, saveKind) == ProjectFile::WriteResult::TooManyScenes) {
            report(QString(), u8("保存工程出错"));
            return false;
        }
        if (out.status() != QDataStream::Ok) {
            report(pickText("保存文件出错", "Save file error"), saveFailureText(false, QString()));
            return false;
        }
    }
    // The project replaces the old file only once written whole, so a failed or refused save
    // leaves the file on disk as it was; a device or pipe at the path is written, never replaced.
    QString reason;
    const WholeFileResult written = writeWholeFileResult(path, bytes, &reason);
    if (written == WholeFileResult::OpenFailed) {
        std::tie(m_nOpenedFileVersion, m_nFileVersion) = versionsBefore;
        qDebug() << "save file error !";
        report(u8("保存文件出错"), u8("请检查路径是否正确或者规范"));
        return false;
    }
    if (written != WholeFileResult::Written) {
        qDebug() << "save file error !" << reason;
        report(pickText("保存文件出错", "Save file error"),
               saveFailureText(written == WholeFileResult::DiskFull, reason));
        return false;
    }
    // Lists longer than the file keeps lose their tail: say so rather than drop it silently.
    const QStringList warnings = m_pSysParameter->cutListWarnings() + m_pProjectSysData->cutListWarnings();
    for (const QString &warning : warnings)
        emitInformation(warning, MSG_NOTICE);

    if (saveKind != 0) {
        m_bSaved = true;
        ui->action_save->setEnabled(false);
        m_bFileChosen = false;
        addRecentProject(path);
    }
    return true;
}

bool MainWindow::createsavedlg()
{
    if (!m_pNewProjectInfo)
        return true;
    QString path;
    if (!m_bFileChosen) {
        // The wizard's folder text ends in "/"; older projects' in a backslash.
        const QString &folder = m_pNewProjectInfo->projectFolder;
        if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
            m_pNewProjectInfo->projectFolder += QLatin1Char('\\');
        path = m_sProjectFile.isEmpty() ? m_pNewProjectInfo->projectFolder + m_pNewProjectInfo->projectName : m_sProjectFile;
    } else {
        path = m_sProjectFile;
    }
    return SaveProjectToFile(localPath(withProjectExtension(path)), 1);
}

void MainWindow::on_action_save_as_triggered()
{
    QString start = SaveAsFolderSetting::stored();
    if (start.isEmpty())
        start = m_sDialogDir;
    const QString name = QFileDialog::getSaveFileName(this, tr("另存为"), start, tr("Pelrin HMI (*.xdh)"));
    if (name.isEmpty())
        return;
    m_sProjectFile = name;
    m_bFileChosen = true;
    m_bOpenedFromRecent = false;
    // A failed save has said so; the project is named after the file it was to go to all the
    // same, and the next Save tries that file again.
    createsavedlg();
    const QString sceneName = m_nCurScene >= 0 && m_nCurScene < m_sceneList.size() && m_sceneList[m_nCurScene]
                                  ? m_sceneList[m_nCurScene]->m_sName
                                  : QString();
    // The name as the dialog gave it, with the extension of the file written: the screen
    // commands keep what stands before ".xdh" and put the new screen's name after it.
    setWindowTitle(QStringLiteral("Pelrin HMI--%1--%2").arg(withProjectExtension(name), sceneName));
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    SaveAsFolderSetting::store(slash < 0 ? QString() : name.left(slash));
}

// --- the save question ---

int MainWindow::askSaveProject(bool questionMark)
{
    QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"),
                    questionMark ? pickText("是否保存当前工程？", "Is Save The Current Project ?")
                                 : pickText("是否保存当前工程", "Is Save The Current Project ?"),
                    QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel, this);
    box.button(QMessageBox::Ok)->setText(pickText("确定", "OK"));
    box.button(QMessageBox::No)->setText(pickText("否", "No"));
    box.button(QMessageBox::Cancel)->setText(pickText("取消", "Cancel"));
    box.setEscapeButton(QMessageBox::Cancel);
    box.setFixedSize(box.sizeHint());
    const int answer = box.exec();
    return answer == QMessageBox::Ok || answer == QMessageBox::No ? answer : int(QMessageBox::Cancel);
}

// --- closing ---

void MainWindow::closeProject()
{
    if (m_bCompiling)
        return;
    bool asked = false;
    if (!m_bSaved) {
        const int answer = askSaveProject(false);
        if (answer == QMessageBox::Cancel)
            return;
        // A save that failed keeps the project open: closing it would lose the changes.
        if (answer == QMessageBox::Ok && !createsavedlg())
            return;
        asked = true;
    }

    m_bNoProject = true;
    m_bProjectOpen = false;
    arrangeMenus();
    m_bPreviewReady = false;
    m_bOpenedFromRecent = false;
    removeAllTabs(m_screenTabs);
    for (QComboBox *combo : {screenCombo, m_pLanguageCombo, m_stateCombo}) {
        if (combo)
            combo->clear();
    }
    for (QComboBox *combo : {m_pLanguageCombo, m_stateCombo}) {
        if (combo)
            combo->setEnabled(false);
    }
    reTree_ScreenAndWindow();

    if (!asked) {
        // The window filters the view's scroll bar, which goes with the view: while the view
        // is being destroyed the filter must not reach it through this pointer any more.
        myGraphicsView *closing = m_sceneView;
        m_sceneView = nullptr;
        if (closing)
            closing->verticalScrollBar()->removeEventFilter(this);
        delete closing;
    }
    ui->action_tool->setChecked(false);
    if (m_outputTable) {
        m_outputTable->clearContents();
        m_outputTable->setRowCount(0);
    }
    setWindowTitle(tr("Pelrin HMI"));
    cleanProjectBranches();
    if (projectTreeRoot && projectTreeRoot->treeWidget())
        projectTreeRoot->setExpanded(false);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    bool close = true;
    if (!m_bNoProject) {
        if (m_pCompileThrd && m_pCompileThrd->isRunning()) {
            QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"),
                            pickText("编译正在进行中，是否强制关闭",
                                     "The compiler is in the middle of the process, whether to force the closure"),
                            QMessageBox::Ok | QMessageBox::No, this);
            box.setFixedSize(box.sizeHint());
            close = box.exec() == QMessageBox::Ok;
            // The program ends right after: the compile is asked to stop at its next step, and
            // one that does not within a moment is cut off where it stands.
            if (close && !stopCompile(kCompileStopWaitMs)) {
                m_pCompileThrd->terminate();
                m_pCompileThrd->wait();
            }
        } else if (!m_bSaved) {
            const int answer = askSaveProject(true);
            if (answer == QMessageBox::Cancel)
                close = false;
            else if (answer == QMessageBox::Ok)
                close = createsavedlg(); // a failed save keeps the window and the changes
        }
    }
    if (!close) {
        event->ignore();
        return;
    }
    QSettings language(QStringLiteral("language.ini"), QSettings::IniFormat);
    language.setValue(QStringLiteral("language/language"),
                      ui->action_chinese->isChecked() ? QStringLiteral("chinese") : QStringLiteral("english"));
    language.sync();
    event->accept();
}

// --- the project reset ---

void MainWindow::resetProject()
{
    if (m_pSimProcess) {
        m_pSimProcess->deleteLater();
        m_pSimProcess = nullptr;
    }
    delete m_pProjectSysData;
    m_pProjectSysData = new ProjectSysData;
    delete m_pSysParameter;
    m_pSysParameter = nullptr;
    // A project made new is of the current version, whatever file was open before.
    m_nFileVersion = PROJECT_FILE_VERSION;
    m_nOpenedFileVersion = PROJECT_FILE_VERSION;
    m_pSysParameter = new SysParameter;
    m_pSysParameter->legacyLinks.append(LegacyLinkEntry());
    for (int i = 0; i < 2; ++i) {
        const LinkInfo link(i, QStringLiteral("COM%1").arg(i + 1));
        QTreeWidgetItem *entry = new QTreeWidgetItem;
        if (linksBranch)
            linksBranch->addChild(entry);
        entry->setIcon(0, QIcon(QString::fromLatin1(kComIcon)));
        entry->setText(0, link.name);
        link_tree_items.append(entry);
        m_pSysParameter->links.append(link);
    }
    setWindowTitle(QStringLiteral("Pelrin HMI"));
    delete m_pNewProjectInfo;
    m_pNewProjectInfo = new ProjectInfo;
    m_macroLibs.clear();
    m_globalMacroVars.clear();
    m_usedItemIds.clear();
}

void MainWindow::cleanProjectBranches()
{
    // Link entries taken off the tree earlier go first; those on it go with their branch.
    for (QTreeWidgetItem *entry : std::as_const(link_tree_items)) {
        if (!entry->parent() && !entry->treeWidget())
            delete entry;
    }
    link_tree_items.clear();
    for (QTreeWidgetItem *branch : {linksBranch, dataCollectBranch, recipeBranch})
        deleteChildren(branch);
}

// --- opening ---

void MainWindow::createopenprodlg()
{
    if (m_bCompiling)
        return;
    removeAllTabs(m_screenTabs);
    createopenprodlg(QString());
}

void MainWindow::openRecentFile()
{
    if (m_bCompiling)
        return;
    m_bOpenRecentPending = true;
    m_bOpenedFromRecent = true;
    if (QAction *action = qobject_cast<QAction *>(sender()))
        m_sRecentProjectPath = action->data().toString();
    qDebug() << "openRecentFile: " << m_sRecentProjectPath;
    createopenprodlg();
}

bool MainWindow::askFilePassword(FileProtectSetting &protect, bool digest)
{
    // The prompt asks again after each wrong entry, until the right one or Cancel.
    QFilePassWordDlg prompt(protect.sPWD, this, digest);
    if (runDialog(&prompt) != QDialog::Accepted)
        return false;
    // The password an earlier build kept as a digest is kept as typed again from here on.
    if (digest)
        protect.sPWD = prompt.entered();
    return true;
}

void MainWindow::refreshProtocolsFromCatalog()
{
    // Every entry of the catalogue that matches is applied, in catalogue order: where two makers
    // of one name both hold the driver, the later entry is what the device keeps. The line
    // settings are among the fields: without them the link's settings derived from its first
    // protocol would read as zero.
    for (LinkInfo &link : m_pSysParameter->links) {
        for (ProtocolInfo &p : link.protocols) {
            for (const SerialMakerEntry &maker : std::as_const(m_serialDriverCatalog)) {
                if (maker.Maker != p.manufacturer)
                    continue;
                for (const SerialDriverInfo &d : maker.Drivers) {
                    if (d.DriverFile == p.protocol)
                        copyCatalogDriverFields(p, d);
                }
            }
        }
    }
}

void MainWindow::createopenprodlg(QString path)
{
    // Closing the current project.
    if (!m_bNoProject && !m_bSaved) {
        const int answer = askSaveProject(true);
        // A failed save keeps the project as well: replacing it would lose the changes. The
        // project stays as it was, its language selector and compile figures too, and a
        // recent entry chosen leaves nothing behind for the next Open.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Ok && !createsavedlg())) {
            m_bOpenRecentPending = false;
            updateScreenTabs();
            return;
        }
    }
    m_bLanguageComboLive = false;
    // The figures of the last compile belong to the project being closed.
    if (m_pCompileThrd)
        m_pCompileThrd->m_bHasCompiledSizes = false;
    for (QLineEdit *field : {m_pageMemoryField, m_compressedSizeField}) {
        if (field)
            field->clear();
    }
    if (!m_bNoProject) {
        reTree_ScreenAndWindow();
        m_bNoProject = true;
        m_bProjectOpen = false;
        m_bOpenedFromRecent = false;
        arrangeMenus();
        if (m_pLanguageCombo)
            m_pLanguageCombo->clear();
    }
    cleanProjectBranches();
    const QDir resource(QStringLiteral("resource"));
    if (resource.exists()) {
        for (const QString &name : resource.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(resource.filePath(name));
    }
    resetProject();
    setWindowTitle(QStringLiteral("Pelrin HMI"));
    if (m_outputTable) {
        m_outputTable->clearContents();
        m_outputTable->setRowCount(0);
    }

    // Choosing the file.
    QString fileName;
    if (m_bOpenRecentPending) {
        fileName = m_sRecentProjectPath;
        m_bOpenedFromRecent = true;
        m_bOpenRecentPending = false;
    } else if (!path.isEmpty()) {
        fileName = path;
        // Only a file chosen from the recent list leaves it when it cannot be opened.
        m_bOpenedFromRecent = false;
    } else {
        m_bOpenedFromRecent = false;
        // The dialog starts in the folder of the newest recent project; while the recent list
        // has shown none, where the last file was chosen (the home folder at first).
        const QString recent = m_recentProjectActions[0] ? m_recentProjectActions[0]->data().toString() : QString();
        if (!recent.isEmpty())
            m_sDialogDir = QFileInfo(recent).absolutePath();
        const QString current = QDir::currentPath();
        fileName = QFileDialog::getOpenFileName(this, u8("打开文件"), m_sDialogDir, QStringLiteral("*.xdh"));
        QDir::setCurrent(current);
        if (fileName.isEmpty()) {
            for (QComboBox *combo : {m_pLanguageCombo, screenCombo, m_stateCombo}) {
                if (combo) {
                    combo->clear();
                    combo->setEnabled(false);
                }
            }
            return;
        }
        m_sDialogDir = fileName.left(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    }

    // Reading and checking.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showBox(this, QMessageBox::Information, pickText("打开文件失败", "Open file failed"),
                pickText("请确认文件是否存在！", "Please confirm whether the file exists!"), pickText("确定", "OK"));
        cleanProjectBranches();
        if (m_bOpenedFromRecent) {
            RecentProjectList::removeStored(fileName);
            refreshRecentProjectMenu();
        }
        return;
    }
    m_sHomePath = QStringLiteral("/home");
    TvnDataStream in(&file);
    auto refuse = [&](ProjectFile::ReadResult result, const QString &detail = QString()) {
        switch (result) {
        case ProjectFile::ReadResult::NewerVersion:
            showBox(this, QMessageBox::Information, pickText("错误", "Error"),
                    pickText("该组态是高版本软件生成，请将软件升级到最新版本",
                             "The Configuration is higher software release created,please upload the software"),
                    pickText("确定", "OK"));
            break;
        case ProjectFile::ReadResult::TooFewScenes:
            showBox(this, QMessageBox::Warning, pickText("打开工程出错", "Open project error"),
                    pickText("请检查工程版本是否相符！", "please examine project release whether conform!"));
            break;
        case ProjectFile::ReadResult::TooManyScenes:
            showBox(this, QMessageBox::Warning, u8("打开工程出错"), u8("请检查工程版本是否相符！"));
            break;
        default: // a wrong header or a damaged file
            showBox(this, QMessageBox::Information, pickText("错误", "Error"),
                    pickText("不是*.xdh支持的文件格式，或者工程文件已损坏",
                             "No*.xdhSupport file format,perhaps project file have destroy")
                        + (detail.isEmpty() ? QString() : QStringLiteral("\n") + detail),
                    pickText("确定", "OK"));
            break;
        }
        cleanProjectBranches();
    };

    QString header;
    qint32 version = 0;
    ProjectFile::ReadResult result = ProjectFile::readHeader(in, header, version);
    m_nFileVersion = version;
    m_nOpenedFileVersion = version;
    m_sFileHeader = header;
    qDebug() << "project Version " << version << header;
    if (result != ProjectFile::ReadResult::Ok) {
        m_nFileVersion = PROJECT_FILE_VERSION;
        refuse(result);
        return;
    }
    // What the readers leave out of the file (more data transfers than a project keeps) is
    // said in the output pane once the project is open.
    QStringList warnings;
    result = ProjectFile::readObjects(in, version, *m_pSysParameter, *m_pProjectSysData, &warnings);
    if (result != ProjectFile::ReadResult::Ok) {
        m_nFileVersion = PROJECT_FILE_VERSION;
        refuse(result);
        return;
    }

    FileProtectSetting &protect = m_pProjectSysData->fileProtect;
    if (protect.bUsePWD && !askFilePassword(protect, version == ProjectVersion::kEarlierDigest)) {
        // No project, but valid empty objects: the protected project's data is dropped.
        cleanProjectBranches();
        resetProject();
        cleanProjectBranches();
        return;
    }

    // The panel model must be one the catalogue knows.
    qDebug() << "---------model---------" << m_pSysParameter->model.modelName;
    ModelCatalog &catalog = ModelCatalog::instance();
    if (!catalog.descMap().contains(m_pSysParameter->model.modelName)) {
        showBox(this, QMessageBox::Information, u8("打开文件失败"), u8("此工程型号不正确，请确认"), u8("确定"));
        catalog.findProjectModel(m_pSysParameter->model);
        if (!catalog.descMap().contains(m_pSysParameter->model.modelName)) {
            m_nFileVersion = PROJECT_FILE_VERSION;
            return;
        }
    }
    const ModelDesc desc = catalog.descMap().value(m_pSysParameter->model.modelName);
    ModelSetup &m = m_pSysParameter->model;
    ModelCatalog::applyModelTexts(desc, m);
    if (version < PROJECT_FILE_VERSION && m.orientation == 2) {
        // Older files stored a vertical project's size unswapped; it is taken from the model.
        // A model entry whose resolution gives no size would leave the screens without one:
        // the open stops as for a model the catalogue lacks.
        int modelWidth = 0;
        int modelHeight = 0;
        if (!QNewProjectWizard::splitPixels(desc.pixels(), modelWidth, modelHeight)) {
            showBox(this, QMessageBox::Information, pickText("打开文件失败", "Open file failed"),
                    QNewProjectWizard::pixelsRefusal(m.modelName, desc.pixels()), pickText("确定", "OK"));
            m_nFileVersion = PROJECT_FILE_VERSION;
            return;
        }
        m.panelWidth = modelHeight;
        m.panelHeight = modelWidth;
        m_pSysParameter->options.screenWidth = modelHeight;
        m_pSysParameter->options.screenHeight = modelWidth;
    }
    refreshProtocolsFromCatalog();

    // The scenes.
    TvnDrawScene *logo = nullptr;
    QVector<TvnDrawScene *> read;
    result = ProjectFile::readScenes(in, version, *m_pSysParameter, read, logo);
    if (result != ProjectFile::ReadResult::Ok) {
        m_nFileVersion = PROJECT_FILE_VERSION;
        refuse(result, result == ProjectFile::ReadResult::Damaged ? TvnDrawScene::sceneLoadError() : QString());
        return;
    }
    qDebug() << "loadLibrary start";
    bool complete = loadMacros(in);
    QDir().mkpath(QStringLiteral("resource"));
    if (complete)
        complete = ProjectFile::readTail(in, *m_pNewProjectInfo, *m_pSysParameter) == ProjectFile::ReadResult::Ok;
    if (!complete) {
        qDeleteAll(read);
        delete logo;
        m_macroLibs.clear();
        m_globalMacroVars.clear();
        m_nFileVersion = PROJECT_FILE_VERSION;
        refuse(ProjectFile::ReadResult::Damaged);
        return;
    }
    // The window owns its scenes, as it does those of a new project: a window closed with the
    // project open takes them along.
    for (TvnDrawScene *scene : std::as_const(read))
        scene->setParent(this);
    if (logo)
        logo->setParent(this);
    m_sceneList = read;
    startScene = logo;
    addRecentProject(file.fileName());
    file.close();

    // The editor in the open state. The view shows the first scene; every scene is connected.
    for (int i = m_sceneList.size() - 1; i >= 0; --i) {
        attachScene(m_sceneList[i]);
        connect(m_sceneList[i], &TvnDrawScene::lineItemDrag, this, &MainWindow::lineItemchanged, Qt::UniqueConnection);
        connect(m_sceneList[i], &TvnDrawScene::polygonDrag, this, &MainWindow::polygonchanged, Qt::UniqueConnection);
        connect(m_sceneList[i], &TvnDrawScene::Messageout, this, &MainWindow::MessageOutEx, Qt::UniqueConnection);
    }
    m_nCurScene = 0;
    m_pUndoStack->clear();
    m_bNoProject = false;
    arrangeMenus();
    m_bProjectOpen = true;
    m_bPreviewReady = true;
    m_bSaved = true;
    m_bNeedCompile = true;
    ui->action_save->setEnabled(false);
    openPro_reTreeCtl();

    // The creation record names the project where its file now lies: the folder up to and
    // including the last separator (empty for a bare file name), and the project's own name,
    // the file name without ".xdh", as the new-project wizard gives it. So however a project
    // is opened, its save writes the name it was made with and a pack files its pictures
    // under "Picture/" and that name.
    const int cut = fileName.lastIndexOf(QLatin1Char('/'));
    QString projectName = fileName.mid(cut + 1);
    if (projectName.endsWith(QLatin1String(".xdh"), Qt::CaseInsensitive))
        projectName.chop(4);
    m_pNewProjectInfo->projectName = projectName;
    m_pNewProjectInfo->projectFolder = fileName.left(cut + 1);
    setWindowTitle(projectWindowTitle(fileName, m_sceneList.first()->m_sName));

    if (m_pLanguageCombo) {
        m_pLanguageCombo->clear();
        for (const QString &name : std::as_const(m.languageNames))
            m_pLanguageCombo->addItem(name);
        m_pLanguageCombo->setEnabled(true);
    }
    if (m_stateCombo) {
        m_stateCombo->clear();
        for (int n = 0; n < 256; ++n)
            m_stateCombo->addItem(pickText("状态", "St") + QString::number(n));
    }
    qDebug() << "open:start";
    updateScreenTabs();

    for (TvnDrawScene *scene : std::as_const(m_sceneList)) {
        // Pictures that lost their size cannot be seen or picked: they go.
        const QList<QGraphicsItem *> all = scene->items();
        QSet<QGraphicsItem *> broken;
        for (QGraphicsItem *item : all) {
            const QRectF r = item->sceneBoundingRect();
            if (item->data(ItemTagKey).toInt() == 100 && r.width() == 0 && r.height() == 0)
                broken.insert(item);
        }
        for (QGraphicsItem *item : std::as_const(broken)) {
            bool insideBroken = false;
            for (QGraphicsItem *p = item->parentItem(); p && !insideBroken; p = p->parentItem())
                insideBroken = broken.contains(p);
            if (insideBroken)
                continue; // goes with its broken parent
            qDebug() << "error static picture!";
            scene->removeItemEx(item);
        }
        for (QGraphicsItem *item : scene->items()) {
            if (item->parentItem() || item->type() == QGraphicsItem::UserType + 999
                || item->type() == QGraphicsItem::UserType + 1000)
                continue;
            if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
                reserveItemId(base->m_itemId, true);
        }
    }

    if (m_pOutputDock)
        m_pOutputDock->hide();
    ui->action_41->setChecked(false);
    if (toolboxDock)
        toolboxDock->show();
    ui->action_tool->setChecked(true);
    // Lists the file held longer than a project keeps: said in the output pane, shown, so
    // the loss is not silent.
    warnings += m_pSysParameter->cutListWarnings() + m_pProjectSysData->cutListWarnings();
    warnings.removeDuplicates();
    for (const QString &warning : std::as_const(warnings))
        emitInformation(warning, MSG_NOTICE);
    if (!warnings.isEmpty()) {
        if (m_pOutputDock)
            m_pOutputDock->show();
        ui->action_41->setChecked(true);
    }
    m_nFileVersion = PROJECT_FILE_VERSION;
    if (m_sceneView) {
        m_sceneView->horizontalScrollBar()->setValue(1);
        m_sceneView->verticalScrollBar()->setValue(1);
    }
    QFile::remove(QStringLiteral("sdmacro/ml/ml.jar"));
    qDebug() << "open:end";

    if (screenCombo)
        screenCombo->setEnabled(true);
    m_bLanguageComboLive = true;
    if (itemCountField)
        itemCountField->setText(QString::number(m_sceneList.first()->TopItems().size()));
    if (m_pResolutionEdit)
        m_pResolutionEdit->setText(shownResolution(m));
    onFrmLanguageChange(0);
    // Kept with "/" separators: the "\" form above is what the creation record keeps.
    m_sProjectFile = fileName;
    m_bFileChosen = true;
    m_nUsbKind = m_modelParamMap.contains(m.modelName) ? m_modelParamMap.value(m.modelName).USB : 0;
}

bool MainWindow::loadMacros(QDataStream &in)
{
    return readMacroPart(in, m_macroLibs, m_globalMacroVars);
}

void MainWindow::saveMacros(QDataStream &out)
{
    writeMacroPart(out, m_macroLibs, m_globalMacroVars);
}

QVector<MacroVar> MainWindow::getMacroVars() const
{
    return m_globalMacroVars;
}

void MainWindow::setGlobalMacroVars(const QVector<MacroVar> &vars)
{
    m_globalMacroVars = vars;
}

// --- the recent-project list ---

void MainWindow::addRecentProject(QString path)
{
    RecentProjectList::store(RecentProjectList::withAdded(RecentProjectList::stored(), path));
    refreshRecentProjectMenu();
}

void MainWindow::refreshRecentProjectMenu()
{
    const QStringList shown = RecentProjectList::shown(RecentProjectList::stored());
    if (shown.isEmpty()) {
        ui->menu_recentFile->setEnabled(false);
        return;
    }
    ui->menu_recentFile->setEnabled(true);
    for (int i = 0; i < RecentProjectList::kMaxEntries; ++i) {
        QAction *action = m_recentProjectActions[i];
        if (i < shown.size()) {
            action->setText(RecentProjectList::menuText(i, shown.at(i)));
            action->setData(shown.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

// --- the project tree ---

void MainWindow::openPro_reTreeCtl()
{
    const QString startUp = SceneIdentity::startUpLabel(g_bEnglish);
    if (m_projectTree)
        m_projectTree->expandAll();
    for (QTreeWidgetItem *branch : {screensBranch, windowsBranch})
        deleteChildren(branch);
    itemTreeEntries.clear();
    // Every slot is made afresh: screens and windows get their entries below, custom
    // keyboards none.
    sceneTreeEntries.fill(nullptr, m_sceneList.size());

    delete startScreenEntry;
    startScreenEntry = nullptr;
    if (startScene) {
        startScreenEntry = new QTreeWidgetItem;
        if (startScreenBranch)
            startScreenBranch->addChild(startScreenEntry);
        startScreenEntry->setText(0, startUp);
    }

    const int count = qMin<int>(m_sceneList.size(), ProjectFile::kMaxScenes);
    for (int i = 0; i < count; ++i) {
        TvnDrawScene *scene = m_sceneList.at(i);
        QTreeWidgetItem *branch = scene->m_kind == 0 ? screensBranch : scene->m_kind == 1 ? windowsBranch : nullptr;
        if (!branch)
            continue;
        QTreeWidgetItem *entry = new QTreeWidgetItem(branch);
        entry->setText(0, scene->m_sNumber + QLatin1Char(':') + scene->m_sName);
        setSceneTreeEntry(i, entry);
        for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
            if (item->data(ItemTagKey).toInt() != 199)
                addItemEntryForScene(item, i);
        }
        for (QTreeWidgetItem *itemEntry : std::as_const(itemTreeEntries)) {
            if (itemEntry->treeWidget())
                itemEntry->setHidden(true);
        }
    }
    upDatetreeScreenItem();

    cleanProjectBranches();
    if (recipeBranch) {
        for (const RecipeInfo &recipe : std::as_const(m_pProjectSysData->recipes)) {
            QTreeWidgetItem *entry = new QTreeWidgetItem(recipeBranch);
            entry->setText(0, recipe.sRecipeName);
            entry->setIcon(0, QIcon(QString::fromLatin1(kRecipeIcon)));
        }
    }

    for (const LinkInfo &link : std::as_const(m_pSysParameter->links)) {
        QTreeWidgetItem *entry = new QTreeWidgetItem;
        if (linksBranch)
            linksBranch->addChild(entry);
        entry->setText(0, link.name);
        entry->setIcon(0, QIcon(QString::fromLatin1(kComIcon)));
        link_tree_items.append(entry);
        for (const ProtocolInfo &protocol : link.protocols) {
            QTreeWidgetItem *device = new QTreeWidgetItem(entry);
            device->setText(0, protocol.deviceName);
            device->setIcon(0, QIcon(QString::fromLatin1(kComIcon)));
        }
    }
    greyLinksWithoutPort();

    if (dataCollectBranch) {
        for (const DataLogGroup &group : std::as_const(m_pProjectSysData->dataLogs)) {
            QTreeWidgetItem *entry = new QTreeWidgetItem(dataCollectBranch);
            entry->setText(0, group.sHisdatalogName);
            entry->setIcon(0, QIcon(QString::fromLatin1(kDataLogIcon)));
        }
    }
}

void MainWindow::addItemEntryForScene(QGraphicsItem *item, int sceneIndex)
{
    if (!item || !sceneTreeEntry(sceneIndex))
        return;
    const QStringList ids = item->data(ItemIdListKey).toStringList();
    if (ids.size() <= 20 || ids.at(19).isEmpty())
        return;
    QTreeWidgetItem *entry = new QTreeWidgetItem(sceneTreeEntry(sceneIndex));
    entry->setText(0, ids.at(19));
    itemTreeEntries.append(entry);
}

void MainWindow::reTree_ScreenAndWindow()
{
    // The shown copies go; fresh empty ones stand in until the next refresh.
    delete screensBranchShown;
    delete windowsBranchShown;
    screensBranchShown = new QTreeWidgetItem;
    windowsBranchShown = new QTreeWidgetItem;
    for (QTreeWidgetItem *branch : {screensBranch, windowsBranch, startScreenBranch}) {
        if (branch)
            branch->setHidden(false);
    }
    qDeleteAll(sceneTreeEntries);
    sceneTreeEntries.clear();
    itemTreeEntries.clear();
    delete startScreenEntry;
    startScreenEntry = nullptr;
    if (m_projectTree)
        m_projectTree->collapseAll();
    if (m_pProjectSysData)
        m_pProjectSysData->recipes.clear();
    // The history goes first, while every scene its commands name still stands: a command
    // frees only what it holds itself, and an item that is a scene's goes with that scene.
    m_pUndoStack->clear();
    // Output-pane rows may lead to items of these scenes; they lead nowhere from now on.
    QVector<TvnDrawScene *> going = m_sceneList;
    going.append(startScene);
    for (TvnDrawScene *scene : std::as_const(going)) {
        if (scene)
            for (QGraphicsItem *item : scene->items())
                itemDeleted(item);
    }
    qDeleteAll(m_sceneList);
    m_sceneList.clear();
    m_nCurScene = 0;
    delete startScene;
    startScene = nullptr;
    for (QLineEdit *field : {x_field, y_field, width_field, height_field}) {
        if (field) {
            field->clear();
            field->setEnabled(false);
        }
    }
    if (item_name_label) {
        item_name_label->clear();
        item_name_label->setEnabled(false);
    }
    for (QLineEdit *field : {itemCountField, m_pageMemoryField, m_compressedSizeField}) {
        if (field)
            field->clear();
    }
}
