// Numeric, ASCII and date and time displays and picture displays, with and without a picture,
// each in a project the New command made, placed by a drag and sized as a user sizes them
// (typed, by the resize code, by a handle drag at the view's own size and enlarged), saved,
// opened and saved again: the opening gives the item back byte for byte as the first save
// wrote it, every save writes those bytes, and a second round leaves the file as it was.
#include <gtest/gtest.h>

#include "../../support/bytedifference.h"
#include "../../support/itemdialogok.h"
#include "../../support/pressdelay.h"
#include "itemmodifier.h"
#include "itemkind.h"
#include "itemtypeid.h"
#include "mainwindow.h"
#include "mygraphicsview.h"
#include "newbywizard.h"
#include "projectfixture.h"
#include "qimageshowdlg.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qvaluebasedlg.h"
#include "qvaluedlg.h"
#include "sceneitemrecords.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "ui_qimageshowdlg.h"
#include "ui_qvaluebasedlg.h"
#include "windowinsettings.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsSvgItem>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The item's record as the project writer stores it: its code and its own data.
QByteArray record(QGraphicsItem *item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(SceneItemRecords::writeCodeAndData(out, item));
    return bytes;
}

int kindOf(QGraphicsItem *item)
{
    auto *group = item && item->type() == ItemGroupType ? dynamic_cast<QItemGroup *>(item) : nullptr;
    return group ? group->getItemKind() : 0;
}

// One kind of item: the command that makes it, the drag that places it and the size it is
// given afterwards.
struct Placed {
    const char *name;
    const char *command;
    int kind;
    QRectF drag;
    double width;
    double height;
    bool onPicture = false; // a display on a picture file, or a picture display of a library picture
};

// How the user gives a placed item its size: typed into the status bar's width and height
// fields, through the resize code itself, or by dragging its bottom-right handle, with the view
// at its own size or enlarged one step (where a view pixel is a fraction of a screen unit).
enum class Sizing { Typed, Modifier, Handle, ZoomedHandle };

class ResizedReadSave : public WindowInSettingsFolder
{
protected:
    void SetUp() override
    {
        WindowInSettingsFolder::SetUp();
        remakeWithDriverCatalogue();
        QPixmap pixels(23, 17);
        pixels.fill(QColor(20, 120, 220));
        png = QDir::current().filePath(QStringLiteral("state.png"));
        ASSERT_TRUE(pixels.save(png));
        vector = QDir::current().filePath(QStringLiteral("Mycustom/lamp.tvg"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(vector).absolutePath()));
        QFile svg(vector);
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
                  "<rect width='40' height='30' fill='#c80000'/></svg>");
        QObject::connect(&boxes, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen << box->text();
                box->reject();
            }
        });
        boxes.start(5);
    }
    void TearDown() override
    {
        boxes.stop();
        WindowInSettingsFolder::TearDown();
    }

    // The item of the kind as its command and the dialog's OK make it, placed by the drag and
    // then given its width and height the way asked; null when it was not made or placed.
    QGraphicsItem *place(const Placed &p, Sizing sizing)
    {
        window->dialog_runner = [this, &p](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                seen << box->text();
                return int(QMessageBox::Ok);
            }
            if (auto *values = qobject_cast<QValueDlg *>(dialog)) {
                if (p.kind == KIND_ASCII)
                    values->m_pBaseDlg->ui->m_asciiInputBtn->click();
                else if (p.kind == KIND_DATETIME)
                    values->m_pBaseDlg->ui->m_timeInputBtn->click();
                if (p.onPicture)
                    values->m_pShowDlg->takePicture(png);
            } else if (auto *image = qobject_cast<QImageShowDlg *>(dialog); image && p.onPicture) {
                const QString file = vector;
                image->chooseLibraryPicture = [file](QWidget *, const QString &) { return file; };
                image->ui->m_SelectLibpushBtn->click();
            } else if (auto *image = qobject_cast<QImageShowDlg *>(dialog)) {
                const QString file = png;
                image->chooseFiles = [file](QWidget *, const QString &, const QString &, const QString &) {
                    return QStringList{file};
                };
                image->ui->m_SelectPicpushBtn->click();
            }
            return pressOk(dialog);
        };
        EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), p.command));
        window->dialog_runner = nullptr;
        QGraphicsItem *item = window->m_pendingItem;
        if (!item)
            return nullptr;
        TvnDrawScene *screen = window->currentDrawScene();
        const bool byMouse = sizing == Sizing::Handle || sizing == Sizing::ZoomedHandle;
        if (byMouse) {
            // Placed by a drag on the screen too, which the screen takes only while its window
            // is up and active.
            window->show();
            QApplication::setActiveWindow(window.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
            EXPECT_TRUE(screen->isActive());
            if (sizing == Sizing::ZoomedHandle)
                window->OnSetZoomEnlarge();
            else
                window->OnSetZoomFit();
            dragOnView(p.drag.topLeft(), p.drag.bottomRight());
        } else {
            screen->m_pressPos = p.drag.topLeft();
            screen->m_releasePos = p.drag.bottomRight();
            window->AddItemToScene();
        }
        if (item->scene() != screen)
            return nullptr;
        screen->clearSelection();
        item->setSelected(true);
        switch (sizing) {
        case Sizing::Typed:
            window->width_field->setText(QString::number(p.width));
            window->changeItem_w();
            window->height_field->setText(QString::number(p.height));
            window->changeItem_h();
            break;
        case Sizing::Modifier:
            ItemModifier(item).setWidth(p.width);
            ItemModifier(item).setHeight(p.height);
            break;
        case Sizing::Handle:
        case Sizing::ZoomedHandle: {
            EXPECT_EQ(g_currentShapeId, 0) << "the select tool is not back after the placing";
            const QRectF r = item->sceneBoundingRect();
            dragOnView(r.bottomRight(), r.topLeft() + QPointF(p.width, p.height));
            window->OnSetZoomFit();
            break;
        }
        }
        return item;
    }

    void mouse(QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons)
    {
        QWidget *port = window->m_sceneView->viewport();
        const QPoint local = window->m_sceneView->mapFromScene(at);
        QMouseEvent event(type, QPointF(local), QPointF(port->mapToGlobal(local)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
        QApplication::sendEvent(port, &event);
    }
    // A left drag on the screen's view from one scene point to another, past the press delay.
    void dragOnView(const QPointF &from, const QPointF &to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        ASSERT_TRUE(waitOutPressDelay(window->currentDrawScene()));
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // The records of the current screen's items of the given kind, row by row.
    QList<QByteArray> records(int kind)
    {
        QList<QGraphicsItem *> items;
        for (QGraphicsItem *top : window->currentDrawScene()->TopItems())
            if (kindOf(top) == kind)
                items << top;
        std::sort(items.begin(), items.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
            const QPointF pa = a->sceneBoundingRect().topLeft(), pb = b->sceneBoundingRect().topLeft();
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QList<QByteArray> out;
        for (QGraphicsItem *item : items)
            out << record(item);
        return out;
    }

    // Each kind sized each way, as the last change of its own project that the New command
    // made (a later press on the screen would set every picture to its whole pixels), saved,
    // and opened and saved twice: each opening gives the item back byte for byte as the first
    // save wrote it, and each save writes those bytes.
    void expectResizedItemsReadBackAsSaved(const std::vector<Placed> &kinds)
    {
        const struct {
            const char *name;
            Sizing sizing;
            double extra; // added to the width and height asked for
        } ways[] = {{"typed", Sizing::Typed, 0},
                    {"typed with a tenth", Sizing::Typed, 0.5},
                    {"resize code", Sizing::Modifier, 0.3},
                    {"handle", Sizing::Handle, 0},
                    {"enlarged view's handle", Sizing::ZoomedHandle, 0}};
        int made = 0;
        for (const auto &way : ways) {
            for (const Placed &kind : kinds) {
                Placed p = kind;
                p.width += way.extra;
                p.height += way.extra;
                SCOPED_TRACE(std::string(p.name) + ", " + way.name);
                const QString name = QStringLiteral("Sized%1").arg(++made);
                newByWizard(window.get(), name, QStringLiteral("ULK070"),
                            [this] { seen << QStringLiteral("the wizard stayed open"); });
                ASSERT_FALSE(window->m_bNoProject) << seen.join(QLatin1Char('\n')).toStdString();
                QGraphicsItem *item = place(p, way.sizing);
                ASSERT_NE(item, nullptr) << seen.join(QLatin1Char('\n')).toStdString();
                ASSERT_EQ(kindOf(item), p.kind);
                if (p.onPicture) {
                    const int shown = p.kind == KIND_PICTURE ? int(QGraphicsSvgItem::Type) : int(PixmapItemType);
                    const QList<QGraphicsItem *> children = item->childItems();
                    EXPECT_TRUE(std::any_of(children.begin(), children.end(),
                                            [shown](QGraphicsItem *c) { return c->type() == shown; }))
                        << "the item shows no picture of the kind chosen";
                }
                // A handle lands on the view's pixels, and a picture takes whole pixels.
                const double near = way.sizing >= Sizing::Handle || p.kind == KIND_PICTURE || p.onPicture ? 1.0 : 1e-9;
                EXPECT_NEAR(item->sceneBoundingRect().width(), p.width, near);
                EXPECT_NEAR(item->sceneBoundingRect().height(), p.height, near);
                const QByteArray written = record(item);

                ASSERT_TRUE(window->createsavedlg());
                const QString file = QDir::currentPath() + QStringLiteral("/Project/") + name + QStringLiteral(".xdh");
                QByteArray previous = readFile(file);
                EXPECT_TRUE(previous.contains(written)) << "the first save wrote another record";
                for (int round = 1; round <= 2; ++round) {
                    SCOPED_TRACE(round);
                    window->createopenprodlg(file);
                    ASSERT_FALSE(window->m_bNoProject);
                    const QList<QByteArray> read = records(p.kind);
                    ASSERT_EQ(read.size(), 1);
                    EXPECT_EQ(read.first(), written) << firstDifference(written, read.first());
                    // Nothing is changed after the opening; the save is asked for as after a
                    // change, so that the file is written anew.
                    window->setModified();
                    ASSERT_TRUE(window->createsavedlg());
                    const QByteArray again = readFile(file);
                    EXPECT_TRUE(again.contains(written));
                    if (round == 2) {
                        EXPECT_EQ(again, previous) << "the second round changed the file";
                    }
                    previous = again;
                }
            }
        }
        EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
    }

    QString png, vector;
    QTimer boxes;
    QStringList seen;
};

// Odd drags and sizes, so that no side is a whole multiple of what the item was made at.
TEST_F(ResizedReadSave, ResizedDisplaysAndPicturesReadBackAsTheyWereSaved)
{
    expectResizedItemsReadBackAsSaved({
        {"numeric display", "createvalue", KIND_NUMERIC, QRectF(13, 11, 67, 29), 91, 37},
        {"ASCII display", "createvalue", KIND_ASCII, QRectF(131, 17, 71, 33), 103, 41},
        {"date and time display", "createvalue", KIND_DATETIME, QRectF(263, 23, 123, 31), 157, 43},
        {"picture display", "createimage", KIND_PICTURE, QRectF(437, 29, 57, 47), 79, 61},
    });
}

// The same kinds shown on a picture: the displays on a picture file, the picture display of a
// library picture.
TEST_F(ResizedReadSave, ResizedItemsOnPicturesReadBackAsTheyWereSaved)
{
    expectResizedItemsReadBackAsSaved({
        {"numeric display on a picture", "createvalue", KIND_NUMERIC, QRectF(13, 11, 67, 29), 91, 37, true},
        {"ASCII display on a picture", "createvalue", KIND_ASCII, QRectF(131, 17, 71, 33), 103, 41, true},
        {"date and time display on a picture", "createvalue", KIND_DATETIME, QRectF(263, 23, 123, 31), 157, 43,
         true},
        {"picture display of a library picture", "createimage", KIND_PICTURE, QRectF(437, 29, 57, 47), 79, 61, true},
    });
}

// A picture standing on a screen by itself, as a project file may hold one (the editor itself
// makes none), read by the project reader, selected alone and given a typed height and width:
// the size fields and the undo steps count its bounds, which Qt widens by half a pixel on every
// side of a selectable picture; the picture takes the size typed on that side alone, keeps its
// place and its other side, an undo gives the picture back as it was read, and the project
// reads back byte for byte as saved.
TEST_F(ResizedReadSave, ALonePictureTakesTheTypedSizeOnThatSideAloneAndReadsBackAsSaved)
{
    newByWizard(window.get(), QStringLiteral("Lone"), QStringLiteral("ULK070"),
                [this] { seen << QStringLiteral("the wizard stayed open"); });
    ASSERT_FALSE(window->m_bNoProject) << seen.join(QLatin1Char('\n')).toStdString();
    QPixmap pixels(23, 17);
    pixels.fill(Qt::red);
    auto *stored = new QPixmapItem(pixels, QSize(40, 20));
    window->currentDrawScene()->addItemEx(stored, -1.0);
    stored->setPos(100, 60);
    window->setModified();
    ASSERT_TRUE(window->createsavedlg());
    const QString file = QDir::currentPath() + QStringLiteral("/Project/Lone.xdh");
    auto lone = [this]() -> QPixmapItem * {
        for (QGraphicsItem *top : window->currentDrawScene()->TopItems())
            if (top->type() == PixmapItemType)
                return static_cast<QPixmapItem *>(top);
        return nullptr;
    };
    window->createopenprodlg(file);
    QPixmapItem *picture = lone();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->flags() & QGraphicsItem::ItemIsSelectable);
    ASSERT_EQ(picture->pixmap().size(), QSize(40, 20));
    ASSERT_EQ(picture->sceneBoundingRect(), QRectF(99.5, 59.5, 41, 21)) << "no selection margin to take";
    window->currentDrawScene()->clearSelection();
    picture->setSelected(true);

    struct Typed {
        const char *what;
        bool height;
        const char *text;
        QSize pixmap; // after the typing, and after each further typing of the same value
    };
    const Typed typed[] = {
        {"height", true, "31", QSize(40, 30)},
        {"width", false, "57", QSize(56, 30)},
    };
    for (const Typed &t : typed) {
        SCOPED_TRACE(t.what);
        for (int again = 0; again < 2; ++again) {
            SCOPED_TRACE(again);
            QLineEdit *field = t.height ? window->height_field : window->width_field;
            field->setText(QLatin1String(t.text));
            t.height ? window->changeItem_h() : window->changeItem_w();
            EXPECT_EQ(picture->pixmap().size(), t.pixmap);
            EXPECT_EQ(picture->pos(), QPointF(100, 60));
            const QRectF bounds = picture->sceneBoundingRect();
            EXPECT_DOUBLE_EQ(t.height ? bounds.height() : bounds.width(), QByteArray(t.text).toDouble());
        }
    }
    const QByteArray sized = record(picture);
    window->m_pUndoStack->undo();
    EXPECT_EQ(picture->pixmap().size(), QSize(40, 30));
    window->m_pUndoStack->undo();
    EXPECT_EQ(picture->pixmap().size(), QSize(40, 20));
    EXPECT_EQ(picture->pos(), QPointF(100, 60));
    window->m_pUndoStack->redo();
    window->m_pUndoStack->redo();
    EXPECT_EQ(picture->pixmap().size(), QSize(56, 30));
    EXPECT_EQ(picture->pos(), QPointF(100, 60));
    EXPECT_EQ(record(picture), sized);

    ASSERT_TRUE(window->createsavedlg());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(readFile(file).contains(sized));
        window->createopenprodlg(file);
        picture = lone();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(record(picture), sized) << firstDifference(sized, record(picture));
        window->setModified();
        ASSERT_TRUE(window->createsavedlg());
    }
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
}

} // namespace
