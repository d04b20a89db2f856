#include "compilefilenames.h"
#include "fontsubstitution.h"
#include "gb2312codec.h"
#include "language.h"
#include "mainwindow.h"
#include "msgtype.h"
#include "startup.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSplashScreen>
#include <QTextCodec>
#include <QThread>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // The diagnostic lines the editor writes on every open, save and compile are for whoever
    // debugs it; a user's terminal gets warnings and errors only. QT_LOGGING_RULES (for example
    // "default.debug=true") still turns them on, since the environment overrides these rules.
    // Some dialogs keep do-nothing slots for widgets their forms do not have; the toolkit's note
    // that it found no signal for them is no warning for a user.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false\n"
                                                    "qt.core.qmetaobject.connectslotsbyname=false"));
    qDebug() << "VERSION" << PROJECT_FILE_VERSION;

    QApplication::setStyle(createApplicationStyle());
    QApplication app(argc, argv);

    // A project named by a relative path is relative to the folder the program was started in.
    const QString startDir = QDir::currentPath();
    // Relative names ("language.ini", "compile/...") are resolved against the program folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    QTextCodec::setCodecForLocale(Gb2312Codec::codec());
    QCoreApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(kSettingsApplication));

    g_translator = new QTranslator(&app);
    g_bEnglish = readLanguageFlag(QStringLiteral("language.ini"));

    if (!isRunAsAdministrator()) {
        QMessageBox box(QMessageBox::Information,
                        QCoreApplication::translate("mw", g_bEnglish ? "Tips" : "提示"),
                        QStringLiteral("Pelrin HMI")
                            + QCoreApplication::translate("mw", g_bEnglish ? " Need To Run As Administrator"
                                                                           : " 需要以管理员身份运行"),
                        QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("mw", g_bEnglish ? "OK" : "确定"));
        box.exec();
        return 0;
    }

    installFontSubstitutions();

    Q_INIT_RESOURCE(mainwindow);
    QSplashScreen *splash = new QSplashScreen(QPixmap());
    splash->setPixmap(QPixmap(QStringLiteral(":/standardtool/images/standardtool/%1.jpg")
                                  .arg(QLatin1String(CompileFileNames::SETUP_NAME))));
    splash->show();
    splash->showMessage(splashVersionText(), Qt::AlignBottom | Qt::AlignVCenter, Qt::white);
    QThread::msleep(1500);

    qRegisterMetaType<MSG_TYPE>("MSG_TYPE");
    QCoreApplication::processEvents();

    MainWindow window;
    new EndWithMainWindow(&window);

    MyThread *thread = new MyThread;
    thread->start(QThread::InheritPriority);
    thread->wait();

    // Only the first argument after the program counts; a file that cannot be opened is
    // reported by the open itself and the empty window starts all the same.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        window.createopenprodlg(QDir(startDir).absoluteFilePath(arguments.at(1)));

    window.show();
    window.showMaximized();
    splash->finish(&window);
    delete splash;

    const int result = app.exec();
    delete thread;
    return result;
}
