// A test-side writer of project files and the scenes it stores.
#ifndef PROJECTFIXTURE_H
#define PROJECTFIXTURE_H

#include <QFile>

#include "macrolib.h"
#include "macrostream.h"
#include "projectfile.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "qrectitem.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

inline TvnDrawScene *makeScene(int kind, const QString &name, bool withItem = true)
{
    auto *scene = new TvnDrawScene;
    scene->m_kind = qint8(kind);
    scene->m_sName = name;
    scene->m_sNumber = QStringLiteral("000");
    scene->m_pageRect = QRectF(0, 0, 800, 480);
    scene->setPageRect(0, 0, 800, 480);
    if (withItem) {
        auto *rect = new QRectItem(QRectF(0, 0, 40, 30), nullptr);
        rect->setPos(10, 20);
        scene->addItemEx(rect, 3);
    }
    return scene;
}

// A whole project owned by a test, written and read by the editor's own project file code.
struct StoredProject {
    SysParameter sys;
    ProjectSysData data;
    ProjectInfo info;
    QVector<TvnDrawScene *> scenes;
    TvnDrawScene *logo = nullptr;
    QVector<MacroLib> libs;
    QVector<MacroVar> vars;

    StoredProject() = default;
    StoredProject(const StoredProject &) = delete;
    StoredProject &operator=(const StoredProject &) = delete;
    ~StoredProject()
    {
        qDeleteAll(scenes);
        delete logo;
    }
    ProjectFile::Parts parts() const
    {
        ProjectFile::Parts p;
        p.sys = &sys;
        p.data = &data;
        p.info = &info;
        p.scenes = scenes;
        p.logo = logo;
        p.macroLibs = &libs;
        p.macroVars = &vars;
        return p;
    }
    // The file as a save writes it; empty when the writer refuses.
    QByteArray bytes() const
    {
        QByteArray out;
        TvnDataStream stream(&out, QIODevice::WriteOnly);
        if (ProjectFile::write(stream, parts(), 1) != ProjectFile::WriteResult::Written)
            return QByteArray();
        return out;
    }
    // Reads every part of a file as opening does; false when any part is refused.
    bool read(const QByteArray &bytes)
    {
        TvnDataStream in(bytes);
        QString header;
        qint32 version = 0;
        return ProjectFile::readHeader(in, header, version) == ProjectFile::ReadResult::Ok
               && ProjectFile::readObjects(in, version, sys, data) == ProjectFile::ReadResult::Ok
               && ProjectFile::readScenes(in, version, sys, scenes, logo) == ProjectFile::ReadResult::Ok
               && readMacroPart(in, libs, vars) && ProjectFile::readTail(in, info, sys) == ProjectFile::ReadResult::Ok;
    }
};

// A test-side writer of the layout, for files this editor would not write: other versions,
// another header, any scene count, a start-logo screen, the trailing address list.
struct Fixture {
    QString header = QStringLiteral("TolvaneStudio-V1.0.2");
    qint32 version = 114;
    SysParameter sys;
    ProjectSysData data;
    int sceneCount = -1; // -1: the number of scenes
    QVector<TvnDrawScene *> scenes;
    TvnDrawScene *logo = nullptr;
    QVector<TrailingAddrEntry> trailing;
    bool writeTrailing = false;

    ~Fixture()
    {
        qDeleteAll(scenes);
        delete logo;
    }
    QByteArray bytes() const
    {
        QByteArray b;
        TvnDataStream out(&b, QIODevice::WriteOnly);
        out << header << version << QString() << sys;
        saveSystemData(out, &data);
        out << qint32(sceneCount < 0 ? scenes.size() : sceneCount);
        for (TvnDrawScene *s : scenes)
            TvnDrawScene::saveScene(out, s);
        if (logo)
            TvnDrawScene::saveScene(out, logo);
        out << qint32(0) << qint32(0) << qint32(1) << ProjectInfo() << quint32(0);
        if (writeTrailing) {
            out << qint32(trailing.size());
            for (const TrailingAddrEntry &e : trailing)
                out << e.value << e.addr << e.text;
        }
        return b;
    }
};

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#endif
