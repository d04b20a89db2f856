#include "projectfile.h"

#include "macrolib.h"
#include "macrostream.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "projectversion.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStorageInfo>

namespace ProjectFile {

namespace {

bool ok(const QDataStream &s)
{
    return s.status() == QDataStream::Ok;
}

// The scene's top z follows its topmost top-level item, so new items go above it.
void takeTopZ(TvnDrawScene *scene)
{
    const QList<QGraphicsItem *> top = scene->TopItems();
    scene->m_topZ = top.isEmpty() ? 0 : top.first()->zValue();
}

// One scene read into a new scene; null when its record is cut off or refused.
TvnDrawScene *readOneScene(QDataStream &in)
{
    TvnDrawScene *scene = new TvnDrawScene;
    TvnDrawScene::loadProjectScene(in, scene);
    if (!ok(in)) {
        delete scene;
        return nullptr;
    }
    takeTopZ(scene);
    return scene;
}

} // namespace

QString leadingText(const QString &text)
{
    const int bracket = text.indexOf(QLatin1Char('('));
    return bracket < 0 ? text : text.left(bracket);
}

bool hasLogoScene(const SysParameter &sys)
{
    return sys.startLogoEnabled && !sys.startLogoPicture.isEmpty();
}

QVector<QPair<qint32, qint32>> screenTable(const QVector<TvnDrawScene *> &scenes)
{
    QVector<QPair<qint32, qint32>> pairs;
    qint32 ordinal = 0;
    for (int i = 0; i < scenes.size(); ++i) {
        if (scenes.at(i) && scenes.at(i)->m_kind >= 0 && scenes.at(i)->m_kind < 2)
            pairs.prepend(qMakePair(ordinal++, qint32(i)));
    }
    return pairs;
}

WriteResult write(QDataStream &out, const Parts &p, int saveKind)
{
    out << header() << qint32(PROJECT_FILE_VERSION) << leadingText(p.sys->leadingText);
    out << *p.sys;
    saveSystemData(out, p.data);
    out << qint32(p.scenes.size());
    if (p.scenes.size() > kMaxScenes)
        return WriteResult::TooManyScenes;
    for (TvnDrawScene *scene : p.scenes)
        TvnDrawScene::saveScene(out, scene);
    if (hasLogoScene(*p.sys)) {
        // The reader expects the screen whenever the parameters announce it: a project without
        // one gets an empty screen rather than a file that no longer reads.
        if (p.logo) {
            TvnDrawScene::saveScene(out, p.logo);
        } else {
            TvnDrawScene empty;
            TvnDrawScene::saveScene(out, &empty);
        }
    }
    writeMacroPart(out, p.macroLibs ? *p.macroLibs : QVector<MacroLib>(),
                   p.macroVars ? *p.macroVars : QVector<MacroVar>());
    out << qint32(saveKind);
    out << (p.info ? *p.info : ProjectInfo());
    const QVector<QPair<qint32, qint32>> table = screenTable(p.scenes);
    out << quint32(table.size());
    for (const auto &pair : table)
        out << pair.first << pair.second;
    return WriteResult::Written;
}

CommitResult commitWhole(QSaveFile &file, const QByteArray &bytes, QString *reason)
{
    bool written = file.write(bytes) == bytes.size();
    written = written && file.flush() && file.error() == QFileDevice::NoError;
    written = written && file.commit();
    if (written)
        return CommitResult::Written;
    if (reason)
        *reason = file.errorString();
    const QFileDevice::FileError error = file.error();
    file.cancelWriting();
    // Nothing written for want of room is a resource error; a write cut short on the way is
    // told by the room left.
    const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
    if (error == QFileDevice::ResourceError || (storage.isValid() && storage.bytesAvailable() < bytes.size()))
        return CommitResult::DiskFull;
    return CommitResult::WriteFailed;
}

ReadResult readHeader(QDataStream &in, QString &head, qint32 &version)
{
    // The header is 20 characters, so its text starts with the byte count 40. Anything else is
    // not a project file, and its first bytes may claim a text of gigabytes.
    QIODevice *device = in.device();
    if (device) {
        const QByteArray first = device->peek(4);
        if (first.size() == 4 && first != QByteArray::fromHex("00000028"))
            return ReadResult::WrongHeader;
    }
    in >> head >> version;
    if (!ok(in))
        return head.isEmpty() || head != header() ? ReadResult::WrongHeader : ReadResult::Damaged;
    if (head != header())
        return ReadResult::WrongHeader;
    if (version > ProjectVersion::kNewest)
        return ReadResult::NewerVersion;
    return ReadResult::Ok;
}

ReadResult readObjects(QDataStream &in, int version, SysParameter &sys, ProjectSysData &data, QStringList *warnings)
{
    QString leading;
    in >> leading;
    if (!ok(in) || !readSysParameter(in, sys, version) || !loadSystemData(in, &data, version, warnings))
        return ReadResult::Damaged;
    if (version == ProjectVersion::kEarlierDigest) {
        // Only a protected project's file had this version, its password a digest: whatever
        // the flag byte says, the password is asked for.
        if (!FileProtectSetting::isEarlierDigest(data.fileProtect.sPWD))
            return ReadResult::NewerVersion;
        data.fileProtect.bUsePWD = true;
    }
    return ReadResult::Ok;
}

ReadResult readScenes(QDataStream &in, int version, const SysParameter &sys, QVector<TvnDrawScene *> &scenes,
                      TvnDrawScene *&logo)
{
    qint32 count = 0;
    in >> count;
    if (!ok(in))
        return ReadResult::Damaged;
    if (count < 1)
        return ReadResult::TooFewScenes;
    if (count > kMaxScenes)
        return ReadResult::TooManyScenes;
    QVector<TvnDrawScene *> read;
    for (qint32 i = 0; i < count; ++i) {
        TvnDrawScene *scene = readOneScene(in);
        if (!scene) {
            qDeleteAll(read);
            return ReadResult::Damaged;
        }
        read.append(scene);
    }
    TvnDrawScene *readLogo = nullptr;
    if (version >= kFirstLogoVersion && hasLogoScene(sys)) {
        readLogo = readOneScene(in);
        if (!readLogo) {
            qDeleteAll(read);
            return ReadResult::Damaged;
        }
    }
    scenes += read;
    logo = readLogo;
    return ReadResult::Ok;
}

ReadResult readTail(QDataStream &in, ProjectInfo &info, SysParameter &sys)
{
    qint32 saveKind = 0;
    in >> saveKind >> info;
    quint32 pairs = 0;
    in >> pairs;
    if (!ok(in) || pairs > quint32(kMaxScenes))
        return ReadResult::Damaged;
    for (quint32 i = 0; i < pairs && ok(in); ++i) {
        qint32 ordinal = 0, index = 0;
        in >> ordinal >> index;
    }
    if (!ok(in))
        return ReadResult::Damaged;

    sys.trailingAddrs.clear();
    // Files of this editor end here.
    if (in.atEnd())
        return ReadResult::Ok;
    qint32 count = 0;
    in >> count;
    if (!ok(in) || count < 0)
        return ReadResult::Damaged;
    count = qMin<qint32>(count, kMaxTrailingAddrs);
    QVector<TrailingAddrEntry> entries;
    for (qint32 i = 0; i < count; ++i) {
        TrailingAddrEntry e;
        in >> e.value >> e.addr >> e.text;
        if (!ok(in))
            return ReadResult::Damaged;
        entries.append(e);
    }
    sys.trailingAddrs = entries;
    return ReadResult::Ok;
}

} // namespace ProjectFile
