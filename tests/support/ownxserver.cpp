/*
 * Brings up an X server and, on request, a window manager on it, returning an empty string on
 * success and the reason otherwise. The server must come first: its display number goes into
 * m_display, from which environment() directs the manager there.
 */
#include "ownxserver.h"

#include "xwindowmanager.h"

namespace {

// Bounds each wait separately, so a whole start can take longer than this.
constexpr int kStartMs = 60000;

} // namespace

QString OwnXServer::start(const QString &screen, bool windowManager)
{
    m_server = std::make_unique<QProcess>();
    // The server picks a free display and writes its number to us.
    m_server->start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     screen + QStringLiteral("x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server->waitForStarted(kStartMs))
        return QStringLiteral("Xvfb did not start");
    QByteArray number;
    // The number may arrive in pieces; only the newline shows it is complete, so display 12 is not
    // taken for 1.
    while (!number.contains('\n') && m_server->waitForReadyRead(kStartMs))
        number += m_server->readAllStandardOutput();
    if (!number.contains('\n'))
        return QStringLiteral("Xvfb gave no display");
    // "12\n" becomes ":12".
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    if (!windowManager)
        return QString();

    const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (manager.isEmpty())
        return QStringLiteral("the test needs openbox as its window manager");
    m_manager = std::make_unique<QProcess>();
    m_manager->setProcessEnvironment(environment());
    m_manager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_manager->setStandardOutputFile(QProcess::nullDevice());
    m_manager->start(manager, {QStringLiteral("--sm-disable")});
    if (!m_manager->waitForStarted(kStartMs))
        return QStringLiteral("the window manager did not start");

    const std::string failure = waitForWindowManager(m_display.toStdString(), kStartMs, [this] {
        // With no event loop running here, waitForFinished(0) lets QProcess notice an exit;
        // state() alone could still report Running.
        return !m_manager->waitForFinished(0) && m_manager->state() != QProcess::NotRunning;
    });
    if (!failure.empty())
        return QString::fromStdString(failure);
    return QString();
}
