// The scale dialog as a person uses it on a real window system: an X server of the test's own
// with a window manager, every click and key a real input event sent through it.
#include "../../../support/keyopensbox.h"

#include <QGraphicsItem>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "functionsfixture.h"
#include "qscale.h"
#include "scalesdlg.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_SCALEDIALOG_ON_X";

TEST(ScaleDialogOnX, RealClicksAndKeysOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("ScaleDialogRealInput.*"));
}

class ScaleDialogRealInput : public testing::Test
{
protected:
    void SetUp() override { window = projectWindow(); }

    void open(QGraphicsItem *item = nullptr)
    {
        dialog = std::make_unique<qScale>(item, window.get());
        ASSERT_TRUE(showActive(dialog.get()));
    }

    QLineEdit *edit(const char *name) const
    {
        return dialog->m_pScalePage->findChild<QLineEdit *>(QLatin1String(name));
    }

    bool typeInto(QLineEdit *field, const QString &text)
    {
        return clickOn(field) && QTest::qWaitFor([field] { return field->hasFocus(); }, 60000) && key("ctrl+a")
               && typeText(text) && QTest::qWaitFor([field, text] { return field->text() == text; }, 60000);
    }

    bool closed() const { return !dialog->isVisible(); }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<qScale> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, ScaleDialogRealInput, name)

// OK is the default button: the dialog opens with the focus on it, and Return, there or from a
// field of the page, accepts what the page shows.
REAL_INPUT_TEST(ReturnAcceptsFromOkAndFromAField)
{
    inBothLanguages([this] {
        open();
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("accept"));
        ASSERT_TRUE(QTest::qWaitFor([ok] { return QApplication::focusWidget() == ok; }, 60000));
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->m_pScaleItem->m_info.sMax, QStringLiteral("100"));

        open();
        ASSERT_TRUE(typeInto(edit("m_maxedit"), QStringLiteral("250")));
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->m_pScaleItem->m_info.sMax, QStringLiteral("250"));
        dialog.reset();
    });
}

// Return with a minimum above the maximum meets the range box, Chinese in both interface
// languages; the dialog stays open with its preview and the minimum focused and selected, so
// typing replaces it, and Return then accepts.
REAL_INPUT_TEST(AMinimumAboveTheMaximumIsRefusedInItsBoxAndTypedAgain)
{
    inBothLanguages([this] {
        open();
        QLineEdit *min = edit("m_minedit");
        ASSERT_TRUE(typeInto(edit("m_maxedit"), QStringLiteral("5")));
        ASSERT_TRUE(typeInto(min, QStringLiteral("10")));
        const CalibrationItem *preview = dialog->m_pScaleItem;
        BoxSeen box;
        ASSERT_TRUE(keyOpensBox("Return", box));
        EXPECT_EQ(dialog->m_pScaleItem, preview) << "the refusal draws nothing";
        EXPECT_EQ(box.title, QStringLiteral("Pelrin HMI"));
        EXPECT_EQ(box.text, QStringLiteral("最小值不能大于最大值"));
        EXPECT_EQ(box.buttons, QStringLiteral("确定"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        ASSERT_TRUE(QTest::qWaitFor([min] { return min->hasFocus() && min->selectedText() == min->text(); }, 60000));
        EXPECT_EQ(min->text(), QStringLiteral("10"));
        ASSERT_TRUE(typeText(QStringLiteral("5")));
        ASSERT_TRUE(QTest::qWaitFor([min] { return min->text() == QStringLiteral("5"); }, 60000));
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->m_pScaleItem->m_info.sMin, QStringLiteral("5"));
        dialog.reset();
    });
}

// Escape and Cancel end the dialog as rejected, and an edited scale keeps its record and its
// parts whatever the page showed.
REAL_INPUT_TEST(EscapeAndCancelLeaveTheEditedScale)
{
    qScale drawn(nullptr, window.get());
    ASSERT_TRUE(drawn.on_accept_clicked());
    std::unique_ptr<QGraphicsItem> scale(drawn.m_pScaleItem->Clone());
    auto *edited = static_cast<CalibrationItem *>(scale.get());
    const int parts = edited->childItems().size();
    for (const char *how : {"Escape", "cancel"}) {
        SCOPED_TRACE(how);
        open(edited);
        auto *mainCount = dialog->m_pScalePage->findChild<QSpinBox *>(QStringLiteral("m_mainspin"));
        ASSERT_TRUE(clickOn(mainCount));
        ASSERT_TRUE(QTest::qWaitFor([mainCount] { return mainCount->hasFocus(); }, 60000));
        ASSERT_TRUE(key("Up"));
        ASSERT_TRUE(QTest::qWaitFor([mainCount] { return mainCount->value() == 5; }, 60000));
        if (QLatin1String(how) == QLatin1String("Escape"))
            ASSERT_TRUE(key("Escape"));
        else
            ASSERT_TRUE(clickOn(dialog->findChild<QPushButton *>(QStringLiteral("cancel"))));
        ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(edited->m_info.nMainScale, 4);
        EXPECT_EQ(edited->childItems().size(), parts);
        dialog.reset();
    }
}

} // namespace
