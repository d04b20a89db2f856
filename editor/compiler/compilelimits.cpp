/*
 * Measures a finished compile against what the panel model can hold and words a breach for the
 * output pane in the editor's language. The figures come from per-scene byte tables handed in by
 * the caller and from the sizes of compiled files on disk, so checkCompileLimits has to run after
 * those files are written. It goes from the page count through the scenes to the whole files. A
 * breach ends the check, except for the packed project, which is only reported.
 */
#include "compilelimits.h"

#include "compilefilenames.h"
#include "language.h"
#include "scenelimit.h"
#include "tvndrawscene.h"

#include <QFileInfo>

namespace {

// A folder, a missing file and one that cannot be read all measure 0, so a check on such a file
// passes for any limit of zero or more.
qint64 fileSize(const QString &workDir, const char *relativeName)
{
    const QFileInfo info(CompileFileNames::inWorkDir(workDir, relativeName));
    return info.isFile() && info.isReadable() ? info.size() : 0;
}

// Takes the unsigned counters of the scene tables. The remainder is dropped, so 1535 bytes print
// as 1.
QString kbUnsigned(quint32 bytes)
{
    return QString::number(bytes / 1024u);
}

} // namespace

// Both wordings are built and pickText selects one; the bracketed name is added after that choice.
// Number text 3 and name Main give "Compile error: NO3Page: [Main] ,".
QString scenePrefix(const QString &numberText, const QString &name)
{
    return pickText(QStringLiteral("编译错误：") + QStringLiteral("第") + numberText + QStringLiteral("页面"),
                    QStringLiteral("Compile error: ") + QStringLiteral("NO") + numberText + QStringLiteral("Page"))
        + QStringLiteral(": [") + name + QStringLiteral("] ,");
}

QString scenePrefix(const TvnDrawScene &scene)
{
    return scenePrefix(scene.m_sNumber, scene.m_sName);
}

QString cannotWriteText(const QString &path)
{
    return pickText(QStringLiteral("编译错误：无法写入文件%1").arg(path),
                    QStringLiteral("Compile error: cannot write the file %1").arg(path));
}

// Signed counterpart of kbUnsigned, for file sizes and model limits: 2047 gives 1 and 2048 gives
// 2.
QString kbText(qint64 bytes)
{
    return QString::number(bytes / 1024);
}

bool checkCompileLimits(const CompileLimitInput &input, const CompileReport &report)
{
    const ModelParam &m = input.model;
    // Reports and yields false in one expression, so that a check can leave with return fail(...).
    auto fail = [&](const QString &text) {
        report(text, MSG_ERROR);
        return false;
    };
    const qint64 uploadSize = fileSize(input.workDir, CompileFileNames::UPLOAD_FILE);
    const qint32 pageLimit = input.hasDataLogs ? m.Pagecolect : m.Pagenocolect;

    // A count equal to maxScreen passes. Too many pages are told before any single scene is
    // blamed.
    if (input.scenes.size() > m.maxScreen) {
        return fail(pickText(QStringLiteral("此型号最大支持页面数为:"),
                             QStringLiteral("The model that the maximum support page number is:"))
                    + QString::number(m.maxScreen));
    }

    // The tables have kMaxScenes entries whatever the list's length, so the loop is capped to keep
    // the reads inside them.
    const int measured = qMin(int(input.scenes.size()), int(ProjectFile::kMaxScenes));
    for (int i = 0; i < measured; ++i) {
        // A null scene still has its figures checked; its message then carries an empty number and
        // name.
        const QString prefix = input.scenes.at(i) ? scenePrefix(*input.scenes.at(i)) : scenePrefix(QString(), QString());
        // A table that was not supplied counts as 0 bytes, which exceeds no limit.
        const quint32 raw = input.screenPicBytesOf ? input.screenPicBytesOf[i] : 0;
        if (raw > quint32(pageLimit)) {
            return fail(prefix
                        + pickText(QStringLiteral("控件占用页面内存超过 ") + kbUnsigned(quint32(pageLimit))
                                       + QStringLiteral("KB, ") + QStringLiteral("下位无法支持，请适当删除，或者缩小控件宽高"),
                                   QStringLiteral("Items more than page memory") + kbUnsigned(quint32(pageLimit))
                                       + QStringLiteral("KB, ")
                                       + QStringLiteral(", the lower part cannot be supported, please delete "
                                                        "appropriately, or reduce the width and height of the control")));
        }
        const quint32 packed = input.screenPicLen ? input.screenPicLen[i] : 0;
        // A limit of zero or less switches this check off; the test also keeps a negative limit
        // from turning into a huge unsigned one in the cast. The raw size check above has no such
        // switch: with a page limit of 0, a scene with any picture bytes is refused.
        if (m.SigleScreen > 0 && packed > quint32(m.SigleScreen)) {
            return fail(prefix
                        + pickText(QStringLiteral("单个画面压缩控件图像长度为") + kbUnsigned(packed) + QStringLiteral("KB")
                                       + QStringLiteral("，") + QStringLiteral("超过最大限制") + kbText(m.SigleScreen)
                                       + QStringLiteral("KB，") + QStringLiteral("请更换外部图片，或者缩小控件宽高"),
                                   QStringLiteral("The image length of a single screen compression control is ")
                                       + kbUnsigned(packed) + QStringLiteral("KB") + QStringLiteral("，")
                                       + QStringLiteral("Exceeding the maximum limit ") + kbText(m.SigleScreen)
                                       + QStringLiteral("KB，")
                                       + QStringLiteral("Please change the external image or reduce the width and "
                                                        "height of the items")));
        }
        const quint32 sheet = input.sheetPicLen ? input.sheetPicLen[i] : 0;
        if (m.SigleScreenBK > 0 && sheet > quint32(m.SigleScreenBK)) {
            return fail(prefix
                        + pickText(QStringLiteral("画面背景图占用内存为") + kbUnsigned(sheet) + QStringLiteral("KB")
                                       + QStringLiteral("，") + QStringLiteral("超过512KB，下位无法支持，请更换画面背景图"),
                                   QStringLiteral("Screen background image occupies memory as ") + kbUnsigned(sheet)
                                       + QStringLiteral("KB") + QStringLiteral("，")
                                       + QStringLiteral("More than 512KB, the lower part cannot be supported, please "
                                                        "change the background picture")));
        }
    }

    // A packed project larger than the panel keeps only costs the upload: the download leaves it
    // out and the panel runs the project, so this limit is told and the compile goes on.
    if (uploadSize > m.UploadSize) {
        // Calls report directly instead of fail, so a later check can still put a second error
        // below this one.
        report(pickText(QStringLiteral("编译错误：") + QStringLiteral("上载文件过大！当前文件大小为") + kbText(uploadSize)
                                 + QStringLiteral("KB，") + QStringLiteral("超过最大限制") + kbText(m.UploadSize)
                                 + QStringLiteral("KB。") + QStringLiteral("请适当删除控件，或者更换启动画面"),
                             QStringLiteral("Compile error: ")
                                 + QStringLiteral("The uploadfile is too big! The current configuration size is ")
                                 + kbText(uploadSize) + QStringLiteral("KB，") + QStringLiteral("Over the maximum limit")
                                 + kbText(m.UploadSize) + QStringLiteral("KB。")
                                 + QStringLiteral("Please delete the control as appropriate, or change the launch "
                                                  "screen")),
               MSG_ERROR);
    }

    const qint64 itemPictures = fileSize(input.workDir, "compile/ControlPixel.dat");
    // The comparison is in bytes while the message shows whole KB: with a limit of 1048576, a file
    // of 1048577 bytes is refused although both figures read 1024KB.
    if (itemPictures > m.controlFileSize) {
        return fail(pickText(QStringLiteral("编译错误：") + QStringLiteral("控件图像占用内存为") + kbText(itemPictures)
                                 + QStringLiteral("KB") + QStringLiteral("，")
                                 + QStringLiteral("超过控件图像最大限制%1KB，下位无法支持，请适当删除")
                                       .arg(kbText(m.controlFileSize)),
                             QStringLiteral("Compile error: ") + QStringLiteral("Items image occupies memory as ")
                                 + kbText(itemPictures) + QStringLiteral("KB") + QStringLiteral("，")
                                 + QStringLiteral("Items image Max limit %1KB exceeded, lower bit cannot be "
                                                  "supported, please delete appropriately")
                                       .arg(kbText(m.controlFileSize))));
    }

    const qint64 screenPictures = fileSize(input.workDir, CompileFileNames::SHEETPIXEL_FILE);
    // The limit applies to the file as a whole, so it can be exceeded although every scene passed
    // its own checks above.
    if (screenPictures > m.screenFileSize) {
        return fail(pickText(QStringLiteral("编译错误：") + QStringLiteral("当前组态页面占用内存为") + kbText(screenPictures)
                                 + QStringLiteral("KB") + QStringLiteral("，")
                                 + QStringLiteral("超过页面最大内存限制%1KB，下位无法支持，请适当删除控件")
                                       .arg(kbText(m.screenFileSize)),
                             QStringLiteral("Compile error: ")
                                 + QStringLiteral("The current configuration page of memory occupied is ")
                                 + kbText(screenPictures) + QStringLiteral("KB") + QStringLiteral("，")
                                 + QStringLiteral("The maximum memory limit of the page is %1KB, the lower part "
                                                  "cannot be supported, please delete the control appropriately")
                                       .arg(kbText(m.screenFileSize))));
    }

    if (fileSize(input.workDir, CompileFileNames::CONTROLPARA_FILE) > m.controlParaFileSize) {
        return fail(pickText(QStringLiteral("控件超过最大内存限制，下位无法支持，请适当删除"),
                             QStringLiteral("The controls over maximum memory limit, we can not support, please "
                                            "delete some")));
    }
    // True also after the packed project was reported as too large, so a caller must not take it
    // to mean that no error line was printed.
    return true;
}
