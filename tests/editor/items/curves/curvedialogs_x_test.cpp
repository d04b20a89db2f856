// The X-Y curve dialog as a person uses it on a real window system: an X server of the test's
// own with a window manager, every key a real input event sent through the server.
#include "../../../support/realinput.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "../movetrack/dialogharness.h"
#include "curvesfixture.h"
#include "language.h"
#include "xytrenddlg.h"
#include "xytrendgendlg.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_XYCURVE_ON_X";

TEST(XYCurveDialogOnX, RealKeysOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("XYCurveDialogRealInput.*"));
}

class XYCurveDialogRealInput : public testing::Test
{
protected:
    void open(XYtrend *item)
    {
        dialog = std::make_unique<XYTrendDlg>(item, window.get());
        ASSERT_TRUE(showActive(dialog.get()));
    }
    QLineEdit *edit(const char *name) const
    {
        return dialog->m_pGenDlg->findChild<QLineEdit *>(QLatin1String(name));
    }
    bool closed() const { return !dialog->isVisible(); }

    std::unique_ptr<MainWindow> window = panelProjectWindow();
    std::unique_ptr<XYTrendDlg> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, XYCurveDialogRealInput, name)

// OK is the default button: Return on a new curve's defaults accepts it with its curve.
REAL_INPUT_TEST(ReturnAcceptsANewCurve)
{
    open(nullptr);
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("accept"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->isDefault());
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_NE(dialog->item(), nullptr);
    EXPECT_EQ(dialog->item()->m_nChannelNum, 1);
}

// A minimum typed and confirmed with Return is the one the check sees: the refusal is shown in
// a box titled "Pelrin HMI" with its one OK button in the dialog's language, Return closes the
// box and leaves the dialog open, and Escape then cancels it without an item.
REAL_INPUT_TEST(ATypedValueIsRefusedOnReturnAndEscapeThenCancels)
{
    for (int language : {0, 1}) {
        const int saved = g_bEnglish;
        g_bEnglish = language;
        std::unique_ptr<XYtrend> curve(makeFiguredXY(1));
        curve->m_nDataType = 2; // 16-bit unsigned
        open(curve.get());
        QLineEdit *minimum = edit("LE_Min");
        ASSERT_TRUE(minimum);
        ASSERT_TRUE(clickOn(minimum));
        ASSERT_TRUE(QTest::qWaitFor([minimum] { return minimum->hasFocus(); }, 60000));
        ASSERT_TRUE(key("ctrl+a"));
        ASSERT_TRUE(QTest::qWaitFor([minimum] { return minimum->selectedText() == minimum->text(); }, 60000));
        // A text that begins with a minus would read as an option of the typing tool.
        ASSERT_TRUE(key("minus"));
        ASSERT_TRUE(typeText(QStringLiteral("1")));
        ASSERT_TRUE(QTest::qWaitFor([minimum] { return minimum->text() == QStringLiteral("-1"); }, 60000));
        ShownBox shown;
        QTimer watch;
        noteNextBox(watch, shown);
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !shown.text.isEmpty() && !qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); },
            60000));
        EXPECT_EQ(shown.title, QStringLiteral("Pelrin HMI"));
        EXPECT_EQ(shown.text, language ? QStringLiteral("channel 1 Mininvalid value!")
                                       : QStringLiteral("第1个通道 最小值是无效值!"));
        EXPECT_EQ(shown.buttons, language ? QStringLiteral("OK") : QStringLiteral("确定"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->item(), nullptr);
        ASSERT_TRUE(key("Escape"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(dialog->item(), nullptr);
        EXPECT_EQ(curve->m_channels[0].dMin, 0.0);
        dialog.reset();
        g_bEnglish = saved;
    }
}

} // namespace
