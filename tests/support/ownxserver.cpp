#include "ownxserver.h"

#include <QElapsedTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kStartMs = 60000;

// Whether a window manager has taken the root window of the display's first screen. A manager
// names its check window on the root (_NET_SUPPORTING_WM_CHECK) once it redirects what is
// mapped there; until then a window a program maps is shown unmanaged, and the manager that
// comes up a moment later takes it over while the program is still waiting to see it drawn,
// which under load left the window never reported exposed. The property stays while the manager
// runs, so a test that saw it once may rely on it.
bool managerHoldsTheScreen(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t check)
{
    xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    return reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply.get()) >= 4;
}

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
    while (!number.contains('\n') && m_server->waitForReadyRead(kStartMs))
        number += m_server->readAllStandardOutput();
    if (!number.contains('\n'))
        return QStringLiteral("Xvfb gave no display");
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

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(m_display.toLocal8Bit().constData(), nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return QStringLiteral("no connection to the server on ") + m_display;
    const xcb_screen_t *first = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const QByteArray name("_NET_SUPPORTING_WM_CHECK");
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 0, name.size(), name.constData()),
                              nullptr),
        &std::free);
    if (!first || !atom)
        return QStringLiteral("the server on %1 answered no screen").arg(m_display);
    QElapsedTimer waited;
    waited.start();
    while (!managerHoldsTheScreen(connection.get(), first->root, atom->atom)) {
        // Waiting on the manager's end is the pause between looks.
        if (m_manager->waitForFinished(20) || m_manager->state() == QProcess::NotRunning)
            return QStringLiteral("the window manager ended before it took the screen");
        if (waited.elapsed() > kStartMs)
            return QStringLiteral("the window manager did not take the screen within a minute");
    }
    return QString();
}
