// The editor's folders stand in layers: a file includes headers of its own folder and of the
// folders below it, the main window is reached through the service interfaces only, and no
// include circle spans more than a handful of files. These tests read the source tree itself,
// so a change that reaches up a layer fails here before it grows into a circle.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

const QString kEditor = QStringLiteral(TVN_EDITOR_SOURCE_DIR);

struct SourceFile {
    QString path;   // relative to the editor folder, e.g. "items/base/qitemgroup.cpp"
    QString folder; // its top folder, e.g. "items"
    QStringList includes; // quoted includes, by file name
    QString text;
};

QString topFolder(const QString &relative)
{
    return relative.section(QLatin1Char('/'), 0, 0);
}

// Every .h and .cpp of the editor's library (the macro tool chain and the shape library
// builder are programs of their own and stay out).
const QVector<SourceFile> &editorFiles()
{
    static const QVector<SourceFile> files = [] {
        QVector<SourceFile> all;
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                         QRegularExpression::MultilineOption);
        QDirIterator it(kEditor, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString full = it.next();
            const QString relative = QDir(kEditor).relativeFilePath(full);
            if (relative.startsWith(QLatin1String("macro/toolchain/"))
                || relative.startsWith(QLatin1String("tools/shapelibrary/")))
                continue;
            QFile file(full);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            SourceFile f;
            f.path = relative;
            f.folder = topFolder(relative);
            f.text = QString::fromUtf8(file.readAll());
            auto matches = include.globalMatch(f.text);
            while (matches.hasNext())
                f.includes << QFileInfo(matches.next().captured(1)).fileName();
            all << f;
        }
        std::sort(all.begin(), all.end(), [](const SourceFile &a, const SourceFile &b) { return a.path < b.path; });
        return all;
    }();
    return files;
}

// Header file name -> its path; the editor includes headers by file name alone.
QHash<QString, QString> headersByName()
{
    QHash<QString, QString> byName;
    for (const SourceFile &f : editorFiles())
        if (f.path.endsWith(QLatin1String(".h")))
            byName.insert(QFileInfo(f.path).fileName(), f.path);
    return byName;
}

// The layer of each top folder: a folder may include its own headers and those of lower layers.
const QMap<QString, int> kLayers = {
    {QStringLiteral("model"), 0},    {QStringLiteral("platform"), 0},
    {QStringLiteral("address"), 1},  {QStringLiteral("items"), 2},
    {QStringLiteral("scene"), 3},    {QStringLiteral("compiler"), 4},
    {QStringLiteral("link"), 4},     {QStringLiteral("macro"), 4},
    {QStringLiteral("screens"), 4},  {QStringLiteral("settings"), 4},
    {QStringLiteral("tools"), 4},    {QStringLiteral("app"), 5},
};

TEST(EditorLayers, TheSourceTreeIsThere)
{
    // A wrong source path would let every other test here pass on nothing.
    ASSERT_GT(editorFiles().size(), 500);
    for (const SourceFile &f : editorFiles())
        EXPECT_TRUE(kLayers.contains(f.folder)) << "a folder without a layer: " << f.path.toStdString();
}

TEST(EditorLayers, NoFileOutsideTheAppReachesTheMainWindow)
{
    const QRegularExpression window(QStringLiteral("\\bpwnd\\b|\\bMainWindow\\b|mainwindow\\.h"));
    for (const SourceFile &f : editorFiles()) {
        if (f.folder == QLatin1String("app"))
            continue;
        const QRegularExpressionMatch m = window.match(f.text);
        EXPECT_FALSE(m.hasMatch()) << f.path.toStdString() << " names " << m.captured(0).toStdString();
    }
}

TEST(EditorLayers, EachFolderIncludesOnlyItsOwnAndLowerLayers)
{
    const QHash<QString, QString> byName = headersByName();
    for (const SourceFile &f : editorFiles()) {
        for (const QString &name : f.includes) {
            const QString target = byName.value(name);
            if (target.isEmpty())
                continue; // a generated form or a header of another library
            const QString to = topFolder(target);
            EXPECT_LE(kLayers.value(to), kLayers.value(f.folder))
                << f.path.toStdString() << " includes " << target.toStdString();
        }
    }
}

TEST(EditorLayers, NoIncludeCircleSpansMoreThanAFewFiles)
{
    // A class's header and source are one node: the circle that matters runs between classes.
    const QHash<QString, QString> byName = headersByName();
    auto node = [](const QString &path) { return path.left(path.lastIndexOf(QLatin1Char('.'))); };
    QMap<QString, QSet<QString>> edges;
    QMap<QString, int> filesOfNode;
    for (const SourceFile &f : editorFiles()) {
        const QString from = node(f.path);
        edges[from];
        ++filesOfNode[from];
        for (const QString &name : f.includes) {
            const QString target = byName.value(name);
            if (!target.isEmpty() && node(target) != from)
                edges[from].insert(node(target));
        }
    }
    // Tarjan's strongly connected components.
    QHash<QString, int> index, low;
    QSet<QString> onStack;
    QStringList stack;
    int counter = 0;
    int largestFiles = 0;
    QStringList largest;
    std::function<void(const QString &)> visit = [&](const QString &v) {
        index[v] = low[v] = counter++;
        stack << v;
        onStack.insert(v);
        for (const QString &w : std::as_const(edges[v])) {
            if (!index.contains(w)) {
                visit(w);
                low[v] = qMin(low[v], low[w]);
            } else if (onStack.contains(w)) {
                low[v] = qMin(low[v], index[w]);
            }
        }
        if (low[v] != index[v])
            return;
        QStringList component;
        QString w;
        do {
            w = stack.takeLast();
            onStack.remove(w);
            component << w;
        } while (w != v);
        int files = 0;
        for (const QString &c : std::as_const(component))
            files += filesOfNode.value(c);
        if (component.size() > 1 && files > largestFiles) {
            largestFiles = files;
            largest = component;
        }
    };
    for (auto it = edges.cbegin(); it != edges.cend(); ++it)
        if (!index.contains(it.key()))
            visit(it.key());
    largest.sort();
    EXPECT_LE(largestFiles, 12) << "an include circle of " << largestFiles << " files: "
                                << largest.join(QLatin1Char(' ')).toStdString();
}

} // namespace
