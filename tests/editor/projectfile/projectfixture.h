// A test-side writer of project files and the scenes it stores.
#ifndef PROJECTFIXTURE_H
#define PROJECTFIXTURE_H

#include <QFile>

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
