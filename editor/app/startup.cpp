/*
 * Supplies what surrounds the main window's life: the language flag and version text, a style
 * chosen by Windows version, and an end action run after the window closes. createApplicationStyle
 * returns a new object that the caller must hand on or delete. The end action relies on an event
 * filter that lives as a child of the window.
 */
#include "startup.h"

#include "language.h"

#include <QCoreApplication>
#include <QOperatingSystemVersion>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <QSettings>
#include <QTranslator>

QTranslator *g_translator = nullptr;

const char kSettingsOrganisation[] = "Pelrin HMI";
const char kSettingsApplication[] = "recent pro files";

int readLanguageFlag(const QString &iniPath)
{
    int english = 0;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("language"));
    const QStringList keys = ini.childKeys();
    // The last key decides, as each pass overwrites the flag: "chinese" followed by some other
    // language gives 1. With no keys in the group it stays 0.
    for (const QString &key : keys) {
        const QString value = ini.value(key).toString();
        english = (value == QLatin1String("chinese") || value == QLatin1String("ChineseTrad")) ? 0 : 1;
    }
    ini.endGroup();
    return english;
}

bool isRunAsAdministrator()
{
    return true;
}

QString splashVersionText()
{
    return QCoreApplication::translate("mw", g_bEnglish ? "Versions" : "版本")
        + QCoreApplication::translate("mw", "  ") + QStringLiteral(" V3.3.001");
}

void MyThread::run()
{
    QThread::sleep(0);
    QThread::sleep(0);
}

QMyStyleXP::QMyStyleXP() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QMyStyleXP::~QMyStyleXP() = default;

void QMyStyleXP::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // Returning early replaces the base style's menu frame with a flat fill; without an option or
    // painter the base style gets the call.
    if (element == PE_FrameMenu && option && painter) {
        painter->fillRect(option->rect, QBrush(menuFrameColor()));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int QMyStyleXP::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // Leaves at least one pixel for the frame filled in drawPrimitive: 0 becomes 1, 3 stays 3.
    return metric == PM_MenuPanelWidth ? qMax(1, value) : value;
}

QMyStyleVista::QMyStyleVista() = default;

QMyStyleVista::~QMyStyleVista() = default;

QStyle *createApplicationStyle()
{
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    // Vista is Windows 6.0, Windows 7 is 6.1.
    const bool vistaOr7 = os.type() == QOperatingSystemVersion::Windows && os.majorVersion() == 6
                          && os.minorVersion() <= 1;
    if (vistaOr7)
        return new QMyStyleVista;
    return new QMyStyleXP;
}

EndWithMainWindow::EndWithMainWindow(QWidget *window, std::function<void()> end)
    : QObject(window), m_window(window), m_end(std::move(end))
{
    // The window must not be null. As its child, this object is destroyed with it, and a pending
    // timer, which has this object as context, is then dropped.
    window->installEventFilter(this);
}

bool EndWithMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Whether the close was accepted is known once the window has handled it.
    if (watched == m_window && event->type() == QEvent::Close)
        QTimer::singleShot(0, this, [this] {
            // A refused close leaves the window visible, so the end action does not run.
            if (!m_window->isVisible() && m_end)
                m_end();
        });
    return QObject::eventFilter(watched, event);
}
