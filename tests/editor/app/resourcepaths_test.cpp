// Every picture, translation and other resource that the editor's code and forms name by a
// fixed path is in the editor's resources: a path that none holds gives a blank icon or an
// empty picture and nothing says so.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

TEST(ResourcePaths, EveryFixedPathTheEditorNamesIsInItsResources)
{
    const QString root = QStringLiteral(TVN_EDITOR_SOURCE_DIR);
    // A path in a string literal of the code, or between the tags of a form.
    static const QRegularExpression named(QStringLiteral("\"(:/[^\"]*)\"|>(:/[^<]*)<"));
    QStringList missing;
    int paths = 0;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile source(file);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString text = QString::fromUtf8(source.readAll());
        for (auto match = named.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            const QString path = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            // A folder or a pattern that the code completes is no path of its own.
            if (path.endsWith(QLatin1Char('/')) || path.contains(QLatin1Char('%')))
                continue;
            ++paths;
            if (!QFile::exists(path))
                missing << path + QStringLiteral(" (") + file.mid(root.size() + 1) + QLatin1Char(')');
        }
    }
    EXPECT_GT(paths, 100) << "the walk found the editor's sources";
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}
