#include "midifylogo.h"
#include "toolsproject.h"
#include "ui_midifylogo.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

class StartLogoTest : public ToolsProject
{
protected:
    void SetUp() override
    {
        ToolsProject::SetUp();
        red = picture(QStringLiteral("red.png"), Qt::red);
        blue = picture(QStringLiteral("blue.png"), Qt::blue);
        dialog = window->startLogoDialog;
        ASSERT_NE(dialog, nullptr);
    }

    QString picture(const QString &name, Qt::GlobalColor colour)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The colour and size of the one preview picture; an invalid colour when there is none.
    std::pair<QColor, QSize> preview() const
    {
        const QList<QGraphicsItem *> items = dialog->m_preview->items();
        if (items.size() != 1)
            return {QColor(), QSize()};
        auto *shown = qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first());
        const QImage image = shown->pixmap().toImage();
        return {image.pixelColor(100, 65), image.size()};
    }

    // A project with that start picture and delay, loaded into the dialog.
    SysParameter *openWith(const QString &path, int delay)
    {
        SysParameter *s = window->m_pSysParameter;
        s->startLogoEnabled = true;
        s->startLogoPicture = path;
        s->startLogoTime = qint16(delay);
        emit window->ModifyLogoScreenDlg();
        return s;
    }

    QString red, blue;
    MidifyLogo *dialog = nullptr;
};

TEST_F(StartLogoTest, ThePreviewShowsThePictureInThePathField)
{
    SysParameter *s = openWith(red, 4);
    EXPECT_EQ(preview(), std::make_pair(QColor(Qt::red), QSize(200, 130)));

    // A picked picture, "No StartScreen", then "Need StartScreen" again: the preview shows what
    // OK would store.
    dialog->ui->newscreen_picture_lineedit->setText(blue);
    dialog->ui->radioButton_2->click();
    EXPECT_EQ(preview().first, QColor());
    dialog->ui->radioButton->click();
    EXPECT_EQ(preview().first, QColor(Qt::blue));
    dialog->ui->pushButton_cancel->click();
    EXPECT_EQ(s->startLogoPicture, red) << "Cancel stores nothing";

    // Opened again, the stored picture is back; a stored path that is empty shows none.
    emit window->ModifyLogoScreenDlg();
    EXPECT_EQ(dialog->ui->newscreen_picture_lineedit->text(), red);
    EXPECT_EQ(preview().first, QColor(Qt::red));
    s->startLogoPicture.clear();
    emit window->ModifyLogoScreenDlg();
    EXPECT_EQ(preview().first, QColor());
    EXPECT_TRUE(dialog->ui->spinBox->isEnabled());
}

TEST_F(StartLogoTest, NoStartScreenThenOkKeepsPathAndDelay)
{
    SysParameter *s = openWith(red, 7);
    dialog->ui->radioButton_2->click();
    dialog->ui->pushButton_sure->click();
    EXPECT_FALSE(s->startLogoEnabled);
    EXPECT_EQ(s->startLogoPicture, red);
    EXPECT_EQ(s->startLogoTime, 7);
}

} // namespace
