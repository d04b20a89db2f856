#include "openingclick.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The X server's clock, read through the connection the application already has. The protocol
// answers no request with the time; it stamps a property notification with it. So a stamp is
// asked for by appending nothing to a property of a window of our own, which nobody maps and
// which exists for this alone (the events Qt selects on its own windows play no part), and the
// notification that comes back in the stream of events carries the time.
class ServerClock
{
public:
    // The clock of the application's X server; null on any other window system.
    static ServerClock *instance()
    {
        static ServerClock clock;
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection || xcb_connection_has_error(connection))
            return nullptr;
        if (clock.m_connection != connection && !clock.open(connection))
            return nullptr;
        return &clock;
    }

    void askTime()
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_window, m_atom, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(m_connection);
    }

    // Whether the event is the answer to a stamp asked for; the server's time in `time`.
    bool isAnswer(void *message, quint32 *time) const
    {
        auto *event = static_cast<xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        auto *notify = static_cast<xcb_property_notify_event_t *>(message);
        if (notify->window != m_window || notify->atom != m_atom)
            return false;
        *time = notify->time;
        return true;
    }

private:
    bool open(xcb_connection_t *connection)
    {
        m_connection = nullptr;
        static const char name[] = "_TOLVANE_SERVER_TIME";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
        if (!atom)
            return false;
        m_atom = atom->atom;
        std::free(atom);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (!screen)
            return false;
        m_window = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_create_window_checked(connection, XCB_COPY_FROM_PARENT, m_window, screen->root, -1, -1, 1, 1,
                                                  0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                                                  XCB_CW_EVENT_MASK, &events));
        if (error) {
            std::free(error);
            return false;
        }
        m_connection = connection;
        return true;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_atom = 0;
};

} // namespace

OpeningClickFilter::OpeningClickFilter(QDialog *dialog) : m_dialog(dialog)
{
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
    // A dialog already on the screen is drawn now; no first paint would tell.
    if (exposed())
        noteDrawn();
}

OpeningClickFilter::~OpeningClickFilter()
{
    qApp->removeNativeEventFilter(this);
    qApp->removeEventFilter(this);
}

bool OpeningClickFilter::inDialog(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && m_dialog && (widget == m_dialog || m_dialog->isAncestorOf(widget));
}

bool OpeningClickFilter::exposed() const
{
    return m_dialog && m_dialog->isVisible() && m_dialog->windowHandle() && m_dialog->windowHandle()->isExposed();
}

void OpeningClickFilter::noteDrawn()
{
    m_drawn.start();
    if (ServerClock *clock = ServerClock::instance()) {
        m_serverTimeAsked = true;
        clock->askTime();
    }
}

bool OpeningClickFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_serverTimeAsked && !m_serverTimeKnown && eventType == "xcb_generic_event_t")
        if (ServerClock *clock = ServerClock::instance())
            m_serverTimeKnown = clock->isAnswer(message, &m_drawnAt);
    return false;
}

bool OpeningClickFilter::aimed(const QMouseEvent *press) const
{
    if (!m_drawn.isValid())
        return false;
    const int settle = QApplication::doubleClickInterval();
    if (!m_serverTimeAsked)
        return m_drawn.elapsed() >= settle;
    // The server sends its events in the order it makes them: a press read before the answer
    // to the stamp was made before the stamp, so before the dialog could be seen.
    if (!m_serverTimeKnown)
        return false;
    // The server's time is a 32-bit count of milliseconds that wraps.
    return qint32(quint32(press->timestamp()) - m_drawnAt) >= settle;
}

bool OpeningClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Drawn on the screen, not into a picture of it.
    if (type == QEvent::Paint && !m_drawn.isValid() && inDialog(watched) && exposed())
        noteDrawn();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    // The window system's press reaches the dialog's window before any of its controls, and the
    // control under it takes the focus before its own copy of the press is filtered: a press
    // kept from the dialog is kept here, so that it moves no focus either.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && m_dialog
        && watched == m_dialog->windowHandle())
        return !aimed(static_cast<QMouseEvent *>(event));
    if (!inDialog(watched))
        return QObject::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!aimed(mouse))
            return true;
        m_pressedInside |= mouse->button();
        return false;
    case QEvent::MouseButtonRelease:
        if (!(m_pressedInside & mouse->button()))
            return true;
        m_pressedInside &= ~mouse->button();
        return false;
    default:
        // A drag of a button held since before the dialog opened.
        return (mouse->buttons() & ~m_pressedInside) != Qt::NoButton;
    }
}

namespace {

// A dialog that closes leaves the frame its window manager drew around it on the screen until
// the manager has seen it go; until then a press where the dialog was goes to that frame, is
// taken by the manager and never reaches the editor, and the first click of a double click on
// an item under it is lost. So the window the dialog belonged to holds the pointer from the
// moment the dialog closes: what is pressed over the lingering frame reaches the window below
// it as it would once the frame is gone. The hold ends when the server shows one of the
// editor's windows again where something was taken away (the frame gone, or with no window
// manager at once, the dialog itself), when another dialog opens, or after some seconds should
// the manager never take the frame away.
class ClosedDialogHold : public QObject, public QAbstractNativeEventFilter
{
public:
    static ClosedDialogHold &instance()
    {
        static ClosedDialogHold hold;
        return hold;
    }

    void start(QDialog *dialog)
    {
        end();
        QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        QWindow *window = owner ? owner->windowHandle() : nullptr;
        if (!window || !window->isExposed() || !ServerClock::instance() || QApplication::activePopupWidget()
            || QApplication::activeModalWidget())
            return;
        if (!window->setMouseGrabEnabled(true))
            return;
        m_window = window;
        m_closed = dialog->windowHandle() ? dialog->windowHandle()->winId() : 0;
        qApp->installNativeEventFilter(this);
        m_timer.start(10 * QApplication::doubleClickInterval());
    }

    void end()
    {
        m_timer.stop();
        if (!m_window)
            return;
        qApp->removeNativeEventFilter(this);
        // A list opened meanwhile holds the pointer for itself.
        if (!QApplication::activePopupWidget())
            m_window->setMouseGrabEnabled(false);
        m_window = nullptr;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_EXPOSE
            && static_cast<xcb_expose_event_t *>(message)->window != m_closed)
            // Ended once Qt has handled the event: the filter must not remove itself inside it.
            QTimer::singleShot(0, this, &ClosedDialogHold::end);
        return false;
    }

private:
    ClosedDialogHold()
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &ClosedDialogHold::end);
    }

    QPointer<QWindow> m_window;
    WId m_closed = 0;
    QTimer m_timer;
};

} // namespace

int execDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    // The pointer is the new dialog's.
    ClosedDialogHold::instance().end();
    int result = QDialog::Rejected;
    {
        OpeningClickFilter filter(dialog);
        result = dialog->exec();
    }
    ClosedDialogHold::instance().start(dialog);
    return result;
}
