// The static text dialog's keys as a person meets them on a real window system: an X server of
// the test's own with a window manager, every click and key a real input event.
#include "../../../support/realinput.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "functionsfixture.h"
#include "statictextdlg.h"
#include "statictexts.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_STATICTEXTS_ON_X";

TEST(StaticTextDialogOnX, RealClicksAndKeysOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("StaticTextDialogRealInput.*"));
}

class StaticTextDialogRealInput : public testing::Test
{
protected:
    void SetUp() override { window = projectWindow(2); }

    void open(QGraphicsItem *item)
    {
        dialog = std::make_unique<StaticTexts>(item, window.get());
        ASSERT_TRUE(showActive(dialog.get()));
    }

    template <typename T>
    T *part(const char *name) const
    {
        return dialog->m_pPage->findChild<T *>(QLatin1String(name));
    }

    bool closed() const { return !dialog->isVisible(); }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<StaticTexts> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, StaticTextDialogRealInput, name)

// Return in the text box starts a new line of the text; Return in any other field is the
// dialog's default button, OK, which takes the text as typed.
REAL_INPUT_TEST(ReturnInTheTextIsANewLineElsewhereItIsOk)
{
    open(nullptr);
    auto *text = part<QPlainTextEdit>("plainTextEdit");
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(clickOn(text));
    ASSERT_TRUE(QTest::qWaitFor([text] { return text->hasFocus(); }, 60000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("AB")));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(typeText(QStringLiteral("C")));
    ASSERT_TRUE(QTest::qWaitFor([text] { return text->toPlainText() == QStringLiteral("AB\nC"); }, 60000));
    EXPECT_TRUE(dialog->isVisible());

    auto *spacing = part<QSpinBox>("WordInterval");
    ASSERT_NE(spacing, nullptr);
    ASSERT_TRUE(clickOn(spacing));
    ASSERT_TRUE(QTest::qWaitFor([spacing] { return spacing->hasFocus(); }, 60000));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_NE(dialog->previewItem(), nullptr);
    EXPECT_EQ(dialog->previewItem()->para().vLanguages.at(0).sText, QStringLiteral("AB\nC"));
}

// Escape after edits in another language cancels: the edited item keeps every record. Cancel
// and Help take no focus from the field the user works in.
REAL_INPUT_TEST(EscapeCancelsAndTheSideButtonsTakeNoFocus)
{
    std::unique_ptr<StaticTextItem> item(makeStaticText(QStringLiteral("old")));
    StaticTextPara p;
    StaticTextLanRecord r;
    r.sText = QStringLiteral("zero");
    r.nTextSize = 16;
    r.nAlignment = 5;
    r.nAlpha = 255;
    p.vLanguages = {r, r};
    p.vLanguages[1].sText = QStringLiteral("one");
    p.nLanCount = 2;
    item->setPara(p);
    open(item.get());
    EXPECT_TRUE(dialog->findChild<QPushButton *>(QStringLiteral("accept"))->isDefault());
    auto *languages = part<QComboBox>("lanCombox");
    ASSERT_NE(languages, nullptr);
    languages->setCurrentIndex(1);
    auto *text = part<QPlainTextEdit>("plainTextEdit");
    ASSERT_TRUE(clickOn(text));
    ASSERT_TRUE(QTest::qWaitFor([text] { return text->hasFocus(); }, 60000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("edited")));
    ASSERT_TRUE(QTest::qWaitFor([text] { return text->toPlainText() == QStringLiteral("edited"); }, 60000));
    for (const char *name : {"help", "cancel"}) {
        auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << name;
    }
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    ASSERT_EQ(item->para().vLanguages.size(), 2);
    EXPECT_EQ(item->para().vLanguages.at(1).sText, QStringLiteral("one"));
    EXPECT_EQ(textPart(item.get())->getText(), QStringLiteral("old"));
}

// A click on Cancel closes the dialog as rejected.
REAL_INPUT_TEST(ACancelClickRejects)
{
    open(nullptr);
    ASSERT_TRUE(clickOn(dialog->findChild<QPushButton *>(QStringLiteral("cancel"))));
    ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

} // namespace
