// The item base stands below the shapes and the item families: it reads, writes, copies and
// makes their items through the table of item kinds that each family fills where its class is
// defined, so it names none of them, and a new family or a change to one shape leaves the
// base as it is. The shapes in turn stand beside the drawing surface without reaching into it.
#include <gtest/gtest.h>

#include "editorsources.h"

#include <QHash>
#include <QString>

namespace {

QString folderOf(const QString &path)
{
    return path.section(QLatin1Char('/'), 0, -2);
}

TEST(EditorItemBase, IncludesOnlyItsOwnFolderTheModelAndThePlatform)
{
    const QHash<QString, QString> byName = headersByName();
    int filesSeen = 0;
    for (const SourceFile &f : editorFiles()) {
        if (folderOf(f.path) != QLatin1String("items/base"))
            continue;
        ++filesSeen;
        for (const QString &name : f.includes) {
            const QString target = byName.value(name);
            if (target.isEmpty())
                continue; // Qt's, the system's or a generated form
            const QString folder = folderOf(target);
            EXPECT_TRUE(folder == QLatin1String("items/base") || folder == QLatin1String("model")
                        || folder == QLatin1String("platform"))
                << f.path.toStdString() << " includes " << target.toStdString();
        }
    }
    EXPECT_GT(filesSeen, 10) << "the item base is not where the test looks";
}

TEST(EditorItemBase, TheShapesIncludeNothingOfTheScene)
{
    const QHash<QString, QString> byName = headersByName();
    for (const SourceFile &f : editorFiles()) {
        if (folderOf(f.path) != QLatin1String("items/shapes"))
            continue;
        for (const QString &name : f.includes) {
            const QString target = byName.value(name);
            EXPECT_FALSE(topFolder(target) == QLatin1String("scene"))
                << f.path.toStdString() << " includes " << target.toStdString();
        }
    }
}

} // namespace
