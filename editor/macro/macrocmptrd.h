#ifndef MACROCMPTRD_H
#define MACROCMPTRD_H

#include "linkinfo.h"
#include "macrolib.h"
#include "modelparam.h"
#include "msgtype.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>

class QFile;
class QIODevice;


// The background build of the project's C macros with the tool chain in the program folder's
// "script" folder. Two owners drive it: the macro editor queues records of the project's macro
// list with addMacro and starts it with startQueued (each record is address-checked, then a
// macro is built in place: digest and compiled flag); the project compile hands it a copy of
// the list with compileAll and later reads m_success and m_failedMacro (each record is built
// at its own code and RW addresses for the panel, the images stay in "script").
//
// The panel model and the project's links are copied when a build is started, in the owner's
// thread. Stopping is cooperative: requestStop ends the tool chain's process group and the
// build returns at its next step; nothing is left marked compiled by a stopped build.
class MacroCmptrd : public QThread
{
    Q_OBJECT
public:
    MacroCmptrd();
    // Stops a running build and waits for it.
    ~MacroCmptrd() override;

    void addMacro(MacroLib *lib);
    // Starts the project build over a copy of the list.
    void compileAll(const QVector<MacroLib> &macros);
    // Starts the editor build over the queued records.
    void startQueued();

    void requestStop();
    bool stopRequested() const { return m_stop.load(); }

    // The folder that holds "script" and the compile marker; the program's folder unless set.
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    QString programFolder() const;
    QString scriptFolder() const;
    // Fixes the panel model and the links the next build uses instead of the project's.
    void setModel(const ModelParam &model);
    void setLinks(const QVector<LinkInfo> &links);

    // The tool chain's run: "script/make" by absolute path with "-i -C <script folder>", its
    // PATH led by the script folder. Returns when make has ended, when it ran longer than
    // makeLimitMs or when a stop is asked for; then its whole process group is killed.
    void makeBin();
    // Removes every plain file of the folder whose name matches the wildcard pattern.
    static void deleteFiles(const QString &pattern, const QString &folder);

    void writeMacroHeader(const MacroLib *lib);
    void saveMacroHeader(const QString &text);

    // The project build over m_macros: true when every record up to the 100th was built.
    bool compileAllMacros();
    // The editor build of one record in place: 1 when it ends compiled, else 0.
    int compileSingleMacros(MacroLib *lib);
    // Builds again, in place and in list order, every compiled macro of the project's macro
    // list whose class of the second macro form is not up to date; at the first that fails,
    // names it in failedName and returns false, leaving the later ones untouched.
    bool rebuildChangedMacros(QString &failedName);

    // Whether the compiled class of the second macro form still has the recorded digest.
    static bool isClassUpToDate(const QString &name, const QByteArray &md5);
    // Rewrites every write to a variable object's value member into a call of its methods;
    // true when at least one write was rewritten.
    bool convertJavaMacro(QString &text);

    QString readHeadRaw();
    QString readStaticRaw();
    void setJavaTemplates(const QString &staticRaw, const QString &headRaw);

    // Seams of the project build's waits for an image: the sleep between two looks (3000 ms
    // asked) and the opening of the image, once as the first and once as the second handle.
    std::function<void(int ms)> sleeper;
    std::function<bool(QFile &file, bool second)> opener;
    // The project build's messages; the main window's output pane unless set.
    std::function<void(const QString &text, MSG_TYPE type)> reporter;
    int makeLimitMs = 30000;

    // Project build: code address digits, RW base and its text of the macro being built.
    qint32 m_rwBase = 0;
    QString m_addrText;
    QString m_rwBaseText;
    QList<MacroLib *> m_singleMacros;
    QString m_staticRaw;
    QString m_headRaw;
    bool m_compileAll = false;
    QVector<MacroLib> m_macros;
    QString m_failedMacro;
    bool m_success = false;

signals:
    void signalOutPut(QString name, QString log);
    void signalMacroCompileVar(QString name, QString varName, QString addrText, int code);

protected:
    void run() override;

private:
    void takeSnapshot();
    void report(const QString &text, MSG_TYPE type);
    void pause(int ms);
    bool openImage(QFile &file, bool second);
    void removeScriptFile(const QString &name) const;
    void clearScriptFolder(const QStringList &patterns) const;
    bool writeScriptText(const QString &name, const QString &text) const;
    QString readErrorFile(const QString &name) const;
    // The project build's refusal of a record or the catalogue before anything is written.
    bool refuseProjectBuild();
    bool waitForImage(const MacroLib &lib, qint64 *size, int *restarts);
    // Whether the macro's data stays inside its RW area; says why not and names the macro in
    // m_failedMacro when it does not.
    bool fitsDataArea(const MacroLib &lib);

    std::atomic<bool> m_stop{false};
    QString m_programFolder;
    ModelParam m_model;
    QVector<LinkInfo> m_links;
    bool m_modelFixed = false;
    bool m_linksFixed = false;
};

#endif
