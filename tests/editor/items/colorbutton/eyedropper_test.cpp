// The eyedropper reads real screen pixels, so it runs on an X server of its own: the test starts
// Xvfb and runs this program again there for the part that needs the screen.
#include "colorbutton.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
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

bool xdotool(const QStringList &args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

TEST(ColorButtonEyedropper, ReadsTheScreenUnderThePointerOnAnXServer)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    ASSERT_FALSE(xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        << "the test needs Xvfb and xdotool";
    QProcess server;
    // The server picks a free display and writes its number to us.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("800x600x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(5000));
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display";
    const QString display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QLatin1String(kChildFlag), QStringLiteral("1"));
    // Under the sanitizers the X client libraries' own allocations at exit are no finding here.
    const QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
    if (!sanitizer.isEmpty())
        env.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ColorButtonEyedropperOnX.*")});
    const bool finished = child.waitForFinished(60000);
    const QByteArray output = child.readAll();
    server.terminate();
    server.waitForFinished(5000);
    ASSERT_TRUE(finished) << output.constData();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

// The half that needs the screen. It exists only in the copy of this program that the test
// above runs on its own X server, so a plain run lists no test that cannot run there.
class EyedropperOnX : public ::testing::Test
{
public:
    void TestBody() override;
};

const bool kOnXRegistered = [] {
    if (qEnvironmentVariableIsEmpty(kChildFlag))
        return false;
    ::testing::RegisterTest("ColorButtonEyedropperOnX", "LeftPressTakesTheScreenColorAndRightPressOnlyCloses", nullptr,
                            nullptr, __FILE__, __LINE__, []() -> ::testing::Test * { return new EyedropperOnX; });
    return true;
}();

void EyedropperOnX::TestBody()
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
        ASSERT_TRUE(xdotool({QStringLiteral("click"), QString::number(c.mouseButton)}));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 3000);
        QTest::qWait(200);
        EXPECT_EQ(button.color(), c.expected);
        EXPECT_EQ(target.presses, 0) << "the press that picks reaches no window";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
