// The simulator started after a compile, and the packed project.

#include "mainwindow.h"

#include "compilefilenames.h"
#include "compilemarker.h"
#include "compilethrd.h"
#include "itemtypeid.h"
#include "language.h"
#include "projectinfo.h"
#include "simulatordlg.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"
#include "wholefile.h"

#include <QDir>
#include <QImageReader>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

void MainWindow::StartSimulator_off()
{
    startSimulator(QStringLiteral("/offlineSimulation/"), false);
}

void MainWindow::StartSimulator_on()
{
    startSimulator(QStringLiteral("/onlineSimulation/"), true);
}

void MainWindow::startSimulator(const QString &folder, bool online)
{
    CompileMarker::remove();
    m_bCompiling = false;

    // The simulator finds the compiled project through its working folder, the editor's own.
    const ModelParam model = getModelInfo(m_pSysParameter ? m_pSysParameter->model.modelName : QString());
    const QString program = QDir::currentPath() + folder + (online ? model.onlineExe : model.offlineExe);
    if (m_pSimProcess) {
        m_pSimProcess->kill();
        m_pSimProcess->waitForFinished(3000);
        delete m_pSimProcess;
        m_pSimProcess = nullptr;
    }
    m_pSimProcess = new QProcess;
    // Nothing reads the simulator's output: it goes where the editor's own goes instead of
    // piling up in the editor.
    m_pSimProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    // Each blank quoted on its own, so that the launcher takes a folder with blanks as one name.
    const QString command = QString(program).replace(QLatin1Char(' '), QStringLiteral("\" \""));
    m_pSimProcess->startCommand(command, QIODevice::ReadWrite);
    if (m_pSimProcess->waitForStarted(30000))
        return;

    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                    pickText("载入文件 %1 失败，请重新安装软件！", "Failed to load the file%1. Please reinstall the software！")
                        .arg(command),
                    QMessageBox::NoButton, this);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    runDialog(&box);
}

void MainWindow::packProgressStep()
{
    int shown = 0;
    emit SignalGetvalue(shown);
    emit SignalCompressProgress(shown < 99 ? -1 : 99);
}

bool MainWindow::packProject(const QString &outPath)
{
    emit SignalCompressProgress(0);
    picture_copies.clear();
    // Packed name to the path it replaced, for putting every reference back afterwards.
    QMap<QString, QString> restore;
    const QString folder = QStringLiteral("Picture/") + (m_pNewProjectInfo ? m_pNewProjectInfo->projectName : QString());
    const auto packedName = [&](const QString &copy) {
        return folder + QLatin1Char('/') + copy.section(QLatin1Char('/'), -1);
    };

    const bool logo = hasStartPicture();
    const QString logoPicture = m_pSysParameter ? m_pSysParameter->startLogoPicture : QString();
    const QString logoBackground = startScene ? startScene->m_sPicturePath : QString();
    if (logo) {
        emit SignalCompressProgress(10);
        const QSize size = QImageReader(logoPicture).size();
        const QString copy = copyPictureToResource(logoPicture, QSizeF(qMax(0, size.width()), qMax(0, size.height())));
        if (!copy.isEmpty()) {
            const QString name = packedName(copy);
            if (!restore.contains(name))
                restore.insert(name, logoPicture);
            m_pSysParameter->startLogoPicture = name;
            if (startScene)
                startScene->m_sPicturePath = name;
        }
    }
    for (TvnDrawScene *scene : std::as_const(m_sceneList)) {
        if (!scene)
            continue;
        const QString copy = copyPictureToResource(scene->m_sPicturePath, scene->sceneRect().size());
        if (!copy.isEmpty()) {
            const QString name = packedName(copy);
            restore.insert(name, scene->m_sPicturePath);
            scene->m_sPicturePath = name;
            scene->m_bPictureDirty = true;
        }
        const QList<QGraphicsItem *> items = scene->TopItems();
        for (QGraphicsItem *item : items) {
            if (item && item->type() == ItemGroupType)
                collectItemPictures(item, restore);
            packProgressStep();
        }
    }

    const QString projectCopy = CompileFileNames::compilePath(QStringLiteral("prj.bin"));
    QDir().mkpath(QLatin1String(CompileFileNames::COMPILE_DIR));
    SaveProjectToFile(projectCopy, 0);
    QByteArray payload;
    {
        TvnDataStream out(&payload, QIODevice::WriteOnly);
        packProjectFile(projectCopy, out);
        packResourceFiles(picture_copies.copies().values(), out);
    }
    const bool written = writeWholeFile(outPath, qCompress(payload, 5));
    emit SignalCompressProgress(100);

    if (logo) {
        m_pSysParameter->startLogoPicture = logoPicture;
        if (startScene) {
            startScene->m_sPicturePath = logoBackground;
            startScene->m_bPictureDirty = true;
        }
    }
    for (TvnDrawScene *scene : std::as_const(m_sceneList)) {
        if (!scene)
            continue;
        if (restore.contains(scene->m_sPicturePath)) {
            scene->m_sPicturePath = restore.value(scene->m_sPicturePath);
            scene->m_bPictureDirty = true;
        }
        const QList<QGraphicsItem *> items = scene->TopItems();
        for (QGraphicsItem *item : items) {
            if (item && item->type() == ItemGroupType)
                restoreItemPictures(item, restore);
        }
    }
    return written;
}

void MainWindow::SignalCompileEnd()
{
    if (m_pSimulatorDlg)
        m_pSimulatorDlg->setProgress(tr("正在传输组态数据"), 66);
}
