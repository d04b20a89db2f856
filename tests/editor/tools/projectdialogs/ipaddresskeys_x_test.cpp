// The address entry under real keys on an X server of the test's own: offscreen, the focus a
// box takes from a key and the Tab that the window system hands to focus changes are not there.
#include "../../../support/realinput.h"
#include "ipaddresswidget.h"

#include <QApplication>
#include <QLineEdit>

#include <functional>

namespace {

const char *const kOnXFlag = "TVN_IP_ADDRESS_ON_X";

TEST(IpAddressWidgetOnX, RealKeysInTheAddressEntry)
{
    runOnOwnXServer(QStringLiteral("1024x768"), true, kOnXFlag, QStringLiteral("IpAddressRealInput.*"));
}

// Every key press but Tab and "." empties a box that shows a lone 0, the marker key of
// keysDelivered included, so these tests wait on what each key brings about instead.
class IpAddressRealInput : public ::testing::Test
{
protected:
    static bool keyThen(const char *name, const std::function<bool()> &until)
    {
        return RealInput::key(name) && QTest::qWaitFor(until, 60000);
    }
    static bool typeThen(const QString &text, const std::function<bool()> &until)
    {
        return RealInput::typeText(text) && QTest::qWaitFor(until, 60000);
    }
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, IpAddressRealInput, name)

REAL_INPUT_TEST(DotAndTabMoveOnBackspaceGoesBackAndATypedDigitReplacesALoneZero)
{
    IpAddressWidget widget;
    QLineEdit *const *box = widget.m_boxes;
    ASSERT_TRUE(widget.setText(QStringLiteral("10.0.0.0")));
    ASSERT_TRUE(RealInput::showActive(&widget));
    // A window only just made active can lose its first key: the 7 below was lost once on a busy
    // machine. The marker keys land in the first box, whose 10 they leave alone.
    ASSERT_TRUE(keysArrive());
    ASSERT_EQ(box[0]->text().toStdString(), "10");
    ASSERT_TRUE(RealInput::clickOn(box[1]) && QTest::qWaitFor([&] { return box[1]->hasFocus(); }, 60000));

    ASSERT_TRUE(typeThen(QStringLiteral("7"), [&] { return box[1]->text() == QLatin1String("7"); }))
        << "a typed digit replaces a lone 0";
    ASSERT_TRUE(typeThen(QStringLiteral("."), [&] { return box[2]->hasFocus(); })) << "\".\" moves to the next box";
    EXPECT_EQ(box[1]->text().toStdString(), "7") << "and types nothing";
    EXPECT_EQ(box[2]->selectedText().toStdString(), "0") << "a box taking the focus is selected";
    ASSERT_TRUE(keyThen("Tab", [&] { return box[3]->hasFocus(); })) << "Tab moves to the next box";
    EXPECT_EQ(box[2]->text().toStdString(), "0") << "and is no key that empties the 0";
    EXPECT_EQ(box[3]->selectedText().toStdString(), "0");
    ASSERT_TRUE(typeThen(QStringLiteral("25"), [&] { return box[3]->text() == QLatin1String("25"); }));
    EXPECT_EQ(widget.text().toStdString(), "10.7.0.25");

    // Backspace empties the box, then in an empty box goes back to the previous one, whose lone
    // 0 the next Backspace takes before it goes back again.
    ASSERT_TRUE(keyThen("BackSpace", [&] { return box[3]->text() == QLatin1String("2"); }));
    ASSERT_TRUE(keyThen("BackSpace", [&] { return box[3]->text().isEmpty(); }));
    EXPECT_EQ(widget.text().toStdString(), "10.7.0.") << "an empty fourth box ends in the separator";
    ASSERT_TRUE(keyThen("BackSpace", [&] { return box[2]->hasFocus(); }));
    ASSERT_TRUE(keyThen("BackSpace", [&] { return box[1]->hasFocus(); }));
    EXPECT_TRUE(box[2]->text().isEmpty()) << "the lone 0 went first";
    EXPECT_EQ(widget.text(), QString()) << "an empty third box leaves no address";

    // In the first box Backspace stays there: a digit typed after it lands in that box.
    ASSERT_TRUE(RealInput::clickOn(box[0]) && QTest::qWaitFor([&] { return box[0]->hasFocus(); }, 60000));
    ASSERT_TRUE(keyThen("End", [] { return true; }));
    ASSERT_TRUE(keyThen("BackSpace", [&] { return box[0]->text() == QLatin1String("1"); }));
    ASSERT_TRUE(keyThen("BackSpace", [&] { return box[0]->text().isEmpty(); }));
    RealInput::key("BackSpace");
    ASSERT_TRUE(typeThen(QStringLiteral("9"), [&] { return !box[0]->text().isEmpty() || box[1]->text() != QLatin1String("7"); }));
    EXPECT_EQ(box[0]->text().toStdString(), "9");
    EXPECT_TRUE(box[0]->hasFocus());
}

} // namespace
