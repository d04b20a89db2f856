#ifndef STARTUP_H
#define STARTUP_H

#include <QString>
#include <QThread>

class QTranslator;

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

#endif
