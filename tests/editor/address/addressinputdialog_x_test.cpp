// The address input dialog on a real window system: an X server of the test's own with a
// window manager, every key and click a real input event sent through the server (xdotool).
// Offscreen, where the focus goes after a message box and which button Return presses are not
// what a user meets.
#include "../../support/keysdelivered.h"
#include "../../support/ownxserver.h"
#include "../../support/realinput.h"
#include "addressinputdialog.h"
#include "addressproject.h"
#include "plcaddr.h"
#include "securitywidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const char *const kOnXFlag = "TVN_ADDRESSINPUT_ON_X";

TEST(AddressEntryOnX, RealKeysAndClicksOnTheAddressDialogAndTheSecurityPage)
{
    runOnOwnXServer(QStringLiteral("1024x768"), true, kOnXFlag, QStringLiteral("AddressInputRealInput.*:SecurityPageRealInput.*"));
}

// Notes the next message box's title, text, buttons and whether it stands over `parent`, and
// closes it with a real Return.
void answerNextBox(QTimer &watch, QStringList &seen, const QWidget *parent)
{
    RealInput::answerNextBox(watch, [&seen, parent](QMessageBox *box) {
        seen << box->windowTitle() << box->text() << RealInput::buttonTexts(box)
             << (box->parentWidget() == parent ? "over it" : "elsewhere");
    });
}

class AddressInputRealInput : public ::testing::Test
{
protected:
    void SetUp() override { project = std::make_unique<addressproject::AddressProject>(false); }
    void TearDown() override
    {
        dialog.reset();
        project.reset();
    }

    void open(const QString &text, int kind)
    {
        dialog = std::make_unique<AddressInputDialog>(&target, text, kind, project->window.get());
        ASSERT_TRUE(shownActive(dialog.get()));
        // The first number typed goes to a dialog only just made active, which can lose it.
        ASSERT_TRUE(keysArrive());
    }
    QLineEdit *number() const
    {
        return dialog->findChild<QLineEdit *>(QStringLiteral("addressinputdialog_address_lineedit"));
    }
    QComboBox *registers() const { return dialog->findChild<QComboBox *>(QStringLiteral("comboBox_register")); }
    bool numberFocusedAndSelected() const
    {
        return QApplication::focusWidget() == number() && dialog->isActiveWindow() &&
               number()->selectedText() == number()->text();
    }

    static bool key(const QString &name) { return OwnXServer::xdotool({QStringLiteral("key"), name}); }
    static bool type(const QString &text) { return OwnXServer::xdotool({QStringLiteral("type"), text}); }

    std::unique_ptr<addressproject::AddressProject> project;
    PlcAddr target;
    std::unique_ptr<AddressInputDialog> dialog;
};

// The dialog opens with the preset number selected in the focused edit: typed keys replace it,
// Return there presses the input button, and a refusal's box closes with Return and gives the
// edit back the focus with its text selected, so that the correction typed next replaces it.
OWN_X_SERVER_TEST(kOnXFlag, AddressInputRealInput, ReturnPressesInputAndARefusalGivesTheNumberBack)
{
    open(QStringLiteral("LB12"), 0);
    EXPECT_TRUE(numberFocusedAndSelected());
    EXPECT_EQ(number()->text(), QStringLiteral("12"));
    ASSERT_TRUE(type(QStringLiteral("70000")));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(number()->text(), QStringLiteral("70000"));

    QStringList seen;
    QTimer watch;
    answerNextBox(watch, seen, nullptr);
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty() && !qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, 60000));
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen.at(0), QString()); // no title of its own
    EXPECT_EQ(seen.at(1), QString::fromUtf8("地址值超出范围！"));
    EXPECT_FALSE(seen.at(2).isEmpty() || seen.at(2).contains(QLatin1Char('|'))); // the one standard OK
    EXPECT_EQ(seen.at(3), QStringLiteral("over it")); // no parent of its own
    ASSERT_TRUE(QTest::qWaitFor([&] { return numberFocusedAndSelected(); }, 60000));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(target.sText, QStringLiteral("LB0")); // the record is untouched

    ASSERT_TRUE(keysReach(number()));
    ASSERT_TRUE(type(QStringLiteral("7")));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(target.sText, QStringLiteral("LB7"));
}

// A register chosen from its list with the keyboard selects the number again, and Return then
// still presses the input button; Escape leaves and writes nothing.
OWN_X_SERVER_TEST(kOnXFlag, AddressInputRealInput, AfterARegisterChoiceReturnStillEntersAndEscapeLeaves)
{
    open(QStringLiteral("LW5"), 1);
    EXPECT_TRUE(numberFocusedAndSelected());
    registers()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(key(QStringLiteral("Down"))); // LW -> RWI
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(registers()->currentText(), QStringLiteral("RWI"));
    EXPECT_TRUE(numberFocusedAndSelected());
    ASSERT_TRUE(type(QStringLiteral("9")));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(target.sText, QStringLiteral("RWI9"));

    const PlcAddr before = target;
    open(QStringLiteral("LW5"), 1);
    ASSERT_TRUE(type(QStringLiteral("123")));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(target.sText, before.sText);
}

// The security page in a dialog of its own, driven with real clicks on its group boxes' checks.
class SecurityPageRealInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = std::make_unique<addressproject::AddressProject>(false);
        // As in the program: the main window shown, the item dialog modal over it.
        project->window->resize(900, 700);
        ASSERT_TRUE(shownActive(project->window.get()));
        dialog = std::make_unique<QDialog>(project->window.get());
        dialog->setModal(true);
        auto *layout = new QVBoxLayout(dialog.get());
        page = new SecurityWidget(dialog.get());
        page->setMinimumSize(page->size()); // the form's own size: the page has no layout
        layout->addWidget(page);
        ASSERT_TRUE(shownActive(dialog.get()));
        ASSERT_TRUE(keysArrive());
    }
    void TearDown() override
    {
        dialog.reset();
        project.reset();
    }
    template <class T> T *child(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }

    // A click on the check of a checkable group box's title, where the user makes it.
    static bool clickCheck(QGroupBox *box)
    {
        // The options the box paints its title with, built from what it shows.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = Qt::Alignment(box->alignment());
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox;
        if (!box->title().isEmpty())
            option.subControls |= QStyle::SC_GroupBoxLabel;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
        const QRect check = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
        const QPoint p = box->mapToGlobal(check.center());
        return OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
    }

    std::unique_ptr<addressproject::AddressProject> project;
    std::unique_ptr<QDialog> dialog;
    SecurityWidget *page = nullptr;
};

// The user's first click on a by-bit box chooses the state "1"; a bad address typed there is
// refused on saving by a warning over the main window that Return closes, after which the edit
// has the focus with its text selected, ready for the correction typed over it.
OWN_X_SERVER_TEST(kOnXFlag, SecurityPageRealInput, AClickedBitBoxChoosesOneAndARefusedAddressGetsTheFocusBack)
{
    auto *touch = child<QGroupBox>("groupBox_Touch");
    auto *byBit = child<QGroupBox>("groupBox_TouchByBit");
    auto *edit = child<QLineEdit>("edit_ctlAddrT");
    ASSERT_TRUE(touch && byBit && edit);
    ASSERT_TRUE(clickCheck(touch));
    ASSERT_TRUE(QTest::qWaitFor([&] { return touch->isChecked(); }, 60000));
    ASSERT_TRUE(clickCheck(byBit));
    ASSERT_TRUE(QTest::qWaitFor([&] { return byBit->isChecked(); }, 60000));
    EXPECT_TRUE(child<QRadioButton>("radioButton_1")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("radioButton_2")->isChecked());
    // Unchecking leaves the choice made.
    ASSERT_TRUE(clickCheck(byBit));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !byBit->isChecked(); }, 60000));
    EXPECT_TRUE(child<QRadioButton>("radioButton_1")->isChecked());
    ASSERT_TRUE(clickCheck(byBit));
    ASSERT_TRUE(QTest::qWaitFor([&] { return byBit->isChecked(); }, 60000));

    const QPoint p = edit->mapToGlobal(edit->rect().center());
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                     QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, 60000));
    edit->selectAll();
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("type"), QStringLiteral("LW3")}));
    ASSERT_TRUE(keysDelivered());
    ASSERT_EQ(edit->text(), QStringLiteral("LW3"));

    QStringList seen;
    QTimer watch;
    answerNextBox(watch, seen, project->window.get());
    EXPECT_FALSE(page->save());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Pelrin HMI"),
                                 QString::fromUtf8("触控控制地址寄存器类型与地址要求不匹配！"),
                                 QString::fromUtf8("确定"), QStringLiteral("over it")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow() && QApplication::focusWidget() == edit; }, 60000));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("LW3"));
    ASSERT_TRUE(keysReach(edit));
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("type"), QStringLiteral("LB4")}));
    ASSERT_TRUE(keysDelivered());
    // A wrong text here would be refused again, by a box no one answers.
    ASSERT_EQ(edit->text(), QStringLiteral("LB4"));
    EXPECT_TRUE(page->save());
    EXPECT_EQ(page->m_security.touchAddr.sText, QStringLiteral("LB4"));
    EXPECT_EQ(page->m_security.touchState, 1);
    EXPECT_EQ(page->m_security.touchMode, ByBit);
}

} // namespace
