#include "helpviewer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStringList>

bool startHelpViewer(const QString &commandLine)
{
    static const QString prefix = QStringLiteral("hh.exe mk:@MSITStore:");
    if (!commandLine.startsWith(prefix))
        return false;
    const QString address = commandLine.mid(prefix.size());
    const int split = address.indexOf(QStringLiteral("::/"));
    const QString fileName = split < 0 ? address : address.left(split);
    const QString page = split < 0 ? QString() : address.mid(split + 3);
    if (fileName.isEmpty())
        return false;
    const QString helpFile = QDir::current().absoluteFilePath(fileName);
    const QString viewer = QSettings().value(QStringLiteral("help/viewer"), QStringLiteral("xdg-open")).toString();
    QStringList arguments{helpFile};
    if (QFileInfo(viewer).fileName() != QLatin1String("xdg-open") && !page.isEmpty())
        arguments << page;
    return QProcess::startDetached(viewer, arguments);
}
