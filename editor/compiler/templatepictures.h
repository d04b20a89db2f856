#ifndef TEMPLATEPICTURES_H
#define TEMPLATEPICTURES_H

#include <QMap>
#include <QSize>
#include <QSizeF>
#include <QString>

class QGraphicsItem;

// The smallest scaling of c, keeping its proportions, at which it covers both a and b; an
// invalid size (-1, -1) as a adds nothing.
QSizeF coverSize(const QSizeF &a, const QSizeF &b, const QSizeF &c);

// The pictures that template items lend to the items of one compile, as PNG files in the
// "resource" folder: one file per reference, made at the first request and rewritten at a
// covering size when a later request needs it larger. The compile empties the caches (and the
// folder) before it starts.
class TemplatePictures
{
public:
    // workDir holds the "resource" folder; empty for the current folder.
    explicit TemplatePictures(const QString &workDir = QString()) : m_workDir(workDir) {}

    // The relative path ("resource/<stamp>_<n>.PNG") of the picture of the template item
    // copy, which this takes over, at the requested size; the reference itself when there is
    // no copy or nothing could be made of it (a rectangle too small for one pixel, a file that
    // cannot be written).
    QString render(const QString &reference, const QSizeF &requested, QGraphicsItem *copy);
    void clear();

    // Reference to the path made for it, and to the size recorded at its first making.
    QMap<QString, QString> m_TemplatePicPaths;
    QMap<QString, QSizeF> m_TemplatePicSizes;

private:
    QString absolute(const QString &relative) const;
    QString m_workDir;
};

#endif
