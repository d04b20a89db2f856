// The editor's folders stand in layers: the project's records and the platform's stand-ins at
// the bottom; the items, the scene and the address entry with the pages the item dialogs share
// on them (the shared pages edit items, and every item dialog is built from them); the editor's
// other parts (the compile, the panel link, the macros, the screen dialogs, the settings and the
// tools) above those; and the app on top. A file includes headers of its own layer or below, so
// a layer can be read, built and tested without the ones above it. The few includes that still
// reach up are listed below, each with the reason it stays; anything new that reaches up fails
// here.
#include <gtest/gtest.h>

#include "editorsources.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>

namespace {

// The layer of each of the editor's top folders.
const QMap<QString, int> &folderLayers()
{
    static const QMap<QString, int> layers{
        {QStringLiteral("model"), 0},    {QStringLiteral("platform"), 0},

        {QStringLiteral("items"), 1},    {QStringLiteral("scene"), 1},    {QStringLiteral("address"), 1},

        {QStringLiteral("compiler"), 2}, {QStringLiteral("link"), 2},     {QStringLiteral("macro"), 2},
        {QStringLiteral("screens"), 2},  {QStringLiteral("settings"), 2}, {QStringLiteral("tools"), 2},

        {QStringLiteral("app"), 3},
    };
    return layers;
}

struct UpwardInclude {
    const char *file;   // relative to the editor folder
    const char *header; // the header it includes, by file name
};

// The includes that still reach a layer up, each kept for the reason given.
const UpwardInclude kUpwardIncludes[] = {
    // The project file holds the scenes, and a scene is read and written by the scene's own
    // stream code; the file's other parts are the model's.
    {"model/projectfile.cpp", "tvndrawscene.h"},
    // The picture library is one of the editor's tools; the picture pages of the item dialogs
    // and the shared exterior page open it to take a vector picture from it.
    {"address/exteriorwidget.cpp", "imagelibrarydialog.h"},
    {"items/movetrack/movetrackgeneral.cpp", "imagelibrarydialog.h"},
    {"items/numeric/qvalueshowdlg.cpp", "imagelibrarydialog.h"},
    {"items/picture/qimageshowdlg.cpp", "imagelibrarydialog.h"},
    // The stand-in for the outside register-table library answers for the serial drivers that
    // the panel link's catalogue describes.
    {"platform/plcregistertable.cpp", "serialdrivercatalog.h"},
};

QString edgeText(const QString &file, const QString &header)
{
    return file + QStringLiteral(" -> ") + header;
}

TEST(EditorFolderLayers, EveryFolderHasItsLayer)
{
    // A new folder gets its place in the layers before its includes can be judged; a folder
    // that is gone leaves the table.
    QSet<QString> folders;
    for (const SourceFile &f : editorFiles())
        folders.insert(f.folder);
    ASSERT_FALSE(folders.isEmpty());
    for (const QString &folder : std::as_const(folders))
        EXPECT_TRUE(folderLayers().contains(folder)) << "editor/" << folder.toStdString() << " has no layer";
    for (auto it = folderLayers().cbegin(); it != folderLayers().cend(); ++it)
        EXPECT_TRUE(folders.contains(it.key())) << "editor/" << it.key().toStdString() << " is gone";
}

TEST(EditorFolderLayers, NoIncludeReachesAHigherLayer)
{
    const QHash<QString, QString> byName = headersByName();
    QSet<QString> listed;
    for (const UpwardInclude &edge : kUpwardIncludes)
        listed.insert(edgeText(QString::fromLatin1(edge.file), QString::fromLatin1(edge.header)));
    QSet<QString> seen;
    for (const SourceFile &f : editorFiles()) {
        const int from = folderLayers().value(f.folder, -1);
        for (const QString &name : f.includes) {
            const QString target = byName.value(name);
            if (target.isEmpty())
                continue; // Qt's, the system's or a generated form
            const QString targetFolder = topFolder(target);
            const int to = folderLayers().value(targetFolder, -1);
            if (from < 0 || to <= from)
                continue;
            const QString edge = edgeText(f.path, name);
            if (listed.contains(edge)) {
                seen.insert(edge);
                continue;
            }
            ADD_FAILURE() << f.path.toStdString() << " (layer " << from << ") includes " << target.toStdString()
                          << " (layer " << to << ")";
        }
    }
    // A listed include that is mended or gone leaves the list, so the list never hides a new one.
    for (const QString &edge : std::as_const(listed))
        EXPECT_TRUE(seen.contains(edge)) << "no longer reaches up, take it off the list: " << edge.toStdString();
}

} // namespace
