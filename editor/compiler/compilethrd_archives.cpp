// The download images written on the GUI thread once a compile has ended.

#include "compilethrd.h"

#include "compilearchives.h"
#include "compilefilenames.h"
#include "compilehost.h"
#include "compilestate.h"
#include "downloadimages.h"
#include "filemd5.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

DownloadImageSource CompileThrd::imageSource() const
{
    DownloadImageSource s;
    if (const SysParameter *sys = sysParam()) {
        s.modelName = sys->model.modelName;
        s.startLogo = sys->startLogoEnabled;
        s.startLogoPath = sys->startLogoPicture;
        s.links = sys->links;
        s.orientation = sys->model.orientation;
    }
    if (const ProjectSysData *data = projectData()) {
        s.uploadNeedsPassword = data->bUploadPWD;
        s.uploadAllowed = data->bNeedUpLoad;
        s.highLevelPassword = data->bHighLevelPWD;
        s.uploadPassword = data->sUploadPWD;
        s.dataLogGroups = data->dataLogs.size();
    }
    for (const TvnDrawScene *scene : projectScenes())
        s.pageSizes.append(scene ? scene->m_pageRect.size() : QSizeF());
    for (const MacroLib &lib : projectMacros())
        s.macroNames.append(lib.libName);
    s.compileMap = m_host->copyCompileMap();
    s.fontDownload = m_host->downloadFont();
    s.messageItems = qint32(tables.m_nMessageItemCount);
    return s;
}

namespace {

QString compileFolder(const QString &workDir)
{
    return CompileFileNames::inWorkDir(workDir, CompileFileNames::COMPILE_DIR);
}

} // namespace

bool CompileThrd::writeLoadBin(const QString &path)
{
    return DownloadImages::writeLoadBin(workDir, path, imageSource(), m_modelParam);
}

bool CompileThrd::writeUsbLoad(const QString &path)
{
    const QByteArray record = DownloadImages::usbLoadRecord(workDir, imageSource(), m_modelParam,
                                                            DownloadImages::compileNumberNow());
    if (g_mainServices)
        g_mainServices->writeBufToFile(record.constData(), int(record.size()), path, true);
    return true;
}

void CompileThrd::packLoadArchive()
{
    if (CompileArchives::packLoadArchive(compileFolder(workDir)) && g_compileState) {
        const QString archive = CompileFileNames::inWorkDir(workDir, CompileFileNames::LOADTVN_FILE);
        g_compileState->setLoadArchive(fileMd5(archive));
    }
}

void CompileThrd::packCompileBin()
{
    CompileArchives::packCompileBin(compileFolder(workDir));
}
