// What the picture families' dialogs need before their OK takes on a new item: a picture of its
// own for the picture display, a moving picture for the GIF display. Both files are made in the
// test's folder.
#ifndef NEWITEMPICTURES_H
#define NEWITEMPICTURES_H

#include "../../support/gif89awriter.h"
#include "gifdisplaydlg.h"
#include "qimageshowdlg.h"
#include "ui_qimageshowdlg.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

struct NewItemPictures {
    QString png;
    QString gif;

    // Writes the two pictures into the folder; false when one could not be written.
    bool make(const QDir &folder)
    {
        png = folder.filePath(QStringLiteral("state.png"));
        QPixmap pixels(24, 16);
        pixels.fill(QColor(20, 120, 220));
        gif = folder.filePath(QStringLiteral("moving.gif"));
        return pixels.save(png) && Gif89a::write(gif, Gif89a::make(16, 12, 3));
    }

    // Gives a picture family's dialog on a new item its picture; other dialogs are left alone.
    void fill(QDialog *dialog) const
    {
        if (auto *image = qobject_cast<QImageShowDlg *>(dialog)) {
            if (!image->m_pNewItem) {
                const QString file = png;
                image->chooseFiles = [file](QWidget *, const QString &, const QString &, const QString &) {
                    return QStringList{file};
                };
                image->ui->m_SelectPicpushBtn->click();
            }
        } else if (auto *moving = qobject_cast<QStaticPictureDlg *>(dialog); moving && !moving->m_pItem) {
            EXPECT_TRUE(moving->choosePicture(gif));
        }
    }
};

#endif
