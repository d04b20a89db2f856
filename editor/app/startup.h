#ifndef STARTUP_H
#define STARTUP_H

#include <QColor>
#include <QCoreApplication>
#include <QProxyStyle>
#include <QString>
#include <QThread>

#include <functional>

class QTranslator;
class QWidget;

// The one translator of the editor. main() creates it with the application as parent; only the
// language switcher loads and installs it.
extern QTranslator *g_translator;

// The organisation and application names under which the per-user settings are kept.
extern const char kSettingsOrganisation[]; // "Pelrin HMI"
extern const char kSettingsApplication[];  // "recent pro files"

// The language flag that "language.ini" asks for: every key of the group "language" is read in
// the order in which the settings store lists them; "chinese" and "ChineseTrad" (exactly) mean
// Chinese (0), any other value English (1), so the last key decides. A missing file, group or
// key gives Chinese.
int readLanguageFlag(const QString &iniPath);

// Whether the process has the rights the editor needs. Linux asks no elevation of the editor,
// so this always allows it.
bool isRunAsAdministrator();

// The text the splash screen shows under the picture: the translated word "版本" / "Versions",
// two spaces, then the version " V3.3.001".
QString splashVersionText();

// Ends the program once its main window has closed. The platform's rule (the last shown window
// closed) would keep it running, with no window left to close, while anything else still counts
// as shown: a tool's window left open, a launcher, a dialog hidden behind. Lives with the window.
class EndWithMainWindow : public QObject
{
public:
    // `end` ends the program; tests put a recorder in its place.
    explicit EndWithMainWindow(QWidget *window, std::function<void()> end = &QCoreApplication::quit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<void()> m_end;
};

// A thread that does nothing but yield twice; start-up starts it and waits for it, so that the
// thread machinery is set up before the main window's workers need it.
class MyThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

protected:
    void run() override;
};

// The editor's application styles. Both keep the look of their base and change one thing:
// the frame of every menu is a flat slate-blue band. The Windows look they were made for is
// drawn here by the Fusion style, the Vista style being a refinement of the XP one. A menu that
// takes a style sheet is drawn by the sheet, which paints its background over this frame: the
// main window's menu bar sheet therefore gives the menus below it the same frame.
class QMyStyleXP : public QProxyStyle
{
    Q_OBJECT
public:
    static QColor menuFrameColor() { return QColor(102, 123, 142, 255); }

    QMyStyleXP();
    ~QMyStyleXP() override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    // Fusion gives a menu no frame of its own (it draws the border with the panel), so here
    // the menu keeps a band of at least one pixel for the frame to fill.
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

class QMyStyleVista : public QMyStyleXP
{
    Q_OBJECT
public:
    QMyStyleVista();
    ~QMyStyleVista() override;
};

// The style start-up installs: the Vista one on Windows Vista and 7 only, so here, where no
// Windows version is reported, always the XP one. The caller owns it.
QStyle *createApplicationStyle();

#endif
