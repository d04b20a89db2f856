// What every item family's property dialog draws, as the main window runs it: a kind or
// operation chosen among radio buttons is drawn as the live choice it is, while a radio button
// that does not apply now looks disabled.
#include "../projectfile/projectfixture.h"
#include "../screens/windowinfolder.h"
#include "../../support/itemdialogok.h"
#include "itemfamilies.h"
#include "mainwindow.h"
#include "projectsysdata.h"
#include "qitemgroup.h"
#include "qsimpletextitem.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QRadioButton>
#include <QGraphicsView>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DialogDrawingTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        WindowInFolder::SetUp();
        g_drawingBusy = false;
        g_currentShapeId = 0;
        openProjectWithDataLog();
        TvnDrawScene *screen = makeScene(0, QStringLiteral("Main"), false);
        screen->setParent(w);
        w->m_sceneList = {screen};
    }
    void TearDown() override
    {
        WindowInFolder::TearDown();
        g_drawingBusy = false;
        g_currentShapeId = 0;
    }

    // Runs the family's create command and hands its dialog, shown, to `look` before
    // cancelling it; message boxes get OK.
    void inspect(const Family &family, const std::function<void(QDialog *)> &look)
    {
        w->dialog_runner = [&look](QDialog *dialog) {
            if (qobject_cast<QMessageBox *>(dialog))
                return int(QMessageBox::Ok);
            dialog->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            look(dialog);
            dialog->reject();
            return dialog->result();
        };
        EXPECT_TRUE(QMetaObject::invokeMethod(w, family.command));
        w->dialog_runner = nullptr;
    }

};

// The radio buttons with which a dialog chooses its item's kind or operation: the chosen one
// is disabled, so that it cannot be chosen twice, and each is chosen in turn here.
struct KindChoice {
    const char *command;
    QStringList buttons;
};

const KindChoice kKindChoices[] = {
    {"createchart", {QStringLiteral("m_CommonButton_2")}},
};

const KindChoice *kindChoiceOf(const char *command)
{
    for (const KindChoice &choice : kKindChoices)
        if (qstrcmp(choice.command, command) == 0)
            return &choice;
    return nullptr;
}

// How the radio button looks as it is and how it would look enabled, with its group.
std::pair<QImage, QImage> looks(QRadioButton *radio)
{
    const QImage asIs = radio->grab().toImage();
    QWidget *group = radio->parentWidget();
    const bool groupWas = group->isEnabled();
    const bool ownWas = radio->testAttribute(Qt::WA_ForceDisabled);
    group->setEnabled(true);
    radio->setEnabled(true);
    const QImage enabled = radio->grab().toImage();
    radio->setEnabled(!ownWas);
    group->setEnabled(groupWas);
    EXPECT_EQ(radio->grab().toImage(), asIs) << "the look came back";
    return {asIs, enabled};
}

// Every checked, disabled radio button on every page of every dialog: a chosen kind looks as it
// does enabled; any other (a choice that does not apply now, a button of a disabled group)
// looks disabled.
TEST_F(DialogDrawingTest, EveryDialogDrawsItsChosenKindAsALiveChoiceAndWhatDoesNotApplyAsDisabled)
{
    QStringList chosenSeen;
    int othersSeen = 0;
    for (const Family &family : kFamilies) {
        SCOPED_TRACE(family.command);
        const KindChoice *choice = kindChoiceOf(family.command);
        inspect(family, [&](QDialog *dialog) {
            // Each kind chosen in turn, as the user clicks it.
            if (choice) {
                for (const QString &name : choice->buttons) {
                    SCOPED_TRACE(name.toStdString());
                    auto *radio = dialog->findChild<QRadioButton *>(name);
                    ASSERT_TRUE(radio);
                    if (radio->isEnabled())
                        radio->click();
                    ASSERT_TRUE(radio->isChecked());
                    ASSERT_FALSE(radio->isEnabled());
                    const auto [asIs, enabled] = looks(radio);
                    EXPECT_EQ(asIs, enabled) << "the chosen button is drawn disabled";
                    chosenSeen << QString::fromLatin1(family.command) + QLatin1Char(':') + name;
                }
            }
            QList<QTabWidget *> tabs = dialog->findChildren<QTabWidget *>();
            tabs.prepend(nullptr);
            for (QTabWidget *tab : tabs) {
                for (int page = 0; page < (tab ? tab->count() : 1); ++page) {
                    if (tab)
                        tab->setCurrentIndex(page);
                    for (QRadioButton *radio : dialog->findChildren<QRadioButton *>()) {
                        if (!radio->isVisible() || !radio->isChecked() || radio->isEnabled()
                            || (choice && choice->buttons.contains(radio->objectName())))
                            continue;
                        SCOPED_TRACE(radio->objectName().toStdString());
                        const auto [asIs, enabled] = looks(radio);
                        EXPECT_NE(asIs, enabled) << "a button that does not apply looks enabled";
                        ++othersSeen;
                    }
                }
            }
        });
    }
    int expected = 0;
    for (const KindChoice &choice : kKindChoices)
        expected += int(choice.buttons.size());
    EXPECT_EQ(chosenSeen.size(), expected) << chosenSeen.join(' ').toStdString();
    EXPECT_GT(othersSeen, 0);
}

// The columns of a drawn label that hold ink, as (first, last); (-1, -1) for none.
std::pair<int, int> inkColumns(QSimpleTextItem *label)
{
    const QRectF box = label->boundingRect();
    const double zoom = 4; // the label seen closely, as at the editor's higher zooms
    QImage image((box.size() * zoom).toSize() + QSize(1, 1), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    painter.translate(-box.topLeft());
    QStyleOptionGraphicsItem option;
    label->paint(&painter, &option, nullptr);
    painter.end();
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// Every chart family placed smaller than its drawing's own size by a drag, as on a 480x272
// screen: its figure's labels keep their font and are drawn whole inside their boxes, where
// they were cut at the box's edge ("100(" for 1000).
TEST_F(DialogDrawingTest, ChartFiguresPlacedSmallDrawTheirAxisLabelsWhole)
{
    w->dialog_runner = [](QDialog *dialog) {
        if (qobject_cast<QMessageBox *>(dialog))
            return int(QMessageBox::Ok);
        return pressOk(dialog);
    };
    int labels = 0;
    const char *commands[] = {"createtrendchartdlg", "createDataGroupdlg", "createXYtrend", "createHisTrenddlg"};
    for (const char *command : commands) {
        SCOPED_TRACE(command);
        for (const QSizeF size : {QSizeF(400, 250), QSizeF(240, 150), QSizeF(160, 100)}) {
            SCOPED_TRACE(size.width());
            ASSERT_TRUE(QMetaObject::invokeMethod(w, command));
            QGraphicsItem *item = w->m_pendingItem;
            ASSERT_TRUE(item);
            TvnDrawScene *screen = w->currentDrawScene();
            screen->m_pressPos = QPointF(10, 10);
            screen->m_releasePos = QPointF(10, 10) + QPointF(size.width(), size.height());
            w->AddItemToScene();
            for (QGraphicsItem *child : item->childItems()) {
                auto *label = dynamic_cast<QSimpleTextItem *>(child);
                if (!label || label->getText().isEmpty() || !QSimpleTextItem::isFigureLabel(label->getName()))
                    continue;
                SCOPED_TRACE(label->getText().toStdString());
                const auto [first, last] = inkColumns(label);
                const int width = int(label->boundingRect().width() * 4);
                EXPECT_GT(first, 0) << "cut at the left";
                EXPECT_LT(last, width - 1) << "cut at the right";
                ++labels;
            }
        }
    }
    EXPECT_GT(labels, 0);
}

// The switch's default pictures for its two states are button faces without a caption of their
// own: the state's text, the switch's caption, is drawn over them at the centre, so the new
// switch's preview showed "OFF" twice and the caption over the picture's own drawing. Under the
// caption each face is plain.
TEST_F(DialogDrawingTest, TheSwitchsDefaultPicturesLeaveTheCaptionsPlacePlain)
{
    const Family *family = nullptr;
    for (const Family &f : kFamilies)
        if (qstrcmp(f.command, "createbitbtndlg") == 0)
            family = &f;
    ASSERT_TRUE(family);
    QSimpleTextItem *caption = nullptr;
    QStringList pictures;
    inspect(*family, [&](QDialog *dialog) {
        auto *view = dialog->findChild<QGraphicsView *>(QStringLiteral("View"));
        ASSERT_TRUE(view && view->scene());
        for (QGraphicsItem *item : view->scene()->items()) {
            if (auto *text = dynamic_cast<QSimpleTextItem *>(item))
                caption = new QSimpleTextItem(text->boundingRect(), text->getText());
            if (auto *group = dynamic_cast<QItemGroup *>(item))
                pictures << group->getPicPath();
        }
    });
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getText(), QStringLiteral("OFF"));
    ASSERT_EQ(pictures, QStringList{QStringLiteral(":/btn/images/switch_OFF.tvg")});
    pictures << QStringLiteral(":/btn/images/switch_ON.tvg");
    // Where the caption's text lies on a 100 by 100 switch, with a margin.
    const QRectF whole = caption->boundingRect();
    const QSize text = QFontMetrics(caption->getFont()).size(0, QStringLiteral("OFF"));
    const QRect under = QRectF(whole.center().x() - text.width() / 2.0 - 4, whole.center().y() - text.height() / 2.0 - 2,
                               text.width() + 8, text.height() + 4)
                            .toAlignedRect();
    delete caption;
    for (const QString &path : pictures) {
        SCOPED_TRACE(path.toStdString());
        QSvgRenderer picture(path);
        ASSERT_TRUE(picture.isValid());
        QImage face(100, 100, QImage::Format_ARGB32);
        face.fill(Qt::white);
        QPainter painter(&face);
        picture.render(&painter, QRectF(0, 0, 100, 100));
        painter.end();
        int lowest = 255, highest = 0;
        for (int y = under.top(); y <= under.bottom(); ++y) {
            for (int x = under.left(); x <= under.right(); ++x) {
                lowest = qMin(lowest, qGray(face.pixel(x, y)));
                highest = qMax(highest, qGray(face.pixel(x, y)));
            }
        }
        EXPECT_LE(highest - lowest, 24) << "the picture draws under the caption";
        // Light enough for the black caption text to read.
        EXPECT_GE(lowest, 160);
    }
}

} // namespace
