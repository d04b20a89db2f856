// A changed model or display mode confirmed in the system settings rescales the project's
// screens and windows to the new page; keyboards refit themselves and the start screen takes
// the page.
#include "settingsfixture.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QUndoCommand>
#include <QUndoStack>

#include "itemdatakey.h"
#include "gifdisplayitem.h"
#include "keyboardfitter.h"
#include "qlinecircleitem.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "switchitem.h"
#include "systempropertydialog.h"
#include "tvndrawitembase.h"

namespace {

using Adaptation = SettingsFixture;

// Confirms the system settings with another model (empty: the same) and display mode index.
void chooseModel(SettingsFixture *f, QDialog *d, const QString &model, int modeIndex)
{
    Q_UNUSED(f);
    // An empty name skips the model list, so the dialog keeps the project's model.
    if (!model.isEmpty()) {
        auto *models = d->findChild<QComboBox *>(QStringLiteral("comboBox"));
        const int row = models->findText(model);
        // findText gives -1 for a model missing from the list. The assertion ends just this
        // helper, and the name in its message tells which model was sought.
        ASSERT_GE(row, 0) << model.toStdString();
        models->setCurrentIndex(row);
    }
    // A negative index leaves the mode alone. Index and mode number differ by one: index 1 chooses
    // mode 2, the upright one.
    if (modeIndex >= 0)
        d->findChild<QComboBox *>(QStringLiteral("nDisplayMode"))->setCurrentIndex(modeIndex);
}

// Makes a rectangle whose drawn top left corner lies exactly at that of r. Its drawn size may
// exceed r by what the pen adds.
QRectItem *rectAt(TvnDrawScene *scene, const QRectF &r, int lineWidth = 1)
{
    auto *item = new QRectItem(QRectF(0, 0, r.width(), r.height()), nullptr);
    // The width must be set before the rectangle is measured below, because a wider pen can
    // enlarge it.
    item->setLineWidth(lineWidth);
    scene->addItemEx(item, -1);
    // Placed by its scene rectangle, whatever the pen adds around it.
    const QRectF now = item->sceneBoundingRect();
    // Moves by the difference between the wanted and the drawn corner. If the pen adds half a unit
    // on each side, the drawn corner is at -0.5, so an r starting at 400 gives a position of
    // 400.5.
    item->setPos(item->pos() + r.topLeft() - now.topLeft());
    return item;
}

// One row describes a project, an item in it, the change made in the system settings and where the
// item must end up.
struct Geometry
{
    const char *what;
    const char *fromModel;
    // A mode number counted from 1, whereas toModeIndex below is a row of the mode list counted
    // from 0.
    int fromMode;
    int fromW, fromH;
    const char *toModel; // "" keeps the model
    // -1 leaves the display mode as it is.
    int toModeIndex;
    // The item's scene rectangle on the old page, as handed to rectAt.
    QRectF before;
    QRectF after; // the item's scene rectangle afterwards
    // 0 leaves the item untagged; another value is stored under ItemTagKey before the change.
    int tag;
};

TEST_F(Adaptation, ItemsScaleWithThePageAndStayWithinTheSceneLimit)
{
    // About 1.667. It is the horizontal factor from 480 to 800 wide, and equally the vertical one
    // when an 800 x 480 page is turned upright.
    const double f = 800.0 / 480.0;
    // Each axis has its own factor. Turning 800 x 480 to 480 x 800 takes x from 400 to 400 * 480 /
    // 800 = 240 and y from 240 to 240 * 800 / 480 = 400. An edge beyond 1174 moves the item back
    // without shrinking it: x 700 becomes 1166.7 with a width of 166.7, which would end at 1333.3,
    // so the left edge goes to 1174 - 166.7 = 1007.3.
    const Geometry cases[] = {
        {"mode 1 to 2 on 800 x 480", "EK070A", 1, 800, 480, "", 1, {400, 240, 100, 50}, {240, 400, 60, 50 * 800.0 / 480}, 0},
        {"480 x 272 to 800 x 480", "EK043A", 1, 480, 272, "EK070A", -1, {48, 68, 48, 27.2},
         {80, 120, 80, 27.2 * 480 / 272}, 0},
        {"right edge held at 1174", "EK043A", 1, 480, 272, "EK070A", -1, {700, 10, 100, 20},
         {1174 - 100 * f, 10 * 480.0 / 272, 100 * f, 20 * 480.0 / 272}, 0},
        {"bottom edge held at 1174", "EK070A", 1, 800, 480, "", 1, {10, 400, 40, 400},
         {6, 1174 - 400 * f, 24, 400 * f}, 0},
        {"tag 120 moved, not resized nor held", "EK070A", 1, 800, 480, "", 1, {400, 240, 100, 50},
         {240, 400, 100, 50}, SystemPropertyDialog::kMoveOnlyTag},
    };
    for (const Geometry &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window for each row, so nothing scaled by the row before is scaled again.
        openWindow(0, QString::fromLatin1(c.fromModel), c.fromMode, c.fromW, c.fromH);
        TvnDrawScene *screen = addScene(0, QStringLiteral("Main"), c.fromW, c.fromH);
        QRectItem *item = rectAt(screen, c.before);
        if (c.tag)
            item->setData(ItemTagKey, c.tag);
        // Taken before the change, because a tagged item must keep its drawn size, pen included,
        // instead of the size in the table.
        const QRectF drawn = item->sceneBoundingRect();
        openEntry(window->tree_sys_param, [&](QDialog *d) {
            chooseModel(this, d, QString::fromLatin1(c.toModel), c.toModeIndex);
        });
        // Within the pen's share of the drawn rectangle.
        const QRectF got = item->sceneBoundingRect();
        EXPECT_NEAR(got.left(), c.after.left(), 1.0);
        EXPECT_NEAR(got.top(), c.after.top(), 1.0);
        EXPECT_NEAR(got.width(), c.tag ? drawn.width() : c.after.width(), 1.5);
        EXPECT_NEAR(got.height(), c.tag ? drawn.height() : c.after.height(), 1.5);
        // The limit applies to untagged items. The small allowance is for rounding, as the held
        // edge is the sum of a computed position and a computed width.
        if (!c.tag) {
            EXPECT_LE(got.right(), SystemPropertyDialog::kSceneLimit + 1e-6);
            EXPECT_LE(got.bottom(), SystemPropertyDialog::kSceneLimit + 1e-6);
        }
    }
}

// Two sets of numbers part here: the panel and screen sizes follow the chosen orientation, while
// the pixel text stays that of the model.
TEST_F(Adaptation, ModeChangeSwapsThePageAndKeepsTheModelsResolutionInTheChosenOrientation)
{
    openWindow(0, QStringLiteral("EK070A"), 1, 800, 480);
    TvnDrawScene *screen = addScene(0, QStringLiteral("Main"), 800, 480);
    TvnDrawScene *popup = addScene(1, QStringLiteral("Pop"), 400, 300);
    // Gives the undo stack a step to lose; on an empty stack the count of 0 at the end would prove
    // nothing.
    window->m_pUndoStack->push(new QUndoCommand(QStringLiteral("move")));
    openEntry(window->tree_sys_param, [&](QDialog *d) { chooseModel(this, d, QString(), 1); });
    const SysParameter &s = *window->m_pSysParameter;
    EXPECT_EQ(s.model.orientation, 2);
    EXPECT_EQ(window->m_pNewProjectInfo->orientationText, QStringLiteral("垂直"));
    EXPECT_EQ(QSize(s.model.panelWidth, s.model.panelHeight), QSize(480, 800));
    EXPECT_EQ(QSize(s.options.screenWidth, s.options.screenHeight), QSize(480, 800));
    EXPECT_EQ(s.model.pixelText, QStringLiteral("800*480"));
    EXPECT_EQ(screen->m_pageRect, QRectF(0, 0, 480, 800));
    // The window scales by the screens' factors: 400 * 480 / 800 = 240 and 300 * 800 / 480 = 500.
    EXPECT_EQ(popup->m_pageRect, QRectF(0, 0, 240, 500));
    EXPECT_EQ(window->m_pResolutionEdit->text(), QStringLiteral("800*480")) << "the model's own pixel text";
    EXPECT_EQ(window->m_pUndoStack->count(), 0) << "no step may restore positions of the old page";
}

// The orientation text the system settings store is the one a new screen takes its shape from,
// in either language: a project turned upright makes upright screens, one turned back makes
// them lying.
TEST_F(Adaptation, ScreensMadeAfterATurnTakeTheTurnedPageInBothLanguages)
{
    // The interface language, the mode the project starts in, the row chosen in the mode list and
    // the page a new screen must then have.
    struct Case { int english; int fromMode; int toIndex; QSize page; };
    const Case cases[] = {
        {0, 1, 1, QSize(480, 800)}, {1, 1, 1, QSize(480, 800)},
        {0, 2, 0, QSize(800, 480)}, {1, 2, 0, QSize(800, 480)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "english " << c.english << " to index " << c.toIndex);
        // The starting page has to agree with the starting mode, so a project in mode 2 opens at
        // 480 x 800.
        const bool upright = c.fromMode == 2;
        openWindow(c.english, QStringLiteral("EK070A"), c.fromMode, upright ? 480 : 800, upright ? 800 : 480);
        openEntry(window->tree_sys_param, [&](QDialog *d) { chooseModel(this, d, QString(), c.toIndex); });
        const int before = window->m_sceneList.size();
        // Called directly, without a dialog; the new screen takes its page from the project as the
        // system settings left it.
        window->newScreenScene();
        ASSERT_EQ(window->m_sceneList.size(), before + 1);
        // The page size is in floating point and is rounded for the comparison. A failure prints
        // the orientation text, which decides the shape.
        EXPECT_EQ(window->m_sceneList.last()->m_pageRect.size().toSize(), c.page)
            << window->m_pNewProjectInfo->orientationText.toStdString();
    }
}

// The window dialog of a project turned upright by the system settings bounds a window by the
// turned page (the design size is stored turned): an unchanged OK keeps a 240 x 500 window,
// which the 800 x 480 ranges of an unturned panel cut to 240 x 480.
TEST_F(Adaptation, AWindowOfAProjectTurnedUprightKeepsItsSizeThroughAnUnchangedOk)
{
    addScene(0, QStringLiteral("Main"), 800, 480);
    TvnDrawScene *popup = addScene(1, QStringLiteral("Pop"), 400, 300);
    openEntry(window->tree_sys_param, [&](QDialog *d) { chooseModel(this, d, QString(), 1); });
    // Must hold first: the rest of the test asks whether this size survives the window dialog.
    ASSERT_EQ(popup->m_pageRect, QRectF(0, 0, 240, 500));

    // The property command works on the current scene, and index 1 is the window added second.
    window->m_nCurScene = 1;
    QSize ranges;
    editor = [&](QDialog *d) {
        auto *w = child<QSpinBox>(d, "spinBox_w");
        auto *h = child<QSpinBox>(d, "spinBox_h");
        // The limits are copied while the dialog is open and compared after it has closed. A spin
        // box cuts a value to its maximum, so a height limit of 480 would turn the 500 into 480
        // without a word.
        ranges = QSize(w->maximum(), h->maximum());
        child<QPushButton>(d, "pushButton_ok")->click();
    };
    window->newswindow_property();
    EXPECT_EQ(ranges, QSize(480, 800));
    EXPECT_EQ(popup->m_pageRect, QRectF(0, 0, 240, 500));
}

// A model change greys the link entries by the new model's ports at once: the 3.5-inch model
// has no COM2, the 7-inch one both.
TEST_F(Adaptation, AModelChangeGreysTheLinksByTheNewModelsPorts)
{
    addScene(0, QStringLiteral("Main"), 800, 480);
    // Gives the project both ports at the start, so a greyed COM2 later must come from the new
    // model.
    window->m_pSysParameter->model.modelText6 = QStringLiteral("COM1,COM2");
    // Guards the two at() calls below.
    ASSERT_GE(window->link_tree_items.size(), 2);
    QTreeWidgetItem *com1 = window->link_tree_items.at(0);
    QTreeWidgetItem *com2 = window->link_tree_items.at(1);
    openEntry(window->tree_sys_param, [&](QDialog *d) { chooseModel(this, d, QStringLiteral("EK035A"), -1); });
    // Makes sure the model was really changed before the entries are judged.
    ASSERT_EQ(window->m_pSysParameter->model.modelName, QStringLiteral("EK035A"));
    EXPECT_FALSE(com1->isDisabled());
    EXPECT_TRUE(com2->isDisabled());
    // The way back matters too: an entry greyed once must be enabled again when the model has the
    // port.
    openEntry(window->tree_sys_param, [&](QDialog *d) { chooseModel(this, d, QStringLiteral("EK070A"), -1); });
    EXPECT_FALSE(com1->isDisabled());
    EXPECT_FALSE(com2->isDisabled());
}

// A model of another series at the same place of its list is another model all the same: the
// project takes on its page, whatever index the model list shows it at.
TEST_F(Adaptation, AModelOfAnotherSeriesAtTheSameListIndexIsApplied)
{
    openWindow(0, QStringLiteral("EK043A"), 1, 480, 272);
    TvnDrawScene *screen = addScene(0, QStringLiteral("Main"), 480, 272);
    openEntry(window->tree_sys_param, [&](QDialog *d) {
        auto *models = d->findChild<QComboBox *>(QStringLiteral("comboBox"));
        // Remembered before the series changes, as the model list is about to show other models.
        const int opened = models->currentIndex();
        ASSERT_EQ(models->currentText(), QStringLiteral("EK043A"));
        auto *series = d->findChild<QComboBox *>(QStringLiteral("comboBox_HMISeries"));
        // The series goes first, because QRA070 is looked up in the list of the series then shown.
        series->setCurrentIndex(series->findText(QStringLiteral("QRA")));
        models->setCurrentIndex(models->findText(QStringLiteral("QRA070")));
        // With the same index before and after, a comparison of list indexes would see no change;
        // comparing the models does.
        ASSERT_EQ(models->currentIndex(), opened) << "the case needs the same index";
    });
    const SysParameter &s = *window->m_pSysParameter;
    EXPECT_EQ(s.model.modelName, QStringLiteral("QRA070"));
    EXPECT_EQ(s.model.pixelText, QStringLiteral("800*480"));
    EXPECT_EQ(QSize(s.options.screenWidth, s.options.screenHeight), QSize(800, 480));
    EXPECT_EQ(screen->m_pageRect, QRectF(0, 0, 800, 480));
}

TEST_F(Adaptation, LineWidthsEndMarksAndLockMarksSurviveTheRescale)
{
    openWindow(0, QStringLiteral("EK043A"), 1, 480, 272);
    TvnDrawScene *screen = addScene(0, QStringLiteral("Main"), 480, 272);
    // A width other than the helper's default of 1, so a rescale that rebuilt the item with the
    // default pen would be noticed.
    QRectItem *thick = rectAt(screen, QRectF(30, 30, 60, 40), 3);
    QPainterPath path(QPointF(100, 100));
    path.lineTo(200, 150);
    auto *curve = new QLineCircleItem(path, nullptr);
    screen->addItemEx(curve, -1);
    curve->setArrowType(2);
    QRectItem *locked = rectAt(screen, QRectF(240, 136, 50, 30));
    // A locked item consists of several things: it cannot be moved, its base shows the lock, and a
    // mark lies at its corner. The test sets them up one after another.
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    TvnDrawItemBase *base = TvnDrawScene::drawBase(locked);
    // The base is used through this pointer from here on, also after the rescale, so it must
    // exist.
    ASSERT_NE(base, nullptr);
    base->setShowLock(true);
    SystemPropertyDialog::moveLockMark(locked, screen);
    // The mark must exist now, as its position is read after the rescale.
    ASSERT_NE(base->m_lockRect, nullptr);
    const QRectF lockedBefore = locked->sceneBoundingRect();

    openEntry(window->tree_sys_param, [&](QDialog *d) { chooseModel(this, d, QStringLiteral("EK070A"), -1); });
    EXPECT_EQ(thick->getLineWidth(), 3);
    EXPECT_EQ(curve->getArrowType(), 2);
    const QRectF lockedAfter = locked->sceneBoundingRect();
    // The width is a floating-point value and is multiplied first, so 800 / 480 is not cut to 1 by
    // integer division. A drawn width of 51 becomes 85.
    EXPECT_NEAR(lockedAfter.width(), lockedBefore.width() * 800 / 480, 1.5);
    // Compared exactly, without a tolerance: the mark is placed at the item's new corner, not
    // scaled on its own.
    EXPECT_EQ(base->m_lockRect->pos(), lockedAfter.topLeft());
}

// The bitmap a switch shows for its state and the pictures of a GIF display cover their item's
// new rectangle; a switch showing a vector picture keeps the picture the resize gave it.
TEST_F(Adaptation, BitmapPicturesFitTheirItemsNewRectangle)
{
    // A 2 to 1 picture for square items, so covering the item means stretching it, not keeping its
    // proportions.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.path() + QStringLiteral("/state.png");
    // Saved to disk because the switch refers to its state picture by path.
    ASSERT_TRUE(image.save(path));

    openWindow(0, QStringLiteral("EK043A"), 1, 480, 272);
    TvnDrawScene *screen = addScene(0, QStringLiteral("Main"), 480, 272);
    auto *button = new SwitchItem;
    button->initDefault();
    SwitchStatePicture bitmap;
    bitmap.nPicType = 0;
    bitmap.sPath = path;
    // Both states get the same picture, so it does not matter which of them the switch shows.
    button->m_pictures = {bitmap, bitmap};
    button->setStatePicture(path, 0, 255, QColor());
    screen->addItemEx(button, -1);
    button->setPos(48, 68);
    auto *lamp = new SwitchItem;
    lamp->initDefault();
    lamp->m_pictures = {SwitchStatePicture(), SwitchStatePicture()};
    // Type 1 stands for a vector picture, against the 0 of the bitmap above.
    lamp->m_pictures[0].nPicType = 1;
    screen->addItemEx(lamp, -1);
    lamp->setPos(300, 100);
    // Recorded before the change, since the expected width is worked out from it.
    const QRectF lampPicture = lamp->getPicItem()->sceneBoundingRect();

    auto *gif = new QStaticPictureItem;
    gif->addToGroup(new QRectItem(QRectF(0, 0, 100, 100), nullptr));
    // Shown at 100 x 100 from a 40 x 20 source, so it covers the display before the rescale as
    // well.
    auto *frame = new QPixmapItem(QPixmap::fromImage(image), QSize(100, 100));
    gif->addToGroup(frame);
    screen->addItemEx(gif, -1);
    gif->setPos(200, 100);

    openEntry(window->tree_sys_param, [&](QDialog *d) { chooseModel(this, d, QStringLiteral("EK070A"), -1); });
    struct Fitted {
        const char *what;
        QGraphicsItem *item;
        QGraphicsItem *picture;
    };
    // The switch is asked for its picture item after the rescale, so it may have made a new one.
    // The frame is the pointer from before, so the GIF display has to refit the frame it holds.
    for (const Fitted &f : {Fitted{"switch", button, button->getPicItem()}, Fitted{"GIF display", gif, frame}}) {
        SCOPED_TRACE(f.what);
        // Must hold before the static_cast below, which does not check the type itself.
        ASSERT_EQ(f.picture->type(), PixmapItemType);
        const QRectF rect = f.item->sceneBoundingRect();
        EXPECT_NEAR(rect.width(), 100 * 800.0 / 480, 1.5);
        const QRectF shown = f.picture->sceneBoundingRect();
        EXPECT_NEAR(shown.left(), rect.left(), 0.5);
        EXPECT_NEAR(shown.top(), rect.top(), 0.5);
        const QSize size = static_cast<QPixmapItem *>(f.picture)->pixmap().size();
        // The bitmap itself must have the item's rounded size; a small bitmap enlarged by a
        // transformation would cover the same area and still fail here.
        EXPECT_EQ(size, QSize(QPixmapItem::roundedSize(rect.width()), QPixmapItem::roundedSize(rect.height())));
    }
    const QRectF lampNow = lamp->getPicItem()->sceneBoundingRect();
    EXPECT_NEAR(lampNow.width(), lampPicture.width() * 800 / 480, 1.5);
}

TEST_F(Adaptation, KeyboardsRefitThemselvesAndTheStartScreenTakesOnlyThePage)
{
    openWindow(0, QStringLiteral("EK043A"), 1, 480, 272);
    addScene(0, QStringLiteral("Main"), 480, 272);
    // Kind 2 makes a keyboard, where 0 makes a screen and 1 a window.
    TvnDrawScene *keyboard = addScene(2, QStringLiteral("Keys"), 480, 272);
    // Built by hand instead of through addScene, since the start scene is held by a pointer of its
    // own.
    auto *logo = new TvnDrawScene(window.get());
    logo->setPageRect(0, 0, 480, 272);
    // A plain Qt item placed off the corner, so that scaling would change both its position and
    // its size.
    auto *logoItem = new QGraphicsRectItem(10, 10, 40, 40);
    logo->addItem(logoItem);
    // The scene, the flag and the path together give the project a start screen.
    window->startScene = logo;
    window->m_pSysParameter->startLogoEnabled = true;
    window->m_pSysParameter->startLogoPicture = QStringLiteral("logo.bmp");

    openEntry(window->tree_sys_param, [&](QDialog *d) { chooseModel(this, d, QStringLiteral("EK070A"), -1); });
    // The expected size comes from the keyboard fitter and not from the factor between the two
    // pages.
    EXPECT_EQ(keyboard->m_pageRect.size(), QSizeF(KeyboardFitter::pageSizeFor(QStringLiteral("EK070A"))));
    EXPECT_EQ(logo->m_pageRect, QRectF(0, 0, 800, 480));
    // The default pen is 1 wide and adds 0.5 on each side, so the untouched item measures 41 x 41
    // from 9.5, 9.5. Scaled to the new page it would be about 68 wide.
    EXPECT_EQ(logoItem->sceneBoundingRect(), QRectF(10, 10, 40, 40).adjusted(-0.5, -0.5, 0.5, 0.5));
    EXPECT_EQ(window->m_pSysParameter->model.modelName, QStringLiteral("EK070A"));
    // The model name is held in two places, and both must change together.
    EXPECT_EQ(window->m_pNewProjectInfo->modelName, QStringLiteral("EK070A"));
}

TEST_F(Adaptation, AModelWithoutAUsableSizeLeavesTheProjectAsItWas)
{
    QFile file(dir.path() + QStringLiteral("/ZEROmodel.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // ZERO1 has a width of 0 and ZERO2 has no height after the star: one size is readable but
    // useless, the other incomplete.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TVNModel>\n"
               "  <Model name=\"ZERO1\"><Pixels>0*480</Pixels></Model>\n"
               "  <Model name=\"ZERO2\"><Pixels>800*</Pixels></Model>\n</TVNModel>\n");
    // Closed before loading, so that the text is written out when the catalogue reads the file.
    file.close();
    ModelCatalog::instance().loadModelCatalogue(file.fileName());
    for (const char *bad : {"ZERO1", "ZERO2"}) {
        SCOPED_TRACE(bad);
        openWindow(0, QStringLiteral("EK070A"), 1, 800, 480);
        TvnDrawScene *screen = addScene(0, QStringLiteral("Main"), 800, 480);
        QRectItem *item = rectAt(screen, QRectF(100, 100, 50, 50));
        // The reference is the drawn rectangle, so the comparison afterwards can be exact: an item
        // left alone does not move by a fraction.
        const QRectF before = item->sceneBoundingRect();
        const QString pixelsBefore = window->m_pSysParameter->model.pixelText;
        openEntry(window->tree_sys_param, [&](QDialog *d) {
            auto *models = d->findChild<QComboBox *>(QStringLiteral("comboBox"));
            // The entry is added by hand because the list shows the models of the chosen series.
            // It carries just the name, which is enough to choose the model.
            models->addItem(QString::fromLatin1(bad));
            models->setCurrentIndex(models->count() - 1);
        });
        EXPECT_EQ(item->sceneBoundingRect(), before);
        EXPECT_EQ(screen->m_pageRect, QRectF(0, 0, 800, 480));
        EXPECT_EQ(window->m_pSysParameter->model.panelWidth, 800);
        // The model data must stay whole: taking the new pixel text while refusing the size would
        // leave a project that contradicts itself.
        EXPECT_EQ(window->m_pSysParameter->model.pixelText, pixelsBefore);
    }
}

} // namespace
