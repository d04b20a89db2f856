// The GIF display dialog as a person uses it on a real window system: an X server of the
// test's own with a window manager, every click and key a real input event sent through it.
#include "../../../support/keyopensbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "functionsfixture.h"
#include "gifdisplaydlg.h"
#include "gifdisplayitem.h"
#include "giffixture.h"
#include "ui_gifdisplaydlg.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_GIFDIALOG_ON_X";

TEST(GifDialogOnX, RealClicksAndKeysOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("GifDialogRealInput.*"));
}

class GifDialogRealInput : public testing::Test
{
protected:
    void SetUp() override { window = gifWindow(0); }

    void open(bool withPicture)
    {
        dialog = std::make_unique<QStaticPictureDlg>(nullptr, window.get());
        if (withPicture) {
            ASSERT_TRUE(dialog->choosePicture(files.gif(QStringLiteral("a.gif"), 5, 30, 20)));
        }
        ASSERT_TRUE(showActive(dialog.get()));
    }

    bool closed() const { return !dialog->isVisible(); }
    Ui_QStaticPictureDlg *ui() const { return dialog->ui; }

    GifFiles files;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QStaticPictureDlg> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, GifDialogRealInput, name)

// The dialog opens with the focus on OK; after the check box and the address field have taken
// the clicks and the typing, Return is OK and the bit control is written as typed.
REAL_INPUT_TEST(OkHasTheFirstFocusAndReturnAcceptsTheTypedControlBit)
{
    open(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == ui()->m_okBtn; }, 60000));
    ASSERT_TRUE(clickAt(ui()->IfBitControl, QPoint(8, ui()->IfBitControl->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui()->ControlBit->isEnabled(); }, 60000));
    ASSERT_TRUE(clickOn(ui()->ControlBit));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui()->ControlBit->hasFocus(); }, 60000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("LB5")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui()->ControlBit->text() == QStringLiteral("LB5"); }, 60000));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_NE(dialog->m_pItem, nullptr);
    EXPECT_EQ(dialog->m_pItem->m_nBitControl, 1);
    EXPECT_EQ(dialog->m_pItem->m_nValidState, 1);
    EXPECT_EQ(dialog->m_pItem->m_sControlBit, QStringLiteral("LB5"));
}

// Return with no picture chosen meets the refusal box, titled and with its one button as the
// dialog's own in either interface language; the dialog stays open.
REAL_INPUT_TEST(ReturnWithoutAPictureIsRefusedInItsOwnBox)
{
    inBothLanguages([this] {
        open(false);
        BoxSeen box;
        ASSERT_TRUE(keyOpensBox("Return", box));
        EXPECT_EQ(box.title, QStringLiteral("Pelrin HMI"));
        EXPECT_EQ(box.text, pickText("没有选择图片！", "No image selection!"));
        EXPECT_EQ(box.buttons, pickText("确定", "OK"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        dialog.reset();
    });
}

// Escape while the test runs cancels the dialog and stops the run.
REAL_INPUT_TEST(EscapeDuringTheTestRunCancelsAndStopsIt)
{
    open(true);
    ASSERT_TRUE(clickOn(ui()->m_runstopbtn));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->m_pTimer->isActive(); }, 60000));
    EXPECT_EQ(ui()->m_runstopbtn->text(), QString::fromUtf8("停止运行"));
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->m_pTimer->isActive());
}

} // namespace
