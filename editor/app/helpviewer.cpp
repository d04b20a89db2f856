/*
 * Cuts a help command line into file and page, checks that the file exists and starts the
 * configured viewer detached; the returned HelpStart carries the outcome that helpStartMessage
 * turns into a warning text.
 */
#include "helpviewer.h"

#include "language.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStringList>

HelpStart startHelpViewer(const QString &commandLine)
{
    HelpStart start;
    // Filled in before the first return, since the message for ViewerNotStarted names the viewer.
    start.viewer = QSettings().value(QStringLiteral("help/viewer"), QStringLiteral("xdg-open")).toString();
    static const QString prefix = QStringLiteral("hh.exe mk:@MSITStore:");
    if (!commandLine.startsWith(prefix))
        return start;
    const QString address = commandLine.mid(prefix.size());
    // For the address "a.chm::/p.htm" split is 5, so left(5) gives "a.chm" and mid(8) gives
    // "p.htm"; without "::/" the whole address is the file name.
    const int split = address.indexOf(QStringLiteral("::/"));
    const QString fileName = split < 0 ? address : address.left(split);
    const QString page = split < 0 ? QString() : address.mid(split + 3);
    if (fileName.isEmpty())
        return start;
    start.helpFile = QDir::current().absoluteFilePath(fileName);
    if (!QFileInfo(start.helpFile).isFile()) {
        start.outcome = HelpStart::FileMissing;
        return start;
    }
    QStringList arguments{start.helpFile};
    if (QFileInfo(start.viewer).fileName() != QLatin1String("xdg-open") && !page.isEmpty())
        arguments << page;
    if (QProcess::startDetached(start.viewer, arguments))
        start.outcome = HelpStart::Started;
    return start;
}

QString helpStartMessage(const HelpStart &start)
{
    switch (start.outcome) {
    case HelpStart::Started:
        return QString();
    case HelpStart::FileMissing:
        return pickText("帮助文件不存在：%1", "The help file is missing: %1").arg(QDir::toNativeSeparators(start.helpFile));
    case HelpStart::ViewerNotStarted:
        break;
    }
    return pickText("无法启动帮助查看程序：%1", "The help viewer could not be started: %1").arg(start.viewer);
}
