#include "startup.h"

#include "language.h"

#include <QCoreApplication>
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
