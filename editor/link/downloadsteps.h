#ifndef DOWNLOADSTEPS_H
#define DOWNLOADSTEPS_H

#include "downloadinputs.h"
#include "linkinfo.h"
#include "panelprotocol.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Takes what a download needs of the project's links by the panel's ports: each port's driver
// and the line settings of the link on COM1.
void takeProjectLinks(DownloadInputs &in, const QVector<LinkInfo> &links);
// The PLC driver file of each panel port, entry 0 for COM1 and 1 for COM2: the model's driver
// folder, maker and driver and the model's suffix of that port; empty for a port without a
// device and where the maker or driver is not a plain name the driver catalogue knows.
QStringList driverPathList(const DownloadInputs &in);
// Whether the panel's port has a device whose driver the download sends.
bool portHasDriver(const DownloadInputs &in, int port);
// The packed project as the panel keeps it: its length big-endian, then the file, zero-padded
// to padTo bytes.
QByteArray uploadImage(const QByteArray &file, int padTo);

// The file steps of a download, written once for the USB and the serial download: which
// compiled files go to the panel in which order, how each is read and checked against the
// model's limits, and what the user is told on the way. The download thread under it supplies
// the exchanges of its link. Where the panels behind the two links take a file differently, or
// the two downloads have always checked or told something in their own way, the step says so.
class DownloadSteps
{
public:
    // The link a download runs over.
    enum class Link { Usb, Serial };

    virtual ~DownloadSteps() = default;

    // The path of a compiled file given relative ("compile/SysPara.dat").
    QString filePath(const QString &relative) const;
    QStringList getDriverPathList() const;
    // Before the panel is told to clear anything (the USB download): every file each compile
    // writes is there and the control parameters fit the model.
    bool checkCompiledFiles();
    // The clock block for a moment (byte 18 the year - 2000 .. byte 24 the day of the week).
    static PanelCmdBlock clockBlock(const QDateTime &when);

    // The steps, in the order runSteps() calls them; false stops the download.
    bool downloadSysPara();
    bool downloadControlPara();
    bool downloadControlParaInOne();
    bool downloadLogoPixel();
    bool downloadSheetPara();
    bool downloadMarcoVar();
    bool downloadMarcoRun();
    bool downloadAlarmPara();
    bool downloadAlarmMuti();
    bool downloadSimMessage();
    bool downloadCollect();
    bool downloadRecipe();
    bool downloadAddrPara();
    bool downloadPicLenPara();
    bool downloadCurve();
    bool downloadUpLoadFile();
    bool downloadUpLoadFileInPackets();
    bool downloadControlPixel();
    bool downloadControlPixelByScreen();
    bool downloadSheetPixel();
    bool downloadSheetPixelByScreen();
    bool downloadPlcDrivers();
    bool downloadFontLibrary();
    bool downloadSystemTime();

protected:
    // The serial download holds the control parameters of a whole-file model to this size.
    static constexpr int kSerialControlParaLimit = 0x200000;
    // The zero bytes that travel after each background page of a whole-file model.
    static constexpr int kPageFiller = 8192;

    explicit DownloadSteps(Link link) : m_link(link) {}

    // --- The exchanges of the link under the steps.
    // One 32-byte block; false when it was not written or a stop was asked for.
    virtual bool linkBlock(PanelCmdBlock &block) = 0;
    // The panel took what came last.
    virtual bool linkAck() = 0;
    // Bytes as they are; false when not all of them were written or a stop was asked for.
    virtual bool linkData(const char *data, int len) = 0;
    // A file whole after its block, as the link sends one (nothing for a file that cannot be
    // read or is empty).
    virtual bool linkFile(const QString &path) = 0;
    // A background page or a piece of the character library.
    virtual bool linkPiece(const char *data, int len) = 0;
    // The segment end block and its acknowledgement.
    virtual bool linkSegEnd() = 0;
    // A line of the download's log, and its progress.
    virtual void linkSay(const QString &text) = 0;
    virtual void linkProgress(int value) = 0;

    // The file steps from the system parameters to the end; false at the first that fails.
    bool runSteps();
    bool writeBlockAcked(PanelCmdBlock &block);
    void say(const char *chinese, const char *english);
    // A line that explains why the download stops: the download adds no fault text then.
    void refuse(const QString &text);

    DownloadInputs m_in;
    QString m_workDir;
    // Set by refuse(); the download clears it before the steps.
    bool m_refused = false;

private:
    bool usbLink() const { return m_link == Link::Usb; }
    // One compiled file whole: block, file, segment end. The USB download stops on a required
    // file (one every compile writes) that is not there; the serial download sends what it finds.
    bool fileStep(quint8 code, const char *chinese, const char *english, const char *file, bool required,
                  bool blockAcked = true);
    // A file the project may lack: a missing one is said and skipped, an empty one skipped.
    bool presenceTestedStep(quint8 code, const char *chinese, const char *english, const char *missingChinese,
                            const char *missingEnglish, const char *file);
    // Sends data in segments, each announced by its block (its sequence at seqAt, the segment's
    // length big-endian at lengthAt and the whole length little-endian at totalLengthAt, each
    // where not negative), with a segment end after each one where endEach.
    bool sendSegments(quint8 code, const QByteArray &data, int seqAt, int lengthAt, int totalLengthAt,
                      bool endEach);
    bool readWhole(const char *file, QByteArray &content) const;
    // The length of a file as a limit check takes it: 0 for one that is not there (the serial
    // download also takes 0 for a folder in its place).
    qint64 fileLength(const QString &path) const;
    void sayMissing(const char *file);
    void sayControlParaLimit();
    void sayScreenLimit(int screens);

    const Link m_link;
    // The background file while the per-screen form cuts it.
    QByteArray m_sheetContent;
};

#endif // DOWNLOADSTEPS_H
