// The eyedropper reads real screen pixels, so it runs on an X server of its own: the test starts
// Xvfb and runs this program again there for the part that needs the screen.
#include "../../../support/ownxserver.h"
#include "colorbutton.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const char *const kChildFlag = "TVN_EYEDROPPER_ON_X";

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
};

OWN_X_SERVER_TEST(kChildFlag, ColorButtonEyedropperOnX, LeftPressTakesTheScreenColorAndRightPressOnlyCloses)
{
    PressCounter target;
    target.setWindowFlag(Qt::FramelessWindowHint);
    target.setAutoFillBackground(true);
    QPalette palette = target.palette();
    palette.setColor(QPalette::Window, QColor(0x33, 0x66, 0xcc));
    target.setPalette(palette);
    target.setGeometry(400, 300, 200, 150);
    target.show();
    ColorButton button;
    button.setWindowFlag(Qt::FramelessWindowHint);
    button.setGeometry(20, 20, 60, 24);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QTest::qWait(300);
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
        QTest::qWait(200);
        EXPECT_EQ(name->text(), QStringLiteral("#000000"));
        QCursor::setPos(500, 375);
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("#3366cc"), 3000);
        ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("click"), QString::number(c.mouseButton)}));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 3000);
        QTest::qWait(200);
        EXPECT_EQ(button.color(), c.expected);
        EXPECT_EQ(target.presses, 0) << "the press that picks reaches no window";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
