// The open and save of a whole project file in the steps the editor's open takes, for the
// project fuzz target and the seed writer that checks its seeds with the same reader.
#ifndef TVN_PROJECTOPEN_H
#define TVN_PROJECTOPEN_H

#include <QBuffer>
#include <QByteArray>

#include <memory>

#include "macrolib.h"
#include "macrostream.h"
#include "projectfile.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

// Everything an open fills; the scenes belong to it.
struct OpenedProject {
    SysParameter sys;
    ProjectSysData data;
    ProjectInfo info;
    QVector<MacroLib> libs;
    QVector<MacroVar> vars;
    std::vector<std::unique_ptr<TvnDrawScene>> sceneList;
    std::unique_ptr<TvnDrawScene> logo;

    QVector<TvnDrawScene *> scenes() const
    {
        QVector<TvnDrawScene *> list;
        for (const auto &scene : sceneList)
            list.append(scene.get());
        return list;
    }
};

// True when the whole file read.
inline bool openProject(const QByteArray &bytes, OpenedProject &p)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TvnDataStream in(&buffer);
    QString header;
    qint32 version = 0;
    using ProjectFile::ReadResult;
    if (ProjectFile::readHeader(in, header, version) != ReadResult::Ok
        || ProjectFile::readObjects(in, version, p.sys, p.data) != ReadResult::Ok)
        return false;
    QVector<TvnDrawScene *> scenes;
    TvnDrawScene *logo = nullptr;
    const bool scenesRead = ProjectFile::readScenes(in, version, p.sys, scenes, logo) == ReadResult::Ok;
    for (TvnDrawScene *scene : std::as_const(scenes))
        p.sceneList.emplace_back(scene);
    p.logo.reset(logo);
    return scenesRead && readMacroPart(in, p.libs, p.vars)
        && ProjectFile::readTail(in, p.info, p.sys) == ReadResult::Ok;
}

// The project as the save writes it; empty when the writer refuses it.
inline QByteArray saveProject(const ProjectFile::Parts &parts)
{
    QByteArray out;
    TvnDataStream stream(&out, QIODevice::WriteOnly);
    if (ProjectFile::write(stream, parts, 0) != ProjectFile::WriteResult::Written)
        return QByteArray();
    return out;
}

inline QByteArray saveProject(const OpenedProject &p)
{
    ProjectFile::Parts parts;
    parts.sys = &p.sys;
    parts.data = &p.data;
    parts.info = &p.info;
    parts.scenes = p.scenes();
    parts.logo = p.logo.get();
    parts.macroLibs = &p.libs;
    parts.macroVars = &p.vars;
    return saveProject(parts);
}

#endif
