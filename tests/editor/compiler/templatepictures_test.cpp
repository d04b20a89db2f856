// The pictures template items lend to a compile's items.

#include <gtest/gtest.h>

#include <algorithm>

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPen>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "templatepictures.h"

namespace {

QGraphicsItem *redBox()
{
    auto *box = new QGraphicsRectItem(QRectF(0, 0, 40, 20));
    box->setPen(Qt::NoPen);
    box->setBrush(QColor(255, 0, 0));
    return box;
}

TEST(TemplatePictures, OneFilePerReferenceRewrittenOnlyToCoverALargerRequest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TemplatePictures pictures(dir.path());

    // No template item of that name: the reference stays, nothing is made.
    EXPECT_EQ(pictures.render(QStringLiteral("0-None"), QSizeF(40, 20), nullptr), QStringLiteral("0-None"));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("resource"))).exists());

    const QString first = pictures.render(QStringLiteral("0-Lamp"), QSizeF(40, 20), redBox());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^resource/\\d{12}_0\\.PNG$")).match(first).hasMatch())
        << first.toStdString();
    QImage made(dir.filePath(first), "PNG");
    ASSERT_FALSE(made.isNull());
    EXPECT_NEAR(made.width(), 40, 1);
    EXPECT_NEAR(made.height(), 20, 1);
    EXPECT_EQ(made.pixelColor(made.width() / 2, made.height() / 2), QColor(255, 0, 0));
    const QSizeF stored = pictures.m_TemplatePicSizes.value(QStringLiteral("0-Lamp"));

    // The running number counts the pictures already in the folder.
    const QString second = pictures.render(QStringLiteral("0-Bell"), QSizeF(40, 20), redBox());
    EXPECT_TRUE(second.endsWith(QStringLiteral("_1.PNG"))) << second.toStdString();

    // A larger request rewrites the same file at the covering size; the first size is kept.
    EXPECT_EQ(pictures.render(QStringLiteral("0-Lamp"), QSizeF(80, 40), redBox()), first);
    made = QImage(dir.filePath(first), "PNG");
    EXPECT_GE(made.width(), 79);
    EXPECT_GE(made.height(), 39);
    EXPECT_EQ(pictures.m_TemplatePicSizes.value(QStringLiteral("0-Lamp")), stored);

    // Too small for one pixel: no file, nothing remembered, the reference stays.
    const int files = int(QDir(dir.filePath(QStringLiteral("resource"))).entryList(QDir::Files).size());
    EXPECT_EQ(pictures.render(QStringLiteral("0-Dot"), QSizeF(0.4, 0.4), redBox()), QStringLiteral("0-Dot"));
    EXPECT_FALSE(pictures.m_TemplatePicPaths.contains(QStringLiteral("0-Dot")));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("resource"))).entryList(QDir::Files).size(), files);
}

// A later request rewrites the picture from its new rendering, grown in that rendering's
// proportions until it covers both the size of the first making and the request: a smaller
// request never shrinks the picture below what the first item asked for.
TEST(TemplatePictures, ARepeatedRequestCoversTheFirstMakingInTheNewRenderingsProportions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TemplatePictures pictures(dir.path());
    const QString path = pictures.render(QStringLiteral("0-Lamp"), QSizeF(40, 20), redBox());
    const QSizeF stored = pictures.m_TemplatePicSizes.value(QStringLiteral("0-Lamp"));
    ASSERT_GT(stored.width(), 0);

    struct Case {
        QSizeF requested;
    } cases[] = {{QSizeF(20, 10)}, {QSizeF(40, 40)}, {QSizeF(100, 20)}};
    for (const Case &c : cases) {
        EXPECT_EQ(pictures.render(QStringLiteral("0-Lamp"), c.requested, redBox()), path);
        const QImage made(dir.filePath(path), "PNG");
        ASSERT_FALSE(made.isNull());
        // The plain box keeps its own 40 x 20 whatever size is asked for; the picture keeps
        // that shape.
        const QSizeF rendered(40, 20);
        const double factor =
            std::max({stored.width() / rendered.width(), stored.height() / rendered.height(),
                      c.requested.width() / rendered.width(), c.requested.height() / rendered.height()});
        EXPECT_EQ(made.size(), QSize(int(rendered.width() * factor), int(rendered.height() * factor)))
            << c.requested.width() << "x" << c.requested.height();
        EXPECT_GE(made.width(), int(stored.width()) - 1);
        EXPECT_GE(made.height(), int(stored.height()) - 1);
        EXPECT_EQ(pictures.m_TemplatePicSizes.value(QStringLiteral("0-Lamp")), stored);
    }
}

// A first making larger than the request shrinks to fit it, proportions kept; the running
// number counts the folder's pictures of the five kinds in any letter case, and nothing else.
TEST(TemplatePictures, AFirstMakingFitsTheRequestAndIsNumberedByThePicturesThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("resource")));
    for (const char *name : {"a.PNG", "b.Jpg", "c.GIF", "d.jpeg", "e.svg", "f.tif"}) {
        QFile file(dir.filePath(QStringLiteral("resource/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TemplatePictures pictures(dir.path());
    auto *wide = new QGraphicsRectItem(QRectF(0, 0, 120, 60));
    wide->setPen(Qt::NoPen);
    wide->setBrush(QColor(0, 0, 255));
    const QString path = pictures.render(QStringLiteral("0-Wide"), QSizeF(100, 100), wide);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^resource/\\d{12}_4\\.PNG$")).match(path).hasMatch())
        << path.toStdString();
    const QImage made(dir.filePath(path), "PNG");
    EXPECT_EQ(made.size(), QSize(100, 50));

    // Not larger than the request in either direction: written at its rendered size.
    const QString small = pictures.render(QStringLiteral("0-Small"), QSizeF(100, 100), redBox());
    EXPECT_TRUE(small.endsWith(QStringLiteral("_5.PNG"))) << small.toStdString();
    EXPECT_EQ(QImage(dir.filePath(small), "PNG").size(), QSize(40, 20));
}

TEST(TemplatePictures, CoverSizeIsTheSmallestProportionalScaleCoveringBoth)
{
    // The third size is the one scaled.
    EXPECT_EQ(coverSize(QSizeF(20, 5), QSizeF(5, 5), QSizeF(10, 5)), QSizeF(20, 10));
    EXPECT_EQ(coverSize(QSizeF(5, 2), QSizeF(4, 15), QSizeF(10, 5)), QSizeF(30, 15));
    EXPECT_EQ(coverSize(QSizeF(-1, -1), QSizeF(4, 15), QSizeF(10, 5)), QSizeF(30, 15));
}

} // namespace
