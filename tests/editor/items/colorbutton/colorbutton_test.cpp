/*
 * Drives a real ColorButton through its three ways of choosing a colour: the modal colour dialog,
 * the palette cells and the name field in its popup. Each test acts as a user would and then
 * compares the held colour, the chosen flag and the colorChanged count. Because a modal dialog
 * blocks its caller, its answer is queued with whenColorDialogOpens before the call that opens it.
 * The popup tests also watch the application's override cursor, which is shared state that has to
 * be gone once the popup closes.
 */
#include "colorbutton.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Plays the user's part in the next modal colour dialog once it is up.
void whenColorDialogOpens(std::function<void(QColorDialog *)> play)
{
    // Returns at once, and the timer then fires inside the dialog's own event loop while the
    // opening call is still blocked. Both captures are copies because this frame is gone by then,
    // but whatever play itself captured by reference must live until the dialog closes. Call it
    // once per dialog, since the timer runs until it finds one.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, play] {
        if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
            // Stopped before play runs, so no later tick can answer the same dialog a second time.
            poll->stop();
            poll->deleteLater();
            play(dialog);
        }
    });
    poll->start();
}

// Finds the cell's action by the colour in its data, not by its place in the grid. Actions without
// a colour yield an invalid QColor and so don't match a valid palette colour. If two cells shared
// a colour, the first one found would be returned; null means no match.
QAction *paletteCell(ColorButton &button, int row, int column)
{
    const QColor wanted = ColorButton::standardColor(row, column);
    for (QAction *action : button.findChildren<QAction *>()) {
        if (action->data().value<QColor>() == wanted)
            return action;
    }
    return nullptr;
}

TEST(ColorButtonTest, NewButtonHoldsBlackNotChosenAndEveryColorIsEmitted)
{
    ColorButton button;
    EXPECT_EQ(button.color(), QColor(Qt::black));
    EXPECT_FALSE(button.isColorChosen());
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    button.setColor(QColor(Qt::black));
    button.setColor(QColor(Qt::black));
    EXPECT_EQ(changed.count(), 2) << "an equal colour is emitted too";
    // Setting a colour from code leaves the flag alone; the dialog tests below show an accept
    // raising it.
    EXPECT_FALSE(button.isColorChosen());
    EXPECT_EQ(ColorButton::standardColor(2, 6), QColor(255, 0, 0));
    EXPECT_EQ(ColorButton::standardColor(4, 0), QColor(0, 0, 0));
    int cells = 0;
    // The button may own actions that carry no colour, so only those with a valid one count as
    // cells.
    for (QAction *action : button.findChildren<QAction *>())
        cells += action->data().value<QColor>().isValid() ? 1 : 0;
    EXPECT_EQ(cells, ColorButton::kPaletteRows * ColorButton::kPaletteColumns);
}

// The chosen flag is what tells an accept that changed nothing from a cancel: both end on (40, 50,
// 60), but the accept sets the flag and emits once, while the cancel does neither.
TEST(ColorButtonTest, ModalUseTakesOnlyAnAcceptedColor)
{
    struct Case {
        const char *name;
        bool accept;
        QColor picked;
        QColor expected;
        bool chosen;
        int emitted;
    } cases[] = {
        {"accepted", true, QColor(10, 120, 230), QColor(10, 120, 230), true, 1},
        {"accepted unchanged", true, QColor(40, 50, 60), QColor(40, 50, 60), true, 1},
        {"cancelled", false, QColor(10, 120, 230), QColor(40, 50, 60), false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ColorButton chooser;
        chooser.setColor(QColor(40, 50, 60)); // the push button's window colour
        // Attached after the starting colour is set, so that emission stays out of the count.
        QSignalSpy changed(&chooser, &ColorButton::colorChanged);
        QColor offered;
        whenColorDialogOpens([&](QColorDialog *dialog) {
            offered = dialog->currentColor();
            // Picked in the cancelled case too, which proves that reject drops a colour already
            // selected in the dialog.
            dialog->setCurrentColor(c.picked);
            c.accept ? dialog->accept() : dialog->reject();
        });
        chooser.showColorDialog();
        EXPECT_EQ(offered, QColor(40, 50, 60)) << "the dialog starts from the current colour";
        EXPECT_EQ(chooser.isColorChosen(), c.chosen);
        EXPECT_EQ(chooser.color(), c.expected);
        EXPECT_EQ(changed.count(), c.emitted);
    }
}

TEST(ColorButtonTest, ChooseColorRunsTheDialogOnTheGivenColorAndAnswersAcceptOrCancel)
{
    struct Case {
        const char *name;
        QColor current;
        bool accept;
        QColor picked;
        bool answer;
        QColor expected; // what *chosen holds afterwards
    } cases[] = {
        {"accepted", QColor(40, 50, 60), true, QColor(10, 120, 230), true, QColor(10, 120, 230)},
        {"accepted unchanged", QColor(40, 50, 60), true, QColor(40, 50, 60), true, QColor(40, 50, 60)},
        {"accepted from black", QColor(Qt::black), true, QColor(255, 255, 0), true, QColor(255, 255, 0)},
        {"cancelled", QColor(40, 50, 60), false, QColor(10, 120, 230), false, QColor(7, 8, 9)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QColor offered;
        bool modal = false;
        whenColorDialogOpens([&](QColorDialog *dialog) {
            offered = dialog->currentColor();
            modal = dialog->isModal();
            dialog->setCurrentColor(c.picked);
            c.accept ? dialog->accept() : dialog->reject();
        });
        // A marker unlike any current or picked colour. If a cancel wrote either of them to the
        // output, the comparison with (7, 8, 9) would fail.
        QColor chosen(7, 8, 9);
        EXPECT_EQ(ColorButton::chooseColor(c.current, &chosen), c.answer);
        EXPECT_EQ(offered, c.current) << "the dialog starts from the given colour";
        EXPECT_TRUE(modal);
        EXPECT_EQ(chosen, c.expected);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
    }
}

// The flag raised by the dialog isn't cleared when a cell replaces the colour, so after (1, 2, 3)
// and then red the button holds red and still counts as chosen.
TEST(ColorButtonTest, ChosenSurvivesAPaletteCellAndTheCellSetsItsColor)
{
    ColorButton chooser;
    whenColorDialogOpens([](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->accept();
    });
    chooser.showColorDialog();
    ASSERT_TRUE(chooser.isColorChosen());
    QAction *red = paletteCell(chooser, 2, 6);
    ASSERT_TRUE(red);
    red->trigger();
    EXPECT_TRUE(chooser.isColorChosen());
    EXPECT_EQ(chooser.color(), QColor(255, 0, 0));
}

// Return commits whatever the field holds. The short form doubles each digit, so #0a0 becomes 00,
// aa, 00, which is (0, 170, 0). An unknown name or an empty field gives an invalid colour, and
// that is still stored and emitted once.
TEST(ColorButtonTest, PopupNameFieldTakesColorNamesOnReturn)
{
    struct Case {
        QString typed;
        QColor expected;
        int emitted;
    } cases[] = {
        {QStringLiteral("#ff0000"), QColor(255, 0, 0), 1},
        {QStringLiteral("red"), QColor(255, 0, 0), 1},
        {QStringLiteral("#0a0"), QColor(0, 170, 0), 1},
        {QStringLiteral("nosuchcolour"), QColor(), 1},
        {QString(), QColor(), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.typed));
        ColorButton button;
        button.resize(60, 24);
        button.show();
        QMenu *popup = button.menu();
        ASSERT_TRUE(popup);
        popup->popup(button.mapToGlobal(QPoint(0, button.height())));
        auto *name = button.findChild<QLineEdit *>(QStringLiteral("ColorName"));
        auto *preview = button.findChild<QLabel *>(QStringLiteral("CurrentColor"));
        ASSERT_TRUE(name && preview);
        EXPECT_EQ(name->text(), QStringLiteral("#000000"));
        EXPECT_EQ(preview->styleSheet(), QStringLiteral("background:#000000"));
        EXPECT_EQ(QApplication::overrideCursor() != nullptr, true) << "the eyedropper is active";
        QSignalSpy changed(&button, &ColorButton::colorChanged);
        name->setText(c.typed);
        // The preview takes the raw text as typed, before Return and without checking that it
        // names a colour.
        EXPECT_EQ(preview->styleSheet(), QStringLiteral("background:") + c.typed);
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is given back";
        EXPECT_EQ(button.color(), c.expected);
        EXPECT_EQ(changed.count(), c.emitted);
    }
}

TEST(ColorButtonTest, ThePopupHoldsTheFiftyCellsTheNameRowAndTheEyedropper)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    for (bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish);
        // The translator is needed only while the constructor runs, since the caption checked
        // below is the one set there. It is removed straight after, so the later steps and the
        // next pass run without it.
        if (inEnglish)
            QCoreApplication::installTranslator(&english);
        ColorButton button;
        QCoreApplication::removeTranslator(&english);
        EXPECT_EQ(button.popupMode(), QToolButton::MenuButtonPopup);
        QMenu *popup = button.menu();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->actions().isEmpty()) << "the menu holds no actions of its own";

        // The cells stand in the grid in the palette's rows and columns, each a 24 by 24 swatch.
        auto *grid = popup->findChild<QGridLayout *>();
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->spacing(), 2);
        int cells = 0;
        for (int r = 0; r < ColorButton::kPaletteRows; ++r) {
            for (int c = 0; c < ColorButton::kPaletteColumns; ++c) {
                QLayoutItem *at = grid->itemAtPosition(r, c);
                auto *cell = at ? qobject_cast<QToolButton *>(at->widget()) : nullptr;
                ASSERT_TRUE(cell && cell->defaultAction()) << r << "," << c;
                EXPECT_EQ(cell->defaultAction()->data().value<QColor>(), ColorButton::standardColor(r, c));
                EXPECT_EQ(cell->size(), QSize(24, 24));
                EXPECT_TRUE(cell->autoRaise());
                // Cells are owned by the button, not the menu, which is why paletteCell can search
                // the button's children.
                EXPECT_EQ(cell->defaultAction()->parent(), &button);
                ++cells;
            }
        }
        EXPECT_EQ(cells, 50);
        EXPECT_EQ(ColorButton::standardColor(2, 6), QColor(255, 0, 0));
        EXPECT_EQ(ColorButton::standardColor(0, 0), QColor(214, 214, 214));
        EXPECT_EQ(ColorButton::standardColor(4, 9), QColor(50, 135, 18));

        auto *name = popup->findChild<QLineEdit *>(QStringLiteral("ColorName"));
        auto *preview = popup->findChild<QLabel *>(QStringLiteral("CurrentColor"));
        ASSERT_TRUE(name && preview);
        EXPECT_FALSE(name->hasFrame());
        EXPECT_EQ(preview->minimumSize(), QSize(20, 20));
        EXPECT_EQ(preview->maximumSize(), QSize(20, 20));
        QStringList texts;
        for (QToolButton *tool : popup->findChildren<QToolButton *>()) {
            // Palette cells take their face from a default action; a tool button without one is
            // the entry for more colours. Comparing with a one-element list also proves there is
            // just one.
            if (!tool->defaultAction())
                texts << tool->text();
        }
        EXPECT_EQ(texts, QStringList{inEnglish ? QStringLiteral("More Color") : QString::fromUtf8("更多颜色…")});

        // While the popup is open the pointer is the eyedropper, its tip low at the left.
        button.resize(60, 24);
        button.show();
        popup->popup(button.mapToGlobal(QPoint(0, button.height())));
        const QCursor *pick = QApplication::overrideCursor();
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->pixmap().size(), QSize(16, 16));
        EXPECT_EQ(pick->hotSpot(), QPoint(1, 14));
        popup->hide();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(ColorButtonTest, ResizedButtonGetsAFittingSwatch)
{
    ColorButton button;
    button.setColor(QColor(0, 128, 255));
    button.resize(70, 30);
    button.show();
    button.grab();
    // The swatch is 8 pixels narrower than the button and as tall: 70 by 30 gives 62 by 30.
    EXPECT_EQ(button.iconSize(), QSize(62, 30));
    const QImage swatch = button.icon().pixmap(QSize(62, 30)).toImage();
    EXPECT_EQ(QColor(swatch.pixel(30, 15)), QColor(0, 128, 255));
}

TEST(ColorButtonTest, TheSwatchIsFilledWithTheHeldColourEvenAnInvalidOne)
{
    // A name that names no colour leaves the button holding an invalid colour; its swatch is
    // that colour's own fill, the same value color().rgba() hands to whoever takes it.
    for (const QColor &held : {QColor(), QColor(Qt::red)}) {
        SCOPED_TRACE(held.name().toStdString());
        ColorButton button;
        button.resize(40, 24);
        button.setColor(held);
        const QImage swatch = button.icon().pixmap(QSize(32, 24)).toImage();
        ASSERT_FALSE(swatch.isNull());
        // Compared as raw rgba because a QColor built from a pixel is always valid and could never
        // equal the invalid one.
        EXPECT_EQ(swatch.pixel(16, 12), held.rgba());
    }
}

} // namespace
