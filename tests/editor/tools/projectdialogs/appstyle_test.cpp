#include "startup.h"

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage drawn(const QStyle &style, QStyle::PrimitiveElement element)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOption option;
    option.rect = QRect(0, 0, 40, 30);
    option.palette = style.standardPalette();
    option.state = QStyle::State_Enabled;
    style.drawPrimitive(element, &option, &painter, nullptr);
    return image;
}

TEST(ApplicationStyleTest, MenuFramesAreOneFlatSlateBlueAndTheRestAsTheBaseDrawsIt)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    QMyStyleXP xp;
    QMyStyleVista vista;
    for (const QStyle *style : {static_cast<const QStyle *>(&xp), static_cast<const QStyle *>(&vista)}) {
        const QImage frame = drawn(*style, QStyle::PE_FrameMenu);
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x)
                ASSERT_EQ(frame.pixel(x, y), qRgba(102, 123, 142, 255)) << x << "," << y;
        }
        for (QStyle::PrimitiveElement other : {QStyle::PE_PanelButtonCommand, QStyle::PE_FrameLineEdit,
                                               QStyle::PE_IndicatorCheckBox, QStyle::PE_PanelMenu})
            EXPECT_EQ(drawn(*style, other), drawn(*base, other)) << int(other);
    }
}

TEST(ApplicationStyleTest, AnOpenMenuShowsTheFrameColour)
{
    QMyStyleXP style;
    QMenu menu;
    menu.setStyle(&style);
    menu.addAction(QStringLiteral("Open"));
    menu.addAction(QStringLiteral("Save"));
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QImage shot = menu.grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), qRgba(102, 123, 142, 255));
    EXPECT_EQ(shot.pixel(0, shot.height() / 2), qRgba(102, 123, 142, 255));
    EXPECT_NE(shot.pixel(shot.width() / 2, shot.height() / 2), qRgba(102, 123, 142, 255)) << "inside is the base's";
    menu.hide();
}

TEST(ApplicationStyleTest, StartUpTakesTheXpStyleOffWindowsVistaAndSeven)
{
    const std::unique_ptr<QStyle> style(createApplicationStyle());
    ASSERT_NE(style, nullptr);
    EXPECT_STREQ(style->metaObject()->className(), "QMyStyleXP");
}

} // namespace
