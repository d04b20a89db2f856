// A project holding one item of every kind on two screens and a window, with alarms, a data
// log, a recipe and data transfers, compiled by the real main window and compile thread: the
// simulator loaders' fuzz seeds start from exactly what the editor's compiler writes.
// Include after compilefixture.h.
#ifndef TVN_SEEDPROJECT_H
#define TVN_SEEDPROJECT_H

#include <QDir>
#include <QFile>

#include "gifdisplayitem.h"
#include "projectsysdata.h"
#include "../editor/items/switchfake.h"
#include "../support/gif89awriter.h"
#include "seeditems.h"

namespace seedproject {

inline void fillSystemData(ProjectSysData &d)
{
    DataLogGroup log;
    log.bUsed = true;
    log.sHisdatalogName = QStringLiteral("oven");
    log.nSampleLen = 2;
    log.nSampleSize = 500;
    log.nSampleType = 0;
    log.nTimeInterval = 1;
    log.sReadAddr = internalAddr(QStringLiteral("LW"), 20);
    for (const char *name : {"T1", "T2"}) {
        HisdatalogData channel;
        channel.sAddrName = QLatin1String(name);
        log.channels.append(channel);
    }
    d.dataLogs = {log};

    d.bitAlarm.sReadAddr = internalAddr(QStringLiteral("LB"), 100);
    d.bitAlarm.nReadLen = 2;
    d.bitAlarm.nLanCount = 1;
    d.bitAlarm.sJumpScreens = {QString(), QString()};
    d.bitAlarm.sBackScreens = {QString(), QString()};
    BitAlarmMessage first, second;
    first.sMessage = QStringLiteral("Pump fault");
    second.sMessage = QStringLiteral("泵故障");
    d.bitAlarm.messages = {first, second};

    RecipeInfo recipe;
    recipe.sRecipeName = QStringLiteral("Mix");
    recipe.nRecipeLen = 2;
    recipe.nRecipeTotalNum = 2;
    recipe.sWRecipeAddr = internalAddr(QStringLiteral("LW"), 200);
    recipe.sRRecipeAddr = internalAddr(QStringLiteral("LW"), 210);
    recipe.sRecipeNames = {QStringLiteral("A"), QStringLiteral("B")};
    recipe.sRecipeRows = {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("3"), QStringLiteral("4")}};
    d.recipes = {recipe};

    DataTransProperty transfer;
    transfer.nDataType = 1;
    transfer.nDataLen = 2;
    transfer.sTriggerAddr = internalAddr(QStringLiteral("LB"), 300);
    transfer.sSrcAddr = internalAddr(QStringLiteral("LW"), 300);
    transfer.sDestAddr = internalAddr(QStringLiteral("LW"), 310);
    d.dataTrans = {transfer};
}

// Places every seed item on the scene, apart from each other, after its existing items.
inline void placeEveryKind(TvnDrawScene *scene, int columns, int step)
{
    int i = 0;
    for (const SeedItem &seed : seedItems()) {
        QGraphicsItem *item = seed.make();
        item->setPos(4 + step * (i % columns), 30 + step * (i / columns));
        scene->addItemEx(item, 100 + i);
        ++i;
    }
}

// Compiles the project in `folder` (the process works there meanwhile) and tells whether the
// compile succeeded; its output lines and message boxes go to `log`.
inline bool compileEveryKind(int usbKind, const QString &folder, QStringList *log)
{
    const QString old = QDir::currentPath();
    // A GIF display compiles only with a picture to play, as its dialog always gives it.
    const QString gif = QDir(folder).filePath(QStringLiteral("seed.gif"));
    bool success = false;
    if (!Gif89a::write(gif, Gif89a::make(6, 4, 2)))
        return false;
    {
        CompileFixture f(usbKind, folder);
        ModelParam &model = f.window->m_modelParamMap[QStringLiteral("TestPanel")];
        model.maxControl = 400;
        model.addrRange = 9999; // the internal memory the project's tables use
        fillSystemData(*f.window->m_pProjectSysData);
        placeEveryKind(f.screenA, 10, 44);
        placeEveryKind(f.screenB, 10, 44);
        placeEveryKind(f.popup, 6, 30);
        for (TvnDrawScene *scene : {f.screenA, f.screenB, f.popup})
            for (QGraphicsItem *item : scene->items())
                if (auto *display = dynamic_cast<QStaticPictureItem *>(item))
                    display->m_sGifPath = gif;
        const bool ended = f.window->StartCompileThread() && f.waitForCompile();
        *log = f.outputLines() + f.boxTexts;
        success = ended && log->contains(pickText("编译成功...", "Compile Success..."));
    }
    QDir::setCurrent(old);
    return success;
}

} // namespace seedproject

#endif
