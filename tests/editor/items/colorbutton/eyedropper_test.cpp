// The eyedropper reads real screen pixels, so it runs on an X server of its own: the test starts
// Xvfb and runs this program again there for the part that needs the screen.
#include "../../../support/ownxserver.h"
#include "colorbutton.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

const char *const kChildFlag = "TVN_EYEDROPPER_ON_X";

// Waits for a condition that, once reached, holds until the test acts again.
bool eventually(const std::function<bool()> &reached)
{
    return QTest::qWaitFor(reached, 10000);
}

// The field's text once it reads `text`, or what it read when the wait gave up.
QString fieldReads(const QLineEdit *field, const QString &text)
{
    eventually([&] { return field->text() == text; });
    return field->text();
}

class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

TEST(ColorButtonEyedropper, ReadsTheScreenUnderThePointerOnAnXServer)
{
    runOnOwnXServer(QStringLiteral("800x600"), false, kChildFlag, QStringLiteral("ColorButtonEyedropperOnX.*"));
}

// The half that needs the screen. It exists only in the copy of this program that the test
// above runs on its own X server, so a plain run lists no test that cannot run there.
class ColorButtonEyedropperOnX : public ::testing::Test
{
protected:
    // A plain window of one colour where the pointer will pick, and the button shown apart
    // from it; whether both have come up on the screen.
    bool stage(const QColor &colour, const QRect &where)
    {
        target.setWindowFlag(Qt::FramelessWindowHint);
        target.setAutoFillBackground(true);
        QPalette palette = target.palette();
        palette.setColor(QPalette::Window, colour);
        target.setPalette(palette);
        target.setGeometry(where);
        target.show();
        button.setWindowFlag(Qt::FramelessWindowHint);
        button.setGeometry(20, 20, 60, 24);
        button.show();
        return QTest::qWaitForWindowExposed(&target) && QTest::qWaitForWindowExposed(&button);
    }

    PressCounter target;
    ColorButton button;
};

OWN_X_SERVER_TEST(kChildFlag, ColorButtonEyedropperOnX, LeftPressTakesTheScreenColorAndRightPressOnlyCloses)
{
    ASSERT_TRUE(stage(QColor(0x33, 0x66, 0xcc), QRect(400, 300, 200, 150)));
    auto *name = button.findChild<QLineEdit *>(QStringLiteral("ColorName"));
    ASSERT_TRUE(name);

    struct Case {
        int mouseButton;
        QColor expected;
    } cases[] = {{1, QColor(0x33, 0x66, 0xcc)}, {3, QColor(Qt::black)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mouseButton);
        button.setColor(QColor(Qt::black));
        QMenu *popup = button.menu();
        popup->popup(button.mapToGlobal(QPoint(0, button.height())));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        EXPECT_EQ(name->text(), QStringLiteral("#000000"));
        // A pointer put where it already rests does not move; each case comes in from elsewhere.
        QCursor::setPos(480 + 10 * c.mouseButton, 375);
        ASSERT_EQ(fieldReads(name, QStringLiteral("#3366cc")), QStringLiteral("#3366cc"));
        ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("click"), QString::number(c.mouseButton)}));
        ASSERT_TRUE(eventually([popup] { return !popup->isVisible(); }));
        EXPECT_EQ(button.color(), c.expected);
        EXPECT_EQ(target.presses, 0) << "the press that picks reaches no window";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

OWN_X_SERVER_TEST(kChildFlag, ColorButtonEyedropperOnX, APaletteCellNamesItsColourAndTheRestOfThePopupNothing)
{
    ASSERT_TRUE(stage(QColor(0x11, 0xaa, 0x44), QRect(500, 350, 200, 150)));
    auto *name = button.findChild<QLineEdit *>(QStringLiteral("ColorName"));
    auto *preview = button.findChild<QLabel *>(QStringLiteral("CurrentColor"));
    ASSERT_TRUE(name && preview);
    QToolButton *red = nullptr;
    QToolButton *more = nullptr;
    for (QToolButton *tool : button.menu()->findChildren<QToolButton *>()) {
        if (!tool->defaultAction())
            more = tool;
        else if (tool->defaultAction()->data().value<QColor>() == ColorButton::standardColor(2, 6))
            red = tool;
    }
    ASSERT_TRUE(red && more);

    QMenu *popup = button.menu();
    popup->popup(button.mapToGlobal(QPoint(0, button.height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    EXPECT_EQ(name->text(), QStringLiteral("#000000"));

    // Row 3, column 7 is pure red.
    QCursor::setPos(red->mapToGlobal(red->rect().center()));
    ASSERT_EQ(fieldReads(name, QStringLiteral("#ff0000")), QStringLiteral("#ff0000"));
    EXPECT_EQ(preview->styleSheet(), QStringLiteral("background:#ff0000"));

    // Over "More Color", the field and the preview the field keeps its text. The pointer's
    // moves are handled in order, so once the grey cell visited next is named, the move over
    // the widget has been handled too.
    QToolButton *grey = nullptr;
    for (QToolButton *tool : popup->findChildren<QToolButton *>()) {
        if (tool->defaultAction() && tool->defaultAction()->data().value<QColor>() == ColorButton::standardColor(0, 0))
            grey = tool;
    }
    ASSERT_TRUE(grey);
    for (QWidget *over : {static_cast<QWidget *>(more), static_cast<QWidget *>(name), static_cast<QWidget *>(preview)}) {
        SCOPED_TRACE(over->metaObject()->className());
        QCursor::setPos(red->mapToGlobal(red->rect().center()));
        ASSERT_EQ(fieldReads(name, QStringLiteral("#ff0000")), QStringLiteral("#ff0000"));
        QStringList texts;
        const QMetaObject::Connection watch =
            QObject::connect(name, &QLineEdit::textChanged, [&texts](const QString &t) { texts << t; });
        QCursor::setPos(over->mapToGlobal(over->rect().center()));
        QCursor::setPos(grey->mapToGlobal(grey->rect().center()));
        fieldReads(name, QStringLiteral("#d6d6d6"));
        QObject::disconnect(watch);
        EXPECT_EQ(texts, QStringList{QStringLiteral("#d6d6d6")});
    }

    // A typed text gives way to the screen colour under the pointer once it leaves the popup.
    name->setText(QStringLiteral("blue"));
    EXPECT_EQ(preview->styleSheet(), QStringLiteral("background:blue"));
    QCursor::setPos(600, 425);
    ASSERT_EQ(fieldReads(name, QStringLiteral("#11aa44")), QStringLiteral("#11aa44"));
    EXPECT_EQ(button.color(), QColor(Qt::black)) << "moving only names a colour";

    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(eventually([popup] { return !popup->isVisible(); }));
    EXPECT_EQ(button.color(), QColor(Qt::black));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(target.presses, 0);
}

// The popup's frame ends at its last pixel: the pixel beside it is the screen's, read as the
// pointer reaches it, while the frame's own last column and row still count as the popup.
OWN_X_SERVER_TEST(kChildFlag, ColorButtonEyedropperOnX, TheFrameEndsAtItsLastPixel)
{
    // The plain colour lies behind the whole screen, so every pixel beside the popup shows it.
    ASSERT_TRUE(stage(QColor(0x22, 0x88, 0xdd), QRect(0, 0, 800, 600)));
    auto *name = button.findChild<QLineEdit *>(QStringLiteral("ColorName"));
    ASSERT_TRUE(name);
    QToolButton *red = nullptr;
    for (QToolButton *tool : button.menu()->findChildren<QToolButton *>()) {
        if (tool->defaultAction() && tool->defaultAction()->data().value<QColor>() == ColorButton::standardColor(2, 6))
            red = tool;
    }
    ASSERT_TRUE(red);

    QMenu *popup = button.menu();
    popup->popup(button.mapToGlobal(QPoint(0, button.height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const QRect frame = popup->frameGeometry();
    ASSERT_LT(frame.right() + 60, 800);
    ASSERT_LT(frame.bottom() + 60, 600);

    struct Case {
        const char *where;
        QPoint at;
        bool screen; // whether the pixel is the screen's rather than the popup's
    } cases[] = {
        {"last column", QPoint(frame.right(), frame.center().y()), false},
        {"last row", QPoint(frame.center().x(), frame.bottom()), false},
        {"beside the last column", QPoint(frame.right() + 1, frame.center().y()), true},
        {"below the last row", QPoint(frame.center().x(), frame.bottom() + 1), true},
    };
    // Each case comes in from the other side of the edge, so the pointer's shape tells that the
    // move has been handled: the arrow over the popup, the dropper over the screen.
    const QPoint farOutside(frame.right() + 60, frame.bottom() + 60);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        const QString before = c.screen ? QStringLiteral("#ff0000") : QStringLiteral("#2288dd");
        QCursor::setPos(c.screen ? red->mapToGlobal(red->rect().center()) : farOutside);
        ASSERT_EQ(fieldReads(name, before), before);
        QCursor::setPos(c.at);
        const Qt::CursorShape shape = c.screen ? Qt::BitmapCursor : Qt::ArrowCursor;
        EXPECT_TRUE(eventually([shape] {
            return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == shape;
        }));
        EXPECT_EQ(fieldReads(name, QStringLiteral("#2288dd")), QStringLiteral("#2288dd"));
    }
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(eventually([popup] { return !popup->isVisible(); }));
}

} // namespace
