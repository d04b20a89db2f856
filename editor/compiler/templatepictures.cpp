/*
 * Turns a template's graphics item into a PNG on disk and gives the caller a relative path to put
 * in place of the reference. A request is painted in a private scene first; the caches then decide
 * whether a file already made is rewritten under its old name or a new one is created. Both maps
 * share the reference as key and are filled together, only after a successful save, so a failed
 * write is tried again at the next request.
 */
#include "templatepictures.h"

#include <QDateTime>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

#include "itemmodifier.h"

namespace {

bool nearlyEqual(double a, double b)
{
    // The tolerance is relative, so it absorbs the rounding of the division and multiplication in
    // coverSize; against zero only an exact match passes.
    return std::abs(a - b) <= 1e-12 * std::min(std::abs(a), std::abs(b));
}

} // namespace

QSizeF coverSize(const QSizeF &a, const QSizeF &b, const QSizeF &c)
{
    // For a = 101x51, b = 200x50 and c = 100x50 the ratios are 1.01, 1.02, 2 and 1, so c doubles
    // to 200x100. c must have no zero side.
    const double factor = std::max({a.width() / c.width(), a.height() / c.height(), b.width() / c.width(),
                                    b.height() / c.height()});
    return c * factor;
}

QString TemplatePictures::absolute(const QString &relative) const
{
    return m_workDir.isEmpty() ? relative : QDir(m_workDir).filePath(relative);
}

void TemplatePictures::clear()
{
    // Only the memory of the files goes; the PNGs themselves stay on disk.
    m_TemplatePicPaths.clear();
    m_TemplatePicSizes.clear();
}

QString TemplatePictures::render(const QString &reference, const QSizeF &requested, QGraphicsItem *copy)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmss"));
    if (!copy)
        return reference;
    // The scene owns the copy from here and frees it on return.
    QGraphicsScene scene;
    scene.addItem(copy);
    ItemModifier(copy).setWidth(requested.width());
    ItemModifier(copy).setHeight(requested.height());
    const QRectF r = copy->sceneBoundingRect();
    QImage image;
    // The cut to whole pixels makes a side below 1 zero, which leaves the image null for the
    // checks further down.
    const QSize pixels(int(r.width()), int(r.height()));
    if (!pixels.isEmpty()) {
        image = QImage(pixels, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so unpainted areas would show garbage without
        // this.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, r.width(), r.height()), QRectF(r.x(), r.y(), r.width() + 1, r.height() + 1),
                     Qt::IgnoreAspectRatio);
    }

    if (m_TemplatePicPaths.contains(reference)) {
        const QString path = m_TemplatePicPaths.value(reference);
        const QByteArray format = path.section(QLatin1Char('.'), -1).toLatin1();
        const QSizeF stored = m_TemplatePicSizes.value(reference, QSizeF(-1, -1));
        // This also keeps a zero size out of the divisions in coverSize.
        if (image.isNull())
            return path;
        // The new rendering, in its own proportions, grown to cover both the first making
        // and this request.
        const QSizeF target = coverSize(stored, requested, QSizeF(image.size()));
        if (nearlyEqual(target.width(), stored.width()) && nearlyEqual(target.height(), stored.height()))
            return path;
        image.scaled(int(target.width()), int(target.height()), Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(absolute(path), format.constData());
        return path;
    }

    // Nothing to show: no file is made, and nothing is remembered that names one.
    if (image.isNull())
        return reference;
    QDir().mkpath(absolute(QStringLiteral("resource")));
    const QStringList filters = {QStringLiteral("*.JPEG"), QStringLiteral("*.gif"), QStringLiteral("*.png"),
                                 QStringLiteral("*.bmp"), QStringLiteral("*.jpg")};
    QDir folder(absolute(QStringLiteral("resource")));
    folder.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Name filters ignore case by default, so the .PNG files made here are counted too: with three
    // pictures present the next name ends in _3.PNG, which keeps names made in the same second
    // apart.
    const qsizetype running = folder.entryList(filters).size();
    const QString path = QStringLiteral("resource/") + stamp + QStringLiteral("_") + QString::number(running)
                         + QStringLiteral(".PNG");
    // Only shrinks: an image of 120x50 for a request of 100x50 gives m = 1.2 and is saved as
    // 100x41.
    const double m = std::max(image.width() / requested.width(), image.height() / requested.height());
    if (m > 1)
        image = image.scaled(int(image.width() / m), int(image.height() / m), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    if (!image.save(absolute(path), "PNG"))
        return reference;
    m_TemplatePicSizes.insert(reference, QSizeF(r.width() + 1, r.height() + 1));
    m_TemplatePicPaths.insert(reference, path);
    return path;
}
