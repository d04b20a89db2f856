#ifndef PROJECTPACKING_H
#define PROJECTPACKING_H

#include <QObject>
#include <QString>

// The progress of a packing or unpacking as it runs, for a progress display to follow: the
// packing reports its steps and asks the display for the value it shows.
class PackingProgress : public QObject
{
    Q_OBJECT

signals:
    // 0 to 100, or -1 for one step on.
    void SignalCompressProgress(int value);
    // Asks a progress display for the value it shows.
    void SignalGetvalue(int &value);
};

// What the Compress dialog asks of the open project: packing it into one compressed file,
// unpacking such a file into a project with its pictures, and the progress of either. The main
// window serves it.
class ProjectPacking
{
public:
    virtual ~ProjectPacking() = default;

    // m_bRenderVectorPictures: set while the compile's worker packs (vector pictures are then
    // rendered); the user's own packing clears it first.
    virtual void setPackingForCompile(bool forCompile) = 0;
    // Packs the open project and the pictures it shows into outPath; false when the file could
    // not be written.
    virtual bool packProject(const QString &outPath) = 0;
    // Unpacks a packed project into xdhPath and its pictures; empty when it went through, else
    // what the user is told.
    virtual QString readPackedProject(const QString &packedPath, const QString &xdhPath) = 0;
    // Reports the progress of both while they run; the same object for the packing's life.
    virtual PackingProgress *packingProgress() = 0;
};

#endif
