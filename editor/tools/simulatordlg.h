#ifndef SIMULATORDLG_H
#define SIMULATORDLG_H

#include <QDialog>
#include <QString>
#include <QStringList>

class QCloseEvent;
class Ui_SimulatorDlg;

// Prepares and boots the virtual machine in which the panel runtime runs as a simulator, shows
// how far the hand-over of the compiled project has come, and guards its own closing while a
// compile still runs. The whole start sequence runs in the constructor; no command's result
// is examined. The configuring commands are bounded; the boot is waited for until it returns.
class SimulatorDlg : public QDialog
{
    Q_OBJECT

public:
    // The machine every command names, and the tool, found on the program search path.
    static constexpr char kMachine[] = "TVNEmu";
    static constexpr char kTool[] = "VBoxManage";
    static constexpr int kCommandWaitMs = 30000;
    // How long a forced close waits for the compile to reach its next step and stop.
    static constexpr int kCompileStopWaitMs = 10000;

    explicit SimulatorDlg(QWidget *parent = nullptr);
    ~SimulatorDlg() override;

    bool startEmulatorVm();
    // Runs the tool with the arguments, waiting at most waitMs (no limit when negative) for it
    // to end; a tool that cannot be started is passed over, one still running after the wait
    // is killed. Always true.
    bool runCommand(const QStringList &arguments, int waitMs = kCommandWaitMs);
    void setProgress(const QString &text, int value);
    void reject() override;

    Ui_SimulatorDlg *ui = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool compileRunning() const;
};

#endif
