// The download images written on the GUI thread once a compile has ended.

#include "compilethrd.h"

#include "compilearchives.h"
#include "compilefilenames.h"
#include "downloadimages.h"
#include "filemd5.h"
#include "mainwindow.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

namespace {

// What the two images sum up, taken from the project as it is when the compile has ended.
DownloadImageSource imageSource(const MainWindow *w, const CompileTables &tables)
{
    DownloadImageSource s;
    if (w->sys_param) {
        s.modelName = w->sys_param->model.modelName;
        s.startLogo = w->sys_param->startLogoEnabled;
        s.startLogoPath = w->sys_param->startLogoPicture;
        s.links = w->sys_param->links;
        s.orientation = w->sys_param->model.orientation;
    }
    if (w->project_data) {
        s.uploadNeedsPassword = w->project_data->bUploadPWD;
        s.uploadAllowed = w->project_data->bNeedUpLoad;
        s.highLevelPassword = w->project_data->bHighLevelPWD;
        s.uploadPassword = w->project_data->sUploadPWD;
        s.dataLogGroups = w->project_data->dataLogs.size();
    }
    for (const TvnDrawScene *scene : w->scenes)
        s.pageSizes.append(scene ? scene->m_pageRect.size() : QSizeF());
    for (const MacroLib &lib : w->macro_libs)
        s.macroNames.append(lib.libName);
    s.compileMap = w->copyCompileMap;
    s.fontDownload = w->download_font;
    s.messageItems = qint32(tables.messageItemCount);
    return s;
}

QString compileFolder(const QString &workDir)
{
    return CompileFileNames::inWorkDir(workDir, CompileFileNames::COMPILE_DIR);
}

} // namespace

bool CompileThrd::writeLoadBin(const QString &path)
{
    return DownloadImages::writeLoadBin(workDir, path, imageSource(m_window, tables), m_modelParam);
}

bool CompileThrd::writeUsbLoad(const QString &path)
{
    const QByteArray record = DownloadImages::usbLoadRecord(workDir, imageSource(m_window, tables), m_modelParam,
                                                            DownloadImages::compileNumberNow());
    m_window->writeBufToFile(record.constData(), int(record.size()), path, true);
    return true;
}

void CompileThrd::packLoadArchive()
{
    if (CompileArchives::packLoadArchive(compileFolder(workDir)))
        m_window->load_archive = fileMd5(CompileFileNames::inWorkDir(workDir, CompileFileNames::LOADTVN_FILE));
}

void CompileThrd::packCompileBin()
{
    CompileArchives::packCompileBin(compileFolder(workDir));
}

QStringList CompileThrd::driverFilePaths() const
{
    return DownloadImages::driverFilePaths(m_window->sys_param ? m_window->sys_param->links : QVector<LinkInfo>(),
                                           m_modelParam);
}

QStringList CompileThrd::driverFileNames() const
{
    return DownloadImages::driverFileNames(m_window->sys_param ? m_window->sys_param->links : QVector<LinkInfo>(),
                                           m_modelParam);
}
