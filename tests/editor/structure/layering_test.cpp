// The editor's app stands on top of the other folders: the main window is reached through the
// service interfaces only, no folder below the app includes its headers, no include circle
// ties two folders together, and none grows wider than a few classes. These tests read the source
// tree itself, so a change that reaches up to the window again fails here before it grows into a
// circle.
#include <gtest/gtest.h>

#include "editorsources.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

TEST(EditorLayers, TheSourceTreeIsThere)
{
    // A wrong source path would let every other test here pass on nothing.
    ASSERT_GT(editorFiles().size(), 500);
    EXPECT_TRUE(headersByName().contains(QStringLiteral("mainwindow.h")));
}

TEST(EditorLayers, NoFileOutsideTheAppReachesTheMainWindow)
{
    const QRegularExpression window(QStringLiteral("\\bpwnd\\b|\\bMainWindow\\b|mainwindow\\.h"));
    // A text the code prints may name the window ("pwnd->…" debug lines): only code counts.
    const QRegularExpression text(QStringLiteral("\"(?:[^\"\\\\\\n]|\\\\.)*\""));
    const QRegularExpression character(QStringLiteral("'(?:[^'\\\\\\n]|\\\\.)'"));
    for (const SourceFile &f : editorFiles()) {
        if (f.folder == QLatin1String("app"))
            continue;
        QString code = f.text;
        code.replace(character, QStringLiteral("' '"));
        code.replace(text, QStringLiteral("\"\""));
        // Includes are code: put the header names back.
        for (const QString &name : f.includes)
            code += QStringLiteral("\n#include \"") + name + QLatin1Char('"');
        const QRegularExpressionMatch m = window.match(code);
        EXPECT_FALSE(m.hasMatch()) << f.path.toStdString() << " names " << m.captured(0).toStdString();
    }
}

TEST(EditorLayers, NothingBelowTheAppIncludesTheAppsHeaders)
{
    // The app is the top layer: the parts below reach it only through the service interfaces,
    // which live beside their users.
    const QHash<QString, QString> byName = headersByName();
    for (const SourceFile &f : editorFiles()) {
        if (f.folder == QLatin1String("app"))
            continue;
        for (const QString &name : f.includes) {
            const QString target = byName.value(name);
            EXPECT_NE(topFolder(target), QStringLiteral("app")) << f.path.toStdString() << " includes "
                                                                 << target.toStdString();
        }
    }
}

// A class's header and sources (x.h, x.cpp, x_part.cpp) are one node: the circles that matter
// run between classes. Returns every circle of more than one class, each with the files of its
// classes, by path relative to the editor folder.
struct ClassCircle {
    QStringList classes; // node paths without extension, e.g. "scene/tvndrawscene"
    QStringList files;
};

const QVector<ClassCircle> &classCircles()
{
    static const QVector<ClassCircle> circles = [] {
        const QHash<QString, QString> byName = headersByName();
        QSet<QString> headerStems;
        for (const SourceFile &f : editorFiles())
            if (f.path.endsWith(QLatin1String(".h")))
                headerStems.insert(f.path.left(f.path.size() - 2));
        auto node = [&headerStems](const QString &path) {
            const QString stem = path.left(path.lastIndexOf(QLatin1Char('.')));
            const int part = stem.lastIndexOf(QLatin1Char('_'));
            if (!headerStems.contains(stem) && part > stem.lastIndexOf(QLatin1Char('/'))
                && headerStems.contains(stem.left(part)))
                return stem.left(part);
            return stem;
        };
        QMap<QString, QSet<QString>> edges;
        QHash<QString, QStringList> filesOf;
        for (const SourceFile &f : editorFiles()) {
            const QString from = node(f.path);
            edges[from];
            filesOf[from] << f.path;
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
        QVector<ClassCircle> found;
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
            ClassCircle circle;
            QString w;
            do {
                w = stack.takeLast();
                onStack.remove(w);
                circle.classes << w;
                circle.files << filesOf.value(w);
            } while (w != v);
            if (circle.classes.size() < 2)
                return;
            circle.classes.sort();
            circle.files.sort();
            found << circle;
        };
        for (auto it = edges.cbegin(); it != edges.cend(); ++it)
            if (!index.contains(it.key()))
                visit(it.key());
        return found;
    }();
    return circles;
}

TEST(EditorLayers, NoIncludeCircleCrossesAFolder)
{
    // A circle among the classes of one folder is that folder's own affair; one that leaves its
    // folder ties the folders together.
    for (const ClassCircle &circle : classCircles()) {
        QSet<QString> folders;
        for (const QString &c : circle.classes)
            folders.insert(topFolder(c));
        EXPECT_EQ(folders.size(), 1) << "an include circle of " << circle.classes.size()
                                     << " classes across folders: "
                                     << circle.classes.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(EditorLayers, NoCircleSpansMoreThanADozenFiles)
{
    // The main window is one class written in many files. Two classes are its own and call it
    // back: the binding that serves the editor's interfaces from the window's members, and the
    // language switcher that writes the window's captions. Their circle may hold nothing else.
    const QStringList windowsOwn = {QStringLiteral("app/languageswitcher"), QStringLiteral("app/mainwindow"),
                                    QStringLiteral("app/mainwindowbinding")};
    for (const ClassCircle &circle : classCircles()) {
        if (circle.classes.contains(QStringLiteral("app/mainwindow"))) {
            EXPECT_EQ(circle.classes, windowsOwn) << "the main window's circle holds "
                                                  << circle.classes.join(QLatin1Char(' ')).toStdString();
            continue;
        }
        EXPECT_LE(circle.files.size(), 12) << "an include circle of " << circle.files.size()
                                           << " files: " << circle.files.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace
