#include "picturecopies.h"

#include "wholefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

const char kResource[] = "resource/";

// A raster picture file; a vector drawing, which the image reader can also render, is not one.
bool decodesAsRaster(const QString &path)
{
    QImageReader reader(path);
    const QByteArray format = reader.format().toLower();
    return reader.canRead() && format != "svg" && format != "svgz";
}

bool sameSize(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * qMin(std::fabs(a), std::fabs(b));
}

} // namespace

PictureCopies::PictureCopies(const QString &workDir) : m_workDir(workDir)
{
}

QString PictureCopies::resourcePath(const QString &relative) const
{
    return m_workDir.isEmpty() ? relative : m_workDir + QLatin1Char('/') + relative;
}

QString PictureCopies::freeName(const QString &base, const QString &suffix) const
{
    const QList<QString> taken = m_pictureResourceMap.values();
    QString name = QLatin1String(kResource) + base + suffix;
    for (int n = 1; taken.contains(name); ++n)
        name = QLatin1String(kResource) + base + QLatin1Char('_') + QString::number(n) + suffix;
    return name;
}

void PictureCopies::cover(const QString &source, const QString &copy, const QSizeF &box)
{
    const QString copyFile = resourcePath(copy);
    const QSize oldSize = decodesAsRaster(copyFile) ? QImageReader(copyFile).size() : QSize(-1, -1);
    if (!decodesAsRaster(source))
        return;
    QImage picture(source);
    if (picture.isNull())
        return;
    const double sw = picture.width(), sh = picture.height();
    const double k = qMax(qMax(oldSize.width() / sw, oldSize.height() / sh),
                          qMax(box.width() / sw, box.height() / sh));
    const double dw = sw * k, dh = sh * k;
    if (sameSize(dw, oldSize.width()) && sameSize(dh, oldSize.height()))
        return;
    // Encoded first and written whole: a format with no writer (a GIF copy) leaves the copy
    // as it was made, where writing in place would have emptied it before failing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.scaled(int(dw), int(dh), Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(&buffer, QFileInfo(copy).suffix().toLatin1().constData()))
        writeWholeFile(copyFile, bytes);
}

QString PictureCopies::copy(const QString &reference, const QSizeF &box)
{
    // A relative reference counts from the working folder, as the project's paths do.
    const bool relative = !reference.startsWith(QLatin1String(":/")) && QFileInfo(reference).isRelative();
    const QString source = relative ? resourcePath(reference) : reference;
    if (reference.isEmpty() || !QFile::exists(source))
        return QString();
    if (m_pictureResourceMap.contains(reference)) {
        const QString existing = m_pictureResourceMap.value(reference);
        cover(source, existing, box);
        return existing;
    }
    if (m_pictureResourceMap.values().contains(reference))
        return reference;

    QDir().mkpath(resourcePath(QStringLiteral("resource")));
    // A reference written with "\" separators, as a project made where they are the
    // separators holds them, is named by its last part as well.
    const QFileInfo info(QString(source).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString base = info.completeBaseName();
    const QString type = source.contains(QLatin1Char('.')) ? source.section(QLatin1Char('.'), -1).toUpper()
                                                           : source.toUpper();
    QString made;
    if (type == QLatin1String("GIF")) {
        made = freeName(base, QStringLiteral(".gif"));
        QFile::remove(resourcePath(made)); // a copy left by an earlier packing
        if (!QFile::copy(source, resourcePath(made)))
            return QString();
    } else if (type == QLatin1String("TVG") && !renderVectors) {
        if (reference == QLatin1String(":/btn/images/switch_ON.tvg")
            || reference == QLatin1String(":/btn/images/switch_OFF.tvg")) {
            // The built-in switch faces stay built-in references; the panel gets the files.
            const QString own = resourcePath(QLatin1String(kResource) + info.fileName());
            if (!QFile::exists(own))
                QFile::copy(source, own);
            return QString();
        }
        made = freeName(base, QStringLiteral(".tvg"));
        QFile::remove(resourcePath(made));
        if (!QFile::copy(source, resourcePath(made)))
            return QString();
    } else if (type == QLatin1String("TVG")) {
        if (decodesAsRaster(source))
            return QString();
        QSvgRenderer drawing(source);
        if (!drawing.isValid())
            return QString();
        QImage canvas(qRound(box.width()), qRound(box.height()), QImage::Format_RGB32);
        if (canvas.isNull())
            return QString();
        canvas.fill(QColor(0, 0, 19));
        {
            QPainter painter(&canvas);
            drawing.render(&painter, QRectF(0, 0, canvas.width(), canvas.height()));
        }
        made = freeName(base, QStringLiteral(".JPG"));
        if (!canvas.save(resourcePath(made), "JPG"))
            return QString();
    } else {
        QImage picture(source);
        if (picture.isNull())
            return QString();
        const double r = qMax(picture.width() / box.width(), picture.height() / box.height());
        if (r > 1)
            picture = picture.scaled(int(picture.width() / r), int(picture.height() / r),
                                     Qt::IgnoreAspectRatio, Qt::FastTransformation);
        made = freeName(base, QStringLiteral(".PNG"));
        if (picture.isNull() || !picture.save(resourcePath(made), "PNG"))
            return QString();
    }
    m_pictureResourceMap.insert(reference, made);
    return made;
}

namespace {

void removeBelow(const QFileInfo &entry)
{
    if (entry.isSymLink()) {
        QFile::remove(entry.filePath()); // the link goes, never what it points at
    } else if (entry.isDir()) {
        const QFileInfoList list = QDir(entry.filePath()).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &child : list)
            removeBelow(child);
    } else if (entry.exists()) {
        QFile::remove(entry.filePath());
    }
}

} // namespace

void removeFilesBelow(const QString &path)
{
    const QFileInfo entry(path);
    // isDir() follows a link: a folder that is a link goes as a link, never what it points at,
    // and an empty folder of its own takes its place, as emptying it would have left one.
    if (entry.isSymLink() && entry.isDir()) {
        if (QFile::remove(path))
            QDir().mkdir(path);
        return;
    }
    removeBelow(entry);
}
