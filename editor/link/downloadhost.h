#ifndef DOWNLOADHOST_H
#define DOWNLOADHOST_H

#include <QString>

struct DownloadInputs;

// What the download dialog and the download threads read and set of the main window: the
// download options the dialog's boxes set, what one download reads of the project and the
// compile, and the compile's work folder and system data files that a download sends.
class DownloadHost
{
public:
    virtual ~DownloadHost() = default;

    // The download options: clear the panel's history alarms, history data and recipe data,
    // and send the font, on the next download (m_nClearHisAlarm, m_nClearHisData,
    // m_nClearRecipe, m_nDownLoadWord; 1 yes, 0 no).
    virtual int clearHisAlarm() const = 0;
    virtual void setClearHisAlarm(int clear) = 0;
    virtual int clearHisData() const = 0;
    virtual void setClearHisData(int clear) = 0;
    virtual int clearRecipe() const = 0;
    virtual void setClearRecipe(int clear) = 0;
    virtual int downloadWord() const = 0;
    virtual void setDownloadWord(int download) = 0;

    // What one download reads of the project, the compile and the options; on the GUI thread.
    virtual DownloadInputs downloadInputs() = 0;
    // The folder the compile writes into (empty: the current folder, or no compile thread).
    virtual QString compileWorkDir() const = 0;
    // Writes the compile's system data files again; nothing without a compile thread.
    virtual void compileSystemData() = 0;
};

// The download host, or null while there is no main window.
extern DownloadHost *g_downloadHost;

// A download thread's inputs from the download host: taken on the GUI thread while the
// calling thread waits for them. The caller is any thread but the GUI thread.
void takeHostInputs(DownloadInputs &in);

#endif
