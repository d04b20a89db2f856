#ifndef SIMULATORHOST_H
#define SIMULATORHOST_H

class SimulatorDlg;

// The main window's record of the open virtual-machine launcher. The launcher takes itself
// out when the user confirms its close and when it goes, so that the window never keeps a
// pointer to a freed one. The defaults stand for a main window without one.
class SimulatorHost
{
public:
    virtual ~SimulatorHost() = default;

    // The open launcher (m_pSimulatorDlg); null when none is open.
    virtual SimulatorDlg *simulatorDlg() const { return nullptr; }
    virtual void setSimulatorDlg(SimulatorDlg *dialog) { (void)dialog; }
};

// The launcher's host, or null while there is no main window.
extern SimulatorHost *g_simulatorHost;

#endif
