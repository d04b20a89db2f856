// The compile commands and the compile's scene step on the GUI thread.

#include "mainwindow.h"

#include "qitemgroup.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "compilefilenames.h"
#include "compilemarker.h"
#include "compilethrd.h"
#include "itemkind.h"
#include "language.h"
#include "mainwindowbinding.h"
#include "msgoutput.h"
#include "mydockwidget.h"
#include "picturecopies.h"
#include "projectsysdata.h"
#include "qvisableitem.h"
#include "scenelimit.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"

namespace {

// A pop-up window holds at most this many counted items.
constexpr int kWindowItemLimit = 50;

// The save question of the simulation commands (standard buttons); false when the command
// ends there.
bool saveBeforeSimulation(MainWindow *w, const QString &question)
{
    if (w->m_bSaved)
        return true;
    QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"), question,
                    QMessageBox::Ok | QMessageBox::Cancel, w);
    if (w->runDialog(&box) != QMessageBox::Ok)
        return false;
    w->createsavedlg();
    return true;
}

// The marker step of the download and offline simulation commands: a marker file that is
// already there is pointed out and the user decides; OK goes on and leaves it, none is made.
// False when the command ends there.
bool takeCompileMarker(MainWindow *w, bool ownCaptions)
{
    if (!CompileMarker::exists()) {
        CompileMarker::create();
        return true;
    }
    QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"),
                    pickText("有其他组态正在编译中，继续可能会造成文件冲突，是否继续",
                             "There are other configurations are being compiled, continue to be possible to cause "
                             "the file conflict, whether to continue?"),
                    QMessageBox::Ok | QMessageBox::Cancel, w);
    if (ownCaptions) {
        box.button(QMessageBox::Ok)->setText(pickText("确定", "OK"));
        box.button(QMessageBox::Cancel)->setText(pickText("取消", "Cancel"));
    }
    return w->runDialog(&box) == QMessageBox::Ok;
}

// A compile with a follow-up; a refused one leaves no marker, no lock and no follow-up.
void startChainedCompile(MainWindow *w, int mode)
{
    w->m_pCompileThrd->setMode(mode);
    if (!w->StartCompileThread()) {
        CompileMarker::remove();
        w->m_bCompiling = false;
        w->m_pCompileThrd->setMode(CompileThrd::ModeCompile);
    }
}

} // namespace

void MainWindow::createCompileThread()
{
    m_pCompileThrd = new CompileThrd(services_binding);
    connect(m_pCompileThrd, &CompileThrd::message, this, &MainWindow::MessageOut, Qt::QueuedConnection);
    connect(m_pCompileThrd, &CompileThrd::SignalStartsimulator, this, &MainWindow::StartSimulator_off);
    connect(m_pCompileThrd, &CompileThrd::SignalStartOnSimulator, this, &MainWindow::StartSimulator_on);
    connect(m_pCompileThrd, &CompileThrd::SignalStartComDownload, this, &MainWindow::StartComDownload);
    connect(m_pCompileThrd, &CompileThrd::SignalCompileEnd, this, &MainWindow::SignalCompileEnd);
    // Raised on the GUI thread by the worker's hand-over, which waits until the scene is done.
    connect(m_pCompileThrd, &CompileThrd::SignalCompile, this, &MainWindow::compile, Qt::DirectConnection);
    connect(m_pCompileThrd, &CompileThrd::WriteLogoScreenMap, this, &MainWindow::writeLogoBitmap);
    connect(m_pCompileThrd, &CompileThrd::moreSingleWidgetLen, this, &MainWindow::moreSingleWidgetLenInfo);
    connect(m_pCompileThrd, &CompileThrd::ItemChangeAll, this, &MainWindow::RedrawItemChange);
    connect(m_pCompileThrd, &CompileThrd::ItemChangePic, this, &MainWindow::RedrawItemPicChange);
    connect(m_pCompileThrd, &CompileThrd::RenderItem, this, &MainWindow::RenderWidget);
    // The online simulation command is reached by its slot's name.
    connect(ui->action_compile, SIGNAL(triggered()), this, SLOT(StartCompileThread()));
    connect(ui->action_offline_simulation, SIGNAL(triggered()), this, SLOT(ExecuteOffLineMonitor()));
    connect(m_pCompileThrd, &CompileThrd::SignalStartDownload, this, &MainWindow::StartDownload);
    connect(ui->action_USBdownload, SIGNAL(triggered()), this, SLOT(USB_DownLoad()));
    connect(ui->action_upgrade, SIGNAL(triggered()), this, SLOT(UpGrade()));
    connect(ui->action_upgrade2, SIGNAL(triggered()), this, SLOT(UpGrade()));
}

bool MainWindow::stopCompile(int timeoutMs)
{
    if (!m_pCompileThrd || !m_pCompileThrd->isRunning())
        return true;
    // Asked to stop, the worker gives up any hand-over the GUI thread has not started, so it
    // ends without this thread serving it; the bound keeps a worker stuck elsewhere from
    // holding the window forever.
    m_pCompileThrd->requestInterruption();
    QDeadlineTimer deadline(timeoutMs);
    while (!m_pCompileThrd->wait(20)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

void MainWindow::showCompiledSizes(bool missingFileIsZero)
{
    // While a compile runs its tables are being written by its thread.
    if (!m_pCompileThrd || !m_pCompileThrd->m_bHasCompiledSizes || m_pCompileThrd->isRunning() || !m_pageMemoryField
        || !m_compressedSizeField)
        return;
    const int c = m_nCurScene;
    if (c < 0 || c >= ProjectFile::kMaxScenes)
        return;
    const QString kb = tr("KB");
    if (m_pCompileThrd->m_modelParam.USB != 0) {
        m_pageMemoryField->setText(QString::number(m_pCompileThrd->tables.m_nScreenPicBytesOf[c] / 1024) + kb);
        m_compressedSizeField->setText(QString::number(m_pCompileThrd->tables.m_nScreenPicLen[c] / 1024) + kb);
        return;
    }
    const QFileInfo raw(m_pCompileThrd->filePath("compile/ControlPixel") + QString::number(c) + QStringLiteral(".dat"));
    if (raw.exists() || missingFileIsZero)
        m_pageMemoryField->setText(QString::number(raw.exists() ? raw.size() / 1024 : 0) + kb);
}

bool MainWindow::StartCompileThread()
{
    // A compile already running keeps its flags, its mode and the editing lock: a second
    // command changes nothing.
    if (m_pCompileThrd && m_pCompileThrd->isRunning()) {
        qDebug() << "thread->isRunning()";
        return false;
    }
    if (!m_bSaved) {
        QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"),
                        pickText("编译之前要保存当前工程，是否保存？", "need to save current project before compiled,yes or no?"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.button(QMessageBox::Ok)->setText(pickText("确定", "OK"));
        box.button(QMessageBox::Cancel)->setText(pickText("取消", "Cancel"));
        if (runDialog(&box) != QMessageBox::Ok)
            return false;
        createsavedlg();
    }
    if (m_pOutputDock && m_pOutputDock->isHidden()) {
        m_pOutputDock->show();
        ui->action_41->setChecked(true);
    }

    const ModelParam model = getModelInfo(m_pSysParameter ? m_pSysParameter->model.modelName : QString());
    const bool hasDataLogs = m_pProjectSysData && !m_pProjectSysData->dataLogs.isEmpty();
    for (int i = 0; i < m_sceneList.size(); ++i) {
        TvnDrawScene *scene = m_sceneList.at(i);
        if (!scene)
            continue;
        int count = 0;
        // The items as the compile numbers them, those inside the user's groups among them.
        const QList<QGraphicsItem *> items = scene->compiledItems();
        for (QGraphicsItem *item : items) {
            if (item->type() != ItemGroupType)
                continue;
            auto *group = dynamic_cast<QItemGroup *>(item);
            if (!group)
                continue;
            const int kind = group->getItemKind();
            const bool counted = TvnDrawScene::isIndexedItem(item);
            const bool needsDataLog = (kind == KIND_HIS_DATA || kind == KIND_HIS_TREND) && !hasDataLogs;
            if (counted)
                ++count;
            QString refusal;
            const QString named = QStringLiteral("[ ") + scene->m_sName + QStringLiteral(" ]");
            if (scene->m_kind == 0 && count > model.maxControl)
                refusal = named
                          + pickText("画面，控件数量不能大于%1个，请删除一些控件",
                                     "screen can't have more than %1 items,please delete some item")
                                .arg(model.maxControl);
            else if (scene->m_kind == 1 && count > kWindowItemLimit)
                refusal = named
                          + pickText("窗口，控件数量不能大于50个，请删除一些控件",
                                     "window can't have more than 50 items,please delete some item");
            else if (needsDataLog)
                refusal = pickText("数据采集没有建立，不能使用历史数据显示器和历史趋势图，请删除后重试",
                                   "Data collection is not established, and historical data displays and historical "
                                   "trend graphs cannot be used. Please delete and retry.");
            if (!refusal.isEmpty()) {
                QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"), refusal, QMessageBox::Ok, this);
                runDialog(&box);
                CompileMarker::remove();
                m_bCompiling = false;
                makeSceneCurrent(i);
                return false;
            }
        }
    }

    m_bCompiling = true;
    if (m_outputTable) {
        m_outputTable->clearContents();
        m_outputTable->setRowCount(0);
    }
    if (!checkProjectAddresses()) {
        m_bCompiling = false;
        return false;
    }
    const QString work = m_pCompileThrd->workDir;
    for (const char *folder : {"compile", "Fonts", "resource"})
        removeFilesBelow(work.isEmpty() ? QString::fromLatin1(folder) : work + QLatin1Char('/') + QLatin1String(folder));
    m_pCompileThrd->start(QThread::InheritPriority);
    return true;
}

void MainWindow::ExecuteOffLineMonitor()
{
    if (m_pCompileThrd && m_pCompileThrd->isRunning()) {
        qDebug() << "thread->isRunning()";
        return;
    }
    if (!takeCompileMarker(this, false))
        return;
    // A declined save ends the command with the marker left in place: the next command that
    // looks at it asks the user, who may go on.
    if (!saveBeforeSimulation(this, pickText("运行离线模拟之前要保存工程，是否保存?",
                                             "To save the project before running offline simulation, save?")))
        return;
    startChainedCompile(this, CompileThrd::ModeOfflineSimulation);
}

void MainWindow::USB_DownLoad()
{
    if (m_pCompileThrd && m_pCompileThrd->isRunning()) {
        qDebug() << "thread->isRunning()";
        return;
    }
    if (!takeCompileMarker(this, true))
        return;
    // Nothing changed since the last compile: its files go as they are, and the download
    // dialog removes the marker when it ends.
    if (!m_bNeedCompile) {
        StartDownload();
        return;
    }
    load_archive.clear();
    startChainedCompile(this, CompileThrd::ModeDownload);
}

void MainWindow::on_action_online_simulation_triggered()
{
    if (m_pCompileThrd && m_pCompileThrd->isRunning()) {
        qDebug() << "thread->isRunning()";
        return;
    }
    if (!saveBeforeSimulation(this, pickText("运行在线模拟之前要保存工程，是否保存？",
                                             "To save the project before running online simulation, save?")))
        return;
    startChainedCompile(this, CompileThrd::ModeOnlineSimulation);
}

void MainWindow::compile(int screenIndex, int systemValue)
{
    if (!m_pCompileThrd || screenIndex < 0 || screenIndex >= m_sceneList.size() || !m_sceneList.at(screenIndex))
        return;
    CompileTables &t = m_pCompileThrd->tables;
    TvnDrawScene *scene = m_sceneList.at(screenIndex);
    // The scene's notices (items outside the page) come with a link the output pane keeps;
    // a scene made in this session has not been connected by an open.
    connect(scene, &TvnDrawScene::Messageout, this, &MainWindow::MessageOutEx, Qt::UniqueConnection);
    t.m_usedAddrMap.clear();
    writeSheetBitmap(screenIndex);
    m_pCompileThrd->renderScreenItems(screenIndex);
    scene->checkItemsInScreen(screenIndex, &systemValue);
    scene->compileScreens(screenIndex);
    if (!m_bCompileOk)
        return;
    // The project-level addresses go in front of the scene's own under each name, in their
    // own order.
    for (auto it = t.m_sysAddrMap.constEnd(); it != t.m_sysAddrMap.constBegin();) {
        --it;
        t.m_usedAddrMap.insert(it.key(), it.value());
    }
    m_pCompileThrd->buildAddrPara(screenIndex);
    QCoreApplication::processEvents();
}

void MainWindow::RedrawItemChange(QItemGroup *item, int state, int language)
{
    if (item)
        item->changeItem(state, language);
}

void MainWindow::RedrawItemPicChange(QItemGroup *item, int state, int language)
{
    if (item)
        item->changePicture(state, language);
}

void MainWindow::moreSingleWidgetLenInfo(int screenIndex)
{
    const QString name = screenIndex >= 0 && screenIndex < m_sceneList.size() && m_sceneList.at(screenIndex)
        ? m_sceneList.at(screenIndex)->m_sName
        : QString();
    const QString title = pickText("编译错误: ", "compile error: ");
    const QString text = QStringLiteral("[ ") + name + QStringLiteral(" ]")
        + pickText("页面, 超过单个画面控件图像长度，请适当删除一些控件",
                   "page, more than a single screen items image length, please delete some items");
    m_bCompiling = false;
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box.setFixedSize(box.sizeHint());
    runDialog(&box);
    CompileMarker::remove();
}

void MainWindow::releaseCompileThread()
{
    if (!m_pCompileThrd)
        return;
    // A thread still running after the wait is left to the ending process rather than freed
    // under its own feet.
    if (stopCompile(10000))
        delete m_pCompileThrd;
    m_pCompileThrd = nullptr;
}
