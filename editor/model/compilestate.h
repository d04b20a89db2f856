#ifndef COMPILESTATE_H
#define COMPILESTATE_H

#include <QByteArray>

class CompileThrd;

// The state of the project's compile as the parts of the editor around it read and set it: a
// compile running, the outcome of the last one, whether the project changed since, the one
// compile thread (its work folder and system data) and the compiled archive it left.
class CompileState
{
public:
    virtual ~CompileState() = default;

    // m_bCompiling: set while a compile runs (the scene then leaves the status fields alone).
    virtual bool isCompiling() const { return false; }
    virtual void setCompiling(bool compiling) { (void)compiling; }
    // m_bCompileOk: the running compile has not failed yet.
    virtual bool compileOk() const { return true; }
    virtual void setCompileOk(bool ok) { (void)ok; }
    // The project changed since the last compile (m_bNeedCompile).
    virtual bool needsCompile() const { return true; }
    virtual void setNeedsCompile(bool needs) { (void)needs; }
    // The one compile thread, made with the main window; null without one.
    virtual CompileThrd *compileThread() { return nullptr; }
    // Stops a running compile at its next step and waits, bounded; false when it has not ended
    // in time (true when none runs).
    virtual bool stopCompile(int timeoutMs) { (void)timeoutMs; return true; }
    // The bytes of the download archive the last compile wrote (load_archive).
    virtual QByteArray loadArchive() const { return QByteArray(); }

    // --- editor/compiler
    // Replaces those bytes once a finished run has packed the archive again.
    virtual void setLoadArchive(const QByteArray &archive) { (void)archive; }
};

// The compile's state, or null while there is no main window.
extern CompileState *g_compileState;

#endif
