// Every item family's property dialog as the main window runs it, on a real window and a real
// screen: each create command runs its own family's dialog, keeps nothing after Cancel and
// opens nothing while a compile or a drawing is under way; each placed item opens its family's
// dialog on a double click, whose OK puts a new item of that kind in its place as one undo
// step that Undo and Redo take back and forth, and whose Cancel leaves the screen as it was.
#include "../../support/gif89awriter.h"
#include "../../support/itemdialogok.h"
#include "../projectfile/projectfixture.h"
#include "../screens/windowinfolder.h"
#include "alarmbar.h"
#include "alarmitem.h"
#include "datadisplayitem.h"
#include "hisdataitem.h"
#include "qhistrendattr.h"
#include "doublevalidator.h"
#include "exteriorwidget.h"
#include "gifdisplaydlg.h"
#include "itemcloner.h"
#include "itemfamilies.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "itemtypeid.h"
#include "newitempictures.h"
#include "mainwindow.h"
#include "projectsysdata.h"
#include "qimageshowdlg.h"
#include "qitemgroup.h"
#include "qrectitem.h"
#include "qpixmapitem.h"
#include "qsimpletextitem.h"
#include "qvisableitem.h"
#include "scaleitem.h"
#include "statictextitem.h"
#include "trendchartattr.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "ui_qimageshowdlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QImage>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QPixmap>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

int kindOf(QGraphicsItem *item)
{
    return item && item->type() == ItemGroupType ? static_cast<QItemGroup *>(item)->getItemKind() : 0;
}

class ItemDialogsTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        WindowInFolder::SetUp();
        g_drawingBusy = false;
        g_currentShapeId = 0;
        // The history data display and the history trend show a data-log group's channels.
        openProjectWithDataLog();
        screen = makeScene(0, QStringLiteral("Main"), false);
        screen->setParent(w);
        w->m_sceneList = {screen};
        ASSERT_EQ(w->currentDrawScene(), screen);
        // The picture displays want a picture of their own before their OK takes.
        ASSERT_TRUE(pictures.make(QDir(dir.path())));
    }
    void TearDown() override
    {
        WindowInFolder::TearDown();
        g_drawingBusy = false;
        g_currentShapeId = 0;
    }

    // Runs each dialog as the user would: a message box gets OK, an item dialog is noted and
    // answered with OK (after the picture a new picture display needs) or Cancel.
    void answerDialogs(bool ok)
    {
        window->dialog_runner = [this, ok](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                shown << QStringLiteral("box:") + box->text();
                return int(QMessageBox::Ok);
            }
            shown << QString::fromLatin1(dialog->metaObject()->className());
            if (!ok) {
                dialog->reject();
                return dialog->result();
            }
            pictures.fill(dialog);
            return pressOk(dialog);
        };
    }

    // The family's item made with its create command and OK, placed on the screen by a click.
    QGraphicsItem *placed(const Family &family, int at)
    {
        answerDialogs(true);
        shown.clear();
        EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), family.command));
        EXPECT_NE(window->m_pendingItem, nullptr) << seen();
        return placePending(at);
    }

    // The item the last create command's dialog made, placed on the screen by a click at the
    // place numbered `at`; null when there was none or it was not placed.
    QGraphicsItem *placePending(int at)
    {
        QGraphicsItem *item = window->m_pendingItem;
        if (!item)
            return nullptr;
        const QPointF where(20 + 120 * (at % 6), 20 + 110 * (at / 6));
        screen->m_pressPos = where;
        screen->m_releasePos = where + QPointF(100, 90);
        window->AddItemToScene();
        EXPECT_EQ(item->scene(), screen);
        return item->scene() == screen ? item : nullptr;
    }

    QList<QGraphicsItem *> topItemsOfKind(int kind) const
    {
        QList<QGraphicsItem *> found;
        for (QGraphicsItem *item : screen->TopItems())
            if (kindOf(item) == kind)
                found << item;
        return found;
    }

    TvnDrawScene *screen = nullptr;
    NewItemPictures pictures;
    QStringList shown;

    // What was shown since the last clear, one entry a dialog or box.
    std::string seen() const { return shown.join(QLatin1Char('|')).toStdString(); }
};

} // namespace

TEST_F(ItemDialogsTest, EachCreateCommandRunsItsOwnDialogOnlyWhenNothingElseIsUnderWayAndKeepsNothingAfterCancel)
{
    answerDialogs(false);
    for (const Family &family : kFamilies) {
        SCOPED_TRACE(family.command);
        shown.clear();
        window->m_bCompiling = true;
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), family.command));
        window->m_bCompiling = false;
        g_drawingBusy = true;
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), family.command));
        g_drawingBusy = false;
        EXPECT_EQ(seen(), "");

        // A shape tool chosen before the command is dropped by the Cancel, but for the
        // movement track's and the QR code's, whose Cancel leaves the drawing mode as it was.
        const bool keepsMode = QByteArray(family.command) == "createMoveTrack"
                               || QByteArray(family.command) == "createQRcode";
        g_currentShapeId = 2;
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), family.command));
        EXPECT_EQ(seen(), family.dialog);
        EXPECT_EQ(window->m_pendingItem, nullptr);
        EXPECT_EQ(g_currentShapeId, keepsMode ? 2 : 0);
    }
    EXPECT_EQ(window->m_pUndoStack->count(), 0);
}

// A switch made with OK waits to be placed; a second create command cancelled after it ends the
// placing (but for the movement track's and the QR code's, whose Cancel leaves the mode), so the
// next click into the screen places nothing; the switch is still the item an OK would replace.
TEST_F(ItemDialogsTest, ACancelledCreateCommandEndsThePlacingOfTheItemMadeBeforeIt)
{
    for (const Family &family : kFamilies) {
        SCOPED_TRACE(family.command);
        answerDialogs(true);
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "createbitbtndlg"));
        QGraphicsItem *waiting = window->m_pendingItem;
        ASSERT_NE(waiting, nullptr);
        ASSERT_EQ(g_currentShapeId, 32);

        answerDialogs(false);
        shown.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), family.command));
        EXPECT_EQ(seen(), family.dialog);
        EXPECT_EQ(window->m_pendingItem, waiting);
        const bool keepsMode = QByteArray(family.command) == "createMoveTrack"
                               || QByteArray(family.command) == "createQRcode";
        EXPECT_EQ(g_currentShapeId, keepsMode ? 32 : 0);

        const int steps = window->m_pUndoStack->index();
        screen->m_pressPos = screen->m_releasePos = QPointF(300, 200);
        window->AddItemToScene();
        if (keepsMode) {
            EXPECT_EQ(waiting->scene(), screen);
            EXPECT_EQ(window->m_pUndoStack->index(), steps + 1);
            window->m_pUndoStack->undo();
        } else {
            EXPECT_EQ(waiting->scene(), nullptr);
            EXPECT_EQ(window->m_pUndoStack->index(), steps);
        }
        g_currentShapeId = 0;
    }
    EXPECT_TRUE(topItemsOfKind(KIND_SWITCH).isEmpty());
}

// Two create commands answered with OK and no click between them: the click places the second
// item alone, as one undo step.
TEST_F(ItemDialogsTest, TwoAcceptedCreateCommandsInARowPlaceOnlyTheSecondItem)
{
    answerDialogs(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "createbitbtndlg"));
    ASSERT_NE(window->m_pendingItem, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "createvalue"));
    QGraphicsItem *second = window->m_pendingItem;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(g_currentShapeId, 32);
    screen->m_pressPos = screen->m_releasePos = QPointF(300, 200);
    window->AddItemToScene();
    EXPECT_EQ(second->scene(), screen);
    EXPECT_EQ(window->m_pendingItem, nullptr);
    EXPECT_TRUE(topItemsOfKind(KIND_SWITCH).isEmpty());
    EXPECT_EQ(topItemsOfKind(KIND_NUMERIC), QList<QGraphicsItem *>{second});
    EXPECT_EQ(window->m_pUndoStack->count(), 1);
}

TEST_F(ItemDialogsTest, EachPlacedItemsDialogPutsItsResultInItsPlaceAsOneUndoStepOrChangesNothing)
{
    QList<QGraphicsItem *> items;
    for (int i = 0; i < int(std::size(kFamilies)); ++i) {
        SCOPED_TRACE(kFamilies[i].command);
        items << placed(kFamilies[i], i);
        ASSERT_NE(items.last(), nullptr);
        ASSERT_EQ(kindOf(items.last()), kFamilies[i].kind);
    }
    for (int i = 0; i < int(std::size(kFamilies)); ++i) {
        const Family &family = kFamilies[i];
        SCOPED_TRACE(family.command);
        QGraphicsItem *item = items.at(i);
        const int steps = window->m_pUndoStack->count();
        const QList<QGraphicsItem *> before = screen->TopItems();

        answerDialogs(false);
        shown.clear();
        window->SlotItemDBClick(item);
        EXPECT_EQ(seen(), family.dialog);
        EXPECT_EQ(window->m_pUndoStack->count(), steps);
        EXPECT_EQ(screen->TopItems(), before);

        answerDialogs(true);
        shown.clear();
        window->SlotItemDBClick(item);
        EXPECT_EQ(seen(), family.dialog);
        ASSERT_EQ(window->m_pUndoStack->count(), steps + 1);
        EXPECT_EQ(item->scene(), nullptr);
        const QList<QGraphicsItem *> sameKind = topItemsOfKind(family.kind);
        ASSERT_EQ(sameKind.size(), 1);
        QGraphicsItem *replacement = sameKind.first();
        EXPECT_NE(replacement, item);
        EXPECT_TRUE(replacement->isSelected());
        EXPECT_EQ(screen->TopItems().size(), before.size());

        window->m_pUndoStack->undo();
        EXPECT_EQ(item->scene(), screen);
        EXPECT_EQ(replacement->scene(), nullptr);
        EXPECT_EQ(topItemsOfKind(family.kind), QList<QGraphicsItem *>{item});
        window->m_pUndoStack->redo();
        EXPECT_EQ(item->scene(), nullptr);
        EXPECT_EQ(topItemsOfKind(family.kind), QList<QGraphicsItem *>{replacement});
        items[i] = replacement;
    }
}

namespace {

// A composite of a kind that has no property dialog of its own.
class KindOnly : public QItemGroup
{
public:
    explicit KindOnly(int kind) : m_kind(kind) { addToGroup(new QRectItem(QRectF(0, 0, 40, 30), nullptr)); }
    int getItemKind() override { return m_kind; }

private:
    int m_kind;
};

} // namespace

// A double click opens nothing on a composite of a kind without a row (animation, keyboard,
// function and recipe selection, message board, scheduler, rotary button, plain group), on a
// text or a picture shape, nor on any family's item while a compile runs; nothing is changed.
TEST_F(ItemDialogsTest, ADoubleClickOpensNothingWhereNoDialogBelongsNorDuringACompile)
{
    answerDialogs(true);
    QList<QGraphicsItem *> items;
    for (int kind : {22, 23, 27, 29, 37, 41, 44, 100})
        items << new KindOnly(kind);
    items << new QSimpleTextItem(QRectF(0, 0, 60, 20), QStringLiteral("text")) << new QPixmapItem;
    for (QGraphicsItem *item : items)
        screen->addItem(item);
    QList<QGraphicsItem *> made;
    for (int i = 0; i < int(std::size(kFamilies)); ++i)
        made << placed(kFamilies[i], i);
    const QList<QGraphicsItem *> before = screen->TopItems();
    const int steps = window->m_pUndoStack->count();

    shown.clear();
    for (QGraphicsItem *item : items)
        window->SlotItemDBClick(item);
    EXPECT_EQ(seen(), "");
    window->m_bCompiling = true;
    for (QGraphicsItem *item : made)
        if (item)
            window->SlotItemDBClick(item);
    window->m_bCompiling = false;
    EXPECT_EQ(seen(), "");
    EXPECT_EQ(window->m_pUndoStack->count(), steps);
    EXPECT_EQ(screen->TopItems(), before);
}

// Every kind the registry reads is placed by a create command or listed as made otherwise, so
// the tests over the families below reach each new family.
TEST(ItemFamilies, EveryRegisteredKindIsAFamilyOrMadeOtherwise)
{
    const QList<int> kinds = ItemKindRegistry::compositeKinds();
    EXPECT_FALSE(kinds.isEmpty());
    for (int kind : kinds) {
        const bool otherwise = std::find(std::begin(kKindsMadeOtherwise), std::end(kKindsMadeOtherwise), kind)
            != std::end(kKindsMadeOtherwise);
        EXPECT_TRUE(familyOfKind(kind) || otherwise) << "kind " << kind << " has no family";
    }
}

// The status bar's four geometry fields on one placed item of every family: each typed value
// changes that figure alone (pictures and all, wherever the item was placed), and the undo
// steps bring the item back where it was.
TEST_F(ItemDialogsTest, EachStatusBarGeometryFieldChangesOnlyItsOwnFigureOfEveryFamily)
{
    struct Field {
        const char *name;
        QLineEdit *MainWindow::*field;
        int figure;   // 0 left, 1 top, 2 width, 3 height
        double delta; // typed: the figure now plus this
    };
    const Field fields[] = {{"width", &MainWindow::width_field, 2, 10},
                            {"height", &MainWindow::height_field, 3, 10},
                            {"left", &MainWindow::x_field, 0, -30},
                            {"top", &MainWindow::y_field, 1, -20}};
    const auto figures = [](const QRectF &r) { return std::array<double, 4>{r.left(), r.top(), r.width(), r.height()}; };
    for (int kind : ItemKindRegistry::compositeKinds()) {
        const Family *family = familyOfKind(kind);
        if (!family)
            continue;
        SCOPED_TRACE(family->command);
        answerDialogs(true);
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), family->command));
        QGraphicsItem *item = window->m_pendingItem;
        ASSERT_NE(item, nullptr) << seen();
        // Placed by a click well away from the page's corner.
        screen->m_pressPos = screen->m_releasePos = QPointF(344, 234);
        window->AddItemToScene();
        ASSERT_EQ(item->scene(), screen);
        window->OnSingleClickItem();
        const QRectF placedAt = item->sceneBoundingRect();
        const int steps = window->m_pUndoStack->count();
        for (const Field &f : fields) {
            SCOPED_TRACE(f.name);
            QLineEdit *edit = window.get()->*f.field;
            ASSERT_TRUE(edit && edit->isEnabled());
            const std::array<double, 4> before = figures(item->sceneBoundingRect());
            const double typed = std::round(before[f.figure] + f.delta);
            edit->setText(QString::number(typed));
            QTest::keyClick(edit, Qt::Key_Return);
            const std::array<double, 4> after = figures(item->sceneBoundingRect());
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(after[i], i == f.figure ? typed : before[i], 1.0) << "figure " << i;
        }
        EXPECT_EQ(window->m_pUndoStack->count(), steps + 4);
        for (int i = 0; i < 4; ++i)
            window->m_pUndoStack->undo();
        // Exactly where it was: a drop-down once came back a fraction of a pixel wider.
        const std::array<double, 4> back = figures(item->sceneBoundingRect()), was = figures(placedAt);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(back[i], was[i], 1e-6) << "figure " << i << " after the undo steps";
        screen->clearSelection();
    }
}

namespace {

// The font-size list and the first colour button a dialog shows, the controls a stray click
// opened.
QList<QWidget *> clickTargets(QDialog *dialog)
{
    // The colour button first: the list's check ends with a click aimed later.
    QList<QWidget *> targets;
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        if (button->isVisible()
            && (button->inherits("ColorButton") || button->objectName().contains(QLatin1String("color"), Qt::CaseInsensitive))) {
            targets << button;
            break;
        }
    for (QComboBox *combo : dialog->findChildren<QComboBox *>())
        if (combo->isVisible() && combo->objectName().contains(QLatin1String("ontsize"), Qt::CaseInsensitive)) {
            targets << combo;
            break;
        }
    return targets;
}

} // namespace

// A create command's dialog opens over the canvas, under the pointer, while the click that
// opened it may not be over. Its release, and the second press of a double click, land on
// the dialog at the pointer: neither opens a list or the colour chooser there. A click a
// moment later, as the user aims it, works as ever.
TEST_F(ItemDialogsTest, TheClickThatOpensAnItemDialogChangesNoControlOfIt)
{
    const QPoint pointer(400, 300);
    for (const char *command : {"createdynalarmbar", "createHisTrenddlg", "createhisrecord"}) {
        SCOPED_TRACE(command);
        window->dialog_runner = nullptr;
        QCursor::setPos(pointer);
        QStringList faults;
        int checked = 0;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                faults << QStringLiteral("no dialog");
                return;
            }
            // Anything the stray clicks open is closed again and counted.
            QTimer watchdog;
            QObject::connect(&watchdog, &QTimer::timeout, [&] {
                if (QWidget *popup = QApplication::activePopupWidget()) {
                    faults << QStringLiteral("popup");
                    popup->close();
                }
                QWidget *modal = QApplication::activeModalWidget();
                if (modal && modal != dialog) {
                    faults << QString::fromLatin1(modal->metaObject()->className());
                    modal->close();
                }
            });
            for (QWidget *target : clickTargets(dialog)) {
                // The dialog stands with the control under the pointer.
                const QPoint centre = target->mapToGlobal(target->rect().center());
                dialog->move(dialog->pos() + pointer - centre);
                QCoreApplication::processEvents();
                QWidget *under = QApplication::widgetAt(pointer);
                if (!under || (under != target && !target->isAncestorOf(under))) {
                    faults << QStringLiteral("control not under the pointer");
                    continue;
                }
                const QPoint local = under->mapFromGlobal(pointer);
                const int index = qobject_cast<QComboBox *>(target) ? qobject_cast<QComboBox *>(target)->currentIndex() : -1;
                watchdog.start(20);
                QTest::mouseRelease(under, Qt::LeftButton, {}, local);
                QTest::mousePress(under, Qt::LeftButton, {}, local);
                QTest::mouseRelease(under, Qt::LeftButton, {}, local);
                QTest::qWait(60);
                watchdog.stop();
                if (QApplication::activePopupWidget() || QApplication::activeModalWidget() != dialog)
                    faults << QString::fromLatin1(target->metaObject()->className()) + QStringLiteral(" opened");
                if (auto *combo = qobject_cast<QComboBox *>(target)) {
                    EXPECT_EQ(combo->currentIndex(), index);
                    // Aimed later, the list opens.
                    QTest::qWait(QApplication::doubleClickInterval() + 50);
                    QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
                    QTest::qWait(60);
                    EXPECT_TRUE(combo->view()->isVisible()) << "a later click opens the list";
                    combo->hidePopup();
                }
                ++checked;
            }
            dialog->reject();
        });
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), command));
        EXPECT_GE(checked, 1);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String(", ")).toStdString();
        EXPECT_EQ(g_currentShapeId, 0);
    }
}

namespace {

// The picture an item shows, drawn from a copy of it on a scene of its own; with `heldState`
// the copy is first turned to the state it holds, so that it shows that state's look.
QImage shownPicture(QGraphicsItem *item, bool heldState)
{
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, item);
    if (!copy)
        return QImage();
    auto *group = dynamic_cast<QItemGroup *>(copy);
    if (heldState && group && !group->getStateNames().isEmpty())
        group->changeItem(std::max(0, group->getCurState()), std::max(0, group->getCurLanguage()));
    QGraphicsScene scene;
    scene.addItem(copy);
    const QRectF area = copy->sceneBoundingRect().adjusted(-2, -2, 2, 2);
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    painter.end();
    return image;
}

// Turns the appearance page of a dialog that has one to its last state, as a user who looks at
// the last state there leaves it; that state, or -1 for a dialog without such a page or with a
// single state.
int turnAppearanceToLastState(QDialog *dialog)
{
    for (ExteriorWidget *page : dialog->findChildren<ExteriorWidget *>()) {
        auto *states = page->findChild<QSpinBox *>(QStringLiteral("spin_StatusIndex"));
        if (!states || !states->isEnabled() || states->maximum() < 1)
            continue;
        states->setValue(states->maximum());
        return states->value();
    }
    return -1;
}

} // namespace

// The window puts the item a dialog's OK gives (the one a click places and the one that replaces
// an edited item) on the screen in the state the dialog left it: where an appearance page
// chose the state, the state it showed last; the item shows the state it holds.
TEST_F(ItemDialogsTest, EveryFamilyLeavesItsDialogInTheStateItsDialogGave)
{
    int turnedTo = -1;
    const auto answerTurned = [&] {
        answerDialogs(true);
        auto plain = window->dialog_runner;
        window->dialog_runner = [&turnedTo, plain](QDialog *dialog) {
            if (!qobject_cast<QMessageBox *>(dialog))
                turnedTo = std::max(turnedTo, turnAppearanceToLastState(dialog));
            return plain(dialog);
        };
    };
    const auto expectState = [&](QGraphicsItem *item, const char *what) {
        auto *group = dynamic_cast<QItemGroup *>(item);
        if (!group || group->getStateNames().isEmpty())
            return;
        if (turnedTo >= 0) {
            EXPECT_EQ(group->getCurState(), turnedTo) << what;
        }
        EXPECT_EQ(shownPicture(item, false), shownPicture(item, true)) << what << ": the look of another state";
    };
    QStringList turnedFamilies;
    for (int i = 0; i < int(std::size(kFamilies)); ++i) {
        const Family &family = kFamilies[i];
        SCOPED_TRACE(family.command);
        turnedTo = -1;
        answerTurned();
        shown.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), family.command));
        QGraphicsItem *item = window->m_pendingItem;
        ASSERT_NE(item, nullptr) << seen();
        expectState(item, "the new item");
        if (turnedTo >= 0)
            turnedFamilies << QString::fromLatin1(family.command);
        const QPointF where(20 + 120 * (i % 6), 20 + 110 * (i / 6));
        screen->m_pressPos = where;
        screen->m_releasePos = where + QPointF(100, 90);
        window->AddItemToScene();
        ASSERT_EQ(item->scene(), screen);

        turnedTo = -1;
        answerTurned();
        window->SlotItemDBClick(item);
        const QList<QGraphicsItem *> sameKind = topItemsOfKind(family.kind);
        ASSERT_EQ(sameKind.size(), 1);
        QGraphicsItem *edited = sameKind.first();
        ASSERT_NE(edited, item) << seen();
        expectState(edited, "the edited item");
    }
    // The switch's appearance page shows its two states.
    EXPECT_TRUE(turnedFamilies.contains(QStringLiteral("createbitbtndlg"))) << turnedFamilies.join(',').toStdString();
}

namespace {

// What a dialog's controls let a user do, control by control: enabled or not, hidden or not,
// and the ranges its line edits and spin boxes take. The controls are named by the object
// names from the dialog down, an unnamed one by its class and its place among its siblings.
QMap<QString, QString> controlChecks(QDialog *dialog)
{
    QMap<QString, QString> checks;
    const auto nameOf = [dialog](QWidget *widget) {
        QStringList parts;
        for (QObject *o = widget; o && o != dialog; o = o->parent()) {
            QString part = o->objectName();
            if (part.isEmpty() || part.startsWith(QLatin1String("qt_"))) {
                int index = 0;
                if (QObject *parent = o->parent())
                    for (QObject *sibling : parent->children()) {
                        if (sibling == o)
                            break;
                        if (sibling->metaObject() == o->metaObject())
                            ++index;
                    }
                part = QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('#') + QString::number(index);
            }
            parts.prepend(part);
        }
        return parts.join(QLatin1Char('/'));
    };
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        QString check;
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // The line edit of a combo box or spin box is the box's own part.
            if (qobject_cast<QComboBox *>(edit->parent()) || qobject_cast<QAbstractSpinBox *>(edit->parent()))
                continue;
            check = QStringLiteral("edit max %1").arg(edit->maxLength());
            if (edit->isReadOnly())
                check += QStringLiteral(" read-only");
        } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            check = QStringLiteral("spin %1..%2").arg(spin->minimum()).arg(spin->maximum());
        } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget)) {
            check = QStringLiteral("spin %1..%2 /%3").arg(spin->minimum()).arg(spin->maximum()).arg(spin->decimals());
        } else if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractButton *>(widget)
                   || qobject_cast<QAbstractSlider *>(widget)) {
            check = QString::fromLatin1(widget->metaObject()->className());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget); group && group->isCheckable()) {
            check = QStringLiteral("group");
        } else {
            continue;
        }
        const QValidator *validator = nullptr;
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            validator = edit->validator();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            validator = combo->validator();
        if (auto *v = dynamic_cast<const DoubleValidator *>(validator))
            check += QStringLiteral(" numbers %1..%2 /%3 radix %4").arg(v->bottom(), 0, 'g', 12).arg(v->top(), 0, 'g', 12).arg(v->decimals()).arg(v->radix());
        else if (auto *v = qobject_cast<const QDoubleValidator *>(validator))
            check += QStringLiteral(" numbers %1..%2 /%3").arg(v->bottom(), 0, 'g', 12).arg(v->top(), 0, 'g', 12).arg(v->decimals());
        else if (auto *v = qobject_cast<const QIntValidator *>(validator))
            check += QStringLiteral(" whole %1..%2").arg(v->bottom()).arg(v->top());
        else if (auto *v = qobject_cast<const QRegularExpressionValidator *>(validator))
            check += QStringLiteral(" pattern ") + v->regularExpression().pattern();
        else if (validator)
            check += QStringLiteral(" validator ") + QString::fromLatin1(validator->metaObject()->className());
        check += widget->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled");
        // Hidden on its page, whichever page the dialog shows.
        QWidget *page = widget;
        while (page->parentWidget() && page->parentWidget() != dialog && !qobject_cast<QStackedWidget *>(page->parentWidget()))
            page = page->parentWidget();
        if (!widget->isVisibleTo(page) || (page != widget && page->isHidden() && !qobject_cast<QStackedWidget *>(page->parentWidget())))
            check += QStringLiteral(" hidden");
        checks.insert(nameOf(widget), check);
    }
    return checks;
}

// The macro groups of a placed switch, numeric display, drop-down list and multi-function
// button stay locked until a double click opens them; a new item's are open.
bool lockedWhenPlaced(const QString &control)
{
    for (const char *group : {"/groupBox_macro", "/m_UseMacroCkkgroupBox", "/macro_groupBox", "/group_macro"})
        if (control.contains(QLatin1String(group)))
            return true;
    return false;
}

// The controls whose checks differ between two looks at dialogs, one line each; a control
// that only one of them holds (an operation page the other never built) is not compared.
QStringList differingChecks(const QMap<QString, QString> &made, const QMap<QString, QString> &reopened)
{
    QStringList lines;
    QSet<QString> names;
    for (auto it = made.begin(); it != made.end(); ++it)
        names.insert(it.key());
    for (auto it = reopened.begin(); it != reopened.end(); ++it)
        names.insert(it.key());
    QStringList sorted = names.values();
    sorted.sort();
    for (const QString &name : sorted)
        if (made.contains(name) && reopened.contains(name) && !lockedWhenPlaced(name) && made.value(name) != reopened.value(name))
            lines << name + QStringLiteral(": new [") + made.value(name) + QStringLiteral("] reopened [")
                    + reopened.value(name) + QLatin1Char(']');
    return lines;
}

// The control of a dialog named `name` inside a page of class `page` (any page when null).
template <typename Control>
Control *pageControl(QDialog *dialog, const char *page, const char *name)
{
    for (Control *control : dialog->findChildren<Control *>(QLatin1String(name))) {
        if (!page)
            return control;
        for (QObject *o = control->parent(); o && o != dialog; o = o->parent())
            if (o->inherits(page))
                return control;
    }
    return nullptr;
}

// A checkable group box clicked as a user clicks its title.
void clickGroup(QGroupBox *group)
{
    group->setChecked(!group->isChecked());
    emit group->clicked(group->isChecked());
}

// What a dialog does with an entry typed over a field and OK: the text the field kept, whether
// OK took the dialog and what the boxes it showed said.
struct EntryOutcome {
    QString kept;
    bool accepted = false;
    QStringList boxes;

    bool operator==(const EntryOutcome &o) const { return kept == o.kept && accepted == o.accepted && boxes == o.boxes; }
    std::string text() const
    {
        return QStringLiteral("kept \"%1\", %2, boxes [%3]")
            .arg(kept, accepted ? QStringLiteral("accepted") : QStringLiteral("refused"), boxes.join(QLatin1Char('|')))
            .toStdString();
    }
};

void PrintTo(const EntryOutcome &outcome, std::ostream *os)
{
    *os << outcome.text();
}

// Types `typed` over the field as a user does and presses OK, answering each box the OK shows.
EntryOutcome typeAndConfirm(QDialog *dialog, QLineEdit *field, const QString &typed)
{
    EntryOutcome outcome;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    outcome.kept = field->text();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            outcome.boxes << box->text();
            box->reject();
        }
    });
    answer.start(10);
    outcome.accepted = pressOk(dialog) == QDialog::Accepted;
    return outcome;
}

} // namespace

// Every family's dialog, and those whose reactions to a choice (a data type, a custom text, the
// operation a switch does) set ranges and enabled states, set up as a user sets up a new item:
// its OK makes the item, and the dialog opened again on that item holds the same checks as the
// one that made it, control by control (enabled, hidden, the ranges it takes). Where the choice
// bounds an entry, a number typed out of its range is refused by the reopened dialog as by the
// new one.
TEST_F(ItemDialogsTest, AnExistingItemsDialogChecksWhatANewOneWithTheSameChoiceChecks)
{
    using Step = std::function<void(QDialog *)>;
    // Clicks a button of a page, then chooses an entry of a list of a page.
    const auto clickThenChoose = [](const char *buttonPage, const char *button, const char *listPage,
                                    const char *list, int entry) -> Step {
        return [=](QDialog *d) {
            pageControl<QAbstractButton>(d, buttonPage, button)->click();
            pageControl<QComboBox>(d, listPage, list)->setCurrentIndex(entry);
        };
    };
    struct Case {
        const char *label;
        const char *command;
        Step choose;          // what the user sets in the new dialog; null: nothing
        Step reach;           // brings the bounded field into use, in either dialog
        const char *page;     // the page class of the bounded field
        const char *field;    // the bounded field; null where no entry is bounded
        const char *typed;
        // Controls the reopened dialog leaves open where the new one locks them: a display
        // with a custom text opens with its stored digit counts open to edit.
        QStringList reopenedOpen = {};
    };
    std::vector<Case> cases = {
        {"numeric display with a custom text", "createvalue",
         [](QDialog *d) { pageControl<QAbstractButton>(d, "QValueShowDlg", "m_customBox")->click(); }, nullptr, nullptr,
         nullptr, nullptr, {QStringLiteral("m_totalspBox"), QStringLiteral("m_DecimalspBox")}},
        {"numeric input of 16-bit unsigned data", "createvalue",
         clickThenChoose("QValueBaseDlg", "m_AllowInputckBox", "QValueBaseDlg", "m_DataTypefontCmbBox", 1), nullptr,
         "QValueBaseDlg", "m_MaxLimitspBox", "99999"},
        {"multi-function button setting a 16-bit signed word", "createMFbtndlg",
         [](QDialog *d) {
             pageControl<QComboBox>(d, nullptr, "comboBox_operateType_2")->setCurrentIndex(1);
             pageControl<QAbstractButton>(d, nullptr, "pushButton_word")->click();
             pageControl<QComboBox>(d, nullptr, "comboBox_dataType")->setCurrentIndex(0);
             // The placed button's dialog shows its first operation first.
             pageControl<QListWidget>(d, nullptr, "listWidget")->setCurrentRow(0);
         },
         [](QDialog *d) { pageControl<QListWidget>(d, nullptr, "listWidget")->setCurrentRow(1); }, nullptr,
         "edit_value", "99999"},
        // Loading the lamp leaves its same-address box as the form made it: open.
        {"switch opening a screen, with a bit lamp", "createbitbtndlg",
         [](QDialog *d) {
             pageControl<QAbstractButton>(d, nullptr, "radio_scene")->click();
             clickGroup(pageControl<QGroupBox>(d, "Monitorwidget", "groupBox"));
         },
         nullptr, nullptr, nullptr, nullptr, {QStringLiteral("check_sameBit")}},
        {"ring of 16-bit signed data", "createchart", clickThenChoose("QChartCommon", "m_DonutBtn", "DonutDlg", "Date_type", 2),
         nullptr, "DonutDlg", "max_spinBox", "99999"},
        {"meter of 16-bit signed data", "createchart",
         clickThenChoose("QChartCommon", "m_MeterButton_2", "QChartMeter", "datatype_comboBox", 2), nullptr,
         "QChartMeter", "max_spinBox", "99999"},
    };
    for (const Family &family : kFamilies)
        cases.push_back({"as made", family.command, nullptr, nullptr, nullptr, nullptr, nullptr});
    for (int i = 0; i < int(cases.size()); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(std::string(c.command) + ": " + c.label);
        QMap<QString, QString> made, reopened;
        EntryOutcome madeEntry, reopenedEntry;
        QString failure;
        window->dialog_runner = [&](QDialog *dialog) {
            if (qobject_cast<QMessageBox *>(dialog))
                return int(QMessageBox::Ok);
            if (c.choose)
                c.choose(dialog);
            made = controlChecks(dialog);
            pictures.fill(dialog);
            if (!c.field)
                return pressOk(dialog);
            if (c.reach)
                c.reach(dialog);
            QLineEdit *field = pageControl<QLineEdit>(dialog, c.page, c.field);
            if (!field) {
                failure = QStringLiteral("no field");
                dialog->reject();
                return dialog->result();
            }
            const QString before = field->text();
            madeEntry = typeAndConfirm(dialog, field, QString::fromLatin1(c.typed));
            if (madeEntry.accepted)
                return int(QDialog::Accepted);
            // Refused: the item is made with the entry it had.
            field->setText(before);
            return pressOk(dialog);
        };
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), c.command));
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        QGraphicsItem *item = placePending(i);
        ASSERT_NE(item, nullptr);

        window->dialog_runner = [&](QDialog *dialog) {
            if (qobject_cast<QMessageBox *>(dialog))
                return int(QMessageBox::Ok);
            reopened = controlChecks(dialog);
            if (c.field) {
                if (c.reach)
                    c.reach(dialog);
                if (QLineEdit *field = pageControl<QLineEdit>(dialog, c.page, c.field))
                    reopenedEntry = typeAndConfirm(dialog, field, QString::fromLatin1(c.typed));
                if (reopenedEntry.accepted)
                    return int(QDialog::Accepted);
            }
            dialog->reject();
            return dialog->result();
        };
        window->SlotItemDBClick(item);
        ASSERT_FALSE(reopened.isEmpty());
        for (const QString &open : c.reopenedOpen) {
            const auto named = [&open](const QMap<QString, QString> &checks) {
                for (auto it = checks.begin(); it != checks.end(); ++it)
                    if (it.key().endsWith(QLatin1Char('/') + open))
                        return it;
                return checks.end();
            };
            const auto inMade = named(made), inReopened = named(reopened);
            ASSERT_TRUE(inMade != made.end() && inReopened != reopened.end()) << open.toStdString();
            EXPECT_TRUE(inMade.value().contains(QLatin1String("disabled"))) << inMade.value().toStdString();
            EXPECT_FALSE(inReopened.value().contains(QLatin1String("disabled"))) << inReopened.value().toStdString();
            const QString madeKey = inMade.key(), reopenedKey = inReopened.key();
            made.remove(madeKey);
            reopened.remove(reopenedKey);
        }
        // A new multi-function button's appearance page shows no picture before its OK: the
        // picture controls stand as the form has them, the path locked and the background colour
        // and transparency open; the reopened page shows the stored picture's kind.
        if (QLatin1String(c.command) == QLatin1String("createMFbtndlg")) {
            for (const char *control : {"group_Pic/edit_path", "groupBox/btn_backcolor", "groupBox/spin_Trans"}) {
                const QString suffix = QLatin1Char('/') + QLatin1String(control);
                for (auto it = made.begin(); it != made.end();) {
                    if (!it.key().endsWith(suffix)) {
                        ++it;
                        continue;
                    }
                    EXPECT_EQ(it.value().contains(QLatin1String("disabled")), suffix.endsWith(QLatin1String("edit_path")))
                        << control;
                    reopened.remove(it.key());
                    it = made.erase(it);
                }
            }
        }
        const QStringList differ = differingChecks(made, reopened);
        EXPECT_TRUE(differ.isEmpty()) << differ.join(QLatin1Char('\n')).toStdString();
        if (c.field) {
            // The new dialog refuses the entry, by its field or by its OK.
            EXPECT_TRUE(madeEntry.kept != QLatin1String(c.typed) || !madeEntry.accepted) << madeEntry.text();
            EXPECT_EQ(reopenedEntry, madeEntry);
        }
    }
}

// A placed item whose stored choice its dialog's list lacks (a font size or a place in a list
// that an older or another writer left): its dialog opened and confirmed unchanged keeps a size,
// which the list shows added to its entries; a place in a list of choices shows as no entry and
// is stored as none (-1), as the dialog shows it; the axis pages' size lists read back the entry's
// text, and show a size they lack as no entry, stored as 0.
TEST_F(ItemDialogsTest, AnEditedItemKeepsAStoredSizeItsDialogsListLacksAndStoresAnUnlistedPlaceAsNone)
{
    const struct {
        const char *label;
        const char *command;
        std::function<void(QGraphicsItem *)> store; // puts the unlisted choice into the item
        std::function<int(QGraphicsItem *)> read;   // reads it back
        int stored;
        int saved; // what the OK stores
    } cases[] = {
        {"static text font size", "onDrawText",
         [](QGraphicsItem *item) {
             // A size beyond the list, at a place the list does not reach.
             auto *text = static_cast<StaticTextItem *>(item);
             for (StaticTextLanRecord &r : text->m_para.vLanguages) {
                 r.nTextSize = 300;
                 r.nTextSizeIndex = 295;
             }
             text->m_para.nTextSize = 300;
             text->m_para.nTextSizeIndex = 295;
         },
         [](QGraphicsItem *item) {
             const StaticTextPara &p = static_cast<StaticTextItem *>(item)->m_para;
             return p.vLanguages.isEmpty() ? -1 : int(p.vLanguages.value(p.nCurLan).nTextSize);
         },
         300, 300},
        {"scale font size place", "OnCreateScales",
         [](QGraphicsItem *item) { static_cast<CalibrationItem *>(item)->m_info.nFontSize = 20; },
         [](QGraphicsItem *item) { return int(static_cast<CalibrationItem *>(item)->m_info.nFontSize); }, 20, -1},
        {"scale decimals place", "OnCreateScales",
         [](QGraphicsItem *item) { static_cast<CalibrationItem *>(item)->m_info.nPointNum = 6; },
         [](QGraphicsItem *item) { return int(static_cast<CalibrationItem *>(item)->m_info.nPointNum); }, 6, -1},
        {"numeric display font size place", "createvalue",
         [](QGraphicsItem *item) { static_cast<DataDisplayItem *>(item)->m_numeric.nFontSizeIndex = 12; },
         [](QGraphicsItem *item) { return int(static_cast<DataDisplayItem *>(item)->m_numeric.nFontSizeIndex); }, 12, -1},
        // The alarm bar's size list shows no entry for it, and stores the 0 of none.
        {"alarm bar font size", "createdynalarmbar",
         [](QGraphicsItem *item) { static_cast<AlarmBar *>(item)->m_nFontSize = 13; },
         [](QGraphicsItem *item) { return int(static_cast<AlarmBar *>(item)->m_nFontSize); }, 13, 0},
        {"alarm display font size", "createalarmcontroldlg",
         [](QGraphicsItem *item) {
             // The titles of every language carry the one size.
             AlarmTableAttr &attr = static_cast<AlarmItem *>(item)->m_attr;
             attr.fontSize = 13;
             for (AlarmTitleEntry &title : attr.titles)
                 title.fontSize = 13;
         },
         // The alarm display's size list shows no entry for it, and stores the 0 of none.
         [](QGraphicsItem *item) { return int(static_cast<AlarmItem *>(item)->m_attr.fontSize); }, 13, 0},
        // The history data titles keep their size, while the title size list shows no entry.
        {"history data title size", "createhisrecord",
         [](QGraphicsItem *item) {
             for (HisDataTitleEntry &title : static_cast<QHistoryDataShowAttr *>(item)->m_lanTitles)
                 title.fontSize = 13;
         },
         [](QGraphicsItem *item) {
             const auto *data = static_cast<QHistoryDataShowAttr *>(item);
             return data->m_lanTitles.isEmpty() ? -1 : int(data->m_lanTitles.value(data->m_curLanguage).fontSize);
         },
         13, 13},
        {"trend axis size", "createtrendchartdlg",
         [](QGraphicsItem *item) { static_cast<QTrendAttr *>(item)->m_xyPara.nFontSizeY = 13; },
         [](QGraphicsItem *item) { return int(static_cast<QTrendAttr *>(item)->m_xyPara.nFontSizeY); }, 13, 0},
        {"history trend axis size", "createHisTrenddlg",
         [](QGraphicsItem *item) { static_cast<QHistrendAttr *>(item)->m_chartXY.nFontSizeY = 13; },
         [](QGraphicsItem *item) { return int(static_cast<QHistrendAttr *>(item)->m_chartXY.nFontSizeY); }, 13, 0},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.label);
        const Family *family = nullptr;
        for (const Family &f : kFamilies)
            if (QLatin1String(f.command) == QLatin1String(c.command))
                family = &f;
        ASSERT_NE(family, nullptr);
        QGraphicsItem *item = placed(*family, i);
        ASSERT_NE(item, nullptr);
        c.store(item);
        ASSERT_EQ(c.read(item), c.stored);
        const QList<QGraphicsItem *> before = topItemsOfKind(family->kind);
        answerDialogs(true);
        shown.clear();
        window->SlotItemDBClick(item);
        QGraphicsItem *edited = nullptr;
        for (QGraphicsItem *now : topItemsOfKind(family->kind))
            if (!before.contains(now))
                edited = now;
        ASSERT_NE(edited, nullptr) << seen();
        EXPECT_EQ(c.read(edited), c.saved);
    }
}
