/*
 * Drives the virtual machine through its command line tool and controls how the launcher window
 * may close. The constructor calls startEmulatorVm, which sends the settings one after another
 * through runCommand and then boots, so creating the dialog blocks its thread until the boot
 * command returns. Later, closing by any route ends in closeEvent, which asks first if a compile
 * is running and stops it on consent. The compile state, the host's pointer to this dialog and the
 * compile marker are shared with the rest of the program.
 */
#include "simulatordlg.h"

#include "compilefilenames.h"
#include "compilemarker.h"
#include "compilestate.h"
#include "compilethrd.h"
#include "dialoghost.h"
#include "language.h"
#include "projectrecords.h"
#include "simulatorhost.h"
#include "sysparameter.h"
#include "ui_simulatordlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {

QString tr_(const char *text)
{
    return QCoreApplication::translate("SimulatorDlg", text);
}

// A file that does not exist is no error here; the result of remove is ignored.
void removeInCurrentFolder(const char *name)
{
    QDir::current().remove(QString::fromLatin1(name));
}

} // namespace

SimulatorDlg::SimulatorDlg(QWidget *parent) : QDialog(parent), ui(new Ui_SimulatorDlg)
{
    ui->setupUi(this);
    setWindowTitle(g_bEnglish ? tr_("Simulate") : tr_("模拟"));
    startEmulatorVm();
}

SimulatorDlg::~SimulatorDlg()
{
    // The window's pointer to the open launcher never outlives it.
    if (g_simulatorHost && g_simulatorHost->simulatorDlg() == this)
        g_simulatorHost->setSimulatorDlg(nullptr);
    CompileMarker::remove();
    delete ui;
}

// Each command gets its own process and is run to its end, so commands never overlap. With waitMs
// -1 the start is still bounded by 30000 ms, and only the wait for the end is unlimited.
bool SimulatorDlg::runCommand(const QStringList &arguments, int waitMs)
{
    QProcess process;
    process.start(QString::fromLatin1(kTool), arguments, QIODevice::ReadWrite);
    // A tool that cannot be started reports so at once; the wait only bounds a slow start.
    if (!process.waitForStarted(waitMs < 0 ? kCommandWaitMs : waitMs))
        return true;
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        // kill does not wait, so the process gets a second to disappear before the QProcess object
        // is destroyed.
        process.waitForFinished(1000);
    }
    return true;
}

// The settings must come before startvm, because modifyvm works only on a machine that is not
// running.
bool SimulatorDlg::startEmulatorVm()
{
    const QString machine = QString::fromLatin1(kMachine);
    ui->label->setText(g_bEnglish ? tr_("Connection simulator") : tr_("连接模拟器"));
    // Handed to the tool as one argument each, so a folder with blanks needs no quoting.
    const QString base = QDir::current().absolutePath();
    runCommand({QStringLiteral("modifyvm"), machine, QStringLiteral("--bioslogoimagepath"),
                base + QStringLiteral("/logo.bmp")});
    runCommand({QStringLiteral("modifyvm"), machine, QStringLiteral("--biosbootmenu"), QStringLiteral("menuonly")});
    runCommand({QStringLiteral("setextradata"), QStringLiteral("global"), QStringLiteral("GUI/LanguageID"),
                g_bEnglish ? QStringLiteral("C") : QStringLiteral("zh_CN")});

    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    const int width = sys ? sys->options.screenWidth : 0;
    const int height = sys ? sys->options.screenHeight : 0;
    qDebug() << "currentModel.width" << width;
    qDebug() << "currentModel.height" << height;
    // The same size goes out in two spellings: 800 by 480 gives "800x480x16" here and "800x480-16"
    // for the guest property.
    runCommand({QStringLiteral("setextradata"), machine, QStringLiteral("CustomVideoMode1"),
                QStringLiteral("%1x%2x16").arg(width).arg(height)});
    runCommand({QStringLiteral("guestproperty"), QStringLiteral("set"), machine, QStringLiteral("vbox_graph_mode"),
                QStringLiteral("%1x%2-16").arg(width).arg(height)});
    runCommand({QStringLiteral("guestproperty"), QStringLiteral("set"), machine, QStringLiteral("vbox_dpi"),
                QStringLiteral("160")});
    // The boot is waited for until the tool returns, however long the machine takes to start.
    runCommand({QStringLiteral("startvm"), machine}, -1);
    return true;
}

void SimulatorDlg::setProgress(const QString &text, int value)
{
    ui->label->setText(text);
    // QProgressBar ignores a value outside its range, so the bar then stays where it was.
    ui->progressBar->setValue(value);
}

void SimulatorDlg::reject()
{
    // Escape and every other rejection pass through the close check.
    close();
}

bool SimulatorDlg::compileRunning() const
{
    CompileThrd *compile = g_compileState ? g_compileState->compileThread() : nullptr;
    return compile && compile->isRunning();
}

// Does not hand on to QDialog::closeEvent, which would call reject, and reject here calls close
// again.
void SimulatorDlg::closeEvent(QCloseEvent *event)
{
    if (!compileRunning()) {
        event->accept();
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr_("警告"), tr_("关闭对话框将强制退出离线模拟！"), QMessageBox::NoButton, this);
    QPushButton *sure = box.addButton(tr_("确定"), QMessageBox::AcceptRole);
    box.addButton(tr_("取消"), QMessageBox::RejectRole);
    if (g_dialogHost)
        g_dialogHost->runDialog(&box);
    else
        box.exec();
    // Leaving the question in any way other than the confirming button keeps the dialog open and
    // the compile running.
    if (box.clickedButton() != sure) {
        event->ignore();
        return;
    }
    CompileMarker::remove();
    // Done here as well as in the destructor, since an accepted close may only hide the dialog and
    // leave the object alive.
    if (g_simulatorHost)
        g_simulatorHost->setSimulatorDlg(nullptr);
    // The compile may have ended while the question was open; then its results stay.
    if (compileRunning()) {
        removeInCurrentFolder("vdisk/prepare_OK.ini");
        removeInCurrentFolder("vdisk/prepare.ini");
        // g_compileState needs no test of its own, because compileRunning is true only when it is
        // set.
        g_compileState->setCompiling(false);
        // Blocks the close for the wait given, up to 10 seconds, while the compile comes to a
        // stop.
        g_compileState->stopCompile(kCompileStopWaitMs);
    }
    event->accept();
}
