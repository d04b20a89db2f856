/*
 * Builds compile file paths by joining strings, without touching the disk, and words the message
 * for a failed write.
 */
#include "compilefilenames.h"

#include "language.h"

#include <QDir>

namespace CompileFileNames {

QString compilePath(const QString &fileName)
{
    return QLatin1String(COMPILE_DIR) + QLatin1Char('/') + fileName;
}

QString inWorkDir(const QString &workDir, const char *relativeName)
{
    const QString name = QString::fromLatin1(relativeName);
    if (workDir.isEmpty())
        return name;
    // filePath puts in a separator only where workDir does not already end with one.
    return QDir(workDir).filePath(name);
}

QString cannotWriteCompiledText(const QString &path)
{
    return pickText("无法写入编译文件 %1。", "Cannot write the compiled file %1.").arg(path);
}

} // namespace CompileFileNames
